#pragma once

#include "protocol/Klassenauswertung.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The results as a table: its rows, columns, cells and order, and the table as CSV.
namespace protocol {

// One row of the table: a practice, or one child's practices summed up.
struct Tabellenzeile {
    QString name;
    QString klasse;
    QDateTime datum; // of a child's summary: its latest practice
    Zahlen zahlen;
    Auswahl laeufe; // the practices behind the row, in date order
    QStringList notizen;
    double fehlerJeAufgabe() const {
        return zahlen.aufgaben > 0 ? static_cast<double>(zahlen.fehler) / zahlen.aufgaben : 0.0;
    }
};
Tabellenzeile zeile(const Laufprotokoll& lauf);
// One row per practice, by class, child and date.
QList<Tabellenzeile> jeLauf(const Auswahl& auswahl);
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

} // namespace protocol
