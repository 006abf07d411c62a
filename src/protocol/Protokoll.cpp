#include "protocol/Protokoll.h"

using namespace Qt::Literals::StringLiterals;

QString ProtokollErstellen(const QString& strProtokoll, const QString& zeitanzeige, qint16 intAufgabenNr,
                           qint16 intFehlerfrei, qint16 intMitFehler, qint16 intGesamtfehler,
                           qint16 intZusatzanzeigen, const QStringList& fehlerliste) {
    if (intAufgabenNr <= 0)
        return {};
    const QString crlf = u"\r\n"_s;
    QString text = strProtokoll + crlf;
    text += u"Übungszeit: "_s + zeitanzeige + crlf + crlf;
    text += u"Aufgabenanzahl: "_s + QString::number(intAufgabenNr) + crlf + crlf;
    text += u"- davon fehlerfrei: "_s + QString::number(intFehlerfrei) + crlf;
    text += u"- davon mit Fehler: "_s + QString::number(intMitFehler) + crlf + crlf;
    text += u"Gesamtfehler: "_s + QString::number(intGesamtfehler) + crlf + crlf;
    text += u"Zahl der Zusatzanzeigen: "_s + QString::number(intZusatzanzeigen) + crlf + crlf;
    for (const QString& fehler : fehlerliste)
        text += fehler + crlf;
    return text;
}
