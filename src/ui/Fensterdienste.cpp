#include "ui/Fensterdienste.h"

#include <QtGlobal>

namespace ui {

namespace {
Fensterdienste* aktuelle = nullptr;
}

Fensterdienste& dienste() {
    Q_ASSERT_X(aktuelle, "ui::dienste", "no windowing services installed");
    return *aktuelle;
}

void setzeDienste(Fensterdienste* d) {
    aktuelle = d;
}

bool aenderungenAbwenden(QWidget* besitzer, const QString& text, const QString& titel,
                         const std::function<bool()>& speichern) {
    switch (dienste().aenderungenSichern(besitzer, text, titel)) {
    case Fensterdienste::Sichern::Speichern:
        return speichern();
    case Fensterdienste::Sichern::Verwerfen:
        return true;
    case Fensterdienste::Sichern::Abbrechen:
        break;
    }
    return false;
}

} // namespace ui
