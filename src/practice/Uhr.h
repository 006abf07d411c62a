#pragma once

#include <QString>

namespace practice {

// One tick of the practice clock: a second on, and at 60 seconds a full minute.
void uhrTakt(int& minuten, int& sekunden);

// Minutes, colon, two-digit seconds; minutes padded to two digits below 10 ("00:07", "100:00").
QString zeitanzeige(int minuten, int sekunden);

} // namespace practice
