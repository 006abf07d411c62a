#include "practice/Uhr.h"

namespace practice {

void uhrTakt(int& minuten, int& sekunden) {
    ++sekunden;
    if (sekunden == 60) {
        sekunden = 0;
        ++minuten;
    }
}

QString zeitanzeige(int minuten, int sekunden) {
    QString text;
    if (minuten < 10)
        text += QLatin1Char('0');
    text += QString::number(minuten) + QLatin1Char(':');
    if (sekunden < 10)
        text += QLatin1Char('0');
    return text + QString::number(sekunden);
}

} // namespace practice
