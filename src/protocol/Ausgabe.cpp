#include "protocol/Ausgabe.h"

#include "ui/Drucker.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char zeichensatz[] = "windows-1252";

// The 256 characters of the code page, indexed by their byte.
const QString& codeSeite() {
    static const QString tabelle = [] {
        QByteArray alleBytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            alleBytes[i] = static_cast<char>(i);
        QStringDecoder dekodierer(zeichensatz);
        return QString(dekodierer.decode(alleBytes));
    }();
    return tabelle;
}

constexpr double seitenbreite = 210;
constexpr double seitenhoehe = 297;
constexpr double linkerRand = 25;
constexpr double ersteZeile = 20;
constexpr double seitenende = 270;
constexpr double schriftgroesse = 11;

} // namespace

QString nurWindows1252(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            ergebnis += QLatin1Char('?');
        } else if (!codeSeite().contains(c)) {
            ergebnis += QLatin1Char('?');
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

QByteArray Protokolldatei(const QString& inhalt) {
    QStringEncoder kodierer(zeichensatz);
    return kodierer.encode(nurWindows1252(inhalt + QStringLiteral("\r\n")));
}

bool ProtokollDrucken(ui::Drucker& Printer, const QString& inhalt) {
    Printer.skalieren(seitenbreite, seitenhoehe);
    Printer.setzeX(linkerRand);
    Printer.setzeY(ersteZeile);
    Printer.schrift(QStringLiteral("Arial"), schriftgroesse);
    // The printer gets what a protocol file would hold, one character at a time.
    const QString text = nurWindows1252(inhalt);
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            Printer.setzeX(linkerRand);
        else
            Printer.zeichen(c);
        // Tested after every character: the break follows the carriage return that passed the end.
        if (Printer.y() > seitenende)
            Printer.neueSeite();
    }
    return Printer.beenden();
}
