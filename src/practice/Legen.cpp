#include "practice/Legen.h"

namespace practice {

namespace {
const QString leerzeichen = QStringLiteral(" ");
}

Urteil urteil(const QString& erwartet, const QString& buchstabe, int feld, int stelle, bool gestartet) {
    if (!gestartet || feld != stelle)
        return Urteil::Ignoriert;
    return buchstabe == erwartet ? Urteil::Richtig : Urteil::Falsch;
}

int stelleVor(const QString& aufgabe, int stelle) {
    return aufgabe.mid(stelle + 1, 1) == leerzeichen ? stelle + 2 : stelle + 1;
}

int stelleZurueck(const QString& aufgabe, int stelle) {
    if (stelle >= 1)
        stelle -= aufgabe.mid(stelle - 1, 1) == leerzeichen ? 2 : 1;
    return stelle < 0 ? 0 : stelle;
}

QString fehlereintrag(const QString& aufgabe, int feld, const QString& buchstabe) {
    return aufgabe.left(feld) + buchstabe + QStringLiteral(" (") + aufgabe + QLatin1Char(')');
}

} // namespace practice
