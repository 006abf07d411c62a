#include "lehrerzimmer/Hauptfenster.h"

#include "lehrerzimmer/ErgebnisseSeite.h"
#include "lehrerzimmer/UebungenSeite.h"
#include "lehrerzimmer/WortschatzDialog.h"
#include "protocol/Wortschatz.h"
#include "ui/Datenordner.h"
#include "ui/Fensterdienste.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>

// The status bar as text; QT_LOGGING_RULES="morvilo.status.debug=true" shows it, which is how the
// end-to-end test reads what the teacher sees.
Q_LOGGING_CATEGORY(lcStatus, "morvilo.status", QtWarningMsg)

namespace {

const QString hilfethema = QStringLiteral("_Lehrkraefte/lehrerzimmer.htm");
const QString hilfethemaErgebnisse = QStringLiteral("_Lehrkraefte/ergebnisse.htm");
const QString zuletztSchluessel = QStringLiteral("zuletztGeoeffnet");

QAction* aktion(QObject* besitzer, const QString& text, QKeySequence::StandardKey taste,
                const QIcon& bild = {}) {
    auto* a = new QAction(bild, text, besitzer);
    a->setShortcut(taste);
    return a;
}

} // namespace

Hauptfenster::Hauptfenster(QWidget* parent)
    : QMainWindow(parent), seiten(new QTabWidget(this)), uebungen(new UebungenSeite(seiten)),
      ergebnisse(new ErgebnisseSeite(seiten)),
      einstellungen_(QStringLiteral("Morvilo"), QStringLiteral("Lehrerzimmer")) {
    setObjectName(QStringLiteral("Hauptfenster"));
    seiten->addTab(uebungen, QStringLiteral("Übungen"));
    seiten->addTab(ergebnisse, QStringLiteral("Ergebnisse"));
    setCentralWidget(seiten);

    const auto symbol = [this](const char* name, QStyle::StandardPixmap ersatz) {
        return QIcon::fromTheme(QLatin1String(name), style()->standardIcon(ersatz));
    };
    aktNeu =
        aktion(this, QStringLiteral("&Neu"), QKeySequence::New, symbol("document-new", QStyle::SP_FileIcon));
    aktWortschatz = new QAction(QStringLiteral("Neue Übung &aus dem Wortschatz …"), this);
    aktOeffnen = aktion(this, QStringLiteral("Ö&ffnen …"), QKeySequence::Open,
                        symbol("document-open", QStyle::SP_DialogOpenButton));
    aktSpeichern = aktion(this, QStringLiteral("&Speichern"), QKeySequence::Save,
                          symbol("document-save", QStyle::SP_DialogSaveButton));
    aktSpeichernUnter = aktion(this, QStringLiteral("Speichern &unter …"), QKeySequence::SaveAs);
    aktExportieren = new QAction(QStringLiteral("Als &Wortliste exportieren …"), this);
    aktDrucken = aktion(this, QStringLiteral("&Drucken …"), QKeySequence::Print,
                        QIcon::fromTheme(QStringLiteral("document-print")));
    aktBeenden = aktion(this, QStringLiteral("&Beenden"), QKeySequence::Quit);
    aktRueckgaengig = aktion(this, QStringLiteral("&Rückgängig"), QKeySequence::Undo,
                             symbol("edit-undo", QStyle::SP_ArrowBack));
    aktWiederholen = aktion(this, QStringLiteral("&Wiederherstellen"), QKeySequence::Redo,
                            symbol("edit-redo", QStyle::SP_ArrowForward));
    aktHilfe = aktion(this, QStringLiteral("&Hilfe"), QKeySequence::HelpContents);
    aktRueckgaengig->setEnabled(false);
    aktWiederholen->setEnabled(false);

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(aktNeu);
    datei->addAction(aktWortschatz);
    datei->addAction(aktOeffnen);
    mnuZuletzt = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    mnuBeispiele = datei->addMenu(QStringLiteral("Bei&spiele"));
    datei->addSeparator();
    datei->addAction(aktSpeichern);
    datei->addAction(aktSpeichernUnter);
    datei->addAction(aktExportieren);
    datei->addSeparator();
    datei->addAction(aktDrucken);
    datei->addSeparator();
    datei->addAction(aktBeenden);
    QMenu* bearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addAction(aktRueckgaengig);
    bearbeiten->addAction(aktWiederholen);
    QMenu* auswerten = menuBar()->addMenu(QStringLiteral("&Ergebnisse"));
    auswerten->addActions(ergebnisse->aktionen());
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->addAction(aktHilfe);

    QToolBar* werkzeuge = addToolBar(QStringLiteral("Werkzeuge"));
    werkzeuge->setObjectName(QStringLiteral("werkzeuge"));
    werkzeuge->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* a : {aktNeu, aktOeffnen, aktSpeichern, aktDrucken, aktRueckgaengig, aktWiederholen})
        werkzeuge->addAction(a);

    lblAufgaben = new QLabel(this);
    lblMaengel = new QLabel(this);
    lblZuLang = new QLabel(this);
    for (QLabel* l : {lblMaengel, lblZuLang})
        l->setStyleSheet(QStringLiteral("color: #b00000;"));
    statusBar()->addWidget(lblAufgaben);
    statusBar()->addWidget(lblMaengel);
    statusBar()->addWidget(lblZuLang);

    connect(aktNeu, &QAction::triggered, uebungen, &UebungenSeite::neu);
    connect(aktWortschatz, &QAction::triggered, this, &Hauptfenster::aktWortschatz_Triggered);
    connect(aktOeffnen, &QAction::triggered, uebungen, &UebungenSeite::oeffnen);
    connect(aktSpeichern, &QAction::triggered, uebungen, &UebungenSeite::speichern);
    connect(aktSpeichernUnter, &QAction::triggered, uebungen, &UebungenSeite::speichernUnter);
    connect(aktExportieren, &QAction::triggered, uebungen, &UebungenSeite::exportieren);
    connect(aktDrucken, &QAction::triggered, this, &Hauptfenster::aktDrucken_Triggered);
    connect(ergebnisse, &ErgebnisseSeite::uebungAusWoertern, this, &Hauptfenster::neueListe);
    connect(aktBeenden, &QAction::triggered, this, &QWidget::close);
    connect(aktRueckgaengig, &QAction::triggered, uebungen->editor, &QPlainTextEdit::undo);
    connect(aktWiederholen, &QAction::triggered, uebungen->editor, &QPlainTextEdit::redo);
    connect(uebungen->editor, &QPlainTextEdit::undoAvailable, aktRueckgaengig, &QAction::setEnabled);
    connect(uebungen->editor, &QPlainTextEdit::redoAvailable, aktWiederholen, &QAction::setEnabled);
    // F1 explains the page the teacher is looking at.
    connect(aktHilfe, &QAction::triggered, this, [this] {
        ui::dienste().hilfe(seiten->currentWidget() == ergebnisse ? hilfethemaErgebnisse : hilfethema);
    });
    connect(uebungen->editor->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);
    connect(uebungen, &UebungenSeite::nameGeaendert, this, &Hauptfenster::titelSetzen);
    connect(uebungen, &UebungenSeite::geprueft, this, &Hauptfenster::statusSetzen);
    connect(seiten, &QTabWidget::currentChanged, this, &Hauptfenster::statusSetzen);
    connect(uebungen, &UebungenSeite::dateiBenutzt, this, &Hauptfenster::zuletztMerken);
    connect(mnuZuletzt, &QMenu::aboutToShow, this, &Hauptfenster::mnuZuletzt_AboutToShow);
    connect(mnuBeispiele, &QMenu::aboutToShow, this, &Hauptfenster::mnuBeispiele_AboutToShow);

    titelSetzen();
    statusSetzen();
    resize(980, 680);
    uebungen->editor->setFocus();
}

