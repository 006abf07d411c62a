#include "lehrerzimmer/Uebungsdokument.h"

#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "lehrerzimmer/Gedaechtnis.h"
#include "lehrerzimmer/SpeichernAls.h"
#include "lehrerzimmer/Wortlistenblatt.h"
#include "ui/Anzahl.h"
#include "ui/Dateien.h"
#include "ui/Datenordner.h"
#include "ui/Drucker.h"
#include "ui/Fensterdienste.h"
#include "ui/Hintergrund.h"
#include "ui/qt/Pdf.h"
#include "ui/qt/QtDrucker.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextDocument>
#include <array>

using gedaechtnis::Ort;

namespace {

const QString programmname = QStringLiteral("Morvilo Lehrerzimmer");
const QString unbenannt = QStringLiteral("Unbenannt");
const QString blatttitel = QStringLiteral("Wortliste");
const QString mvlFilter = QStringLiteral("Übungsdateien|*.mvl");
const QString txtFilter = QStringLiteral("Wortlisten in UTF-8|*.txt");
const QString pdfFilter = QStringLiteral("PDF-Dokumente|*.pdf");
const QString oeffnenFilter =
    QStringLiteral("Übungsdateien und Wortlisten|*.mvl *.txt|Übungsdateien|*.mvl|Wortlisten|*.txt");

struct Beispiel {
    const char* datei; // without its ending
    const char* titel;
};

// The installed examples by what they hold.
constexpr std::array beispiele{
    Beispiel{"grundwortschatz-1-2", "Grundwortschatz Klasse 1 und 2"},
    Beispiel{"grundwortschatz-3-4", "Grundwortschatz Klasse 3 und 4"},
    Beispiel{"woerter-mit-ie", "Wörter mit ie"},
    Beispiel{"woerter-mit-sz-und-ss", "Wörter mit ß und ss"},
    Beispiel{"woerter-mit-umlauten", "Wörter mit Umlauten"},
    Beispiel{"kurze-saetze", "Kurze Sätze"},
};

bool istWortliste(const QString& pfad) {
    return QFileInfo(pfad).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

// Word lists are written in UTF-8 by most editors; an older one in the Windows code page is
// taken as that rather than refused.
QString wortlisteDekodieren(const QByteArray& bytes) {
    QString text = ui::utf8OderWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Whether a file lies among the installed examples, which are never written.
bool istBeispiel(const QString& pfad) {
    const QString beispielordner = ui::datenpfad(QStringLiteral("examples"));
    return !beispielordner.isEmpty() &&
           QFileInfo(QFileInfo(pfad).absolutePath()).canonicalFilePath() == beispielordner;
}

} // namespace

QString beispieltitel(const QString& pfad) {
    const QString name = QFileInfo(pfad).completeBaseName();
    for (const Beispiel& b : beispiele)
        if (name == QLatin1String(b.datei))
            return QString::fromUtf8(b.titel);
    return name;
}

Uebungsdokument::Uebungsdokument(QWidget* fenster)
    : QObject(fenster), fenster_(fenster), text_(new QTextDocument(this)), name_(unbenannt) {
    // The plain text editor shows only documents laid out as plain text.
    text_->setDocumentLayout(new QPlainTextDocumentLayout(text_));
    connect(text_, &QTextDocument::contentsChanged, this, &Uebungsdokument::pruefen);
    pruefen();
}

bool Uebungsdokument::geaendert() const {
    return text_->isModified();
}

void Uebungsdokument::pruefen() {
    befund_ = exercise::listePruefen(text_->toPlainText());
    emit geprueft();
}

void Uebungsdokument::melden(const QString& text) {
    ui::dienste().hinweis(fenster_, text, programmname);
}

void Uebungsdokument::zeigen(const QString& text, const QString& pfad, const QString& name, bool geaendert) {
    // A new text starts a new history: undo does not bring back the list before it.
    text_->setPlainText(text);
    text_->setModified(geaendert);
    pfad_ = pfad;
    name_ = name;
    emit geladen();
    emit nameGeaendert();
}

bool Uebungsdokument::sichernFragen() {
    if (!geaendert())
        return true;
    const QString text =
        QStringLiteral("Die Übung „%1“ wurde geändert.\nMöchten Sie die Änderungen speichern?").arg(name_);
    return ui::aenderungenAbwenden(fenster_, text, programmname, [this] { return speichern(); });
}

void Uebungsdokument::neu() {
    if (sichernFragen())
        zeigen({}, {}, unbenannt, false);
}

bool Uebungsdokument::neueListe(const QStringList& aufgaben) {
    if (!sichernFragen())
        return false;
    listeZeigen(aufgaben);
    return true;
}

void Uebungsdokument::listeZeigen(const QStringList& aufgaben) {
    zeigen(aufgaben.join(QLatin1Char('\n')), {}, unbenannt, true);
}

void Uebungsdokument::oeffnen() {
    if (!sichernFragen())
        return;
    const auto wahl = ui::dienste().oeffnen(fenster_, {oeffnenFilter, QStringLiteral("Übung öffnen"),
                                                       gedaechtnis::startordner(Ort::Uebungen), false});
    if (wahl)
        dateiLaden(wahl->dateiname);
}

bool Uebungsdokument::dateiLaden(const QString& pfad) {
    const QFileInfo info(pfad);
    const auto nichtGeoeffnet = [&](const QString& grund) {
        melden(QStringLiteral("„%1“ kann nicht geöffnet werden.\n%2").arg(info.fileName(), grund));
        return false;
    };
    const std::optional<ui::Dateiinhalt> gelesen = ui::lesenAbwarten(
        fenster_, pfad, exercise::hoechsteWortliste, ui::wartetextLehrer, QStringLiteral("Übung öffnen"));
    if (!gelesen)
        return nichtGeoeffnet(ui::antwortetNichtLehrer);
    const ui::Dateiinhalt& datei = *gelesen;
    if (datei.fehler == ui::Dateifehler::ZuGross)
        return nichtGeoeffnet(QStringLiteral("Die Datei ist zu groß für eine Übung."));
    if (!datei.gelesen())
        return nichtGeoeffnet(ui::dateifehlerText(*datei.fehler));

    if (istWortliste(pfad)) {
        gedaechtnis::merken(Ort::Uebungen, info.absoluteFilePath());
        // A word list is saved as an exercise file of its own: Speichern asks for its name.
        zeigen(wortlisteDekodieren(datei.bytes), {}, info.fileName(), false);
        emit dateiBenutzt(info.absoluteFilePath());
        return true;
    }
    const exercise::Uebungsdateiergebnis ergebnis = exercise::aufgabenLesen(datei.bytes);
    if (!ergebnis.gelesen())
        return nichtGeoeffnet(exercise::uebungsdateifehlerText(ergebnis));
    const QString text = ergebnis.aufgaben.join(QLatin1Char('\n'));
    if (istBeispiel(pfad)) {
        // The installed file stays as it is: the copy has no file until it is saved.
        zeigen(text, {}, QStringLiteral("Kopie von %1").arg(beispieltitel(pfad)), false);
    } else {
        gedaechtnis::merken(Ort::Uebungen, info.absoluteFilePath());
        zeigen(text, info.absoluteFilePath(), info.fileName(), false);
        emit dateiBenutzt(info.absoluteFilePath());
    }
    if (!ergebnis.ausgelassen.isEmpty()) {
        const qsizetype n = ergebnis.ausgelassen.size();
        QStringList zeilen{
            n == 1 ? QStringLiteral("Das Programm lässt 1 Zeile dieser Datei aus; sie steht deshalb nicht in "
                                    "der Liste:")
                   : QStringLiteral("Das Programm lässt %1 Zeilen dieser Datei aus; sie stehen deshalb nicht "
                                    "in der Liste:")
                         .arg(n)};
        for (const exercise::Auslassung& a : ergebnis.ausgelassen)
            zeilen << QStringLiteral("Zeile %1 „%2“: %3").arg(a.zeile).arg(a.text, exercise::grund(a));
        melden(zeilen.join(QLatin1Char('\n')));
    }
    return true;
}

void Uebungsdokument::beispielOeffnen(const QString& pfad) {
    if (sichernFragen())
        dateiLaden(pfad);
}

// Saving is refused while the program would skip a line or could not read the list.
bool Uebungsdokument::speicherbar() {
    QString grund;
    if (!befund_.maengel.isEmpty()) {
        const exercise::Auslassung& erste = befund_.maengel.constFirst();
        grund = QStringLiteral(
                    "Zeile %1 kann nicht geübt werden: %2\nBitte verbessern oder löschen Sie die Zeile.")
                    .arg(erste.zeile)
                    .arg(exercise::grund(erste));
        emit zeileZeigen(erste.zeile);
    } else if (befund_.aufgabenzahl == 0) {
        grund = QStringLiteral("Die Liste enthält noch keine Aufgabe.");
    } else if (befund_.zuLang()) {
        grund = exercise::zuLangText(befund_.gespeicherteZeichen);
    }
    if (grund.isEmpty())
        return true;
    melden(QStringLiteral("Die Übung wurde nicht gespeichert.\n") + grund);
    return false;
}

bool Uebungsdokument::speichern() {
    if (pfad_.isEmpty())
        return speichernUnter();
    return speicherbar() && schreibenNach(pfad_);
}

bool Uebungsdokument::speichernUnter() {
    if (!speicherbar())
        return false;
    // A list with a file starts in that file's folder, which the last open or save remembered.
    const QString start = name_ == unbenannt
                              ? gedaechtnis::startordner(Ort::Uebungen)
                              : gedaechtnis::vorschlag(Ort::Uebungen, QFileInfo(name_).completeBaseName() +
                                                                          QStringLiteral(".mvl"));
    const auto wahl =
        ui::dienste().speichern(fenster_, {mvlFilter, QStringLiteral("Übung speichern unter"), start});
    if (!wahl)
        return false;
    const QString ziel = ui::mitEndung(wahl->dateiname, QStringLiteral("mvl"));
    if (istBeispiel(ziel)) {
        melden(QStringLiteral("Die mitgelieferten Beispiele bleiben, wie sie sind.\n"
                              "Bitte speichern Sie die Übung in einem eigenen Ordner."));
        return false;
    }
    return schreibenNach(ziel);
}

bool Uebungsdokument::schreibenNach(const QString& ziel) {
    // The same encoder as the tool, so a list gives the same bytes wherever it is saved.
    const exercise::Kodierergebnis kodiert = exercise::wortlisteKodieren(text_->toPlainText().toUtf8());
    const QFileInfo info(ziel);
    if (!kodiert.gelungen()) {
        melden(QStringLiteral("Die Übung konnte nicht als „%1“ gespeichert werden.\n%2\n"
                              "Eine vorhandene Datei bleibt, wie sie war.")
                   .arg(info.fileName(),
                        QStringLiteral("Die Liste lässt sich nicht in eine Übungsdatei umwandeln.")));
        return false;
    }
    const std::optional<ui::Schreibergebnis> abgewartet = ui::schreibenAbwarten(
        fenster_, ziel, kodiert.datei, ui::wartetextLehrer, QStringLiteral("Übung speichern"));
    if (!abgewartet) {
        melden(QStringLiteral("Die Übung konnte nicht als „%1“ gespeichert werden.\n%2 %3")
                   .arg(info.fileName(), ui::antwortetNichtLehrer, ui::spaeterGespeichertLehrer));
        return false;
    }
    const ui::Schreibergebnis& geschrieben = *abgewartet;
    if (!geschrieben) {
        melden(QStringLiteral("Die Übung konnte nicht als „%1“ gespeichert werden.\n%2\n"
                              "Eine vorhandene Datei bleibt, wie sie war.")
                   .arg(info.fileName(), geschrieben.fehler));
        return false;
    }
    pfad_ = info.absoluteFilePath();
    name_ = info.fileName();
    gedaechtnis::merken(Ort::Uebungen, pfad_);
    text_->setModified(false);
    emit nameGeaendert();
    emit dateiBenutzt(pfad_);
    return true;
}

Speicherziel Uebungsdokument::speicherziel(const QString& filter, const QString& titel, Ort ort,
                                           const QString& endung) const {
    return {filter,
            titel,
            ort,
            QFileInfo(name_).completeBaseName() + u'.' + endung,
            endung,
            [](const QString& datei) {
                return QStringLiteral("Die Wortliste konnte nicht als „%1“ gespeichert werden.").arg(datei);
            },
            programmname};
}

void Uebungsdokument::exportieren() {
    speichernAls(fenster_,
                 speicherziel(txtFilter, QStringLiteral("Als Wortliste exportieren"), Ort::Wortlisten,
                              QStringLiteral("txt")),
                 [this] {
                     QString text = text_->toPlainText();
                     if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                         text += QLatin1Char('\n');
                     QStringEncoder utf8(QStringConverter::Utf8);
                     return std::optional<QByteArray>(utf8.encode(text));
                 });
}

QStringList Uebungsdokument::druckbareAufgaben() {
    QStringList aufgaben;
    for (QTextBlock block = text_->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty() && !exercise::aufgabePruefen(block.text()))
            aufgaben << block.text();
    if (aufgaben.isEmpty())
        melden(QStringLiteral("Die Liste enthält noch keine Aufgabe zum Drucken."));
    return aufgaben;
}

void Uebungsdokument::drucken() {
    const QStringList aufgaben = druckbareAufgaben();
    if (aufgaben.isEmpty())
        return;
    const std::unique_ptr<ui::Drucker> drucker = ui::dienste().druckerWaehlen(fenster_);
    if (!drucker)
        return;
    wortlistenblatt::drucken(*drucker, blatttitel, name_, aufgaben);
    if (!drucker->beenden())
        melden(QStringLiteral("Die Wortliste konnte nicht gedruckt werden.\n"
                              "Bitte prüfen Sie den Drucker, oder speichern Sie die Liste als PDF."));
}

void Uebungsdokument::alsPdfSpeichern() {
    const QStringList aufgaben = druckbareAufgaben();
    if (aufgaben.isEmpty())
        return;
    // The sheet keeps its own margins: the PDF page is the whole A4 sheet.
    speichernAls(
        fenster_,
        speicherziel(pdfFilter, QStringLiteral("Als PDF speichern"), Ort::Pdf, QStringLiteral("pdf")),
        [&] {
            return ui::pdfDokument(blatttitel, {}, [&](QPagedPaintDevice& geraet) {
                ui::QtDrucker drucker(geraet);
                wortlistenblatt::drucken(drucker, blatttitel, name_, aufgaben);
                return drucker.beenden();
            });
        },
        QStringLiteral("Das PDF-Dokument konnte nicht erzeugt werden."));
}
