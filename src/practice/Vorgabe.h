#pragma once

#include <QString>

namespace practice {

// The template: the current task and how long it is shown, in milliseconds.
struct Vorgabe {
    QString aufgabe;
    int dauer = 0;
    bool operator==(const Vorgabe&) const = default;
};

// How long the template is shown, in milliseconds: 1000 and 100 for every character.
qint16 anzeigedauer(const QString& aufgabe);

} // namespace practice
