// Any bytes as a protocol file: the reader must neither crash nor report a count below 0 or past
// the program's counters; every line after the counts is an error line or a note (of many notes
// the first are kept, and one counts the rest), and every error line falls into exactly one
// category.
#include "protocol/Klassenauswertung.h"
#include "protocol/Protokollleser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray datei(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const protocol::Protokollergebnis ergebnis = protocol::protokollLesen(datei);
    if (ergebnis.gelesen() == ergebnis.fehler.has_value() ||
        (!ergebnis.gelesen() && protocol::grund(ergebnis).isEmpty()))
        std::abort();
    if (!ergebnis.gelesen())
        return 0;
    const protocol::Protokoll& p = *ergebnis.protokoll;
    const protocol::Zahlen& z = p.zahlen;
    for (qint64 zahl : {z.aufgaben, z.fehlerfrei, z.mitFehler, z.fehler, z.zusatzanzeigen})
        if (zahl < 0 || zahl > protocol::hoechstzahl)
            std::abort();
    if (z.sekunden < 0 || z.sekunden > protocol::hoechstzahl * 60 + 59)
        std::abort();
    const protocol::Laufprotokoll lauf = protocol::laufAus(QStringLiteral("x.txt"), {}, p);
    const protocol::Profil profil = protocol::profil({&lauf});
    qsizetype summe = 0;
    for (qint64 n : profil.anzahl) {
        if (n < 0)
            std::abort();
        summe += n;
    }
    const qsizetype zeilen = lauf.eintraege.size();
    // Of the notes only the first few are kept; a last one then counts the rest.
    const qsizetype notizen = lauf.notizen.size();
    const bool gekuerzt = notizen == protocol::hoechsteNotizen + 1;
    if (notizen > protocol::hoechsteNotizen + 1 ||
        (gekuerzt ? zeilen + notizen > p.eintraege.size() : zeilen + notizen != p.eintraege.size()) ||
        summe != zeilen || profil.eintraege != zeilen)
        std::abort();
    for (const protocol::Eintrag& e : lauf.eintraege) {
        if (e.stelle && (e.stelle->stelle < 0 || e.stelle->stelle >= e.stelle->wort.size() ||
                         e.stelle->wort.at(e.stelle->stelle) != e.stelle->erwartet ||
                         e.stelle->erwartet == e.stelle->gelegt))
            std::abort();
    }
    qsizetype fehler = 0;
    for (const protocol::Fehlerwort& w : protocol::fehlerwoerter({&lauf})) {
        if (w.fehler <= 0 || w.kinder != 1)
            std::abort();
        fehler += w.fehler;
    }
    if (fehler != summe - profil.anzahl.last())
        std::abort();
    return 0;
}
