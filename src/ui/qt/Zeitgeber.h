#pragma once

#include <QTimer>

namespace ui {

// A timer's Interval: 0 stops it, any other value starts it afresh.
inline void setzeIntervall(QTimer& zeitgeber, int millisekunden) {
    if (millisekunden == 0) {
        zeitgeber.stop();
        zeitgeber.setInterval(0);
    } else {
        zeitgeber.start(millisekunden);
    }
}

} // namespace ui
