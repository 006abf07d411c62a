#include "shell/Hilfefenster.h"

namespace Hilfefenster {

void zeigen(const QString&) {}

} // namespace Hilfefenster
