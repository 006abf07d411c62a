#include "flow/Fluss.h"
#include "flow/Programmstart.h"
#include "ui/Datenordner.h"
#include "ui/qt/Hilfefenster.h"
#include "ui/qt/QtFensterdienste.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTranslator>
#include <csignal>

// Where the program found its data; QT_LOGGING_RULES="morvilo.daten.debug=true" shows it, which
// is how an installation is checked.
Q_LOGGING_CATEGORY(lcDaten, "morvilo.daten", QtWarningMsg)

int main(int argc, char* argv[]) {
    // Saving a protocol onto a full disk or past a size limit fails with its message; the signal
    // would end the practice.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QTranslator qtDeutsch;
    ProgrammEinrichten(qtDeutsch);
    ui::QtFensterdienste dienste;
    ui::setzeDienste(&dienste);

    qCDebug(lcDaten) << "Hilfedatei:" << Hilfefenster::hilfedatei(QCoreApplication::applicationDirPath());
    qCDebug(lcDaten) << "Beispiele:" << ui::datenpfad(QStringLiteral("examples"));

    ProgrammStarten();

    const int ergebnis = QApplication::exec();
    formulare().alleEntladen();
    Hilfefenster::schliessen();
    return ergebnis;
}
