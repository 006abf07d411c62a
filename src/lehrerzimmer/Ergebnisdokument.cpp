#include "lehrerzimmer/Ergebnisdokument.h"

#include "ui/Anzahl.h"
#include "ui/Hintergrund.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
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

QString zuordnungsschluessel(const protocol::Listenkind& kind) {
    return protocol::kindschluessel({kind.name, kind.klasse});
}

// The lines of a file of merged names, each with its line end, the last one also without.
QList<QByteArray> zeilenVon(const QByteArray& bytes) {
    QList<QByteArray> zeilen;
    qsizetype anfang = 0;
    while (anfang < bytes.size()) {
        const qsizetype ende = bytes.indexOf('\n', anfang);
        const qsizetype bis = ende < 0 ? bytes.size() : ende + 1;
        zeilen << bytes.sliced(anfang, bis - anfang);
        anfang = bis;
    }
    return zeilen;
}

// The bytes of a file of merged names without the lines that assign a name of `weg`, and with the
// lines of `dazu` at the end; every other line, a comment or one refused when read, stays as it is.
QByteArray zuordnungenErsetzen(const QByteArray& bytes, const QSet<QString>& weg,
                               const QList<protocol::Zuordnung>& dazu) {
    QByteArray neu;
    for (const QByteArray& zeile : zeilenVon(bytes)) {
        const QList<protocol::Zuordnung> z = protocol::zuordnungenAusBytes(zeile).zuordnungen;
        if (z.size() == 1 && weg.contains(zuordnungsschluessel(z.constFirst().von)))
            continue;
        neu += zeile;
    }
    if (!neu.isEmpty() && !neu.endsWith('\n'))
        neu += bytes.contains("\r\n") ? "\r\n" : "\n";
    // Only the lines: the first comment of a new file is not written a second time.
    const QByteArray kopf = protocol::zuordnungenBytes({});
    neu += protocol::zuordnungenBytes(dazu).sliced(kopf.size());
    return neu;
}

// What a merge or its undo did to the file, found on a thread of its own.
struct Dateiarbeit {
    QString fehler;                     // empty: done
    protocol::Listenstand vorher;       // the file before
    QList<protocol::Zuordnung> ersetzt; // what the file assigned the names to before
    QByteArray nachher;                 // the file after
};

// Written only while the file is still as it was just read; a new one is created exclusively.
QString schreiben(const QString& pfad, const protocol::Listenstand& gelesen, const QByteArray& bytes) {
    if (!gelesen.vorhanden)
        return ui::dateiAnlegen(pfad, bytes).fehler;
    const ui::Dateiinhalt nochmal = ui::dateiLesen(pfad, protocol::hoechsteKlassenlistengroesse);
    if (!nochmal.gelesen() || nochmal.bytes != gelesen.bytes)
        return u"Die Datei wurde eben an anderer Stelle geändert."_s;
    return ui::dateiSchreiben(pfad, bytes).fehler;
}

// The merged names of ordner as they are now; Fehlt is no error.
std::optional<protocol::Zuordnungen> jetzt(const QString& ordner, Dateiarbeit& arbeit) {
    protocol::Zuordnungen z = protocol::zuordnungenLesen(ordner);
    if (z.dateifehler && *z.dateifehler != ui::Dateifehler::Fehlt) {
        arbeit.fehler = u"Die Datei im Ordner „%1“ konnte nicht gelesen werden: %2"_s.arg(
            QDir::toNativeSeparators(ordner), ui::dateifehlerText(*z.dateifehler));
        return std::nullopt;
    }
    return z;
}

