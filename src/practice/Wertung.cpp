#include "practice/Wertung.h"

#include "practice/Zaehler.h"

#include <array>

namespace practice {

QString wertung(int fehler, int hilfen) {
    static const std::array<QString, 4> lob = {QStringLiteral("Spitze"), QStringLiteral("Sehr gut"),
                                               QStringLiteral("Fein"), QStringLiteral("Gut")};
    if (fehler > 3)
        return QStringLiteral("Üben! Üben! Üben!");
    return hilfen >= 2 ? lob.at(fehler) + QStringLiteral(" (mit Hilfe)") : lob.at(fehler);
}

Bewertung bewertung(int fehler, int hilfen) {
    return {fehlerText(fehler), zusatzanzeigenText(hilfen), wertung(fehler, hilfen)};
}

} // namespace practice
