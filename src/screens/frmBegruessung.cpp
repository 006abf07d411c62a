#include "screens/frmBegruessung.h"

#include "screens/Farben.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QLabel>
#include <QTimer>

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

void frmBegruessung::Form_Load() {
    lblVersion->setText(QStringLiteral("K5R7E31"));
}

void frmBegruessung::Timer1_Timer() {
    Timer1->stop();
    emit abgelaufen();
}
