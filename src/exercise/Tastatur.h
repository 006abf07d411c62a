#pragma once

#include <QString>
#include <array>

namespace exercise {

// The characters of the letter keyboard in key order: A to Z and a to z in pairs, then the
// umlauts, ß and the three marks.
inline const QString tastenzeichen =
    QStringLiteral(u"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZzÄäÖöÜüß.,!");
inline constexpr int tastenzahl = 62;

// A task has at most as many characters as the slot row has slots.
inline constexpr int stellenzahl = 20;

// Every key is a Latin-1 character: a table answers at once, even for thousands of tasks.
inline bool istTaste(QChar zeichen) {
    static const std::array<bool, 256> tasten = [] {
        std::array<bool, 256> t{};
        for (const QChar c : tastenzeichen)
            t[c.unicode()] = true;
        return t;
    }();
    return zeichen.unicode() < tasten.size() && tasten[zeichen.unicode()];
}

} // namespace exercise
