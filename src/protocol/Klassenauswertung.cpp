#include "protocol/Klassenauswertung.h"

#include "practice/Uhr.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

Uebung uebungAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll) {
    const Kopf kopf = kopfTeilen(protokoll.kind);
    Uebung u{datei, datum, protokoll, {}, {}, kopf.name, kopf.klasse, kindschluessel(kopf)};
    u.eintraege.reserve(protokoll.eintraege.size());
    for (const QString& text : protokoll.eintraege) {
        if (!eintragsform(text)) {
            u.notizen << text;
            continue;
        }
        Eintrag e{text, fehlerstelle(text), 0};
        e.art = fehlerart(e.stelle);
        u.eintraege << e;
    }
    return u;
}

bool Klassenauswertung::hinzufuegen(const QString& pfad) {
    const QFileInfo info(pfad);
    // The canonical path names a file once, whichever folder or link led to it.
    const QString schluessel = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (bekannt_.contains(schluessel))
        return false;
    bekannt_.insert(schluessel);
    Leseergebnis ergebnis = protokolldateiLesen(pfad);
    if (!ergebnis.gelesen()) {
        nichtGelesen_ << NichtGelesen{pfad, std::move(ergebnis)};
        return true;
    }
    Uebung u = uebungAus(pfad, info.lastModified(), *ergebnis.protokoll);
    Schreibweisen& schreibweisen = schreibweisen_[u.schluessel];
    schreibweisen.zaehlen(u.name);
    QList<qsizetype>& desKindes = uebungenVon_[u.schluessel];
    desKindes << uebungen_.size();
    uebungen_ << std::move(u);
    // Every practice of the child shows the spelling used most so far; the others change only
    // when that spelling does.
    const QString name = schreibweisen.haeufigste();
    if (name == uebungen_.at(desKindes.constFirst()).name) {
        uebungen_.last().name = name;
        return true;
    }
    for (const qsizetype i : std::as_const(desKindes))
        uebungen_[i].name = name;
    return true;
}

void Klassenauswertung::leeren() {
    uebungen_.clear();
    nichtGelesen_.clear();
    bekannt_.clear();
    schreibweisen_.clear();
    uebungenVon_.clear();
}

QStringList protokolldateien(const QString& ordner) {
    QStringList dateien;
    QDirIterator it(ordner, {u"*.txt"_s, u"*.TXT"_s}, QDir::Files | QDir::Readable | QDir::Hidden,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext())
        dateien << it.next();
    dateien.sort();
    dateien.removeDuplicates();
    return dateien;
}

Auswahl alle(const QList<Uebung>& uebungen) {
    Auswahl auswahl;
    auswahl.reserve(uebungen.size());
    for (const Uebung& u : uebungen)
        auswahl << &u;
    return auswahl;
}

bool uebungVor(const Uebung& a, const Uebung& b) {
    if (const int k = deutschVergleichen(a.klasse, b.klasse))
        return k < 0;
    if (const int n = deutschVergleichen(a.name, b.name))
        return n < 0;
    if (a.schluessel != b.schluessel)
        return a.schluessel < b.schluessel;
    return a.datum < b.datum;
}

Auswahl nachKind(Auswahl auswahl) {
    std::stable_sort(auswahl.begin(), auswahl.end(),
                     [](const Uebung* a, const Uebung* b) { return uebungVor(*a, *b); });
    return auswahl;
}

namespace {

// Words with their counts, most first, then in German order.
QStringList nachHaeufigkeit(const QHash<QString, int>& zaehlung) {
    QStringList woerter = zaehlung.keys();
    std::sort(woerter.begin(), woerter.end(), [&](const QString& a, const QString& b) {
        const int na = zaehlung.value(a), nb = zaehlung.value(b);
        return na != nb ? na > nb : deutschVor(a, b);
    });
    return woerter;
}

QString csvFeld(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString feld = text;
    feld.replace(u"\""_s, u"\"\""_s);
    return u'"' + feld + u'"';
}

} // namespace

Profil profil(const Auswahl& auswahl) {
    const qsizetype arten = static_cast<qsizetype>(fehlerarten().size()) + 1;
    Profil p;
    p.anzahl.fill(0, arten);
    QList<QHash<QString, int>> woerter(arten);
    for (const Uebung* u : auswahl) {
        for (const Eintrag& e : u->eintraege) {
            ++p.anzahl[e.art];
            ++p.eintraege;
            if (e.stelle)
                ++woerter[e.art][e.stelle->wort];
        }
    }
    for (const QHash<QString, int>& zaehlung : woerter)
        p.woerter << nachHaeufigkeit(zaehlung);
    return p;
}

