#pragma once

#include "ui/Dateien.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <variant>

// The class list a teacher keeps in the folder of a class's protocols: one child a line,
// "Lisa Berg;2b", the name as the child should pick it. It comes from outside (another teacher's
// PC, a school-office export), so every line is checked and a line that cannot be a child is
// named by its number instead of being taken.
namespace protocol {

inline const QString klassenlistenname = QStringLiteral("Klassenliste.txt");
// A class of 30 in a file of 2 MiB leaves room for a whole school; a larger file is refused unread.
inline constexpr qint64 hoechsteKlassenlistengroesse = 2 * 1024 * 1024;
// A line this long is no name but pasted text.
inline constexpr qsizetype hoechsteListenzeile = 500;

struct Listenkind {
    QString name;   // trimmed, inner blanks simplified
    QString klasse; // normalised as the table shows it ("2 B" becomes "2b"); may be empty
    friend bool operator==(const Listenkind&, const Listenkind&) = default;
};

// Why a line was not taken.
enum class Listenmangel {
    KeinUtf8,      // bytes that are no UTF-8
    Steuerzeichen, // a tab, an escape or another control character
    ZuLang,        // hoechsteListenzeile characters or more
    OhneName,      // nothing before the semicolon
    KeineKlasse,   // after the semicolon something that is no class ("2b", "10 a")
    Doppelt,       // the same child (name and class, case and blanks aside) as an earlier line
};

struct Listenzeile {
    int zeile; // numbered from 1
    Listenmangel mangel;
};

// What a class list said when it was read; for a later save, which must not overwrite another
// teacher's change made meanwhile.
struct Listenstand {
    bool vorhanden = false; // false: there was no list, a save creates it
    QByteArray bytes;       // as read
    friend bool operator==(const Listenstand&, const Listenstand&) = default;
};

struct Klassenliste {
    QList<Listenkind> kinder; // in the order of the file
    QList<Listenzeile> abgelehnt;
    std::optional<ui::Dateifehler> dateifehler; // Fehlt when the folder has no list: not an error
    qint64 groesse = 0;                         // ZuGross: the size found
    Listenstand stand;
    bool gelesen() const { return !dateifehler.has_value(); }
};

// Reads the bytes of a class list: UTF-8 with or without byte-order mark, LF or CR LF; empty lines
// and lines beginning with "#" are skipped, a line without semicolon is a name without class.
Klassenliste klassenlisteAusBytes(const QByteArray& bytes);
// Reads the class list of a folder, at most hoechsteKlassenlistengroesse bytes of a plain file.
Klassenliste klassenlisteLesen(const QString& ordner);

// The text of a class list as written: the comment lines given (the file's own, so a teacher's
// notes survive an edit; none: one saying how it reads), then "Name;Klasse" lines.
QByteArray klassenlisteBytes(const QList<Listenkind>& kinder, const QStringList& kommentare = {});
// The comment lines ("# …") of a class list's bytes, in their order, as they stand.
QStringList klassenlistenKommentare(const QByteArray& bytes);

// One child as the teacher types it into the editor: the name simplified, the class normalised;
// or, when it cannot be a child, why, in German ("Der Name enthält Steuerzeichen.").
std::variant<Listenkind, QString> listenkindAusEingabe(QStringView name, QStringView klasse);

// The children of a list pasted from a spreadsheet or a school-office export: one child a line,
// cells separated by tabs or semicolons. A first line naming its columns ("Nachname", "Vorname",
// "Name", "Klasse") says which cell is what; other columns (a date of birth) are passed over.
// Without such a line, the last cell that is a class is the class, a cell with a digit is passed over,
// and the other cells make the name in their order. A name written "Berg, Lisa" reads
// "Lisa Berg". Lines refused are numbered within the text pasted.
struct Einfuegung {
    QList<Listenkind> kinder;
    QList<Listenzeile> abgelehnt;
};
Einfuegung listeAusEinfuegung(QStringView text);

// German order by name, then by class.
void klassenlisteSortieren(QList<Listenkind>& kinder);

// Joins a teacher's changes with those another PC saved meanwhile, so that neither loses a line:
// what is in deren stays unless the teacher removed it from basis (the list as read), and what
// the teacher added comes after it. A renamed child is one removed and one added.
QList<Listenkind> klassenlistenZusammenfuehren(const QList<Listenkind>& basis,
                                               const QList<Listenkind>& unsere,
                                               const QList<Listenkind>& deren);

// Saves the list into the folder unless the file changed on disk since `gelesen`: then nothing is
// written and geaendert says so, so that the teacher can be asked. A list that did not exist is
// created exclusively, so that one created meanwhile on another PC is not replaced either.
struct Listenspeicherung {
    ui::Schreibergebnis ergebnis;
    bool geaendert = false; // another hand changed the file since it was read
    Listenstand stand;      // what is on disk now when it was written
};
Listenspeicherung klassenlisteSpeichern(const QString& ordner, const QList<Listenkind>& kinder,
                                        const Listenstand& gelesen);

// Why a line was refused, in German for the teacher: "Zeile 7 enthält Steuerzeichen."
QString listenmangelText(const Listenzeile& zeile);

// The names a teacher merged: the practices of a name as typed (with the class typed, or none)
// belong to a child of the class list or to another name. Kept beside the class list, so that
// other teachers' PCs, the tool and the next reading agree. One line each:
// "Finn S.;;Finn Schwarz;2b", the name and class typed, then the child's name and class.
inline const QString zuordnungsname = QStringLiteral("Namenszuordnung.txt");

struct Zuordnung {
    Listenkind von;
    Listenkind zu;
    friend bool operator==(const Zuordnung&, const Zuordnung&) = default;
};

struct Zuordnungen {
    QList<Zuordnung> zuordnungen;
    QList<Listenzeile> abgelehnt; // a name assigned twice: Doppelt; a line of other shape: KeineKlasse
    std::optional<ui::Dateifehler> dateifehler;
    qint64 groesse = 0;
    Listenstand stand;
};

Zuordnungen zuordnungenAusBytes(const QByteArray& bytes);
Zuordnungen zuordnungenLesen(const QString& ordner);
QByteArray zuordnungenBytes(const QList<Zuordnung>& zuordnungen);
// The class lists and merged names of the folders read, each child and name once, and what in
// them could not be taken, in German: "Klassenliste im Ordner „2b“: Zeile 3 enthält Steuerzeichen."
struct Klassenlisten {
    QList<Listenkind> kinder;
    QList<Zuordnung> zuordnungen;
    QStringList meldungen;
};
Klassenlisten klassenlistenLesen(const QStringList& ordner);

Listenspeicherung zuordnungenSpeichern(const QString& ordner, const QList<Zuordnung>& zuordnungen,
                                       const Listenstand& gelesen);

} // namespace protocol
