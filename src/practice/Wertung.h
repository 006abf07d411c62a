#pragma once

#include <QString>

namespace practice {

// The praise of a solved task by its errors and hints; one hint still counts as no help.
QString wertung(int fehler, int hilfen);

} // namespace practice
