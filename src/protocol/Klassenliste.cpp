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

QByteArray klassenlisteBytes(const QList<Listenkind>& kinder, const QStringList& kommentare) {
    QString text = kommentare.isEmpty() ? u"# Klassenliste: ein Kind je Zeile, Name;Klasse\n"_s
                                        : kommentare.join(u'\n') + u'\n';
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

QStringList klassenlistenKommentare(const QByteArray& bytes) {
    QStringList kommentare;
    const QString text = ui::utf8OderWindows1252(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes);
    for (QStringView zeile : QStringView(text).split(u'\n')) {
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        // A comment with a control character or of pasted length is not carried into the new file.
        if (zeile.trimmed().startsWith(u'#') && !mangelAn(zeile))
            kommentare << zeile.toString();
    }
    return kommentare;
}

std::variant<Listenkind, QString> listenkindAusEingabe(QStringView name, QStringView klasse) {
    const auto steuer = [](QStringView text) {
        return std::ranges::any_of(text, [](QChar c) { return ui::steuerzeichen(c.unicode()); });
    };
    if (steuer(name) || steuer(klasse))
        return u"Der Name oder die Klasse enthält Steuerzeichen."_s;
    if (name.size() + klasse.size() + 1 >= hoechsteListenzeile)
        return u"Der Name ist mit %1 oder mehr Zeichen zu lang."_s.arg(hoechsteListenzeile);
    // The semicolon divides name and class in the file.
    if (name.contains(u';'))
        return u"Ein Name darf kein Semikolon enthalten."_s;
    const QString einfach = name.toString().simplified();
    if (einfach.isEmpty())
        return u"Bitte geben Sie einen Namen ein."_s;
    if (einfach.startsWith(u'#'))
        return u"Ein Name darf nicht mit „#“ beginnen; solche Zeilen sind Anmerkungen."_s;
    const std::optional<QString> k = klasseAus(klasse);
    if (!k)
        return u"„%1“ ist keine Klasse wie „2b“."_s.arg(klasse.trimmed());
    return Listenkind{einfach, *k};
}

namespace {

enum class Spalte { Name, Nachname, Vorname, Klasse, Sonstige };

std::optional<Spalte> spaltenkopf(QStringView zelle) {
    const QString kopf = zelle.trimmed().toString().toLower();
    if (kopf == u"name"_s || kopf == u"schüler"_s || kopf == u"schülerin"_s || kopf == u"kind"_s ||
        kopf == u"schülername"_s)
        return Spalte::Name;
    if (kopf == u"nachname"_s || kopf == u"familienname"_s || kopf == u"zuname"_s)
        return Spalte::Nachname;
    if (kopf == u"vorname"_s || kopf == u"rufname"_s)
        return Spalte::Vorname;
    if (kopf == u"klasse"_s || kopf == u"kl."_s || kopf == u"lerngruppe"_s)
        return Spalte::Klasse;
    return std::nullopt;
}

// A cell of a spreadsheet's text: blanks and the quotes a CSV export puts around it gone.
QString zelleAus(QStringView roh) {
    QStringView zelle = roh.trimmed();
    if (zelle.size() >= 2 && zelle.startsWith(u'"') && zelle.endsWith(u'"'))
        zelle = zelle.sliced(1, zelle.size() - 2);
    return zelle.toString().replace(u"\"\""_s, u"\""_s).simplified();
}

// "Berg, Lisa" reads "Lisa Berg".
QString nameUmdrehen(const QString& name) {
    const qsizetype komma = name.indexOf(u',');
    if (komma < 0)
        return name;
    return (name.sliced(komma + 1) + u' ' + name.first(komma)).simplified();
}

} // namespace

Einfuegung listeAusEinfuegung(QStringView text) {
    Einfuegung einfuegung;
    std::optional<QList<Spalte>> spalten;
    bool ersteZeile = true;
    int nummer = 0;
    for (QStringView zeile : text.split(u'\n')) {
        ++nummer;
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (zeile.trimmed().isEmpty() || zeile.trimmed().startsWith(u'#'))
            continue;
        const QList<QStringView> roh = zeile.split(zeile.contains(u'\t') ? u'\t' : u';');
        QStringList zellen;
        for (QStringView z : roh)
            zellen << zelleAus(z);
        const bool zuLang = zeile.size() >= hoechsteListenzeile;
        const bool steuer = std::ranges::any_of(roh, [](QStringView z) {
            return std::ranges::any_of(z, [](QChar c) { return ui::steuerzeichen(c.unicode()); });
        });
        if (zuLang || steuer) {
            einfuegung.abgelehnt << Listenzeile{nummer,
                                                zuLang ? Listenmangel::ZuLang : Listenmangel::Steuerzeichen};
            ersteZeile = false;
            continue;
        }
        if (ersteZeile) {
            ersteZeile = false;
            QList<Spalte> koepfe;
            for (const QString& z : std::as_const(zellen))
                koepfe << spaltenkopf(z).value_or(Spalte::Sonstige);
            if (std::ranges::any_of(koepfe, [](Spalte s) { return s != Spalte::Sonstige; })) {
                spalten = koepfe;
                continue;
            }
        }
        QString name, vorname, nachname, klasse;
        bool klasseFalsch = false;
        // Without a header the class is the last cell that reads as one: a running number may come first.
        qsizetype klassenstelle = -1;
        for (qsizetype i = 0; i < zellen.size() && !spalten; ++i)
            if (!zellen.at(i).isEmpty() && klasseAus(zellen.at(i)))
                klassenstelle = i;
        for (qsizetype i = 0; i < zellen.size(); ++i) {
            const QString& zelle = zellen.at(i);
            if (zelle.isEmpty())
                continue;
            const std::optional<QString> alsKlasse = klasseAus(zelle);
            Spalte rolle = Spalte::Sonstige;
            if (spalten)
                rolle = i < spalten->size() ? spalten->at(i) : Spalte::Sonstige;
            else if (i == klassenstelle)
                rolle = Spalte::Klasse;
            else if (!std::ranges::any_of(zelle, [](QChar c) { return c.isDigit(); }))
                rolle = Spalte::Name;
            switch (rolle) {
            case Spalte::Name:
                name = (name + u' ' + zelle).trimmed();
                break;
            case Spalte::Nachname:
                nachname = zelle;
                break;
            case Spalte::Vorname:
                vorname = zelle;
                break;
            case Spalte::Klasse:
                klasseFalsch = !alsKlasse;
                klasse = alsKlasse.value_or(QString());
                break;
            case Spalte::Sonstige:
                break;
            }
        }
        if (!vorname.isEmpty() || !nachname.isEmpty())
            name = (vorname + u' ' + nachname).simplified();
        else
            name = nameUmdrehen(name);
        if (name.isEmpty())
            einfuegung.abgelehnt << Listenzeile{nummer, Listenmangel::OhneName};
        else if (klasseFalsch)
            einfuegung.abgelehnt << Listenzeile{nummer, Listenmangel::KeineKlasse};
        else
            einfuegung.kinder << Listenkind{name, klasse};
    }
    return einfuegung;
}

void klassenlisteSortieren(QList<Listenkind>& kinder) {
    std::ranges::stable_sort(kinder, [](const Listenkind& a, const Listenkind& b) {
        const int name = deutschVergleichen(a.name, b.name);
        return name != 0 ? name < 0 : deutschVor(a.klasse, b.klasse);
    });
}

QList<Listenkind> klassenlistenZusammenfuehren(const QList<Listenkind>& basis,
                                               const QList<Listenkind>& unsere,
                                               const QList<Listenkind>& deren) {
    const auto schluessel = [](const Listenkind& k) { return kindschluessel({k.name, k.klasse}); };
    QSet<QString> vorher, jetzt;
    for (const Listenkind& k : basis)
        vorher.insert(schluessel(k));
    for (const Listenkind& k : unsere)
        jetzt.insert(schluessel(k));
    QList<Listenkind> ergebnis;
    QSet<QString> drin;
    for (const Listenkind& k : deren)
        if ((!vorher.contains(schluessel(k)) || jetzt.contains(schluessel(k))) &&
            !drin.contains(schluessel(k))) {
            drin.insert(schluessel(k));
            ergebnis << k;
        }
    for (const Listenkind& k : unsere)
        if (!vorher.contains(schluessel(k)) && !drin.contains(schluessel(k))) {
            drin.insert(schluessel(k));
            ergebnis << k;
        }
    return ergebnis;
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
