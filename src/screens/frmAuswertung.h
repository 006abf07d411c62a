#pragma once

#include "ui/qt/Formular.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Uebungsergebnis;

// The evaluation at the end of a practice: the protocol in an editable box, printing and
// saving it, the way back to the selection window and the end of the program. The protocol
// is composed once, from the practice just ended.
class frmAuswertung : public ui::Formular {
    Q_OBJECT
public:
    explicit frmAuswertung(const Uebungsergebnis& ergebnis);

    QPlainTextEdit* txtProtokoll;
    QPushButton* cmdDrucken;
    QPushButton* cmdSpeichern;
    QPushButton* cmdAuswahl;
    QPushButton* cmdEnde;
    QLabel* Label1;
    QLabel* Label5;
    QLabel* Label4;

    void Form_Load(const Uebungsergebnis& ergebnis);
    void cmdDrucken_Click();
    void cmdSpeichern_Click();
    void cmdAuswahl_Click();
    void cmdEnde_Click();

signals:
    // "Zurück zur Auswahl": the practice ends for good; a new practice may begin.
    void zurueckZurAuswahl();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The box's content as the protocol holds it, lines separated by CR LF.
    QString Protokolltext() const;

    // The save dialog starts at the file chosen last while the window is open.
    QString letzteDatei_;
    // Whose protocol it is: the save dialog suggests a file name of them in a class folder.
    QString name_;
    QString klasse_;
};
