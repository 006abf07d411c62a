#pragma once

#include <QString>
#include <QStringList>

// The ways between the windows that one window takes into another one's inner parts.

// The practice time's "Weiter": the practice window shown, not modal, with its start area
// visible and its messages area hidden.
void UebungOeffnen();
// What the evaluation reads of the hidden practice window: the clock caption and the error list.
QString UebungZeitanzeige();
QStringList UebungFehlerliste();

// The end of a practice: the evaluation window shown, not modal.
void AuswertungZeigen();

// "Zurück zur Auswahl": the selection window's labels and "Weiter" reset, the window shown.
void AuswahlZuruecksetzen();
