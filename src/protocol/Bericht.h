#pragma once

#include "protocol/Klassenauswertung.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// The results for other programs.
namespace protocol {

// Everything read, as one UTF-8 JSON object for other school programs, written to the device
// piece by piece, so that no copy of the whole report is held in memory; the reason of a file
// not read is told by grundText. False when the device took not all of it.
// Only the practices of the period count; the children of the class list without one are
// listed with "practices": 0, and each child with the names merged into it.
bool berichtJson(QIODevice& ziel, const Klassenauswertung& auswertung,
                 const std::function<QString(const Protokollergebnis&)>& grundText,
                 const Zeitraum& zeitraum = {});

// Text in columns for a terminal, each line ended by '\n': the columns before `zahlen` and from
// `texte` on are texts, aligned left; the others are numbers, aligned right. Each cell passes
// through `sicher` first, which makes a text from outside safe to show.
QString spalten(QList<QStringList> zeilen, int zahlen, int texte,
                const std::function<QString(const QString&)>& sicher);

// Everything read as a text for a terminal: how many protocols (and how many in the period), the
// children of the class list who have not practised in it, and when there are practices, the table
// of the practices, the error profile and the words with errors, each in columns (see spalten).
QString berichtText(const Klassenauswertung& auswertung, const std::function<QString(const QString&)>& sicher,
                    const Zeitraum& zeitraum = {});

} // namespace protocol
