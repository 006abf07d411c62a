#include "practice/Zeitgrenze.h"

namespace practice {

QString zeitbegrenzungText(qint16 uebungszeit, qint16 aufgabenzahl) {
    if (uebungszeit == 0)
        return QString::number(aufgabenzahl) + QStringLiteral(" Aufgaben");
    if (uebungszeit == 1)
        return QStringLiteral("Übungszeit: eine Minute");
    return QStringLiteral("Übungszeit: ") + QString::number(uebungszeit) + QStringLiteral(" Minuten");
}

bool zeitAbgelaufen(qint16 uebungszeit, int minuten) {
    return uebungszeit > 0 && minuten >= uebungszeit;
}

} // namespace practice
