#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ui {
enum class Schreibfehler;
}

namespace ui {
class Drucker;
}

// The protocol on its way out of the program: as a text file and on paper.

// Whether Windows-1252 holds every character of the text.
bool passtInWindows1252(const QString& text);

// The bytes of a protocol file: the text box's content and one more CR LF. In Windows-1252
// when every character fits; otherwise UTF-8 with a byte-order mark, so that a name such as
// "Ayşe" is not lost.
QByteArray Protokolldatei(const QString& inhalt);

// "<Name> <Klasse> <JJJJ-MM-TT HH-MM>.txt", safe as a file name.
QString Protokolldateiname(const QString& name, const QString& klasse, const QDateTime& zeitpunkt);

// Where the save dialog starts: at the file saved last from the window; else, when the class has
// a protocol folder, at the protocol's name in it; else nowhere, so the dialog chooses.
QString ProtokollVorschlag(const QString& zuletzt, const QString& protokollordner, const QString& name,
                           const QString& klasse, const QDateTime& zeitpunkt);

// The child's own folder, where a protocol can be saved when the class folder fails: the
// documents folder when there is one, else the home folder.
QString EigenerOrdner();

// Why a protocol was not saved, in words a child understands.
QString Speicherfehler(ui::Schreibfehler grund);

// Prints the text box's content as the box shows it, character by character (a letter with
// its accents is one character) on a page of 210 × 297 units in
// Arial 11 point: lines start at x = 25, on the first page from y = 20, on later pages
// from y = 0; a new page begins as soon as y passes 270. Lines are not wrapped.
// False when the printer could not take the document.
bool ProtokollDrucken(ui::Drucker& Printer, const QString& inhalt);
