// The program's own start-up, step by step as main() does it, up to the first painted
// start-up window. Prints the milliseconds from the time given as the first argument (the
// spawn, on the monotonic clock) to the end of that first paint, then quits.
#include "Messung.h"
#include "flow/Fluss.h"
#include "flow/Programmstart.h"
#include "screens/frmBegruessung.h"
#include "ui/qt/QtFensterdienste.h"

#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const std::int64_t gestartet = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : messung::jetztNs();
    QApplication app(argc, argv);
    QTranslator qtDeutsch;
    ProgrammEinrichten(qtDeutsch);
    ui::QtFensterdienste dienste;
    ui::setzeDienste(&dienste);

    messung::ErstesBild bild(&formulare().Begruessung.laden(), [&] {
        std::printf("%.3f\n", static_cast<double>(messung::jetztNs() - gestartet) / 1e6);
        QCoreApplication::quit();
    });
    formulare().Begruessung.zeigen();

    const int ergebnis = QApplication::exec();
    formulare().alleEntladen();
    return ergebnis;
}
