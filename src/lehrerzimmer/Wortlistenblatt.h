#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class Drucker;
}

// The printed word list: a title, the file name, then the tasks numbered in a large font, in as
// many columns as the longest task allows, down each column and on as many pages as needed.
namespace wortlistenblatt {

inline const QString schriftart = QStringLiteral("Liberation Sans");
inline constexpr double aufgabenpunkte = 18;

// How many columns of the given width in page units fit beside each other on the sheet.
int spaltenzahl(double spaltenbreite);

// The width of the widest numbered task in page units.
double spaltenbreite(const QStringList& aufgaben);

void drucken(ui::Drucker& drucker, const QString& titel, const QString& dateiname,
             const QStringList& aufgaben);

} // namespace wortlistenblatt
