#include "lehrerzimmer/VerlaufDiagramm.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qreal zeilen = 7;         // the chart's height in lines of text
constexpr double kleinsteSkala = 1; // errors per 10 tasks: a good child's line stays low

QString zahl(double wert) {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(wert, 'f', 1);
}

// The top of the scale: the largest value rounded up to a whole number.
double skala(const QList<protocol::Verlaufspunkt>& punkte) {
    double groesste = kleinsteSkala;
    for (const protocol::Verlaufspunkt& p : punkte)
        groesste = std::max(groesste, p.fehlerJeZehn);
    return std::ceil(groesste);
}

} // namespace

qreal VerlaufDiagramm::hoehe(const QFontMetricsF& metrik) {
    return metrik.height() * zeilen;
}

void VerlaufDiagramm::zeichnen(QPainter& painter, const QRectF& rechteck,
                               const QList<protocol::Verlaufspunkt>& punkte, const QColor& farbe) {
    const QFontMetricsF metrik(painter.font(), painter.device());
    painter.save();
    const double oben = skala(punkte);
    const qreal zeile = metrik.height();
    const qreal links = rechteck.left() + metrik.horizontalAdvance(zahl(oben)) + metrik.averageCharWidth();
    const QRectF feld(links, rechteck.top() + zeile * 1.5,
                      rechteck.right() - links - metrik.averageCharWidth(), rechteck.height() - zeile * 3);
    painter.drawText(QRectF(rechteck.left(), rechteck.top(), rechteck.width(), zeile),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     u"Fehler je %1 Aufgaben"_s.arg(protocol::matrixAufgaben));
    if (feld.width() <= 0 || feld.height() <= 0) {
        painter.restore();
        return;
    }
    painter.drawText(QRectF(rechteck.left(), feld.top() - zeile / 2, links - rechteck.left(), zeile),
                     Qt::AlignLeft | Qt::AlignVCenter, zahl(oben));
    painter.drawText(QRectF(rechteck.left(), feld.bottom() - zeile / 2, links - rechteck.left(), zeile),
                     Qt::AlignLeft | Qt::AlignVCenter, zahl(0));
    painter.drawLine(feld.bottomLeft(), feld.bottomRight());
    painter.drawLine(feld.bottomLeft(), feld.topLeft());
    if (punkte.isEmpty()) {
        painter.drawText(feld, Qt::AlignCenter, u"Keine Übung mit Aufgaben"_s);
        painter.restore();
        return;
    }

    // By time where the practices lie apart, evenly where they share one moment.
    const qint64 anfang = punkte.constFirst().datum.toMSecsSinceEpoch();
    const qint64 spanne = punkte.constLast().datum.toMSecsSinceEpoch() - anfang;
    const qreal rand = metrik.averageCharWidth() * 2;
    const qreal breite = std::max<qreal>(0, feld.width() - 2 * rand);
    QList<QPointF> orte;
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const protocol::Verlaufspunkt& p = punkte.at(i);
        const qreal anteil = spanne > 0 ? static_cast<qreal>(p.datum.toMSecsSinceEpoch() - anfang) / spanne
                             : punkte.size() > 1
                                 ? static_cast<qreal>(i) / static_cast<qreal>(punkte.size() - 1)
                                 : 0.5;
        orte << QPointF(feld.left() + rand + breite * anteil,
                        feld.bottom() - feld.height() * p.fehlerJeZehn / oben);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPen linie(farbe, std::max<qreal>(1, zeile / 8));
    painter.setPen(linie);
    if (orte.size() > 1)
        painter.drawPolyline(orte.constData(), static_cast<int>(orte.size()));
    painter.setBrush(farbe);
    const qreal punkt = zeile / 6;
    for (const QPointF& o : std::as_const(orte))
        painter.drawEllipse(o, punkt, punkt);
    painter.restore();

    const QRectF datumszeile(feld.left(), feld.bottom() + zeile * 0.25, feld.width(), zeile);
    const QString format = u"dd.MM.yyyy"_s;
    painter.drawText(datumszeile, Qt::AlignLeft | Qt::AlignVCenter,
                     punkte.constFirst().datum.toString(format));
    if (punkte.constLast().datum.date() != punkte.constFirst().datum.date())
        painter.drawText(datumszeile, Qt::AlignRight | Qt::AlignVCenter,
                         punkte.constLast().datum.toString(format));
}

VerlaufDiagramm::VerlaufDiagramm(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Verlauf"_s);
}

void VerlaufDiagramm::setzen(const QList<protocol::Verlaufspunkt>& punkte) {
    punkte_ = punkte;
    QStringList text;
    for (const protocol::Verlaufspunkt& p : punkte)
        text << u"%1: %2"_s.arg(p.datum.toString(u"dd.MM.yyyy HH:mm"_s), zahl(p.fehlerJeZehn));
    setAccessibleDescription(text.join(u"; "_s));
    update();
}

QSize VerlaufDiagramm::sizeHint() const {
    const QFontMetricsF metrik(font());
    return {qRound(metrik.averageCharWidth() * 50), qRound(hoehe(metrik))};
}

QSize VerlaufDiagramm::minimumSizeHint() const {
    const QFontMetricsF metrik(font());
    return {qRound(metrik.averageCharWidth() * 30), qRound(hoehe(metrik))};
}

void VerlaufDiagramm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    zeichnen(painter, rect(), punkte_, palette().color(QPalette::Highlight));
}
