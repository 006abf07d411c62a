#pragma once

#include <QString>

// The program's data (help file, example exercises) lies beside the program in the build tree
// and in share/morvilo when installed; both are found without any setting.
namespace ui {

// Absolute path of a file or folder of the program's data, or the empty text if there is none.
QString datenpfad(const QString& name);
// The same for a program in the given folder.
QString datenpfad(const QString& name, const QString& programmordner);

} // namespace ui
