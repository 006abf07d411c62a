#pragma once

#include <QColor>

// The colours of the practice windows.
namespace farbe {
inline const QColor hellgelb{251, 254, 136}; // window and frame backgrounds after loading
inline const QColor orange{247, 185, 66};    // buttons and keys after loading
inline const QColor weiss{255, 255, 255};    // an empty slot
inline const QColor rot{255, 0, 0};          // a slot after a wrong letter
} // namespace farbe
