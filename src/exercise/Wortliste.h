#pragma once

#include "exercise/Uebungsdatei.h"

#include <QByteArray>
#include <QList>

// Word lists as teachers write them: UTF-8 text, one task per line.
namespace exercise {

// No word list comes near this; a larger file is surely something else and is not read.
inline constexpr qint64 hoechsteWortliste = 1 << 20;

struct Kodierergebnis {
    QByteArray datei;            // the exercise file; empty when anything was refused
    QList<Auslassung> abgelehnt; // lines that cannot be stored or practised, numbered from 1
    bool zuLang = false;         // the tasks together exceed hoechstzeichen stored characters
    qsizetype gespeicherteZeichen = 0;
    int aufgabenzahl = 0;

    bool gelungen() const { return !datei.isEmpty(); }
};

// Turns a word list into an exercise file: a byte order mark and Windows line ends are
// accepted, empty lines are left out, tasks are separated by CR LF with none after the last.
// Any line that cannot be stored or practised refuses the whole list, as does a list without
// a task or one too long for the reader.
Kodierergebnis wortlisteKodieren(const QByteArray& utf8);

} // namespace exercise
