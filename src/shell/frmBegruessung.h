#pragma once

#include "ui/qt/Formular.h"

class QLabel;
class QTimer;

namespace ui {
class Bildfeld;
}

// The start-up window: the start picture with the version, for three seconds; then the
// selection window. Closing it early ends the program.
class frmBegruessung : public ui::Formular {
    Q_OBJECT
public:
    frmBegruessung();

    void Form_Load();
    void Timer1_Timer();

    ui::Bildfeld* Picture1;
    QLabel* lblVersion;
    QTimer* Timer1;

protected:
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void naechstesBild(qsizetype nr);

    bool bilderBegonnen_ = false;
    qint64 laengstesBildMs_ = 0;
};
