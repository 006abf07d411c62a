#pragma once

#include "ui/Dateien.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Where the protocols of a class lie: the files of a folder, or files the teacher named.
namespace protocol {

// A file to read: found by protokolldateien, or named by the teacher.
struct Protokollpfad {
    QString pfad;                       // as found: a link inside keeps its own name
    std::optional<ui::Fundstelle> fund; // empty for a file the teacher named, read as named
};

// The .txt names in a folder and its subfolders but the class list and the merged names, sorted
// by path, whatever they name: the reader
// tells why a pipe or a folder is no protocol. A link, to a folder or a file, is followed only
// when its target lies inside the folder, and every folder is entered once, so the walk never
// leaves the folder nor runs in circles. Names that are no UTF-8 keep their bytes (see
// ui::pfadAusBytes). Each file comes with where the walk found it, so that reading it later
// cannot be led elsewhere by a name swapped meanwhile. The walk stops between two names once
// abbrechen says so.
QList<Protokollpfad> protokolldateien(const QString& ordner, const std::function<bool()>& abbrechen = {});
// The files a teacher named, each read as named.
QList<Protokollpfad> benanntePfade(const QStringList& pfade);

} // namespace protocol
