#include "protocol/Klassenauswertung.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

Laufprotokoll laufAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll) {
    QSet<QString> woerter;
    return laufAus(datei, datum, protokoll, woerter);
}

Laufprotokoll laufAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll,
                      QSet<QString>& woerter) {
    const Kopf kopf = kopfTeilen(protokoll.kind);
    Laufprotokoll u{datei, datum, protokoll, {}, {}, kopf.name, kopf.klasse, kindschluessel(kopf)};
    // The lines live on in the entries and notes.
    u.protokoll.eintraege.clear();
    // A file at the size limit holds far more lines than any practice writes: the entries are no
    // more than a practice can count, the lines beyond are notes, and of the notes only the first
    // few are kept, so that one child's file cannot fill the teacher's memory.
    const qsizetype hoechstens = hoechstzahl;
    u.eintraege.reserve(std::min(hoechstens, protokoll.eintraege.size()));
    qsizetype weitere = 0;
    for (const QString& text : protokoll.eintraege) {
        if (!eintragsform(text) || u.eintraege.size() >= hoechstens) {
            if (u.notizen.size() < hoechsteNotizen)
                u.notizen << (text.size() > hoechsteNotizlaenge ? text.first(hoechsteNotizlaenge) + u'…'
                                                                : text);
            else
                ++weitere;
            continue;
        }
        Eintrag e{text, fehlerstelle(text), 0};
        e.art = fehlerart(e.stelle);
        if (e.stelle)
            e.stelle->wort = *woerter.insert(e.stelle->wort);
        u.eintraege << e;
    }
    if (weitere > 0)
        u.notizen << (weitere == 1
                          ? u"(… und 1 weitere Zeile)"_s
                          : u"(… und %1 weitere Zeilen)"_s.arg(QLocale(QLocale::German).toString(weitere)));
    return u;
}

namespace {

// What makes two protocols the same: header, practice time, counts and every line. A digest, so
// that a school year of protocols is not held twice.
QByteArray abdruck(const Laufprotokoll& u) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto text = [&](QStringView t) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(t.utf16()), t.size() * 2));
        hash.addData(QByteArrayView("\0\0", 2));
    };
    const Zahlen& z = u.protokoll.zahlen;
    text(u.protokoll.kind.trimmed());
    text(u.protokoll.uebungszeit);
    for (const qint64 zahl : {z.sekunden, z.aufgaben, z.fehlerfrei, z.mitFehler, z.fehler, z.zusatzanzeigen})
        text(QString::number(zahl));
    for (const Eintrag& e : u.eintraege)
        text(e.text);
    text(u"--"_s);
    for (const QString& notiz : u.notizen)
        text(notiz);
    return hash.result();
}

} // namespace

QString doppeltText(const Doppelt& doppelt) {
    return u"gleiches Protokoll wie „%1“"_s.arg(QFileInfo(doppelt.gleichWie).fileName());
}

bool Klassenauswertung::hinzufuegen(const QString& pfad) {
    return hinzufuegen(Protokollpfad{pfad, std::nullopt});
}

bool Klassenauswertung::namensNeu(const QString& pfad) {
    const QString name = QFileInfo(pfad).absoluteFilePath();
    if (bekannteNamen_.contains(name))
        return false;
    bekannteNamen_.insert(name);
    return true;
}

bool Klassenauswertung::hinzufuegen(const Protokollpfad& protokolldatei) {
    const QString& pfad = protokolldatei.pfad;
    const std::optional<ui::Dateikennung> kennung =
        protokolldatei.fund ? std::optional(protokolldatei.fund->kennung) : ui::kennung(pfad);
    if (kennung) {
        if (bekannt_.contains(*kennung))
            return false;
        bekannt_.insert(*kennung);
    } else if (!namensNeu(pfad)) {
        return false;
    }
    const ui::Dateiinhalt datei = protokolldatei.fund
                                      ? ui::fundLesen(*protokolldatei.fund, hoechsteProtokollgroesse)
                                      : ui::dateiLesen(pfad, hoechsteProtokollgroesse);
    Protokollergebnis ergebnis = protokollLesen(datei);
    if (!ergebnis.gelesen()) {
        nichtGelesen_ << NichtGelesen{pfad, std::move(ergebnis)};
        return true;
    }
    Laufprotokoll u = laufAus(pfad, datei.geaendert, *ergebnis.protokoll, woerter_);
    const Kopf kopf{u.name, u.klasse};
    aufnehmen(std::move(u), kopf);
    return true;
}

