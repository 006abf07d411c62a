#pragma once

#include <QString>

// The value of a minutes text: the decimal number the text begins with, 0 when it begins
// with none. "015" is 15, "" and "ohne Zeitbegrenzung" are 0, "30 min" is 30.
double Minutenwert(const QString& text);

// A minutes value as whole minutes: to the nearest, a half to the even neighbour.
qint16 GanzeMinuten(double wert);

// The highest practice time that can be typed.
constexpr int hoechsteUebungszeit = 60;
