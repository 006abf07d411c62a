#pragma once

#include "exercise/Uebungsdatei.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class QRandomGenerator;

// The word bank shipped with the program: words by the spelling phenomenon they show and by the
// class level they suit. Each level is a UTF-8 file; a line "[Name]" starts the words of the
// error category of that name, "#" starts a remark, every other line is an entry:
//     Wort | Rolle | Strategie | Beweisform | Merkmal; Merkmal
// with the fields after the word optional from the right ("Hund | Regelwort | verlängern | Hunde").
namespace protocol {

enum class Stufe { Klasse12, Klasse34 };

inline constexpr Stufe stufen[] = {Stufe::Klasse12, Stufe::Klasse34};

QString stufenName(Stufe stufe);                     // "1/2", "3/4"
std::optional<Stufe> stufeAusName(QStringView name); // the inverse
QString stufenDatei(Stufe stufe);                    // "klasse-1-2.txt"

// What the word is for in its category: it shows the spelling by a rule, shows it without one
// (a child has to remember it), or sounds as if it had the spelling and has not.
enum class Rolle { Regelwort, Merkwort, Kontrastwort };

inline constexpr Rolle rollen[] = {Rolle::Regelwort, Rolle::Merkwort, Rolle::Kontrastwort};

QString rollenName(Rolle rolle); // "Regelwort", "Merkwort", "Kontrastwort"
std::optional<Rolle> rolleAusName(QStringView name);

// How a child finds the spelling, as primary schools teach it. The names are stable: the file,
// the tool and the help page use them.
enum class Strategie { Keine, SilbenSprechen, Verlaengern, Ableiten, Merken, Nomenprobe, Wortbausteine };

inline constexpr Strategie strategien[] = {Strategie::SilbenSprechen, Strategie::Verlaengern,
                                           Strategie::Ableiten,       Strategie::Merken,
                                           Strategie::Nomenprobe,     Strategie::Wortbausteine};

QString strategieName(Strategie strategie); // "Silben sprechen", "verlängern", …; empty for Keine
std::optional<Strategie> strategieAusName(QStringView name);
// Lengthening and deriving prove the spelling by another form of the word, so they need one.
bool brauchtBeweis(Strategie strategie);

// A tag for the Dehnungs-h that a child hears when the word is lengthened ("Kuh – Kühe"), kept
// apart from the silent h of "Zahn".
inline constexpr char16_t hoerbaresH[] = u"silbentrennendes h";

struct Bankwort {
    QString wort;
    qsizetype fehlerart; // index into fehlerarten(): the word's one home
    Stufe stufe;
    Rolle rolle = Rolle::Regelwort;
    Strategie strategie = Strategie::Keine;
    QString beweis{};       // the form that proves the spelling: "Hunde" for "Hund"
    QStringList merkmale{}; // other categories whose spelling the word shows, and hoerbaresH
};

// Why a file of the bank or a line of it was left out.
enum class Bankmangel {
    NichtLesbar,   // the file is missing or cannot be read
    ZuGross,       // far larger than any word bank
    KeinUtf8,      // the file is not UTF-8
    UnbekannteArt, // a header naming no category of the bank
    OhneArt,       // a word under no known category
    NichtUebbar,   // a line that is no practisable task, such as one with a control character
    Doppelt,       // a word already read, under this or another category: each word has one home
    FalscheAngabe, // a role, strategy or tag the bank does not know, or a proof missing
};

struct Wortschatzmangel {
    QString datei; // "klasse-1-2.txt"
    Bankmangel art;
    int zeile = 0;                            // from 1; 0 for the whole file
    QString text{};                           // the line, as it stands in the file
    std::optional<exercise::Befund> befund{}; // NichtUebbar: why
};

struct Wortschatz {
    QList<Bankwort> woerter;         // by category in the reports' order, then level, then German order
    QList<Wortschatzmangel> maengel; // for every file and line left out
};

// The index into fehlerarten() of the category with that name, ignoring case; -1 for none.
qsizetype fehlerartNachName(QStringView name);

// The categories the bank has words for: the spelling phenomena, in the reports' order
// (punctuation, "Sonstige" and "nicht auswertbar" are none).
QList<qsizetype> wortschatzarten();

// Reads one level's file. Lines that are not practisable tasks, words outside a known category,
// unknown categories, unknown roles, strategies and tags, and repeats (also under another
// category, or among the words of frueher, read from the other level) are left out and told in
// maengel. A bare word is a Regelwort without a strategy.
Wortschatz wortschatzLesen(const QByteArray& utf8, Stufe stufe, const QString& quelle,
                           const QSet<QString>& frueher = {});

// Reads both levels from a folder, such as ui::datenpfad("wortschatz"); a missing file is a
// Mangel, and so is a word of 3/4 already in 1/2.
Wortschatz wortschatzLaden(const QString& ordner);

// The words of the given categories (all when empty) and level (both when none), in bank order.
QList<Bankwort> wortschatzFiltern(const QList<Bankwort>& woerter, const QList<qsizetype>& arten,
                                  std::optional<Stufe> stufe);

// Only the words of that role.
QList<Bankwort> nachRolle(const QList<Bankwort>& woerter, Rolle rolle);

// At most anzahl words drawn from the choice, shared evenly over its categories so that one
// category does not crowd out another; each category's words in German order, categories in
// the reports' order. No word is drawn twice, even when the choice holds it twice.
QList<Bankwort> auslosen(const QList<Bankwort>& woerter, int anzahl, QRandomGenerator& zufall);

// How many of anzahl words practise the spelling (rule and memory words); the rest are contrast
// words, about seven to three, so that a child also writes words that only sound as if they had it.
inline constexpr int kontrastAnteilProzent = 30;
// Words drawn from the choice as auslosen does, about seven rule or memory words to three contrast
// words; when one kind runs short the other fills up. With mehrKontrast (a group that over-uses
// the spelling) the shares swap.
QList<Bankwort> auslosenMitKontrast(const QList<Bankwort>& woerter, int anzahl, QRandomGenerator& zufall,
                                    bool mehrKontrast = false);

} // namespace protocol
