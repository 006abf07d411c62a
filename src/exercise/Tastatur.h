#pragma once

#include <QString>

namespace exercise {

// The characters of the letter keyboard in key order: A to Z and a to z in pairs, then the
// umlauts, ß and the three marks.
inline const QString tastenzeichen =
    QStringLiteral(u"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZzÄäÖöÜüß.,!");
inline constexpr int tastenzahl = 62;

// A task has at most as many characters as the slot row has slots.
inline constexpr int stellenzahl = 20;

inline bool istTaste(QChar zeichen) {
    return tastenzeichen.contains(zeichen);
}

} // namespace exercise
