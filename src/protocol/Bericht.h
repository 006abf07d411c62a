#pragma once

#include "protocol/Klassenauswertung.h"

#include <QString>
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

} // namespace protocol
