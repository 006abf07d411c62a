#include "protocol/Klassenliste.h"

#include "protocol/Kinder.h"
#include "ui/Steuerzeichen.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <variant>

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

// Calls zeile with each line that is neither empty nor a comment, its number and its text
// trimmed; the line refused as the result says.
void zeilenLesen(const QByteArray& bytes, QList<Listenzeile>& abgelehnt,
                 const std::function<std::optional<Listenmangel>(QStringView)>& zeile) {
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    int nummer = 0;
    while (!rest.isEmpty()) {
        ++nummer;
        const qsizetype ende = rest.indexOf('\n');
        QByteArrayView roh = ende < 0 ? rest : rest.first(ende);
        rest = ende < 0 ? QByteArrayView() : rest.sliced(ende + 1);
        if (roh.endsWith('\r'))
            roh.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(roh);
        if (utf8.hasError()) {
            abgelehnt << Listenzeile{nummer, Listenmangel::KeinUtf8};
            continue;
        }
        const QStringView getrimmt = QStringView(text).trimmed();
        if (getrimmt.isEmpty() || getrimmt.startsWith(u'#'))
            continue;
        std::optional<Listenmangel> mangel = mangelAn(text);
        if (!mangel)
            mangel = zeile(getrimmt);
        if (mangel)
            abgelehnt << Listenzeile{nummer, *mangel};
    }
}

// "Name;Klasse" or "Name" of a line, or why it is none.
std::variant<Listenkind, Listenmangel> kindAus(QStringView text) {
    const qsizetype trenner = text.indexOf(u';');
    const QString name = (trenner < 0 ? text : text.first(trenner)).toString().simplified();
    if (name.isEmpty())
        return Listenmangel::OhneName;
    const std::optional<QString> klasse = trenner < 0 ? QString() : klasseAus(text.sliced(trenner + 1));
    if (!klasse)
        return Listenmangel::KeineKlasse;
    return Listenkind{name, *klasse};
}

} // namespace

Klassenliste klassenlisteAusBytes(const QByteArray& bytes) {
    Klassenliste liste;
    liste.stand = {true, bytes};
    QSet<QString> bekannt;
    zeilenLesen(bytes, liste.abgelehnt, [&](QStringView text) -> std::optional<Listenmangel> {
        const auto kind = kindAus(text);
        if (const auto* mangel = std::get_if<Listenmangel>(&kind))
            return *mangel;
        const Listenkind& k = std::get<Listenkind>(kind);
        const QString schluessel = kindschluessel({k.name, k.klasse});
        if (bekannt.contains(schluessel))
            return Listenmangel::Doppelt;
        bekannt.insert(schluessel);
        liste.kinder << k;
        return std::nullopt;
    });
    return liste;
}

Zuordnungen zuordnungenAusBytes(const QByteArray& bytes) {
    Zuordnungen ergebnis;
    ergebnis.stand = {true, bytes};
    QSet<QString> bekannt;
    zeilenLesen(bytes, ergebnis.abgelehnt, [&](QStringView text) -> std::optional<Listenmangel> {
        const QList<QStringView> teile = text.split(u';');
        if (teile.size() != 4)
            return Listenmangel::KeineKlasse;
        const auto von = kindAus(u"%1;%2"_s.arg(teile.at(0), teile.at(1)));
        const auto zu = kindAus(u"%1;%2"_s.arg(teile.at(2), teile.at(3)));
        if (const auto* mangel = std::get_if<Listenmangel>(&von))
            return *mangel;
        if (const auto* mangel = std::get_if<Listenmangel>(&zu))
            return *mangel;
        const Zuordnung z{std::get<Listenkind>(von), std::get<Listenkind>(zu)};
        const QString schluessel = kindschluessel({z.von.name, z.von.klasse});
        if (bekannt.contains(schluessel))
            return Listenmangel::Doppelt;
        bekannt.insert(schluessel);
        ergebnis.zuordnungen << z;
        return std::nullopt;
    });
    return ergebnis;
}

