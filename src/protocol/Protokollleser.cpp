#include "protocol/Protokollleser.h"

#include "protocol/Fehlerarten.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

namespace protocol {

namespace {

Protokollergebnis abgelehnt(Protokollfehler fehler, int zeile = 0, const QString& erwartet = {}) {
    Protokollergebnis ergebnis;
    ergebnis.fehler = fehler;
    ergebnis.zeile = zeile;
    ergebnis.erwartet = erwartet;
    return ergebnis;
}

// Control characters other than tab and line ends, and the bytes Windows-1252 leaves undefined.
bool binaer(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7f && u < 0xa0) || u == 0xfffd)
            return true;
    }
    return false;
}

QString rechtsGekuerzt(QStringView zeile) {
    qsizetype ende = zeile.size();
    while (ende > 0 &&
           (zeile.at(ende - 1) == u' ' || zeile.at(ende - 1) == u'\t' || zeile.at(ende - 1) == u'\r'))
        --ende;
    return zeile.left(ende).toString();
}

// What the readers of values below give for digits that pass hoechstzahl.
constexpr qint64 zuGross = -1;

// Digits, however many.
qint64 begrenzt(QStringView ziffern) {
    bool ok = false;
    const qint64 n = ziffern.size() > 6 ? 0 : ziffern.toLongLong(&ok);
    return ok && n <= hoechstzahl ? n : zuGross;
}

std::optional<qint64> zahl(const QString& wert) {
    static const QRegularExpression muster(QStringLiteral("^[0-9]+$"));
    if (!muster.match(wert).hasMatch())
        return std::nullopt;
    return begrenzt(wert);
}

// The seconds of mm:ss.
std::optional<qint64> sekunden(const QString& wert) {
    static const QRegularExpression muster(QStringLiteral("^([0-9]+):([0-5][0-9])$"));
    const QRegularExpressionMatch treffer = muster.match(wert);
    if (!treffer.hasMatch())
        return std::nullopt;
    const qint64 minuten = begrenzt(treffer.capturedView(1));
    return minuten == zuGross ? zuGross : minuten * 60 + treffer.capturedView(2).toInt();
}

} // namespace

Zahlen& Zahlen::operator+=(const Zahlen& z) {
    sekunden += z.sekunden;
    aufgaben += z.aufgaben;
    fehlerfrei += z.fehlerfrei;
    mitFehler += z.mitFehler;
    fehler += z.fehler;
    zusatzanzeigen += z.zusatzanzeigen;
    return *this;
}

