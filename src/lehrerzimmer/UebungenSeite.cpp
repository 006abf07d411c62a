#include "lehrerzimmer/UebungenSeite.h"

#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "lehrerzimmer/Problemliste.h"
#include "lehrerzimmer/Wortlistenblatt.h"
#include "lehrerzimmer/Zeilenmarkierung.h"
#include "ui/Datenordner.h"
#include "ui/Drucker.h"
#include "ui/Fensterdienste.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

const QString programmname = QStringLiteral("Morvilo Lehrerzimmer");
const QString unbenannt = QStringLiteral("Unbenannt");
const QString mvlFilter = QStringLiteral("Übungsdateien|*.mvl");
const QString txtFilter = QStringLiteral("Wortlisten (UTF-8)|*.txt");
const QString oeffnenFilter =
    QStringLiteral("Übungsdateien und Wortlisten|*.mvl *.txt|Übungsdateien|*.mvl|Wortlisten|*.txt");

bool istWortliste(const QString& pfad) {
    return QFileInfo(pfad).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

// A name typed without an ending gets the one of its file type.
QString mitEndung(const QString& pfad, const QString& endung) {
    return QFileInfo(pfad).suffix().isEmpty() ? pfad + QLatin1Char('.') + endung : pfad;
}

// Word lists are written in UTF-8 by most editors; an older one in the Windows code page is
// taken as that rather than refused.
QString wortlisteDekodieren(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1252").decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString lesefehlerText(const exercise::Leseergebnis& ergebnis) {
    switch (*ergebnis.fehler) {
    case exercise::Lesefehler::ZuGross:
        return QStringLiteral("Die Datei ist zu groß für eine Übungsdatei: %1 Bytes, höchstens %2.")
            .arg(ergebnis.dateibytes)
            .arg(exercise::hoechstbytes);
    case exercise::Lesefehler::ZuLang:
        return QStringLiteral("Die Datei ist zu groß für eine Übungsdatei: %1 Zeichen, höchstens %2.")
            .arg(ergebnis.gespeicherteZeichen)
            .arg(exercise::hoechstzeichen);
    case exercise::Lesefehler::UnterVerschiebung:
        return QStringLiteral("Die Datei ist keine Übungsdatei.");
    case exercise::Lesefehler::KeineAufgabe:
        return QStringLiteral("Die Datei enthält keine Aufgabe, die geübt werden kann.");
    }
    return {};
}

// Whether a file lies among the installed examples, which are never written.
bool istBeispiel(const QString& pfad) {
    const QString beispiele = ui::datenpfad(QStringLiteral("examples"));
    return !beispiele.isEmpty() && QFileInfo(QFileInfo(pfad).absolutePath()).canonicalFilePath() == beispiele;
}

QString eigeneDateien() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

UebungenSeite::UebungenSeite(QWidget* parent)
    : QWidget(parent), editor(new QPlainTextEdit(this)), lstProbleme(new QListView(this)),
      probleme_(new Problemliste(this)), markierung_(new Zeilenmarkierung(editor->document())),
      name_(unbenannt), ordner_(eigeneDateien()) {
    editor->setObjectName(QStringLiteral("editor"));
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

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(editor, 3);
    spalte->addWidget(lblProbleme);
    spalte->addWidget(lstProbleme, 1);

    connect(editor->document(), &QTextDocument::contentsChanged, this, &UebungenSeite::pruefen);
    connect(lstProbleme, &QListView::activated, this, &UebungenSeite::lstProbleme_Activated);
    pruefen();
}

void UebungenSeite::pruefen() {
    befund_ = exercise::listePruefen(editor->toPlainText());
    probleme_->setzen(befund_);
    emit geprueft();
}

void UebungenSeite::lstProbleme_Activated(const QModelIndex& eintrag) {
    zeileAnsteuern(eintrag.data(Problemliste::zeilenrolle).toInt());
}

void UebungenSeite::zeileAnsteuern(int zeile) {
    const QTextBlock block = editor->document()->findBlockByNumber(zeile - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    editor->setTextCursor(cursor);
    editor->centerCursor();
    editor->setFocus();
}

void UebungenSeite::zeigen(const QString& text, const QString& pfad, const QString& name, bool geaendert) {
    editor->setPlainText(text);
    editor->document()->setModified(geaendert);
    pfad_ = pfad;
    name_ = name;
    editor->moveCursor(QTextCursor::Start);
    editor->setFocus();
    emit nameGeaendert();
}

bool UebungenSeite::sichernFragen() {
    if (!editor->document()->isModified())
        return true;
    const QString text =
        QStringLiteral("Die Übung „%1“ wurde geändert.\nMöchten Sie die Änderungen speichern?").arg(name_);
    switch (ui::dienste().aenderungenSichern(window(), text, programmname)) {
    case ui::Fensterdienste::Sichern::Speichern:
        return speichern();
    case ui::Fensterdienste::Sichern::Verwerfen:
        return true;
    case ui::Fensterdienste::Sichern::Abbrechen:
        break;
    }
    return false;
}

void UebungenSeite::neu() {
    if (sichernFragen())
        zeigen({}, {}, unbenannt, false);
}

bool UebungenSeite::neueListe(const QStringList& aufgaben) {
    if (!sichernFragen())
        return false;
    zeigen(aufgaben.join(QLatin1Char('\n')), {}, unbenannt, true);
    return true;
}

void UebungenSeite::oeffnen() {
    if (!sichernFragen())
        return;
    const auto wahl =
        ui::dienste().oeffnen(window(), {oeffnenFilter, QStringLiteral("Übung öffnen"), ordner_, false});
    if (wahl)
        dateiLaden(wahl->dateiname);
}

bool UebungenSeite::dateiLaden(const QString& pfad) {
    const QFileInfo info(pfad);
    const auto melden = [&](const QString& grund) {
        ui::dienste().hinweis(
            window(), QStringLiteral("„%1“ kann nicht geöffnet werden.\n%2").arg(info.fileName(), grund),
            programmname);
        return false;
    };
    const ui::Dateiinhalt datei = ui::dienste().lesen(pfad, exercise::hoechsteWortliste);
    if (datei.fehler == ui::Lesefehler::ZuGross)
        return melden(QStringLiteral("Die Datei ist zu groß für eine Übung."));
    if (!datei.gelesen())
        return melden(ui::lesefehlerText(*datei.fehler));

    if (istWortliste(pfad)) {
        ordner_ = info.absolutePath();
        // A word list is saved as an exercise file of its own: Speichern asks for its name.
        zeigen(wortlisteDekodieren(datei.bytes), {}, info.fileName(), false);
        emit dateiBenutzt(info.absoluteFilePath());
        return true;
    }
    const exercise::Leseergebnis ergebnis = exercise::aufgabenLesen(datei.bytes);
    if (!ergebnis.gelesen())
        return melden(lesefehlerText(ergebnis));
    const QString text = ergebnis.aufgaben.join(QLatin1Char('\n'));
    if (istBeispiel(pfad)) {
        // The installed file stays as it is: the copy has no file until it is saved.
        ordner_ = eigeneDateien();
        zeigen(text, {}, QStringLiteral("Kopie von %1").arg(info.fileName()), false);
    } else {
        ordner_ = info.absolutePath();
        zeigen(text, info.absoluteFilePath(), info.fileName(), false);
        emit dateiBenutzt(info.absoluteFilePath());
    }
    if (!ergebnis.ausgelassen.isEmpty()) {
        QStringList zeilen{QStringLiteral("Das Programm lässt %1 Zeilen dieser Datei aus; sie stehen deshalb "
                                          "nicht in der Liste:")
                               .arg(ergebnis.ausgelassen.size())};
        for (const exercise::Auslassung& a : ergebnis.ausgelassen)
            zeilen << QStringLiteral("Zeile %1 „%2“: %3").arg(a.zeile).arg(a.text, exercise::grund(a));
        ui::dienste().hinweis(window(), zeilen.join(QLatin1Char('\n')), programmname);
    }
    return true;
}

void UebungenSeite::beispielOeffnen(const QString& pfad) {
    if (sichernFragen())
        dateiLaden(pfad);
}

// Saving is refused while the program would skip a line or could not read the list.
bool UebungenSeite::speicherbar() {
    QString grund;
    if (!befund_.maengel.isEmpty()) {
        const exercise::Auslassung& erste = befund_.maengel.constFirst();
        grund = QStringLiteral(
                    "Zeile %1 kann nicht geübt werden: %2\nBitte verbessern oder löschen Sie die Zeile.")
                    .arg(erste.zeile)
                    .arg(exercise::grund(erste));
        zeileAnsteuern(erste.zeile);
    } else if (befund_.aufgabenzahl == 0) {
        grund = QStringLiteral("Die Liste enthält noch keine Aufgabe.");
    } else if (befund_.zuLang()) {
        grund = exercise::zuLangText(befund_.gespeicherteZeichen);
    }
    if (grund.isEmpty())
        return true;
    ui::dienste().hinweis(window(), QStringLiteral("Die Übung wurde nicht gespeichert.\n") + grund,
                          programmname);
    return false;
}

bool UebungenSeite::speichern() {
    if (pfad_.isEmpty())
        return speichernUnter();
    return speicherbar() && schreibenNach(pfad_);
}

bool UebungenSeite::speichernUnter() {
    if (!speicherbar())
        return false;
    const QString vorschlag =
        QDir(ordner_).filePath(QFileInfo(name_).completeBaseName() + QStringLiteral(".mvl"));
    const auto wahl = ui::dienste().speichern(window(), {mvlFilter, QStringLiteral("Übung speichern unter"),
                                                         name_ == unbenannt ? ordner_ : vorschlag});
    if (!wahl)
        return false;
    const QString ziel = mitEndung(wahl->dateiname, QStringLiteral("mvl"));
    if (istBeispiel(ziel)) {
        ui::dienste().hinweis(window(),
                              QStringLiteral("Die mitgelieferten Beispiele bleiben, wie sie sind.\n"
                                             "Bitte speichern Sie die Übung in einem eigenen Ordner."),
                              programmname);
        return false;
    }
    return schreibenNach(ziel);
}

bool UebungenSeite::schreibenNach(const QString& ziel) {
    // The same encoder as the tool, so a list gives the same bytes wherever it is saved.
    const exercise::Kodierergebnis kodiert = exercise::wortlisteKodieren(editor->toPlainText().toUtf8());
    const QFileInfo info(ziel);
    if (!kodiert.gelungen() || !ui::dienste().schreiben(ziel, kodiert.datei)) {
        ui::dienste().hinweis(window(),
                              QStringLiteral("Die Übung konnte nicht als „%1“ gespeichert werden.\n"
                                             "Eine vorhandene Datei bleibt, wie sie war.")
                                  .arg(info.fileName()),
                              programmname);
        return false;
    }
    pfad_ = info.absoluteFilePath();
    name_ = info.fileName();
    ordner_ = info.absolutePath();
    editor->document()->setModified(false);
    emit nameGeaendert();
    emit dateiBenutzt(pfad_);
    return true;
}

void UebungenSeite::exportieren() {
    const QString vorschlag =
        QDir(ordner_).filePath(QFileInfo(name_).completeBaseName() + QStringLiteral(".txt"));
    const auto wahl = ui::dienste().speichern(
        window(), {txtFilter, QStringLiteral("Als Wortliste exportieren"), vorschlag});
    if (!wahl)
        return;
    const QString ziel = mitEndung(wahl->dateiname, QStringLiteral("txt"));
    QString text = editor->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    QStringEncoder utf8(QStringConverter::Utf8);
    if (!ui::dienste().schreiben(ziel, utf8.encode(text)))
        ui::dienste().hinweis(window(),
                              QStringLiteral("Die Wortliste konnte nicht als „%1“ gespeichert werden.")
                                  .arg(QFileInfo(ziel).fileName()),
                              programmname);
}

void UebungenSeite::drucken() {
    QStringList aufgaben;
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty() && !exercise::aufgabePruefen(block.text()))
            aufgaben << block.text();
    if (aufgaben.isEmpty()) {
        ui::dienste().hinweis(window(), QStringLiteral("Die Liste enthält noch keine Aufgabe zum Drucken."),
                              programmname);
        return;
    }
    const std::unique_ptr<ui::Drucker> drucker = ui::dienste().druckerWaehlen(window());
    if (!drucker)
        return;
    wortlistenblatt::drucken(*drucker, QStringLiteral("Wortliste"), name_, aufgaben);
    if (!drucker->beenden())
        ui::dienste().hinweis(window(), QStringLiteral("Die Wortliste konnte nicht gedruckt werden."),
                              programmname);
}
