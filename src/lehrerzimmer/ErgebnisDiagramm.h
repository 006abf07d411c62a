#pragma once

#include "protocol/Klassenauswertung.h"

#include <QWidget>

class QPainter;

// The error profile as a horizontal bar chart: one bar per category with its count, and beside
// it the words that fell into it. Drawn with QPainter, so the screen and the printout share
// one drawing.
class ErgebnisDiagramm : public QWidget {
    Q_OBJECT
public:
    struct Balken {
        QString name;
        qint64 anzahl = 0;
        QString woerter;
    };
    static QList<Balken> balken(const protocol::Profil& profil);

    // Where the parts of each bar's line are drawn: the count's field is as wide as the widest
    // count, and a gap stands between it and the words.
    struct Felder {
        QRectF name;
        QRectF balken; // empty for a count of 0
        QRectF zahl;
        QRectF woerter; // empty when there is no room
    };
    static QList<Felder> felder(const QFontMetricsF& metrik, const QRectF& rechteck,
                                const QList<Balken>& balken);

    // Draws the bars into the rectangle with the painter's font; the bar colour is given so
    // that paper gets a grey the screen does not.
    static void zeichnen(QPainter& painter, const QRectF& rechteck, const QList<Balken>& balken,
                         const QColor& farbe);
    // The height the bars need in the painter's font.
    static qreal hoehe(const QFontMetricsF& metrik, qsizetype anzahl);

    explicit ErgebnisDiagramm(QWidget* parent = nullptr);
    void setzen(const protocol::Profil& profil);
    const QList<Balken>& balken() const { return balken_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Balken> balken_;
};
