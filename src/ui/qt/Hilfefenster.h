#pragma once

#include <QString>

class QWidget;

// The program's help window: the compiled help with its contents list, opened at a topic.
namespace Hilfefenster {

inline const QString hilfedateiname = QStringLiteral("ZUMIK_Hilfe.qhc");
inline const QString startseite = QStringLiteral("willkommen.htm");

// The help collection for a program in the given folder: beside the program, or where it is
// installed (share/morvilo beside the program's bin folder); empty when there is none.
QString hilfedatei(const QString& programmordner);

// The folder in which the help is looked for: the program's own unless set otherwise.
// Setting it closes an open help window, so the next call looks again.
void setzeProgrammordner(const QString& ordner);

// Opens the help window at a topic; an empty topic opens the start page. A second call
// reuses the open window. Without a help file the window says so.
void zeigen(const QString& thema);

// The open help window, or null.
QWidget* fenster();

// Closes and deletes the help window, if any.
void schliessen();

} // namespace Hilfefenster
