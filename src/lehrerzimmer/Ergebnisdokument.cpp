#include "lehrerzimmer/Ergebnisdokument.h"

#include <algorithm>
#include <array>

Ergebnisdokument::Ergebnisdokument(QObject* parent)
    : QObject(parent), stand_(std::make_shared<const protocol::Klassenauswertung>()) {
    zeilenBilden();
}

Ergebnisdokument::~Ergebnisdokument() = default;

bool Ergebnisdokument::passt(const protocol::Tabellenzeile& zeile, const QString& suche) {
    return std::ranges::any_of(std::array{protocol::Name, protocol::Klasse, protocol::Datum}, [&](int spalte) {
        return protocol::zelle(zeile, spalte).contains(suche, Qt::CaseInsensitive);
    });
}

QString Ergebnisdokument::zeilenschluessel(const protocol::Tabellenzeile& zeile) const {
    if (zeile.uebungen.isEmpty())
        return {};
    return jeKind_ ? zeile.uebungen.constFirst()->schluessel : zeile.uebungen.constFirst()->datei;
}

bool Ergebnisdokument::gewaehlt(const protocol::Tabellenzeile& zeile) const {
    return !gewaehlt_.isEmpty() && gewaehlt_.contains(zeilenschluessel(zeile));
}

bool Ergebnisdokument::hatAuswahl() const {
    return std::ranges::any_of(zeilen_, [this](const auto& z) { return sichtbar(z) && gewaehlt(z); });
}

bool Ergebnisdokument::etwasSichtbar() const {
    return std::ranges::any_of(zeilen_, [this](const auto& z) { return sichtbar(z); });
}

protocol::Auswahl Ergebnisdokument::sichtbareUebungen() const {
    protocol::Auswahl uebungen;
    for (const protocol::Tabellenzeile& z : zeilen_)
        if (sichtbar(z))
            uebungen << z.uebungen;
    return uebungen;
}

bool Ergebnisdokument::einKindGewaehlt() const {
    if (auswahl_.isEmpty() || !hatAuswahl())
        return false;
    return std::ranges::all_of(auswahl_, [&](const protocol::Uebungsprotokoll* u) {
        return u->schluessel == auswahl_.constFirst()->schluessel;
    });
}

protocol::Gruppe Ergebnisdokument::gruppe() const {
    return protocol::gruppe(matrix_, zellen_);
}

void Ergebnisdokument::zeilenBilden() {
    const protocol::Auswahl alle = protocol::alle(stand_->uebungen());
    zeilen_ = jeKind_ ? protocol::jeKind(alle) : protocol::jeUebung(alle);
    ++zeilennummer_;
    auswahlBilden();
}

void Ergebnisdokument::auswahlBilden() {
    protocol::Auswahl gewaehlte;
    for (const protocol::Tabellenzeile& z : std::as_const(zeilen_))
        if (sichtbar(z) && gewaehlt(z))
            gewaehlte << z.uebungen;
    auswahl_ = gewaehlte.isEmpty() ? sichtbareUebungen() : gewaehlte;
    matrix_ = protocol::klassenmatrix(auswahl_);
    zellen_.clear();
    ++auswahlnummer_;
}

void Ergebnisdokument::suchen(const QString& text) {
    if (text == suche_)
        return;
    suche_ = text;
    gewaehlt_.clear();
    auswahlBilden();
    emit geaendert();
}

void Ergebnisdokument::waehlen(const QSet<QString>& schluessel) {
    if (schluessel == gewaehlt_)
        return;
    gewaehlt_ = schluessel;
    auswahlBilden();
    emit geaendert();
}

void Ergebnisdokument::jeKindSetzen(bool jeKind) {
    if (jeKind == jeKind_)
        return;
    jeKind_ = jeKind;
    // The rows are named differently now: a file's row is no child's.
    gewaehlt_.clear();
    zeilenBilden();
    emit geaendert();
}

void Ergebnisdokument::ganzeKlasse() {
    if (suche_.isEmpty() && gewaehlt_.isEmpty())
        return;
    suche_.clear();
    gewaehlt_.clear();
    auswahlBilden();
    emit geaendert();
}

void Ergebnisdokument::gruppeWaehlen(const QList<protocol::Matrixzelle>& zellen) {
    zellen_.clear();
    for (const protocol::Matrixzelle& z : zellen)
        if (z.zeile >= 0 && z.zeile < matrix_.size())
            zellen_ << z;
    emit geaendert();
}

void Ergebnisdokument::leeren() {
    if (lesen_)
        return;
    stand_ = std::make_shared<const protocol::Klassenauswertung>();
    ordner_.clear();
    suche_.clear();
    gewaehlt_.clear();
    zeilenBilden();
    emit geaendert();
}

bool Ergebnisdokument::lesen(protocol::Leseauftrag auftrag, Lesart art, const Protokolleinlesen::Leser& leser) {
    if (lesen_)
        return false;
    auftrag.bisher = *stand_;
    lesart_ = art;
    lesen_ = new Protokolleinlesen(std::move(auftrag), leser, this);
    connect(lesen_, &Protokolleinlesen::fertig, this, &Ergebnisdokument::fertig);
    connect(lesen_, &Protokolleinlesen::fortschritt, this, &Ergebnisdokument::fortschritt);
    lesen_->starten();
    emit geaendert();
    return true;
}

void Ergebnisdokument::abbrechen() {
    if (!lesen_)
        return;
    // The thread stops before its next file, or ends with the program when a share holds it;
    // what it read is not waited for.
    delete lesen_;
    lesen_ = nullptr;
    emit geaendert();
}

void Ergebnisdokument::fertig(const protocol::Leseergebnis& ergebnis) {
    lesen_->deleteLater();
    lesen_ = nullptr;
    const Lesart art = lesart_;
    stand_ = std::make_shared<const protocol::Klassenauswertung>(ergebnis.auswertung);
    for (const QString& o : ergebnis.ordner)
        if (!ordner_.contains(o))
            ordner_ << o;
    // Read anew, the rows chosen stay chosen where they are still there; what is added comes
    // unchosen, as a new table.
    if (art != Lesart::Neu)
        gewaehlt_.clear();
    zeilenBilden();
    emit geaendert();
    emit gelesen(ergebnis, art);
}
