#include "ui/qt/Formular.h"

#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace ui {

namespace {
bool endet = false;
} // namespace

Formular::Formular(QWidget* besitzer) : QDialog(besitzer) {
    // The designed windows' default font, for every control that names none of its own.
    setFont(schrift(QStringLiteral("MS Sans Serif"), 8.25));
}

Formular::~Formular() = default;

void Formular::setzeProgrammende() {
    endet = true;
}
// Keys reach the focused control first; only a filter on the application sees them before.
void Formular::setzeHilfethema(const QString& thema) {
    if (hilfethema_.isEmpty())
        qApp->installEventFilter(this);
    hilfethema_ = thema;
}

void Formular::gestalten(const QString& titel, int breiteTwips, int hoeheTwips, Rahmen rahmen) {
    setWindowTitle(titel);
    setFixedSize(twips(breiteTwips), twips(hoeheTwips));
    switch (rahmen) {
    case Rahmen::MitTitel:
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        break;
    case Rahmen::OhneTitel:
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
        break;
    case Rahmen::Randlos:
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        break;
    }
}

bool Formular::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress || !objekt->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(objekt);
    if (widget->window() != this)
        return false;
    if (static_cast<QKeyEvent*>(ereignis)->key() != Qt::Key_F1)
        return false;
    HilfeAnzeigen(hilfethema_);
    return true;
}

void Formular::closeEvent(QCloseEvent* ereignis) {
    // Not QDialog::closeEvent: that would route through reject(), which Escape must not reach.
    ereignis->accept();
    if (endet)
        return;
    if (beendenFragen_ && !ProgrammBeendenFragen()) {
        ereignis->ignore();
        return;
    }
    emit vomBenutzerGeschlossen();
}

void Formular::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    if (hintergrund_.isEmpty())
        return;
    QPainter maler(this);
    maler.drawPixmap(rect(), svgPixmap(hintergrund_, size(), devicePixelRatioF()));
}

QFont schrift(const QString& name, double punkte, bool fett) {
    QFont f(name);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

void schriftenEinrichten() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void setzeFarbe(QWidget* control, QColor farbe) {
    QPalette p = control->palette();
    p.setColor(QPalette::Window, farbe);
    // A window's colour is only its ground: its controls inherit the palette, and text boxes
    // and scroll bars keep their own colours.
    if (!control->isWindow())
        p.setColor(QPalette::Button, farbe);
    control->setPalette(p);
    if (!control->isWindow() && !qobject_cast<QAbstractButton*>(control))
        control->setAutoFillBackground(true);
}

QColor farbe(const QWidget* control) {
    return control->palette().color(qobject_cast<const QAbstractButton*>(control) ? QPalette::Button
                                                                                  : QPalette::Window);
}

void setzeTextfarbe(QWidget* control, QColor farbe) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, farbe);
    p.setColor(QPalette::ButtonText, farbe);
    p.setColor(QPalette::Text, farbe);
    control->setPalette(p);
}

} // namespace ui
