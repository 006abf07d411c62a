#pragma once

#include "ui/qt/Formular.h"

#include <array>

class QFrame;
class QLabel;

// The template window: flashes the current task over the middle of the practice window. It
// has no key handling; the practice window's tmrAnzeige unloads it.
class frmAnzeige : public ui::Formular {
    Q_OBJECT
public:
    explicit frmAnzeige(QWidget* besitzer);

    std::array<QFrame*, 4> Line{}; // Line1 to Line4: left, top, right and bottom edge
    QLabel* lblAnzeige;

    void Form_Load();
    // Shown without blocking, centred over its owner.
    void zeigen();
};
