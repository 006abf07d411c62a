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

} // namespace ui