bool Klassenauswertung::uebernehmen(const Laufprotokoll& lauf) {
    if (!namensNeu(lauf.datei))
        return false;
    Laufprotokoll u = lauf;
    // The name as the file spells it, so that the child's spelling counts as in the file; the
    // words into this reading's set, as if read anew.
    const Kopf kopf = kopfTeilen(u.protokoll.kind);
    u.name = kopf.name;
    for (Eintrag& e : u.eintraege)
        if (e.stelle)
            e.stelle->wort = *woerter_.insert(e.stelle->wort);
    aufnehmen(std::move(u), kopf);
    return true;
}

bool Klassenauswertung::uebernehmen(const Doppelt& datei) {
    if (!namensNeu(datei.datei))
        return false;
    doppelte_ << datei;
    return true;
}

Kopf Klassenauswertung::zugehoerig(const Kopf& kopf) const {
    Kopf kind = kopf;
    // A name assigned to another that is assigned in turn is followed, a few steps and never round.
    for (int schritt = 0; schritt < 8; ++schritt) {
        const auto zu = zuordnung_.constFind(kindschluessel(kind));
        if (zu == zuordnung_.cend())
            break;
        kind = *zu;
    }
    if (kind.klasse.isEmpty()) {
        const auto klassen = klassenVon_.constFind(namensschluessel(kind.name));
        if (klassen != klassenVon_.cend() && klassen->size() == 1)
            return {kind.name, *klassen->cbegin()};
    }
    return kind;
}

void Klassenauswertung::klasseSetzen(const QList<Listenkind>& klassenliste,
                                     const QList<Zuordnung>& zuordnungen) {
    klassenliste_ = klassenliste;
    zuordnungen_ = zuordnungen;
    listennamen_.clear();
    zuordnung_.clear();
    // The name a teacher merged others into shows as chosen, the list's spelling before it.
    for (const Zuordnung& z : zuordnungen) {
        zuordnung_.insert(kindschluessel({z.von.name, z.von.klasse}), Kopf{z.zu.name, z.zu.klasse});
        listennamen_.insert(kindschluessel({z.zu.name, z.zu.klasse}), z.zu.name);
    }
    QList<Laufprotokoll> bisher = std::exchange(laeufe_, {});
    schreibweisen_.clear();
    laeufeVon_.clear();
    abdruecke_.clear();
    klassenVon_.clear();
    ohneKlasse_.clear();
    for (const Listenkind& k : klassenliste) {
        listennamen_.insert(kindschluessel({k.name, k.klasse}), k.name);
        if (!k.klasse.isEmpty())
            klassenVon_[namensschluessel(k.name)].insert(k.klasse);
    }
    for (Laufprotokoll& u : bisher) {
        const Kopf kopf = kopfTeilen(u.protokoll.kind);
        u.name = kopf.name;
        aufnehmen(std::move(u), kopf);
    }
}

QList<Listenkind> nochNichtGeuebt(const QList<Listenkind>& klassenliste, const Auswahl& auswahl) {
    QSet<QString> geuebt;
    for (const Laufprotokoll* u : auswahl)
        geuebt.insert(u->schluessel);
    QList<Listenkind> kinder;
    for (const Listenkind& k : klassenliste)
        if (!geuebt.contains(kindschluessel({k.name, k.klasse})))
            kinder << k;
    return kinder;
}

QStringList geschriebeneNamen(const Auswahl& auswahl) {
    QStringList namen;
    for (const Laufprotokoll* u : auswahl) {
        const QString kopf = u->protokoll.kind.simplified();
        if (!namen.contains(kopf))
            namen << kopf;
    }
    deutschSortieren(namen);
    return namen;
}

Auswahl imZeitraum(const Auswahl& auswahl, const Zeitraum& zeitraum) {
    Auswahl drin;
    for (const Laufprotokoll* u : auswahl)
        if (zeitraum.enthaelt(u->datum.date()))
            drin << u;
    return drin;
}

void Klassenauswertung::namenSetzen(const QString& schluessel) {
    const QList<qsizetype> desKindes = laeufeVon_.value(schluessel);
    Schreibweisen schreibweisen;
    for (const qsizetype i : desKindes)
        schreibweisen.zaehlen(kopfTeilen(laeufe_.at(i).protokoll.kind).name);
    const QString name = listennamen_.value(schluessel, schreibweisen.haeufigste());
    for (const qsizetype i : desKindes)
        laeufe_[i].name = name;
    schreibweisen_.insert(schluessel, schreibweisen);
}

