#include "ui/qt/Ziehen.h"

#include "ui/qt/Formular.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
constexpr int bildseite = 32;
constexpr int schattenbreite = 3;
} // namespace

Zugtaste::Zugtaste(int index, const QString& zeichen, QWidget* parent)
    : QPushButton(zeichen, parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
}

QMimeData* Zugtaste::mimeDaten(int index) {
    auto* daten = new QMimeData;
    daten->setData(tastenMime, QByteArray::number(index));
    return daten;
}

std::optional<int> Zugtaste::tasteAus(const QMimeData* daten, int tastenzahl) {
    if (!daten || !daten->hasFormat(tastenMime))
        return std::nullopt;
    bool ok = false;
    const int index = daten->data(tastenMime).toInt(&ok);
    if (!ok || index < 0 || index >= tastenzahl)
        return std::nullopt;
    return index;
}

QPixmap Zugtaste::ziehbild(const QString& zeichen, qreal pixelverhaeltnis) {
    QPixmap bild(QSize(bildseite, bildseite) * pixelverhaeltnis);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    bild.fill(QColor(128, 128, 128));
    QPainter maler(&bild);
    const QRect flaeche(0, 0, bildseite - schattenbreite, bildseite - schattenbreite);
    maler.fillRect(flaeche, QColor(255, 255, 192));
    QFont schrift = ui::schrift(QStringLiteral("Courier New"), 14.25, true);
    schrift.setPixelSize(20);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(flaeche, Qt::AlignCenter, zeichen);
    return bild;
}

void Zugtaste::setzeAntippbar(bool antippbar) {
    antippbar_ = antippbar;
}

void Zugtaste::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton)
        return;
    if (antippbar_)
        gedrueckt_ = ereignis->position().toPoint();
    else
        ziehen();
}

void Zugtaste::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!gedrueckt_ ||
        (ereignis->position().toPoint() - *gedrueckt_).manhattanLength() < QApplication::startDragDistance())
        return;
    gedrueckt_.reset();
    ziehen();
}

void Zugtaste::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!gedrueckt_ || ereignis->button() != Qt::LeftButton)
        return;
    gedrueckt_.reset();
    emit angetippt(index_);
}

void Zugtaste::ziehen() {
    auto* ziehen = new QDrag(this);
    ziehen->setMimeData(mimeDaten(index_));
    ziehen->setPixmap(ziehbild(text(), devicePixelRatioF()));
    ziehen->setHotSpot(QPoint(bildseite / 2, bildseite / 2));
    ziehen->exec(Qt::CopyAction);
}

Ablagefeld::Ablagefeld(int index, int tastenzahl, QWidget* parent)
    : QFrame(parent), index_(index), tastenzahl_(tastenzahl) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAcceptDrops(true);
}

void Ablagefeld::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (Zugtaste::tasteAus(ereignis->mimeData(), tastenzahl_))
        ereignis->acceptProposedAction();
}

void Ablagefeld::dropEvent(QDropEvent* ereignis) {
    const std::optional<int> taste = Zugtaste::tasteAus(ereignis->mimeData(), tastenzahl_);
    if (!taste)
        return;
    ereignis->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, taste = *taste] { emit DragDrop(index_, taste); }, Qt::QueuedConnection);
}

void Ablagefeld::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton)
        return;
    QMetaObject::invokeMethod(
        this, [this] { emit angetippt(index_); }, Qt::QueuedConnection);
    QFrame::mousePressEvent(ereignis);
}

} // namespace ui
