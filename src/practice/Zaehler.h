#pragma once

#include <QString>

// The counters as the windows show them: the number, then a fixed text without plural forms.
namespace practice {

QString aufgabennummer(qint16 nummer);  // "1. Aufgabe", the running number of the task on screen
QString fehlerText(int anzahl);         // "2 Fehler"
QString gesamtfehlerText(int anzahl);   // "2 Fehler gesamt"
QString benutztText(int anzahl);        // "2 mal benutzt"
QString zusatzanzeigenText(int anzahl); // "2 zusätzliche Anzeigen"

} // namespace practice
