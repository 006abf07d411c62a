#pragma once

#include "exercise/Tastatur.h"
#include "practice/Legen.h"
#include "practice/Mischen.h"

#include <QString>
#include <QStringList>
#include <array>

struct Variablen;

namespace practice {

// What a practice asks of the window that shows it.
class Uebungsanzeige {
public:
    virtual ~Uebungsanzeige() = default;
    // Tiles, keys, slots and messages changed: they are drawn anew from the practice.
    virtual void darstellen() = 0;
    // The template flashes the current task for its display time.
    virtual void vorgabeZeigen() = 0;
    // The rating of the solved task; returns once the rating window has closed.
    virtual void bewerten() = 0;
    // The practice is over: the evaluation follows.
    virtual void beendet() = 0;
};

// The messages of the practice window as numbers. They follow the counters, except that a
// solved task's messages go back to 0 while its rating still reads its errors and hints.
struct Meldungen {
    qint16 aufgabe = 1;
    qint16 fehler = 0;
    qint16 gesamtfehler = 0;
    qint16 hilfen = 0;
    bool operator==(const Meldungen&) const = default;
};

// One practice: the order of the tasks, judging every drop, the hint, the clock, what follows
// a solved task, and the error list of the protocol. The counters are those of the shared
// state, which the rating and the evaluation read; what the window shows is kept here.
class Uebung {
public:
    Uebung(Variablen& v, Zufall zufall);

    // Null while no window shows the practice.
    void setzeAnzeige(Uebungsanzeige* anzeige) { anzeige_ = anzeige; }
    Uebungsanzeige* anzeige() const { return anzeige_; }

    // "START": the first pass shuffled, its first task presented.
    void starten();
    // Key `taste` (0 to 61) dropped on slot `feld` (0 to 19); before "START" every drop is ignored.
    Urteil ablegen(int feld, int taste);
    // The end-of-task control after every accepted letter: counts a complete task, rates it,
    // then presents the next task, begins a new pass or ends the practice.
    void subKontrolle();
    // "Vorgabe noch einmal anzeigen": the last placed letter goes, the template flashes again.
    void hilfe();
    // The red error mark is over.
    void fehlermarkeAus();
    // One second of the practice clock.
    void uhrTakt();
    // "Übung abbrechen" answered Yes: the task on screen is not solved.
    void abbrechen();

    bool gestartet() const { return gestartet_; }
    const QString& kachel(int feld) const { return kacheln_.at(static_cast<std::size_t>(feld)); }
    bool gelegt(int feld) const { return gelegt_.at(static_cast<std::size_t>(feld)); }
    bool gesperrt(int taste) const { return gesperrt_.at(static_cast<std::size_t>(taste)); }
    bool markiert(int feld) const { return markiert_.at(static_cast<std::size_t>(feld)); }
    const Meldungen& meldungen() const { return meldungen_; }
    const QString& zeitanzeige() const { return zeitanzeige_; }
    // One entry per wrong letter, for the protocol.
    const QStringList& lstFehler() const { return lstFehler_; }
    // The current task, as the template shows it, and how long.
    QString vorgabe() const;
    int anzeigedauer() const;
    // The practice's limit as the window shows it.
    QString zeitbegrenzung() const;

private:
    void aufgabeZeigen();
    void aufgabeZaehlen();
    void darstellen();
    void vorgabeZeigen();
    void bewerten();
    void beenden();
    QString kachelText() const;

    Variablen& v_;
    Zufall zufall_;
    Uebungsanzeige* anzeige_ = nullptr;
    bool gestartet_ = false;
    // Tiles after the task keep the captions of earlier tasks.
    std::array<QString, exercise::stellenzahl> kacheln_;
    std::array<bool, exercise::stellenzahl> gelegt_{};
    std::array<bool, exercise::tastenzahl> gesperrt_{};
    std::array<bool, exercise::stellenzahl> markiert_{};
    Meldungen meldungen_;
    QString zeitanzeige_ = QStringLiteral("00:00");
    QStringList lstFehler_;
};

} // namespace practice
