#include "shell/Formulare.h"
#include "shell/Hilfefenster.h"
#include "ui/qt/Formular.h"
#include "ui/qt/QtFensterdienste.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvilo"));
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Standard buttons read "Ja", "Nein", "Abbrechen", "Öffnen", "Speichern".
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    ui::schriftenEinrichten();
    ui::QtFensterdienste dienste;
    ui::setzeDienste(&dienste);

    QLabel platzhalter(QStringLiteral("Morvilo"));
    platzhalter.resize(400, 200);
    platzhalter.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);

    const int ergebnis = QApplication::exec();
    formulare().alleEntladen();
    Hilfefenster::schliessen();
    return ergebnis;
}
