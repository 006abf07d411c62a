#include "lehrerzimmer/ErgebnisDiagramm.h"

#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qreal zeilenabstand = 1.5; // of the font's height
constexpr qreal balkenanteil = 0.45; // of what is left beside the names

} // namespace

QList<ErgebnisDiagramm::Balken> ErgebnisDiagramm::balken(const protocol::Profil& profil) {
    QList<Balken> liste;
    for (qsizetype i = 0; i < profil.anzahl.size(); ++i)
        liste << Balken{protocol::fehlerartName(i), profil.anzahl.at(i),
                        profil.woerter.value(i).join(u", "_s)};
    return liste;
}

qreal ErgebnisDiagramm::hoehe(const QFontMetricsF& metrik, qsizetype anzahl) {
    return metrik.height() * zeilenabstand * static_cast<qreal>(anzahl);
}

ErgebnisDiagramm::Masse ErgebnisDiagramm::masse(const QFontMetricsF& metrik, const QList<Balken>& balken,
                                                qreal breite) {
    Masse m;
    m.zahlbreite = metrik.horizontalAdvance(u"00000"_s);
    for (const Balken& b : balken) {
        m.namensbreite = std::max(m.namensbreite, metrik.horizontalAdvance(b.name));
        m.groesste = std::max(m.groesste, b.anzahl);
        m.zahlbreite = std::max(m.zahlbreite, metrik.horizontalAdvance(QString::number(b.anzahl)));
    }
    m.abstand = metrik.averageCharWidth();
    const qreal rest = std::max<qreal>(0, breite - m.namensbreite - 4 * m.abstand - m.zahlbreite);
    m.balkenbreite = rest * balkenanteil;
    m.zeile = metrik.height() * zeilenabstand;
    return m;
}

void ErgebnisDiagramm::balkenZeichnen(QPainter& painter, const QPointF& oben, const Balken& b, const Masse& m,
                                      const QColor& farbe) {
    const qreal y = oben.y();
    const QRectF name(oben.x(), y, m.namensbreite, m.zeile);
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, b.name);
    const qreal x = name.right() + m.abstand;
    const qreal breite = m.balkenbreite * static_cast<qreal>(b.anzahl) / static_cast<qreal>(m.groesste);
    if (b.anzahl > 0)
        painter.fillRect(QRectF(x, y + m.zeile * 0.2, std::max<qreal>(breite, 1), m.zeile * 0.6), farbe);
    const QRectF zahlfeld(x + breite + m.abstand, y, m.zahlbreite, m.zeile);
    painter.drawText(zahlfeld, Qt::AlignLeft | Qt::AlignVCenter, QString::number(b.anzahl));
}

void ErgebnisDiagramm::zeichnen(QPainter& painter, const QRectF& rechteck, const QList<Balken>& balken,
                                const QColor& farbe) {
    const QFontMetricsF metrik(painter.font(), painter.device());
    const Masse m = masse(metrik, balken, rechteck.width());
    painter.save();
    qreal y = rechteck.top();
    for (const Balken& b : balken) {
        balkenZeichnen(painter, QPointF(rechteck.left(), y), b, m, farbe);
        const qreal woerterX = rechteck.left() + m.woerterX();
        const qreal woerterBreite = rechteck.right() - woerterX;
        if (woerterBreite > 0 && !b.woerter.isEmpty())
            painter.drawText(QRectF(woerterX, y, woerterBreite, m.zeile), Qt::AlignLeft | Qt::AlignVCenter,
                             metrik.elidedText(b.woerter, Qt::ElideRight, woerterBreite));
        y += m.zeile;
    }
    painter.restore();
}

ErgebnisDiagramm::ErgebnisDiagramm(QWidget* parent) : QWidget(parent) {
    setObjectName(u"Fehlerprofil"_s);
    setzen(protocol::profil({}));
}

void ErgebnisDiagramm::setzen(const protocol::Profil& profil) {
    balken_ = balken(profil);
    QStringList text;
    for (const Balken& b : std::as_const(balken_))
        text << u"%1: %2"_s.arg(b.name).arg(b.anzahl);
    setAccessibleDescription(text.join(u"; "_s));
    updateGeometry();
    update();
}

QSize ErgebnisDiagramm::sizeHint() const {
    const QFontMetricsF metrik(font());
    return {qRound(metrik.averageCharWidth() * 50), qRound(hoehe(metrik, balken_.size()))};
}

QSize ErgebnisDiagramm::minimumSizeHint() const {
    const QFontMetricsF metrik(font());
    return {qRound(metrik.averageCharWidth() * 30), qRound(hoehe(metrik, balken_.size()))};
}

void ErgebnisDiagramm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    zeichnen(painter, rect(), balken_, palette().color(QPalette::Highlight));
}
