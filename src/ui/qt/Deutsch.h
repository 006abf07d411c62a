#pragma once

class QTranslator;

namespace ui {

// The German locale and Qt's German texts (standard buttons read "Ja", "Nein", "Abbrechen",
// "Öffnen", "Speichern"), for both programs. The translator must live as long as the application.
void deutschEinrichten(QTranslator& qtDeutsch);

} // namespace ui
