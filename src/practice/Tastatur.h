#pragma once

#include <QStringView>

namespace practice {

// The letter keyboard: key k bears character k. The alphabet in pairs, upper case first, then
// the umlauts, ß and the punctuation.
inline constexpr QStringView tastenzeichen =
    u"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZzÄäÖöÜüß.,!";
inline constexpr int tastenzahl = 62;
static_assert(tastenzeichen.size() == tastenzahl);

} // namespace practice
