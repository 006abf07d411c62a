#include "exercise/Uebungsdatei.h"

#include "exercise/Tastatur.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"

#include <QStringDecoder>

namespace exercise {

namespace {

constexpr char wagenruecklauf = 13;
constexpr char zeilenvorschub = 10;

// What the line reader leaves of the file: every byte 13 and a byte 10 directly after it are
// gone. Also notes where each remaining byte stood in the file.
QByteArray zeilenLesen(const QByteArray& datei, QList<qsizetype>& herkunft) {
    QByteArray gespeichert;
    gespeichert.reserve(datei.size());
    for (qsizetype i = 0; i < datei.size(); ++i) {
        if (datei.at(i) == wagenruecklauf) {
            if (i + 1 < datei.size() && datei.at(i + 1) == zeilenvorschub)
                ++i;
            continue;
        }
        gespeichert.append(datei.at(i));
        herkunft.append(i);
    }
    return gespeichert;
}

} // namespace

std::optional<Befund> aufgabePruefen(const QString& aufgabe) {
    for (qsizetype i = 0; i < aufgabe.size(); ++i) {
        const QChar zeichen = aufgabe.at(i);
        if (istTaste(zeichen))
            continue;
        if (zeichen == QLatin1Char(' ')) {
            if (i == 0 || !istTaste(aufgabe.at(i - 1)))
                return Befund{Mangel::Leerzeichen, {}};
            continue;
        }
        return Befund{Mangel::OhneTaste, aufgabe.mid(i, zeichen.isHighSurrogate() ? 2 : 1)};
    }
    if (aufgabe.size() > stellenzahl)
        return Befund{Mangel::ZuLang, {}};
    return std::nullopt;
}

Leseergebnis aufgabenLesen(const QByteArray& datei) {
    Leseergebnis ergebnis;
    QList<qsizetype> herkunft;
    QByteArray text = zeilenLesen(datei, herkunft);
    ergebnis.gespeicherteZeichen = text.size();
    if (text.size() > hoechstzeichen) {
        ergebnis.fehler = Lesefehler::ZuLang;
        return ergebnis;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text.at(i)) - Verschiebung;
        if (code < 0) {
            ergebnis.fehler = Lesefehler::UnterVerschiebung;
            ergebnis.fehlerstelle = herkunft.at(i);
            return ergebnis;
        }
        text[i] = static_cast<char>(code);
    }

    // Split at carriage returns on the bytes, so that each byte stays one character.
    QStringDecoder windows1252("windows-1252", QStringConverter::Flag::Stateless);
    const QList<QByteArray> zeilen = text.split(wagenruecklauf);
    for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
        QByteArray zeile = zeilen.at(nr);
        zeile.removeIf([](char c) { return c == zeilenvorschub; });
        if (zeile.isEmpty())
            continue;
        const QString aufgabe = windows1252.decode(zeile);
        if (const auto befund = aufgabePruefen(aufgabe))
            ergebnis.ausgelassen.append({static_cast<int>(nr + 1), aufgabe, *befund});
        else
            ergebnis.aufgaben.append(aufgabe);
    }
    if (ergebnis.aufgaben.isEmpty())
        ergebnis.fehler = Lesefehler::KeineAufgabe;
    return ergebnis;
}

} // namespace exercise

bool UebungsdateiLesen(const QString& pfad) {
    const std::optional<QByteArray> datei = ui::dienste().lesen(pfad);
    if (!datei)
        return false;
    const exercise::Leseergebnis ergebnis = exercise::aufgabenLesen(*datei);
    if (!ergebnis.gelesen())
        return false;
    Variablen& v = variablen();
    v.intAufgabenzahl = static_cast<qint16>(ergebnis.aufgaben.size());
    v.strAufgabe = QStringList{QString()} + ergebnis.aufgaben;
    v.intReihenfolge = QVector<qint16>(v.intAufgabenzahl + 1, 0);
    return true;
}
