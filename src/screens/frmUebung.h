#pragma once

#include "exercise/Tastatur.h"
#include "practice/Uebungslauf.h"
#include "ui/Klassenordner.h"
#include "ui/qt/Formular.h"

#include <QPointer>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class frmAnzeige;
namespace ui {
class Ablagefeld;
class Bildfeld;
class Zugtaste;
} // namespace ui

// The practice window: the letter keyboard, the slot row with its tiles, the start area and the
// messages area with the clock. It draws what the practice hands it and forwards its events to it.
class frmUebung : public ui::Formular, private practice::Uebungsanzeige {
    Q_OBJECT
public:
    // With tapping, a letter can be clicked and then its slot, or typed, as well as dragged.
    explicit frmUebung(practice::Uebungslauf& lauf, ui::Uebungsweise weise = {});
    ~frmUebung() override;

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

    QTimer* Timer1;
    QTimer* tmrFehler;
    QTimer* tmrAnzeige;

    // The template window while it is loaded, otherwise null.
    frmAnzeige* Vorgabefenster() const;

    // Shown, not modal, with the start area visible and the messages area hidden.
    void startbereitZeigen();

    void Form_Load();
    void cmdStart_Click();
    void cmdAbbrechen_Click();
    void cmdAnzeige_Click();
    void pctZ_DragDrop(int Index, int Taste);
    void cmdB_Click(int Index);
    void pctZ_Click(int Index);
    void tmrFehler_Timer();
    void tmrAnzeige_Timer();
    void Timer1_Timer();

signals:
    // The practice is over: time, pass or "Übung abbrechen".
    void uebungBeendet(const Laufergebnis& ergebnis);

protected:
    // With tapping: a typed letter is placed, Escape lets a chosen key go.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // A wrong letter leaves its slot red for a second.
    void gelegt(practice::Urteil urteil);
    void darstellen(const practice::Anzeige& anzeige) override;
    void vorgabeZeigen(const practice::Vorgabe& vorgabe) override;
    void bewerten(const practice::Bewertung& bewertung) override;
    void beendet(const Laufergebnis& ergebnis) override;

    // Only to hand the window's events on; what to draw comes from the practice's calls.
    practice::Uebungslauf& lauf_;
    ui::Uebungsweise weise_;
    QPointer<frmAnzeige> vorgabefenster_;
};
