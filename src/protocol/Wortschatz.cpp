#include "protocol/Wortschatz.h"

#include "protocol/Fehlerarten.h"
#include "protocol/Kinder.h"
#include "ui/Dateien.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <map>

namespace protocol {

namespace {

// The bank is a few kilobytes; anything far larger is not ours.
constexpr qint64 hoechsteWortschatzgroesse = 1024 * 1024;

void ordnen(QList<Bankwort>& woerter) {
    std::stable_sort(woerter.begin(), woerter.end(), [](const Bankwort& a, const Bankwort& b) {
        if (a.fehlerart != b.fehlerart)
            return a.fehlerart < b.fehlerart;
        if (a.stufe != b.stufe)
            return a.stufe < b.stufe;
        return deutschVor(a.wort, b.wort);
    });
}

} // namespace

QString stufenName(Stufe stufe) {
    return stufe == Stufe::Klasse12 ? QStringLiteral("1/2") : QStringLiteral("3/4");
}

std::optional<Stufe> stufeAusName(QStringView name) {
    for (const Stufe s : stufen) {
        if (name == stufenName(s))
            return s;
    }
    return std::nullopt;
}

QString stufenDatei(Stufe stufe) {
    return stufe == Stufe::Klasse12 ? QStringLiteral("klasse-1-2.txt") : QStringLiteral("klasse-3-4.txt");
}

qsizetype fehlerartNachName(QStringView name) {
    const auto arten = fehlerarten();
    for (qsizetype i = 0; i < static_cast<qsizetype>(arten.size()); ++i) {
        if (name.compare(fehlerartName(i), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<qsizetype> wortschatzarten() {
    QList<qsizetype> arten;
    for (qsizetype i = 0; i < fehlerartNachName(u"Satzzeichen"); ++i)
        arten << i;
    return arten;
}

Wortschatz wortschatzLesen(const QByteArray& utf8, Stufe stufe, const QString& quelle) {
    Wortschatz bank;
    QStringDecoder dekodierer(QStringDecoder::Utf8);
    const QString text = dekodierer.decode(utf8);
    if (dekodierer.hasError()) {
        bank.maengel << Wortschatzmangel{quelle, Bankmangel::KeinUtf8};
        return bank;
    }
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    qsizetype art = -1;
    // By category, since a header may come twice.
    QHash<qsizetype, QSet<QString>> gesehen;
    for (qsizetype n = 0; n < zeilen.size(); ++n) {
        QString zeile = zeilen.at(n);
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (n == 0 && zeile.startsWith(QChar(0xFEFF)))
            zeile.remove(0, 1);
        const auto mangel = [&](Bankmangel m, std::optional<exercise::Befund> befund = {}) {
            bank.maengel << Wortschatzmangel{quelle, m, static_cast<int>(n + 1), zeile, befund};
        };
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.startsWith(QLatin1Char('[')) && zeile.endsWith(QLatin1Char(']'))) {
            art = fehlerartNachName(QStringView(zeile).sliced(1, zeile.size() - 2));
            if (!wortschatzarten().contains(art))
                art = -1;
            if (art < 0)
                mangel(Bankmangel::UnbekannteArt);
            continue;
        }
        if (art < 0) {
            mangel(Bankmangel::OhneArt);
        } else if (const std::optional<exercise::Befund> befund = exercise::aufgabePruefen(zeile)) {
            mangel(Bankmangel::NichtUebbar, befund);
        } else if (gesehen[art].contains(zeile)) {
            mangel(Bankmangel::Doppelt);
        } else {
            gesehen[art].insert(zeile);
            bank.woerter << Bankwort{zeile, art, stufe};
        }
    }
    ordnen(bank.woerter);
    return bank;
}

Wortschatz wortschatzLaden(const QString& ordner) {
    Wortschatz bank;
    const QDir dir(ordner);
    for (const Stufe s : stufen) {
        const QString datei = stufenDatei(s);
        if (ordner.isEmpty()) {
            bank.maengel << Wortschatzmangel{datei, Bankmangel::NichtLesbar};
            continue;
        }
        const ui::Dateiinhalt inhalt = ui::dateiLesen(dir.filePath(datei), hoechsteWortschatzgroesse);
        if (inhalt.fehler == ui::Dateifehler::ZuGross) {
            bank.maengel << Wortschatzmangel{datei, Bankmangel::ZuGross};
            continue;
        }
        if (!inhalt.gelesen()) {
            bank.maengel << Wortschatzmangel{datei, Bankmangel::NichtLesbar};
            continue;
        }
        const Wortschatz teil = wortschatzLesen(inhalt.bytes, s, datei);
        bank.woerter << teil.woerter;
        bank.maengel << teil.maengel;
    }
    ordnen(bank.woerter);
    return bank;
}

QList<Bankwort> wortschatzFiltern(const QList<Bankwort>& woerter, const QList<qsizetype>& arten,
                                  std::optional<Stufe> stufe) {
    QList<Bankwort> ergebnis;
    for (const Bankwort& w : woerter) {
        if ((arten.isEmpty() || arten.contains(w.fehlerart)) && (!stufe || w.stufe == *stufe))
            ergebnis << w;
    }
    return ergebnis;
}

QList<Bankwort> auslosen(const QList<Bankwort>& woerter, int anzahl, QRandomGenerator& zufall) {
    std::map<qsizetype, QList<Bankwort>> nachArt;
    for (const Bankwort& w : woerter)
        nachArt[w.fehlerart] << w;
    for (auto& [art, liste] : nachArt)
        std::shuffle(liste.begin(), liste.end(), zufall);
    // Round by round one word of each category, until enough are drawn or all are taken.
    QList<Bankwort> ausgelost;
    for (qsizetype runde = 0; ausgelost.size() < anzahl; ++runde) {
        bool weitere = false;
        for (const auto& [art, liste] : nachArt) {
            if (runde < liste.size() && ausgelost.size() < anzahl) {
                ausgelost << liste.at(runde);
                weitere = true;
            }
        }
        if (!weitere)
            break;
    }
    ordnen(ausgelost);
    return ausgelost;
}

} // namespace protocol
