#pragma once

#include "ui/qt/Formular.h"

class QLabel;
class QTimer;

namespace ui {
class Bildfeld;
}

// The start-up window: the start picture with the version, for three seconds.
class frmBegruessung : public ui::Formular {
    Q_OBJECT
public:
    frmBegruessung();

    void Form_Load();
    void Timer1_Timer();

    ui::Bildfeld* Picture1;
    QLabel* lblVersion;
    QTimer* Timer1;

signals:
    // The three seconds are over; the timer has stopped.
    void abgelaufen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void naechstesBild(qsizetype nr);

    bool bilderBegonnen_ = false;
    qint64 laengstesBildMs_ = 0;
};
