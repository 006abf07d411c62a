#include "ui/mdlHilfe.h"

#include "ui/Fensterdienste.h"

void HilfeAnzeigen(const QString& thema) {
    ui::dienste().hilfe(thema);
}

bool ProgrammBeendenFragen() {
    if (ui::dienste().frage(nullptr, QStringLiteral("Soll das Programm wirklich beendet werden?"),
                            QStringLiteral("Sicherheitsabfrage")) != ui::Antwort::Ja)
        return false;
    ui::dienste().ende();
    return true;
}
