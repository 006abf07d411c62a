#pragma once

#include <QString>

// The counters as the windows show them: the number, then a fixed text without plural forms.
namespace practice {

QString fehlerText(int anzahl);         // "2 Fehler"
QString gesamtfehlerText(int anzahl);   // "2 Fehler gesamt"
QString benutztText(int anzahl);        // "2 mal benutzt"
QString zusatzanzeigenText(int anzahl); // "2 zusätzliche Anzeigen"

} // namespace practice
