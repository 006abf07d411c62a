#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

// Sorting a protocol's error lines into spelling categories. An error line is the first i
// characters of the task W, the wrong letter c, " (", W, ")": so it tells which letter
// t = W[i] was expected and which was placed instead.
namespace protocol {

// What one error line tells, when it has that shape.
struct Fehlerstelle {
    QString wort;     // W, the task
    qsizetype stelle; // i
    QChar erwartet;   // t
    QChar gelegt;     // c
};

// Empty when the line does not have the shape: then it is "nicht auswertbar", never guessed.
std::optional<Fehlerstelle> fehlerstelle(QStringView eintrag);

// Whether a line looks like an error line at all: an attempt, " (" and a task at least as long
// as the attempt, the closing bracket perhaps lost. Any other line is a note someone added.
bool eintragsform(QStringView zeile);

struct Fehlerart {
    const char16_t* name; // as the page and the reports show it
    bool (*trifft)(const Fehlerstelle&);
};

// The categories in the order reports show them. fehlerart() asks their rules in an order of
// its own, so that the most specific phenomenon wins; "Sonstige" applies always and comes last.
std::span<const Fehlerart> fehlerarten();

inline constexpr char16_t nichtAuswertbar[] = u"nicht auswertbar";

// The index into fehlerarten(), or fehlerarten().size() for "nicht auswertbar".
qsizetype fehlerart(const std::optional<Fehlerstelle>& stelle);

// Whether the error over-uses its category's spelling, placing it where W has none ("Tie (Tiger)",
// "Brudd (Bruder)", "Schah (Schal)", "V (Fisch)"), rather than leaving it out.
bool uebergebrauch(const Fehlerstelle& stelle);

// The category's name, "nicht auswertbar" included.
QString fehlerartName(qsizetype index);

} // namespace protocol
