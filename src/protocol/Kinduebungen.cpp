#include "protocol/Kinduebungen.h"

#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Klassenmatrix.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

namespace {

// The words of one exercise, each once: "Haus" and "haus" are one word to a child.
class Woerter {
public:
    explicit Woerter(int laenge) : laenge_(laenge) {}
    bool voll() const { return liste_.size() >= laenge_; }
    qsizetype anzahl() const { return liste_.size(); }
    bool hat(const QString& wort) const { return schon_.contains(schluessel(wort)); }
    void nehmen(const QString& wort, qsizetype bis) {
        if (liste_.size() < std::min<qsizetype>(bis, laenge_) && !hat(wort)) {
            schon_.insert(schluessel(wort));
            liste_ << wort;
        }
    }
    QStringList liste() const { return liste_; }

private:
    static QString schluessel(const QString& wort) {
        return wort.normalized(QString::NormalizationForm_C).toCaseFolded();
    }
    qsizetype laenge_;
    QStringList liste_;
    QSet<QString> schon_;
};

} // namespace

QStringList uebungswoerter(const Auswahl& laeufe, qsizetype art, Stufe stufe, const QList<Bankwort>& bank,
                           int laenge, QRandomGenerator& zufall) {
    QHash<QString, qint64> verfehlt, zuviel;
    qint64 alle = 0, uebergebraucht = 0;
    for (const Laufprotokoll* u : laeufe)
        for (const Eintrag& e : u->eintraege) {
            if (!e.stelle || e.stelle->wort.isEmpty() || (art >= 0 && e.art != art))
                continue;
            ++alle;
            // Without a category nothing is over-used: every word shows what went wrong.
            const bool ueber = art >= 0 && uebergebrauch(*e.stelle);
            uebergebraucht += ueber;
            ++(ueber ? zuviel : verfehlt)[e.stelle->wort];
        }
    const auto nichtUebbar = [](QHash<QString, qint64>::iterator wort) {
        return exercise::aufgabePruefen(wort.key()).has_value();
    };
    verfehlt.removeIf(nichtUebbar);
    zuviel.removeIf(nichtUebbar);
    const QStringList eigene = nachHaeufigkeit(verfehlt);
    const bool mehrKontrast = 2 * uebergebraucht > alle;
    // The words without the spelling a child over-used: its own, then the bank's contrast words.
    qsizetype kontrastziel = 0;
    if (uebergebraucht > 0) {
        const int anteil = mehrKontrast ? 100 - kontrastAnteilProzent : kontrastAnteilProzent;
        kontrastziel = (qsizetype(laenge) * anteil + 50) / 100;
    }
    const QList<Bankwort> passend =
        wortschatzFiltern(bank, art >= 0 ? QList<qsizetype>{art} : QList<qsizetype>{}, stufe);
    const auto ohne = [](QList<Bankwort> woerter, const Woerter& schon) {
        woerter.removeIf([&](const Bankwort& w) { return schon.hat(w.wort); });
        return woerter;
    };

    Woerter woerter(laenge);
    for (const QString& w : eigene)
        woerter.nehmen(w, laenge - kontrastziel);
    const qsizetype kontrastEnde = woerter.anzahl() + kontrastziel;
    for (const QString& w : nachHaeufigkeit(zuviel))
        woerter.nehmen(w, kontrastEnde);
    const qsizetype fehlend = kontrastEnde - woerter.anzahl();
    for (const Bankwort& w :
         auslosen(ohne(nachRolle(passend, Rolle::Kontrastwort), woerter), static_cast<int>(fehlend), zufall))
        woerter.nehmen(w.wort, kontrastEnde);
    // The child's own words come before the bank's when too few contrast words were found.
    for (const QString& w : eigene)
        woerter.nehmen(w, laenge);
    if (!woerter.voll()) {
        const int rest = laenge - static_cast<int>(woerter.anzahl());
        for (const Bankwort& w : auslosenMitKontrast(ohne(passend, woerter), rest, zufall, mehrKontrast))
            woerter.nehmen(w.wort, laenge);
    }
    return woerter.liste();
}

QStringList gruppenuebung(const QList<Kindzeile>& matrix, const Gruppe& g, const QList<Bankwort>& bank,
                          int laenge, QRandomGenerator& zufall) {
    if (g.art < 0 || g.kinder.isEmpty())
        return {};
    Auswahl laeufe;
    QStringList klassen;
    for (const qsizetype k : g.kinder) {
        const Tabellenzeile& kind = matrix.at(k).kind;
        klassen << kind.klasse;
        laeufe << kind.laeufe;
    }
    return uebungswoerter(laeufe, g.art, stufeFuerKlassen(klassen), bank, laenge, zufall);
}

