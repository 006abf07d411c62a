#include "protocol/Bericht.h"

#include "protocol/Klassenmatrix.h"
#include "ui/Json.h"

#include <QIODevice>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

bool berichtJson(QIODevice& ziel, const Klassenauswertung& auswertung,
                 const std::function<QString(const Protokollergebnis&)>& grundText,
                 const Zeitraum& zeitraum) {
    ui::JsonSchreiber json(ziel);
    json.anfang('{').anfang('[', u"protocols"_s);
    const Auswahl auswahl = imZeitraum(alle(auswertung.laeufe()), zeitraum);
    for (const Laufprotokoll* lauf : nachKind(auswahl)) {
        const Laufprotokoll& u = *lauf;
        const Protokoll& p = u.protokoll;
        json.anfang('{').text(u"file"_s, u.datei).text(u"child"_s, u.name).text(u"class"_s, u.klasse);
        if (u.datum.isValid())
            json.text(u"date"_s, u.datum.toOffsetFromUtc(u.datum.offsetFromUtc()).toString(Qt::ISODate));
        else
            json.leer(u"date"_s);
        json.anfang('[', u"notes"_s);
        for (const QString& notiz : u.notizen)
            json.text({}, notiz);
        json.ende(']')
            .text(u"time"_s, p.uebungszeit)
            .zahl(u"tasks"_s, p.zahlen.aufgaben)
            .zahl(u"errorFree"_s, p.zahlen.fehlerfrei)
            .zahl(u"withErrors"_s, p.zahlen.mitFehler)
            .zahl(u"errors"_s, p.zahlen.fehler)
            .zahl(u"hints"_s, p.zahlen.zusatzanzeigen)
            .anfang('[', u"entries"_s);
        for (const Eintrag& e : u.eintraege) {
            json.anfang('{').text(u"entry"_s, e.text);
            if (e.stelle)
                json.text(u"word"_s, e.stelle->wort)
                    .text(u"expected"_s, QString(e.stelle->erwartet))
                    .text(u"placed"_s, QString(e.stelle->gelegt));
            else
                json.leer(u"word"_s).leer(u"expected"_s).leer(u"placed"_s);
            json.text(u"category"_s, fehlerartName(e.art)).ende('}');
        }
        json.ende(']').ende('}');
    }
    json.ende(']');

    const Profil pr = profil(auswahl);
    json.anfang('{', u"categories"_s);
    for (qsizetype i = 0; i < pr.anzahl.size(); ++i)
        json.zahl(fehlerartName(i), pr.anzahl.at(i));
    json.ende('}').anfang('[', u"children"_s);
    for (const Kindzeile& zeile : klassenmatrix(auswahl)) {
        const Tabellenzeile& kind = zeile.kind;
        QList<qint64> anzahl(static_cast<qsizetype>(fehlerarten().size()) + 1, 0);
        for (const Laufprotokoll* u : kind.laeufe)
            for (const Eintrag& e : u->eintraege)
                ++anzahl[e.art];
        json.anfang('{')
            .text(u"child"_s, kind.name)
            .text(u"class"_s, kind.klasse)
            .zahl(u"practices"_s, kind.laeufe.size())
            .zahl(u"tasks"_s, kind.zahlen.aufgaben)
            .zahl(u"errors"_s, kind.zahlen.fehler)
            .zahl(u"hints"_s, kind.zahlen.zusatzanzeigen)
            .anfang('{', u"categories"_s);
        for (qsizetype i = 0; i < anzahl.size(); ++i)
            json.zahl(fehlerartName(i), anzahl.at(i));
        // A child without a task has no step: null, as for a child of the list who did not practise.
        json.ende('}').anfang('{', u"steps"_s);
        for (qsizetype i = 0; i < anzahl.size(); ++i)
            if (const std::optional<int> stufe = zeile.stufe(i))
                json.zahl(fehlerartName(i), *stufe);
            else
                json.leer(fehlerartName(i));
        json.ende('}').anfang('[', u"names"_s);
        for (const QString& name : geschriebeneNamen(kind.laeufe))
            json.text({}, name);
        json.ende(']').ende('}');
    }
    for (const Listenkind& kind : nochNichtGeuebt(auswertung.klassenliste(), auswahl)) {
        json.anfang('{')
            .text(u"child"_s, kind.name)
            .text(u"class"_s, kind.klasse)
            .zahl(u"practices"_s, 0)
            .zahl(u"tasks"_s, 0)
            .zahl(u"errors"_s, 0)
            .zahl(u"hints"_s, 0)
            .anfang('{', u"categories"_s);
        for (qsizetype i = 0; i <= static_cast<qsizetype>(fehlerarten().size()); ++i)
            json.zahl(fehlerartName(i), 0);
        json.ende('}').anfang('{', u"steps"_s);
        for (qsizetype i = 0; i <= static_cast<qsizetype>(fehlerarten().size()); ++i)
            json.leer(fehlerartName(i));
        json.ende('}').anfang('[', u"names"_s).ende(']').ende('}');
    }
    json.ende(']').anfang('[', u"words"_s);
    for (const Fehlerwort& w : fehlerwoerter(auswahl))
        json.anfang('{')
            .text(u"word"_s, w.wort)
            .zahl(u"errors"_s, w.fehler)
            .zahl(u"children"_s, w.kinder)
            .ende('}');
    json.ende(']').anfang('[', u"unread"_s);
    for (const NichtGelesen& n : auswertung.nichtGelesen())
        json.anfang('{').text(u"file"_s, n.datei).text(u"reason"_s, grundText(n.ergebnis)).ende('}');
    json.ende(']').anfang('[', u"duplicates"_s);
    for (const Doppelt& d : auswertung.doppelte())
        json.anfang('{').text(u"file"_s, d.datei).text(u"same_as"_s, d.gleichWie).ende('}');
    json.ende(']').ende('}');
    return json.fertig();
}

