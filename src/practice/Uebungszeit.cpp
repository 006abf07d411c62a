#include "practice/Uebungszeit.h"

#include <cmath>

double Minutenwert(const QString& text) {
    qsizetype ende = 0;
    while (ende < text.size() && text.at(ende).isDigit())
        ++ende;
    if (ende < text.size() && text.at(ende) == QLatin1Char('.')) {
        ++ende;
        while (ende < text.size() && text.at(ende).isDigit())
            ++ende;
    }
    return text.left(ende).toDouble();
}

qint16 GanzeMinuten(double wert) {
    return static_cast<qint16>(std::nearbyint(wert));
}
