#pragma once

#include "ui/Dateien.h"
#include "ui/qt/Formular.h"

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Laufergebnis;

// The evaluation at the end of a practice: the protocol in an editable box, printing and
// saving it, the way back to the selection window and the end of the program. The protocol
// is composed once, from the practice just ended.
class frmAuswertung : public ui::Formular {
    Q_OBJECT
public:
    explicit frmAuswertung(const Laufergebnis& ergebnis);

    QPlainTextEdit* txtProtokoll;
    QPushButton* cmdDrucken;
    QPushButton* cmdSpeichern;
    QPushButton* cmdAuswahl;
    QPushButton* cmdEnde;
    QLabel* Label1;
    QLabel* Label5;
    QLabel* Label4;

    void Form_Load(const Laufergebnis& ergebnis);
    void cmdDrucken_Click();
    void cmdSpeichern_Click();
    void cmdAuswahl_Click();
    void cmdEnde_Click();

    // How a protocol is written: under the suggested name or the next free one, under a name the
    // child chose (never replacing another's file unasked), or replacing it once the child said so.
    enum class Ablageweg { Vorschlag, Gewaehlt, Ersetzen };

signals:
    // "Zurück zur Auswahl": the practice ends for good; a new practice may begin.
    void zurueckZurAuswahl();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The box's content as the protocol holds it, lines separated by CR LF.
    QString Protokolltext() const;

    // Writes the protocol to the file chosen in the save dialog; true when done.
    bool speichernUnter(const QString& ziel, bool vorgeschlagen, const QByteArray& datei);
    // Offers the child's own folder when saving failed; true when saved there.
    bool ausweichen(const ui::Schreibergebnis& fehlschlag, const QByteArray& datei);
    // Writes on a thread of its own while the window stays alive; empty when the child gave up
    // waiting for a share that does not answer.
    std::optional<ui::Schreibergebnis> ablegenAbwarten(const QString& ziel, const QByteArray& datei,
                                                       Ablageweg weg);

    // The save dialog starts at the file this window saved last, which it may replace unasked.
    QString letzteDatei_;
    std::optional<ui::Dateikennung> letzteKennung_;
    // The last write replaced that file, which is never asked about.
    bool eigeneErsetzt_ = false;
    // After a failed save the dialog suggests the child's own folder, not the class folder again.
    bool ausweichen_ = false;
    // Whose protocol it is: the save dialog suggests a file name of them in a class folder.
    QString name_;
    QString klasse_;
};
