// A bare Qt program, the floor of the start-up and memory measurements: one window with one
// label. "erstesbild T0" prints the milliseconds from T0 (the spawn, on the monotonic clock)
// to its first painted window; "speicher" prints its peak memory in kilobytes once painted.
#include "Messung.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    const std::int64_t gestartet = argc > 2 ? std::strtoll(argv[2], nullptr, 10) : messung::jetztNs();
    const bool speicher = argc > 1 && std::strcmp(argv[1], "speicher") == 0;
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(485, 262);
    QLabel label(QStringLiteral("Morvilo"), &fenster);
    label.move(20, 20);
    messung::ErstesBild bild(&fenster, [&] {
        if (speicher)
            std::printf("%ld\n", messung::spitzenspeicherKb());
        else
            std::printf("%.3f\n", static_cast<double>(messung::jetztNs() - gestartet) / 1e6);
        QCoreApplication::quit();
    });
    fenster.show();
    return QApplication::exec();
}
