#include "protocol/Bericht.h"

#include "ui/Steuerzeichen.h"

#include <QIODevice>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

namespace {

// JSON written as it is produced: the report of a large class never exists whole in memory.
class JsonSchreiber {
public:
    explicit JsonSchreiber(QIODevice& ziel) : ziel_(ziel) {}
    ~JsonSchreiber() { leeren(); }

    // Members of an object are given a key; elements of an array none.
    JsonSchreiber& anfang(char klammer, const QString& schluessel = {}) {
        element(schluessel);
        puffer_ += klammer;
        erstes_ = true;
        ++tiefe_;
        return *this;
    }
    JsonSchreiber& ende(char klammer) {
        --tiefe_;
        if (!erstes_)
            einruecken();
        puffer_ += klammer;
        erstes_ = false;
        return *this;
    }
    JsonSchreiber& text(const QString& schluessel, const QString& wert) {
        element(schluessel);
        zeichenkette(wert);
        return *this;
    }
    JsonSchreiber& zahl(const QString& schluessel, qint64 wert) {
        element(schluessel);
        puffer_ += QByteArray::number(wert);
        return *this;
    }
    JsonSchreiber& leer(const QString& schluessel) {
        element(schluessel);
        puffer_ += "null";
        return *this;
    }
    bool fertig() {
        puffer_ += '\n';
        leeren();
        return gelungen_;
    }

private:
    void element(const QString& schluessel) {
        if (!erstes_)
            puffer_ += ',';
        erstes_ = false;
        if (tiefe_ > 0)
            einruecken();
        if (!schluessel.isNull()) {
            zeichenkette(schluessel);
            puffer_ += ": ";
        }
        if (puffer_.size() > 64 * 1024)
            leeren();
    }
    void einruecken() {
        puffer_ += '\n';
        puffer_ += QByteArray(4 * tiefe_, ' ');
    }
    // Control characters, bidi overrides and halves of characters (the kept bytes of file names
    // that are no UTF-8) are escaped; everything else is UTF-8.
    void zeichenkette(const QString& wert) {
        puffer_ += '"';
        qsizetype lauf = 0;
        const auto bisher = [&](qsizetype i) {
            puffer_ += QStringView(wert).sliced(lauf, i - lauf).toUtf8();
            lauf = i + 1;
        };
        for (qsizetype i = 0; i < wert.size(); ++i) {
            const char16_t c = wert.at(i).unicode();
            const bool paar = QChar::isHighSurrogate(c) && i + 1 < wert.size() &&
                              QChar::isLowSurrogate(wert.at(i + 1).unicode());
            if (paar) {
                ++i;
                continue;
            }
            if (c == u'"' || c == u'\\') {
                bisher(i);
                puffer_ += '\\';
                puffer_ += static_cast<char>(c);
            } else if (ui::steuerzeichen(c) || QChar::isSurrogate(c)) {
                bisher(i);
                puffer_ += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
            }
        }
        bisher(wert.size());
        puffer_ += '"';
    }
    void leeren() {
        if (!puffer_.isEmpty() && ziel_.write(puffer_) != puffer_.size())
            gelungen_ = false;
        puffer_.clear();
    }

    QIODevice& ziel_;
    QByteArray puffer_;
    int tiefe_ = 0;
    bool erstes_ = true;
    bool gelungen_ = true;
};

} // namespace

bool berichtJson(QIODevice& ziel, const Klassenauswertung& auswertung,
                 const std::function<QString(const Protokollergebnis&)>& grundText) {
    JsonSchreiber json(ziel);
    json.anfang('{').anfang('[', u"protocols"_s);
    const Auswahl auswahl = alle(auswertung.uebungen());
    for (const Uebungsprotokoll* uebung : nachKind(auswahl)) {
        const Uebungsprotokoll& u = *uebung;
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
    for (const Tabellenzeile& kind : jeKind(auswahl)) {
        QList<qint64> anzahl(static_cast<qsizetype>(fehlerarten().size()) + 1, 0);
        for (const Uebungsprotokoll* u : kind.uebungen)
            for (const Eintrag& e : u->eintraege)
                ++anzahl[e.art];
        json.anfang('{')
            .text(u"child"_s, kind.name)
            .text(u"class"_s, kind.klasse)
            .zahl(u"practices"_s, kind.uebungen.size())
            .zahl(u"tasks"_s, kind.zahlen.aufgaben)
            .zahl(u"errors"_s, kind.zahlen.fehler)
            .zahl(u"hints"_s, kind.zahlen.zusatzanzeigen)
            .anfang('{', u"categories"_s);
        for (qsizetype i = 0; i < anzahl.size(); ++i)
            json.zahl(fehlerartName(i), anzahl.at(i));
        json.ende('}').ende('}');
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
    json.ende(']').ende('}');
    return json.fertig();
}

} // namespace protocol
