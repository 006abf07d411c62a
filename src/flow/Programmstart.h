#pragma once

class QTranslator;

// What the program sets up before its first window: its name, the German locale with Qt's
// German texts (standard buttons read "Ja", "Nein", "Abbrechen", "Öffnen", "Speichern"), and
// the fonts. The translator must live as long as the application.
void ProgrammEinrichten(QTranslator& qtDeutsch);
