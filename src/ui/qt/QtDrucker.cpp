#include "ui/qt/QtDrucker.h"

#include <QPrinter>

namespace ui {

QtDrucker::QtDrucker(std::unique_ptr<QPrinter> printer) : QtDrucker(*printer) {
    printer_ = std::move(printer);
}

QtDrucker::QtDrucker(QPagedPaintDevice& geraet) : geraet_(geraet) {
    maler_.begin(&geraet_);
    hoehe_ = maler_.viewport().height();
}

QtDrucker::~QtDrucker() {
    if (maler_.isActive())
        maler_.end();
}

void QtDrucker::skalieren(double breite, double hoehe) {
    if (!maler_.isActive())
        return;
    // The window spans the printable area, which is the painter's viewport.
    maler_.setWindow(0, 0, qRound(breite), qRound(hoehe));
    hoehe_ = hoehe;
    schriftAnpassen();
}

void QtDrucker::schrift(const QString& name, double punkte) {
    font_.setFamily(name);
    punkte_ = punkte;
    schriftAnpassen();
}

// The painter scales the font together with the page units, so the point size is given in
// page units: a point is 1/72 inch, and the printable height holds hoehe_ units.
void QtDrucker::schriftAnpassen() {
    if (!maler_.isActive() || punkte_ <= 0)
        return;
    const double hoeheInZoll = maler_.viewport().height() / static_cast<double>(geraet_.logicalDpiY());
    const double einheitenJeZoll = hoehe_ / hoeheInZoll;
    font_.setPointSizeF(punkte_ * einheitenJeZoll / geraet_.logicalDpiY());
    maler_.setFont(font_);
    masse_.emplace(font_, &geraet_);
}

void QtDrucker::zeichen(const QString& c) {
    if (!maler_.isActive() || !masse_)
        return;
    if (c == u"\r") {
        x_ = 0;
        y_ += masse_->lineSpacing();
        return;
    }
    // y is the top of the line, as the page's position means it; Qt draws on the baseline.
    maler_.drawText(QPointF(x_, y_ + masse_->ascent()), c);
    x_ += masse_->horizontalAdvance(c);
}

void QtDrucker::neueSeite() {
    if (maler_.isActive() && !geraet_.newPage())
        gescheitert_ = true;
    x_ = 0;
    y_ = 0;
}

bool QtDrucker::beenden() {
    // A painter that could not begin means the printer could not be opened.
    return maler_.isActive() && maler_.end() && !gescheitert_;
}

} // namespace ui
