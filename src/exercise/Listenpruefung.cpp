#include "exercise/Listenpruefung.h"

#include "exercise/Tastatur.h"
#include "ui/Anzahl.h"

#include <QHash>
#include <QStringTokenizer>

namespace exercise {

namespace {

// Separators between tasks are stored as carriage return and line feed.
constexpr int trennerzeichen = 2;

QString zeichenNennen(const QString& zeichen) {
    const char32_t code = zeichen.toUcs4().value(0);
    if (code == U'\t')
        return QStringLiteral("Tabulator");
    const QString kennung =
        QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::isPrint(code) && code != 0xFEFF)
        return QStringLiteral("„%1“").arg(zeichen);
    return kennung;
}

} // namespace

Listenbefund listePruefen(QStringView text) {
    Listenbefund befund;
    if (text.endsWith(u'\n'))
        text.chop(1);
    // A list with nothing in it yet has nothing wrong with it either.
    if (text.isEmpty())
        return befund;
    QHash<QStringView, int> ersteZeilen;
    int nr = 0;
    int nichtLeer = 0;
    for (const QStringView zeile : qTokenize(text, u'\n')) {
        ++nr;
        if (zeile.isEmpty()) {
            befund.hinweise.append({nr, Hinweisart::LeereZeile});
            continue;
        }
        ++nichtLeer;
        befund.gespeicherteZeichen += zeile.size();
        if (const auto mangel = aufgabePruefen(zeile)) {
            befund.maengel.append({nr, zeile.toString(), *mangel});
            continue;
        }
        ++befund.aufgabenzahl;
        const auto stelle = ersteZeilen.constFind(zeile);
        if (stelle != ersteZeilen.cend()) {
            befund.hinweise.append({nr, Hinweisart::Wiederholung, *stelle});
            continue;
        }
        ersteZeilen.insert(zeile, nr);
        if (zeile.endsWith(u' '))
            befund.hinweise.append({nr, Hinweisart::LeerzeichenAmEnde});
    }
    if (nichtLeer > 1)
        befund.gespeicherteZeichen += trennerzeichen * (nichtLeer - 1);
    return befund;
}

QString grund(const Auslassung& auslassung) {
    switch (auslassung.befund.mangel) {
    case Mangel::OhneTaste:
    case Mangel::NichtWindows1252:
        return QStringLiteral("Das Zeichen %1 gibt es auf der Buchstabentastatur nicht.")
            .arg(zeichenNennen(auslassung.befund.zeichen));
    case Mangel::Leerzeichen:
        return auslassung.text.startsWith(QLatin1Char(' '))
                   ? QStringLiteral("Die Zeile beginnt mit einem Leerzeichen.")
                   : QStringLiteral("Zwei Leerzeichen stehen hintereinander.");
    case Mangel::ZuLang:
        return QStringLiteral("Die Zeile hat %1 Zeichen, es passen aber nur %2 auf die Felder.")
            .arg(auslassung.text.size())
            .arg(stellenzahl);
    case Mangel::KeinUtf8:
        return QStringLiteral("Die Zeile ist kein gültiger UTF-8-Text.");
    }
    return {};
}

QString meldung(const Auslassung& auslassung) {
    return QStringLiteral("Zeile %1: %2").arg(auslassung.zeile).arg(grund(auslassung));
}

QString meldung(const Hinweis& hinweis) {
    switch (hinweis.art) {
    case Hinweisart::Wiederholung:
        return QStringLiteral("Zeile %1 wiederholt Zeile %2.").arg(hinweis.zeile).arg(hinweis.ersteZeile);
    case Hinweisart::LeerzeichenAmEnde:
        return QStringLiteral("Zeile %1 endet mit einem Leerzeichen.").arg(hinweis.zeile);
    case Hinweisart::LeereZeile:
        return QStringLiteral("Zeile %1 ist leer und wird beim Speichern weggelassen.").arg(hinweis.zeile);
    }
    return {};
}

QString aufgabenzahlText(int aufgaben) {
    return ui::anzahl(aufgaben, QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben"));
}

QString maengelText(int zeilen) {
    return zeilen == 1 ? QStringLiteral("1 Zeile kann nicht geübt werden")
                       : QStringLiteral("%1 Zeilen können nicht geübt werden").arg(zeilen);
}

QString zuLangText(qsizetype gespeicherteZeichen) {
    return QStringLiteral("Die Liste ist zu lang: %1 Zeichen, in eine Übungsdatei passen höchstens %2.")
        .arg(gespeicherteZeichen)
        .arg(hoechstzeichen);
}

} // namespace exercise
