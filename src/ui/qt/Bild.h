#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ui {

// An SVG picture of the resources rendered for a logical size at a device pixel ratio, so it
// stays sharp on HiDPI screens; null when the picture does not exist. Results are cached.
QPixmap svgPixmap(const QString& bild, QSize logisch, qreal pixelverhaeltnis);

// A picture a window will show, at the logical size it is drawn.
struct Bildwunsch {
    QString bild;
    QSize logisch;
};

// Renders pictures ahead, one after another on a worker thread, so that the window that shows
// one later finds it ready; svgPixmap takes a prepared picture over, waiting for it if it is
// not done yet.
void bilderVorbereiten(const QList<Bildwunsch>& bilder, qreal pixelverhaeltnis);

// How many pictures have been handed to the worker, and how many the user-interface thread
// has had to render itself.
int vorbereiteteBilder();
int selbstGerendert();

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
