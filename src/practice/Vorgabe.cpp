#include "practice/Vorgabe.h"

namespace practice {

qint16 anzeigedauer(const QString& aufgabe) {
    return static_cast<qint16>(100 * aufgabe.size() + 1000);
}

} // namespace practice
