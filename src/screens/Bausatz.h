#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The parts every screen is built from; positions in logical pixels (ui::twipsRect).
namespace bausatz {

// A label; like the designed ones it is transparent. Without a font it takes the window's.
QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage, const QFont& schrift,
                     Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);

// A header label of the large windows: grey Arial 14.25 pt bold.
QLabel* kopfzeile(QWidget* parent, const QString& text, QRect lage,
                  Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);

enum class Umbruch { Nein, Ja };

// A command button; with Umbruch::Ja a caption too wide for one line wraps.
QPushButton* knopf(QWidget* parent, const QString& text, QRect lage, const QFont& schrift,
                   Umbruch umbruch = Umbruch::Nein);
// A button of the small dialogs: with a tip, and Enter does not press it unless it has the focus.
QPushButton* dialogknopf(QWidget* parent, const QString& text, QRect lage, const QFont& schrift,
                         const QString& tipp = {});

// A black line from (x1, y1) to (x2, y2) in twips, both ends included, one pixel wide.
QFrame* linie(QWidget* parent, int x1, int y1, int x2, int y2);

} // namespace bausatz
