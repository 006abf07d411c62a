#include "ui/Hintergrund.h"

#include "ui/Fensterdienste.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace ui {

namespace {
std::atomic<int> laufend{0};
// Short enough that a share that hangs holds the window no longer than a repaint.
constexpr int sofortMs = 5;
std::atomic<int> anzeigeNachMs{static_cast<int>(anzeigeNach.count())};
} // namespace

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
    // Most accesses end within a few milliseconds: then the window's events wait for their turn
    // as before, and nothing runs in between.
    if (faden->wait(QDeadlineTimer(sofortMs)))
        return true;

    // Until the display is up, a click would reach the window that waits; afterwards the
    // display is modal to it and takes the clicks itself.
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &warten, &QEventLoop::quit);
    moment.start(anzeigeNachMs.load());
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    if (fertig)
        return true;
    const std::unique_ptr<Fortschrittsanzeige> anzeige = dienste().fortschritt(besitzer, text, titel);
    anzeige->beiAbbruch = [&] {
        abgebrochen = true;
        warten.quit();
    };
    moment.start(hintergrundFrist);
    warten.exec(QEventLoop::ExcludeUserInputEvents);
    if (!fertig && !abgebrochen)
        warten.exec();
    anzeige->beiAbbruch = nullptr;
    return fertig;
}

std::optional<Dateiinhalt> lesenAbwarten(QWidget* besitzer, const QString& pfad, qint64 hoechstens,
                                         const QString& text, const QString& titel) {
    return imHintergrund<Dateiinhalt>(
        besitzer, [pfad, hoechstens] { return dienste().lesen(pfad, hoechstens); }, text, titel);
}

std::optional<Schreibergebnis> schreibenAbwarten(QWidget* besitzer, const QString& pfad,
                                                 const QByteArray& inhalt, const QString& text,
                                                 const QString& titel) {
    return imHintergrund<Schreibergebnis>(
        besitzer, [pfad, inhalt] { return dienste().schreiben(pfad, inhalt); }, text, titel);
}

void setzeAnzeigeNach(std::chrono::milliseconds moment) {
    anzeigeNachMs = static_cast<int>(moment.count() < 0 ? anzeigeNach.count() : moment.count());
}

int laufendeHintergrundarbeiten() {
    return laufend.load();
}

} // namespace ui
