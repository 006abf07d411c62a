#include "protocol/Klassenmatrix.h"

#include "ui/Anzahl.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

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

QList<Kindzeile> klassenmatrix(const Auswahl& auswahl) {
    QList<Kindzeile> matrix;
    for (Tabellenzeile& kind : jeKind(auswahl)) {
        Profil p = profil(kind.laeufe);
        matrix << Kindzeile{std::move(kind), std::move(p)};
    }
    return matrix;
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
    const std::optional<double> wert = z.jeZehn(art);
    if (!wert)
        return u"–"_s;
    return z.profil.anzahl.value(art) == 0 ? u"0"_s : deutsch().toString(*wert, 'f', 1);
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
    if (const std::optional<double> wert = z.jeZehn(art); wert && fehler > 0)
        text += u" (%1 je %2 Aufgaben)"_s.arg(deutsch().toString(*wert, 'f', 1)).arg(matrixAufgaben);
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

double schattierung(std::optional<double> jeZehn) {
    if (!jeZehn || *jeZehn <= 0)
        return 0;
    return std::min(1.0, *jeZehn / vollJeZehn);
}

Gruppe gruppe(const QList<Kindzeile>& matrix, const QList<Matrixzelle>& zellen) {
    QHash<qsizetype, double> bedarf; // the row's highest chosen rate
    QList<qsizetype> arten;
    for (const Matrixzelle& z : zellen) {
        if (z.zeile < 0 || z.zeile >= matrix.size() || z.art < 0 || z.art >= artenzahl())
            continue;
        const std::optional<double> wert = matrix.at(z.zeile).jeZehn(z.art);
        if (!wert || *wert <= 0)
            continue;
        bedarf[z.zeile] = std::max(bedarf.value(z.zeile), *wert);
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

QList<Verlaufspunkt> verlauf(const Auswahl& laeufe) {
    Auswahl geordnet = laeufe;
    std::stable_sort(geordnet.begin(), geordnet.end(),
                     [](const Laufprotokoll* a, const Laufprotokoll* b) { return a->datum < b->datum; });
    QList<Verlaufspunkt> punkte;
    for (const Laufprotokoll* u : std::as_const(geordnet)) {
        const Zahlen& z = u->protokoll.zahlen;
        if (z.aufgaben > 0)
            punkte << Verlaufspunkt{u->datum,
                                    static_cast<double>(z.fehler) / static_cast<double>(z.aufgaben)};
    }
    return punkte;
}

} // namespace protocol
