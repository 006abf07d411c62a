#include "flow/Programmstart.h"

#include "ui/Einstellungsdatei.h"
#include "ui/qt/Deutsch.h"
#include "ui/qt/Formular.h"

#include <QApplication>

void ProgrammEinrichten(QTranslator& qtDeutsch) {
    QApplication::setApplicationName(QStringLiteral("Morvilo"));
    ui::qtEinstellungenPruefen();
    // Windows are hidden and shown along the flow; the program ends only through the
    // windowing services' end, which the exit questions and the early closed start-up call.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::deutschEinrichten(qtDeutsch);
    ui::schriftenEinrichten();
}