QString spalten(QList<QStringList> zeilen, int zahlen, int texte,
                const std::function<QString(const QString&)>& sicher) {
    QList<qsizetype> breite;
    for (QStringList& z : zeilen)
        for (qsizetype s = 0; s < z.size(); ++s) {
            z[s] = sicher(z.at(s));
            if (breite.size() <= s)
                breite << 0;
            breite[s] = std::max(breite[s], z.at(s).size());
        }
    QString text;
    for (const QStringList& z : std::as_const(zeilen)) {
        QString zeile;
        for (qsizetype s = 0; s < z.size(); ++s) {
            if (s)
                zeile += u"  "_s;
            zeile += s < zahlen || s >= texte ? z.at(s).leftJustified(breite.at(s))
                                              : z.at(s).rightJustified(breite.at(s));
        }
        text += zeile.trimmed() + u'\n';
    }
    return text;
}

QString berichtText(const Klassenauswertung& auswertung, const std::function<QString(const QString&)>& sicher,
                    const Zeitraum& zeitraum) {
    const qsizetype n = auswertung.laeufe().size();
    QString text = QString::number(n) + (n == 1 ? u" protocol read\n"_s : u" protocols read\n"_s);
    const Auswahl auswahl = imZeitraum(alle(auswertung.laeufe()), zeitraum);
    if (auswahl.size() != n)
        text += u"%1 of them in the period\n"_s.arg(auswahl.size());
    const QList<Listenkind> ohne = nochNichtGeuebt(auswertung.klassenliste(), auswahl);
    if (!ohne.isEmpty()) {
        QStringList namen;
        for (const Listenkind& k : ohne)
            namen << sicher(k.name) + (k.klasse.isEmpty() ? QString() : u' ' + sicher(k.klasse));
        text += u"Not practised yet: "_s + namen.join(u", "_s) + u'\n';
    }
    if (auswahl.isEmpty())
        return text;

    QList<QStringList> tabelle{{}};
    for (int s = 0; s < spaltenzahl; ++s)
        tabelle[0] << spaltentitel(s);
    for (const Tabellenzeile& z : jeLauf(auswahl)) {
        tabelle << QStringList();
        for (int s = 0; s < spaltenzahl; ++s)
            tabelle.last() << zelle(z, s);
    }
    text += u'\n' + spalten(tabelle, Uebungszeit, Notizen, sicher);

    const Profil p = profil(auswahl);
    text += u"\nError profile of %1 error lines:\n"_s.arg(p.eintraege);
    QList<QStringList> arten;
    for (qsizetype i = 0; i < p.anzahl.size(); ++i)
        arten << QStringList{fehlerartName(i), QString::number(p.anzahl.at(i)),
                             p.woerter.at(i).join(u", "_s)};
    text += spalten(arten, 1, 2, sicher);

    const QList<Fehlerwort> woerter = fehlerwoerter(auswahl);
    if (!woerter.isEmpty()) {
        text += u"\nWords with errors (errors, children):\n"_s;
        QList<QStringList> liste;
        for (const Fehlerwort& w : woerter)
            liste << QStringList{w.wort, QString::number(w.fehler), QString::number(w.kinder)};
        text += spalten(liste, 1, 1000, sicher);
    }
    return text;
}

} // namespace protocol
