#pragma once

#include "ui/Dateien.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

class QWidget;

// A file access that may touch a share runs on a thread of its own: a share whose server hangs
// keeps a call waiting for many seconds, and the window must stay alive meanwhile.
namespace ui {

// How long an access may take before a progress display is made (most take a few milliseconds,
// and making a display costs more), and how long the window then takes no input until the
// display, which appears a little earlier, says why it waits and offers "Abbrechen".
inline constexpr std::chrono::milliseconds anzeigeNach{100};
inline constexpr std::chrono::milliseconds hintergrundFrist{600};

// What the display says while a child's program waits for a share.
inline const QString wartetextKind = QStringLiteral(
    "Der Klassenordner antwortet nicht. Du kannst noch etwas warten oder auf „Abbrechen“ klicken.");

// And while the teachers' room waits for one.
inline const QString wartetextLehrer =
    QStringLiteral("Der Klassenordner antwortet nicht. Sie können warten oder „Abbrechen“ wählen.");
// What a teacher is told of a file access they stopped waiting for.
inline const QString antwortetNichtLehrer = QStringLiteral("Der Klassenordner antwortet nicht.");
// And of a write they stopped waiting for: it may still come through once the share answers.
inline const QString spaeterGespeichertLehrer =
    QStringLiteral("Antwortet er wieder, wird die Datei vielleicht noch gespeichert. Bitte speichern Sie "
                   "sie sicherheitshalber in einem anderen Ordner.");

// Runs arbeit on a thread of its own while the window repaints and, past a moment, shows text in
// a progress display over besitzer. True once arbeit has ended; false when the user cancelled,
// and then the thread is left behind and never waited for: it ends when the share answers or
// with the program.
bool imHintergrund(QWidget* besitzer, std::function<void()> arbeit, const QString& text,
                   const QString& titel);

// The same for an access with a result; empty when the user cancelled.
template <typename T>
std::optional<T> imHintergrund(QWidget* besitzer, std::function<T()> arbeit, const QString& text,
                               const QString& titel) {
    // Shared, as a thread left behind may still write its result after the caller is gone.
    auto ergebnis = std::make_shared<std::optional<T>>();
    if (!imHintergrund(
            besitzer, [ergebnis, arbeit = std::move(arbeit)] { *ergebnis = arbeit(); }, text, titel))
        return std::nullopt;
    return std::move(*ergebnis);
}

// A file read or written through the services (dienste().lesen, dienste().schreiben) as above,
// waiting as a window does; empty when the user stopped waiting.
std::optional<Dateiinhalt> lesenAbwarten(QWidget* besitzer, const QString& pfad, qint64 hoechstens,
                                         const QString& text, const QString& titel);
std::optional<Schreibergebnis> schreibenAbwarten(QWidget* besitzer, const QString& pfad,
                                                 const QByteArray& inhalt, const QString& text,
                                                 const QString& titel);

// Starts arbeit on a thread that is never joined and returns at once: its result is asked for
// without waiting. A thread stuck in the kernel on a hung mount cannot be joined, not even at the
// end of the program (std::async's future would wait for it when it goes); detached, it ends with
// the process.
template <typename T> std::shared_future<T> losgeloest(std::function<T()> arbeit) {
    std::promise<T> versprochen;
    std::shared_future<T> ergebnis = versprochen.get_future().share();
    std::thread([arbeit = std::move(arbeit), versprochen = std::move(versprochen)]() mutable {
        versprochen.set_value(arbeit());
    }).detach();
    return ergebnis;
}

// For tests: how long before the display is made; a negative value returns to anzeigeNach.
void setzeAnzeigeNach(std::chrono::milliseconds moment);

// Threads of such accesses not yet ended, those left behind included.
int laufendeHintergrundarbeiten();

} // namespace ui
