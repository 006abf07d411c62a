#pragma once

#include <QPushButton>

namespace ui {

// A command button whose caption wraps onto further lines when it is too wide for one.
class Knopf : public QPushButton {
    Q_OBJECT
public:
    Knopf(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

} // namespace ui
