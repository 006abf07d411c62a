#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// The German voice the children hear: a synthetic voice in this process, and WAV files for what
// a teacher recorded or wants to check. No service needs to run for it.
namespace ui {

// Sound as the program plays it: signed 16-bit little-endian mono samples.
struct Klang {
    QByteArray pcm;
    int abtastrate = 0;
    qsizetype abtastwerte() const { return pcm.size() / 2; }
    std::chrono::milliseconds dauer() const;
    // The loudest sample, 0 for silence.
    int spitze() const;
};

// The word or words spoken by the synthetic German voice; nothing when the voice cannot be
// loaded. When given, erstesStueck is called with the first samples as soon as they are made.
std::optional<Klang> synthetisieren(const QString& text, const std::function<void()>& erstesStueck = {});
// The voice's own phoneme names for the text, as it will speak it: a long vowel is followed by
// ':' ("ka:n@" for "Kane", "kan@" for "Kanne").
QString phoneme(const QString& text);

// A whole WAV file holding the sound.
QByteArray wavDatei(const Klang& klang);
// The sound of a WAV file of PCM samples, 8 or 16 bits, mono or stereo (mixed to mono); nothing
// for any other file.
std::optional<Klang> wavLesen(const QByteArray& bytes);
// Sounds one after the other with a short pause between them; empty for none.
Klang aneinander(const QList<Klang>& klaenge);

// The folder of a teacher's recordings for an exercise file: beside it, named like it with
// " Aufnahmen" ("Tiere.mvl" -> "Tiere Aufnahmen"). A recording is named by its word ("Haus.wav").
QString aufnahmeordner(const QString& uebungsdatei);
// A recording is read only up to this size (about a minute of CD sound).
inline constexpr qint64 aufnahmeHoechstens = 10 * 1024 * 1024;

} // namespace ui