// One print shortcut for the whole window: it prints the page the teacher is looking at.
void Hauptfenster::aktDrucken_Triggered() {
    if (seiten->currentWidget() == ergebnisse)
        ergebnisse->drucken();
    else
        uebungen->drucken();
}

// The unsaved-changes question comes first, so that the teacher decides before choosing words.
void Hauptfenster::aktWortschatz_Triggered() {
    if (!uebungen->sichernFragen())
        return;
    const protocol::Wortschatz bank = protocol::wortschatzLaden(
        wortschatzordner.isEmpty() ? ui::datenpfad(QStringLiteral("wortschatz")) : wortschatzordner);
    if (bank.woerter.isEmpty()) {
        ui::dienste().hinweis(this,
                              QStringLiteral("Der mitgelieferte Wortschatz wurde nicht gefunden.\n"
                                             "Bitte installieren Sie Morvilo neu."),
                              QStringLiteral("Morvilo Lehrerzimmer"));
        return;
    }
    WortschatzDialog dialog(bank.woerter, this);
    ui::dienste().modalZeigen(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    // Saved or discarded a moment ago: the new list is not to ask again.
    uebungen->editor->document()->setModified(false);
    neueListe(dialog.woerter());
}

void Hauptfenster::titelSetzen() {
    setWindowTitle(QStringLiteral("%1[*] – Morvilo Lehrerzimmer").arg(uebungen->name()));
    setWindowModified(uebungen->editor->document()->isModified());
}

void Hauptfenster::statusSetzen() {
    const exercise::Listenbefund& befund = uebungen->befund();
    lblAufgaben->setText(exercise::aufgabenzahlText(befund.aufgabenzahl));
    lblMaengel->setText(exercise::maengelText(static_cast<int>(befund.maengel.size())));
    lblZuLang->setText(befund.zuLang() ? exercise::zuLangText(befund.gespeicherteZeichen) : QString());
    // The counts speak of the list in the editor: the results page has its own.
    const bool liste = seiten->currentWidget() == uebungen;
    lblAufgaben->setVisible(liste);
    lblMaengel->setVisible(liste && !befund.maengel.isEmpty());
    lblZuLang->setVisible(liste && befund.zuLang());
    qCDebug(lcStatus).noquote() << QStringLiteral("%1|%2|%3")
                                       .arg(lblAufgaben->text(),
                                            befund.maengel.isEmpty() ? QString() : lblMaengel->text(),
                                            lblZuLang->text());
}

void Hauptfenster::neueListe(const QStringList& aufgaben) {
    if (uebungen->neueListe(aufgaben))
        seiten->setCurrentWidget(uebungen);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (uebungen->sichernFragen())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Hauptfenster::zuletztMerken(const QString& pfad) {
    QStringList liste = einstellungen_.value(zuletztSchluessel).toStringList();
    liste.removeAll(pfad);
    liste.prepend(pfad);
    einstellungen_.setValue(zuletztSchluessel, liste.mid(0, zuletztHoechstens));
}

void Hauptfenster::mnuZuletzt_AboutToShow() {
    mnuZuletzt->clear();
    const QStringList liste = einstellungen_.value(zuletztSchluessel).toStringList();
    for (const QString& pfad : liste) {
        QAction* a = mnuZuletzt->addAction(QFileInfo(pfad).fileName(), this, [this, pfad] {
            if (uebungen->sichernFragen())
                uebungen->dateiLaden(pfad);
        });
        a->setToolTip(pfad);
        a->setStatusTip(pfad);
    }
    if (liste.isEmpty())
        mnuZuletzt->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

void Hauptfenster::mnuBeispiele_AboutToShow() {
    mnuBeispiele->clear();
    const QString ordner = ui::datenpfad(QStringLiteral("examples"));
    const QFileInfoList beispiele =
        ordner.isEmpty() ? QFileInfoList{}
                         : QDir(ordner).entryInfoList({QStringLiteral("*.mvl")}, QDir::Files, QDir::Name);
    for (const QFileInfo& beispiel : beispiele) {
        const QString pfad = beispiel.absoluteFilePath();
        mnuBeispiele->addAction(beispiel.completeBaseName(), this,
                                [this, pfad] { uebungen->beispielOeffnen(pfad); });
    }
    if (beispiele.isEmpty())
        mnuBeispiele->addAction(QStringLiteral("(keine gefunden)"))->setEnabled(false);
}
