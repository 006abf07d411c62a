#pragma once

#include "Metatypen.h"
#include "ui/Fensterdienste.h"

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QRandomGenerator>
#include <QStringList>
#include <deque>
#include <functional>

// The scripted windowing services of the tests: answers questions and dialogs from queues,
// records what the windows asked for, and never waits for a real dialog.
class TestDienste final : public ui::Fensterdienste {
public:
    TestDienste(); // installs itself
    ~TestDienste() override;

    struct Frage {
        QString text;
        QString titel;
    };
    struct Druck {
        QStringList seiten;      // the characters printed on each page, in order
        QList<QPointF> anfaenge; // the position of the first character of every page
        bool beendet = false;
        int halbeZeichen = 0; // characters beyond the 16-bit range handed over in halves
    };

    // --- Script ---
    std::deque<ui::Antwort> antworten;                    // for frage(); an empty queue answers Nein
    std::deque<std::optional<ui::Dateiwahl>> dateiwahlen; // for oeffnen() and speichern(); empty: cancel
    // A choice in the queue that takes what the dialog suggests, as a click on "Speichern" would.
    static ui::Dateiwahl vorschlagAnnehmen() { return {QStringLiteral("\x01Vorschlag"), {}}; }
    bool druckAbbrechen = false;
    bool druckScheitert = false; // the recording printer cannot take the document
    // Not empty: the chosen printer is the real one, printing an A4 PDF file of this path.
    QString druckPdf;
    bool schreibenScheitert = false; // writing fails with schreibfehler as its reason
    QString schreibfehler = QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    // Runs before every write, so a test can put a file in the way as another PC would.
    std::function<void(const QString& pfad)> vorDemSchreiben;
    // Runs before every read, so a test can hold it as a share that hangs would.
    std::function<void(const QString& pfad)> vorDemLesen;
    int abbrechenNach = -1;           // a progress dialog is cancelled once so many steps are done
    std::deque<double> zufallszahlen; // scripted random numbers; afterwards a fixed-seed generator
    // Runs while a window is shown modally; the window is hidden afterwards if still visible.
    std::function<void(QDialog&)> beiModal;

    // For the teachers' results page.
    std::deque<std::optional<QString>> ordnerwahlen; // for ordnerWaehlen(); empty: cancel
    std::deque<QStringList> dateilisten;             // for dateienWaehlen(); empty: cancel
    // seitendruckerWaehlen() prints into druckPdf; without one, or with druckAbbrechen, it is cancelled.

    // --- Record ---
    QList<Frage> fragen;
    QStringList hinweise;
    QStringList hinweistitel;
    QStringList modal; // objectName or class name of every window shown modally
    QList<ui::Dateidialog> dateidialoge;
    std::deque<Druck> drucke; // a deque: the printer keeps a reference to its record
    struct Bericht {
        QString zusammenfassung;
        QStringList eintraege;
        QString titel;
    };
    QList<Bericht> berichte;
    struct Fortschrittsaufzeichnung {
        QString text;
        qsizetype schritte = 0;    // as last told
        QList<qsizetype> erledigt; // every step told
    };
    std::deque<Fortschrittsaufzeichnung> fortschritte; // a deque: the display keeps a reference
    int offeneFortschritte = 0;
    int meldungenUeberFortschritt = 0; // hints and reports shown while a progress dialog is open
    QStringList hilfethemen;
    int endeAufrufe = 0;
    int seitendrucke = 0; // print dialogs for whole pages
    bool fortschrittOffen() const { return fortschritt_ != nullptr; }

    ui::Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) override;
    void hinweis(QWidget* besitzer, const QString& text, const QString& titel) override;
    void modalZeigen(QDialog& fenster) override;
    std::optional<ui::Dateiwahl> oeffnen(QWidget* besitzer, const ui::Dateidialog& dialog) override;
    std::optional<ui::Dateiwahl> speichern(QWidget* besitzer, const ui::Dateidialog& dialog) override;
    std::unique_ptr<ui::Drucker> druckerWaehlen(QWidget* besitzer) override;
    ui::Dateiinhalt lesen(const QString& pfad, qint64 hoechstens) override;
    ui::Schreibergebnis schreiben(const QString& pfad, const QByteArray& inhalt) override;
    ui::Schreibergebnis anlegen(const QString& pfad, const QByteArray& inhalt,
                                bool freienNamenWaehlen) override;
    double zufall() override;
    void hilfe(const QString& thema) override;
    void ende() override;

    std::optional<QString> ordnerWaehlen(QWidget* besitzer, const QString& titel,
                                         const QString& startordner) override;
    QStringList dateienWaehlen(QWidget* besitzer, const ui::Dateidialog& dialog) override;
    std::unique_ptr<QPrinter> seitendruckerWaehlen(QWidget* besitzer) override;
    std::unique_ptr<ui::Fortschrittsanzeige> fortschritt(QWidget* besitzer, const QString& text,
                                                         const QString& titel) override;
    // Presses "Abbrechen" on the progress shown now; false when none is shown.
    bool fortschrittAbbrechen();
    void bericht(QWidget* besitzer, const QString& zusammenfassung, const QStringList& eintraege,
                 const QString& titel) override;

    // --- Teachers' room ---
    std::deque<Sichern> sichernAntworten; // for aenderungenSichern(); an empty queue cancels
    QList<Frage> sichernFragen;
    Sichern aenderungenSichern(QWidget* besitzer, const QString& text, const QString& titel) override;

private:
    friend class TestFortschritt;
    QRandomGenerator generator_{20261212};
    ui::Fortschrittsanzeige* fortschritt_ = nullptr;
};

Q_DECLARE_METATYPE(ui::Antwort)
