/*
 * Implements the scripted window services. Each dialog method records what it was asked, then
 * takes the next answer from its queue, or cancels or answers Nein when the queue is empty. Reads
 * and writes run the test's hooks before the real file functions. Printing goes to a real A4 PDF
 * printer when druckPdf is set, otherwise to a recording printer that logs characters page by page
 * at a fixed pitch. A progress display registers itself with the services while it lives, so
 * fortschrittAbbrechen reaches the one shown now and hints or reports shown meanwhile are counted.
 */
#include "TestDienste.h"

#include "ui/Dateien.h"
#include "ui/qt/QtDrucker.h"

#include <QDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

namespace {

// Records the printout page by page.
class AufzeichnenderDrucker final : public ui::Drucker {
public:
    AufzeichnenderDrucker(TestDienste::Druck& druck, bool scheitert) : druck_(druck), scheitert_(scheitert) {
        // Opening the first page here keeps seiten.last() valid for the first zeichen call.
        druck_.seiten << QString();
    }

    void skalieren(double, double) override {}
    void schrift(const QString&, double) override {}
    double x() const override { return x_; }
    double y() const override { return y_; }
    void setzeX(double x) override { x_ = x; }
    void setzeY(double y) override { y_ = y; }
    void zeichen(const QString& c) override {
        // A page's start is taken only at its first character: the page is still empty and there
        // are fewer starts than pages. After neueSeite, seiten has 2 entries and anfaenge 1, so
        // the next character adds exactly one start.
        if (druck_.seiten.last().isEmpty() && druck_.anfaenge.size() < druck_.seiten.size())
            druck_.anfaenge << QPointF(x_, y_);
        druck_.seiten.last() += c;
        // A lone UTF-16 surrogate means a character beyond 16 bits arrived in two calls.
        if (c.size() == 1 && c.front().isSurrogate())
            ++druck_.halbeZeichen;
        // "\r" returns to the line start one line lower: after three characters x is 6, then "\r"
        // gives x 0 and y 5.
        if (c == u"\r") {
            x_ = 0;
            y_ += zeilenhoehe;
        } else {
            x_ += zeichenbreite;
        }
    }
    void neueSeite() override {
        druck_.seiten << QString();
        x_ = 0;
        y_ = 0;
    }
    bool beenden() override {
        // The record counts as finished even when the printer reports failure.
        druck_.beendet = true;
        return !scheitert_;
    }

    // A fixed pitch keeps page breaks predictable: 5 units a line, 2 units a character.
    static constexpr double zeilenhoehe = 5;
    static constexpr double zeichenbreite = 2;

private:
    TestDienste::Druck& druck_;
    bool scheitert_;
    double x_ = 0;
    double y_ = 0;
};

// The real printer, writing an A4 PDF file.
std::unique_ptr<QPrinter> pdfDrucker(const QString& pfad) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pfad);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace

TestDienste::TestDienste() {
    ui::setzeDienste(this);
}

TestDienste::~TestDienste() {
    ui::setzeDienste(nullptr);
}

