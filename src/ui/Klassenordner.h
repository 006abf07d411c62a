#pragma once

#include <QString>

// The class folder of a school network: where the children's program opens exercises and saves
// protocols, and where the teachers' room reads them. An administrator sets it for every user in
// /etc/xdg/Morvilo/Klassenordner.conf, a teacher for themselves in the teachers' room; both
// programs read the same settings.
namespace ui {

inline const QString klassenordnerOrganisation = QStringLiteral("Morvilo");
inline const QString klassenordnerProgramm = QStringLiteral("Klassenordner");

enum class Klassenordner { Uebungen, Protokolle };

// The key in the settings: "Uebungsordner" or "Protokollordner".
QString klassenordnerSchluessel(Klassenordner welcher);

// The folder that applies, the user's own before the school's; empty when none is set or what is
// set is not an existing folder.
QString klassenordner(Klassenordner welcher);
// The class folder when one is set, else sonst.
QString klassenordnerOder(Klassenordner welcher, const QString& sonst);

// As set, folder or not: what the user set for themselves, and what the school set for all.
QString eigenerKlassenordner(Klassenordner welcher);
QString schulKlassenordner(Klassenordner welcher);
// Sets the user's own folder; an empty one removes it, so the school's applies again.
void setzeEigenenKlassenordner(Klassenordner welcher, const QString& ordner);

} // namespace ui
