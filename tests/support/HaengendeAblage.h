#pragma once

#include "TestDienste.h"
#include "ui/Hintergrund.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

// A class share whose server hangs for the files in it: every read or write below the folder
// waits until the server is freed, at the latest when the test's object goes. Like a child tired
// of waiting, it presses "Abbrechen" in the progress display once an access waits.
class HaengendeAblage {
public:
    HaengendeAblage(TestDienste& dienste, const QString& ordner)
        : frei_(std::make_shared<QSemaphore>()), wartend_(std::make_shared<std::atomic<int>>(0)) {
        const auto haengen = [frei = frei_, wartend = wartend_, ordner](const QString& pfad) {
            if (!pfad.startsWith(ordner + u'/'))
                return;
            ++*wartend;
            frei->acquire();
        };
        dienste.vorDemLesen = haengen;
        dienste.vorDemSchreiben = haengen;
        QObject::connect(&abbrecher_, &QTimer::timeout, [this, &dienste] {
            if (*wartend_ > abgebrochen_ && dienste.fortschrittAbbrechen())
                ++abgebrochen_;
        });
        abbrecher_.start(1);
        // The display appears at once, so that no test waits for it.
        ui::setzeAnzeigeNach(std::chrono::milliseconds(0));
    }
    // Frees the server and waits until the accesses left behind have ended, as they use the
    // test's services.
    ~HaengendeAblage() {
        ui::setzeAnzeigeNach(std::chrono::milliseconds(-1));
        freigeben();
        const QDeadlineTimer frist(10000);
        while (ui::laufendeHintergrundarbeiten() > 0 && !frist.hasExpired()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
    HaengendeAblage(const HaengendeAblage&) = delete;
    HaengendeAblage& operator=(const HaengendeAblage&) = delete;

    // For a watchdog: lets every access that waits, and every one to come, answer.
    void freigeben() { frei_->release(1000); }
    // How often "Abbrechen" was pressed.
    int abgebrochen() const { return abgebrochen_; }

private:
    std::shared_ptr<QSemaphore> frei_;
    std::shared_ptr<std::atomic<int>> wartend_;
    QTimer abbrecher_;
    int abgebrochen_ = 0;
};
