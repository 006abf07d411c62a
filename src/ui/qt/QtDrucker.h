#pragma once

#include "ui/Drucker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPrinter;

namespace ui {

// A chosen printer or a PDF writer: a page coordinate system over the printable area, a font in
// points of the page, and a position that advances with every printed character.
class QtDrucker final : public Drucker {
public:
    // Starts the document on the printer, which it keeps.
    explicit QtDrucker(std::unique_ptr<QPrinter> printer);
    // Starts the document on a device that outlives it, such as a PDF writer.
    explicit QtDrucker(QPagedPaintDevice& geraet);
    ~QtDrucker() override;

    void skalieren(double breite, double hoehe) override;
    void schrift(const QString& name, double punkte) override;
    double x() const override { return x_; }
    double y() const override { return y_; }
    void setzeX(double x) override { x_ = x; }
    void setzeY(double y) override { y_ = y; }
    void zeichen(const QString& c) override;
    void neueSeite() override;
    bool beenden() override;

private:
    void schriftAnpassen();

    std::unique_ptr<QPrinter> printer_;
    QPagedPaintDevice& geraet_;
    QPainter maler_;
    QFont font_;
    // Measured on the printer once per font, not for every character.
    std::optional<QFontMetricsF> masse_;
    double punkte_ = 0;
    double hoehe_ = 0;
    double x_ = 0;
    double y_ = 0;
    bool gescheitert_ = false; // a page could not be started
};

} // namespace ui
