#pragma once

#include "ui/qt/Formular.h"

#include <array>

struct Zeitwahl;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The practice time: one of nine fixed times, no limit, or a free number of minutes from 1
// to 60. Shown modally from the name window; "Weiter" starts the practice window.
class frmZeit : public ui::Formular {
    Q_OBJECT
public:
    frmZeit();

    void Form_Load();
    void optZeit_Click(int Index);
    // The minutes rule; runs whenever the text of the minutes box changes.
    void txtMinuten_Change();
    void cmdweiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();

    // The practice time as the window shows it, 0 for no limit.
    qint16 uebungszeit() const { return uebungszeit_; }

    QLabel* lblZeit;
    QLabel* Label35;
    QLabel* Label34;
    QFrame* Line1;
    QFrame* Line2;
    QFrame* Line3;
    QFrame* Line4;
    std::array<QRadioButton*, 10> optZeit;
    QButtonGroup* optZeitGruppe;
    QLabel* Label1;
    QLineEdit* txtMinuten;
    QLabel* Label2;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdweiter;

signals:
    // The minutes rule has run: the practice time the window now shows.
    void uebungszeitGewaehlt(qint16 minuten);
    // "Weiter", once this window is hidden: the practice begins.
    void weiter();
    // "Zurück", once this window is hidden: back to the selection.
    void zurueck();
    // "Abbrechen", and a close by the user: the window and its entries are unloaded.
    void abbrechen();

private:
    void anwenden(const Zeitwahl& wahl);

    qint16 uebungszeit_ = 0;
};
