// Any bytes as a teacher's word list: what the encoder writes, the reader must read back to the
// same tasks.
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray liste(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const exercise::Kodierergebnis kodiert = exercise::wortlisteKodieren(liste);
    if (!kodiert.gelungen())
        return 0;
    const exercise::Uebungsdateiergebnis gelesen = exercise::aufgabenLesen(kodiert.datei);
    if (!gelesen.gelesen() || !gelesen.ausgelassen.isEmpty() ||
        gelesen.aufgaben.size() != kodiert.aufgabenzahl)
        std::abort();
    return 0;
}
