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

// One entry "Wort | Rolle | Strategie | Beweisform | Merkmal; Merkmal"; empty when a field
// names nothing the bank knows or a proof is missing.
std::optional<Bankwort> eintragLesen(const QString& zeile, qsizetype art, Stufe stufe) {
    if (!zeile.contains(QLatin1Char('|')))
        return Bankwort{zeile, art, stufe};
    const QStringList felder = zeile.split(QLatin1Char('|'));
    if (felder.size() > 5)
        return std::nullopt;
    const auto feld = [&](qsizetype i) { return i < felder.size() ? felder.at(i).trimmed() : QString(); };
    Bankwort w{felder.first(), art, stufe};
    while (w.wort.endsWith(QLatin1Char(' ')))
        w.wort.chop(1);
    if (felder.size() > 1) {
        const std::optional<Rolle> rolle = rolleAusName(feld(1));
        if (!rolle)
            return std::nullopt;
        w.rolle = *rolle;
    }
    if (felder.size() > 2) {
        const std::optional<Strategie> strategie = strategieAusName(feld(2));
        if (!strategie)
            return std::nullopt;
        w.strategie = *strategie;
    }
    w.beweis = feld(3);
    if (brauchtBeweis(w.strategie) && w.beweis.isEmpty())
        return std::nullopt;
    for (const QString& m : feld(4).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString merkmal = m.trimmed();
        const qsizetype andere = fehlerartNachName(merkmal);
        const bool bekannt = (andere != art && wortschatzarten().contains(andere)) ||
                             (merkmal == QStringView(hoerbaresH) && art == fehlerartNachName(u"Dehnungs-h"));
        if (!bekannt || w.merkmale.contains(merkmal))
            return std::nullopt;
        w.merkmale << merkmal;
    }
    return w;
}

} // namespace

QString rollenName(Rolle rolle) {
    switch (rolle) {
    case Rolle::Regelwort:
        return QStringLiteral("Regelwort");
    case Rolle::Merkwort:
        return QStringLiteral("Merkwort");
    case Rolle::Kontrastwort:
        return QStringLiteral("Kontrastwort");
    }
    return {};
}

std::optional<Rolle> rolleAusName(QStringView name) {
    for (const Rolle r : rollen) {
        if (name == rollenName(r))
            return r;
    }
    return std::nullopt;
}

QString strategieName(Strategie strategie) {
    switch (strategie) {
    case Strategie::Keine:
        return {};
    case Strategie::SilbenSprechen:
        return QStringLiteral("Silben sprechen");
    case Strategie::Verlaengern:
        return QStringLiteral("verlängern");
    case Strategie::Ableiten:
        return QStringLiteral("ableiten");
    case Strategie::Merken:
        return QStringLiteral("merken");
    case Strategie::Nomenprobe:
        return QStringLiteral("Nomenprobe");
    case Strategie::Wortbausteine:
        return QStringLiteral("Wortbausteine");
    }
    return {};
}

std::optional<Strategie> strategieAusName(QStringView name) {
    for (const Strategie s : strategien) {
        if (name == strategieName(s))
            return s;
    }
    return std::nullopt;
}

bool brauchtBeweis(Strategie strategie) {
    return strategie == Strategie::Verlaengern || strategie == Strategie::Ableiten;
}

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

Wortschatz wortschatzLesen(const QByteArray& utf8, Stufe stufe, const QString& quelle,
                           const QSet<QString>& frueher) {
    Wortschatz bank;
    QStringDecoder dekodierer(QStringDecoder::Utf8);
    const QString text = dekodierer.decode(utf8);
    if (dekodierer.hasError()) {
        bank.maengel << Wortschatzmangel{quelle, Bankmangel::KeinUtf8};
        return bank;
    }
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    qsizetype art = -1;
    // Over all categories and levels: a word has one home.
    QSet<QString> gesehen = frueher;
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
            continue;
        }
        const std::optional<Bankwort> wort = eintragLesen(zeile, art, stufe);
        if (!wort) {
            mangel(Bankmangel::FalscheAngabe);
        } else if (const std::optional<exercise::Befund> befund = exercise::aufgabePruefen(wort->wort)) {
            mangel(Bankmangel::NichtUebbar, befund);
        } else if (gesehen.contains(wort->wort)) {
            mangel(Bankmangel::Doppelt);
        } else {
            gesehen.insert(wort->wort);
            bank.woerter << *wort;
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
        // A word in both levels would come twice in a draw over both.
        QSet<QString> frueher;
        for (const Bankwort& w : std::as_const(bank.woerter))
            frueher.insert(w.wort);
        const Wortschatz teil = wortschatzLesen(inhalt.bytes, s, datei, frueher);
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

QList<Bankwort> nachRolle(const QList<Bankwort>& woerter, Rolle rolle) {
    QList<Bankwort> ergebnis;
    for (const Bankwort& w : woerter) {
        if (w.rolle == rolle)
            ergebnis << w;
    }
    return ergebnis;
}

QList<Bankwort> auslosen(const QList<Bankwort>& woerter, int anzahl, QRandomGenerator& zufall) {
    std::map<qsizetype, QList<Bankwort>> nachArt;
    QSet<QString> einmal;
    for (const Bankwort& w : woerter) {
        if (!einmal.contains(w.wort)) {
            einmal.insert(w.wort);
            nachArt[w.fehlerart] << w;
        }
    }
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

QList<Bankwort> auslosenMitKontrast(const QList<Bankwort>& woerter, int anzahl, QRandomGenerator& zufall,
                                    bool mehrKontrast) {
    QList<Bankwort> kontrast = nachRolle(woerter, Rolle::Kontrastwort);
    QList<Bankwort> regel;
    for (const Bankwort& w : woerter) {
        if (w.rolle != Rolle::Kontrastwort)
            regel << w;
    }
    const int anteil = mehrKontrast ? 100 - kontrastAnteilProzent : kontrastAnteilProzent;
    const int kontrastZahl = std::min<int>((anzahl * anteil + 50) / 100, static_cast<int>(kontrast.size()));
    QList<Bankwort> ausgelost = auslosen(regel, anzahl - kontrastZahl, zufall);
    QSet<QString> schon;
    for (const Bankwort& w : std::as_const(ausgelost))
        schon.insert(w.wort);
    kontrast.removeIf([&](const Bankwort& w) { return schon.contains(w.wort); });
    // The contrast words fill up what the rule words left.
    ausgelost << auslosen(kontrast, anzahl - static_cast<int>(ausgelost.size()), zufall);
    ordnen(ausgelost);
    return ausgelost;
}

} // namespace protocol
