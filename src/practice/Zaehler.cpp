#include "practice/Zaehler.h"

namespace practice {

QString aufgabennummer(qint16 nummer) {
    return QString::number(nummer) + QStringLiteral(". Aufgabe");
}

QString fehlerText(int anzahl) {
    return QString::number(anzahl) + QStringLiteral(" Fehler");
}

QString gesamtfehlerText(int anzahl) {
    return QString::number(anzahl) + QStringLiteral(" Fehler gesamt");
}

QString benutztText(int anzahl) {
    return QString::number(anzahl) + QStringLiteral(" mal benutzt");
}

QString zusatzanzeigenText(int anzahl) {
    return QString::number(anzahl) + QStringLiteral(" zusätzliche Anzeigen");
}

} // namespace practice
