#include "flow/Fluss.h"
#include "flow/Programmstart.h"
#include "ui/Dateien.h"
#include "ui/Datenordner.h"
#include "ui/Einstellungsdatei.h"
#include "ui/qt/Hilfefenster.h"
#include "ui/qt/QtFensterdienste.h"
#include "ui/qt/QtSprecher.h"

#include <QApplication>
#include <QTranslator>
#include <csignal>
#include <optional>

int main(int argc, char* argv[]) {
    // Saving a protocol onto a full disk or past a size limit fails with its message; the signal
    // would end the practice.
    std::signal(SIGXFSZ, SIG_IGN);
    std::optional<ui::Protokollregelschutz> schutz(std::in_place);
    QApplication app(argc, argv);
    schutz.reset();
    QTranslator qtDeutsch;
    ProgrammEinrichten(qtDeutsch);
    ui::QtFensterdienste dienste;
    ui::setzeDienste(&dienste);
    ui::QtSprecher sprecher;
    sprecher.setzeAusgabedatei(qEnvironmentVariable("MORVILO_TONAUSGABE"));
    ui::setzeSprecher(&sprecher);

    ui::datenMelden(Hilfefenster::hilfedatei(QCoreApplication::applicationDirPath()));

    ProgrammStarten();

    const int ergebnis = QApplication::exec();
    formulare().alleEntladen();
    Hilfefenster::schliessen();
    ui::setzeSprecher(nullptr);
    // What a share that died during a save kept of a temporary file, should it answer again.
    ui::liegengebliebeneEntfernen(std::chrono::seconds(1));
    return ergebnis;
}
