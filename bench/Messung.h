#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

// Helpers shared by the benchmark, the start-up probe and the bare Qt program.
namespace messung {

// The same monotonic clock in every process, so that a child can measure from its spawn.
inline std::int64_t jetztNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// Median time of a step in microseconds; the preparation before each run is not timed.
inline double medianUs(int laeufe, const std::function<void()>& vorbereiten,
                       const std::function<void()>& schritt) {
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        vorbereiten();
        const std::int64_t anfang = jetztNs();
        schritt();
        zeiten.push_back(static_cast<double>(jetztNs() - anfang) / 1000.0);
    }
    return median(zeiten);
}

// Peak resident memory of this process so far, in kilobytes. Not getrusage: its peak survives
// exec and would report the spawning benchmark's memory.
inline long spitzenspeicherKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Calls back once a window has been painted for the first time: at its first paint event a
// zero timer is queued, which fires only after the whole repaint and its flush are done.
class ErstesBild : public QObject {
public:
    ErstesBild(const QWidget* fenster, std::function<void()> fertig)
        : fenster_(fenster), fertig_(std::move(fertig)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (!gemeldet_ && ereignis->type() == QEvent::Paint && objekt->isWidgetType() &&
            static_cast<QWidget*>(objekt)->window() == fenster_) {
            gemeldet_ = true;
            QTimer::singleShot(0, this, fertig_);
        }
        return false;
    }

private:
    const QWidget* fenster_;
    std::function<void()> fertig_;
    bool gemeldet_ = false;
};

} // namespace messung
