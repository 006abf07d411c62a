#pragma once

#include <QString>

// Help topics of the windows.
inline const QString themaWillkommen = QStringLiteral("willkommen.htm");
inline const QString themaProgrammablauf = QStringLiteral("_Programminformationen/programmablauf.htm");

// Opens the help at a topic; an empty topic opens its start page.
void HilfeAnzeigen(const QString& thema);

// The exit question of the main windows and of "Beenden": Yes ends the program at once;
// true when it ends.
bool ProgrammBeendenFragen();
