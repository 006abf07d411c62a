#include "lehrerzimmer/Protokolleinlesen.h"

#include <QThread>
#include <QTimer>
#include <atomic>

namespace {
std::atomic<int> laufend{0};
}

struct Protokolleinlesen::Zustand {
    std::atomic<bool> abbrechen{false};
    std::atomic<qsizetype> fertig{0};
    std::atomic<qsizetype> alle{0};
    protocol::Leseergebnis ergebnis; // written by the thread before it ends
};

Protokolleinlesen::Protokolleinlesen(protocol::Leseauftrag auftrag, Leser leser, QObject* parent)
    : QObject(parent), auftrag_(std::move(auftrag)), leser_(std::move(leser)),
      zustand_(std::make_shared<Zustand>()), melder_(new QTimer(this)) {
    melder_->setInterval(meldenAlleMs);
    connect(melder_, &QTimer::timeout, this, &Protokolleinlesen::fortschrittMelden);
}

Protokolleinlesen::~Protokolleinlesen() {
    zustand_->abbrechen = true;
}

void Protokolleinlesen::starten() {
    QThread* faden =
        QThread::create([zustand = zustand_, auftrag = std::move(auftrag_), leser = leser_]() mutable {
            const protocol::Lesesteuerung steuerung{[zustand] { return zustand->abbrechen.load(); },
                                                    [zustand](qsizetype fertig, qsizetype alle) {
                                                        zustand->fertig = fertig;
                                                        zustand->alle = alle;
                                                    }};
            zustand->ergebnis = leser(std::move(auftrag), steuerung);
        });
    faden->setObjectName(QStringLiteral("Protokolleinlesen"));
    // Queued: the thread ends on its own; should this object be gone by then, Qt drops the call.
    connect(faden, &QThread::finished, this, &Protokolleinlesen::beendet);
    connect(faden, &QThread::finished, faden, &QObject::deleteLater);
    connect(faden, &QObject::destroyed, [] { --laufend; });
    ++laufend;
    faden->start();
    melder_->start();
}

int Protokolleinlesen::laufende() {
    return laufend.load();
}

void Protokolleinlesen::fortschrittMelden() {
    emit fortschritt(zustand_->fertig.load(), zustand_->alle.load());
}

void Protokolleinlesen::beendet() {
    melder_->stop();
    emit fertig(zustand_->ergebnis);
}
