#include "ui/qt/Bild.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ui {

namespace {
int gerendert = 0;
}

QPixmap svgPixmap(const QString& bild, QSize logisch, qreal pixelverhaeltnis) {
    const QSize pixel = (QSizeF(logisch) * pixelverhaeltnis).toSize();
    const QString schluessel = QStringLiteral("%1@%2x%3").arg(bild).arg(pixel.width()).arg(pixel.height());
    QPixmap pixmap;
    if (QPixmapCache::find(schluessel, &pixmap))
        return pixmap;
    if (!QFile::exists(bild))
        return {};
    QSvgRenderer renderer(bild);
    if (!renderer.isValid() || pixel.isEmpty())
        return {};
    pixmap = QPixmap(pixel);
    pixmap.fill(Qt::transparent);
    {
        QPainter maler(&pixmap);
        maler.setRenderHint(QPainter::Antialiasing);
        renderer.render(&maler);
    }
    pixmap.setDevicePixelRatio(pixelverhaeltnis);
    QPixmapCache::insert(schluessel, pixmap);
    ++gerendert;
    return pixmap;
}

int gerenderteBilder() {
    return gerendert;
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
