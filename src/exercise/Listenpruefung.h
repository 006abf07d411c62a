#pragma once

#include "exercise/Uebungsdatei.h"

#include <QList>
#include <QString>
#include <QStringView>

// The check of a word list as the teacher writes it in the editor: one task per line, every
// line judged by the reader's own rule, so nothing the editor accepts is skipped by the program.
namespace exercise {

// Things worth a look that do not stop a list from being saved.
enum class Hinweisart {
    Wiederholung,      // the same task as an earlier line
    LeerzeichenAmEnde, // a task ending in a space: the child sees no difference
    LeereZeile,        // left out when saving
};

struct Hinweis {
    int zeile; // from 1
    Hinweisart art;
    int ersteZeile = 0; // Wiederholung: the line it repeats
};

struct Listenbefund {
    QList<Auslassung> maengel; // lines that cannot be practised, in line order
    QList<Hinweis> hinweise;   // in line order
    int aufgabenzahl = 0;      // lines that can be practised
    // What the non-empty lines would take in an exercise file, separators included.
    qsizetype gespeicherteZeichen = 0;

    bool zuLang() const { return gespeicherteZeichen > hoechstzeichen; }
    bool speicherbar() const { return maengel.isEmpty() && aufgabenzahl > 0 && !zuLang(); }
};

// Checks the lines of a text split at line feeds. The empty line after a closing line feed is
// where the cursor waits for the next task, not a line of the list.
Listenbefund listePruefen(QStringView text);

// The German texts of the editor.
QString grund(const Auslassung& auslassung);   // "Das Zeichen „-“ gibt es … nicht."
QString meldung(const Auslassung& auslassung); // "Zeile 3: " and the reason
QString meldung(const Hinweis& hinweis);       // "Zeile 9 wiederholt Zeile 2."
QString aufgabenzahlText(int aufgaben);        // "1 Aufgabe", "N Aufgaben"
QString maengelText(int zeilen);               // "1 Zeile kann …", "M Zeilen können nicht geübt werden"
QString zuLangText(qsizetype gespeicherteZeichen);

} // namespace exercise
