#pragma once

#include "ui/Dateien.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Reading back the protocols the children's program saves: tolerant of what a child may
// edit (empty lines, trailing blanks, lines added at the end), but never guessing. A file
// that is not a protocol is refused with the reason.
namespace protocol {

// Larger than any protocol can be: 32767 error lines of a 20-letter task take about 1.5 MB.
constexpr qint64 hoechsteProtokollgroesse = 4 * 1024 * 1024;

// The labelled lines after the child's header, in the order the program writes them.
inline constexpr const char16_t* kopfzeilen[] = {u"Übungszeit",         u"Aufgabenanzahl",
                                                 u"- davon fehlerfrei", u"- davon mit Fehler",
                                                 u"Gesamtfehler",       u"Zahl der Zusatzanzeigen"};

// The largest count and the most minutes a protocol may state: the program's counters are 16-bit.
inline constexpr int hoechstzahl = 32767;

// The counts of a practice as its protocol states them; several practices add up, in 64 bits
// so that no number of protocols can overflow them.
struct Zahlen {
    qint64 sekunden = 0;
    qint64 aufgaben = 0;
    qint64 fehlerfrei = 0;
    qint64 mitFehler = 0;
    qint64 fehler = 0;
    qint64 zusatzanzeigen = 0;
    Zahlen& operator+=(const Zahlen& z);
};

struct Protokoll {
    QString kind;        // the header line: name and class as typed
    QString uebungszeit; // as written, "mm:ss"
    Zahlen zahlen;
    // Every line after the counts, in file order: the error lines, and the notes a teacher or a
    // child added between them (eintragsform tells them apart; laufAus sorts them out).
    QStringList eintraege;
};

enum class Protokollfehler {
    NichtLesbar, // not opened: `datei` tells why
    Leer,
    ZuGross,
    Binaer,
    KeinUtf8,       // a byte-order mark, but the bytes are no UTF-8
    OhneKopfzeile,  // the first line is already one of the labelled lines
    ZeileFehlt,     // the labelled line `erwartet` is not where it must be
    KeineZahl,      // its value is no count (or no mm:ss)
    ZuGrosseZahl,   // its value passes hoechstzahl (of minutes for the time)
    Unvollstaendig, // fewer error lines than "Gesamtfehler" counts, or the last one cut: still being written
};

struct Protokollergebnis {
    std::optional<Protokoll> protokoll;
    std::optional<Protokollfehler> fehler;
    int zeile = 0;    // the line of the file the reader stopped at, counted from 1
    QString erwartet; // ZeileFehlt, KeineZahl: the label of that line
    qint64 groesse = 0;
    qint64 fehlerzeilen = 0;                           // Unvollstaendig: the error lines found, of
    qint64 genannt = 0;                                // the errors the protocol counts
    ui::Dateifehler datei = ui::Dateifehler::Unlesbar; // NichtLesbar: why
    bool gelesen() const { return protokoll.has_value(); }
};

Protokollergebnis protokollLesen(const QByteArray& bytes);
// A file as ui::dateiLesen read it with the limit hoechsteProtokollgroesse.
Protokollergebnis protokollLesen(const ui::Dateiinhalt& datei);

// Reads a plain file, refusing one larger than hoechsteProtokollgroesse before reading it.
Protokollergebnis protokolldateiLesen(const QString& pfad);

// Why a file was not read and what to do about it, in a teacher's words, for the "nicht
// gelesen" list.
QString grund(const Protokollergebnis& ergebnis);

} // namespace protocol
