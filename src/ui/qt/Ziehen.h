#pragma once

#include <QFrame>
#include <QPushButton>
#include <optional>

class QMimeData;

// Dragging keys of the letter keyboard onto slots.
namespace ui {

// What a dragged key carries: its index.
inline const QString tastenMime = QStringLiteral("application/x-morvilo-key");

// A key: pressing the mouse on it starts dragging it at once, so it is never clicked. A
// disabled key gets no mouse press and cannot be dragged.
class Zugtaste : public QPushButton {
    Q_OBJECT
public:
    Zugtaste(int index, const QString& zeichen, QWidget* parent);

    // The payload of a drag of key `index`, as a drop reads it.
    static QMimeData* mimeDaten(int index);
    // The key index a drop carries; none for anything but one of the keyboard's tastenzahl keys.
    static std::optional<int> tasteAus(const QMimeData* daten, int tastenzahl);
    // The picture that follows the pointer: the character in black bold type on a light-yellow
    // key face with a grey shade at the right and bottom, sharp at the screen's pixel ratio.
    static QPixmap ziehbild(const QString& zeichen, qreal pixelverhaeltnis);

    // With tapping, a press starts a drag only once the pointer moves; let go where it was
    // pressed, the key is tapped.
    void setzeAntippbar(bool antippbar);

signals:
    void angetippt(int Index);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void ziehen();

    int index_;
    bool antippbar_ = false;
    std::optional<QPoint> gedrueckt_;
};

// A slot that keys can be dropped on. The drop is handed on after the drag has returned, so a
// window opened by it does not run inside the drag.
class Ablagefeld : public QFrame {
    Q_OBJECT
public:
    // Takes the drops of keys 0 to tastenzahl - 1.
    Ablagefeld(int index, int tastenzahl, QWidget* parent);

signals:
    void DragDrop(int Index, int Taste);
    // Clicked or tapped; handed on after the press has returned, as a drop is.
    void angetippt(int Index);

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    int index_;
    int tastenzahl_;
};

} // namespace ui
