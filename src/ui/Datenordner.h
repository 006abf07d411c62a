#pragma once

#include <QLoggingCategory>
#include <QString>

// Where the program found its data; QT_LOGGING_RULES="morvilo.daten.debug=true" shows it, which
// is how an installation is checked.
Q_DECLARE_LOGGING_CATEGORY(lcDaten)

// The program's data (help file, example exercises) lies beside the program in the build tree
// and in share/morvilo when installed; both are found without any setting.
namespace ui {

// Absolute path of a file or folder of the program's data, or the empty text if there is none.
QString datenpfad(const QString& name);
// The same for a program in the given folder.
QString datenpfad(const QString& name, const QString& programmordner);

// Tells lcDaten where the help file and the examples were found.
void datenMelden(const QString& hilfedatei);

} // namespace ui
