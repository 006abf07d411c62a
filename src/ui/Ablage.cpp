#include "ui/Ablage.h"

#include "ui/Fensterdienste.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <sys/stat.h>

namespace ui {

qsizetype Ablagebericht::geschrieben() const {
    return std::count_if(dateien.cbegin(), dateien.cend(),
                         [](const Ablageergebnis& e) { return e.stand == Abgelegt::Geschrieben; });
}

Ablagebericht ablegen(const QString& ordner, const QList<Ablagedatei>& dateien, const Ablageweg& weg) {
    const QDir ziel(ordner);
    // Only plain files are replaced; a link, even one to a file, is left alone and never
    // written through, and so is a folder or anything else of the name.
    QSet<QString> vorhanden;
    QSet<QString> keineDateien;
    for (const Ablagedatei& d : dateien) {
        const Eintrag art = eintrag(ziel.filePath(d.name));
        if (art == Eintrag::Datei)
            vorhanden.insert(d.name);
        else if (art != Eintrag::Keiner)
            keineDateien.insert(d.name);
    }
    Ablagebericht bericht;
    bericht.vorhanden = vorhanden.size();
    bericht.ersetzt = !vorhanden.isEmpty() && weg.ersetzen && weg.ersetzen(vorhanden.size());
    for (const Ablagedatei& d : dateien) {
        if (weg.weiter && !weg.weiter(bericht.dateien.size(), dateien.size()))
            break;
        Ablageergebnis e{d.name, ziel.filePath(d.name), Abgelegt::Geschrieben, {}};
        if (keineDateien.contains(d.name)) {
            e.stand = Abgelegt::KeineDatei;
        } else if (!bericht.ersetzt && vorhanden.contains(d.name)) {
            e.stand = Abgelegt::Behalten;
        } else {
            // A file that was not there when the question was asked is created, never replaced:
            // it may be one another teacher has just saved.
            const bool ersetzen = vorhanden.contains(d.name);
            if (weg.dienste)
                e.schreiben = ersetzen ? weg.dienste->schreiben(e.pfad, d.inhalt)
                                       : weg.dienste->anlegen(e.pfad, d.inhalt, false);
            else
                e.schreiben = ersetzen ? dateiSchreiben(e.pfad, d.inhalt) : dateiAnlegen(e.pfad, d.inhalt);
            if (!e.schreiben)
                e.stand = Abgelegt::Fehlgeschlagen;
        }
        bericht.dateien << e;
    }
    return bericht;
}

Ablagebericht ablegenFrei(const QString& ordner, const QList<Ablagedatei>& dateien, const Ablageweg& weg) {
    const QDir ziel(ordner);
    Ablagebericht bericht;
    for (const Ablagedatei& d : dateien) {
        if (weg.weiter && !weg.weiter(bericht.dateien.size(), dateien.size()))
            break;
        Ablageergebnis e{d.name, ziel.filePath(d.name), Abgelegt::Geschrieben, {}};
        const qsizetype schnitt = d.name.lastIndexOf(u'/');
        if (schnitt > 0) {
            const QString unter = d.name.left(schnitt);
            const QString pfad = ziel.filePath(unter);
            // Made only where nothing is; a link of the name is not followed out of the folder.
            // By its bytes: an old share's folder name may be no UTF-8.
            if (eintrag(pfad) == Eintrag::Keiner)
                ::mkdir(pfadBytes(pfad).constData(), 0777);
            if (eintrag(pfad) != Eintrag::Anderes || !istOrdner(pfad)) {
                e.stand = Abgelegt::KeinOrdner;
                bericht.dateien << e;
                continue;
            }
        }
        e.schreiben =
            weg.dienste ? weg.dienste->anlegen(e.pfad, d.inhalt, true) : dateiAnlegenFrei(e.pfad, d.inhalt);
        if (!e.schreiben) {
            e.stand = Abgelegt::Fehlgeschlagen;
        } else if (!e.schreiben.pfad.isEmpty()) {
            e.pfad = e.schreiben.pfad;
            e.name = ziel.relativeFilePath(e.pfad);
        }
        bericht.dateien << e;
    }
    return bericht;
}

} // namespace ui
