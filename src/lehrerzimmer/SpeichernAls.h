#pragma once

#include "lehrerzimmer/Gedaechtnis.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Where an export of the teachers' room goes: the dialog, the file offered in the folder last used
// for its kind, and what is said when it fails.
struct Speicherziel {
    QString filter; // "PDF-Dokumente|*.pdf"
    QString titel;  // of the dialog
    gedaechtnis::Ort ort;
    QString vorschlag; // the file name offered
    QString endung;    // added when the teacher types a name without it
    // The first line of the hint when the file could not be written, given the file's name.
    std::function<QString(const QString& datei)> misslungen;
    QString hinweistitel;
};

// One save-as for every export: asks for the file, makes the content only then (empty when it
// could not be made: nichtErzeugt says why), writes it whole or not at all and remembers the
// folder for its kind; a failure is told in a hint. True when the file was written.
bool speichernAls(QWidget* fenster, const Speicherziel& ziel,
                  const std::function<std::optional<QByteArray>()>& inhalt, const QString& nichtErzeugt = {});
