#pragma once

#include <QByteArray>
#include <QString>

namespace ui {
class Drucker;
}

// The protocol on its way out of the program: as a Windows-1252 text file and on paper.

// The text with every character that Windows-1252 cannot hold replaced by "?", one "?"
// for each character the learner sees.
QString nurWindows1252(const QString& text);

// The bytes of a protocol file: the text box's content and one more CR LF, in Windows-1252.
QByteArray Protokolldatei(const QString& inhalt);

// Prints the text box's content character by character on a page of 210 × 297 units in
// Arial 11 point: lines start at x = 25, on the first page from y = 20, on later pages
// from y = 0; a new page begins as soon as y passes 270. Lines are not wrapped.
// False when the printer could not take the document.
bool ProtokollDrucken(ui::Drucker& Printer, const QString& inhalt);
