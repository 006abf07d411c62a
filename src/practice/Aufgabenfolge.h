#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace practice {

// How long the template is shown, in milliseconds: 1000 and 100 for every character.
qint16 anzeigedauer(const QString& aufgabe);

// The running number of the task on screen ("1. Aufgabe").
QString aufgabennummer(qint16 nummer);

// The tiles read left to right, a hidden tile as a blank.
QString kachelText(const QStringList& beschriftungen, const QList<bool>& sichtbar);

// Complete once the task occurs in the tiles: all its characters but the blanks are placed.
bool aufgabeFertig(const QString& kacheltext, const QString& aufgabe);

// The practice's limit as the practice window shows it.
QString zeitbegrenzungText(qint16 uebungszeit, qint16 aufgabenzahl);

// The limit is reached from the full minute on; 0 minutes means no limit.
bool zeitAbgelaufen(qint16 uebungszeit, int minuten);

} // namespace practice
