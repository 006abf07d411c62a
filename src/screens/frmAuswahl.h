#pragma once

#include "ui/Fensterdienste.h"
#include "ui/qt/Formular.h"

namespace exercise {
enum class Ablehnung;
}
class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class Bildfeld;
}

// The selection window: an exercise file is chosen and read, its name and number of tasks
// are shown, and "Weiter" leads on to name and class. It stays loaded to the end of the run.
class frmAuswahl : public ui::Formular {
    Q_OBJECT
public:
    frmAuswahl();

    void Form_Load();
    void Command1_Click();
    void cmdWeiter_Click();
    // The chosen file was read: its title and number of tasks are shown, "Weiter" leads on.
    void dateiGelesen(const QString& titel, qint16 aufgabenzahl);
    // A refused file changes nothing that was there; the speech bubble says why.
    void dateiAbgelehnt(exercise::Ablehnung grund);
    // "Zurück zur Auswahl": labels and "Weiter" as before the first file.
    void Zuruecksetzen();

    QPushButton* cmdWeiter;
    QGroupBox* fraInfos;
    QLabel* Label2;
    QLabel* lblDatei;
    QLabel* Label6;
    QLabel* lblAnzahl;
    QPushButton* Command1;
    ui::Dateidialog dlgPfad;
    QLabel* lblSprechen;
    ui::Bildfeld* imgSprechblase;
    ui::Bildfeld* imgOeffnen;
    ui::Bildfeld* Image1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;

signals:
    // A file was chosen in the open dialog; it is read next.
    void dateiGewaehlt(const QString& pfad, const QString& titel);
    // "Weiter": name and class come next, shown modally over this window.
    void weiter();

private:
    void startordnerWaehlen();
};
