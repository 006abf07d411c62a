#include "lehrerzimmer/Ergebnisdokument.h"

#include "ui/Anzahl.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder of a file as the teacher knows it: within a folder opened (the last one first),
// from that folder's name on; elsewhere the whole path.
QString ordnerAnzeige(const QString& datei, const QStringList& geoeffnet) {
    const QString ordner = QFileInfo(datei).absolutePath();
    for (auto o = geoeffnet.crbegin(); o != geoeffnet.crend(); ++o) {
        const QString innen = QDir(*o).relativeFilePath(ordner);
        if (!innen.startsWith(u".."_s) && !QDir::isAbsolutePath(innen)) {
            const QString name = QDir(*o).dirName();
            return QDir::toNativeSeparators(innen == u"."_s ? name : name + u'/' + innen);
        }
    }
    return QDir::toNativeSeparators(ordner);
}

// „A“, „B“ und „C“
QString ordnerliste(const QStringList& ordner) {
    QStringList namen;
    for (const QString& o : ordner)
        namen << u"„%1“"_s.arg(QDir::toNativeSeparators(o));
    if (namen.size() < 2)
        return namen.value(0);
    const QString letzter = namen.takeLast();
    return namen.join(u", "_s) + u" und "_s + letzter;
}

} // namespace

QString Ergebnisdokument::nichtErreichbar(const QStringList& ordner, const QString& einer) {
    return ordner.size() == 1 ? u"Der %1 %2 ist nicht erreichbar."_s.arg(einer, ordnerliste(ordner))
                              : u"Die %1 %2 sind nicht erreichbar."_s.arg(einer, ordnerliste(ordner));
}

Ergebnisdokument::Ergebnisdokument(QObject* parent)
    : QObject(parent), stand_(std::make_shared<const protocol::Klassenauswertung>()) {
    zeilenBilden();
}

Ergebnisdokument::~Ergebnisdokument() = default;

bool Ergebnisdokument::passt(const protocol::Tabellenzeile& zeile, const QString& suche) {
    return std::ranges::any_of(
        std::array{protocol::Name, protocol::Klasse, protocol::Datum},
        [&](int spalte) { return protocol::zelle(zeile, spalte).contains(suche, Qt::CaseInsensitive); });
}

QString Ergebnisdokument::zeilenschluessel(const protocol::Tabellenzeile& zeile) const {
    if (zeile.laeufe.isEmpty())
        return {};
    return jeKind_ ? zeile.laeufe.constFirst()->schluessel : zeile.laeufe.constFirst()->datei;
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

protocol::Auswahl Ergebnisdokument::sichtbareLaeufe() const {
    protocol::Auswahl laeufe;
    for (const protocol::Tabellenzeile& z : zeilen_)
        if (sichtbar(z))
            laeufe << z.laeufe;
    return laeufe;
}

bool Ergebnisdokument::einKindGewaehlt() const {
    if (auswahl_.isEmpty() || !hatAuswahl())
        return false;
    return std::ranges::all_of(auswahl_, [&](const protocol::Laufprotokoll* u) {
        return u->schluessel == auswahl_.constFirst()->schluessel;
    });
}

protocol::Gruppe Ergebnisdokument::gruppe() const {
    return protocol::gruppe(matrix_, zellen_, gruppengroesse_);
}

void Ergebnisdokument::gruppengroesseSetzen(int groesse) {
    groesse = std::clamp(groesse, 1, protocol::groessteGruppe);
    if (groesse == gruppengroesse_)
        return;
    gruppengroesse_ = groesse;
    emit geaendert();
}

void Ergebnisdokument::zeilenBilden() {
    const protocol::Auswahl alle = protocol::alle(stand_->laeufe());
    zeilen_ = jeKind_ ? protocol::jeKind(alle) : protocol::jeLauf(alle);
    ++zeilennummer_;
    auswahlBilden();
}

void Ergebnisdokument::auswahlBilden() {
    protocol::Auswahl gewaehlte;
    for (const protocol::Tabellenzeile& z : std::as_const(zeilen_))
        if (sichtbar(z) && gewaehlt(z))
            gewaehlte << z.laeufe;
    auswahl_ = gewaehlte.isEmpty() ? sichtbareLaeufe() : gewaehlte;
    matrix_ = protocol::klassenmatrix(auswahl_);
    // Chosen children are compared with the class shown, not with each other.
    if (!gewaehlte.isEmpty())
        protocol::stufenSetzen(matrix_, protocol::klassenraten(sichtbareLaeufe()));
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

bool Ergebnisdokument::lesen(protocol::Leseauftrag auftrag, Lesart art,
                             const Protokolleinlesen::Leser& leser) {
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

QList<std::pair<QString, QString>> Ergebnisdokument::nichtGelesenTexte() const {
    QList<std::pair<QString, QString>> texte;
    for (const protocol::NichtGelesen& n : stand_->nichtGelesen())
        texte.emplaceBack(u"%1 im Ordner „%2“: %3"_s.arg(QFileInfo(n.datei).fileName(),
                                                         ordnerAnzeige(n.datei, ordner_),
                                                         protocol::grund(n.ergebnis)),
                          QDir::toNativeSeparators(QFileInfo(n.datei).absoluteFilePath()));
    for (const protocol::Doppelt& d : stand_->doppelte())
        texte.emplaceBack(u"%1 im Ordner „%2“: %3, nur einmal gezählt"_s.arg(QFileInfo(d.datei).fileName(),
                                                                             ordnerAnzeige(d.datei, ordner_),
                                                                             protocol::doppeltText(d)),
                          QDir::toNativeSeparators(QFileInfo(d.datei).absoluteFilePath()));
    return texte;
}

QString Ergebnisdokument::lesebericht(const protocol::Leseergebnis& ergebnis, Lesart art) const {
    QStringList text;
    if (art == Lesart::Neu && !ergebnis.unerreichbar.isEmpty())
        text << nichtErreichbar(ergebnis.unerreichbar) +
                    (ergebnis.unerreichbar.size() == 1
                         ? u" Gezeigt werden die zuletzt aus ihm gelesenen Ergebnisse."_s
                         : u" Gezeigt werden die zuletzt aus ihnen gelesenen Ergebnisse."_s);
    text << u"%1 gelesen, %2 nicht gelesen."_s.arg(
        ui::anzahl(stand_->laeufe().size(), u"Protokoll"_s, u"Protokolle"_s),
        ui::anzahl(stand_->nichtGelesen().size(), u"Datei"_s, u"Dateien"_s));
    if (const qsizetype kopien = stand_->doppelte().size())
        text << (kopien == 1 ? u"1 Protokoll war doppelt gespeichert und zählt einmal."_s
                             : u"%1 Protokolle waren doppelt gespeichert und zählen einmal."_s.arg(kopien));
    text << ergebnis.listenmeldungen;
    const qsizetype doppelt = ergebnis.gelesen - ergebnis.neu;
    if (doppelt > 0)
        text << (doppelt == 1 ? u"1 Datei war schon gelesen."_s
                              : u"%1 Dateien waren schon gelesen."_s.arg(doppelt));
    return text.join(u' ');
}
