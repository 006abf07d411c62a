#include "ui/qt/Bild.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThreadPool>
#include <future>
#include <memory>

namespace ui {

namespace {

QSize pixelgroesse(QSize logisch, qreal pixelverhaeltnis) {
    return (QSizeF(logisch) * pixelverhaeltnis).toSize();
}

QString schluessel(const QString& bild, QSize pixel) {
    return QStringLiteral("%1@%2x%3").arg(bild).arg(pixel.width()).arg(pixel.height());
}

// Into a QImage, which unlike a QPixmap may be painted outside the user-interface thread.
QImage rendern(const QString& bild, QSize pixel) {
    if (!QFile::exists(bild))
        return {};
    QSvgRenderer renderer(bild);
    if (!renderer.isValid() || pixel.isEmpty())
        return {};
    QImage bildpunkte(pixel, QImage::Format_ARGB32_Premultiplied);
    bildpunkte.fill(Qt::transparent);
    QPainter maler(&bildpunkte);
    maler.setRenderHint(QPainter::Antialiasing);
    renderer.render(&maler);
    return bildpunkte;
}

// The prepared pictures, touched only by the user-interface thread; the worker fulfils them.
// The pictures are kept here until they are shown, so the pixmap cache's limit cannot drop them.
struct Vorrat {
    Vorrat() { arbeiter.setMaxThreadCount(1); }
    // At the end of the program, pictures not yet begun are not rendered any more.
    ~Vorrat() {
        arbeiter.clear();
        arbeiter.waitForDone();
    }
    QThreadPool arbeiter;
    QHash<QString, std::shared_future<QImage>> bilder;
};

Vorrat& vorrat() {
    static Vorrat v;
    return v;
}

int vorbereitet = 0;
int selbst = 0;

} // namespace

QPixmap svgPixmap(const QString& bild, QSize logisch, qreal pixelverhaeltnis) {
    const QSize pixel = pixelgroesse(logisch, pixelverhaeltnis);
    const QString name = schluessel(bild, pixel);
    QPixmap pixmap;
    if (QPixmapCache::find(name, &pixmap))
        return pixmap;
    QImage bildpunkte;
    if (const auto vorbereitet = vorrat().bilder.find(name); vorbereitet != vorrat().bilder.end()) {
        bildpunkte = vorbereitet->get();
        vorrat().bilder.erase(vorbereitet);
    } else {
        bildpunkte = rendern(bild, pixel);
        if (bildpunkte.isNull())
            return {};
        ++selbst;
    }
    if (bildpunkte.isNull())
        return {};
    pixmap = QPixmap::fromImage(std::move(bildpunkte));
    pixmap.setDevicePixelRatio(pixelverhaeltnis);
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

void bilderVorbereiten(const QList<Bildwunsch>& bilder, qreal pixelverhaeltnis) {
    for (const Bildwunsch& wunsch : bilder) {
        const QSize pixel = pixelgroesse(wunsch.logisch, pixelverhaeltnis);
        const QString name = schluessel(wunsch.bild, pixel);
        QPixmap schonDa;
        if (vorrat().bilder.contains(name) || QPixmapCache::find(name, &schonDa))
            continue;
        auto auftrag = std::make_shared<std::packaged_task<QImage()>>(
            [bild = wunsch.bild, pixel] { return rendern(bild, pixel); });
        vorrat().bilder.insert(name, auftrag->get_future().share());
        vorrat().arbeiter.start([auftrag] { (*auftrag)(); });
        ++vorbereitet;
    }
}

int vorbereiteteBilder() {
    return vorbereitet;
}

int selbstGerendert() {
    return selbst;
}

QIcon fenstersymbol() {
    QIcon symbol;
    symbol.addFile(QStringLiteral(":/bilder/icon16.svg"), QSize(16, 16));
    symbol.addFile(QStringLiteral(":/bilder/icon.svg"), QSize(64, 64));
    return symbol;
}

Bildfeld::Bildfeld(const QString& bild, QWidget* parent) : QWidget(parent), bild_(bild) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bildfeld::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = svgPixmap(bild_, size(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter maler(this);
    maler.drawPixmap(rect(), pixmap);
}

} // namespace ui
