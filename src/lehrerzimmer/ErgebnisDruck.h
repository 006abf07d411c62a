#pragma once

#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"

class Ergebnisdokument;
class QPagedPaintDevice;

// The results on paper and in PDF, drawn with QPainter on any paged device (the printer or a
// PDF writer). Every page carries its number at the foot. Each returns the number of pages, 0 when the device
// could not be drawn on.
namespace ergebnisdruck {

// Under the title of classes and days, the table (continued with its header on further pages),
// the class matrix when given (on one page width, with the legend of its steps), the error
// profile and the words in as many columns as the page is wide. Nothing is cut off:
// a text too long for its column wraps.
int klassenuebersicht(QPagedPaintDevice& geraet, const QString& titel,
                      const QList<protocol::Tabellenzeile>& zeilen, const protocol::Profil& profil,
                      const QList<protocol::Fehlerwort>& woerter,
                      const QList<protocol::Kindzeile>& matrix = {});

// One page for one child: its practices (the latest when not all fit) with their notes, the
// line of its progress, its profile and the words to practise.
int kinderblatt(QPagedPaintDevice& geraet, const QString& kind, const QList<protocol::Tabellenzeile>& laeufe,
                const QList<protocol::Verlaufspunkt>& verlauf, const protocol::Profil& profil,
                const QList<protocol::Fehlerwort>& woerter);

// The results as the document shows them: the child sheet when the selection is one child's, else
// the class overview of the rows shown (in the order shown).
int ergebnisse(QPagedPaintDevice& geraet, const Ergebnisdokument& dokument,
               const QList<protocol::Tabellenzeile>& zeilen);

} // namespace ergebnisdruck
