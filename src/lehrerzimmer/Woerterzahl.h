#pragma once

#include <QString>
#include <optional>

class QWidget;

// A question for a number of words, in a dialog of its own.
struct Zahlfrage {
    QString titel;
    QString text;
    QString knopf;
    int hoechstens;
    int vorschlag;
};

// Asks for a number of words; empty when the teacher cancels.
std::optional<int> woerterzahlFragen(QWidget* besitzer, const Zahlfrage& z);
