#pragma once

#include "ui/Dateien.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// Settings files come from outside like every other file: the user's own may be a named pipe, the
// school's a sparse file of gigabytes. Qt opens a settings file waiting and reads it whole, so each
// file is looked at here before a QSettings is made for it, and the files of a program are read one
// by one in the order Qt chains them.
namespace ui {

// Ours hold a few lines.
inline constexpr qint64 einstellungsdateiHoechstens = 64 * 1024;

// Where the user's own settings lie (~/.config), and the school's: every folder of
// XDG_CONFIG_DIRS, else /etc/xdg, the first one winning, as Qt reads them.
QString eigenerEinstellungsordner();
QStringList schulEinstellungsordner();
// Other folders, for tests; an empty user folder returns to the system's.
void setzeEinstellungsordner(const QString& eigener, const QStringList& schule);

// The user's file of a program, "<Organisation>/<Programm>.conf".
QString eigeneEinstellungsdatei(const QString& organisation, const QString& programm);
// The files Qt would read for the program, the first with a key winning: the user's program file
// and organisation file, then the school's program files and organisation files.
QStringList einstellungsdateien(const QString& organisation, const QString& programm, bool eigene,
                                bool schule);

// Qt's own file dialog keeps its state in QtProject.conf, read through QSettings from the user's
// folder and every school folder. When one of those files may not be read, Qt's settings go to an
// empty folder of their own for this run, so no dialog waits on a pipe.
void qtEinstellungenPruefen();

// Qt reads its logging rules from "QtProject/qtlogging.ini" in the config folders while the
// application object is made, waiting on a pipe and reading a file of any size whole. While this
// object lives, and only when one of those files may not be read, the config folders are an empty
// one, so Qt finds none; the application object is made in its lifetime, and nothing else.
class Protokollregelschutz {
public:
    Protokollregelschutz();
    ~Protokollregelschutz();
    Protokollregelschutz(const Protokollregelschutz&) = delete;
    Protokollregelschutz& operator=(const Protokollregelschutz&) = delete;

private:
    struct Umgebung {
        QByteArray name;
        std::optional<QByteArray> wert;
    };
    QList<Umgebung> vorher_;
    std::unique_ptr<QTemporaryDir> leer_;
};

// Why a settings file may not be read; nothing when it may: a plain file within the bound, or none
// at all (which reads as empty). Each file refused is reported once on the terminal.
std::optional<Dateifehler> einstellungsdateiFehler(const QString& pfad);

// The settings of one file, read from a private copy of the bytes that were checked: Qt never
// opens the file itself, so a file swapped for a pipe after the check cannot hold the program.
// What was changed is written back, whole and never through a link, when the settings are
// stored or go.
class Einstellungskopie final : public QSettings {
public:
    // Nothing when the file may not be read.
    static std::unique_ptr<Einstellungskopie> oeffnen(const QString& pfad);
    ~Einstellungskopie() override;
    Einstellungskopie(const Einstellungskopie&) = delete;
    Einstellungskopie& operator=(const Einstellungskopie&) = delete;

    // Writes what was changed to the file; when it could not, why.
    Schreibergebnis speichern();

    struct Geteilt;

private:
    explicit Einstellungskopie(std::shared_ptr<Geteilt> geteilt);

    // The copy of a file is shared by all its settings that live at once, as Qt shares the state
    // of one file among them: a window reads what another has just set.
    std::shared_ptr<Geteilt> geteilt_;
};

// The settings of one file, or nullptr when it may not be read; then nothing is read from it or
// written to it.
std::unique_ptr<QSettings> einstellungsdatei(const QString& pfad);

// A value as the first of the files that has the key writes it (read as pfadeinstellung reads
// it), with that file; empty when no file has the key.
struct Einstellungswert {
    QString wert;
    QString datei;
};
Einstellungswert einstellungswert(const QStringList& dateien, const QString& schluessel);

// A path as the first of the files that has the key writes it. An administrator writes a path as it
// is: text without quotes is taken as it stands, commas, ';' and '"' included (Qt would make a list
// of it, cut it at the ';' or drop the quotes); a value in quotes is read as Qt reads it. A relative
// path counts from the folder of its file. Empty when no file has the key.
QString pfadeinstellung(const QStringList& dateien, const QString& schluessel);

// Stores a value in the user's file of a program and checks that it is stored; when not, why, in
// words a teacher understands. An empty value removes the key.
Schreibergebnis einstellungSpeichern(const QString& datei, const QString& schluessel, const QString& wert);

} // namespace ui
