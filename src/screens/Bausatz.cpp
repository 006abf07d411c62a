#include "screens/Bausatz.h"

#include "screens/Farben.h"
#include "ui/Twips.h"
#include "ui/qt/Formular.h"
#include "ui/qt/Knopf.h"

#include <QFrame>
#include <QLabel>

namespace bausatz {

QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage, Qt::Alignment ausrichtung) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(lage);
    label->setAlignment(ausrichtung);
    return label;
}

QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage, const QFont& schrift,
                     Qt::Alignment ausrichtung) {
    QLabel* label = beschriftung(parent, text, lage, ausrichtung);
    label->setFont(schrift);
    return label;
}

QLabel* kopfzeile(QWidget* parent, const QString& text, QRect lage, Qt::Alignment ausrichtung) {
    QLabel* label =
        beschriftung(parent, text, lage, ui::schrift(QStringLiteral("Arial"), 14.25, true), ausrichtung);
    ui::setzeTextfarbe(label, farbe::grau);
    return label;
}

QPushButton* knopf(QWidget* parent, const QString& text, QRect lage, const QFont& schrift, Umbruch umbruch) {
    QPushButton* button =
        umbruch == Umbruch::Ja ? new ui::Knopf(text, parent) : new QPushButton(text, parent);
    button->setGeometry(lage);
    button->setFont(schrift);
    return button;
}

QPushButton* dialogknopf(QWidget* parent, const QString& text, QRect lage, const QFont& schrift,
                         const QString& tipp) {
    QPushButton* button = knopf(parent, text, lage, schrift);
    button->setToolTip(tipp);
    button->setAutoDefault(false);
    return button;
}

QFrame* linie(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* linie = new QFrame(parent);
    const QRect r = ui::twipsRect(x1, y1, x2 - x1, y2 - y1);
    linie->setGeometry(r.x(), r.y(), r.width() + 1, r.height() + 1);
    ui::setzeFarbe(linie, Qt::black);
    return linie;
}

} // namespace bausatz
