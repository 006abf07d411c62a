#pragma once

#include "ui/qt/Formular.h"

#include <array>

class QLabel;
class QTimer;
namespace practice {
struct Bewertung;
}
namespace ui {
class Bildfeld;
}

// The rating window: shown modally after every solved task, it rates the task's errors and
// hints, runs its traffic light through four ticks and then unloads itself.
class frmRichtig : public ui::Formular {
    Q_OBJECT
public:
    explicit frmRichtig(const practice::Bewertung& bewertung, QWidget* besitzer = nullptr);

    ui::Bildfeld* Image1;
    QLabel* Label1;
    QLabel* lblFehler;
    QLabel* lblAnzeigen;
    QLabel* lblWertung;
    QWidget* Shape2;                  // the light's housing
    std::array<QWidget*, 6> Shape1{}; // red, yellow, green lamp, then a grey cover over each
    QTimer* Timer1;

    qint16 intTakt = 0;

    void Form_Load(const practice::Bewertung& bewertung);
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
};
