#pragma once

#include "ui/Stimme.h"

#include <QHash>
#include <QString>
#include <future>
#include <utility>

// Speaking a word to the children, as a service: the program's plays it on the sound output,
// a test installs a double that records what was spoken.
namespace ui {

class Sprecher {
public:
    virtual ~Sprecher() = default;
    // Starts speaking the word and returns at once: the teacher's recording when there is one,
    // else the synthetic voice. False when no sound can be played.
    virtual bool sprechen(const QString& wort) = 0;
    // The recordings for the exercise now practised (see ui::aufnahmeordner); empty for none.
    virtual void setzeAufnahmeordner(const QString& ordner) = 0;

    // True once only, the first time it is asked: a child is told once that nothing can be heard.
    bool zumErstenMalStumm() { return !std::exchange(stummGemeldet_, true); }

private:
    bool stummGemeldet_ = false;
};

// The speaker in use; until one is installed, one that has no sound output.
Sprecher& sprecher();
void setzeSprecher(Sprecher* sprecher);

// A teacher's recordings, read off the calling thread, since the exercise may lie on a share.
// Until they are read, no word has one. Files that cannot be used are reported on the terminal.
class Aufnahmen {
public:
    // The recordings in the folder; empty for none.
    void laden(const QString& ordner);
    // The word's recording, if there is one and the folder has been read.
    std::optional<Klang> aufnahme(const QString& wort) const;
    // Waits until the folder is read; for the tool and tests.
    void abwarten() const;

    // At most this many files are read from one folder.
    static constexpr int hoechstensDateien = 500;

private:
    std::shared_future<QHash<QString, Klang>> gelesen_;
};

} // namespace ui
