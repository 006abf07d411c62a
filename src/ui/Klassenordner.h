#pragma once

#include "ui/Dateien.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

// The class folder of a school network: where the children's program opens exercises and saves
// protocols, and where the teachers' room reads them. An administrator sets it for every user in
// /etc/xdg/Morvilo/Klassenordner.conf, a teacher for themselves in the teachers' room; both
// programs read the same settings.
namespace ui {

inline const QString klassenordnerOrganisation = QStringLiteral("Morvilo");
inline const QString klassenordnerProgramm = QStringLiteral("Klassenordner");

enum class Klassenordner { Uebungen, Protokolle };

// The key in the settings: "Uebungsordner" or "Protokollordner".
QString klassenordnerSchluessel(Klassenordner welcher);

// What a look at a folder found. A share whose server hangs keeps a look waiting for many seconds,
// so folders on it are looked at off the calling thread, which waits only a moment.
enum class Ordnerstand { Da, Fehlt, AntwortetNicht };
// Looks at the folder a path leads to, waiting a moment at most. While an earlier look at the same
// path is still under way, that one is waited for to the end of its moment, without a second
// look; once it has come back, the next call looks again.
Ordnerstand ordnerstand(const QString& pfad);
// Starts a look without waiting for it, so that a later ordnerstand() need not wait again for a
// share that hangs.
void ordnerVorab(const QString& pfad);
// For tests: how a folder is looked at (by default ui::istOrdner) and how long the caller waits;
// an empty function returns to the defaults.
void setzeOrdnerpruefung(std::function<bool(const QString&)> pruefung, std::chrono::milliseconds frist);

// The folder that applies, the user's own before the school's (a user's own that has gone leaves
// the school's in force), with what a look at it found; the path is the one set when no folder
// applies, empty when none is set.
struct Klassenordnerstand {
    QString ordner;
    Ordnerstand stand = Ordnerstand::Fehlt;
};
Klassenordnerstand klassenordnerStand(Klassenordner welcher);
// The folders set, the user's own before the school's, each once; empty when none is set.
QStringList klassenordnerListe(Klassenordner welcher);
// The one of such folders that applies, looked at in order with blick: the first that is there;
// else the last that does not answer (of two that cannot be used, that is the one to speak of);
// else the first. klassenordnerStand chooses so, and so does a reading on a thread of its own
// that can wait for a share.
Klassenordnerstand klassenordnerWahl(const QStringList& ordner,
                                     const std::function<Ordnerstand(const QString&)>& blick);
// The folder that applies; empty when none is set or what is set is not an existing folder or does
// not answer.
QString klassenordner(Klassenordner welcher);
// The class folder when one is set, else sonst.
QString klassenordnerOder(Klassenordner welcher, const QString& sonst);
// Starts the looks at the folders set, without waiting (see ordnerVorab).
void klassenordnerVorab(Klassenordner welcher);
// Whether one is set at all, without looking at it.
bool klassenordnerGesetzt(Klassenordner welcher);

// As set, folder or not: what the user set for themselves, and what the school set for all.
QString eigenerKlassenordner(Klassenordner welcher);
QString schulKlassenordner(Klassenordner welcher);
// Sets the user's own folder; an empty one removes it, so the school's applies again. When it
// could not be stored, says why.
Schreibergebnis setzeEigenenKlassenordner(Klassenordner welcher, const QString& ordner);

// How the children practise, set beside the class folders and read like them (the user's own
// before the school's): the template shown, spoken or both ("Vorgabe" = sehen, hoeren, beides),
// and whether a letter may also be placed by tapping it and then its slot, or by typing it
// ("Antippen" = false, true). A value that is none of these is passed over.
enum class Vorgabeart { Sehen, Hoeren, Beides };
inline const QString vorgabeSchluessel = QStringLiteral("Vorgabe");
inline const QString antippenSchluessel = QStringLiteral("Antippen");

struct Uebungsweise {
    Vorgabeart vorgabe = Vorgabeart::Sehen;
    bool antippen = false;
    bool operator==(const Uebungsweise&) const = default;
};

std::optional<Vorgabeart> vorgabeartAus(const QString& text);
QString vorgabeartText(Vorgabeart art);
std::optional<bool> antippenAus(const QString& text);

// What applies.
Uebungsweise uebungsweise();
// What the school set for all (the defaults where it set nothing).
Uebungsweise schulUebungsweise();
// What the user set for themselves; nothing where the school's applies.
std::optional<Vorgabeart> eigeneVorgabeart();
std::optional<bool> eigenesAntippen();
// Sets the user's own; nothing removes it, so the school's applies again. When it could not be
// stored, says why.
Schreibergebnis setzeEigeneUebungsweise(std::optional<Vorgabeart> vorgabe, std::optional<bool> antippen);

} // namespace ui
