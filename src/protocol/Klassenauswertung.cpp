#include "protocol/Klassenauswertung.h"

#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "ui/Steuerzeichen.h"

#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

Uebungsprotokoll uebungAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll) {
    QSet<QString> woerter;
    return uebungAus(datei, datum, protokoll, woerter);
}

Uebungsprotokoll uebungAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll,
                           QSet<QString>& woerter) {
    const Kopf kopf = kopfTeilen(protokoll.kind);
    Uebungsprotokoll u{datei, datum, protokoll, {}, {}, kopf.name, kopf.klasse, kindschluessel(kopf)};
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
    const ui::Dateiinhalt datei = protokolldatei.fund ? ui::fundLesen(*protokolldatei.fund, hoechstgroesse)
                                                      : ui::dateiLesen(pfad, hoechstgroesse);
    Protokollergebnis ergebnis = protokollLesen(datei);
    if (!ergebnis.gelesen()) {
        nichtGelesen_ << NichtGelesen{pfad, std::move(ergebnis)};
        return true;
    }
    aufnehmen(uebungAus(pfad, datei.geaendert, *ergebnis.protokoll, woerter_));
    return true;
}

bool Klassenauswertung::uebernehmen(const Uebungsprotokoll& uebung) {
    if (!namensNeu(uebung.datei))
        return false;
    Uebungsprotokoll u = uebung;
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

void Klassenauswertung::aufnehmen(Uebungsprotokoll u) {
    Schreibweisen& schreibweisen = schreibweisen_[u.schluessel];
    schreibweisen.zaehlen(u.name);
    auto kind = uebungenVon_.find(u.schluessel);
    if (kind == uebungenVon_.end())
        kind = uebungenVon_.insert(u.schluessel, {});
    u.schluessel = kind.key(); // one text for all of the child's practices, as with the words
    QList<qsizetype>& desKindes = kind.value();
    desKindes << uebungen_.size();
    uebungen_ << std::move(u);
    // Every practice of the child shows the spelling used most so far; the others change only
    // when that spelling does.
    const QString name = schreibweisen.haeufigste();
    if (name == uebungen_.at(desKindes.constFirst()).name) {
        uebungen_.last().name = name;
        return;
    }
    for (const qsizetype i : std::as_const(desKindes))
        uebungen_[i].name = name;
}

void Klassenauswertung::leeren() {
    uebungen_.clear();
    nichtGelesen_.clear();
    bekannt_.clear();
    schreibweisen_.clear();
    uebungenVon_.clear();
    bekannteNamen_.clear();
    woerter_.clear();
}

namespace {

// The real path of a name, every link resolved; empty when it leads nowhere.
QByteArray echterPfad(const QByteArray& pfad) {
    char* echt = ::realpath(pfad.constData(), nullptr);
    if (!echt)
        return {};
    const QByteArray ergebnis(echt);
    std::free(echt);
    return ergebnis;
}

// Folders are opened from the top one name at a time without following a link, as the reader
// opens the files later; links are looked at by their targets and followed only inside.
class Ordnergang {
public:
    Ordnergang(const QString& ordner, const std::function<bool()>& abbrechen)
        : ordner_(ordner), wurzel_(echterPfad(ui::pfadBytes(ordner))),
          oben_(::open(ui::pfadBytes(ordner).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
          abbrechen_(abbrechen) {}

    // `innen` the folder's path below the top without links, `pfad` the way the walk came.
    void gehen(const QByteArray& pfad, const QByteArray& innen) {
        if (abgebrochen() || wurzel_.isEmpty() || !oben_.offen())
            return;
        const ui::Deskriptor ordner = oeffnen(innen);
        struct stat s {};
        if (!ordner.offen() || ::fstat(ordner.fd(), &s) != 0 || !S_ISDIR(s.st_mode))
            return;
        const ui::Dateikennung kennung{static_cast<quint64>(s.st_dev), static_cast<quint64>(s.st_ino)};
        if (besucht_.contains(kennung))
            return;
        besucht_.insert(kennung);
        DIR* verzeichnis = ::fdopendir(::dup(ordner.fd()));
        if (!verzeichnis)
            return;
        QList<QByteArray> namen;
        while (const dirent* eintrag = ::readdir(verzeichnis))
            namen << QByteArray(eintrag->d_name);
        ::closedir(verzeichnis);
        // In the order of the names, so that of two ways into one folder the same is taken each time.
        std::sort(namen.begin(), namen.end());
        QList<std::pair<QByteArray, QByteArray>> unterordner;
        for (const QByteArray& name : std::as_const(namen)) {
            if (abgebrochen())
                return;
            if (name == "." || name == "..")
                continue;
            const QByteArray weg = pfad.endsWith('/') ? pfad + name : pfad + '/' + name;
            QByteArray ziel = innen.isEmpty() ? name : innen + '/' + name;
            if (::fstatat(ordner.fd(), name.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISLNK(s.st_mode)) {
                const QByteArray echt = echterPfad(wurzel_ + '/' + ziel);
                // A link that leads nowhere is listed, so that it is not lost without a word.
                if (!echt.isEmpty()) {
                    if (!drinnen(echt))
                        continue;
                    ziel = unten(echt);
                    if (::fstatat(oben_.fd(), ziel.isEmpty() ? "." : ziel.constData(), &s,
                                  AT_SYMLINK_NOFOLLOW) != 0 ||
                        S_ISLNK(s.st_mode))
                        continue;
                }
            }
            if (S_ISDIR(s.st_mode))
                unterordner << std::pair(weg, ziel);
            else if (name.toLower().endsWith(".txt"))
                dateien_ << Protokollpfad{
                    ui::pfadAusBytes(weg),
                    ui::Fundstelle{ordner_,
                                   ziel,
                                   {static_cast<quint64>(s.st_dev), static_cast<quint64>(s.st_ino)},
                                   s.st_mode & S_IFMT}};
        }
        for (const auto& [weg, ziel] : std::as_const(unterordner))
            gehen(weg, ziel);
    }

    QList<Protokollpfad> dateien() const { return dateien_; }

private:
    bool abgebrochen() const { return abbrechen_ && abbrechen_(); }
    ui::Deskriptor oeffnen(const QByteArray& innen) const {
        const int lesen = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        if (innen.isEmpty())
            return ui::Deskriptor(::openat(oben_.fd(), ".", lesen));
        const ui::Deskriptor eltern = ui::elternOeffnen(oben_.fd(), innen);
        if (!eltern.offen())
            return ui::Deskriptor();
        return ui::Deskriptor(::openat(eltern.fd(), ui::letzterName(innen).constData(), lesen));
    }
    bool drinnen(const QByteArray& echt) const {
        return wurzel_ == "/" || echt == wurzel_ || echt.startsWith(wurzel_ + '/');
    }
    // A real path inside as names below the top.
    QByteArray unten(const QByteArray& echt) const {
        if (echt == wurzel_)
            return {};
        return echt.sliced(wurzel_ == "/" ? 1 : wurzel_.size() + 1);
    }

    QString ordner_;
    QByteArray wurzel_;
    ui::Deskriptor oben_;
    const std::function<bool()>& abbrechen_;
    QSet<ui::Dateikennung> besucht_;
    QList<Protokollpfad> dateien_;
};

} // namespace

QList<Protokollpfad> protokolldateien(const QString& ordner, const std::function<bool()>& abbrechen) {
    Ordnergang gang(ordner, abbrechen);
    gang.gehen(ui::pfadBytes(ordner), {});
    QList<Protokollpfad> dateien = gang.dateien();
    std::sort(dateien.begin(), dateien.end(),
              [](const Protokollpfad& a, const Protokollpfad& b) { return a.pfad < b.pfad; });
    return dateien;
}

QList<Protokollpfad> benanntePfade(const QStringList& pfade) {
    QList<Protokollpfad> dateien;
    dateien.reserve(pfade.size());
    for (const QString& pfad : pfade)
        dateien << Protokollpfad{pfad, std::nullopt};
    return dateien;
}

Auswahl alle(const QList<Uebungsprotokoll>& uebungen) {
    Auswahl auswahl;
    auswahl.reserve(uebungen.size());
    for (const Uebungsprotokoll& u : uebungen)
        auswahl << &u;
    return auswahl;
}

bool uebungVor(const Uebungsprotokoll& a, const Uebungsprotokoll& b) {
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

// The order of uebungVor.
Auswahl nachKind(Auswahl auswahl) {
    QStringList klassen, namen;
    for (const Uebungsprotokoll* u : std::as_const(auswahl)) {
        klassen << u->klasse;
        namen << u->name;
    }
    const QHash<QString, int> klasse = raenge(klassen), name = raenge(namen);
    struct Platz {
        int klasse;
        int name;
        const Uebungsprotokoll* uebung;
    };
    std::vector<Platz> plaetze;
    plaetze.reserve(static_cast<std::size_t>(auswahl.size()));
    for (const Uebungsprotokoll* u : std::as_const(auswahl))
        plaetze.push_back({klasse.value(u->klasse), name.value(u->name), u});
    std::stable_sort(plaetze.begin(), plaetze.end(), [](const Platz& a, const Platz& b) {
        if (a.klasse != b.klasse)
            return a.klasse < b.klasse;
        if (a.name != b.name)
            return a.name < b.name;
        if (a.uebung->schluessel != b.uebung->schluessel)
            return a.uebung->schluessel < b.uebung->schluessel;
        return a.uebung->datum < b.uebung->datum;
    });
    for (std::size_t i = 0; i < plaetze.size(); ++i)
        auswahl[static_cast<qsizetype>(i)] = plaetze[i].uebung;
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

QString csvFeld(const QString& text) {
    static const QString formelanfang = u"=+-@\t\r"_s;
    QString feld = !text.isEmpty() && formelanfang.contains(text.front()) ? u'\'' + text : text;
    if (!feld.contains(u';') && !feld.contains(u'"') && !feld.contains(u'\n') && !feld.contains(u'\r'))
        return feld;
    feld.replace(u"\""_s, u"\"\""_s);
    return u'"' + feld + u'"';
}

Profil profil(const Auswahl& auswahl) {
    const qsizetype arten = static_cast<qsizetype>(fehlerarten().size()) + 1;
    Profil p;
    p.anzahl.fill(0, arten);
    QList<QHash<QString, qint64>> woerter(arten);
    for (const Uebungsprotokoll* u : auswahl) {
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
    std::stable_sort(reihe.begin(), reihe.end(), [](const Uebungsprotokoll* a, const Uebungsprotokoll* b) {
        return a->schluessel < b->schluessel;
    });
    struct Zaehlung {
        qint64 fehler = 0;
        int kinder = 0;
        const Uebungsprotokoll* zuletzt = nullptr;
    };
    QHash<QString, Zaehlung> woerter;
    const Uebungsprotokoll* kind = nullptr;
    for (const Uebungsprotokoll* u : std::as_const(reihe)) {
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

QList<Kinduebung> kinduebungen(const Auswahl& auswahl, qsizetype hoechstens) {
    // Each child's words are counted in one pass in the order the practices lie in memory: a
    // school year is too large to be walked child by child without waiting on the memory.
    QHash<QString, QHash<QString, qint64>> vonKind;
    // The children as jeKind groups and orders them; one practice each is enough to order them,
    // as a child's practices share its class and name.
    Auswahl vertreter;
    for (const Uebungsprotokoll* u : auswahl) {
        auto kind = vonKind.find(u->schluessel);
        if (kind == vonKind.end()) {
            kind = vonKind.insert(u->schluessel, {});
            vertreter << u;
        }
        for (const Eintrag& e : u->eintraege)
            if (e.stelle && !e.stelle->wort.isEmpty())
                ++(*kind)[e.stelle->wort];
    }
    QList<Kinduebung> liste;
    QSet<QString> vergeben; // file names in lower case: a school share may not tell case apart
    for (const Uebungsprotokoll* kind : nachKind(vertreter)) {
        QHash<QString, qint64> fehler = vonKind.take(kind->schluessel);
        // Each word is checked once, however often the child got it wrong.
        fehler.removeIf([](QHash<QString, qint64>::iterator wort) {
            return exercise::aufgabePruefen(wort.key()).has_value();
        });
        if (fehler.isEmpty())
            continue;
        QString datei = fehlerwortdatei(kind->name, kind->klasse);
        const QString stamm = datei.chopped(4);
        for (int n = 2; vergeben.contains(datei.toLower()); ++n)
            datei = u"%1 (%2).mvl"_s.arg(stamm).arg(n);
        vergeben.insert(datei.toLower());
        liste << Kinduebung{
            kind->name, kind->klasse,
            nachHaeufigkeit(fehler).mid(0, std::min<qsizetype>(hoechstens, hoechsteKinduebung)), datei};
    }
    return liste;
}

QByteArray kinduebungDatei(const Kinduebung& uebung) {
    return exercise::wortlisteKodieren(uebung.woerter.join(u'\n').toUtf8()).datei;
}

QString fehlerwortdatei(const QString& name, const QString& klasse) {
    return kindDateiname(name, klasse, u"Fehlerwörter.mvl"_s);
}

Tabellenzeile zeile(const Uebungsprotokoll& uebung) {
    return {uebung.name, uebung.klasse, uebung.datum, uebung.protokoll.zahlen, {&uebung}, uebung.notizen};
}

QList<Tabellenzeile> jeUebung(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    zeilen.reserve(auswahl.size());
    for (const Uebungsprotokoll* u : nachKind(auswahl))
        zeilen << zeile(*u);
    return zeilen;
}

QList<Tabellenzeile> jeKind(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    const Uebungsprotokoll* vorige = nullptr;
    for (const Uebungsprotokoll* u : nachKind(auswahl)) {
        if (!vorige || vorige->schluessel != u->schluessel) {
            zeilen << zeile(*u);
        } else {
            Tabellenzeile& summe = zeilen.last();
            summe.datum = std::max(summe.datum, u->datum);
            summe.zahlen += u->protokoll.zahlen;
            summe.uebungen << u;
            summe.notizen << u->notizen;
        }
        vorige = u;
    }
    return zeilen;
}

QString klassenUndZeitraum(const Auswahl& auswahl) {
    QStringList klassen;
    QDate erster, letzter;
    for (const Uebungsprotokoll* u : auswahl) {
        if (!u->klasse.isEmpty() && !klassen.contains(u->klasse))
            klassen << u->klasse;
        const QDate tag = u->datum.date();
        if (!tag.isValid())
            continue;
        if (!erster.isValid() || tag < erster)
            erster = tag;
        if (!letzter.isValid() || tag > letzter)
            letzter = tag;
    }
    deutschSortieren(klassen);
    QStringList teile;
    if (!klassen.isEmpty())
        teile << (klassen.size() == 1 ? u"Klasse "_s : u"Klassen "_s) + klassen.join(u", "_s);
    if (erster.isValid()) {
        const QString bis = letzter.toString(u"dd.MM.yyyy"_s);
        if (erster == letzter)
            teile << bis;
        else
            teile << erster.toString(erster.year() == letzter.year() ? u"dd.MM."_s : u"dd.MM.yyyy"_s) + u'–' +
                         bis;
    }
    return teile.join(u", "_s);
}

QString spaltentitel(int spalte) {
    static const QStringList titel{
        u"Name"_s,       u"Klasse"_s,     u"Datum"_s,  u"Übungszeit"_s,     u"Aufgaben"_s,
        u"fehlerfrei"_s, u"mit Fehler"_s, u"Fehler"_s, u"Zusatzanzeigen"_s, u"Fehler je Aufgabe"_s,
        u"Notizen"_s};
    return titel.value(spalte);
}

QString zelle(const Tabellenzeile& z, int spalte) {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    switch (spalte) {
    case Name:
        return z.uebungen.size() > 1 ? u"%1 (%2 Übungen)"_s.arg(z.name).arg(z.uebungen.size()) : z.name;
    case Klasse:
        return z.klasse;
    case Notizen:
        return z.notizen.join(u" / "_s);
    case Datum:
        return z.datum.isValid() ? z.datum.toString(u"dd.MM.yyyy HH:mm"_s) : QString();
    case Uebungszeit:
        return dauer(z.zahlen.sekunden);
    case Aufgaben:
        return QString::number(z.zahlen.aufgaben);
    case Fehlerfrei:
        return QString::number(z.zahlen.fehlerfrei);
    case MitFehler:
        return QString::number(z.zahlen.mitFehler);
    case Fehler:
        return QString::number(z.zahlen.fehler);
    case Zusatzanzeigen:
        return QString::number(z.zahlen.zusatzanzeigen);
    case FehlerJeAufgabe:
        return deutsch.toString(z.fehlerJeAufgabe(), 'f', 2);
    }
    return {};
}

namespace {

template <typename T> int dreiwertig(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

int vergleichen(const Tabellenzeile& a, const Tabellenzeile& b, int spalte) {
    int wert = 0;
    switch (spalte) {
    case Name:
        wert = deutschVergleichen(a.name, b.name);
        break;
    case Klasse: // compared below, before the name
        break;
    case Datum:
        wert = dreiwertig(a.datum, b.datum);
        break;
    case Uebungszeit:
        wert = dreiwertig(a.zahlen.sekunden, b.zahlen.sekunden);
        break;
    case Aufgaben:
        wert = dreiwertig(a.zahlen.aufgaben, b.zahlen.aufgaben);
        break;
    case Fehlerfrei:
        wert = dreiwertig(a.zahlen.fehlerfrei, b.zahlen.fehlerfrei);
        break;
    case MitFehler:
        wert = dreiwertig(a.zahlen.mitFehler, b.zahlen.mitFehler);
        break;
    case Fehler:
        wert = dreiwertig(a.zahlen.fehler, b.zahlen.fehler);
        break;
    case Zusatzanzeigen:
        wert = dreiwertig(a.zahlen.zusatzanzeigen, b.zahlen.zusatzanzeigen);
        break;
    case FehlerJeAufgabe:
        wert = dreiwertig(a.fehlerJeAufgabe(), b.fehlerJeAufgabe());
        break;
    case Notizen:
        wert = deutschVergleichen(zelle(a, Notizen), zelle(b, Notizen));
        break;
    }
    if (wert)
        return wert;
    if (const int k = deutschVergleichen(a.klasse, b.klasse))
        return k;
    if (const int n = deutschVergleichen(a.name, b.name))
        return n;
    return dreiwertig(a.datum, b.datum);
}

QString dauer(qint64 sekunden) {
    const qint64 minuten = sekunden / 60;
    const QLatin1Char null('0');
    const QString mmss = u"%1:%2"_s.arg(minuten % 60, 2, 10, null).arg(sekunden % 60, 2, 10, null);
    return minuten < 60 ? mmss : u"%1:"_s.arg(minuten / 60) + mmss;
}

QByteArray tabelleCsv(const QList<Tabellenzeile>& zeilen) {
    QString text;
    auto zeileAnhaengen = [&](const std::function<QString(int)>& feld) {
        for (int s = 0; s < spaltenzahl; ++s)
            text += (s ? u";"_s : QString()) + csvFeld(feld(s));
        text += u"\r\n"_s;
    };
    zeileAnhaengen(spaltentitel);
    for (const Tabellenzeile& z : zeilen)
        zeileAnhaengen([&](int s) { return zelle(z, s); });
    return "\xEF\xBB\xBF" + text.toUtf8();
}

namespace {

// JSON written as it is produced: the report of a large class never exists whole in memory.
class JsonSchreiber {
public:
    explicit JsonSchreiber(QIODevice& ziel) : ziel_(ziel) {}
    ~JsonSchreiber() { leeren(); }

    // Members of an object are given a key; elements of an array none.
    JsonSchreiber& anfang(char klammer, const QString& schluessel = {}) {
        element(schluessel);
        puffer_ += klammer;
        erstes_ = true;
        ++tiefe_;
        return *this;
    }
    JsonSchreiber& ende(char klammer) {
        --tiefe_;
        if (!erstes_)
            einruecken();
        puffer_ += klammer;
        erstes_ = false;
        return *this;
    }
    JsonSchreiber& text(const QString& schluessel, const QString& wert) {
        element(schluessel);
        zeichenkette(wert);
        return *this;
    }
    JsonSchreiber& zahl(const QString& schluessel, qint64 wert) {
        element(schluessel);
        puffer_ += QByteArray::number(wert);
        return *this;
    }
    JsonSchreiber& leer(const QString& schluessel) {
        element(schluessel);
        puffer_ += "null";
        return *this;
    }
    bool fertig() {
        puffer_ += '\n';
        leeren();
        return gelungen_;
    }

private:
    void element(const QString& schluessel) {
        if (!erstes_)
            puffer_ += ',';
        erstes_ = false;
        if (tiefe_ > 0)
            einruecken();
        if (!schluessel.isNull()) {
            zeichenkette(schluessel);
            puffer_ += ": ";
        }
        if (puffer_.size() > 64 * 1024)
            leeren();
    }
    void einruecken() {
        puffer_ += '\n';
        puffer_ += QByteArray(4 * tiefe_, ' ');
    }
    // Control characters, bidi overrides and halves of characters (the kept bytes of file names
    // that are no UTF-8) are escaped; everything else is UTF-8.
    void zeichenkette(const QString& wert) {
        puffer_ += '"';
        qsizetype lauf = 0;
        const auto bisher = [&](qsizetype i) {
            puffer_ += QStringView(wert).sliced(lauf, i - lauf).toUtf8();
            lauf = i + 1;
        };
        for (qsizetype i = 0; i < wert.size(); ++i) {
            const char16_t c = wert.at(i).unicode();
            const bool paar = QChar::isHighSurrogate(c) && i + 1 < wert.size() &&
                              QChar::isLowSurrogate(wert.at(i + 1).unicode());
            if (paar) {
                ++i;
                continue;
            }
            if (c == u'"' || c == u'\\') {
                bisher(i);
                puffer_ += '\\';
                puffer_ += static_cast<char>(c);
            } else if (ui::steuerzeichen(c) || QChar::isSurrogate(c)) {
                bisher(i);
                puffer_ += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
            }
        }
        bisher(wert.size());
        puffer_ += '"';
    }
    void leeren() {
        if (!puffer_.isEmpty() && ziel_.write(puffer_) != puffer_.size())
            gelungen_ = false;
        puffer_.clear();
    }

    QIODevice& ziel_;
    QByteArray puffer_;
    int tiefe_ = 0;
    bool erstes_ = true;
    bool gelungen_ = true;
};

} // namespace

bool berichtJson(QIODevice& ziel, const Klassenauswertung& auswertung,
                 const std::function<QString(const Protokollergebnis&)>& grundText) {
    JsonSchreiber json(ziel);
    json.anfang('{').anfang('[', u"protocols"_s);
    const Auswahl auswahl = alle(auswertung.uebungen());
    for (const Uebungsprotokoll* uebung : nachKind(auswahl)) {
        const Uebungsprotokoll& u = *uebung;
        const Protokoll& p = u.protokoll;
        json.anfang('{').text(u"file"_s, u.datei).text(u"child"_s, u.name).text(u"class"_s, u.klasse);
        if (u.datum.isValid())
            json.text(u"date"_s, u.datum.toOffsetFromUtc(u.datum.offsetFromUtc()).toString(Qt::ISODate));
        else
            json.leer(u"date"_s);
        json.anfang('[', u"notes"_s);
        for (const QString& notiz : u.notizen)
            json.text({}, notiz);
        json.ende(']')
            .text(u"time"_s, p.uebungszeit)
            .zahl(u"tasks"_s, p.zahlen.aufgaben)
            .zahl(u"errorFree"_s, p.zahlen.fehlerfrei)
            .zahl(u"withErrors"_s, p.zahlen.mitFehler)
            .zahl(u"errors"_s, p.zahlen.fehler)
            .zahl(u"hints"_s, p.zahlen.zusatzanzeigen)
            .anfang('[', u"entries"_s);
        for (const Eintrag& e : u.eintraege) {
            json.anfang('{').text(u"entry"_s, e.text);
            if (e.stelle)
                json.text(u"word"_s, e.stelle->wort)
                    .text(u"expected"_s, QString(e.stelle->erwartet))
                    .text(u"placed"_s, QString(e.stelle->gelegt));
            else
                json.leer(u"word"_s).leer(u"expected"_s).leer(u"placed"_s);
            json.text(u"category"_s, fehlerartName(e.art)).ende('}');
        }
        json.ende(']').ende('}');
    }
    json.ende(']');

    const Profil pr = profil(auswahl);
    json.anfang('{', u"categories"_s);
    for (qsizetype i = 0; i < pr.anzahl.size(); ++i)
        json.zahl(fehlerartName(i), pr.anzahl.at(i));
    json.ende('}').anfang('[', u"children"_s);
    for (const Tabellenzeile& kind : jeKind(auswahl)) {
        QList<qint64> anzahl(static_cast<qsizetype>(fehlerarten().size()) + 1, 0);
        for (const Uebungsprotokoll* u : kind.uebungen)
            for (const Eintrag& e : u->eintraege)
                ++anzahl[e.art];
        json.anfang('{')
            .text(u"child"_s, kind.name)
            .text(u"class"_s, kind.klasse)
            .zahl(u"practices"_s, kind.uebungen.size())
            .zahl(u"tasks"_s, kind.zahlen.aufgaben)
            .zahl(u"errors"_s, kind.zahlen.fehler)
            .zahl(u"hints"_s, kind.zahlen.zusatzanzeigen)
            .anfang('{', u"categories"_s);
        for (qsizetype i = 0; i < anzahl.size(); ++i)
            json.zahl(fehlerartName(i), anzahl.at(i));
        json.ende('}').ende('}');
    }
    json.ende(']').anfang('[', u"words"_s);
    for (const Fehlerwort& w : fehlerwoerter(auswahl))
        json.anfang('{')
            .text(u"word"_s, w.wort)
            .zahl(u"errors"_s, w.fehler)
            .zahl(u"children"_s, w.kinder)
            .ende('}');
    json.ende(']').anfang('[', u"unread"_s);
    for (const NichtGelesen& n : auswertung.nichtGelesen())
        json.anfang('{').text(u"file"_s, n.datei).text(u"reason"_s, grundText(n.ergebnis)).ende('}');
    json.ende(']').ende('}');
    return json.fertig();
}

} // namespace protocol
