#include "lehrerzimmer/ErgebnisDruck.h"

#include "lehrerzimmer/ErgebnisDiagramm.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ergebnisdruck {

namespace {

const QString schriftart = u"Liberation Sans"_s;

QFont schrift(qreal punkte, bool fett = false) {
    QFont f(schriftart);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// Pages filled from the top; a block that does not fit begins a new page.
class Seiten {
public:
    explicit Seiten(QPagedPaintDevice& geraet) : geraet_(geraet), painter_(&geraet) {
        painter_.setFont(schrift(9));
        const qreal fuss = zeilenhoehe() * 2;
        inhalt_ = QRectF(0, 0, geraet.width(), geraet.height() - fuss);
        y_ = inhalt_.top();
    }

    QPainter& painter() { return painter_; }
    qreal y() const { return y_; }
    void weiter(qreal hoehe) { y_ += hoehe; }
    qreal links() const { return inhalt_.left(); }
    qreal breite() const { return inhalt_.width(); }
    qreal unten() const { return inhalt_.bottom(); }
    qreal zeilenhoehe() const { return QFontMetricsF(painter_.font(), &geraet_).height(); }

    bool passt(qreal hoehe) const { return y_ + hoehe <= inhalt_.bottom(); }
    // A new page unless the block fits here or the page is still empty.
    bool platz(qreal hoehe) {
        if (passt(hoehe) || y_ <= inhalt_.top())
            return false;
        neueSeite();
        return true;
    }
    void neueSeite() {
        fussZeichnen();
        geraet_.newPage();
        ++seite_;
        y_ = inhalt_.top();
    }

    void zeile(const QString& text, const QFont& f, qreal nachher = 0.3) {
        painter_.save();
        painter_.setFont(f);
        const qreal h = QFontMetricsF(f, &geraet_).height();
        platz(h);
        painter_.drawText(QRectF(links(), y_, breite(), h), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter_.restore();
        y_ += h * (1 + nachher);
    }

    // The number of pages, or 0 when the device could not be drawn on.
    int ende() {
        fussZeichnen();
        return painter_.end() ? seite_ : 0;
    }

private:
    void fussZeichnen() {
        const qreal h = zeilenhoehe();
        painter_.drawText(QRectF(inhalt_.left(), geraet_.height() - h, inhalt_.width(), h), Qt::AlignCenter,
                          u"Seite %1"_s.arg(seite_));
    }

    QPagedPaintDevice& geraet_;
    QPainter painter_;
    QRectF inhalt_;
    qreal y_ = 0;
    int seite_ = 1;
};

// A table: the first column takes what the others leave; the header wraps at its blanks.
class Tabelle {
public:
    Tabelle(Seiten& seiten, QStringList titel, const QList<QStringList>& zeilen)
        : seiten_(seiten), titel_(std::move(titel)) {
        const QFontMetricsF m(seiten.painter().font(), seiten.painter().device());
        abstand_ = m.averageCharWidth() * 1.5;
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            qreal b = 0;
            for (const QString& wort : titel_.at(s).split(u' '))
                b = std::max(b, m.horizontalAdvance(wort));
            for (const QStringList& z : zeilen)
                b = std::max(b, m.horizontalAdvance(z.value(s)));
            breiten_ << b + abstand_;
        }
        qreal andere = 0;
        for (qsizetype s = 1; s < breiten_.size(); ++s)
            andere += breiten_.at(s);
        breiten_[0] = std::clamp(seiten.breite() - andere, seiten.breite() * 0.15, breiten_.at(0));
        zeile_ = m.height() * 1.3;
        for (qsizetype s = 0; s < titel_.size(); ++s)
            kopf_ = std::max(kopf_, m.boundingRect(QRectF(0, 0, breiten_.at(s) - abstand_, 1e6),
                                                   Qt::TextWordWrap, titel_.at(s))
                                        .height());
        kopf_ += m.height() * 0.2;
    }

    qreal zeilenhoehe() const { return zeile_; }
    qreal kopfhoehe() const { return kopf_; }

    void kopf() {
        seiten_.platz(kopf_ + zeile_);
        QPainter& p = seiten_.painter();
        qreal x = seiten_.links();
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            const QRectF feld(x, seiten_.y(), breiten_.at(s) - abstand_, kopf_);
            p.drawText(feld, Qt::TextWordWrap | Qt::AlignBottom | (s ? Qt::AlignRight : Qt::AlignLeft),
                       titel_.at(s));
            x += breiten_.at(s);
        }
        seiten_.weiter(kopf_);
        p.drawLine(QPointF(seiten_.links(), seiten_.y()), QPointF(x, seiten_.y()));
        seiten_.weiter(zeile_ * 0.2);
    }

    void zeile(const QStringList& zellen) {
        if (seiten_.platz(zeile_))
            kopf();
        QPainter& p = seiten_.painter();
        const QFontMetricsF m(p.font(), p.device());
        qreal x = seiten_.links();
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            const qreal b = breiten_.at(s) - abstand_;
            p.drawText(QRectF(x, seiten_.y(), b, zeile_),
                       Qt::AlignVCenter | (s ? Qt::AlignRight : Qt::AlignLeft),
                       m.elidedText(zellen.value(s), Qt::ElideRight, b));
            x += breiten_.at(s);
        }
        seiten_.weiter(zeile_);
    }

private:
    Seiten& seiten_;
    QStringList titel_;
    QList<qreal> breiten_;
    qreal abstand_ = 0;
    qreal zeile_ = 0;
    qreal kopf_ = 0;
};

QStringList tabellentitel() {
    QStringList titel;
    for (int s = 0; s < protocol::spaltenzahl; ++s)
        titel << protocol::spaltentitel(s);
    return titel;
}

