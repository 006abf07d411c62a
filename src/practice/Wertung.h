#pragma once

#include <QString>

namespace practice {

// The praise of a solved task by its errors and hints; one hint still counts as no help.
QString wertung(int fehler, int hilfen);

// What the rating window shows of a solved task.
struct Bewertung {
    QString fehler;   // "1 Fehler"
    QString anzeigen; // "2 zusätzliche Anzeigen"
    QString wertung;  // "Sehr gut (mit Hilfe)"
    bool operator==(const Bewertung&) const = default;
};

Bewertung bewertung(int fehler, int hilfen);

} // namespace practice
