#pragma once

#include "ui/Dateien.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct Variablen;

// Exercise files: one task per line, every byte the Windows-1252 code of a character plus the
// scrambling offset.
namespace exercise {

// Added to every character when a file is written, subtracted when it is read.
inline constexpr int Verschiebung = 2;
// The reader's counters are 16-bit: longer stored texts are not loaded.
inline constexpr int hoechstzeichen = 32766;
// The largest exercise file: one byte for every stored character. Real line-end bytes, which
// the line reader drops, make no room for more; a larger file is refused before it is read,
// so that a huge file cannot freeze the program.
inline constexpr qint64 hoechstbytes = hoechstzeichen;

// The stored bytes of a Windows-1252 plain text: every code plus the scrambling offset. Codes
// that would pass 255 cannot be stored; no key of the letter keyboard comes near.
QByteArray verwuerfeln(QByteArrayView klartext);

// Why a line of an exercise cannot be practised.
enum class Mangel {
    OhneTaste,        // a character the letter keyboard has no key for
    Leerzeichen,      // a space at the start or after another space: no letter carries it
    ZuLang,           // more characters than slots
    NichtWindows1252, // cannot be stored in an exercise file at all (word lists only)
    KeinUtf8,         // the line of a word list is not valid UTF-8 (word lists only)
};

struct Befund {
    Mangel mangel;
    QString zeichen; // the offending character, for OhneTaste and NichtWindows1252
};

// Whether a task can be practised: 1 to 20 characters, each a key of the letter keyboard or a
// single space directly after one. An empty text is no task and has no finding.
std::optional<Befund> aufgabePruefen(QStringView aufgabe);

// A non-empty line that is no task, numbered from 1 in the order of the lines.
struct Auslassung {
    int zeile;
    QString text;
    Befund befund;
};

enum class Uebungsdateifehler {
    ZuGross,           // more than hoechstbytes bytes in the file
    ZuLang,            // more than hoechstzeichen stored characters
    UnterVerschiebung, // a stored byte below the scrambling offset
    KeineAufgabe,      // not one practisable task
};

struct Uebungsdateiergebnis {
    std::optional<Uebungsdateifehler> fehler;
    qint64 dateibytes = 0;             // ZuGross: the size of the file, or the bytes read of it
    qsizetype gespeicherteZeichen = 0; // length of the stored text after the line reader
    qsizetype fehlerstelle = -1;       // UnterVerschiebung: position of the byte in the file, from 0
    QStringList aufgaben;              // the practisable tasks in file order
    QList<Auslassung> ausgelassen;

    bool gelesen() const { return !fehler.has_value(); }
};

// Reads the bytes of an exercise file as the program does: every byte 13 and a byte 10 directly
// after it are removed, the rest is unscrambled and split at carriage returns; line feeds are
// dropped, nothing is trimmed, empty lines are no tasks, and lines that cannot be practised are
// skipped.
Uebungsdateiergebnis aufgabenLesen(const QByteArray& datei);

// Reads a plain file of at most hoechstens bytes, as ui::dateiLesen does.
using Leser = std::function<ui::Dateiinhalt(const QString& pfad, qint64 hoechstens)>;

// Reads an exercise file from disk as aufgabenLesen does, through a reader limited to
// hoechstbytes. Empty when the file cannot be read (missing, no plain file, unreadable).
std::optional<Uebungsdateiergebnis> uebungsdateiLesen(const QString& pfad, const Leser& lesen);

// Why a file is refused as an exercise, in the words a child can act on.
enum class Ablehnung {
    NichtLesbar,       // missing, unreadable, not a plain file
    ZuGross,           // larger than the largest exercise
    KeineUebungsdatei, // a byte below the scrambling offset: not written as an exercise
    KeinWort,          // not one task that can be practised here
    AntwortetNicht,    // the folder did not answer, and the child gave up waiting
};

// The reason a result of uebungsdateiLesen is refused for; empty when it was read.
std::optional<Ablehnung> ablehnung(const std::optional<Uebungsdateiergebnis>& ergebnis);

// What the selection window tells the child about a refused file: why, and what to do.
QString ablehnungstext(Ablehnung grund);

// Why a file that was read is no exercise, in a teacher's words; the read must have failed.
QString uebungsdateifehlerText(const Uebungsdateiergebnis& ergebnis);

} // namespace exercise

// Reads an exercise file into the task list of `v`. On success strDatei, intAufgabenzahl,
// strAufgabe and intReihenfolge are replaced; on failure nothing changes and, if asked for,
// the reason is set. Shows no message.
bool AufgabenlisteLesen(Variablen& v, const QString& pfad, exercise::Ablehnung* grund = nullptr);
// The same for a file read already (by exercise::uebungsdateiLesen, perhaps on another thread).
bool AufgabenlisteUebernehmen(Variablen& v, const QString& pfad,
                              std::optional<exercise::Uebungsdateiergebnis> ergebnis,
                              exercise::Ablehnung* grund = nullptr);
