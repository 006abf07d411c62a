#include "protocol/Klassenmatrix.h"

#include "protocol/Tabelle.h"
#include "ui/Anzahl.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

namespace {

const QLocale& deutsch() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

qsizetype artenzahl() {
    return static_cast<qsizetype>(fehlerarten().size()) + 1;
}

int klassenUndNamen(const Kindzeile& a, const Kindzeile& b) {
    if (const int k = deutschVergleichen(a.kind.klasse, b.kind.klasse))
        return k;
    return deutschVergleichen(a.kind.name, b.kind.name);
}

template <typename T> int dreiwertig(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

std::optional<double> Kindzeile::jeZehn(qsizetype art) const {
    if (kind.zahlen.aufgaben <= 0)
        return std::nullopt;
    return static_cast<double>(profil.anzahl.value(art)) * matrixAufgaben /
           static_cast<double>(kind.zahlen.aufgaben);
}

std::optional<int> Kindzeile::stufe(qsizetype art) const {
    const int s = stufen.value(art, -1);
    return s < 0 ? std::nullopt : std::optional<int>(s);
}

QList<Kindzeile> klassenmatrix(const Auswahl& auswahl) {
    QList<Kindzeile> matrix;
    for (Tabellenzeile& kind : jeKind(auswahl)) {
        Profil p = profil(kind.laeufe);
        matrix << Kindzeile{std::move(kind), std::move(p), {}};
    }
    stufenSetzen(matrix);
    return matrix;
}

QList<Klassenrate> klassenraten(const QList<Kindzeile>& matrix) {
    QList<Klassenrate> raten(artenzahl());
    for (const Kindzeile& z : matrix)
        if (z.kind.zahlen.aufgaben > 0)
            for (qsizetype art = 0; art < artenzahl(); ++art) {
                raten[art].fehler += z.profil.anzahl.value(art);
                raten[art].aufgaben += z.kind.zahlen.aufgaben;
            }
    return raten;
}

QList<Klassenrate> klassenraten(const Auswahl& laeufe) {
    QList<Klassenrate> raten(artenzahl());
    qint64 aufgaben = 0;
    for (const Laufprotokoll* u : laeufe) {
        if (u->protokoll.zahlen.aufgaben <= 0)
            continue;
        aufgaben += u->protokoll.zahlen.aufgaben;
        for (const Eintrag& e : u->eintraege)
            if (e.art >= 0 && e.art < artenzahl())
                ++raten[e.art].fehler;
    }
    for (Klassenrate& r : raten)
        r.aufgaben = aufgaben;
    return raten;
}

std::optional<int> matrixstufe(qint64 fehler, qint64 aufgaben, const Klassenrate& klasse) {
    if (aufgaben <= 0)
        return std::nullopt;
    if (fehler <= 0)
        return StufeKeine;
    if (fehler < mindestFehler || klasse.aufgaben <= 0)
        return StufeKlasse;
    // fehler / aufgaben against klasse.fehler / klasse.aufgaben, cross-multiplied.
    const qint64 kind = fehler * klasse.aufgaben;
    const qint64 schnitt = klasse.fehler * aufgaben;
    if (kind >= 3 * schnitt)
        return StufeWeit;
    if (2 * kind > 3 * schnitt)
        return StufeUeber;
    return StufeKlasse;
}

void stufenSetzen(QList<Kindzeile>& matrix) {
    stufenSetzen(matrix, klassenraten(matrix));
}

void stufenSetzen(QList<Kindzeile>& matrix, const QList<Klassenrate>& raten) {
    for (Kindzeile& z : matrix) {
        z.stufen.clear();
        for (qsizetype art = 0; art < artenzahl(); ++art)
            z.stufen << static_cast<qint8>(
                matrixstufe(z.profil.anzahl.value(art), z.kind.zahlen.aufgaben, raten.value(art))
                    .value_or(-1));
    }
}

QStringList stufenlegende() {
    return {u"keine Fehler dieser Art"_s, u"Fehler, aber nicht deutlich mehr als die Klasse"_s,
            u"deutlich über der Klasse (mehr als das 1,5-Fache, ab %1 Fehlern)"_s.arg(mindestFehler),
            u"weit über der Klasse (mindestens das 3-Fache, ab %1 Fehlern)"_s.arg(mindestFehler)};
}

int matrixspaltenzahl() {
    return MatrixErsteArt + static_cast<int>(artenzahl());
}

qsizetype artDerSpalte(int spalte) {
    return spalte >= MatrixErsteArt && spalte < matrixspaltenzahl() ? spalte - MatrixErsteArt : -1;
}

QString matrixtitel(int spalte) {
    switch (spalte) {
    case MatrixKind:
        return u"Kind"_s;
    case MatrixKlasse:
        return u"Klasse"_s;
    case MatrixAufgaben:
        return u"Aufgaben"_s;
    }
    return artDerSpalte(spalte) >= 0 ? fehlerartName(artDerSpalte(spalte)) : QString();
}

QString matrixkurztitel(int spalte, bool zweizeilig) {
    // By the full name, so that a category added later keeps its full heading. A line ending in
    // a hyphen joins the next without it.
    static const QHash<QString, QString> kurz{
        {u"Groß- und Kleinschreibung"_s, u"Groß/\nklein"_s},
        {u"Umlaute"_s, u"Um-\nlaute"_s},
        {u"Doppelte Mitlaute"_s, u"Dop-\npelt"_s},
        {u"Dehnungs-h"_s, u"Deh-\nnungs-h"_s},
        {u"s, ss und ß"_s, u"s/ss/ß"_s},
        {u"ck und tz"_s, u"ck/tz"_s},
        {u"Ähnliche Mitlaute (d/t, g/k, b/p)"_s, u"d/t g/k\nb/p"_s},
        {u"f, v und w"_s, u"f/v/w"_s},
        {u"Satzzeichen"_s, u"Satz-\nzeichen"_s},
        {u"Sonstige"_s, u"Sons-\ntige"_s},
        {QString::fromUtf16(nichtAuswertbar), u"nicht\nausw."_s},
    };
    const QString titel = spalte == MatrixAufgaben ? u"Auf-\ngaben"_s : matrixtitel(spalte);
    QString text = spalte == MatrixAufgaben || artDerSpalte(spalte) >= 0 ? kurz.value(titel, titel) : titel;
    if (!zweizeilig)
        text.replace(u"-\n"_s, QString()).replace(u'\n', u' ');
    return text;
}

QString jeZehnText(qint64 fehler, qint64 aufgaben) {
    if (aufgaben <= 0)
        return u"–"_s;
    if (fehler <= 0)
        return u"0"_s;
    const double wert = static_cast<double>(fehler) * matrixAufgaben / static_cast<double>(aufgaben);
    // Below 0,05 one decimal would say "0,0" of a child who made an error.
    return wert < 0.05 ? u"<0,1"_s : deutsch().toString(wert, 'f', 1);
}

QString matrixtext(const Kindzeile& z, int spalte) {
    switch (spalte) {
    case MatrixKind:
        return z.kind.name;
    case MatrixKlasse:
        return z.kind.klasse;
    case MatrixAufgaben:
        return z.kind.laeufe.isEmpty() && !z.kind.datum.isValid() ? u"noch nicht geübt"_s
                                                                  : QString::number(z.kind.zahlen.aufgaben);
    }
    const qsizetype art = artDerSpalte(spalte);
    if (art < 0)
        return {};
    return jeZehnText(z.profil.anzahl.value(art), z.kind.zahlen.aufgaben);
}

QString matrixtipp(const Kindzeile& z, int spalte) {
    const qsizetype art = artDerSpalte(spalte);
    if (art < 0)
        return {};
    const QString wer = z.kind.klasse.isEmpty() ? z.kind.name : u"%1, %2"_s.arg(z.kind.name, z.kind.klasse);
    QString text = u"%1 – %2\n"_s.arg(wer, fehlerartName(art));
    const qint64 fehler = z.profil.anzahl.value(art);
    text += ui::anzahl(fehler, u"Fehler"_s, u"Fehler"_s) + u" in "_s +
            ui::anzahl(z.kind.zahlen.aufgaben, u"Aufgabe"_s, u"Aufgaben"_s);
    if (z.kind.zahlen.aufgaben > 0 && fehler > 0)
        text += u" (%1 je %2 Aufgaben)"_s.arg(jeZehnText(fehler, z.kind.zahlen.aufgaben)).arg(matrixAufgaben);
    if (const std::optional<int> s = z.stufe(art); s && *s > StufeKeine)
        text += u"\n"_s + stufenlegende().at(*s);
    const QStringList woerter = z.profil.woerter.value(art);
    if (!woerter.isEmpty())
        text += u"\nWörter: "_s + woerter.join(u", "_s);
    return text;
}

int matrixVergleichen(const Kindzeile& a, const Kindzeile& b, int spalte) {
    int wert = 0;
    switch (spalte) {
    case MatrixKind:
        wert = deutschVergleichen(a.kind.name, b.kind.name);
        break;
    case MatrixKlasse: // compared below
        break;
    case MatrixAufgaben:
        wert = dreiwertig(a.kind.zahlen.aufgaben, b.kind.zahlen.aufgaben);
        break;
    default:
        // std::optional orders the empty value before every rate.
        wert = dreiwertig(a.jeZehn(artDerSpalte(spalte)), b.jeZehn(artDerSpalte(spalte)));
    }
    return wert ? wert : klassenUndNamen(a, b);
}

QByteArray matrixCsv(const QList<Kindzeile>& matrix) {
    QString text;
    auto zeileAnhaengen = [&](const std::function<QString(int)>& feld) {
        for (int s = 0; s < matrixspaltenzahl(); ++s)
            text += (s ? u";"_s : QString()) + csvFeld(feld(s));
        text += u"\r\n"_s;
    };
    zeileAnhaengen(matrixtitel);
    for (const Kindzeile& z : matrix)
        zeileAnhaengen([&](int s) { return matrixtext(z, s); });
    return "\xEF\xBB\xBF" + text.toUtf8();
}

Gruppe gruppe(const QList<Kindzeile>& matrix, const QList<Matrixzelle>& zellen, int hoechstens) {
    // The row's need: its highest chosen rate, then its most errors there.
    QHash<qsizetype, std::pair<double, qint64>> bedarf;
    QList<qsizetype> arten;
    for (const Matrixzelle& z : zellen) {
        if (z.zeile < 0 || z.zeile >= matrix.size() || z.art < 0 || z.art >= artenzahl())
            continue;
        const Kindzeile& k = matrix.at(z.zeile);
        if (k.stufe(z.art).value_or(StufeKeine) < StufeUeber)
            continue;
        const std::pair<double, qint64> wert{k.jeZehn(z.art).value_or(0), k.profil.anzahl.value(z.art)};
        bedarf[z.zeile] = std::max(bedarf.value(z.zeile), wert);
        if (!arten.contains(z.art))
            arten << z.art;
    }
    Gruppe g;
    g.kinder = bedarf.keys();
    std::sort(g.kinder.begin(), g.kinder.end(), [&](qsizetype a, qsizetype b) {
        if (bedarf.value(a) != bedarf.value(b))
            return bedarf.value(a) > bedarf.value(b);
        return klassenUndNamen(matrix.at(a), matrix.at(b)) < 0;
    });
    g.ueber = g.kinder.size();
    if (g.kinder.size() > std::max(1, hoechstens))
        g.kinder.resize(std::max(1, hoechstens));
    qint64 aufgaben = 0;
    for (const qsizetype k : std::as_const(g.kinder))
        aufgaben += matrix.at(k).kind.zahlen.aufgaben;
    std::sort(arten.begin(), arten.end());
    const QList<qsizetype> phaenomene = wortschatzarten();
    std::pair<bool, qint64> meiste{false, 0};
    for (const qsizetype art : std::as_const(arten)) {
        qint64 fehler = 0;
        for (const qsizetype k : std::as_const(g.kinder))
            fehler += matrix.at(k).profil.anzahl.value(art);
        // The group's tasks are the same for every category: the errors alone decide, but a
        // spelling phenomenon, which the bank has words for, before the rest.
        const std::pair<bool, qint64> wert{phaenomene.contains(art), fehler};
        if (wert > meiste && aufgaben > 0) {
            meiste = wert;
            g.art = art;
        }
    }
    return g;
}

QString gruppennamen(const QList<Kindzeile>& matrix, const Gruppe& g) {
    QStringList namen;
    for (const qsizetype k : g.kinder)
        namen << matrix.at(k).kind.name;
    if (namen.size() < 2)
        return namen.join(QString());
    const QString letzter = namen.takeLast();
    return namen.join(u", "_s) + u" und "_s + letzter;
}

QString gruppenzeile(const QList<Kindzeile>& matrix, const Gruppe& g) {
    QStringList wer;
    for (const qsizetype k : g.kinder) {
        const Kindzeile& z = matrix.at(k);
        wer << u"%1 (%2 in %3)"_s.arg(z.kind.name,
                                      ui::anzahl(z.profil.anzahl.value(g.art), u"Fehler"_s, u"Fehler"_s),
                                      ui::anzahl(z.kind.zahlen.aufgaben, u"Aufgabe"_s, u"Aufgaben"_s));
    }
    QString text = wer.join(u", "_s);
    if (g.ueber > g.kinder.size())
        text += u"; %1 liegen deutlich über der Klasse, die Gruppe nimmt höchstens %2"_s
                    .arg(ui::anzahl(g.ueber, u"Kind"_s, u"Kinder"_s))
                    .arg(g.kinder.size());
    return text;
}

Stufe stufeFuerKlassen(const QStringList& klassen) {
    int unten = 0, oben = 0;
    for (const QString& klasse : klassen) {
        bool zahl = false;
        qsizetype ziffern = 0;
        while (ziffern < klasse.size() && klasse.at(ziffern).isDigit())
            ++ziffern;
        const int stufe = klasse.first(ziffern).toInt(&zahl);
        if (!zahl || stufe < 1)
            continue;
        (stufe <= 2 ? unten : oben) += 1;
    }
    return oben > unten ? Stufe::Klasse34 : Stufe::Klasse12;
}

QList<Verlaufspunkt> verlauf(const Auswahl& laeufe, qsizetype art) {
    Auswahl geordnet = laeufe;
    std::stable_sort(geordnet.begin(), geordnet.end(),
                     [](const Laufprotokoll* a, const Laufprotokoll* b) { return a->datum < b->datum; });
    QList<Verlaufspunkt> punkte;
    for (const Laufprotokoll* u : std::as_const(geordnet)) {
        const Zahlen& z = u->protokoll.zahlen;
        if (z.aufgaben <= 0)
            continue;
        qint64 fehler = z.fehler;
        if (art >= 0)
            fehler = std::ranges::count_if(u->eintraege, [art](const Eintrag& e) { return e.art == art; });
        punkte << Verlaufspunkt{u->datum, static_cast<double>(fehler) * matrixAufgaben /
                                              static_cast<double>(z.aufgaben)};
    }
    return punkte;
}

QList<qsizetype> hauptarten(const Auswahl& laeufe, int anzahl) {
    const Profil p = profil(laeufe);
    QList<qsizetype> arten;
    for (qsizetype art = 0; art < p.anzahl.size(); ++art)
        if (p.anzahl.at(art) > 0)
            arten << art;
    std::stable_sort(arten.begin(), arten.end(),
                     [&](qsizetype a, qsizetype b) { return p.anzahl.at(a) > p.anzahl.at(b); });
    return arten.mid(0, std::max(0, anzahl));
}

} // namespace protocol
