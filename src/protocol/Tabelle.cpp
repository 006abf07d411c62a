#include "protocol/Tabelle.h"

#include "protocol/Klassenmatrix.h"

#include <QLocale>
#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

QString csvFeld(const QString& text) {
    static const QString formelanfang = u"=+-@\t\r"_s;
    QString feld = !text.isEmpty() && formelanfang.contains(text.front()) ? u'\'' + text : text;
    if (!feld.contains(u';') && !feld.contains(u'"') && !feld.contains(u'\n') && !feld.contains(u'\r'))
        return feld;
    feld.replace(u"\""_s, u"\"\""_s);
    return u'"' + feld + u'"';
}

Tabellenzeile zeile(const Laufprotokoll& lauf) {
    return {lauf.name, lauf.klasse, lauf.datum, lauf.protokoll.zahlen, {&lauf}, lauf.notizen};
}

QList<Tabellenzeile> jeLauf(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    zeilen.reserve(auswahl.size());
    for (const Laufprotokoll* u : nachKind(auswahl))
        zeilen << zeile(*u);
    return zeilen;
}

QList<Tabellenzeile> jeKind(const Auswahl& auswahl) {
    QList<Tabellenzeile> zeilen;
    const Laufprotokoll* vorige = nullptr;
    for (const Laufprotokoll* u : nachKind(auswahl)) {
        if (!vorige || vorige->schluessel != u->schluessel) {
            zeilen << zeile(*u);
        } else {
            Tabellenzeile& summe = zeilen.last();
            summe.datum = std::max(summe.datum, u->datum);
            summe.zahlen += u->protokoll.zahlen;
            summe.laeufe << u;
            summe.notizen << u->notizen;
        }
        vorige = u;
    }
    return zeilen;
}

QString klassenUndZeitraum(const Auswahl& auswahl) {
    QStringList klassen;
    QDate erster, letzter;
    for (const Laufprotokoll* u : auswahl) {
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
        u"fehlerfrei"_s, u"mit Fehler"_s, u"Fehler"_s, u"Zusatzanzeigen"_s, u"Fehler je 10 Aufgaben"_s,
        u"Notizen"_s};
    return titel.value(spalte);
}

QString zelle(const Tabellenzeile& z, int spalte) {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    // A child of the class list without a practice in what is shown: no numbers to tell.
    if (z.laeufe.isEmpty() && !z.datum.isValid() && spalte != Name && spalte != Klasse)
        return spalte == Datum ? u"noch nicht geübt"_s : QString();
    switch (spalte) {
    case Name:
        return z.laeufe.size() > 1 ? u"%1 (%2 Übungen)"_s.arg(z.name).arg(z.laeufe.size()) : z.name;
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
        return jeZehnText(z.zahlen.fehler, z.zahlen.aufgaben);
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

} // namespace protocol
