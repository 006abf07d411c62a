#pragma once

#include <QString>
#include <memory>

class QSettings;

// What the teachers' room remembers between runs, in its QSettings and nowhere else: the
// window's size, position and splitters, the recently opened files and, for each kind of file,
// the folder the teacher last used.
namespace gedaechtnis {

inline const QString organisation = QStringLiteral("Morvilo");
inline const QString programm = QStringLiteral("Lehrerzimmer");

// The teachers' room's own file (~/.config/Morvilo/Lehrerzimmer.conf); nullptr when it may not be
// read (a pipe, a huge file), and then nothing is remembered.
std::unique_ptr<QSettings> datei();

// The kinds of file whose dialogs each start where the last one of their kind ended.
enum class Ort { Uebungen, Wortlisten, Protokolle, Tabellen, Pdf };

// The folder last used for the kind, when it still exists; else, for exercises and protocols, the
// class folder of their kind; else the documents folder, else the home folder, so a dialog never
// starts at a folder that is not there.
QString startordner(Ort ort);
// A save dialog's start: the file name in the start folder of its kind.
QString vorschlag(Ort ort, const QString& dateiname);
// Remembers the folder of a file, or a folder itself.
void merken(Ort ort, const QString& dateiOderOrdner);

} // namespace gedaechtnis
