#include "practice/Uebungslauf.h"

#include "practice/Kacheln.h"
#include "practice/Uhr.h"
#include "practice/Zaehler.h"
#include "practice/Zeitgrenze.h"
#include "state/Variablen.h"

#include <utility>

namespace practice {

Uebungslauf::Uebungslauf(Variablen& v, Zufall zufall) : v_(v), zufall_(std::move(zufall)) {
    kacheln_.fill(QStringLiteral("?"));
}

QString Uebungslauf::vorgabe() const {
    return v_.aktuelleAufgabe();
}

QString Uebungslauf::zeitbegrenzung() const {
    return zeitbegrenzungText(v_.intUebungszeit, v_.intAufgabenzahl);
}

void Uebungslauf::starten() {
    v_.intReihenfolge = QList<qint16>(v_.intAufgabenzahl + 1);
    v_.intFehler = 0;
    mischen(v_.intReihenfolge, v_.intAufgabenzahl, zufall_);
    ++v_.intPosition;
    ++v_.intAufgabenNr;
    meldungen_.aufgabe = v_.intAufgabenNr;
    aufgabeZeigen();
    v_.intStelle = 0;
    v_.varMinuten = 0;
    gestartet_ = true;
}

void Uebungslauf::aufgabeZeigen() {
    const QString aufgabe = v_.aktuelleAufgabe();
    gelegt_.fill(false);
    for (int j = 0; j < aufgabe.size() && j < exercise::stellenzahl; ++j)
        kacheln_.at(static_cast<std::size_t>(j)) = aufgabe.at(j);
    v_.intAnzeigedauer = practice::anzeigedauer(aufgabe);
    darstellen();
    vorgabeZeigen();
}

QString Uebungslauf::kachelText() const {
    return practice::kachelText(QStringList(kacheln_.begin(), kacheln_.end()),
                                QList<bool>(gelegt_.begin(), gelegt_.end()));
}

Urteil Uebungslauf::ablegen(int feld, int taste) {
    const QString aufgabe = v_.aktuelleAufgabe();
    const QString buchstabe = exercise::tastenzeichen.mid(taste, 1);
    const Urteil ergebnis =
        urteil(kacheln_.at(static_cast<std::size_t>(feld)), buchstabe, feld, v_.intStelle, gestartet_);
    switch (ergebnis) {
    case Urteil::Ignoriert:
        break;
    case Urteil::Richtig:
        gesperrt_.fill(false);
        gelegt_.at(static_cast<std::size_t>(feld)) = true;
        v_.intStelle = static_cast<qint16>(stelleVor(aufgabe, v_.intStelle));
        darstellen();
        subKontrolle();
        break;
    case Urteil::Falsch:
        gesperrt_.at(static_cast<std::size_t>(taste)) = true;
        markiert_.at(static_cast<std::size_t>(feld)) = true;
        ++v_.intFehler;
        ++v_.intFehlerMarke;
        ++v_.intGesamtfehler;
        meldungen_.fehler = v_.intFehler;
        meldungen_.gesamtfehler = v_.intGesamtfehler;
        lstFehler_ << fehlereintrag(aufgabe, feld, buchstabe);
        darstellen();
        break;
    }
    return ergebnis;
}

void Uebungslauf::tasteAntippen(int taste) {
    if (taste < 0 || taste >= exercise::tastenzahl || gesperrt_.at(static_cast<std::size_t>(taste)))
        return;
    gewaehlt_ = gewaehlt_ == taste ? -1 : taste;
    darstellen();
}

Urteil Uebungslauf::feldAntippen(int feld) {
    if (gewaehlt_ < 0 || !gestartet_ || feld != v_.intStelle)
        return Urteil::Ignoriert;
    const int taste = gewaehlt_;
    gewaehlt_ = -1;
    return ablegen(feld, taste);
}

void Uebungslauf::loslassen() {
    if (gewaehlt_ < 0)
        return;
    gewaehlt_ = -1;
    darstellen();
}

Urteil Uebungslauf::tippen(QChar zeichen) {
    const auto taste = exercise::tastenzeichen.indexOf(zeichen);
    if (taste < 0 || !gestartet_ || v_.intStelle >= exercise::stellenzahl ||
        gesperrt_.at(static_cast<std::size_t>(taste)))
        return Urteil::Ignoriert;
    gewaehlt_ = -1;
    return ablegen(v_.intStelle, static_cast<int>(taste));
}

void Uebungslauf::aufgabeZaehlen() {
    if (v_.intFehlerMarke != 0)
        ++v_.intMitFehler;
    else
        ++v_.intFehlerfrei;
}

void Uebungslauf::setzeAnzeige(Uebungsanzeige* fenster) {
    fenster_ = fenster;
    darstellen();
}

Anzeige Uebungslauf::anzeige() const {
    return {kacheln_,
            gelegt_,
            markiert_,
            gesperrt_,
            gewaehlt_,
            aufgabennummer(meldungen_.aufgabe),
            fehlerText(meldungen_.fehler),
            gesamtfehlerText(meldungen_.gesamtfehler),
            benutztText(meldungen_.hilfen),
            zeitanzeige_,
            zeitbegrenzung()};
}

Laufergebnis Uebungslauf::ergebnis() const {
    return {v_.strProtokoll,    zeitanzeige_,         v_.intAufgabenNr, v_.intFehlerfrei, v_.intMitFehler,
            v_.intGesamtfehler, v_.intZusatzanzeigen, lstFehler_,       v_.strName,       v_.strKlasse};
}

void Uebungslauf::darstellen() {
    if (fenster_)
        fenster_->darstellen(anzeige());
}

void Uebungslauf::vorgabeZeigen() {
    if (fenster_)
        fenster_->vorgabeZeigen({v_.aktuelleAufgabe(), v_.intAnzeigedauer});
}

void Uebungslauf::bewerten() {
    if (fenster_)
        fenster_->bewerten(bewertung(v_.intFehler, v_.intHilfen));
}

void Uebungslauf::beenden() {
    if (fenster_)
        fenster_->beendet(ergebnis());
}

void Uebungslauf::subKontrolle() {
    if (!aufgabeFertig(kachelText(), v_.aktuelleAufgabe()))
        return;

    if (zeitAbgelaufen(v_.intUebungszeit, v_.varMinuten)) {
        aufgabeZaehlen();
        bewerten();
        beenden();
        return;
    }

    aufgabeZaehlen();
    ++v_.intPosition;
    ++v_.intAufgabenNr;
    v_.intFehlerMarke = 0;
    v_.intStelle = 0;
    meldungen_.fehler = 0;
    meldungen_.hilfen = 0;

    if (v_.intPosition <= v_.intAufgabenzahl) {
        meldungen_.aufgabe = v_.intAufgabenNr;
        darstellen();
        bewerten();
        aufgabeZeigen();
        v_.intFehler = 0;
        v_.intHilfen = 0;
        return;
    }

    darstellen();
    if (v_.intUebungszeit == 0) {
        bewerten();
        // Advanced above for a task that does not follow.
        --v_.intAufgabenNr;
        beenden();
        return;
    }

    bewerten();
    const QString geloest = v_.strAufgabe.value(v_.intReihenfolge.value(v_.intPosition - 1));
    v_.intPosition = 0;
    neuenDurchgangMischen(v_.intReihenfolge, v_.strAufgabe, v_.intAufgabenzahl, geloest, zufall_);
    ++v_.intPosition;
    meldungen_.aufgabe = v_.intAufgabenNr;
    aufgabeZeigen();
    v_.intFehler = 0;
    v_.intHilfen = 0;
}

void Uebungslauf::hilfe() {
    ++v_.intZusatzanzeigen;
    ++v_.intHilfen;
    meldungen_.hilfen = v_.intHilfen;
    v_.intStelle = static_cast<qint16>(stelleZurueck(v_.aktuelleAufgabe(), v_.intStelle));
    // Only a task longer than the slot row can leave the position beyond the last tile.
    if (v_.intStelle < exercise::stellenzahl)
        gelegt_.at(static_cast<std::size_t>(v_.intStelle)) = false;
    darstellen();
    vorgabeZeigen();
}

void Uebungslauf::fehlermarkeAus() {
    markiert_.fill(false);
    darstellen();
}

void Uebungslauf::uhrTakt() {
    practice::uhrTakt(v_.varMinuten, v_.varSekunden);
    zeitanzeige_ = practice::zeitanzeige(v_.varMinuten, v_.varSekunden);
    darstellen();
}

void Uebungslauf::abbrechen() {
    --v_.intAufgabenNr;
    beenden();
}

} // namespace practice