// A practice without class goes to the child its name now belongs to.
void Klassenauswertung::umziehen(qsizetype lauf) {
    Laufprotokoll& u = laeufe_[lauf];
    const Kopf kopf = zugehoerig(kopfTeilen(u.protokoll.kind));
    const QString neu = kindschluessel(kopf);
    const QString alt = u.schluessel;
    if (neu == alt)
        return;
    auto bisher = laeufeVon_.find(alt);
    bisher->removeOne(lauf);
    if (bisher->isEmpty()) {
        laeufeVon_.erase(bisher);
        schreibweisen_.remove(alt);
    } else {
        namenSetzen(alt);
    }
    auto kind = laeufeVon_.find(neu);
    if (kind == laeufeVon_.end())
        kind = laeufeVon_.insert(neu, {});
    kind->insert(std::ranges::lower_bound(*kind, lauf) - kind->begin(), lauf);
    u.klasse = kopf.klasse;
    u.schluessel = kind.key();
    namenSetzen(u.schluessel);
}

bool Klassenauswertung::uebernehmen(const NichtGelesen& datei) {
    if (!namensNeu(datei.datei))
        return false;
    nichtGelesen_ << datei;
    return true;
}

void Klassenauswertung::aufnehmen(Laufprotokoll u, const Kopf& kopf) {
    const QByteArray inhalt = abdruck(u);
    if (const auto gleich = abdruecke_.constFind(inhalt); gleich != abdruecke_.cend()) {
        // The protocol saved first counts; the copy is the later file.
        Laufprotokoll& erstes = laeufe_[*gleich];
        if (u.datum.isValid() && erstes.datum.isValid() && u.datum < erstes.datum) {
            for (Doppelt& d : doppelte_)
                if (d.gleichWie == erstes.datei)
                    d.gleichWie = u.datei;
            std::swap(erstes.datei, u.datei);
            std::swap(erstes.datum, u.datum);
        }
        doppelte_ << Doppelt{u.datei, erstes.datei};
        return;
    }
    abdruecke_.insert(inhalt, laeufe_.size());
    const QString name = namensschluessel(kopf.name);
    bool klasseNeu = false;
    if (kopf.klasse.isEmpty()) {
        ohneKlasse_[name] << laeufe_.size();
    } else {
        QSet<QString>& klassen = klassenVon_[name];
        klasseNeu = !klassen.contains(kopf.klasse) && klassen.size() < 2;
        klassen.insert(kopf.klasse);
    }
    const Kopf kind = zugehoerig(kopf);
    u.klasse = kind.klasse;
    u.schluessel = kindschluessel(kind);
    aufnehmenAls(std::move(u));
    // The first class of a name takes its practices without class along; a second sends them back.
    if (klasseNeu)
        for (const qsizetype i : ohneKlasse_.value(name))
            umziehen(i);
}

void Klassenauswertung::aufnehmenAls(Laufprotokoll u) {
    Schreibweisen& schreibweisen = schreibweisen_[u.schluessel];
    schreibweisen.zaehlen(u.name);
    auto kind = laeufeVon_.find(u.schluessel);
    if (kind == laeufeVon_.end())
        kind = laeufeVon_.insert(u.schluessel, {});
    u.schluessel = kind.key(); // one text for all of the child's practices, as with the words
    QList<qsizetype>& desKindes = kind.value();
    desKindes << laeufe_.size();
    laeufe_ << std::move(u);
    // Every practice of the child shows the spelling used most so far; the others change only
    // when that spelling does.
    const QString name = listennamen_.value(kind.key(), schreibweisen.haeufigste());
    if (name == laeufe_.at(desKindes.constFirst()).name) {
        laeufe_.last().name = name;
        return;
    }
    for (const qsizetype i : std::as_const(desKindes))
        laeufe_[i].name = name;
}

void Klassenauswertung::leeren() {
    laeufe_.clear();
    nichtGelesen_.clear();
    doppelte_.clear();
    abdruecke_.clear();
    klassenVon_.clear();
    ohneKlasse_.clear();
    bekannt_.clear();
    schreibweisen_.clear();
    laeufeVon_.clear();
    bekannteNamen_.clear();
    woerter_.clear();
}

Auswahl alle(const QList<Laufprotokoll>& laeufe) {
    Auswahl auswahl;
    auswahl.reserve(laeufe.size());
    for (const Laufprotokoll& u : laeufe)
        auswahl << &u;
    return auswahl;
}

bool laufVor(const Laufprotokoll& a, const Laufprotokoll& b) {
    if (const int k = deutschVergleichen(a.klasse, b.klasse))
        return k < 0;
    if (const int n = deutschVergleichen(a.name, b.name))
        return n < 0;
    if (a.schluessel != b.schluessel)
        return a.schluessel < b.schluessel;
    return a.datum < b.datum;
}

