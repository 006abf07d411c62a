#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>

// Whole-file access shared by the windowing services and the tool.
namespace ui {

// Reads at most hoechstens + 1 bytes: a caller with a limit tells a file that passes it, even
// one that grows while it is read, without taking all of it into memory.
std::optional<QByteArray> dateiLesen(const QString& pfad,
                                     qint64 hoechstens = std::numeric_limits<qint64>::max() - 1);

// Whether a file was written; when not, why, in words a teacher understands ("Den Ordner … gibt
// es nicht.").
struct Schreibergebnis {
    QString fehler;
    explicit operator bool() const { return fehler.isEmpty(); }
};

// Writes through a temporary file, so a failed write leaves an existing file as it was.
Schreibergebnis dateiSchreiben(const QString& pfad, const QByteArray& inhalt);

} // namespace ui
