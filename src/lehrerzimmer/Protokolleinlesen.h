#pragma once

#include "protocol/Einlesen.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

// One reading of protocols on a thread of its own, so that the window stays alive while a slow
// share answers. The thread works only on the copies it was handed and on a state it shares
// with this object, and it is never waited for: one stuck on a share that hangs is left behind
// and ends with the program. The finished result comes back on the thread of this object.
class Protokolleinlesen final : public QObject {
    Q_OBJECT
public:
    using Leser =
        std::function<protocol::Leseergebnis(protocol::Leseauftrag, const protocol::Lesesteuerung&)>;

    // How often the progress is told while reading.
    static constexpr int meldenAlleMs = 100;

    Protokolleinlesen(protocol::Leseauftrag auftrag, Leser leser, QObject* parent = nullptr);
    // Cancels: the thread stops before its next file, and nobody waits for it.
    ~Protokolleinlesen() override;

    void starten();

    // Threads of readings not yet ended and cleaned up, those left behind included.
    static int laufende();

    // Sends fortschritt() with the files done so far.
    void fortschrittMelden();

signals:
    void fortschritt(qsizetype fertig, qsizetype alle);
    void fertig(const protocol::Leseergebnis& ergebnis);

private:
    struct Zustand;
    void beendet();

    protocol::Leseauftrag auftrag_;
    Leser leser_;
    std::shared_ptr<Zustand> zustand_;
    QTimer* melder_;
};
