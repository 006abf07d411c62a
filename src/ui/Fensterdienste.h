#pragma once

#include "ui/Dateien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// What the windows ask of the platform: questions, file and print dialogs, the printer,
// files, random numbers, help and the end of the program. The program runs on the Qt
// implementation; tests install a scripted double, so no test waits for a real dialog.
namespace ui {

class Drucker;

// The answer to a Yes/No question.
enum class Antwort { Ja, Nein };

struct Dateidialog {
    QString filter; // "Beschreibung|Muster", e.g. "Übungsdateien|*.mvl"; the dialog adds the pattern
    QString titel;
    QString startordner; // a folder, or a file in it to suggest; empty: the dialog chooses
    bool ueberschreibenFragen = true;
};

struct Dateiwahl {
    QString dateiname;  // full path
    QString dateititel; // name without its folder
};

// The progress of a long task, shown while the object lives: a dialog with "Abbrechen" that
// appears when the task takes more than a moment.
class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;
    // For a task on another thread; never runs the event loop. alle 0: how far it is not known yet.
    virtual void setzen(qsizetype fertig, qsizetype alle) = 0;
    // For a task on the GUI thread, between two of its steps: shows how far it is and lets the
    // window answer; false once the user has cancelled.
    virtual bool weiter(qsizetype fertig, qsizetype alle) = 0;
    // Called when the user cancels; the task says when it has stopped by ending the display.
    std::function<void()> beiAbbruch;
};

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;

    // Modal Yes/No question, Yes being the default, no icon.
    virtual Antwort frage(QWidget* besitzer, const QString& text, const QString& titel) = 0;
    // Modal notice with an OK button.
    virtual void hinweis(QWidget* besitzer, const QString& text, const QString& titel) = 0;

    // Shows a window modally: returns once the window has been hidden or closed.
    virtual void modalZeigen(QDialog& fenster) = 0;

    // Empty when the dialog was cancelled.
    virtual std::optional<Dateiwahl> oeffnen(QWidget* besitzer, const Dateidialog& dialog) = 0;
    virtual std::optional<Dateiwahl> speichern(QWidget* besitzer, const Dateidialog& dialog) = 0;
    // The print dialog without page ranges; it offers printing to a PDF file only when no printer
    // is installed. Null when cancelled.
    virtual std::unique_ptr<Drucker> druckerWaehlen(QWidget* besitzer) = 0;

    // Whole files. Reading takes plain files of at most hoechstens bytes and tells why it read
    // nothing else (see dateiLesen); writing replaces the file only once everything has been
    // written, and a failure says why.
    virtual Dateiinhalt lesen(const QString& pfad, qint64 hoechstens) = 0;
    virtual Schreibergebnis schreiben(const QString& pfad, const QByteArray& inhalt) = 0;
    // Creates a new file and never replaces one (see dateiAnlegen). A name that is taken is
    // reported, or with freienNamenWaehlen the file gets the first free "… (2)", "… (3)" ….
    virtual Schreibergebnis anlegen(const QString& pfad, const QByteArray& inhalt,
                                    bool freienNamenWaehlen) = 0;

    // Random numbers, uniform in [0, 1), from a generator seeded from the time of day.
    virtual double zufall() = 0;

    // Opens the help at a topic; an empty topic opens its start page.
    virtual void hilfe(const QString& thema) = 0;

    // Ends the program at once: every window closes, nothing more is asked.
    virtual void ende() = 0;

    // --- The teachers' results page: folders, several files, pages drawn with QPainter ---

    // A folder chosen in a dialog that starts in startordner; empty when cancelled.
    virtual std::optional<QString> ordnerWaehlen(QWidget* besitzer, const QString& titel,
                                                 const QString& startordner) = 0;
    // Existing files chosen together in one open dialog; empty when cancelled.
    virtual QStringList dateienWaehlen(QWidget* besitzer, const Dateidialog& dialog) = 0;
    // The print dialog for a document of whole pages, as druckerWaehlen(); null when cancelled.
    virtual std::unique_ptr<QPrinter> seitendruckerWaehlen(QWidget* besitzer) = 0;
    // A progress dialog over besitzer, modal to it, for as long as the display lives.
    virtual std::unique_ptr<Fortschrittsanzeige> fortschritt(QWidget* besitzer, const QString& text,
                                                             const QString& titel) = 0;

    // A notice of any length: the summary first, the entries in a list that scrolls, so the
    // window never grows past the screen.
    virtual void bericht(QWidget* besitzer, const QString& zusammenfassung, const QStringList& eintraege,
                         const QString& titel) = 0;

    // --- Teachers' room ---

    enum class Sichern { Speichern, Verwerfen, Abbrechen };
    // Modal question before unsaved changes would be lost, with the standard buttons Save,
    // Discard and Cancel; Save is the default, closing the box cancels.
    virtual Sichern aenderungenSichern(QWidget* besitzer, const QString& text, const QString& titel) = 0;
};

// The services in use; the program or a test installs them before any window exists.
Fensterdienste& dienste();
void setzeDienste(Fensterdienste* dienste);

// The question before a document's unsaved changes would be lost: true when they were saved
// (speichern() succeeded) or may be discarded, false when the teacher cancelled.
bool aenderungenAbwenden(QWidget* besitzer, const QString& text, const QString& titel,
                         const std::function<bool()>& speichern);

} // namespace ui
