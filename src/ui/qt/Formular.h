#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

class QCloseEvent;
class QKeyEvent;

namespace ui {

// The slogan of the windows' headers.
inline const QString slogan = QStringLiteral("Üben macht Spaß!");

// How a window's frame looks. No window has a control box.
enum class Rahmen {
    MitTitel,  // a title bar with the caption, without close, minimise and maximise buttons
    OhneTitel, // a border, no title bar
    Randlos,   // neither border nor title bar; shown over its owner without taking the focus
};

// Base of every window: fixed client size in twips, no control box, the help key and what
// a close by the user does. Escape never closes a window.
class Formular : public QDialog {
    Q_OBJECT
public:
    explicit Formular(QWidget* besitzer = nullptr);
    ~Formular() override;

    // Set once the program ends: windows then close without any question.
    static void setzeProgrammende();

    void reject() override {}

    // The topic F1 opens; empty for a window without help key.
    const QString& hilfethema() const { return hilfethema_; }
    // Whether a close by the user asks the exit question first.
    bool beendenFragen() const { return beendenFragen_; }

signals:
    // The user closed the window and nothing kept it open.
    void vomBenutzerGeschlossen();

protected:
    void gestalten(const QString& titel, int breiteTwips, int hoeheTwips, Rahmen rahmen);
    // F1 anywhere in the window opens the help at this topic, before any control sees the key.
    void setzeHilfethema(const QString& thema);
    void setzeBeendenFragen(bool fragen) { beendenFragen_ = fragen; }
    // Drawn over the back colour, filling the client area; a missing picture leaves the colour.
    void setzeHintergrund(const QString& bild) {
        hintergrund_ = bild;
        update();
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString hintergrund_;
    QString hilfethema_;
    bool beendenFragen_ = false;
};

// A font of the design; "MS Sans Serif", "Arial" and "Courier New" resolve to the
// metric-compatible Liberation fonts.
QFont schrift(const QString& name, double punkte, bool fett = false);
void schriftenEinrichten();

// BackColor of a control: labels and frames paint it, buttons show it on their face, a window
// fills its ground with it.
void setzeFarbe(QWidget* control, QColor farbe);
QColor farbe(const QWidget* control);
void setzeTextfarbe(QWidget* control, QColor farbe);

} // namespace ui
