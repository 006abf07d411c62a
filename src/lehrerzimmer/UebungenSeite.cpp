#include "lehrerzimmer/UebungenSeite.h"

#include "lehrerzimmer/Problemliste.h"
#include "lehrerzimmer/Uebungsdokument.h"
#include "lehrerzimmer/Zeilenmarkierung.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

UebungenSeite::UebungenSeite(Uebungsdokument& dokument, QWidget* parent)
    : QWidget(parent), editor(new QPlainTextEdit(this)), lstProbleme(new QListView(this)),
      teilung(new QSplitter(Qt::Vertical, this)), dokument_(dokument), probleme_(new Problemliste(this)) {
    // The marks belong to the document, which owns them.
    new Zeilenmarkierung(dokument_.text());
    editor->setObjectName(QStringLiteral("editor"));
    editor->setDocument(dokument_.text());
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setTabChangesFocus(true);
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    schrift.setPointSizeF(schrift.pointSizeF() * 1.4);
    editor->setFont(schrift);
    editor->setPlaceholderText(QStringLiteral("Ein Wort oder eine kurze Wortgruppe pro Zeile"));

    lstProbleme->setObjectName(QStringLiteral("lstProbleme"));
    lstProbleme->setModel(probleme_);
    lstProbleme->setUniformItemSizes(true);
    lstProbleme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* lblProbleme = new QLabel(QStringLiteral("&Prüfung der Zeilen:"), this);
    lblProbleme->setBuddy(lstProbleme);

    auto* unten = new QWidget(this);
    auto* spalte = new QVBoxLayout(unten);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(lblProbleme);
    spalte->addWidget(lstProbleme, 1);
    teilung->setObjectName(QStringLiteral("teilungUebungen"));
    teilung->setChildrenCollapsible(false);
    teilung->addWidget(editor);
    teilung->addWidget(unten);
    teilung->setStretchFactor(0, 3);
    teilung->setStretchFactor(1, 1);
    (new QVBoxLayout(this))->addWidget(teilung);

    connect(&dokument_, &Uebungsdokument::geprueft, this, [this] { probleme_->setzen(dokument_.befund()); });
    connect(&dokument_, &Uebungsdokument::geladen, this, &UebungenSeite::geladen);
    connect(&dokument_, &Uebungsdokument::zeileZeigen, this, &UebungenSeite::zeileAnsteuern);
    connect(lstProbleme, &QListView::activated, this, &UebungenSeite::lstProbleme_Activated);
    probleme_->setzen(dokument_.befund());
}

void UebungenSeite::geladen() {
    editor->moveCursor(QTextCursor::Start);
    editor->setFocus();
}

void UebungenSeite::lstProbleme_Activated(const QModelIndex& eintrag) {
    zeileAnsteuern(eintrag.data(Problemliste::zeilenrolle).toInt());
}

void UebungenSeite::zeileAnsteuern(int zeile) {
    const QTextBlock block = dokument_.text()->findBlockByNumber(zeile - 1);
    if (!block.isValid())
        return;
    editor->setTextCursor(QTextCursor(block));
    editor->centerCursor();
    editor->setFocus();
}
