#pragma once

#include "protocol/Klassenauswertung.h"
#include "protocol/Wortschatz.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Who needs what: each child's errors of every category per 10 tasks it practised, the groups a
// teacher picks from them, and each child's progress over its practices.
namespace protocol {

// The rates are told per so many tasks, a number a teacher can picture.
inline constexpr int matrixAufgaben = 10;

struct Kindzeile {
    Tabellenzeile kind; // the child's summary: name, class, counts and practices
    Profil profil;      // its errors by category, with the words
    // Errors of the category per matrixAufgaben tasks; empty when the child practised no task.
    std::optional<double> jeZehn(qsizetype art) const;
};

// One row per child, the children grouped and ordered as jeKind does it.
QList<Kindzeile> klassenmatrix(const Auswahl& auswahl);

// The columns: the child, its class, its tasks, then every category of the profile in the
// reports' order, "nicht auswertbar" last.
enum Matrixspalte { MatrixKind, MatrixKlasse, MatrixAufgaben, MatrixErsteArt };
int matrixspaltenzahl();
// The category of a column; -1 for the child, class and task columns.
qsizetype artDerSpalte(int spalte);
QString matrixtitel(int spalte);
// "1,5" errors per 10 tasks, "0" for none, "–" for a child without a task.
QString matrixtext(const Kindzeile& z, int spalte);
// The count, the tasks and the words behind a cell; empty for the other columns.
QString matrixtipp(const Kindzeile& z, int spalte);
// By the column's value, a child without a task below every rate; equal values by class, then
// child in German order.
int matrixVergleichen(const Kindzeile& a, const Kindzeile& b, int spalte);

// From this many errors per 10 tasks on a cell is shaded fully: one wrong letter of the kind in
// every other word asks for practice whatever the rest of the class does.
inline constexpr double vollJeZehn = 5.0;
// How strongly a cell is shaded, from 0 (no error, or no task) to 1. The scale is the same for
// every class and printout, so that a shade means the same wherever it is seen.
double schattierung(std::optional<double> jeZehn);

// A cell of the matrix: the row's index and the category.
struct Matrixzelle {
    qsizetype zeile = 0;
    qsizetype art = 0;
};

// The children who need the chosen categories: of the chosen cells those with errors, most errors
// per task first. The group works on the weakest of the chosen categories: the one with the most
// errors per task over the group's practices together, a spelling phenomenon of the word bank
// before punctuation, "Sonstige" and "nicht auswertbar".
struct Gruppe {
    QList<qsizetype> kinder; // rows of the matrix
    qsizetype art = -1;      // -1 when the group is empty
};
Gruppe gruppe(const QList<Kindzeile>& matrix, const QList<Matrixzelle>& zellen);
// "Lena, Noah und Tom"
QString gruppennamen(const QList<Kindzeile>& matrix, const Gruppe& g);

// The class level whose words suit most of the classes ("2b" is 1/2, "3a" 3/4); 1/2 when the
// classes are as many of one as of the other, or name no level.
Stufe stufeFuerKlassen(const QStringList& klassen);

// One practice of a child's progress.
struct Verlaufspunkt {
    QDateTime datum;
    double fehlerJeAufgabe = 0;
};
// The child's practices with tasks in date order.
QList<Verlaufspunkt> verlauf(const Auswahl& laeufe);

} // namespace protocol