QList<Kinduebung> kinduebungen(const Auswahl& auswahl, int laenge, const QList<Bankwort>& bank) {
    // Each child's practices and errors by category are gathered in one pass in the order the
    // practices lie in memory: a school year is too large to be walked child by child.
    QHash<QString, Auswahl> vonKind;
    QHash<QString, QHash<qsizetype, qint64>> artenVonKind;
    Auswahl vertreter; // one practice per child is enough to order them as jeKind does
    const QList<qsizetype> bankarten = wortschatzarten();
    for (const Laufprotokoll* u : auswahl) {
        auto kind = vonKind.find(u->schluessel);
        if (kind == vonKind.end()) {
            kind = vonKind.insert(u->schluessel, {});
            vertreter << u;
        }
        *kind << u;
        for (const Eintrag& e : u->eintraege)
            if (e.stelle && bankarten.contains(e.art))
                ++artenVonKind[u->schluessel][e.art];
    }
    QList<Kinduebung> liste;
    QSet<QString> vergeben; // folder names in lower case: a school share may not tell case apart
    for (const Laufprotokoll* kind : nachKind(vertreter)) {
        const Auswahl laeufe = vonKind.take(kind->schluessel);
        if (!hatKinduebung(laeufe))
            continue;
        const QHash<qsizetype, qint64> arten = artenVonKind.take(kind->schluessel);
        qsizetype schwaechste = -1;
        for (const qsizetype a : bankarten)
            if (arten.value(a) > (schwaechste < 0 ? 0 : arten.value(schwaechste)))
                schwaechste = a;
        // Seeded by the child, so that the same protocols give the same exercise.
        QRandomGenerator zufall(static_cast<quint32>(qHash(kind->schluessel, 0)));
        QStringList woerter =
            uebungswoerter(laeufe, schwaechste, stufeFuerKlassen({kind->klasse}), bank, laenge, zufall);
        if (woerter.isEmpty()) // the weakest category's words cannot be practised: any of its own
            woerter = uebungswoerter(laeufe, -1, stufeFuerKlassen({kind->klasse}), {}, laenge, zufall);
        QString ordner = kindordner(kind->name, kind->klasse);
        const QString stamm = ordner;
        for (int n = 2; vergeben.contains(ordner.toLower()); ++n)
            ordner = u"%1 (%2)"_s.arg(stamm).arg(n);
        vergeben.insert(ordner.toLower());
        liste << Kinduebung{kind->name, kind->klasse, schwaechste, woerter, ordner};
    }
    return liste;
}

bool hatKinduebung(const Auswahl& auswahl) {
    QSet<QString> geprueft; // a word is checked once, however often it was got wrong
    for (const Laufprotokoll* u : auswahl)
        for (const Eintrag& e : u->eintraege)
            if (e.stelle && !e.stelle->wort.isEmpty() && !geprueft.contains(e.stelle->wort)) {
                if (!exercise::aufgabePruefen(e.stelle->wort))
                    return true;
                geprueft.insert(e.stelle->wort);
            }
    return false;
}

QByteArray kinduebungDatei(const Kinduebung& uebung) {
    return exercise::wortlisteKodieren(uebung.woerter.join(u'\n').toUtf8()).datei;
}

QString kindordner(const QString& name, const QString& klasse) {
    const QString ordner = kindDateiname(name, klasse, {}).trimmed();
    return ordner.isEmpty() ? u"Ohne Namen"_s : ordner;
}

QString meineWoerterDatei(const QDate& tag) {
    return u"Meine Wörter %1.mvl"_s.arg(tag.toString(u"dd.MM"_s));
}

ui::Ablagebericht kinduebungenAblegen(const QList<Kinduebung>& kinder, const QString& ordner,
                                      const QDate& tag, const ui::Ablageweg& weg) {
    QList<ui::Ablagedatei> dateien;
    dateien.reserve(kinder.size());
    for (const Kinduebung& k : kinder)
        dateien << ui::Ablagedatei{k.ordner + u'/' + meineWoerterDatei(tag), kinduebungDatei(k)};
    return ui::ablegenFrei(ordner, dateien, weg);
}

} // namespace protocol
