#pragma once

#include "exercise/Uebungsdatei.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class QRandomGenerator;

// The word bank shipped with the program: words by the spelling phenomenon they show and by the
// class level they suit. Each level is a UTF-8 file; a line "[Name]" starts the words of the
// error category of that name, every other line is a word, "#" starts a remark.
namespace protocol {

enum class Stufe { Klasse12, Klasse34 };

inline constexpr Stufe stufen[] = {Stufe::Klasse12, Stufe::Klasse34};

QString stufenName(Stufe stufe);                     // "1/2", "3/4"
std::optional<Stufe> stufeAusName(QStringView name); // the inverse
QString stufenDatei(Stufe stufe);                    // "klasse-1-2.txt"

struct Bankwort {
    QString wort;
    qsizetype fehlerart; // index into fehlerarten()
    Stufe stufe;
};

// Why a file of the bank or a line of it was left out.
enum class Bankmangel {
    NichtLesbar,   // the file is missing or cannot be read
    ZuGross,       // far larger than any word bank
    KeinUtf8,      // the file is not UTF-8
    UnbekannteArt, // a header naming no category of the bank
    OhneArt,       // a word under no known category
    NichtUebbar,   // a line that is no practisable task, such as one with a control character
    Doppelt,       // a word already read for the same category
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
// unknown categories and repeats (also under a category's header given twice) are left out and
// told in maengel.
Wortschatz wortschatzLesen(const QByteArray& utf8, Stufe stufe, const QString& quelle);

// Reads both levels from a folder, such as ui::datenpfad("wortschatz"); a missing file is a
// Mangel.
Wortschatz wortschatzLaden(const QString& ordner);

// The words of the given categories (all when empty) and level (both when none), in bank order.
QList<Bankwort> wortschatzFiltern(const QList<Bankwort>& woerter, const QList<qsizetype>& arten,
                                  std::optional<Stufe> stufe);

// At most anzahl words drawn from the choice, shared evenly over its categories so that one
// category does not crowd out another; each category's words in German order, categories in
// the reports' order.
QList<Bankwort> auslosen(const QList<Bankwort>& woerter, int anzahl, QRandomGenerator& zufall);

} // namespace protocol
