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

void ErgebnisDiagramm::zeichnen(QPainter& painter, const QRectF& rechteck, const QList<Balken>& balken,
                                const QColor& farbe) {
    const QFontMetricsF metrik(painter.font(), painter.device());
    qreal namensbreite = 0;
    int groesste = 1;
    for (const Balken& b : balken) {
        namensbreite = std::max(namensbreite, metrik.horizontalAdvance(b.name));
        groesste = std::max(groesste, b.anzahl);
    }
    const qreal abstand = metrik.averageCharWidth();
    const qreal zahlbreite = metrik.horizontalAdvance(u"00000"_s);
    const qreal rest = std::max<qreal>(0, rechteck.width() - namensbreite - 3 * abstand - zahlbreite);
    const qreal balkenbreite = rest * balkenanteil;
    const qreal zeile = metrik.height() * zeilenabstand;

    painter.save();
    qreal y = rechteck.top();
    for (const Balken& b : balken) {
        const QRectF name(rechteck.left(), y, namensbreite, zeile);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, b.name);
        const qreal x = name.right() + abstand;
        const qreal breite = balkenbreite * b.anzahl / groesste;
        if (b.anzahl > 0)
            painter.fillRect(QRectF(x, y + zeile * 0.2, std::max<qreal>(breite, 1), zeile * 0.6), farbe);
        const QString zahl = QString::number(b.anzahl);
        const QRectF zahlfeld(x + breite + abstand, y, zahlbreite, zeile);
        painter.drawText(zahlfeld, Qt::AlignLeft | Qt::AlignVCenter, zahl);
        const qreal woerterX = x + balkenbreite + abstand + zahlbreite;
        const qreal woerterBreite = rechteck.right() - woerterX;
        if (woerterBreite > 0 && !b.woerter.isEmpty())
            painter.drawText(QRectF(woerterX, y, woerterBreite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                             metrik.elidedText(b.woerter, Qt::ElideRight, woerterBreite));
        y += zeile;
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
