#pragma once

#include "protocol/Fehlerarten.h"
#include "protocol/Kinder.h"
#include "protocol/Klassenliste.h"
#include "protocol/Protokolldateien.h"
#include "protocol/Protokollleser.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The results of a class: the protocols the teacher collected, read once each, with the
// error profile and the words the children got wrong.
namespace protocol {

struct Eintrag {
    QString text;
    std::optional<Fehlerstelle> stelle; // empty: nicht auswertbar
    qsizetype art = 0;                  // index into fehlerarten(); its size for nicht auswertbar
};

struct Laufprotokoll {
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

Laufprotokoll laufAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll);
// The same, each misspelled word taken from `woerter` when it is there and kept there when not:
// a class gets the same few words wrong all year, so that memory grows with the different words
// rather than with the lines, and counting them over a school year stays in the cache.
Laufprotokoll laufAus(const QString& datei, const QDateTime& datum, const Protokoll& protokoll,
                      QSet<QString>& woerter);

struct NichtGelesen {
    QString datei;
    Protokollergebnis ergebnis; // grund() tells why
};

// A file that holds the same protocol as one read before (same header, practice time, counts and
// lines): a child saved it twice, and it counts once.
struct Doppelt {
    QString datei;
    QString gleichWie; // the file counted
};
// "gleiches Protokoll wie „Lisa 2b.txt“", the file named as the page names files.
QString doppeltText(const Doppelt& doppelt);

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
    bool uebernehmen(const Laufprotokoll& lauf);
    bool uebernehmen(const NichtGelesen& datei);
    bool uebernehmen(const Doppelt& datei);
    void leeren();

    const QList<Laufprotokoll>& laeufe() const { return laeufe_; }
    const QList<NichtGelesen>& nichtGelesen() const { return nichtGelesen_; }
    const QList<Doppelt>& doppelte() const { return doppelte_; }

    // The class list and the names the teacher merged: a practice belongs to the child its name
    // is assigned to, a child of the list shows with the list's spelling, and a practice without
    // class joins a child of the list of its name as it joins one of the practices. Every
    // practice read is sorted anew.
    void klasseSetzen(const QList<Listenkind>& klassenliste, const QList<Zuordnung>& zuordnungen);
    const QList<Listenkind>& klassenliste() const { return klassenliste_; }
    const QList<Zuordnung>& zuordnungen() const { return zuordnungen_; }

private:
    bool namensNeu(const QString& pfad);
    void aufnehmen(Laufprotokoll u, const Kopf& kopf);
    void aufnehmenAls(Laufprotokoll u);
    Kopf zugehoerig(const Kopf& kopf) const;
    void umziehen(qsizetype lauf);
    void namenSetzen(const QString& schluessel);

    QList<Laufprotokoll> laeufe_;
    QList<NichtGelesen> nichtGelesen_;
    QList<Doppelt> doppelte_;
    QHash<QByteArray, qsizetype> abdruecke_;      // the practice of each protocol's content
    QHash<QString, QSet<QString>> klassenVon_;    // the classes of each name (namensschluessel)
    QHash<QString, QList<qsizetype>> ohneKlasse_; // the practices without class of each name
    QList<Listenkind> klassenliste_;
    QList<Zuordnung> zuordnungen_;
    QHash<QString, QString> listennamen_; // the list's spelling by the child's key
    QHash<QString, Kopf> zuordnung_;      // by the key of the name as typed
    QSet<ui::Dateikennung> bekannt_;
    QSet<QString> bekannteNamen_;                 // of paths that lead nowhere
    QHash<QString, Schreibweisen> schreibweisen_; // by the child's key
    QHash<QString, QList<qsizetype>> laeufeVon_;  // by the child's key
    QSet<QString> woerter_;                       // the misspelled words, each once
};

using Auswahl = QList<const Laufprotokoll*>;
Auswahl alle(const QList<Laufprotokoll>& laeufe);

// The children of the class list without a practice among these, in the list's order.
QList<Listenkind> nochNichtGeuebt(const QList<Listenkind>& klassenliste, const Auswahl& auswahl);
// The headers the practices were saved under, each once, in German order: the names merged into
// one child.
QStringList geschriebeneNamen(const Auswahl& auswahl);

// Days from von to bis, both included; a date not set leaves that side open.
struct Zeitraum {
    QDate von;
    QDate bis;
    bool enthaelt(const QDate& tag) const {
        return (!von.isValid() || (tag.isValid() && tag >= von)) &&
               (!bis.isValid() || (tag.isValid() && tag <= bis));
    }
};
// The practices of the period, by the day they were saved.
Auswahl imZeitraum(const Auswahl& auswahl, const Zeitraum& zeitraum);

// Class, then child, then date, in German order.
bool laufVor(const Laufprotokoll& a, const Laufprotokoll& b);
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

} // namespace protocol

// The parts of the results that build on the above, so that one include brings all of them.
#include "protocol/Bericht.h"
#include "protocol/Kinduebungen.h"
#include "protocol/Tabelle.h"
