#include "ui/Hintergrund.h"

#include "ui/Fensterdienste.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace ui {

namespace {
std::atomic<int> laufend{0};
}

bool imHintergrund(QWidget* besitzer, std::function<void()> arbeit, const QString& text,
                   const QString& titel) {
    QThread* faden = QThread::create(std::move(arbeit));
    faden->setObjectName(QStringLiteral("Dateizugriff"));
    QEventLoop warten;
    bool fertig = false;
    bool abgebrochen = false;
    // Queued from the thread: once this call has returned, the loop is gone and Qt drops the call.
    QObject::connect(faden, &QThread::finished, &warten, [&] {
        fertig = true;
        warten.quit();
    });
    QObject::connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    QObject::connect(faden, &QObject::destroyed, [] { --laufend; });
    ++laufend;
    faden->start();

    const std::unique_ptr<Fortschrittsanzeige> anzeige = dienste().fortschritt(besitzer, text, titel);
    anzeige->beiAbbruch = [&] {
        abgebrochen = true;
        warten.quit();
    };
    // Until the display is up, a click would reach the window that waits; afterwards the
    // display is modal to it and takes the clicks itself.
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &warten, &QEventLoop::quit);
    frist.start(hintergrundFrist);
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    if (!fertig && !abgebrochen)
        warten.exec();
    anzeige->beiAbbruch = nullptr;
    return fertig;
}

int laufendeHintergrundarbeiten() {
    return laufend.load();
}

} // namespace ui
