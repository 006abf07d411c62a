#include "lehrerzimmer/ErgebnisDruck.h"

#include "lehrerzimmer/ErgebnisDiagramm.h"
#include "lehrerzimmer/Ergebnisdokument.h"
#include "lehrerzimmer/MatrixModell.h"
#include "lehrerzimmer/VerlaufDiagramm.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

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

// The pieces a line may break between: the words, and the parts of a double name ("Anna-" and
// "Lena") when the whole does not fit the width.
struct Teil {
    QString text;
    bool angehaengt = false; // follows the piece before it without a blank
};
QList<Teil> teile(const QFontMetricsF& m, const QString& text, qreal breite) {
    QList<Teil> ergebnis;
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts)) {
        if (m.horizontalAdvance(wort) <= breite || !wort.contains(u'-')) {
            ergebnis << Teil{wort, false};
            continue;
        }
        const QStringList stuecke = wort.split(u'-');
        for (qsizetype i = 0; i < stuecke.size(); ++i) {
            const QString stueck = i + 1 < stuecke.size() ? stuecke.at(i) + u'-' : stuecke.at(i);
            if (!stueck.isEmpty())
                ergebnis << Teil{stueck, i > 0};
        }
    }
    return ergebnis;
}

// A text broken into lines of at most `breite` at its blanks (and a double name at its hyphen),
// so that no name or word is cut in two; only a word wider than the whole column, which the
// table's widths avoid, is broken where it must.
QStringList umbrechen(const QFontMetricsF& m, const QString& text, qreal breite) {
    QStringList zeilen;
    QString zeile;
    for (const Teil& teil : teile(m, text, breite)) {
        const QString laenger =
            zeile.isEmpty() || teil.angehaengt ? zeile + teil.text : zeile + u' ' + teil.text;
        if (zeile.isEmpty() || m.horizontalAdvance(laenger) <= breite) {
            zeile = laenger;
            continue;
        }
        zeilen << zeile;
        zeile = teil.text;
    }
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeilen << zeile;
    QStringList ergebnis;
    for (QString z : std::as_const(zeilen)) {
        while (z.size() > 1 && m.horizontalAdvance(z) > breite) {
            qsizetype n = z.size() - 1;
            while (n > 1 && m.horizontalAdvance(z.first(n)) > breite)
                --n;
            ergebnis << z.first(n);
            z = z.sliced(n);
        }
        ergebnis << z;
    }
    return ergebnis;
}

// The widest piece of a text that must stand on one line.
qreal breitestesWort(const QFontMetricsF& m, const QString& text) {
    qreal b = 0;
    for (const Teil& teil : teile(m, text, 0))
        b = std::max(b, m.horizontalAdvance(teil.text));
    return b;
}

