#pragma once

#include <QString>
#include <QStringList>

// The protocol of a practice as the evaluation window shows it: the header of the name
// window, the practice time, the counts and one line per wrong letter, every line ending
// with CR LF. The empty text when no task was solved (intAufgabenNr 0 or less).
QString ProtokollErstellen(const QString& strProtokoll, const QString& zeitanzeige, qint16 intAufgabenNr,
                           qint16 intFehlerfrei, qint16 intMitFehler, qint16 intGesamtfehler,
                           qint16 intZusatzanzeigen, const QStringList& fehlerliste);
