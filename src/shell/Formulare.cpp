#include "shell/Formulare.h"

Formulare& formulare() {
    static Formulare instanz;
    return instanz;
}

void Formulare::alleEntladen() {
    Begruessung.zerstoeren();
    Auswahl.zerstoeren();
    Name.zerstoeren();
    Zeit.zerstoeren();
    Uebung.zerstoeren();
    Auswertung.zerstoeren();
}
