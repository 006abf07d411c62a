#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The row of letter tiles over the slots.
namespace practice {

// The tiles read left to right, a hidden tile as a blank.
QString kachelText(const QStringList& beschriftungen, const QList<bool>& sichtbar);

// Complete once the task occurs in the tiles: all its characters but the blanks are placed.
bool aufgabeFertig(const QString& kacheltext, const QString& aufgabe);

} // namespace practice
