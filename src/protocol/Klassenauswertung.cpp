#include "protocol/Klassenauswertung.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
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
    aufnehmen(laufAus(pfad, datei.geaendert, *ergebnis.protokoll, woerter_));
    return true;
}

bool Klassenauswertung::uebernehmen(const Laufprotokoll& lauf) {
    if (!namensNeu(lauf.datei))
        return false;
    Laufprotokoll u = lauf;
    // The name as the file spells it, so that the child's spelling counts as in the file; the
    // words into this reading's set, as if read anew.
    u.name = kopfTeilen(u.protokoll.kind).name;
    for (Eintrag& e : u.eintraege)
        if (e.stelle)
            e.stelle->wort = *woerter_.insert(e.stelle->wort);
    aufnehmen(std::move(u));
    return true;
}

bool Klassenauswertung::uebernehmen(const NichtGelesen& datei) {
    if (!namensNeu(datei.datei))
        return false;
    nichtGelesen_ << datei;
    return true;
}

void Klassenauswertung::aufnehmen(Laufprotokoll u) {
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
    const QString name = schreibweisen.haeufigste();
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
