#pragma once

#include "exercise/Tastatur.h"
#include "ui/qt/Formular.h"

#include <QPointer>
#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class frmAnzeige;
namespace ui {
class Ablagefeld;
class Bildfeld;
class Zugtaste;
} // namespace ui

// The practice window: the letter keyboard, the slot row with its tiles, the start area and the
// messages area with the clock. Keys are dragged onto slots; every drop is judged here.
class frmUebung : public ui::Formular {
    Q_OBJECT
public:
    frmUebung();

    QLabel* Label1;
    QLabel* Label5;
    QLabel* Label4;
    std::array<ui::Zugtaste*, exercise::tastenzahl> cmdB{};
    ui::Bildfeld* Image1;
    std::array<ui::Ablagefeld*, exercise::stellenzahl> pctZ{};
    std::array<QPushButton*, exercise::stellenzahl> cmdL{};

    QGroupBox* fraStart;
    QLabel* Label2;
    QPushButton* cmdStart;

    QGroupBox* fraMeldungen;
    QLabel* lblAufgnr;
    QLabel* lblFehler;
    QLabel* lblGesamtfehler;
    QGroupBox* Frame1;
    QLabel* Label3;
    QPushButton* cmdAnzeige;
    QLabel* lblHilfsklick;
    QLabel* lblZeit;
    QLabel* lblZeitbegrenzung;

    QPushButton* cmdAbbrechen;
    QListWidget* lstFehler;

    QTimer* Timer1;
    QTimer* tmrFehler;
    QTimer* tmrAnzeige;

    // The template window while it is loaded, otherwise null.
    frmAnzeige* Anzeige() const;

    void Form_Load();
    void cmdStart_Click();
    void cmdAbbrechen_Click();
    void cmdAnzeige_Click();
    void pctZ_DragDrop(int Index, int Taste);
    void tmrFehler_Timer();
    void tmrAnzeige_Timer();
    void Timer1_Timer();

protected:
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;

private:
    void subKontrolle();
    void aufgabeZeigen();
    void aufgabeZaehlen();
    void bewerten();
    frmAnzeige& anzeigeLaden();
    QString kachelText() const;

    // Drops before "START" are ignored: no task is on the slots yet.
    bool gestartet_ = false;
    QPointer<frmAnzeige> anzeige_;
};
