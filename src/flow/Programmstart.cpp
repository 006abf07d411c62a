#include "flow/Programmstart.h"

#include "ui/qt/Formular.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void ProgrammEinrichten(QTranslator& qtDeutsch) {
    QApplication::setApplicationName(QStringLiteral("Morvilo"));
    // Windows are hidden and shown along the flow; the program ends only through the
    // windowing services' end, which the exit questions and the early closed start-up call.
    QApplication::setQuitOnLastWindowClosed(false);
    DeutschEinrichten(qtDeutsch);
    ui::schriftenEinrichten();
}

void DeutschEinrichten(QTranslator& qtDeutsch) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
}