QStringList zellen(const protocol::Tabellenzeile& z) {
    QStringList liste;
    for (int s = 0; s < protocol::spaltenzahl; ++s)
        liste << protocol::zelle(z, s);
    return liste;
}

void diagramm(Seiten& seiten, const protocol::Profil& profil) {
    const QList<ErgebnisDiagramm::Balken> balken = ErgebnisDiagramm::balken(profil);
    const qreal h = ErgebnisDiagramm::hoehe(QFontMetricsF(seiten.painter().font(), seiten.painter().device()),
                                            balken.size());
    seiten.platz(h);
    ErgebnisDiagramm::zeichnen(seiten.painter(), QRectF(seiten.links(), seiten.y(), seiten.breite(), h),
                               balken, QColor(120, 120, 120));
    seiten.weiter(h);
}

QString ueberschrift(const protocol::Profil& profil) {
    return u"Fehlerprofil (%1 Fehlerzeilen)"_s.arg(profil.eintraege);
}

} // namespace

int klassenuebersicht(QPagedPaintDevice& geraet, const QList<protocol::Tabellenzeile>& zeilen,
                      const protocol::Profil& profil, const QList<protocol::Fehlerwort>& woerter) {
    Seiten seiten(geraet);
    seiten.zeile(u"Klassenübersicht"_s, schrift(16, true), 0.1);
    seiten.zeile(u"Gedruckt am %1"_s.arg(QDate::currentDate().toString(u"dd.MM.yyyy"_s)), schrift(9), 0.8);

    QList<QStringList> zellenListe;
    for (const protocol::Tabellenzeile& z : zeilen)
        zellenListe << zellen(z);
    Tabelle tabelle(seiten, tabellentitel(), zellenListe);
    tabelle.kopf();
    for (const QStringList& z : std::as_const(zellenListe))
        tabelle.zeile(z);
    seiten.weiter(seiten.zeilenhoehe());

    seiten.platz(seiten.zeilenhoehe() * 4);
    seiten.zeile(ueberschrift(profil), schrift(12, true));
    diagramm(seiten, profil);
    seiten.weiter(seiten.zeilenhoehe());

    if (!woerter.isEmpty()) {
        seiten.platz(seiten.zeilenhoehe() * 6);
        seiten.zeile(u"Fehlerwörter"_s, schrift(12, true));
        QList<QStringList> liste;
        for (const protocol::Fehlerwort& w : woerter)
            liste << QStringList{w.wort, QString::number(w.fehler), QString::number(w.kinder)};
        Tabelle wortTabelle(seiten, {u"Wort"_s, u"Fehler"_s, u"Kinder"_s}, liste);
        wortTabelle.kopf();
        for (const QStringList& z : std::as_const(liste))
            wortTabelle.zeile(z);
    }
    return seiten.ende();
}

int kinderblatt(QPagedPaintDevice& geraet, const QString& kind,
                const QList<protocol::Tabellenzeile>& uebungen, const protocol::Profil& profil,
                const QList<protocol::Fehlerwort>& woerter) {
    Seiten seiten(geraet);
    seiten.zeile(kind, schrift(16, true), 0.1);
    seiten.zeile(u"Gedruckt am %1"_s.arg(QDate::currentDate().toString(u"dd.MM.yyyy"_s)), schrift(9), 0.8);

    // The practices take at most a third of the page; the latest are kept.
    QList<QStringList> zellenListe;
    for (const protocol::Tabellenzeile& z : uebungen)
        zellenListe << zellen(z);
    Tabelle tabelle(seiten, tabellentitel(), zellenListe);
    const qsizetype passen = std::max<qsizetype>(
        1, static_cast<qsizetype>((seiten.unten() / 3 - tabelle.kopfhoehe()) / tabelle.zeilenhoehe()));
    const qsizetype weggelassen = std::max<qsizetype>(0, zellenListe.size() - passen);
    tabelle.kopf();
    for (qsizetype i = weggelassen; i < zellenListe.size(); ++i)
        tabelle.zeile(zellenListe.at(i));
    if (weggelassen > 0)
        seiten.zeile(u"… und %1 frühere Übungen"_s.arg(weggelassen), schrift(9));
    seiten.weiter(seiten.zeilenhoehe());

    seiten.zeile(ueberschrift(profil), schrift(12, true));
    diagramm(seiten, profil);
    seiten.weiter(seiten.zeilenhoehe());

    // The words to practise flow into columns on what is left of the page.
    seiten.zeile(u"Zum Üben"_s, schrift(12, true));
    QPainter& p = seiten.painter();
    const QFontMetricsF m(p.font(), p.device());
    const qreal zeile = m.height() * 1.3;
    const qreal spaltenbreite =
        m.horizontalAdvance(u"Donaudampfschiffahrt (99)"_s) + m.averageCharWidth() * 3;
    const int spalten = std::max(1, static_cast<int>(seiten.breite() / spaltenbreite));
    const int zeilen = std::max(0, static_cast<int>((seiten.unten() - seiten.y()) / zeile));
    const qsizetype platz = static_cast<qsizetype>(spalten) * zeilen;
    for (qsizetype i = 0; i < std::min(platz, woerter.size()); ++i) {
        const qreal x = seiten.links() + spaltenbreite * static_cast<qreal>(i / std::max(1, zeilen));
        const qreal y = seiten.y() + zeile * static_cast<qreal>(i % std::max(1, zeilen));
        const protocol::Fehlerwort& w = woerter.at(i);
        p.drawText(QRectF(x, y, spaltenbreite, zeile), Qt::AlignLeft | Qt::AlignVCenter,
                   w.fehler > 1 ? u"%1 (%2)"_s.arg(w.wort).arg(w.fehler) : w.wort);
    }
    return seiten.ende();
}

} // namespace ergebnisdruck
