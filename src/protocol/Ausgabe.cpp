#include "protocol/Ausgabe.h"

#include "protocol/Kinder.h"
#include "ui/Dateien.h"
#include "ui/Drucker.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBoundaryFinder>
#include <algorithm>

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

QString Protokolldateiname(const QString& name, const QString& klasse, const QDateTime& zeitpunkt) {
    return protocol::kindDateiname(
        name, klasse, zeitpunkt.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".txt"));
}

QString ProtokollVorschlag(const QString& zuletzt, const QString& protokollordner, const QString& name,
                           const QString& klasse, const QDateTime& zeitpunkt) {
    if (!zuletzt.isEmpty() || protokollordner.isEmpty())
        return zuletzt;
    return QDir(protokollordner).filePath(Protokolldateiname(name, klasse, zeitpunkt));
}

QString EigenerOrdner() {
    for (const auto ort : {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString ordner = QStandardPaths::writableLocation(ort);
        if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
            return ordner;
    }
    return {};
}

QString Speicherfehler(ui::Schreibfehler grund) {
    using ui::Schreibfehler;
    switch (grund) {
    case Schreibfehler::OrdnerFehlt:
    case Schreibfehler::Unerreichbar:
        return QStringLiteral("Der Ordner ist gerade nicht erreichbar.");
    case Schreibfehler::KeinZugriff:
    case Schreibfehler::NichtAnlegbar:
        return QStringLiteral("In diesem Ordner darfst du nicht speichern.");
    case Schreibfehler::KeinPlatz:
        return QStringLiteral("Der Speicher ist voll.");
    case Schreibfehler::NameZuLang:
        return QStringLiteral("Der Name der Datei ist zu lang.");
    case Schreibfehler::Vergeben:
    case Schreibfehler::KeineDatei:
        return QStringLiteral("Unter diesem Namen gibt es dort schon etwas anderes.");
    case Schreibfehler::KeinName:
        return QStringLiteral("Die Datei hat keinen Namen.");
    case Schreibfehler::Sonstiges:
        break;
    }
    return QStringLiteral("Der Computer konnte die Datei nicht schreiben.");
}

bool passtInWindows1252(const QString& text) {
    // A surrogate is never one of the code page's characters, so pairs need no care of their own.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return codeSeite().contains(c); });
}

QByteArray Protokolldatei(const QString& inhalt) {
    const QString text = inhalt + QStringLiteral("\r\n");
    if (passtInWindows1252(text))
        return QStringEncoder(zeichensatz).encode(text);
    return QStringEncoder(QStringConverter::Utf8, QStringConverter::Flag::WriteBom).encode(text);
}

bool ProtokollDrucken(ui::Drucker& Printer, const QString& inhalt) {
    Printer.skalieren(seitenbreite, seitenhoehe);
    Printer.setzeX(linkerRand);
    Printer.setzeY(ersteZeile);
    Printer.schrift(QStringLiteral("Arial"), schriftgroesse);
    // One character as the reader sees it at a time: a letter with combining accents, or a
    // character beyond the 16-bit range, is printed whole.
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, inhalt);
    for (qsizetype anfang = 0; anfang < inhalt.size();) {
        const qsizetype ende = std::max(grenzen.toNextBoundary(), anfang + 1);
        const QStringView zeichen = QStringView(inhalt).sliced(anfang, ende - anfang);
        anfang = ende;
        // CR LF counts as one character to the finder, but each of the two moves the position.
        const qsizetype teile = zeichen.front().category() == QChar::Other_Control ? zeichen.size() : 1;
        for (qsizetype i = 0; i < teile; ++i) {
            const QStringView c = teile == 1 ? zeichen : zeichen.sliced(i, 1);
            if (c == u"\n")
                Printer.setzeX(linkerRand);
            else
                Printer.zeichen(c.toString());
            // Tested after every character: the break follows the carriage return that passed the end.
            if (Printer.y() > seitenende)
                Printer.neueSeite();
        }
    }
    return Printer.beenden();
}