ui::Antwort TestDienste::frage(QWidget*, const QString& text, const QString& titel) {
    fragen << Frage{text, titel};
    if (antworten.empty())
        return ui::Antwort::Nein;
    const ui::Antwort antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

void TestDienste::hinweis(QWidget*, const QString& text, const QString& titel) {
    hinweise << text;
    hinweistitel << titel;
    meldungenUeberFortschritt += offeneFortschritte > 0 ? 1 : 0;
}

void TestDienste::modalZeigen(QDialog& fenster) {
    modal << (fenster.objectName().isEmpty() ? QString::fromLatin1(fenster.metaObject()->className())
                                             : fenster.objectName());
    fenster.show();
    if (beiModal)
        beiModal(fenster);
    fenster.hide();
}

std::optional<ui::Dateiwahl> TestDienste::oeffnen(QWidget*, const ui::Dateidialog& dialog) {
    dateidialoge << dialog;
    if (dateiwahlen.empty())
        return std::nullopt;
    // A nullopt in the queue is a cancel, and it is still taken from the queue.
    const bool abgebrochen = !dateiwahlen.front().has_value();
    ui::Dateiwahl wahl = abgebrochen ? ui::Dateiwahl{} : *dateiwahlen.front();
    dateiwahlen.pop_front();
    // The marker choice becomes the dialog's start folder with its last part as the file name, the
    // suggestion a click would accept.
    if (wahl.dateiname == vorschlagAnnehmen().dateiname)
        wahl = {dialog.startordner, QFileInfo(dialog.startordner).fileName()};
    if (abgebrochen)
        return std::nullopt;
    return wahl;
}

std::optional<ui::Dateiwahl> TestDienste::speichern(QWidget* besitzer, const ui::Dateidialog& dialog) {
    // Saving shares the queue and the record with opening.
    return oeffnen(besitzer, dialog);
}

std::unique_ptr<ui::Drucker> TestDienste::druckerWaehlen(QWidget*) {
    // Cancelling wins over the PDF printer, and the PDF printer wins over the recording one.
    if (druckAbbrechen)
        return nullptr;
    if (!druckPdf.isEmpty())
        return std::make_unique<ui::QtDrucker>(pdfDrucker(druckPdf));
    // emplace_back on a deque leaves earlier records in place, and each recording printer keeps a
    // reference to its own.
    drucke.emplace_back();
    return std::make_unique<AufzeichnenderDrucker>(drucke.back(), druckScheitert);
}

ui::Dateiinhalt TestDienste::lesen(const QString& pfad, qint64 hoechstens) {
    if (vorDemLesen)
        vorDemLesen(pfad);
    return ui::dateiLesen(pfad, hoechstens);
}

ui::Schreibergebnis TestDienste::schreiben(const QString& pfad, const QByteArray& inhalt) {
    if (vorDemSchreiben)
        vorDemSchreiben(pfad);
    // The hook runs even when writing is set to fail, so a test can hold or disturb the path
    // first.
    if (schreibenScheitert)
        return {schreibfehler};
    return ui::dateiSchreiben(pfad, inhalt);
}

ui::Schreibergebnis TestDienste::anlegen(const QString& pfad, const QByteArray& inhalt,
                                         bool freienNamenWaehlen) {
    if (vorDemSchreiben)
        vorDemSchreiben(pfad);
    if (schreibenScheitert)
        return {schreibfehler};
    return freienNamenWaehlen ? ui::dateiAnlegenFrei(pfad, inhalt) : ui::dateiAnlegen(pfad, inhalt);
}

double TestDienste::zufall() {
    // Scripted numbers come first, then the fixed-seed generator, so a run repeats.
    if (zufallszahlen.empty())
        return generator_.generateDouble();
    const double u = zufallszahlen.front();
    zufallszahlen.pop_front();
    return u;
}

void TestDienste::hilfe(const QString& thema) {
    hilfethemen << thema;
}

void TestDienste::ende() {
    ++endeAufrufe;
}

std::optional<QString> TestDienste::ordnerWaehlen(QWidget*, const QString& titel,
                                                  const QString& startordner) {
    // A folder choice is recorded like a file dialog, with an empty first field and false as the
    // last.
    dateidialoge << ui::Dateidialog{{}, titel, startordner, false};
    if (ordnerwahlen.empty())
        return std::nullopt;
    const std::optional<QString> wahl = ordnerwahlen.front();
    ordnerwahlen.pop_front();
    return wahl;
}

QStringList TestDienste::dateienWaehlen(QWidget*, const ui::Dateidialog& dialog) {
    dateidialoge << dialog;
    if (dateilisten.empty())
        return {};
    const QStringList wahl = dateilisten.front();
    dateilisten.pop_front();
    return wahl;
}

std::unique_ptr<QPrinter> TestDienste::seitendruckerWaehlen(QWidget*) {
    ++seitendrucke;
    if (druckAbbrechen || druckPdf.isEmpty())
        return nullptr;
    return pdfDrucker(druckPdf);
}

// The progress display of the tests: records every step, and is cancelled by the test, at once
// or after so many steps.
class TestFortschritt final : public ui::Fortschrittsanzeige {
public:
    TestFortschritt(TestDienste& dienste, TestDienste::Fortschrittsaufzeichnung& aufzeichnung)
        : dienste_(dienste), aufzeichnung_(aufzeichnung) {
        // The newest display becomes the current one; an older one still open stays counted but
        // can no longer be cancelled from here.
        dienste_.fortschritt_ = this;
        ++dienste_.offeneFortschritte;
    }
    ~TestFortschritt() override {
        --dienste_.offeneFortschritte;
        // Only the current display clears the pointer, so closing an older one leaves a newer one
        // reachable.
        if (dienste_.fortschritt_ == this)
            dienste_.fortschritt_ = nullptr;
    }
    void setzen(qsizetype fertig, qsizetype alle) override {
        aufzeichnung_.schritte = alle;
        aufzeichnung_.erledigt << fertig;
    }
    bool weiter(qsizetype fertig, qsizetype alle) override {
        setzen(fertig, alle);
        // With abbrechenNach 3, weiter(2, 10) continues and weiter(3, 10) cancels; a negative
        // value never cancels.
        return dienste_.abbrechenNach < 0 || fertig < dienste_.abbrechenNach;
    }

private:
    TestDienste& dienste_;
    TestDienste::Fortschrittsaufzeichnung& aufzeichnung_;
};

std::unique_ptr<ui::Fortschrittsanzeige> TestDienste::fortschritt(QWidget*, const QString& text,
                                                                  const QString&) {
    // The record goes into the deque before the display that refers to it, and it stays in place
    // as further records are added.
    fortschritte.push_back({text, 0, {}});
    return std::make_unique<TestFortschritt>(*this, fortschritte.back());
}

bool TestDienste::fortschrittAbbrechen() {
    if (!fortschritt_)
        return false;
    // A shown display counts as cancelled even when it has no beiAbbruch handler.
    if (fortschritt_->beiAbbruch)
        fortschritt_->beiAbbruch();
    return true;
}

void TestDienste::bericht(QWidget*, const QString& zusammenfassung, const QStringList& eintraege,
                          const QString& titel) {
    berichte << Bericht{zusammenfassung, eintraege, titel};
    // Reports are counted over an open progress display just as hints are.
    meldungenUeberFortschritt += offeneFortschritte > 0 ? 1 : 0;
}

// --- Teachers' room ---

ui::Fensterdienste::Sichern TestDienste::aenderungenSichern(QWidget*, const QString& text,
                                                            const QString& titel) {
    sichernFragen << Frage{text, titel};
    // An empty queue answers Abbrechen.
    if (sichernAntworten.empty())
        return Sichern::Abbrechen;
    const Sichern antwort = sichernAntworten.front();
    sichernAntworten.pop_front();
    return antwort;
}
