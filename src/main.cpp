#include "shell/Formulare.h"
#include "shell/Hilfefenster.h"
#include "shell/frmBegruessung.h"
#include "ui/Datenordner.h"
#include "ui/qt/Formular.h"
#include "ui/qt/QtFensterdienste.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

// Where the program found its data; QT_LOGGING_RULES="morvilo.daten.debug=true" shows it, which
// is how an installation is checked.
Q_LOGGING_CATEGORY(lcDaten, "morvilo.daten", QtWarningMsg)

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

    qCDebug(lcDaten) << "Hilfedatei:" << Hilfefenster::hilfedatei(QCoreApplication::applicationDirPath());
    qCDebug(lcDaten) << "Beispiele:" << ui::datenpfad(QStringLiteral("examples"));

    formulare().Begruessung.laden();
    formulare().Begruessung.zeigen();

    const int ergebnis = QApplication::exec();
    formulare().alleEntladen();
    Hilfefenster::schliessen();
    return ergebnis;
}