namespace {

// Each distinct text's place in German order, texts that compare equal sharing one: a school year
// holds few classes and names among many practices, and comparing numbers is what sorts them fast.
QHash<QString, int> raenge(QStringList texte) {
    texte.removeDuplicates();
    deutschSortieren(texte);
    QHash<QString, int> rang;
    rang.reserve(texte.size());
    int r = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (i > 0 && deutschVergleichen(texte.at(i - 1), texte.at(i)) != 0)
            ++r;
        rang.insert(texte.at(i), r);
    }
    return rang;
}

} // namespace

// The order of laufVor.
Auswahl nachKind(Auswahl auswahl) {
    QStringList klassen, namen;
    for (const Laufprotokoll* u : std::as_const(auswahl)) {
        klassen << u->klasse;
        namen << u->name;
    }
    const QHash<QString, int> klasse = raenge(klassen), name = raenge(namen);
    struct Platz {
        int klasse;
        int name;
        const Laufprotokoll* lauf;
    };
    std::vector<Platz> plaetze;
    plaetze.reserve(static_cast<std::size_t>(auswahl.size()));
    for (const Laufprotokoll* u : std::as_const(auswahl))
        plaetze.push_back({klasse.value(u->klasse), name.value(u->name), u});
    std::stable_sort(plaetze.begin(), plaetze.end(), [](const Platz& a, const Platz& b) {
        if (a.klasse != b.klasse)
            return a.klasse < b.klasse;
        if (a.name != b.name)
            return a.name < b.name;
        if (a.lauf->schluessel != b.lauf->schluessel)
            return a.lauf->schluessel < b.lauf->schluessel;
        return a.lauf->datum < b.lauf->datum;
    });
    for (std::size_t i = 0; i < plaetze.size(); ++i)
        auswahl[static_cast<qsizetype>(i)] = plaetze[i].lauf;
    return auswahl;
}

QStringList nachHaeufigkeit(const QHash<QString, qint64>& zaehlung) {
    QStringList woerter = zaehlung.keys();
    std::sort(woerter.begin(), woerter.end(), [&](const QString& a, const QString& b) {
        const qint64 na = zaehlung.value(a), nb = zaehlung.value(b);
        return na != nb ? na > nb : deutschVor(a, b);
    });
    return woerter;
}

Profil profil(const Auswahl& auswahl) {
    const qsizetype arten = static_cast<qsizetype>(fehlerarten().size()) + 1;
    Profil p;
    p.anzahl.fill(0, arten);
    QList<QHash<QString, qint64>> woerter(arten);
    for (const Laufprotokoll* u : auswahl) {
        for (const Eintrag& e : u->eintraege) {
            ++p.anzahl[e.art];
            ++p.eintraege;
            if (e.stelle)
                ++woerter[e.art][e.stelle->wort];
        }
    }
    for (const QHash<QString, qint64>& zaehlung : woerter)
        p.woerter << nachHaeufigkeit(zaehlung);
    return p;
}

QList<Fehlerwort> fehlerwoerter(const Auswahl& auswahl) {
    // The practices child by child, so that a word counts a child once when it changes from the
    // last child that got it wrong: no set of children per word.
    Auswahl reihe = auswahl;
    std::stable_sort(reihe.begin(), reihe.end(), [](const Laufprotokoll* a, const Laufprotokoll* b) {
        return a->schluessel < b->schluessel;
    });
    struct Zaehlung {
        qint64 fehler = 0;
        int kinder = 0;
        const Laufprotokoll* zuletzt = nullptr;
    };
    QHash<QString, Zaehlung> woerter;
    const Laufprotokoll* kind = nullptr;
    for (const Laufprotokoll* u : std::as_const(reihe)) {
        if (!kind || kind->schluessel != u->schluessel)
            kind = u;
        for (const Eintrag& e : u->eintraege) {
            if (!e.stelle)
                continue;
            Zaehlung& z = woerter[e.stelle->wort];
            ++z.fehler;
            if (z.zuletzt != kind) {
                z.zuletzt = kind;
                ++z.kinder;
            }
        }
    }
    QList<Fehlerwort> liste;
    liste.reserve(woerter.size());
    for (auto it = woerter.cbegin(); it != woerter.cend(); ++it)
        liste << Fehlerwort{it.key(), it.value().fehler, it.value().kinder};
    std::sort(liste.begin(), liste.end(), [](const Fehlerwort& a, const Fehlerwort& b) {
        if (a.fehler != b.fehler)
            return a.fehler > b.fehler;
        if (a.kinder != b.kinder)
            return a.kinder > b.kinder;
        return deutschVor(a.wort, b.wort);
    });
    return liste;
}

} // namespace protocol