// A table whose columns are as wide as their content: each as wide as its longest cell when the
// page has room, else narrowed towards its widest word, each by its share of what it can give.
// Headers and cells wrap at their blanks, so that nothing on paper is cut off nor cut in two.
class Tabelle {
public:
    // The first `links` columns hold text and stand to the left, the others to the right.
    Tabelle(Seiten& seiten, QStringList titel, const QList<QStringList>& zeilen, int links)
        : seiten_(seiten), titel_(std::move(titel)), links_(links) {
        const QFontMetricsF m(seiten.painter().font(), seiten.painter().device());
        abstand_ = m.averageCharWidth() * 1.5;
        QList<qreal> wenigstens, hoechstens;
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            qreal wort = breitestesWort(m, titel_.at(s));
            qreal ganz = wort;
            for (const QStringList& z : zeilen) {
                wort = std::max(wort, breitestesWort(m, z.value(s)));
                ganz = std::max(ganz, m.horizontalAdvance(z.value(s)));
            }
            wenigstens << wort + abstand_;
            hoechstens << ganz + abstand_;
        }
        const qreal platz = seiten.breite();
        const qreal summeHoechstens = std::accumulate(hoechstens.cbegin(), hoechstens.cend(), 0.0);
        const qreal summeWenigstens = std::accumulate(wenigstens.cbegin(), wenigstens.cend(), 0.0);
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            if (summeHoechstens <= platz)
                breiten_ << hoechstens.at(s);
            else if (summeWenigstens < platz)
                breiten_ << wenigstens.at(s) + (hoechstens.at(s) - wenigstens.at(s)) *
                                                   (platz - summeWenigstens) /
                                                   (summeHoechstens - summeWenigstens);
            else
                breiten_ << wenigstens.at(s) * platz / summeWenigstens;
        }
        abstandZeile_ = m.lineSpacing();
        zeile_ = m.height() * 1.3;
        luft_ = m.height() * 0.3;
        for (qsizetype s = 0; s < titel_.size(); ++s)
            kopf_ = std::max(kopf_, hoehe(m, titel_.at(s), s));
        kopf_ += m.height() * 0.2;
    }

    qreal zeilenhoehe() const { return zeile_; }
    qreal kopfhoehe() const { return kopf_; }

    void kopf() {
        seiten_.platz(kopf_ + zeile_);
        QPainter& p = seiten_.painter();
        qreal x = seiten_.links();
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            zelleZeichnen(QRectF(x, seiten_.y(), breiten_.at(s) - abstand_, kopf_), titel_.at(s), s,
                          Qt::AlignBottom);
            x += breiten_.at(s);
        }
        seiten_.weiter(kopf_);
        p.drawLine(QPointF(seiten_.links(), seiten_.y()), QPointF(x, seiten_.y()));
        seiten_.weiter(zeile_ * 0.2);
    }

    void zeile(const QStringList& zellen) {
        const QFontMetricsF m(seiten_.painter().font(), seiten_.painter().device());
        qreal h = zeile_;
        for (qsizetype s = 0; s < titel_.size(); ++s)
            h = std::max(h, hoehe(m, zellen.value(s), s) + luft_);
        if (seiten_.platz(h))
            kopf();
        qreal x = seiten_.links();
        for (qsizetype s = 0; s < titel_.size(); ++s) {
            zelleZeichnen(QRectF(x, seiten_.y(), breiten_.at(s) - abstand_, h), zellen.value(s), s,
                          Qt::AlignVCenter);
            x += breiten_.at(s);
        }
        seiten_.weiter(h);
    }

private:
    qreal hoehe(const QFontMetricsF& m, const QString& text, qsizetype spalte) const {
        const qsizetype zeilen = umbrechen(m, text, breiten_.at(spalte) - abstand_).size();
        return static_cast<qreal>(zeilen - 1) * abstandZeile_ + m.height();
    }

    void zelleZeichnen(const QRectF& feld, const QString& text, qsizetype spalte, Qt::Alignment senkrecht) {
        QPainter& p = seiten_.painter();
        const QFontMetricsF m(p.font(), p.device());
        const QStringList zeilen = umbrechen(m, text, feld.width());
        const qreal block = static_cast<qreal>(zeilen.size() - 1) * abstandZeile_ + m.height();
        qreal y =
            senkrecht == Qt::AlignBottom ? feld.bottom() - block : feld.top() + (feld.height() - block) / 2;
        const Qt::Alignment waagerecht = spalte < links_ ? Qt::AlignLeft : Qt::AlignRight;
        for (const QString& zeile : zeilen) {
            p.drawText(QRectF(feld.left(), y, feld.width(), m.height()), waagerecht | Qt::AlignVCenter,
                       zeile);
            y += abstandZeile_;
        }
    }

    Seiten& seiten_;
    QStringList titel_;
    int links_;
    QList<qreal> breiten_;
    qreal abstand_ = 0;
    qreal abstandZeile_ = 0;
    qreal zeile_ = 0;
    qreal luft_ = 0;
    qreal kopf_ = 0;
};

// Paper shows every column of the page but the notes: those go to the child sheet.
constexpr int papierspalten = protocol::Notizen;

QStringList tabellentitel() {
    QStringList titel;
    for (int s = 0; s < papierspalten; ++s)
        titel << protocol::spaltentitel(s);
    return titel;
}

QStringList zellen(const protocol::Tabellenzeile& z) {
    QStringList liste;
    for (int s = 0; s < papierspalten; ++s)
        liste << protocol::zelle(z, s);
    return liste;
}

// Text wrapped to the width, line by line, so that a long text goes on on the next page. The
// lines after the first may have a place of their own.
void absatz(Seiten& seiten, qreal x, qreal breite, const QString& text, qreal folgeX = -1,
            qreal folgeBreite = -1) {
    if (folgeX < 0) {
        folgeX = x;
        folgeBreite = breite;
    }
    QPainter& p = seiten.painter();
    QTextLayout layout(text, p.font(), p.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        const bool erste = zeile.lineNumber() == 0;
        zeile.setLineWidth(erste ? breite : folgeBreite);
        zeile.setPosition(QPointF(erste ? x : folgeX, y));
        y += zeile.height();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine zeile = layout.lineAt(i);
        if (i > 0)
            seiten.platz(zeile.height());
        zeile.draw(&p, QPointF(0, seiten.y() - zeile.y()));
        seiten.weiter(zeile.height());
    }
}

