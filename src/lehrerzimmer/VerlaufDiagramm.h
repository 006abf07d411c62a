#pragma once

#include "protocol/Klassenmatrix.h"

#include <QWidget>

class QPainter;

// A child's progress as a small line chart: errors per 10 tasks at the dates of its practices,
// earlier ones left. Drawn with QPainter, so the screen and the child sheet share one drawing.
class VerlaufDiagramm : public QWidget {
    Q_OBJECT
public:
    // Draws into the rectangle with the painter's font and pen; the line in the given colour.
    static void zeichnen(QPainter& painter, const QRectF& rechteck,
                         const QList<protocol::Verlaufspunkt>& punkte, const QColor& farbe);
    // The height the chart wants in the painter's font.
    static qreal hoehe(const QFontMetricsF& metrik);

    explicit VerlaufDiagramm(QWidget* parent = nullptr);
    void setzen(const QList<protocol::Verlaufspunkt>& punkte);
    const QList<protocol::Verlaufspunkt>& punkte() const { return punkte_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<protocol::Verlaufspunkt> punkte_;
};
