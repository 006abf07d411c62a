#pragma once

#include <QString>

namespace practice {

// The practice's limit as the practice window shows it.
QString zeitbegrenzungText(qint16 uebungszeit, qint16 aufgabenzahl);

// The limit is reached from the full minute on; 0 minutes means no limit.
bool zeitAbgelaufen(qint16 uebungszeit, int minuten);

} // namespace practice
