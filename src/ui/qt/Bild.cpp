#include "ui/qt/Bild.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <memory>
#include <vector>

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
// They are kept here until they are shown, so the pixmap cache's limit cannot drop them.
QHash<QString, std::shared_future<QImage>>& vorrat() {
    static QHash<QString, std::shared_future<QImage>> bilder;
    return bilder;
}

// Set when the program ends: the worker begins no further picture, and the one it is
// rendering is waited for while fonts and the platform still exist.
std::atomic<bool> aufhoeren = false;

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
    if (const auto vorbereitet = vorrat().find(name); vorbereitet != vorrat().end()) {
        const std::shared_future<QImage> zukunft = *vorbereitet;
        vorrat().erase(vorbereitet);
        try {
            bildpunkte = zukunft.get();
        } catch (const std::future_error&) {
            // Left unrendered because the program is ending.
        }
    }
    if (bildpunkte.isNull()) {
        bildpunkte = rendern(bild, pixel);
        if (bildpunkte.isNull())
            return {};
        ++selbst;
    }
    pixmap = QPixmap::fromImage(std::move(bildpunkte));
    pixmap.setDevicePixelRatio(pixelverhaeltnis);
    QPixmapCache::insert(name, pixmap);
    return pixmap;
}

void bilderVorbereiten(const QList<Bildwunsch>& bilder, qreal pixelverhaeltnis) {
    // One task renders them all in order, so the worker takes a single core.
    auto auftraege = std::make_shared<std::vector<std::packaged_task<QImage()>>>();
    for (const Bildwunsch& wunsch : bilder) {
        const QSize pixel = pixelgroesse(wunsch.logisch, pixelverhaeltnis);
        const QString name = schluessel(wunsch.bild, pixel);
        QPixmap schonDa;
        if (vorrat().contains(name) || QPixmapCache::find(name, &schonDa))
            continue;
        auftraege->emplace_back([bild = wunsch.bild, pixel] { return rendern(bild, pixel); });
        vorrat().insert(name, auftraege->back().get_future().share());
        ++vorbereitet;
    }
    if (auftraege->empty())
        return;
    static const QMetaObject::Connection amEnde =
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            aufhoeren = true;
            QThreadPool::globalInstance()->waitForDone();
        });
    QThreadPool::globalInstance()->start([auftraege] {
        for (auto& auftrag : *auftraege) {
            if (aufhoeren)
                return;
            auftrag();
        }
    });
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
