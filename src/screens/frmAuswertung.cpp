#include "shell/Fluss.h"

void AuswertungZeigen() {}
