#include "protocol/Einlesen.h"

#include "ui/Dateien.h"
#include "ui/Klassenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <sys/stat.h>

namespace protocol {

namespace {

bool liegtIn(const QString& datei, const QString& ordner) {
    const QString innen = QDir(ordner).relativeFilePath(datei);
    return !innen.startsWith(QStringLiteral("../")) && innen != QStringLiteral("..") &&
           !QDir::isAbsolutePath(innen);
}

bool liegtIn(const QString& datei, const QStringList& ordner) {
    return std::ranges::any_of(ordner, [&](const QString& o) { return liegtIn(datei, o); });
}

} // namespace

bool erreichbar(const QString& ordner) {
    struct stat s {};
    return !ordner.isEmpty() && ::stat(ui::pfadBytes(ordner).constData(), &s) == 0 && S_ISDIR(s.st_mode);
}

Leseergebnis einlesen(Leseauftrag auftrag, const Lesesteuerung& steuerung) {
    const auto abgebrochen = [&] { return steuerung.abbrechen && steuerung.abbrechen(); };
    const auto melden = [&](qsizetype fertig, qsizetype alle) {
        if (steuerung.fortschritt)
            steuerung.fortschritt(fertig, alle);
    };
    Leseergebnis ergebnis;
    melden(0, 0);
    QStringList ordner = auftrag.ordner;
    if (!auftrag.einerVon.isEmpty()) {
        // Chosen as the class folder is chosen everywhere, only waiting here for a share to answer.
        const ui::Klassenordnerstand klasse = ui::klassenordnerWahl(auftrag.einerVon, [](const QString& o) {
            return erreichbar(o) ? ui::Ordnerstand::Da : ui::Ordnerstand::Fehlt;
        });
        if (klasse.stand == ui::Ordnerstand::Da)
            ordner << klasse.ordner;
        else
            ergebnis.unerreichbar << auftrag.einerVon;
    }
    QList<Protokollpfad> dateien;
    for (const QString& o : std::as_const(ordner)) {
        if (abgebrochen())
            break;
        if (!erreichbar(o)) {
            ergebnis.unerreichbar << o;
            continue;
        }
        ergebnis.ordner << o;
        dateien << protokolldateien(o, steuerung.abbrechen);
    }
    if (abgebrochen()) {
        ergebnis.auswertung = std::move(auftrag.bisher);
        ergebnis.abgebrochen = true;
        return ergebnis;
    }

    if (auftrag.neu) {
        // What was read before from outside the folders read now is read again when its own
        // folder answers, and else kept.
        const Klassenauswertung& bisher = auftrag.bisher;
        const auto behalten = [&](const QString& datei) {
            if (liegtIn(datei, ergebnis.ordner))
                return false;
            if (liegtIn(datei, ergebnis.unerreichbar))
                return true;
            const QString eigener = QFileInfo(datei).absolutePath();
            if (erreichbar(eigener))
                return false;
            if (!ergebnis.unerreichbar.contains(eigener))
                ergebnis.unerreichbar << eigener;
            return true;
        };
        for (const Laufprotokoll& u : bisher.laeufe()) {
            if (behalten(u.datei))
                ergebnis.auswertung.uebernehmen(u);
            else if (!liegtIn(u.datei, ergebnis.ordner))
                dateien << Protokollpfad{u.datei, std::nullopt};
        }
        for (const NichtGelesen& n : bisher.nichtGelesen()) {
            if (behalten(n.datei))
                ergebnis.auswertung.uebernehmen(n);
            else if (!liegtIn(n.datei, ergebnis.ordner))
                dateien << Protokollpfad{n.datei, std::nullopt};
        }
        for (const Doppelt& d : bisher.doppelte()) {
            if (behalten(d.datei))
                ergebnis.auswertung.uebernehmen(d);
            else if (!liegtIn(d.datei, ergebnis.ordner))
                dateien << Protokollpfad{d.datei, std::nullopt};
        }
    } else {
        ergebnis.auswertung = std::move(auftrag.bisher);
    }
    dateien << benanntePfade(auftrag.dateien);
    // The class lists before the protocols, so that each practice finds its child as it is read.
    Klassenlisten listen = klassenlistenLesen(ergebnis.ordner);
    ergebnis.listenmeldungen = listen.meldungen;
    if (!auftrag.neu) {
        // Added to what was read: the lists read before stay, a child or name in both once.
        QList<Listenkind> kinder = ergebnis.auswertung.klassenliste();
        QSet<QString> schluessel;
        for (const Listenkind& k : std::as_const(kinder))
            schluessel.insert(kindschluessel({k.name, k.klasse}));
        for (const Listenkind& k : std::as_const(listen.kinder))
            if (!schluessel.contains(kindschluessel({k.name, k.klasse})))
                kinder << k;
        listen.kinder = std::move(kinder);
        QList<Zuordnung> zuordnungen = ergebnis.auswertung.zuordnungen();
        schluessel.clear();
        for (const Zuordnung& z : std::as_const(zuordnungen))
            schluessel.insert(kindschluessel({z.von.name, z.von.klasse}));
        for (const Zuordnung& z : std::as_const(listen.zuordnungen))
            if (!schluessel.contains(kindschluessel({z.von.name, z.von.klasse})))
                zuordnungen << z;
        listen.zuordnungen = std::move(zuordnungen);
    }
    if (!listen.kinder.isEmpty() || !listen.zuordnungen.isEmpty() ||
        !ergebnis.auswertung.klassenliste().isEmpty() || !ergebnis.auswertung.zuordnungen().isEmpty())
        ergebnis.auswertung.klasseSetzen(listen.kinder, listen.zuordnungen);

    ergebnis.dateien = dateien.size();
    for (; ergebnis.gelesen < dateien.size(); ++ergebnis.gelesen) {
        melden(ergebnis.gelesen, dateien.size());
        if (abgebrochen()) {
            ergebnis.abgebrochen = true;
            break;
        }
        ergebnis.neu += ergebnis.auswertung.hinzufuegen(dateien.at(ergebnis.gelesen)) ? 1 : 0;
    }
    melden(ergebnis.gelesen, dateien.size());
    return ergebnis;
}

} // namespace protocol
