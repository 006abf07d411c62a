#include "ui/qt/Formular.h"

#include "ui/Twips.h"
#include "ui/qt/Bild.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace ui {

namespace {
bool endet = false;

int tastencode(const QKeyEvent* e) {
    return e->key() == Qt::Key_F1 ? vbKeyF1 : e->key();
}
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
void Formular::setzeTastenvorschau() {
    qApp->installEventFilter(this);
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

void Formular::Form_KeyDown(int&, int) {}

void Formular::Form_QueryUnload(bool&, int) {}

bool Formular::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress || !objekt->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(objekt);
    if (widget->window() != this)
        return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    int code = tastencode(taste);
    Form_KeyDown(code, static_cast<int>(taste->modifiers()));
    return code == 0;
}

void Formular::closeEvent(QCloseEvent* ereignis) {
    bool cancel = false;
    if (!endet)
        Form_QueryUnload(cancel, 0);
    if (cancel) {
        ereignis->ignore();
        return;
    }
    // Not QDialog::closeEvent: that would route through reject(), which Escape must not reach.
    ereignis->accept();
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
