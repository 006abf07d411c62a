#include "screens/frmAnzeige.h"

#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>

frmAnzeige::frmAnzeige(QWidget* besitzer) : ui::Formular(besitzer) {
    setObjectName(QStringLiteral("frmAnzeige"));
    gestalten(QStringLiteral("Form1"), 10365, 2055, ui::Rahmen::Randlos);
    Line = {bausatz::linie(this, 0, 0, 0, 2040), bausatz::linie(this, 0, 0, 10320, 0),
            bausatz::linie(this, 10320, 0, 10320, 2040), bausatz::linie(this, 0, 2040, 10320, 2040)};
    lblAnzeige = new QLabel(QStringLiteral("Label1"), this);
    lblAnzeige->setGeometry(ui::twipsRect(0, 720, 10335, 735));
    lblAnzeige->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAnzeige->setFont(ui::schrift(QStringLiteral("Courier New"), 26.25, true));
    ui::setzeTextfarbe(lblAnzeige, Qt::black);
    Form_Load();
}

void frmAnzeige::Form_Load() {
    ui::setzeFarbe(this, farbe::hellgelb);
}

void frmAnzeige::zeigen() {
    if (QWidget* besitzer = parentWidget())
        move(besitzer->geometry().center() - rect().center());
    show();
}
