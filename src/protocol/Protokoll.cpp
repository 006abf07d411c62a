#include "protocol/Protokoll.h"

using namespace Qt::Literals::StringLiterals;

QString Protokollkopf(const QString& name, const QString& klasse) {
    return name + u' ' + klasse + u"\r\n"_s;
}

QString ProtokollErstellen(const Laufergebnis& e) {
    if (e.aufgaben <= 0)
        return {};
    const QString crlf = u"\r\n"_s;
    QString text = e.kopf + crlf;
    text += u"Übungszeit: "_s + e.zeitanzeige + crlf + crlf;
    text += u"Aufgabenanzahl: "_s + QString::number(e.aufgaben) + crlf + crlf;
    text += u"- davon fehlerfrei: "_s + QString::number(e.fehlerfrei) + crlf;
    text += u"- davon mit Fehler: "_s + QString::number(e.mitFehler) + crlf + crlf;
    text += u"Gesamtfehler: "_s + QString::number(e.gesamtfehler) + crlf + crlf;
    text += u"Zahl der Zusatzanzeigen: "_s + QString::number(e.zusatzanzeigen) + crlf + crlf;
    for (const QString& fehler : e.fehlerliste)
        text += fehler + crlf;
    return text;
}
