#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The state that every window reads and writes: the task list of the loaded exercise file,
// the order of the current pass, the counters of the task and of the practice, the clock
// and the learner's entries. Counters are 16-bit like the exercise format's limits.
struct Variablen {
    // Task list
    QString strDatei;
    qint16 intAufgabenzahl = 0;
    QStringList strAufgabe;         // 0..intAufgabenzahl; element 0 is never a task
    QVector<qint16> intReihenfolge; // 0..intAufgabenzahl; element 0 stays 0

    // Order and position
    qint16 intPosition = 0;
    qint16 intAufgabenNr = 0;

    // Current task
    qint16 intStelle = 0;
    qint16 intAnzeigedauer = 0;
    qint16 intFehler = 0;
    qint16 intFehlerMarke = 0;
    qint16 intHilfen = 0;

    // Practice totals
    qint16 intFehlerfrei = 0;
    qint16 intMitFehler = 0;
    qint16 intGesamtfehler = 0;
    qint16 intZusatzanzeigen = 0;

    // Practice clock
    int varSekunden = 0;
    int varMinuten = 0;

    // Learner and settings
    QString strName;
    QString strKlasse;
    QString strProtokoll;
    qint16 intUebungszeit = 0;

    // strAufgabe(intReihenfolge(intPosition)); empty while no task list or position exists.
    QString aktuelleAufgabe() const;

    // "Zurück zur Auswahl": the task list and the practice's position, counters, clock and
    // protocol header start afresh; the file name, the learner's entries, the practice time
    // and the current task's order, slot, display time and error count stay.
    void uebungZuruecksetzen();

    bool operator==(const Variablen&) const = default;
};

// The one shared instance, alive for the whole run.
Variablen& variablen();

// The user's documents folder as the open dialog's start folder, or the empty text when
// there is none, so that the dialog chooses.
QString EigeneDateienPfad();
