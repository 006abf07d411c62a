#pragma once

#include "protocol/Fehlerarten.h"
#include "protocol/Kinder.h"
#include "protocol/Protokollleser.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

// The results of a class: the protocols the teacher collected, read once each, with the
// error profile and the words the children got wrong.
namespace protocol {

struct Eintrag {
    QString text;
    std::optional<Fehlerstelle> stelle; // empty: nicht auswertbar
    qsizetype art = 0;                  // index into fehlerarten(); its size for nicht auswertbar
};

struct Uebungsprotokoll {
    QString datei;
    QDateTime datum; // the file's modification time: the protocol holds no date
    Protokoll protokoll;
    QList<Eintrag> eintraege; // the lines after the counts that have the shape of an error line
    QStringList notizen;      // the other lines, added by a teacher or a child; counted nowhere
                              // (at most hoechsteNotizen, and a last one telling how many more)
    QString name;             // the child's name in the spelling used most in the class
    QString klasse;           // normalised
    QString schluessel;       // the same for every practice of one child
};

// What one protocol keeps of the lines that are no error line: the rest is counted in a last note.
inline constexpr qsizetype hoechsteNotizen = 20;
inline constexpr qsizetype hoechsteNotizlaenge = 200;

Uebungsprotokoll uebungAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll);
// The same, each misspelled word taken from `woerter` when it is there and kept there when not:
// a class gets the same few words wrong all year, so that memory grows with the different words
// rather than with the lines, and counting them over a school year stays in the cache.
Uebungsprotokoll uebungAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll,
                           QSet<QString>& woerter);

// A file to read: found by protokolldateien, or named by the teacher.
struct Protokollpfad {
    QString pfad;                       // as found: a link inside keeps its own name
    std::optional<ui::Fundstelle> fund; // empty for a file the teacher named, read as named
};

struct NichtGelesen {
    QString datei;
    Protokollergebnis ergebnis; // grund() tells why
};

class Klassenauswertung {
public:
    // Reads one file into the practices or the "nicht gelesen" list. False, and nothing
    // changes, when the same file has been read before (under whatever path or link: a file is
    // known by its device and inode).
    bool hinzufuegen(const QString& pfad);
    // A file protokolldateien found is read only if it is still the file the walk saw.
    bool hinzufuegen(const Protokollpfad& datei);
    // Takes a practice or a file not read as it was read before, without reading it: its folder
    // may not be reachable now. False when its file is known already.
    bool uebernehmen(const Uebungsprotokoll& uebung);
    bool uebernehmen(const NichtGelesen& datei);
    void leeren();

    const QList<Uebungsprotokoll>& uebungen() const { return uebungen_; }
    const QList<NichtGelesen>& nichtGelesen() const { return nichtGelesen_; }

private:
    bool namensNeu(const QString& pfad);
    void aufnehmen(Uebungsprotokoll u);

    QList<Uebungsprotokoll> uebungen_;
    QList<NichtGelesen> nichtGelesen_;
    QSet<ui::Dateikennung> bekannt_;
    QSet<QString> bekannteNamen_;                  // of paths that lead nowhere
    QHash<QString, Schreibweisen> schreibweisen_;  // by the child's key
    QHash<QString, QList<qsizetype>> uebungenVon_; // by the child's key
    QSet<QString> woerter_;                        // the misspelled words, each once
};

// The .txt names in a folder and its subfolders, sorted by path, whatever they name: the reader
// tells why a pipe or a folder is no protocol. A link, to a folder or a file, is followed only
// when its target lies inside the folder, and every folder is entered once, so the walk never
// leaves the folder nor runs in circles. Names that are no UTF-8 keep their bytes (see
// ui::pfadAusBytes). Each file comes with where the walk found it, so that reading it later
// cannot be led elsewhere by a name swapped meanwhile. The walk stops between two names once
// abbrechen says so.
QList<Protokollpfad> protokolldateien(const QString& ordner, const std::function<bool()>& abbrechen = {});
// The files a teacher named, each read as named.
QList<Protokollpfad> benanntePfade(const QStringList& pfade);

using Auswahl = QList<const Uebungsprotokoll*>;
Auswahl alle(const QList<Uebungsprotokoll>& uebungen);

// Class, then child, then date, in German order.
bool uebungVor(const Uebungsprotokoll& a, const Uebungsprotokoll& b);
Auswahl nachKind(Auswahl auswahl);

