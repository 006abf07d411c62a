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
    Uebung u{datei, datum, protokoll, {}};
    u.eintraege.reserve(protokoll.eintraege.size());
    for (const QString& text : protokoll.eintraege) {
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
    if (ergebnis.gelesen())
        uebungen_ << uebungAus(pfad, info.lastModified(), *ergebnis.protokoll);
    else
        nichtGelesen_ << NichtGelesen{pfad, std::move(ergebnis)};
    return true;
}

void Klassenauswertung::leeren() {
    uebungen_.clear();
    nichtGelesen_.clear();
    bekannt_.clear();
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

namespace {

// Words with their counts, most first, then alphabetically.
QStringList nachHaeufigkeit(const QHash<QString, int>& zaehlung) {
    QStringList woerter = zaehlung.keys();
    std::sort(woerter.begin(), woerter.end(), [&](const QString& a, const QString& b) {
        const int na = zaehlung.value(a), nb = zaehlung.value(b);
        return na != nb ? na > nb : a < b;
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
            kinder[e.stelle->wort].insert(u->protokoll.kind);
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
        return a.wort < b.wort;
    });
    return liste;
}

Tabellenzeile zeile(const Uebung& uebung) {
    const Protokoll& p = uebung.protokoll;
    return {p.kind, uebung.datum, p.zahlen, 1};
}

QList<Tabellenzeile> jeKind(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    QHash<QString, qsizetype> stelle;
    for (const Uebung* u : auswahl) {
        const Tabellenzeile z = zeile(*u);
        const auto it = stelle.constFind(z.kind);
        if (it == stelle.cend()) {
            stelle.insert(z.kind, zeilen.size());
            zeilen << z;
            continue;
        }
        Tabellenzeile& summe = zeilen[*it];
        summe.datum = std::max(summe.datum, z.datum);
        summe.zahlen += z.zahlen;
        ++summe.uebungen;
    }
    return zeilen;
}

QString spaltentitel(int spalte) {
    static const QStringList titel{u"Kind"_s,     u"Datum"_s,          u"Übungszeit"_s,
                                   u"Aufgaben"_s, u"fehlerfrei"_s,     u"mit Fehler"_s,
                                   u"Fehler"_s,   u"Zusatzanzeigen"_s, u"Fehler je Aufgabe"_s};
    return titel.value(spalte);
}

QString zelle(const Tabellenzeile& z, int spalte) {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    switch (spalte) {
    case Kind:
        return z.uebungen > 1 ? u"%1 (%2 Übungen)"_s.arg(z.kind).arg(z.uebungen) : z.kind;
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
    for (const Uebung& u : auswertung.uebungen()) {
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
        protokolle.append(QJsonObject{{u"file"_s, u.datei},
                                      {u"child"_s, p.kind},
                                      {u"time"_s, p.uebungszeit},
                                      {u"tasks"_s, p.zahlen.aufgaben},
                                      {u"errorFree"_s, p.zahlen.fehlerfrei},
                                      {u"withErrors"_s, p.zahlen.mitFehler},
                                      {u"errors"_s, p.zahlen.fehler},
                                      {u"hints"_s, p.zahlen.zusatzanzeigen},
                                      {u"entries"_s, eintraege}});
    }
    const Auswahl auswahl = alle(auswertung.uebungen());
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