// The bars, and beside each all its words; many words go on below the bar across the page.
void diagramm(Seiten& seiten, const protocol::Profil& profil) {
    const QList<ErgebnisDiagramm::Balken> balken = ErgebnisDiagramm::balken(profil);
    QPainter& p = seiten.painter();
    const QFontMetricsF metrik(p.font(), p.device());
    const ErgebnisDiagramm::Masse m = ErgebnisDiagramm::masse(metrik, balken, seiten.breite());
    const qreal woerterX = seiten.links() + m.woerterX();
    const qreal woerterBreite = seiten.links() + seiten.breite() - woerterX;
    // The first line of words stands on the bar's middle.
    const qreal oben = (m.zeile - metrik.height()) / 2;
    for (const ErgebnisDiagramm::Balken& b : balken) {
        seiten.platz(m.zeile);
        const qreal anfang = seiten.y();
        ErgebnisDiagramm::balkenZeichnen(p, QPointF(seiten.links(), anfang), b, m, QColor(120, 120, 120));
        if (b.woerter.isEmpty() || woerterBreite <= 0) {
            seiten.weiter(m.zeile);
            continue;
        }
        seiten.weiter(oben);
        const qreal einzug = m.abstand * 4;
        absatz(seiten, woerterX, woerterBreite, b.woerter, seiten.links() + einzug, seiten.breite() - einzug);
        // Back on the bars' grid when the words took one line on this page.
        if (seiten.y() >= anfang && seiten.y() < anfang + m.zeile)
            seiten.weiter(anfang + m.zeile - seiten.y());
        else
            seiten.weiter(oben);
    }
}

// The words with their errors and children, in as many columns side by side as the page is
// wide, each column filled from the top before the next.
void woerterSpalten(Seiten& seiten, const QList<protocol::Fehlerwort>& woerter) {
    QPainter& p = seiten.painter();
    const QFontMetricsF m(p.font(), p.device());
    const qreal abstand = m.averageCharWidth() * 1.5;
    const qreal luecke = m.averageCharWidth() * 4;
    const QStringList titel{u"Wort"_s, u"Fehler"_s, u"Kinder"_s};
    qreal zahl = m.horizontalAdvance(u"0000"_s);
    for (qsizetype s = 1; s < titel.size(); ++s)
        zahl = std::max(zahl, m.horizontalAdvance(titel.at(s)));
    qreal wort = m.horizontalAdvance(titel.at(0));
    for (const protocol::Fehlerwort& w : woerter)
        wort = std::max(wort, m.horizontalAdvance(w.wort));
    wort = std::min(wort, seiten.breite() - 2 * (zahl + abstand));
    const qreal block = wort + 2 * (zahl + abstand);
    const int spalten = std::max(1, static_cast<int>((seiten.breite() + luecke) / (block + luecke)));
    const qreal zeile = m.height() * 1.3;
    const auto eintrag = [&](qreal x, qreal y, const QStringList& texte) {
        p.drawText(QRectF(x, y, wort, zeile), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere,
                   texte.at(0));
        p.drawText(QRectF(x + wort + abstand, y, zahl, zeile), Qt::AlignRight | Qt::AlignVCenter,
                   texte.at(1));
        p.drawText(QRectF(x + wort + 2 * abstand + zahl, y, zahl, zeile), Qt::AlignRight | Qt::AlignVCenter,
                   texte.at(2));
    };
    for (qsizetype i = 0; i < woerter.size();) {
        seiten.platz(zeile * 2.5);
        const qsizetype zeilen =
            std::max<qsizetype>(1, static_cast<qsizetype>((seiten.unten() - seiten.y()) / zeile) - 2);
        const qsizetype hier = std::min<qsizetype>(woerter.size() - i, zeilen * spalten);
        // Balanced columns: the words of the last page do not crowd into its first column.
        const qsizetype jeSpalte = (hier + spalten - 1) / spalten;
        const qsizetype benutzt = (hier + jeSpalte - 1) / jeSpalte;
        for (qsizetype s = 0; s < benutzt; ++s) {
            const qreal x = seiten.links() + static_cast<qreal>(s) * (block + luecke);
            eintrag(x, seiten.y(), titel);
            p.drawLine(QPointF(x, seiten.y() + zeile), QPointF(x + block, seiten.y() + zeile));
        }
        seiten.weiter(zeile * 1.2);
        for (qsizetype k = 0; k < hier; ++k) {
            const protocol::Fehlerwort& w = woerter.at(i + k);
            eintrag(seiten.links() + static_cast<qreal>(k / jeSpalte) * (block + luecke),
                    seiten.y() + static_cast<qreal>(k % jeSpalte) * zeile,
                    {w.wort, QString::number(w.fehler), QString::number(w.kinder)});
        }
        seiten.weiter(static_cast<qreal>(jeSpalte) * zeile);
        i += hier;
        if (i < woerter.size())
            seiten.neueSeite();
    }
}

