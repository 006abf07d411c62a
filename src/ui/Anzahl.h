#pragma once

#include <QString>

namespace ui {

// A count with its noun in the right number: "1 Aufgabe", "0 Aufgaben", "3 Aufgaben".
inline QString anzahl(qsizetype n, const QString& einzahl, const QString& mehrzahl) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? einzahl : mehrzahl);
}

} // namespace ui