namespace {

template <typename Liste> Liste listeLesen(const QString& pfad, Liste (*ausBytes)(const QByteArray&)) {
    const ui::Dateiinhalt datei = ui::dateiLesen(pfad, hoechsteKlassenlistengroesse);
    if (!datei.gelesen()) {
        Liste liste;
        liste.dateifehler = datei.fehler;
        liste.groesse = datei.groesse;
        // A list that is there but cannot be read must not be taken for none when saving.
        liste.stand.vorhanden = datei.fehler != ui::Dateifehler::Fehlt;
        return liste;
    }
    return ausBytes(datei.bytes);
}

Listenspeicherung listeSpeichern(const QString& pfad, const QByteArray& bytes, const Listenstand& gelesen) {
    Listenspeicherung speicherung;
    if (!gelesen.vorhanden) {
        speicherung.ergebnis = ui::dateiAnlegen(pfad, bytes);
        speicherung.geaendert =
            !speicherung.ergebnis && speicherung.ergebnis.grund == ui::Schreibfehler::Vergeben;
    } else {
        const ui::Dateiinhalt jetzt = ui::dateiLesen(pfad, hoechsteKlassenlistengroesse);
        if (!jetzt.gelesen() || jetzt.bytes != gelesen.bytes) {
            speicherung.geaendert = true;
            speicherung.ergebnis = ui::Schreibergebnis(
                u"Die Datei wurde inzwischen an anderer Stelle geändert."_s, ui::Schreibfehler::Vergeben);
            return speicherung;
        }
        speicherung.ergebnis = ui::dateiSchreiben(pfad, bytes);
    }
    if (speicherung.ergebnis)
        speicherung.stand = {true, bytes};
    return speicherung;
}

} // namespace

Klassenliste klassenlisteLesen(const QString& ordner) {
    return listeLesen(QDir(ordner).filePath(klassenlistenname), klassenlisteAusBytes);
}

Zuordnungen zuordnungenLesen(const QString& ordner) {
    return listeLesen(QDir(ordner).filePath(zuordnungsname), zuordnungenAusBytes);
}

QByteArray zuordnungenBytes(const QList<Zuordnung>& zuordnungen) {
    QString text = u"# Namenszuordnung: Name;Klasse wie getippt;Name;Klasse des Kindes\n"_s;
    for (const Zuordnung& z : zuordnungen)
        text += z.von.name + u';' + z.von.klasse + u';' + z.zu.name + u';' + z.zu.klasse + u'\n';
    return QStringEncoder(QStringEncoder::Utf8).encode(text);
}

Listenspeicherung zuordnungenSpeichern(const QString& ordner, const QList<Zuordnung>& zuordnungen,
                                       const Listenstand& gelesen) {
    return listeSpeichern(QDir(ordner).filePath(zuordnungsname), zuordnungenBytes(zuordnungen), gelesen);
}

QByteArray klassenlisteBytes(const QList<Listenkind>& kinder) {
    QString text = u"# Klassenliste: ein Kind je Zeile, Name;Klasse\n"_s;
    for (const Listenkind& kind : kinder)
        text += kind.name + u';' + kind.klasse + u'\n';
    return QStringEncoder(QStringEncoder::Utf8).encode(text);
}

Listenspeicherung klassenlisteSpeichern(const QString& ordner, const QList<Listenkind>& kinder,
                                        const Listenstand& gelesen) {
    return listeSpeichern(QDir(ordner).filePath(klassenlistenname), klassenlisteBytes(kinder), gelesen);
}

Klassenlisten klassenlistenLesen(const QStringList& ordner) {
    Klassenlisten listen;
    QSet<QString> kinder, namen;
    for (const QString& o : ordner) {
        const QString wo = QDir::toNativeSeparators(o);
        const auto melden = [&](const QString& was, const std::optional<ui::Dateifehler>& fehler,
                                const QList<Listenzeile>& abgelehnt) {
            if (fehler == ui::Dateifehler::ZuGross)
                listen.meldungen << u"%1 im Ordner „%2“ ist zu groß und wurde nicht gelesen."_s.arg(was, wo);
            else if (fehler && fehler != ui::Dateifehler::Fehlt)
                listen.meldungen << u"%1 im Ordner „%2“: %3"_s.arg(was, wo, ui::dateifehlerText(*fehler));
            for (const Listenzeile& z : abgelehnt)
                listen.meldungen << u"%1 im Ordner „%2“: %3"_s.arg(was, wo, listenmangelText(z));
        };
        const Klassenliste liste = klassenlisteLesen(o);
        melden(u"Die Klassenliste"_s, liste.dateifehler, liste.abgelehnt);
        for (const Listenkind& k : liste.kinder)
            if (!kinder.contains(kindschluessel({k.name, k.klasse}))) {
                kinder.insert(kindschluessel({k.name, k.klasse}));
                listen.kinder << k;
            }
        const Zuordnungen zuordnungen = zuordnungenLesen(o);
        melden(u"Die Namenszuordnung"_s, zuordnungen.dateifehler, zuordnungen.abgelehnt);
        for (const Zuordnung& z : zuordnungen.zuordnungen)
            if (!namen.contains(kindschluessel({z.von.name, z.von.klasse}))) {
                namen.insert(kindschluessel({z.von.name, z.von.klasse}));
                listen.zuordnungen << z;
            }
    }
    return listen;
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
