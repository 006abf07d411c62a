#include "protocol/Kinduebungen.h"

#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

QList<Kinduebung> kinduebungen(const Auswahl& auswahl, qsizetype hoechstens) {
    // Each child's words are counted in one pass in the order the practices lie in memory: a
    // school year is too large to be walked child by child without waiting on the memory.
    QHash<QString, QHash<QString, qint64>> vonKind;
    // The children as jeKind groups and orders them; one practice each is enough to order them,
    // as a child's practices share its class and name.
    Auswahl vertreter;
    for (const Laufprotokoll* u : auswahl) {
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
        liste << Kinduebung{
            kind->name, kind->klasse,
            nachHaeufigkeit(fehler).mid(0, std::min<qsizetype>(hoechstens, hoechsteKinduebung)), datei};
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
