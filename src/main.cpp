#include "shell/Formulare.h"
#include "shell/Hilfefenster.h"
#include "shell/frmBegruessung.h"
#include "ui/qt/Formular.h"
#include "ui/qt/QtFensterdienste.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvilo"));
    // Windows are hidden and shown along the flow; the program ends only through the
    // windowing services' end, which the exit questions and the early closed start-up call.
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

    formulare().Begruessung.laden();
    formulare().Begruessung.zeigen();

    const int ergebnis = QApplication::exec();
    formulare().alleEntladen();
    Hilfefenster::schliessen();
    return ergebnis;
}
