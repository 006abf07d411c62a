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

QList<ErgebnisDiagramm::Felder> ErgebnisDiagramm::felder(const QFontMetricsF& metrik, const QRectF& rechteck,
                                                         const QList<Balken>& balken) {
    qreal namensbreite = 0;
    qint64 groesste = 1;
    qreal zahlbreite = metrik.horizontalAdvance(u"00000"_s);
    for (const Balken& b : balken) {
        namensbreite = std::max(namensbreite, metrik.horizontalAdvance(b.name));
        groesste = std::max(groesste, b.anzahl);
        zahlbreite = std::max(zahlbreite, metrik.horizontalAdvance(QString::number(b.anzahl)));
    }
    const qreal abstand = metrik.averageCharWidth();
    const qreal rest = std::max<qreal>(0, rechteck.width() - namensbreite - 4 * abstand - zahlbreite);
    const qreal balkenbreite = rest * balkenanteil;
    const qreal zeile = metrik.height() * zeilenabstand;

    QList<Felder> liste;
    qreal y = rechteck.top();
    for (const Balken& b : balken) {
        Felder f;
        f.name = QRectF(rechteck.left(), y, namensbreite, zeile);
        const qreal x = f.name.right() + abstand;
        const qreal breite = balkenbreite * static_cast<qreal>(b.anzahl) / static_cast<qreal>(groesste);
        if (b.anzahl > 0)
            f.balken = QRectF(x, y + zeile * 0.2, std::max<qreal>(breite, 1), zeile * 0.6);
        f.zahl = QRectF(x + breite + abstand, y, zahlbreite, zeile);
        const qreal woerterX = x + balkenbreite + 2 * abstand + zahlbreite;
        if (rechteck.right() > woerterX)
            f.woerter = QRectF(woerterX, y, rechteck.right() - woerterX, zeile);
        liste << f;
        y += zeile;
    }
    return liste;
}

void ErgebnisDiagramm::zeichnen(QPainter& painter, const QRectF& rechteck, const QList<Balken>& balken,
                                const QColor& farbe) {
    const QFontMetricsF metrik(painter.font(), painter.device());
    const QList<Felder> lage = felder(metrik, rechteck, balken);
    painter.save();
    for (qsizetype i = 0; i < balken.size(); ++i) {
        const Balken& b = balken.at(i);
        const Felder& f = lage.at(i);
        painter.drawText(f.name, Qt::AlignLeft | Qt::AlignVCenter, b.name);
        if (!f.balken.isEmpty())
            painter.fillRect(f.balken, farbe);
        painter.drawText(f.zahl, Qt::AlignLeft | Qt::AlignVCenter, QString::number(b.anzahl));
        if (!f.woerter.isEmpty() && !b.woerter.isEmpty())
            painter.drawText(f.woerter, Qt::AlignLeft | Qt::AlignVCenter,
                             metrik.elidedText(b.woerter, Qt::ElideRight, f.woerter.width()));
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