// Assigns the names to the children of neue, beside every other line of the file.
Dateiarbeit zuordnungSchreiben(const QString& ordner, const QSet<QString>& namen,
                               const QList<protocol::Zuordnung>& neue) {
    Dateiarbeit arbeit;
    const std::optional<protocol::Zuordnungen> z = jetzt(ordner, arbeit);
    if (!z)
        return arbeit;
    arbeit.vorher = z->stand;
    for (const protocol::Zuordnung& alt : z->zuordnungen)
        if (namen.contains(zuordnungsschluessel(alt.von)))
            arbeit.ersetzt << alt;
    arbeit.nachher = z->stand.vorhanden ? zuordnungenErsetzen(z->stand.bytes, namen, neue)
                                        : protocol::zuordnungenBytes(neue);
    arbeit.fehler = schreiben(QDir(ordner).filePath(protocol::zuordnungsname), z->stand, arbeit.nachher);
    return arbeit;
}

// Takes a merge back: the file as it was when nobody wrote it since (none when there was none),
// else only the merge's lines, the names' earlier lines written again.
Dateiarbeit zuordnungZuruecknehmen(const QString& ordner, const QSet<QString>& namen,
                                   const Dateiarbeit& getan) {
    Dateiarbeit arbeit;
    const std::optional<protocol::Zuordnungen> z = jetzt(ordner, arbeit);
    if (!z || !z->stand.vorhanden)
        return arbeit;
    const QString pfad = QDir(ordner).filePath(protocol::zuordnungsname);
    if (z->stand.bytes != getan.nachher)
        arbeit.fehler = schreiben(pfad, z->stand, zuordnungenErsetzen(z->stand.bytes, namen, getan.ersetzt));
    else if (getan.vorher.vorhanden)
        arbeit.fehler = schreiben(pfad, z->stand, getan.vorher.bytes);
    else if (!QFile::remove(pfad))
        arbeit.fehler = u"Die Datei konnte nicht entfernt werden."_s;
    return arbeit;
}

// One merge on the undo stack. Each redo and undo reads the file as it is then, so that a line
// another teacher wrote meanwhile is never lost, and does so away from the window's thread.
class Zuordnungsbefehl final : public QUndoCommand {
public:
    Zuordnungsbefehl(Ergebnisdokument& dokument, QString ordner, QList<protocol::Zuordnung> neue)
        : dokument_(dokument), ordner_(std::move(ordner)), neue_(std::move(neue)) {
        QStringList namen;
        for (const protocol::Zuordnung& z : std::as_const(neue_)) {
            namen_.insert(zuordnungsschluessel(z.von));
            namen << u"„%1“"_s.arg(z.von.klasse.isEmpty() ? z.von.name : z.von.name + u' ' + z.von.klasse);
        }
        setText(u"(%1 zu „%2“)"_s.arg(namen.join(u", "_s), neue_.constFirst().zu.name));
    }

    void redo() override {
        const std::optional<Dateiarbeit> arbeit =
            ausfuehren([ordner = ordner_, namen = namen_, neue = neue_] {
                return zuordnungSchreiben(ordner, namen, neue);
            });
        if (!arbeit)
            return;
        getan_ = *arbeit;
        dokument_.zuordnungenUebernehmen(getan_.ersetzt, neue_);
    }

    void undo() override {
        if (ausfuehren([ordner = ordner_, namen = namen_, getan = getan_] {
                return zuordnungZuruecknehmen(ordner, namen, getan);
            }))
            dokument_.zuordnungenUebernehmen(neue_, getan_.ersetzt);
    }

private:
    // Empty, and said, when the file could not be written or the teacher stopped waiting; the
    // command then goes from the stack.
    std::optional<Dateiarbeit> ausfuehren(const std::function<Dateiarbeit()>& arbeit) {
        // Shared: a thread left behind on a share that hangs may still write it.
        auto ergebnis = std::make_shared<Dateiarbeit>();
        const bool fertig = dokument_.imHintergrund([ergebnis, arbeit] { *ergebnis = arbeit(); });
        const QString fehler = fertig ? ergebnis->fehler : ui::antwortetNichtLehrer;
        if (fehler.isEmpty())
            return *ergebnis;
        setObsolete(true);
        emit dokument_.schreibfehler(u"Die Namenszuordnung konnte nicht gespeichert werden. "_s + fehler);
        return std::nullopt;
    }