Protokollergebnis protokollLesen(const QByteArray& bytes) {
    if (bytes.size() > hoechsteProtokollgroesse) {
        Protokollergebnis ergebnis = abgelehnt(Protokollfehler::ZuGross);
        ergebnis.groesse = bytes.size();
        return ergebnis;
    }
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(QByteArrayView(bytes).sliced(3));
        if (utf8.hasError())
            return abgelehnt(Protokollfehler::KeinUtf8);
    } else {
        // Every protocol the program writes in Windows-1252 holds "Ü" followed by "b", which is no
        // UTF-8; so bytes that are valid UTF-8 are a protocol a text editor saved again.
        text = ui::utf8OderWindows1252(bytes);
    }
    if (binaer(text))
        return abgelehnt(Protokollfehler::Binaer);
    if (text.trimmed().isEmpty())
        return abgelehnt(Protokollfehler::Leer);

    const bool zeilenende = text.endsWith(u'\n');
    if (zeilenende)
        text.chop(1);
    const QList<QStringView> zeilen = QStringView(text).split(u'\n');
    qsizetype nr = 0;
    // The next line that is not empty, right-trimmed; empty when the text has ended.
    auto naechste = [&]() -> QString {
        while (nr < zeilen.size()) {
            QString zeile = rechtsGekuerzt(zeilen.at(nr++));
            if (!zeile.isEmpty())
                return zeile;
        }
        return {};
    };

    Protokoll p;
    p.kind = naechste();
    for (const char16_t* beschriftung : kopfzeilen) {
        if (p.kind.startsWith(QString::fromUtf16(beschriftung) + u':'))
            return abgelehnt(Protokollfehler::OhneKopfzeile, static_cast<int>(nr));
    }
    qint64* zaehler[] = {nullptr,          &p.zahlen.aufgaben,      &p.zahlen.fehlerfrei, &p.zahlen.mitFehler,
                         &p.zahlen.fehler, &p.zahlen.zusatzanzeigen};
    for (std::size_t i = 0; i < std::size(kopfzeilen); ++i) {
        const QString beschriftung = QString::fromUtf16(kopfzeilen[i]);
        const QString zeile = naechste();
        const int zeilennr = static_cast<int>(nr);
        if (!zeile.startsWith(beschriftung + u':'))
            return abgelehnt(Protokollfehler::ZeileFehlt, zeile.isEmpty() ? zeilennr + 1 : zeilennr,
                             beschriftung);
        const QString wert = zeile.sliced(beschriftung.size() + 1).trimmed();
        const std::optional<qint64> gelesen = zaehler[i] ? zahl(wert) : sekunden(wert);
        if (!gelesen)
            return abgelehnt(Protokollfehler::KeineZahl, zeilennr, beschriftung);
        if (*gelesen == zuGross)
            return abgelehnt(Protokollfehler::ZuGrosseZahl, zeilennr, beschriftung);
        if (zaehler[i]) {
            *zaehler[i] = *gelesen;
        } else {
            p.uebungszeit = wert;
            p.zahlen.sekunden = *gelesen;
        }
    }
    qint64 fehlerzeilen = 0;
    for (QString zeile = naechste(); !zeile.isEmpty(); zeile = naechste()) {
        fehlerzeilen += eintragsform(zeile) ? 1 : 0;
        p.eintraege << zeile;
    }
    // The program writes one line per error, each ending with CR LF: a file copied onto the share
    // while it is read lacks lines, or ends inside its last one (an error line has lost its
    // bracket only then).
    const bool abgeschnitten = !zeilenende && !p.eintraege.isEmpty() &&
                               eintragsform(p.eintraege.constLast()) &&
                               !p.eintraege.constLast().endsWith(u')');
    if (fehlerzeilen < p.zahlen.fehler || (abgeschnitten && fehlerzeilen <= p.zahlen.fehler)) {
        Protokollergebnis ergebnis = abgelehnt(Protokollfehler::Unvollstaendig);
        ergebnis.fehlerzeilen = fehlerzeilen - (abgeschnitten ? 1 : 0);
        ergebnis.genannt = p.zahlen.fehler;
        return ergebnis;
    }

    Protokollergebnis ergebnis;
    ergebnis.protokoll = std::move(p);
    ergebnis.groesse = bytes.size();
    return ergebnis;
}

Protokollergebnis protokollLesen(const ui::Dateiinhalt& datei) {
    if (datei.fehler == ui::Dateifehler::ZuGross) {
        Protokollergebnis ergebnis = abgelehnt(Protokollfehler::ZuGross);
        ergebnis.groesse = datei.groesse;
        return ergebnis;
    }
    if (datei.fehler) {
        Protokollergebnis ergebnis = abgelehnt(Protokollfehler::NichtLesbar);
        ergebnis.datei = *datei.fehler;
        return ergebnis;
    }
    return protokollLesen(datei.bytes);
}

Protokollergebnis protokolldateiLesen(const QString& pfad) {
    return protokollLesen(ui::dateiLesen(pfad, hoechsteProtokollgroesse));
}

