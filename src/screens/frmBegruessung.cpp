#include "screens/frmBegruessung.h"

#include "screens/Farben.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <algorithm>

frmBegruessung::frmBegruessung() {
    gestalten(QString(), 7230, 3930, ui::Rahmen::OhneTitel);
    setWindowIcon(ui::fenstersymbol());
    setzeHilfethema(themaWillkommen);

    Picture1 = new ui::Bildfeld(QStringLiteral(":/bilder/begruessung.svg"), this);
    Picture1->setGeometry(ui::twipsRect(0, 0, 7260, 3960));
    lblVersion = new QLabel(Picture1);
    lblVersion->setGeometry(ui::twipsRect(240, 3240, 2175, 375));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setFont(ui::schrift(QStringLiteral("Arial"), 12, true));
    ui::setzeTextfarbe(lblVersion, farbe::grau);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmBegruessung::Timer1_Timer);
    // Closed early: the timer must not bring up another window.
    connect(this, &ui::Formular::vomBenutzerGeschlossen, Timer1, &QTimer::stop);

    Form_Load();
    Timer1->start();
}

namespace {

// The pictures of the windows that follow, the first needed first, at the sizes the windows
// draw them.
QList<ui::Bildwunsch> folgendeBilder() {
    const auto bild = [](const char* name, int breite, int hoehe) {
        return ui::Bildwunsch{QStringLiteral(":/bilder/") + QLatin1String(name),
                              ui::twipsRect(0, 0, breite, hoehe).size()};
    };
    return {bild("hintergrund-auswahl.svg", 12000, 9000),
            bild("sprechblase.svg", 5055, 2415),
            bild("oeffnen.svg", 3000, 2220),
            bild("kind.svg", 3585, 4500),
            bild("hintergrund-name.svg", 7905, 7665),
            bild("hintergrund-zeit.svg", 7905, 7665),
            bild("hintergrund-uebung.svg", 12000, 9000),
            bild("richtig.svg", 5040, 4650),
            bild("hintergrund-auswertung.svg", 12000, 9000)};
}

} // namespace

void frmBegruessung::Form_Load() {
    lblVersion->setText(QStringLiteral("K5R7E31"));
}

void frmBegruessung::Timer1_Timer() {
    Timer1->stop();
    emit abgelaufen();
}

// Once the window stands, its three seconds render the pictures of the windows that follow,
// one per turn of the event loop so that keys are served in between, and none when it could
// push back the end of the three seconds; so no following window waits for its picture.
void frmBegruessung::paintEvent(QPaintEvent* ereignis) {
    Formular::paintEvent(ereignis);
    if (bilderBegonnen_)
        return;
    bilderBegonnen_ = true;
    QTimer::singleShot(0, this, [this] { naechstesBild(0); });
}

void frmBegruessung::naechstesBild(qsizetype nr) {
    static const QList<ui::Bildwunsch> bilder = folgendeBilder();
    // A stopped timer (the window closed early) has no time left.
    if (nr >= bilder.size() || Timer1->remainingTime() <= 2 * laengstesBildMs_)
        return;
    QElapsedTimer uhr;
    uhr.start();
    ui::svgPixmap(bilder.at(nr).bild, bilder.at(nr).logisch, devicePixelRatioF());
    laengstesBildMs_ = std::max(laengstesBildMs_, uhr.elapsed());
    QTimer::singleShot(0, this, [this, nr] { naechstesBild(nr + 1); });
}