    Ergebnisdokument& dokument_;
    QString ordner_;
    QList<protocol::Zuordnung> neue_;
    QSet<QString> namen_; // the names assigned, by key
    Dateiarbeit getan_;
};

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
    // A child without a practice, as neither a file nor a child's key reads.
    if (zeile.laeufe.isEmpty())
        return u'\x01' + protocol::kindschluessel({zeile.name, zeile.klasse});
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

protocol::Auswahl Ergebnisdokument::gezeigteLaeufe() const {
    protocol::Auswahl laeufe = protocol::imZeitraum(protocol::alle(stand_->laeufe()), zeitraum_);
    if (!klasse_.isEmpty())
        laeufe.removeIf([this](const protocol::Laufprotokoll* u) { return u->klasse != klasse_; });
    return laeufe;
}

void Ergebnisdokument::zeilenBilden() {
    const protocol::Auswahl gezeigt = gezeigteLaeufe();
    zeilen_ = jeKind_ ? protocol::jeKind(gezeigt) : protocol::jeLauf(gezeigt);
    for (const protocol::Listenkind& k : protocol::nochNichtGeuebt(stand_->klassenliste(), gezeigt))
        if (klasse_.isEmpty() || k.klasse == klasse_)
            zeilen_ << protocol::Tabellenzeile{k.name, k.klasse, {}, {}, {}, {}};
    ++zeilennummer_;
    auswahlBilden();
}

QStringList Ergebnisdokument::klassen() const {
    QStringList klassen;
    for (const protocol::Laufprotokoll& u : stand_->laeufe())
        if (!u.klasse.isEmpty() && !klassen.contains(u.klasse))
            klassen << u.klasse;
    for (const protocol::Listenkind& k : stand_->klassenliste())
        if (!k.klasse.isEmpty() && !klassen.contains(k.klasse))
            klassen << k.klasse;
    protocol::deutschSortieren(klassen);
    return klassen;
}

QStringList Ergebnisdokument::gezeigteKlassen() const {
    QStringList klassen;
    for (const protocol::Tabellenzeile& z : zeilen_)
        if (sichtbar(z) && !z.klasse.isEmpty() && !klassen.contains(z.klasse))
            klassen << z.klasse;
    protocol::deutschSortieren(klassen);
    return klassen;
}

QString Ergebnisdokument::ueberschrift() const {
    return protocol::ueberschrift(gezeigteKlassen(), zeitraum_);
}

void Ergebnisdokument::zeitraumSetzen(const protocol::Zeitraum& zeitraum) {
    if (zeitraum.von == zeitraum_.von && zeitraum.bis == zeitraum_.bis)
        return;
    zeitraum_ = zeitraum;
    gewaehlt_.clear();
    zeilenBilden();
    emit geaendert();
}

void Ergebnisdokument::klasseWaehlen(const QString& klasse) {
    if (klasse == klasse_)
        return;
    klasse_ = klasse;
    gewaehlt_.clear();
    zeilenBilden();
    emit geaendert();
}

