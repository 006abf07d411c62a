#include "exercise/Wortliste.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace exercise {

namespace {

// Narrows "no key" down to "cannot be stored" for characters outside Windows-1252: those do
// not come back unchanged from the code page.
Befund genauer(const Befund& befund) {
    if (befund.mangel != Mangel::OhneTaste)
        return befund;
    QStringEncoder hin("windows-1252", QStringConverter::Flag::Stateless);
    QStringDecoder zurueck("windows-1252", QStringConverter::Flag::Stateless);
    const QString wieder = zurueck.decode(hin.encode(befund.zeichen));
    if (hin.hasError() || wieder != befund.zeichen)
        return Befund{Mangel::NichtWindows1252, befund.zeichen};
    return befund;
}

} // namespace

Kodierergebnis wortlisteKodieren(const QByteArray& utf8) {
    Kodierergebnis ergebnis;
    QByteArray text = utf8;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);

    QByteArray datei;
    const QList<QByteArray> zeilen = text.split('\n');
    for (qsizetype nr = 0; nr < zeilen.size(); ++nr) {
        QByteArray zeile = zeilen.at(nr);
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        if (zeile.isEmpty())
            continue;
        // A byte order mark inside the list is an invisible character, not a line start marker.
        QStringDecoder utf8Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                               QStringConverter::Flag::ConvertInitialBom);
        const QString aufgabe = utf8Decoder.decode(zeile);
        const int zeilennummer = static_cast<int>(nr + 1);
        if (utf8Decoder.hasError()) {
            ergebnis.abgelehnt.append({zeilennummer, aufgabe, Befund{Mangel::KeinUtf8, {}}});
            continue;
        }
        if (const auto befund = aufgabePruefen(aufgabe)) {
            ergebnis.abgelehnt.append({zeilennummer, aufgabe, genauer(*befund)});
            continue;
        }
        // Every key is a Windows-1252 character whose stored byte stays below 256.
        QStringEncoder windows1252("windows-1252", QStringConverter::Flag::Stateless);
        const QByteArray klartext = windows1252.encode(aufgabe);
        if (!datei.isEmpty())
            datei.append(verwuerfeln("\r\n"));
        datei.append(verwuerfeln(klartext));
        ++ergebnis.aufgabenzahl;
    }
    ergebnis.gespeicherteZeichen = datei.size();
    ergebnis.zuLang = datei.size() > hoechstzeichen;
    if (ergebnis.abgelehnt.isEmpty() && !ergebnis.zuLang)
        ergebnis.datei = datei;
    return ergebnis;
}

} // namespace exercise
