#pragma once

#include "ui/Dateien.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Several new files into one folder, as the teachers' room and the tool save one exercise per
// child: created exclusively, never through a link, an existing file replaced only when asked.
namespace ui {

class Fensterdienste;

struct Ablagedatei {
    QString name; // in the folder
    QByteArray inhalt;
};

enum class Abgelegt {
    Geschrieben,    // created, or replaced as asked
    Behalten,       // a plain file had the name and was not to be replaced
    KeineDatei,     // a link, a folder or the like had the name: neither replaced nor written through
    Fehlgeschlagen, // see schreiben; Vergeben when someone created the file meanwhile
    KeinOrdner,     // the folder of the name is a link, a file or the like, or could not be made
};

struct Ablageergebnis {
    QString name;
    QString pfad;
    Abgelegt stand = Abgelegt::Geschrieben;
    Schreibergebnis schreiben; // of Geschrieben and Fehlgeschlagen
};

struct Ablagebericht {
    QList<Ablageergebnis> dateien; // one per file, in their order, as far as the writing came
    qsizetype vorhanden = 0;       // names a plain file had before anything was written
    bool ersetzt = false;          // whether those were replaced
    qsizetype geschrieben() const;
};

struct Ablageweg {
    // Asked once before anything is written, with how many of the names a plain file has: true
    // replaces them. Left empty, nothing is ever replaced.
    std::function<bool(qsizetype vorhanden)> ersetzen;
    // Before each file, with how many are done: false stops there.
    std::function<bool(qsizetype fertig, qsizetype alle)> weiter;
    // Writes through these services (a window's, so that a test can script them); null writes
    // the files directly.
    Fensterdienste* dienste = nullptr;
};

Ablagebericht ablegen(const QString& ordner, const QList<Ablagedatei>& dateien, const Ablageweg& weg = {});

// Each file as a new one, never replacing any: a name that is taken gets the first free
// "… (2)", "… (3)" … (name and pfad of the result say which). A name may lead through one
// folder inside ordner ("Lisa 3b/Meine Wörter 13.12.mvl"), made when it is not there; a link or
// anything but a folder of that name is never entered. weg.ersetzen is not asked.
Ablagebericht ablegenFrei(const QString& ordner, const QList<Ablagedatei>& dateien,
                          const Ablageweg& weg = {});

} // namespace ui