// Words with their counts, most first, then in German order.
QStringList nachHaeufigkeit(const QHash<QString, qint64>& zaehlung);

// Counts per category, the index as fehlerart() gives it (the last is "nicht auswertbar"),
// and the words of each category, most errors first.
struct Profil {
    QList<qint64> anzahl;
    QList<QStringList> woerter;
    qint64 eintraege = 0;
};
Profil profil(const Auswahl& auswahl);

struct Fehlerwort {
    QString wort;
    qint64 fehler = 0;
    int kinder = 0; // different children who got it wrong
};
// Most errors first, then most children, then by the word.
QList<Fehlerwort> fehlerwoerter(const Auswahl& auswahl);

// A child's own exercise: the words it got wrong.
struct Kinduebung {
    QString name;
    QString klasse;
    QStringList woerter; // most errors first, then in German order
    QString datei;       // the file name, unique among the children of one call
};
inline constexpr int vorschlagKinduebung = 30;
// So many words of at most 20 characters always fit what the program reads.
inline constexpr int hoechsteKinduebung = 1000;
// One exercise per child, the children grouped as jeKind groups them, with at most `hoechstens`
// (and never more than hoechsteKinduebung) of the words the child misspelled; only words that
// can be practised count, and a child without one gets no exercise.
QList<Kinduebung> kinduebungen(const Auswahl& auswahl, qsizetype hoechstens = vorschlagKinduebung);
// The exercise file of a child, encoded as every word list is.
QByteArray kinduebungDatei(const Kinduebung& uebung);

// "<Name> <Klasse> Fehlerwörter.mvl", safe as kindDateiname makes it.
QString fehlerwortdatei(const QString& name, const QString& klasse);

// One row of the table: a practice, or one child's practices summed up.
struct Tabellenzeile {
    QString name;
    QString klasse;
    QDateTime datum; // of a child's summary: its latest practice
    Zahlen zahlen;
    Auswahl uebungen; // the practices behind the row, in date order
    QStringList notizen;
    double fehlerJeAufgabe() const {
        return zahlen.aufgaben > 0 ? static_cast<double>(zahlen.fehler) / zahlen.aufgaben : 0.0;
    }
};
Tabellenzeile zeile(const Uebungsprotokoll& uebung);
// One row per practice, by class, child and date.
QList<Tabellenzeile> jeUebung(const Auswahl& auswahl);
// One summary row per child, by class and child.
QList<Tabellenzeile> jeKind(const Auswahl& auswahl);

// The classes of the practices in German order, and the days they span:
// "Klasse 2b, 24.02.–21.03.2025", "Klassen 2a, 2b, 03.03.2025".
QString klassenUndZeitraum(const Auswahl& auswahl);

enum Spalte {
    Name,
    Klasse,
    Datum,
    Uebungszeit,
    Aufgaben,
    Fehlerfrei,
    MitFehler,
    Fehler,
    Zusatzanzeigen,
    FehlerJeAufgabe,
    Notizen
};
inline constexpr int spaltenzahl = Notizen + 1;
QString spaltentitel(int spalte);
// The text of a cell as the page, the printout and the CSV show it; a child's summary names
// its number of practices beside the child.
QString zelle(const Tabellenzeile& z, int spalte);
// How a column sorts: by its value, equal values by class, child and date.
int vergleichen(const Tabellenzeile& a, const Tabellenzeile& b, int spalte);

// A time of practice: "mm:ss", from 60 minutes on "h:mm:ss" with as many hours as it takes.
QString dauer(qint64 sekunden);

// A text as a cell of a CSV file with semicolons: quoted when it holds a separator, a quote or
// a line end, and with a leading apostrophe when it begins like a formula (=, +, -, @, tab or
// carriage return), so that a spreadsheet shows it as the text it is and never runs it.
QString csvFeld(const QString& text);

// The table for a German spreadsheet program: UTF-8 with byte-order mark, semicolons, CR LF,
// one header row.
QByteArray tabelleCsv(const QList<Tabellenzeile>& zeilen);

// Everything read, as one UTF-8 JSON object for other school programs, written to the device
// piece by piece, so that no copy of the whole report is held in memory; the reason of a file
// not read is told by grundText. False when the device took not all of it.
bool berichtJson(QIODevice& ziel, const Klassenauswertung& auswertung,
                 const std::function<QString(const Protokollergebnis&)>& grundText);

} // namespace protocol
