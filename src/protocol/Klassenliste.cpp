#include "protocol/Klassenliste.h"

#include "protocol/Kinder.h"
#include "ui/Steuerzeichen.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

namespace {

std::optional<Listenmangel> mangelAn(QStringView zeile) {
    if (zeile.size() >= hoechsteListenzeile)
        return Listenmangel::ZuLang;
    if (std::ranges::any_of(zeile, [](QChar c) { return ui::steuerzeichen(c.unicode()); }))
        return Listenmangel::Steuerzeichen;
    return std::nullopt;
}

// The class as a header names it, "Klasse" before it allowed; empty when it is none.
std::optional<QString> klasseAus(QStringView text) {
    static const QRegularExpression muster(u"^(?:Klasse\\s*|Kl\\.\\s*)?(\\d{1,2}\\s?\\p{L}?)$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringView getrimmt = text.trimmed();
    if (getrimmt.isEmpty())
        return QString();
    const QRegularExpressionMatch treffer = muster.match(getrimmt.toString());
    if (!treffer.hasMatch())
        return std::nullopt;
    return klasseNormalisieren(treffer.capturedView(1));
}

} // namespace

Klassenliste klassenlisteAusBytes(const QByteArray& bytes) {
    Klassenliste liste;
    liste.stand = {true, bytes};
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QSet<QString> bekannt;
    int nummer = 0;
    while (!rest.isEmpty()) {
        ++nummer;
        const qsizetype ende = rest.indexOf('\n');
        QByteArrayView roh = ende < 0 ? rest : rest.first(ende);
        rest = ende < 0 ? QByteArrayView() : rest.sliced(ende + 1);
        if (roh.endsWith('\r'))
            roh.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString zeile = utf8.decode(roh);
        if (utf8.hasError()) {
            liste.abgelehnt << Listenzeile{nummer, Listenmangel::KeinUtf8};
            continue;
        }
        const QStringView text = QStringView(zeile).trimmed();
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        if (const std::optional<Listenmangel> mangel = mangelAn(zeile)) {
            liste.abgelehnt << Listenzeile{nummer, *mangel};
            continue;
        }
        const qsizetype trenner = text.indexOf(u';');
        const QString name = (trenner < 0 ? text : text.first(trenner)).toString().simplified();
        if (name.isEmpty()) {
            liste.abgelehnt << Listenzeile{nummer, Listenmangel::OhneName};
            continue;
        }
        const std::optional<QString> klasse = trenner < 0 ? QString() : klasseAus(text.sliced(trenner + 1));
        if (!klasse) {
            liste.abgelehnt << Listenzeile{nummer, Listenmangel::KeineKlasse};
            continue;
        }
        const QString schluessel = kindschluessel({name, *klasse});
        if (bekannt.contains(schluessel)) {
            liste.abgelehnt << Listenzeile{nummer, Listenmangel::Doppelt};
            continue;
        }
        bekannt.insert(schluessel);
        liste.kinder << Listenkind{name, *klasse};
    }
    return liste;
}

Klassenliste klassenlisteLesen(const QString& ordner) {
    const ui::Dateiinhalt datei =
        ui::dateiLesen(QDir(ordner).filePath(klassenlistenname), hoechsteKlassenlistengroesse);
    if (!datei.gelesen()) {
        Klassenliste liste;
        liste.dateifehler = datei.fehler;
        liste.groesse = datei.groesse;
        // A list that is there but cannot be read must not be taken for none when saving.
        liste.stand.vorhanden = datei.fehler != ui::Dateifehler::Fehlt;
        return liste;
    }
    return klassenlisteAusBytes(datei.bytes);
}

QByteArray klassenlisteBytes(const QList<Listenkind>& kinder) {
    QString text = u"# Klassenliste: ein Kind je Zeile, Name;Klasse\n"_s;
    for (const Listenkind& kind : kinder)
        text += kind.name + u';' + kind.klasse + u'\n';
    return QStringEncoder(QStringEncoder::Utf8).encode(text);
}

Listenspeicherung klassenlisteSpeichern(const QString& ordner, const QList<Listenkind>& kinder,
                                        const Listenstand& gelesen) {
    const QString pfad = QDir(ordner).filePath(klassenlistenname);
    const QByteArray bytes = klassenlisteBytes(kinder);
    Listenspeicherung speicherung;
    if (!gelesen.vorhanden) {
        speicherung.ergebnis = ui::dateiAnlegen(pfad, bytes);
        speicherung.geaendert =
            !speicherung.ergebnis && speicherung.ergebnis.grund == ui::Schreibfehler::Vergeben;
    } else {
        const ui::Dateiinhalt jetzt = ui::dateiLesen(pfad, hoechsteKlassenlistengroesse);
        if (!jetzt.gelesen() || jetzt.bytes != gelesen.bytes) {
            speicherung.geaendert = true;
            speicherung.ergebnis =
                ui::Schreibergebnis(u"Die Klassenliste wurde inzwischen an anderer Stelle geändert."_s,
                                    ui::Schreibfehler::Vergeben);
            return speicherung;
        }
        speicherung.ergebnis = ui::dateiSchreiben(pfad, bytes);
    }
    if (speicherung.ergebnis)
        speicherung.stand = {true, bytes};
    return speicherung;
}

QString listenmangelText(const Listenzeile& zeile) {
    QString grund;
    switch (zeile.mangel) {
    case Listenmangel::KeinUtf8:
        grund = u"ist nicht als UTF-8 gespeichert"_s;
        break;
    case Listenmangel::Steuerzeichen:
        grund = u"enthält Steuerzeichen"_s;
        break;
    case Listenmangel::ZuLang:
        grund = u"ist mit %1 oder mehr Zeichen zu lang für einen Namen"_s.arg(hoechsteListenzeile);
        break;
    case Listenmangel::OhneName:
        grund = u"nennt keinen Namen"_s;
        break;
    case Listenmangel::KeineKlasse:
        grund = u"nennt nach dem Semikolon keine Klasse wie „2b“"_s;
        break;
    case Listenmangel::Doppelt:
        grund = u"nennt ein Kind, das schon weiter oben steht"_s;
        break;
    }
    return u"Zeile %1 %2."_s.arg(zeile.zeile).arg(grund);
}

} // namespace protocol
