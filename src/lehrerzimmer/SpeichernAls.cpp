#include "lehrerzimmer/SpeichernAls.h"

#include "ui/Fensterdienste.h"

#include <QFileInfo>

bool speichernAls(QWidget* fenster, const Speicherziel& ziel,
                  const std::function<std::optional<QByteArray>()>& inhalt, const QString& nichtErzeugt) {
    const std::optional<ui::Dateiwahl> wahl = ui::dienste().speichern(
        fenster, {ziel.filter, ziel.titel, einstellungen::vorschlag(ziel.ort, ziel.vorschlag)});
    if (!wahl || wahl->dateiname.isEmpty())
        return false;
    const QString pfad = ui::mitEndung(wahl->dateiname, ziel.endung);
    const std::optional<QByteArray> daten = inhalt();
    const ui::Schreibergebnis geschrieben =
        daten ? ui::dienste().schreiben(pfad, *daten) : ui::Schreibergebnis{nichtErzeugt};
    if (!geschrieben) {
        ui::dienste().hinweis(fenster,
                              ziel.misslungen(QFileInfo(pfad).fileName()) + u'\n' + geschrieben.fehler,
                              ziel.hinweistitel);
        return false;
    }
    einstellungen::merken(ziel.ort, pfad);
    return true;
}
