#pragma once

#include "exercise/Tastatur.h"
#include "practice/Legen.h"
#include "practice/Mischen.h"
#include "practice/Vorgabe.h"
#include "practice/Wertung.h"
#include "protocol/Protokoll.h"

#include <QString>
#include <QStringList>
#include <array>

struct Variablen;

namespace practice {

// Everything the practice window draws.
struct Anzeige {
    // Tiles after the task keep the captions of earlier tasks.
    std::array<QString, exercise::stellenzahl> kacheln;
    std::array<bool, exercise::stellenzahl> gelegt{};
    std::array<bool, exercise::stellenzahl> markiert{}; // red: a wrong letter was just dropped on it
    std::array<bool, exercise::tastenzahl> gesperrt{};
    int gewaehlt = -1;      // the key tapped to be placed next, highlighted; -1 for none
    QString aufgabe;        // "2. Aufgabe"
    QString fehler;         // "1 Fehler"
    QString gesamtfehler;   // "3 Fehler gesamt"
    QString hilfen;         // "1 mal benutzt"
    QString zeit;           // the practice clock, "01:15"
    QString zeitbegrenzung; // "Übungszeit: 10 Minuten"
    bool operator==(const Anzeige&) const = default;
};

// What a practice tells the window that shows it. The window is given values; it never asks
// the practice what to draw.
class Uebungsanzeige {
public:
    virtual ~Uebungsanzeige() = default;
    virtual void darstellen(const Anzeige& anzeige) = 0;
    // The template flashes the current task for its display time.
    virtual void vorgabeZeigen(const Vorgabe& vorgabe) = 0;
    // The rating of the solved task; returns once the rating window has closed.
    virtual void bewerten(const Bewertung& bewertung) = 0;
    // The practice is over: the evaluation follows.
    virtual void beendet(const Laufergebnis& ergebnis) = 0;
};

// One practice: the order of the tasks, judging every drop, the hint, the clock, what follows
// a solved task, and the error list of the protocol. The counters are those of the shared
// state, which the rating and the evaluation read; what the window shows is kept here.
class Uebungslauf {
public:
    Uebungslauf(Variablen& v, Zufall zufall);

    // The window that shows the practice, drawn at once; null while there is none.
    void setzeAnzeige(Uebungsanzeige* fenster);

    // What the window draws now.
    Anzeige anzeige() const;
    // What the protocol reports, as the practice stands.
    Laufergebnis ergebnis() const;

    // "START": the first pass shuffled, its first task presented.
    void starten();
    // Key `taste` (0 to 61) dropped on slot `feld` (0 to 19); before "START" every drop is ignored.
    Urteil ablegen(int feld, int taste);
    // Tapping: a key tapped is chosen (tapped again, it is let go); a slot tapped then takes the
    // chosen key as a drop would. A tap on a slot that is not due keeps the key chosen.
    void tasteAntippen(int taste);
    Urteil feldAntippen(int feld);
    // Escape: the chosen key is let go.
    void loslassen();
    // A typed character that is on the keyboard is dropped on the slot that is due; a key locked
    // after a wrong drop cannot be typed, as it cannot be dragged.
    Urteil tippen(QChar zeichen);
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
    // The current task, as the template shows it.
    QString vorgabe() const;

private:
    // The messages of the practice window as numbers. They follow the counters, except that a
    // solved task's messages go back to 0 while its rating still reads its errors and hints.
    struct Meldungen {
        qint16 aufgabe = 1;
        qint16 fehler = 0;
        qint16 gesamtfehler = 0;
        qint16 hilfen = 0;
    };

    QString zeitbegrenzung() const;
    void aufgabeZeigen();
    void aufgabeZaehlen();
    void darstellen();
    void vorgabeZeigen();
    void bewerten();
    void beenden();
    QString kachelText() const;

    Variablen& v_;
    Zufall zufall_;
    Uebungsanzeige* fenster_ = nullptr;
    bool gestartet_ = false;
    // Tiles after the task keep the captions of earlier tasks.
    std::array<QString, exercise::stellenzahl> kacheln_;
    std::array<bool, exercise::stellenzahl> gelegt_{};
    std::array<bool, exercise::tastenzahl> gesperrt_{};
    std::array<bool, exercise::stellenzahl> markiert_{};
    int gewaehlt_ = -1;
    Meldungen meldungen_;
    QString zeitanzeige_ = QStringLiteral("00:00");
    QStringList lstFehler_;
};

} // namespace practice
