#include "ui/qt/Knopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

Knopf::Knopf(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void Knopf::paintEvent(QPaintEvent*) {
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    maler.drawControl(QStyle::CE_PushButton, option);
    const QRect innen = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    maler.drawItemText(innen, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
}

} // namespace ui
