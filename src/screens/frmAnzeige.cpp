#include "screens/frmAnzeige.h"

#include "screens/Farben.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>

namespace {

// A line from (x1, y1) to (x2, y2) in twips, one pixel wide, in the window-text colour.
QFrame* linie(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* linie = new QFrame(parent);
    const QRect r = ui::twipsRect(x1, y1, x2 - x1, y2 - y1);
    linie->setGeometry(r.x(), r.y(), r.width() + 1, r.height() + 1);
    linie->setAutoFillBackground(true);
    linie->setBackgroundRole(QPalette::WindowText);
    return linie;
}

} // namespace

frmAnzeige::frmAnzeige(QWidget* besitzer) : ui::Formular(besitzer) {
    setObjectName(QStringLiteral("frmAnzeige"));
    gestalten(QStringLiteral("Form1"), 10365, 2055, ui::Rahmen::Randlos);
    Line = {linie(this, 0, 0, 0, 2040), linie(this, 0, 0, 10320, 0), linie(this, 10320, 0, 10320, 2040),
            linie(this, 0, 2040, 10320, 2040)};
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
