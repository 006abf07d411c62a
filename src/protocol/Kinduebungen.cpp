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

// What a child's errors tell of a category: how many, and how many over-used its spelling.
struct Artfehler {
    qint64 alle = 0;
    qint64 zuviel = 0;
};

// Contrast words of the bank for a child with these errors: first of the categories whose
// spelling the child mostly over-uses, then of the others; none of the child's own words.
QStringList kontrastwoerter(const QList<Bankwort>& bank, const QHash<qsizetype, Artfehler>& arten,
                            const QString& klasse, const QStringList& eigene, qsizetype anzahl,
                            QRandomGenerator& zufall) {
    QList<qsizetype> zuerst, dann;
    for (auto a = arten.cbegin(); a != arten.cend(); ++a)
        (2 * a->zuviel > a->alle ? zuerst : dann) << a.key();
    const QList<Bankwort> kontrast = nachRolle(bank, Rolle::Kontrastwort);
    const Stufe stufe = stufeFuerKlassen({klasse});
    QStringList woerter;
    for (const QList<qsizetype>& teil : {zuerst, dann}) {
        if (teil.isEmpty())
            continue;
        QList<Bankwort> wahl = wortschatzFiltern(kontrast, teil, stufe);
        wahl.removeIf([&](const Bankwort& w) { return eigene.contains(w.wort) || woerter.contains(w.wort); });
        for (const Bankwort& w : auslosen(wahl, static_cast<int>(anzahl - woerter.size()), zufall))
            woerter << w.wort;
    }
    return woerter;
}

} // namespace

QList<Kinduebung> kinduebungen(const Auswahl& auswahl, qsizetype hoechstens, const QList<Bankwort>& bank) {
    // Each child's words are counted in one pass in the order the practices lie in memory: a
    // school year is too large to be walked child by child without waiting on the memory.
    QHash<QString, QHash<QString, qint64>> vonKind;
    QHash<QString, QHash<qsizetype, Artfehler>> artenVonKind;
    // The children as jeKind groups and orders them; one practice each is enough to order them,
    // as a child's practices share its class and name.
    Auswahl vertreter;
    for (const Laufprotokoll* u : auswahl) {
        auto kind = vonKind.find(u->schluessel);
        if (kind == vonKind.end()) {
            kind = vonKind.insert(u->schluessel, {});
            vertreter << u;
        }
        for (const Eintrag& e : u->eintraege) {
            if (e.stelle && !e.stelle->wort.isEmpty())
                ++(*kind)[e.stelle->wort];
            if (e.stelle && !bank.isEmpty() && wortschatzarten().contains(e.art)) {
                Artfehler& a = artenVonKind[u->schluessel][e.art];
                ++a.alle;
                a.zuviel += uebergebrauch(*e.stelle);
            }
        }
    }
    QList<Kinduebung> liste;
    QSet<QString> vergeben; // file names in lower case: a school share may not tell case apart
    for (const Laufprotokoll* kind : nachKind(vertreter)) {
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
        const qsizetype hoechstzahl = std::min<qsizetype>(hoechstens, hoechsteKinduebung);
        QStringList woerter = nachHaeufigkeit(fehler);
        const QHash<qsizetype, Artfehler> arten = artenVonKind.take(kind->schluessel);
        if (!arten.isEmpty()) {
            // Three contrast words to each seven of the child's own, within the limit.
            qsizetype eigene = std::min(woerter.size(), hoechstzahl);
            qsizetype kontrast = (eigene * kontrastAnteilProzent + (100 - kontrastAnteilProzent) / 2) /
                                 (100 - kontrastAnteilProzent);
            if (eigene + kontrast > hoechstzahl) {
                // Rounded down, so that a short exercise keeps the child's own words.
                kontrast = hoechstzahl * kontrastAnteilProzent / 100;
                eigene = hoechstzahl - kontrast;
            }
            woerter = woerter.mid(0, eigene);
            // Seeded by the child, so that the same protocols give the same exercises.
            QRandomGenerator zufall(static_cast<quint32>(qHash(kind->schluessel, 0)));
            woerter << kontrastwoerter(bank, arten, kind->klasse, woerter, kontrast, zufall);
        }
        liste << Kinduebung{kind->name, kind->klasse, woerter.mid(0, hoechstzahl), datei};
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

QString fehlerwortdatei(const QString& name, const QString& klasse) {
    return kindDateiname(name, klasse, u"Fehlerwörter.mvl"_s);
}

ui::Ablagebericht kinduebungenAblegen(const QList<Kinduebung>& kinder, const QString& ordner,
                                      const ui::Ablageweg& weg) {
    QList<ui::Ablagedatei> dateien;
    dateien.reserve(kinder.size());
    for (const Kinduebung& k : kinder)
        dateien << ui::Ablagedatei{k.datei, kinduebungDatei(k)};
    return ui::ablegen(ordner, dateien, weg);
}

} // namespace protocol
