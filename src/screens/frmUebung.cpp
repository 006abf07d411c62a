#include "shell/Fluss.h"

void UebungOeffnen() {}
QString UebungZeitanzeige() { return QStringLiteral("00:00"); }
QStringList UebungFehlerliste() { return {}; }
