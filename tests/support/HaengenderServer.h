#pragma once

#include "ui/Klassenordner.h"

#include <QSemaphore>
#include <chrono>
#include <memory>

// A class share whose server hangs: every look at a folder waits until the server is freed, at the
// latest when the test's object goes. The looks share the semaphore, since they may outlive it.
class HaengenderServer {
public:
    HaengenderServer() : frei_(std::make_shared<QSemaphore>()) {
        ui::setzeOrdnerpruefung(
            [frei = frei_](const QString& pfad) {
                frei->acquire();
                return ui::istOrdner(pfad);
            },
            std::chrono::milliseconds(20));
    }
    ~HaengenderServer() {
        freigeben();
        ui::setzeOrdnerpruefung({}, {});
    }
    HaengenderServer(const HaengenderServer&) = delete;
    HaengenderServer& operator=(const HaengenderServer&) = delete;

    // For a watchdog: lets every look that waits, and every one to come, answer.
    void freigeben() { frei_->release(1000); }

private:
    std::shared_ptr<QSemaphore> frei_;
};
