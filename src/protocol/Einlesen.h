#pragma once

#include "protocol/Klassenauswertung.h"

#include <QString>
#include <QStringList>
#include <functional>

// Reading the protocols of folders and files as the results page asks for them, on whatever
// thread: it works on the copies it is handed, touches no window and no setting, asks between
// two files whether to stop and tells how far it got. A folder on a school share may be slow or
// gone; one that cannot be reached is named, and on a new reading its last results stay.
namespace protocol {

struct Leseauftrag {
    Klassenauswertung bisher; // what has been read so far
    QStringList ordner;       // folders to read with their subfolders
    QStringList dateien;      // single files
    // The class folders set (ui::klassenordnerListe): the first of them that is a folder is read
    // like the folders above, chosen by ui::klassenordnerWahl; when none is, all are named as not
    // reachable.
    QStringList einerVon;
    // Reads everything anew instead of adding to bisher: the folders as they are now, bisher's
    // files from elsewhere again; what lies in a folder that cannot be reached stays as it was read.
    bool neu = false;
};

struct Lesesteuerung {
    std::function<bool()> abbrechen;                       // asked between two files
    std::function<void(qsizetype, qsizetype)> fortschritt; // files done of all; 0 of 0 while looking
};

struct Leseergebnis {
    Klassenauswertung auswertung;
    QStringList ordner;          // the folders read
    QStringList unerreichbar;    // the folders that could not be reached
    QStringList listenmeldungen; // what in the folders' class lists could not be taken
    qsizetype dateien = 0;       // files to read
    qsizetype gelesen = 0;       // of them, read before it stopped
    qsizetype neu = 0;           // of them, not known before
    bool abgebrochen = false;
};

// Whether a folder answers as a folder now (on a share that hangs this may take its time).
bool erreichbar(const QString& ordner);

Leseergebnis einlesen(Leseauftrag auftrag, const Lesesteuerung& steuerung = {});

} // namespace protocol
