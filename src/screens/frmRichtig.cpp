#include "screens/frmRichtig.h"

#include "practice/Wertung.h"
#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"
#include "ui/qt/Zeitgeber.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

// A shape of the traffic light, solid filled.
class Figur : public QWidget {
public:
    enum Art { Rechteck, Kreis };
    Figur(Art art, QColor fuellung, QRect lage, QWidget* parent)
        : QWidget(parent), art_(art), fuellung_(fuellung) {
        setGeometry(lage);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::black);
        maler.setBrush(fuellung_);
        const QRectF innen = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (art_ == Kreis)
            maler.drawEllipse(innen);
        else
            maler.drawRect(innen);
    }

private:
    Art art_;
    QColor fuellung_;
};

QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage, double punkte) {
    return bausatz::beschriftung(parent, text, lage, ui::schrift(QStringLiteral("MS Sans Serif"), punkte),
                                 Qt::AlignHCenter | Qt::AlignTop);
}

} // namespace

frmRichtig::frmRichtig(const practice::Bewertung& bewertung, QWidget* besitzer) : ui::Formular(besitzer) {
    setObjectName(QStringLiteral("frmRichtig"));
    gestalten(QString(), 7290, 6045, ui::Rahmen::OhneTitel);
    setzeHilfethema(themaProgrammablauf);
    setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 8.25));
    ui::setzeFarbe(this, farbe::hellgruen);

    Image1 = new ui::Bildfeld(QStringLiteral(":/bilder/richtig.svg"), this);
    Image1->setGeometry(ui::twipsRect(360, 1440, 5040, 4650));
    Label1 = beschriftung(this, QStringLiteral("Richtig!"), ui::twipsRect(4560, 600, 1335, 495), 18);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFehler = beschriftung(this, QStringLiteral("0 Fehler"), ui::twipsRect(4080, 1080, 2055, 375), 12);
    lblAnzeigen = beschriftung(this, QStringLiteral("keine zusätzlichen Anzeigen"),
                               ui::twipsRect(3720, 1440, 3255, 375), 12);
    lblWertung = beschriftung(this, QStringLiteral("Spitze!"), ui::twipsRect(3600, 1800, 3255, 375), 13.5);
    ui::setzeTextfarbe(lblWertung, farbe::rot);

    Shape2 = new Figur(Figur::Rechteck, QColor(192, 192, 255), ui::twipsRect(6120, 4200, 615, 1575), this);
    const std::array<QColor, 3> lampen = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int i = 0; i < 6; ++i)
        Shape1[i] = new Figur(Figur::Kreis, i < 3 ? lampen.at(i) : farbe::grau,
                              ui::twipsRect(6240, 4320 + 480 * (i % 3), 375, 375), this);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmRichtig::Timer1_Timer);
    Form_Load(bewertung);
}

void frmRichtig::Form_Load(const practice::Bewertung& bewertung) {
    ui::setzeFarbe(this, farbe::hellgelb);
    lblFehler->setText(bewertung.fehler);
    lblAnzeigen->setText(bewertung.anzeigen);
    lblWertung->setText(bewertung.wertung);
    intTakt = 0;
    ui::setzeIntervall(*Timer1, 1000);
}

void frmRichtig::showEvent(QShowEvent* ereignis) {
    // Centred on the screen, not over the practice window. The frame is known once the window
    // has been created, just before it appears.
    QRect rahmen = frameGeometry();
    rahmen.moveCenter(screen()->availableGeometry().center());
    move(rahmen.topLeft());
    ui::Formular::showEvent(ereignis);
}

void frmRichtig::closeEvent(QCloseEvent* ereignis) {
    // No control box: only the fourth tick closes the window.
    ereignis->ignore();
}

void frmRichtig::Timer1_Timer() {
    ++intTakt;
    switch (intTakt) {
    case 1:
        Shape1[3]->hide();
        break;
    case 2:
        Shape1[4]->hide();
        break;
    case 3:
        Shape1[3]->show();
        Shape1[4]->show();
        Shape1[5]->hide();
        break;
    case 4:
        ui::setzeIntervall(*Timer1, 0);
        // Hiding ends the modal showing; the caller then unloads the window.
        hide();
        break;
    }
}
