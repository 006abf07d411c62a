#pragma once

#include <QColor>

// The colours of the windows' design, named once.
namespace farbe {
inline const QColor gelb{255, 255, 192};        // windows and frames as designed
inline const QColor hellgelb{251, 254, 136};    // window and frame backgrounds after loading
inline const QColor tastengelb{255, 255, 128};  // keys as designed, class buttons, the time window
inline const QColor orange{247, 185, 66};       // buttons and keys after loading
inline const QColor orangeDialog{246, 185, 67}; // the buttons of the name and time windows
inline const QColor lachs{255, 192, 128};       // buttons of the practice window as designed
inline const QColor hellgruen{192, 255, 192};   // letter tiles, the rating and evaluation windows
inline const QColor grau{128, 128, 128};        // header labels, the version label, grey lamps
inline const QColor dunkelgrau{64, 64, 64};     // messages, the clock's ground
inline const QColor weiss{255, 255, 255};       // an empty slot
inline const QColor hellblau{160, 208, 255};    // a key tapped to be placed next
inline const QColor rot{255, 0, 0};             // a slot after a wrong letter, the rating text
} // namespace farbe