QList<Fehlerwort> fehlerwoerter(const Auswahl& auswahl) {
    QHash<QString, int> fehler;
    QHash<QString, QSet<QString>> kinder;
    for (const Uebung* u : auswahl) {
        for (const Eintrag& e : u->eintraege) {
            if (!e.stelle)
                continue;
            ++fehler[e.stelle->wort];
            kinder[e.stelle->wort].insert(u->schluessel);
        }
    }
    QList<Fehlerwort> liste;
    liste.reserve(fehler.size());
    for (auto it = fehler.cbegin(); it != fehler.cend(); ++it)
        liste << Fehlerwort{it.key(), it.value(), static_cast<int>(kinder.value(it.key()).size())};
    std::sort(liste.begin(), liste.end(), [](const Fehlerwort& a, const Fehlerwort& b) {
        if (a.fehler != b.fehler)
            return a.fehler > b.fehler;
        if (a.kinder != b.kinder)
            return a.kinder > b.kinder;
        return deutschVor(a.wort, b.wort);
    });
    return liste;
}

Tabellenzeile zeile(const Uebung& uebung) {
    return {uebung.name, uebung.klasse, uebung.datum, uebung.protokoll.zahlen, {&uebung}, uebung.notizen};
}

QList<Tabellenzeile> jeUebung(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    zeilen.reserve(auswahl.size());
    for (const Uebung* u : nachKind(auswahl))
        zeilen << zeile(*u);
    return zeilen;
}

QList<Tabellenzeile> jeKind(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    const Uebung* vorige = nullptr;
    for (const Uebung* u : nachKind(auswahl)) {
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
    for (const Uebung* u : auswahl) {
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
        return practice::zeitanzeige(z.zahlen.sekunden / 60, z.zahlen.sekunden % 60);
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

QByteArray berichtJson(const Klassenauswertung& auswertung,
                       const std::function<QString(const Leseergebnis&)>& grundText) {
    QJsonArray protokolle;
    const Auswahl auswahl = alle(auswertung.uebungen());
    for (const Uebung* uebung : nachKind(auswahl)) {
        const Uebung& u = *uebung;
        QJsonArray eintraege;
        for (const Eintrag& e : u.eintraege) {
            const bool auswertbar = e.stelle.has_value();
            eintraege.append(QJsonObject{
                {u"entry"_s, e.text},
                {u"word"_s, auswertbar ? QJsonValue(e.stelle->wort) : QJsonValue()},
                {u"expected"_s, auswertbar ? QJsonValue(QString(e.stelle->erwartet)) : QJsonValue()},
                {u"placed"_s, auswertbar ? QJsonValue(QString(e.stelle->gelegt)) : QJsonValue()},
                {u"category"_s, fehlerartName(e.art)},
            });
        }
        const Protokoll& p = u.protokoll;
        const QJsonValue datum =
            u.datum.isValid()
                ? QJsonValue(u.datum.toOffsetFromUtc(u.datum.offsetFromUtc()).toString(Qt::ISODate))
                : QJsonValue();
        protokolle.append(QJsonObject{{u"file"_s, u.datei},
                                      {u"child"_s, u.name},
                                      {u"class"_s, u.klasse},
                                      {u"date"_s, datum},
                                      {u"notes"_s, QJsonArray::fromStringList(u.notizen)},
                                      {u"time"_s, p.uebungszeit},
                                      {u"tasks"_s, p.zahlen.aufgaben},
                                      {u"errorFree"_s, p.zahlen.fehlerfrei},
                                      {u"withErrors"_s, p.zahlen.mitFehler},
                                      {u"errors"_s, p.zahlen.fehler},
                                      {u"hints"_s, p.zahlen.zusatzanzeigen},
                                      {u"entries"_s, eintraege}});
    }
    const Profil pr = profil(auswahl);
    QJsonObject kategorien;
    for (qsizetype i = 0; i < pr.anzahl.size(); ++i)
        kategorien.insert(fehlerartName(i), pr.anzahl.at(i));
    QJsonArray woerter;
    for (const Fehlerwort& w : fehlerwoerter(auswahl))
        woerter.append(QJsonObject{{u"word"_s, w.wort}, {u"errors"_s, w.fehler}, {u"children"_s, w.kinder}});
    QJsonArray ungelesen;
    for (const NichtGelesen& n : auswertung.nichtGelesen())
        ungelesen.append(QJsonObject{{u"file"_s, n.datei}, {u"reason"_s, grundText(n.ergebnis)}});
    const QJsonObject wurzel{{u"protocols"_s, protokolle},
                             {u"categories"_s, kategorien},
                             {u"words"_s, woerter},
                             {u"unread"_s, ungelesen}};
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
}

} // namespace protocol