QString ueberschrift(const protocol::Profil& profil) {
    return u"Fehlerprofil (%1 Fehler)"_s.arg(profil.eintraege);
}

// The class matrix on one page width: the child, its tasks and every category under its short
// heading, each cell in its step's colour as on screen; then the legend and the short headings.
void matrixDrucken(Seiten& seiten, const QList<protocol::Kindzeile>& matrix) {
    QPainter& p = seiten.painter();
    p.save();
    p.setFont(schrift(8));
    const QFontMetricsF m(p.font(), p.device());
    const qreal abstand = m.averageCharWidth();
    const int erste = protocol::MatrixErsteArt;
    const int spalten = protocol::matrixspaltenzahl();
    qreal namen = m.horizontalAdvance(u"Kind"_s);
    for (const protocol::Kindzeile& z : matrix)
        namen = std::max(namen, m.horizontalAdvance(protocol::matrixtext(z, protocol::MatrixKind)) +
                                    m.horizontalAdvance(u" (%1)"_s.arg(z.kind.klasse)));
    namen = std::min(namen + abstand, seiten.breite() * 0.25);
    const qreal aufgaben = m.horizontalAdvance(u"00000"_s) + abstand;
    const qreal art = (seiten.breite() - namen - aufgaben) / (spalten - erste);
    const auto links = [&](int spalte) {
        if (spalte == protocol::MatrixKind)
            return seiten.links();
        if (spalte == protocol::MatrixAufgaben)
            return seiten.links() + namen;
        return seiten.links() + namen + aufgaben + art * (spalte - erste);
    };
    const auto breite = [&](int spalte) {
        return spalte == protocol::MatrixKind ? namen : spalte == protocol::MatrixAufgaben ? aufgaben : art;
    };
    QList<int> gezeigt{protocol::MatrixKind, protocol::MatrixAufgaben};
    for (int s = erste; s < spalten; ++s)
        gezeigt << s;
    // The short headings on their two lines, each wrapped further where the column is narrower.
    const auto kopfzeilen = [&](int s) {
        QStringList teile;
        for (const QString& teil : protocol::matrixkurztitel(s, true).split(u'\n'))
            teile << umbrechen(m, teil, breite(s) - abstand);
        return teile;
    };
    qreal kopf = m.height();
    for (const int s : std::as_const(gezeigt))
        kopf = std::max(kopf, static_cast<qreal>(kopfzeilen(s).size()) * m.lineSpacing());
    const qreal zeile = m.height() * 1.3;
    const auto kopfZeichnen = [&] {
        seiten.platz(kopf + zeile * 2);
        for (const int s : std::as_const(gezeigt)) {
            const QStringList teile = kopfzeilen(s);
            qreal y = seiten.y() + kopf - static_cast<qreal>(teile.size()) * m.lineSpacing();
            for (const QString& teil : teile) {
                p.drawText(QRectF(links(s), y, breite(s) - abstand / 2, m.height()),
                           (s == protocol::MatrixKind ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                           teil);
                y += m.lineSpacing();
            }
        }
        seiten.weiter(kopf + m.height() * 0.2);
        p.drawLine(QPointF(seiten.links(), seiten.y()),
                   QPointF(seiten.links() + seiten.breite(), seiten.y()));
    };
    kopfZeichnen();
    for (const protocol::Kindzeile& z : matrix) {
        if (seiten.platz(zeile))
            kopfZeichnen();
        for (const int s : std::as_const(gezeigt)) {
            const QRectF feld(links(s), seiten.y(), breite(s), zeile);
            const qsizetype a = protocol::artDerSpalte(s);
            const int stufe = a >= 0 ? z.stufe(a).value_or(protocol::StufeKeine) : protocol::StufeKeine;
            if (stufe > 0)
                p.fillRect(feld.adjusted(0, 1, -1, -1), MatrixModell::hintergrund(stufe));
            p.setPen(stufe > 0 ? MatrixModell::schriftfarbe(stufe) : QColor(Qt::black));
            QString text = protocol::matrixtext(z, s);
            if (s == protocol::MatrixKind && !z.kind.klasse.isEmpty())
                text += u" (%1)"_s.arg(z.kind.klasse);
            p.drawText(feld.adjusted(abstand / 4, 0, -abstand / 2, 0),
                       (s == protocol::MatrixKind ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       m.elidedText(text, Qt::ElideRight, feld.width() - abstand));
            p.setPen(Qt::black);
        }
        seiten.weiter(zeile);
    }
    seiten.weiter(zeile * 0.5);
    // The legend: a cell of each step's colour and what it means.
    const QStringList stufen = protocol::stufenlegende();
    seiten.platz(zeile * (stufen.size() + 1));
    for (int stufe = 0; stufe < stufen.size(); ++stufe) {
        const QRectF muster(seiten.links(), seiten.y() + zeile * 0.15, m.height() * 1.6, zeile * 0.7);
        if (stufe > 0)
            p.fillRect(muster, MatrixModell::hintergrund(stufe));
        p.drawRect(muster);
        p.drawText(QRectF(muster.right() + abstand, seiten.y(), seiten.breite(), zeile),
                   Qt::AlignLeft | Qt::AlignVCenter, stufen.at(stufe));
        seiten.weiter(zeile);
    }
    QStringList kurz;
    for (int s = erste; s < spalten; ++s)
        if (protocol::matrixkurztitel(s) != protocol::matrixtitel(s))
            kurz << u"%1 = %2"_s.arg(protocol::matrixkurztitel(s), protocol::matrixtitel(s));
    absatz(seiten, seiten.links(), seiten.breite(),
           u"Fehler je %1 Aufgaben. "_s.arg(protocol::matrixAufgaben) + kurz.join(u"; "_s));
    p.restore();
}

} // namespace

int klassenuebersicht(QPagedPaintDevice& geraet, const QString& titel,
                      const QList<protocol::Tabellenzeile>& zeilen, const protocol::Profil& profil,
                      const QList<protocol::Fehlerwort>& woerter, const QList<protocol::Kindzeile>& matrix) {
    Seiten seiten(geraet);
    seiten.zeile(titel.isEmpty() ? u"Klassenübersicht"_s : titel, schrift(16, true), 0.1);
    seiten.zeile(u"Klassenübersicht, gedruckt am %1"_s.arg(QDate::currentDate().toString(u"dd.MM.yyyy"_s)),
                 schrift(9), 0.8);

    QList<QStringList> zellenListe;
    for (const protocol::Tabellenzeile& z : zeilen)
        zellenListe << zellen(z);
    Tabelle tabelle(seiten, tabellentitel(), zellenListe, protocol::Uebungszeit);
    tabelle.kopf();
    for (const QStringList& z : std::as_const(zellenListe))
        tabelle.zeile(z);
    seiten.weiter(seiten.zeilenhoehe());

    if (!matrix.isEmpty()) {
        seiten.platz(seiten.zeilenhoehe() * 8);
        seiten.zeile(u"Wer braucht was"_s, schrift(12, true));
        matrixDrucken(seiten, matrix);
        seiten.weiter(seiten.zeilenhoehe());
    }

    seiten.platz(seiten.zeilenhoehe() * 4);
    seiten.zeile(ueberschrift(profil), schrift(12, true));
    diagramm(seiten, profil);
    seiten.weiter(seiten.zeilenhoehe());

    if (!woerter.isEmpty()) {
        seiten.platz(seiten.zeilenhoehe() * 6);
        seiten.zeile(u"Fehlerwörter"_s, schrift(12, true));
        woerterSpalten(seiten, woerter);
    }
    return seiten.ende();
}

int kinderblatt(QPagedPaintDevice& geraet, const QString& kind, const QList<protocol::Tabellenzeile>& laeufe,
                const QList<protocol::Verlaufspunkt>& verlauf, const protocol::Profil& profil,
                const QList<protocol::Fehlerwort>& woerter) {
    Seiten seiten(geraet);
    seiten.zeile(kind, schrift(16, true), 0.1);
    seiten.zeile(u"Gedruckt am %1"_s.arg(QDate::currentDate().toString(u"dd.MM.yyyy"_s)), schrift(9), 0.8);

    // The practices take at most a third of the page; the latest are kept.
    QList<QStringList> zellenListe;
    for (const protocol::Tabellenzeile& z : laeufe)
        zellenListe << zellen(z);
    Tabelle tabelle(seiten, tabellentitel(), zellenListe, protocol::Uebungszeit);
    const qsizetype passen = std::max<qsizetype>(
        1, static_cast<qsizetype>((seiten.unten() / 3 - tabelle.kopfhoehe()) / tabelle.zeilenhoehe()));
    const qsizetype weggelassen = std::max<qsizetype>(0, zellenListe.size() - passen);
    tabelle.kopf();
    for (qsizetype i = weggelassen; i < zellenListe.size(); ++i)
        tabelle.zeile(zellenListe.at(i));
    if (weggelassen > 0)
        seiten.zeile(u"… und %1 frühere Übungen"_s.arg(weggelassen), schrift(9));
    seiten.weiter(seiten.zeilenhoehe());

    QStringList notizen;
    for (const protocol::Tabellenzeile& z : laeufe)
        for (const QString& notiz : z.notizen)
            notizen << u"%1: %2"_s.arg(protocol::zelle(z, protocol::Datum), notiz);
    if (!notizen.isEmpty()) {
        seiten.zeile(u"Notizen"_s, schrift(12, true));
        for (const QString& notiz : std::as_const(notizen))
            absatz(seiten, seiten.links(), seiten.breite(), notiz);
        seiten.weiter(seiten.zeilenhoehe());
    }

    seiten.zeile(u"Verlauf"_s, schrift(12, true));
    const qreal verlaufshoehe = VerlaufDiagramm::hoehe(QFontMetricsF(seiten.painter().font(), &geraet));
    // Half the width: the line of a few practices reads better short than stretched.
    VerlaufDiagramm::zeichnen(seiten.painter(),
                              QRectF(seiten.links(), seiten.y(), seiten.breite() / 2, verlaufshoehe), verlauf,
                              QColor(60, 60, 60));
    seiten.weiter(verlaufshoehe + seiten.zeilenhoehe());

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
    // When the page is full, the last place says how many words did not fit: the most
    // frequent are the ones to practise first.
    const qsizetype gezeigt = woerter.size() > platz ? std::max<qsizetype>(0, platz - 1) : woerter.size();
    const auto stelle = [&](qsizetype i) {
        return QRectF(seiten.links() + spaltenbreite * static_cast<qreal>(i / std::max(1, zeilen)),
                      seiten.y() + zeile * static_cast<qreal>(i % std::max(1, zeilen)), spaltenbreite, zeile);
    };
    for (qsizetype i = 0; i < gezeigt; ++i) {
        const protocol::Fehlerwort& w = woerter.at(i);
        p.drawText(stelle(i), Qt::AlignLeft | Qt::AlignVCenter,
                   w.fehler > 1 ? u"%1 (%2)"_s.arg(w.wort).arg(w.fehler) : w.wort);
    }
    if (gezeigt < woerter.size() && platz > 0)
        p.drawText(stelle(gezeigt), Qt::AlignLeft | Qt::AlignVCenter,
                   u"und %1 weitere"_s.arg(woerter.size() - gezeigt));
    return seiten.ende();
}

int ergebnisse(QPagedPaintDevice& geraet, const Ergebnisdokument& dokument,
               const QList<protocol::Tabellenzeile>& zeilen) {
    const protocol::Auswahl& a = dokument.auswahl();
    if (!dokument.einKindGewaehlt()) {
        const protocol::Auswahl alle = dokument.sichtbareLaeufe();
        // A period chosen is named as chosen, not by the days practised in it.
        const QString titel = protocol::offen(dokument.zeitraum()) ? protocol::klassenUndZeitraum(alle)
                                                                   : dokument.ueberschrift();
        return klassenuebersicht(geraet, titel, zeilen, protocol::profil(alle), protocol::fehlerwoerter(alle),
                                 protocol::klassenmatrix(alle));
    }
    const QList<protocol::Tabellenzeile> laeufe = protocol::jeLauf(a);
    const protocol::Tabellenzeile& kind = laeufe.constFirst();
    const QString titel = kind.klasse.isEmpty() ? kind.name : u"%1, Klasse %2"_s.arg(kind.name, kind.klasse);
    return kinderblatt(geraet, titel, laeufe, protocol::verlauf(a), protocol::profil(a),
                       protocol::fehlerwoerter(a));
}

} // namespace ergebnisdruck
