#pragma once

#include <QString>

// The program's help window, opened at a topic of the compiled help file.
namespace Hilfefenster {

void zeigen(const QString& thema);

} // namespace Hilfefenster
