// Any bytes as an exercise file: the reader must neither crash nor keep a task the practice
// cannot show.
#include "exercise/Tastatur.h"
#include "exercise/Uebungsdatei.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray datei(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const exercise::Uebungsdateiergebnis ergebnis = exercise::aufgabenLesen(datei);
    if (!ergebnis.gelesen())
        return 0;
    if (ergebnis.gespeicherteZeichen > exercise::hoechstzeichen || ergebnis.aufgaben.isEmpty())
        std::abort();
    for (const QString& aufgabe : ergebnis.aufgaben) {
        if (aufgabe.size() > exercise::stellenzahl || exercise::aufgabePruefen(aufgabe).has_value())
            std::abort();
    }
    return 0;
}
