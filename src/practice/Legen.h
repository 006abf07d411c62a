#pragma once

#include <QString>

namespace practice {

enum class Urteil {
    Richtig,   // the expected letter on the slot to be filled next
    Ignoriert, // another slot, or no task started yet: nothing happens
    Falsch,    // a wrong letter on the slot to be filled next
};

// A key's letter dropped on a slot. Letters compare exactly: a is not A, ä only ä.
Urteil urteil(const QString& erwartet, const QString& buchstabe, int feld, int stelle, bool gestartet);

// The slot after a placed letter; a space right after it is passed over.
int stelleVor(const QString& aufgabe, int stelle);

// The hint steps back over the last placed letter, and over a skipped space before it.
int stelleZurueck(const QString& aufgabe, int stelle);

// The protocol's entry of a wrong letter: the task up to the slot, the letter, the task in
// brackets ("Hao (Haus)").
QString fehlereintrag(const QString& aufgabe, int feld, const QString& buchstabe);

} // namespace practice
