#include "lehrerzimmer/SpeichernAls.h"

#include "ui/Fensterdienste.h"
#include "ui/Hintergrund.h"

#include <QFileInfo>

bool speichernAls(QWidget* fenster, const Speicherziel& ziel,
                  const std::function<std::optional<QByteArray>()>& inhalt, const QString& nichtErzeugt) {
    const std::optional<ui::Dateiwahl> wahl = ui::dienste().speichern(
        fenster, {ziel.filter, ziel.titel, gedaechtnis::vorschlag(ziel.ort, ziel.vorschlag)});
    if (!wahl || wahl->dateiname.isEmpty())
        return false;
    const QString pfad = ui::mitEndung(wahl->dateiname, ziel.endung);
    const std::optional<QByteArray> daten = inhalt();
    // The folder may lie on a share that hangs: the window stays alive while it is written.
    const std::optional<ui::Schreibergebnis> geschrieben =
        daten ? ui::schreibenAbwarten(fenster, pfad, *daten, ui::wartetextLehrer, ziel.titel)
              : ui::Schreibergebnis{nichtErzeugt};
    if (!geschrieben || !*geschrieben) {
        const QString grund = geschrieben ? geschrieben->fehler
                                          : ui::antwortetNichtLehrer + u' ' + ui::spaeterGespeichertLehrer;
        ui::dienste().hinweis(fenster, ziel.misslungen(QFileInfo(pfad).fileName()) + u'\n' + grund,
                              ziel.hinweistitel);
        return false;
    }
    gedaechtnis::merken(ziel.ort, pfad);
    return true;
}
