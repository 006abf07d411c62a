#pragma once

#include "protocol/Klassenauswertung.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The period and the classes a teacher looks at, and how a heading names them.
namespace protocol {

enum class Zeitraumart { Alle, DieseWoche, VierWochen, Seit };

// The days of a period as chosen on the day heute: this week from Monday to Sunday, the last four
// weeks the 28 days up to heute, since a day up to heute; Alle is open on both sides.
Zeitraum zeitraumFuer(Zeitraumart art, const QDate& heute, const QDate& seit = {});
bool offen(const Zeitraum& zeitraum);

// "07.12.2026 bis 13.12.2026", "ab 01.12.2026", "bis 13.12.2026"; empty when open on both sides.
QString zeitraumText(const Zeitraum& zeitraum);

// "Klasse 2b", "Klassen 2b und 3a", "Klassen 2a, 2b und 3a", in German order; empty for none.
QString klassenText(QStringList klassen);

// "Klasse 2b, 07.12.2026 bis 13.12.2026": the classes, then the period when there is one.
QString ueberschrift(const QStringList& klassen, const Zeitraum& zeitraum);

} // namespace protocol
