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
    Tabellenzeile kind;  // the child's summary: name, class, counts and practices
    Profil profil;       // its errors by category, with the words
    QList<qint8> stufen; // the step of each category against the rows it came with; -1 for none
    // Errors of the category per matrixAufgaben tasks; empty when the child practised no task.
    std::optional<double> jeZehn(qsizetype art) const;
    // The shading step of the category (see matrixstufe()); empty when the child practised no task.
    std::optional<int> stufe(qsizetype art) const;
};

// One row per child, the children grouped and ordered as jeKind does it, each category's step
// measured against these children.
QList<Kindzeile> klassenmatrix(const Auswahl& auswahl);

// The errors of one category and the tasks of the children who practised, added up over a class.
struct Klassenrate {
    qint64 fehler = 0;
    qint64 aufgaben = 0;
};
// Every category's, of the rows' children, or of the practices' (the children of a selection
// are compared with the class shown, not with each other).
QList<Klassenrate> klassenraten(const QList<Kindzeile>& matrix);
QList<Klassenrate> klassenraten(const Auswahl& laeufe);

// The shading steps: a child compared with its class in one category.
enum Matrixstufe : int {
    StufeKeine = 0,  // no error of the kind
    StufeKlasse = 1, // errors, but not clearly more than the class makes
    StufeUeber = 2,  // clearly above the class
    StufeWeit = 3,   // far above the class
};
// Clearly above: more than half again the class's rate, and at least mindestFehler errors, so
// that a single slip never counts. Far above: also at least three times the class's rate. The
// class's rate is its errors over its tasks, the child included: a child alone stays at 1.
inline constexpr int mindestFehler = 2;
// Empty for a child without a task. Compared in whole numbers: equal rates, equal steps.
std::optional<int> matrixstufe(qint64 fehler, qint64 aufgaben, const Klassenrate& klasse);
// Sets every row's steps against the class's rates, by default the rows' together.
void stufenSetzen(QList<Kindzeile>& matrix);
void stufenSetzen(QList<Kindzeile>& matrix, const QList<Klassenrate>& raten);
// What each step means, one line a step, for the legend on screen and on paper and the tooltips.
QStringList stufenlegende();

// The columns: the child, its class, its tasks, then every category of the profile in the
// reports' order, "nicht auswertbar" last.
enum Matrixspalte { MatrixKind, MatrixKlasse, MatrixAufgaben, MatrixErsteArt };
int matrixspaltenzahl();
// The category of a column; -1 for the child, class and task columns.
qsizetype artDerSpalte(int spalte);
QString matrixtitel(int spalte);
// The short heading that lets every column fit: "Doppelt" for "Doppelte Mitlaute"; on two lines
// for the screen's narrow columns ("Dop-\npelt").
QString matrixkurztitel(int spalte, bool zweizeilig = false);
// Errors per 10 tasks with one decimal, "<0,1" for errors that would round to "0,0".
QString jeZehnText(qint64 fehler, qint64 aufgaben);
// "1,5" errors per 10 tasks, "0" for none, "<0,1" for a few, "–" for a child without a task.
QString matrixtext(const Kindzeile& z, int spalte);
// The count, the tasks and the words behind a cell; empty for the other columns.
QString matrixtipp(const Kindzeile& z, int spalte);
// By the column's value, a child without a task below every rate; equal values by class, then
// child in German order.
int matrixVergleichen(const Kindzeile& a, const Kindzeile& b, int spalte);

// The matrix for a spreadsheet: a row per child with name, class, tasks and each category's
// rate as matrixtext() gives it; as tabelleCsv writes, with one header row of the full names.
QByteArray matrixCsv(const QList<Kindzeile>& matrix);

// A cell of the matrix: the row's index and the category.
struct Matrixzelle {
    qsizetype zeile = 0;
    qsizetype art = 0;
};

// The children who need the chosen categories most: of the chosen cells those at least clearly
// above the class (StufeUeber), most errors per task first, then most errors, at most `hoechstens`.
// The group works on the weakest of the chosen categories: the one with the most
// errors per task over the group's practices together, a spelling phenomenon of the word bank
// before punctuation, "Sonstige" and "nicht auswertbar".
struct Gruppe {
    QList<qsizetype> kinder; // rows of the matrix
    qsizetype art = -1;      // -1 when the group is empty
    qsizetype ueber = 0;     // how many were clearly above before the limit
};
inline constexpr int standardGruppengroesse = 6;
inline constexpr int groessteGruppe = 30;
Gruppe gruppe(const QList<Kindzeile>& matrix, const QList<Matrixzelle>& zellen,
              int hoechstens = standardGruppengroesse);
// "Lena, Noah und Tom"
QString gruppennamen(const QList<Kindzeile>& matrix, const Gruppe& g);
// Who and why: "Lena (3 Fehler in 20 Aufgaben), Noah (2 Fehler in 10 Aufgaben)" in the group's
// category, and when the limit left some out, how many were above the class.
QString gruppenzeile(const QList<Kindzeile>& matrix, const Gruppe& g);

// The class level whose words suit most of the classes ("2b" is 1/2, "3a" 3/4); 1/2 when the
// classes are as many of one as of the other, or name no level.
Stufe stufeFuerKlassen(const QStringList& klassen);

// One practice of a child's progress.
struct Verlaufspunkt {
    QDateTime datum;
    double fehlerJeZehn = 0; // errors per matrixAufgaben tasks
};
// The child's practices with tasks in date order, with all errors, or with those of one category.
QList<Verlaufspunkt> verlauf(const Auswahl& laeufe, qsizetype art = -1);
// The categories the child made most errors in, at most `anzahl`, most first; ties in the
// reports' order.
QList<qsizetype> hauptarten(const Auswahl& laeufe, int anzahl = 3);

} // namespace protocol
