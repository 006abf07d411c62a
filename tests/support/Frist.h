#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe in a test folder; true when it is there.
inline bool rohrAnlegen(const QString& pfad) {
    return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
}

// Runs a step that might block, on the calling thread (windows included), with a deadline. Should
// the step still run after it, a watchdog calls loesen again and again, which frees what the step
// waits for; the step then ends and the result is false, so that the test fails instead of
// hanging the suite.
inline bool mitFrist(const std::function<void()>& loesen, const std::function<void()>& schritt,
                     std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    std::mutex sperre;
    std::condition_variable signal;
    bool fertig = false;
    bool geloest = false;
    std::thread waechter([&] {
        std::unique_lock<std::mutex> lock(sperre);
        if (signal.wait_for(lock, frist, [&] { return fertig; }))
            return;
        geloest = true;
        while (!signal.wait_for(lock, std::chrono::milliseconds(20), [&] { return fertig; }))
            loesen();
    });
    schritt();
    {
        const std::lock_guard<std::mutex> lock(sperre);
        fertig = true;
    }
    signal.notify_one();
    waechter.join();
    return !geloest;
}

// For a step that might block on named pipes: opening them for writing releases a reader
// blocked in open() or read().
inline bool mitFrist(const QStringList& rohre, const std::function<void()>& schritt,
                     std::chrono::milliseconds frist = std::chrono::seconds(10)) {
    return mitFrist(
        [&] {
            for (const QString& rohr : rohre) {
                const int fd = ::open(QFile::encodeName(rohr).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        },
        schritt, frist);
}
