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

    // Where the parts of a bar go in a given width, in the painter's font.
    struct Masse {
        qreal namensbreite = 0;
        qreal abstand = 0;
        qreal zahlbreite = 0;
        qreal balkenbreite = 0; // of the longest bar
        qreal zeile = 0;
        qint64 groesste = 1;
        // The count's field is as wide as the widest count, and a gap stands before the words.
        qreal woerterX() const { return namensbreite + balkenbreite + 3 * abstand + zahlbreite; }
    };
    static Masse masse(const QFontMetricsF& metrik, const QList<Balken>& balken, qreal breite);

    // One bar's name, bar and count, from the top left; its words are left to the caller.
    static void balkenZeichnen(QPainter& painter, const QPointF& oben, const Balken& balken, const Masse& m,
                               const QColor& farbe);

    // Draws the bars into the rectangle with the painter's font, the words beside each cut to
    // the width left; the bar colour is given so that paper gets a grey the screen does not.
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
