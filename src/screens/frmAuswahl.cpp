#include "shell/Fluss.h"

void AuswahlZuruecksetzen() {}
