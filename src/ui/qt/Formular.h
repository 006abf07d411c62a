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

// Key code of F1 as the windows' key handlers see it.
constexpr int vbKeyF1 = 112;

// How a window's frame looks. No window has a control box.
enum class Rahmen {
    MitTitel,  // a title bar with the caption, without close, minimise and maximise buttons
    OhneTitel, // a border, no title bar
    Randlos,   // neither border nor title bar; shown over its owner without taking the focus
};

// Base of every window: fixed client size in twips, no control box, closing by the user
// through Form_QueryUnload, and key preview through Form_KeyDown before any control sees
// the key. Escape never closes a window.
class Formular : public QDialog {
    Q_OBJECT
public:
    explicit Formular(QWidget* besitzer = nullptr);
    ~Formular() override;

    // Set once the program ends: windows then close without any question.
    static void setzeProgrammende();

    void reject() override {}

protected:
    void gestalten(const QString& titel, int breiteTwips, int hoeheTwips, Rahmen rahmen);
    // Sees every key pressed in this window first; setting KeyCode to 0 swallows the key.
    void setzeTastenvorschau();
    // Drawn over the back colour, filling the client area; a missing picture leaves the colour.
    void setzeHintergrund(const QString& bild) {
        hintergrund_ = bild;
        update();
    }

    virtual void Form_KeyDown(int& KeyCode, int Shift);
    // UnloadMode 0: the user closes the window. Setting Cancel keeps it.
    virtual void Form_QueryUnload(bool& Cancel, int UnloadMode);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString hintergrund_;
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
