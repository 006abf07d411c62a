#pragma once

#include <QString>

// Help topics of the windows.
inline const QString themaWillkommen = QStringLiteral("willkommen.htm");
inline const QString themaProgrammablauf = QStringLiteral("_Programminformationen/programmablauf.htm");

// Opens the help at a topic; an empty topic opens its start page.
void HilfeAnzeigen(const QString& thema);

// The help key as every window's Form_KeyDown handles it: F1 is swallowed and opens the
// help at the window's topic; every other key passes unchanged.
void Hilfetaste(int& KeyCode, const QString& thema);

// The exit confirmation of the main windows' Form_QueryUnload: only a close by the user
// (UnloadMode 0) asks; Yes ends the program, No keeps the window.
void Beendenabfrage(bool& Cancel, int UnloadMode);

// The same question for a button that ends the program; true when the program ends.
bool ProgrammBeendenFragen();