void Ergebnisdokument::auswahlBilden() {
    protocol::Auswahl gewaehlte;
    for (const protocol::Tabellenzeile& z : std::as_const(zeilen_))
        if (sichtbar(z) && gewaehlt(z))
            gewaehlte << z.laeufe;
    // Only children who have not practised chosen: no practice, rather than all.
    auswahl_ = hatAuswahl() ? gewaehlte : sichtbareLaeufe();
    matrix_ = protocol::klassenmatrix(auswahl_);
    // Chosen children are compared with the class shown, not with each other.
    if (!gewaehlte.isEmpty())
        protocol::stufenSetzen(matrix_, protocol::klassenraten(sichtbareLaeufe()));
    // The children who have not practised stand in the matrix as in the table.
    for (const protocol::Tabellenzeile& z : std::as_const(zeilen_))
        if (z.laeufe.isEmpty() && sichtbar(z) && (!hatAuswahl() || gewaehlt(z)))
            matrix_ << protocol::Kindzeile{z, {}, {}};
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
    klasse_.clear();
    // What the merges wrote stays; undoing them needs the practices they were of.
    rueckgaengig_.clear();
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
    if (!klasse_.isEmpty() && !klassen().contains(klasse_))
        klasse_.clear();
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

QString Ergebnisdokument::zuordnungsordner(const QString& schluessel) const {
    for (const protocol::Laufprotokoll& u : stand_->laeufe()) {
        if (u.schluessel != schluessel)
            continue;
        for (auto o = ordner_.crbegin(); o != ordner_.crend(); ++o) {
            const QString innen = QDir(*o).relativeFilePath(u.datei);
            if (!innen.startsWith(u".."_s) && !QDir::isAbsolutePath(innen))
                return *o;
        }
    }
    return {};
}

QList<protocol::Listenkind> Ergebnisdokument::geschriebeneKoepfe(const protocol::Auswahl& laeufe) {
    QList<protocol::Listenkind> koepfe;
    QSet<QString> gesehen;
    for (const protocol::Laufprotokoll* u : laeufe) {
        const protocol::Kopf kopf = protocol::kopfTeilen(u->protokoll.kind);
        if (!gesehen.contains(protocol::kindschluessel(kopf))) {
            gesehen.insert(protocol::kindschluessel(kopf));
            koepfe << protocol::Listenkind{kopf.name.simplified(), kopf.klasse};
        }
    }
    return koepfe;
}

bool Ergebnisdokument::kennt(const QList<protocol::Zuordnung>& zuordnungen) const {
    return std::ranges::all_of(
        zuordnungen, [this](const protocol::Zuordnung& z) { return stand_->zuordnungen().contains(z); });
}

bool Ergebnisdokument::zuordnen(const QString& ordner, const QList<protocol::Listenkind>& von,
                                const protocol::Listenkind& zu, QString* fehler) {
    QList<protocol::Zuordnung> neue;
    for (const protocol::Listenkind& name : von)
        if (zuordnungsschluessel(name) != zuordnungsschluessel(zu))
            neue << protocol::Zuordnung{name, zu};
    if (neue.isEmpty())
        return true;
    auto* befehl = new Zuordnungsbefehl(*this, ordner, std::move(neue));
    // A command that could not write makes itself obsolete, and the stack deletes it at once.
    QString text;
    const QMetaObject::Connection c =
        connect(this, &Ergebnisdokument::schreibfehler, this, [&text](const QString& f) { text = f; });
    rueckgaengig_.push(befehl);
    disconnect(c);
    if (fehler)
        *fehler = text;
    return text.isEmpty();
}

void Ergebnisdokument::zuordnungenUebernehmen(const QList<protocol::Zuordnung>& alt,
                                              const QList<protocol::Zuordnung>& neu) {
    QSet<QString> namen;
    for (const protocol::Zuordnung& z : alt)
        namen.insert(zuordnungsschluessel(z.von));
    for (const protocol::Zuordnung& z : neu)
        namen.insert(zuordnungsschluessel(z.von));
    QList<protocol::Zuordnung> zuordnungen;
    for (const protocol::Zuordnung& z : stand_->zuordnungen())
        if (!namen.contains(zuordnungsschluessel(z.von)))
            zuordnungen << z;
    zuordnungen << neu;
    auto neuerStand = std::make_shared<protocol::Klassenauswertung>(*stand_);
    neuerStand->klasseSetzen(stand_->klassenliste(), zuordnungen);
    stand_ = std::move(neuerStand);
    // The rows of the merged children are named anew.
    gewaehlt_.clear();
    zeilenBilden();
    emit geaendert();
}
