#include "practice/Mischen.h"

#include <algorithm>
#include <utility>

namespace practice {

namespace {

// How often a new pass is shuffled afresh before its first task is exchanged instead.
constexpr int hoechstensNeuMischen = 8;

// A whole number uniform in 0..anzahl-1; the minimum guards against rounding up to anzahl.
int zufallsindex(const Zufall& zufall, int anzahl) {
    return std::min(static_cast<int>(zufall() * anzahl), anzahl - 1);
}

} // namespace

void mischen(QList<qint16>& reihenfolge, qint16 n, const Zufall& zufall) {
    reihenfolge = QList<qint16>(n + 1);
    for (qint16 k = 1; k <= n; ++k)
        reihenfolge[k] = k;
    for (int i = n; i >= 2; --i)
        std::swap(reihenfolge[i], reihenfolge[1 + zufallsindex(zufall, i)]);
}

void neuenDurchgangMischen(QList<qint16>& reihenfolge, const QStringList& aufgaben, qint16 n,
                           const QString& geloesterText, const Zufall& zufall) {
    mischen(reihenfolge, n, zufall);
    if (n < 1)
        return;
    const auto ersterText = [&] { return aufgaben.value(reihenfolge.at(1)); };
    for (int versuch = 0; versuch < hoechstensNeuMischen && ersterText() == geloesterText; ++versuch)
        mischen(reihenfolge, n, zufall);
    if (ersterText() != geloesterText)
        return;
    // Still the same text first: a random task of another text takes its place, which keeps
    // every admissible order equally likely.
    QList<int> andere;
    for (int k = 2; k <= n; ++k)
        if (aufgaben.value(reihenfolge.at(k)) != geloesterText)
            andere << k;
    if (!andere.isEmpty())
        std::swap(reihenfolge[1], reihenfolge[andere.at(zufallsindex(zufall, andere.size()))]);
}

} // namespace practice
