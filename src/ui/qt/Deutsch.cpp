#include "ui/qt/Deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void deutschEinrichten(QTranslator& qtDeutsch) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);
}

} // namespace ui