QString grund(const Protokollergebnis& ergebnis) {
    if (!ergebnis.fehler)
        return {};
    const QString keinProtokoll = QStringLiteral("Diese Datei ist kein Morvilo-Protokoll.");
    const QString verbessern = QStringLiteral(
        " Berichtigen Sie die Zeile in einem Texteditor oder lassen Sie die Übung wiederholen.");
    switch (*ergebnis.fehler) {
    case Protokollfehler::NichtLesbar:
        // A plain file the teacher may not read can be mended; any other reason says what it is.
        if (ergebnis.datei == ui::Dateifehler::Unlesbar)
            return QStringLiteral("Die Datei lässt sich nicht öffnen. Prüfen Sie, ob Sie sie lesen dürfen, "
                                  "oder kopieren Sie sie in einen eigenen Ordner.");
        return ui::dateifehlerText(ergebnis.datei);
    case Protokollfehler::Leer:
        return QStringLiteral("Die Datei ist leer. Sie kann gelöscht werden.");
    case Protokollfehler::ZuGross:
        return QStringLiteral("%1 Sie ist größer, als ein Protokoll sein kann (%2 MB).")
            .arg(keinProtokoll, QLocale(QLocale::German)
                                    .toString(static_cast<double>(ergebnis.groesse) / (1024 * 1024), 'f', 1));
    case Protokollfehler::Binaer:
        return QStringLiteral("%1 Sie enthält keinen Text.").arg(keinProtokoll);
    case Protokollfehler::KeinUtf8:
        return QStringLiteral("Die Datei ist beschädigt: Einige Zeichen lassen sich nicht lesen. Öffnen Sie "
                              "sie in einem Texteditor und speichern Sie sie neu.");
    case Protokollfehler::OhneKopfzeile:
        return QStringLiteral("Im Protokoll fehlen Name und Klasse des Kindes. Tragen Sie sie in einem "
                              "Texteditor als erste Zeile ein.");
    case Protokollfehler::ZeileFehlt:
        // Without its first labelled line a file has nothing of a protocol.
        if (ergebnis.erwartet == QString::fromUtf16(kopfzeilen[0]))
            return keinProtokoll;
        return QStringLiteral("Das Protokoll ist unvollständig: In Zeile %1 fehlt „%2:“.")
                   .arg(ergebnis.zeile)
                   .arg(ergebnis.erwartet) +
               verbessern;
    case Protokollfehler::KeineZahl:
        return (ergebnis.erwartet == QString::fromUtf16(kopfzeilen[0])
                    ? QStringLiteral("Das Protokoll ist verändert: Zeile %1 nennt keine Übungszeit (mm:ss).")
                          .arg(ergebnis.zeile)
                    : QStringLiteral("Das Protokoll ist verändert: Zeile %1 nennt keine Anzahl nach „%2:“.")
                          .arg(ergebnis.zeile)
                          .arg(ergebnis.erwartet)) +
               verbessern;
    case Protokollfehler::Unvollstaendig:
        return QStringLiteral(
                   "Das Protokoll ist unvollständig: Es nennt %1, es folgen aber %2. Wird es gerade "
                   "noch gespeichert oder kopiert, lesen Sie den Ordner gleich noch einmal.")
            .arg(ergebnis.genannt == 1 ? QStringLiteral("1 Fehler")
                                       : QStringLiteral("%1 Fehler").arg(ergebnis.genannt),
                 ergebnis.fehlerzeilen == 1 ? QStringLiteral("nur 1 Fehlerzeile")
                 : ergebnis.fehlerzeilen == 0
                     ? QStringLiteral("keine Fehlerzeilen")
                     : QStringLiteral("nur %1 Fehlerzeilen").arg(ergebnis.fehlerzeilen));
    case Protokollfehler::ZuGrosseZahl:
        return QStringLiteral("Das Protokoll ist verändert: Zeile %1 nennt nach „%2:“ mehr als %3%4.")
                   .arg(ergebnis.zeile)
                   .arg(ergebnis.erwartet)
                   .arg(hoechstzahl)
                   .arg(ergebnis.erwartet == QString::fromUtf16(kopfzeilen[0]) ? QStringLiteral(" Minuten")
                                                                               : QString()) +
               verbessern;
    }
    return {};
}

} // namespace protocol
