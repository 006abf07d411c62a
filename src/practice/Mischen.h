#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace practice {

// Random numbers uniform in [0, 1).
using Zufall = std::function<double()>;

// A pass in random order: elements 1..n of the order become a uniformly random permutation of
// 1..n, element 0 stays 0. Linear time, so that even the largest exercise starts at once.
void mischen(QList<qint16>& reihenfolge, qint16 n, const Zufall& zufall);

// A new pass never begins with the text of the task just solved, unless every task has that
// text: then the order stays as drawn. Reshuffling is bounded, so the practice never hangs.
void neuenDurchgangMischen(QList<qint16>& reihenfolge, const QStringList& aufgaben, qint16 n,
                           const QString& geloesterText, const Zufall& zufall);

} // namespace practice
