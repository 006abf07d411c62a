#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ui {

// An SVG picture of the resources rendered for a logical size at a device pixel ratio, so it
// stays sharp on HiDPI screens; null when the picture does not exist. Results are cached.
QPixmap svgPixmap(const QString& bild, QSize logisch, qreal pixelverhaeltnis);
// How many pictures svgPixmap has rendered so far, cached ones not counted.
int gerenderteBilder();

// A picture a window will show, at the logical size it is drawn.
struct Bildwunsch {
    QString bild;
    QSize logisch;
};

// The window icon: a hand-tuned 16-pixel picture and the scalable one for larger sizes.
QIcon fenstersymbol();

// An image control: shows its picture stretched over its whole rectangle.
class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(const QString& bild, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString bild_;
};

} // namespace ui
