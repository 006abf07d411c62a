#include "shell/mdlHilfe.h"

#include "ui/Fensterdienste.h"
#include "ui/qt/Formular.h"

void HilfeAnzeigen(const QString& thema) {
    ui::dienste().hilfe(thema);
}

void Hilfetaste(int& KeyCode, const QString& thema) {
    if (KeyCode != ui::vbKeyF1)
        return;
    KeyCode = 0;
    HilfeAnzeigen(thema);
}

bool ProgrammBeendenFragen() {
    const int antwort =
        ui::dienste().frage(nullptr, QStringLiteral("Soll das Programm wirklich beendet werden?"),
                            QStringLiteral("Sicherheitsabfrage"));
    if (antwort != ui::Ja)
        return false;
    ui::dienste().ende();
    return true;
}

void Beendenabfrage(bool& Cancel, int UnloadMode) {
    if (UnloadMode != 0)
        return;
    if (!ProgrammBeendenFragen())
        Cancel = true;
}
