#include "lehrerzimmer/Aktion.h"

#include <QAction>

QAction* aktion(QObject* besitzer, const QString& text, const QString& tipp,
                const QList<QKeySequence>& tasten, const QIcon& bild) {
    auto* a = new QAction(bild, text, besitzer);
    a->setShortcuts(tasten);
    a->setStatusTip(tipp);
    return a;
}

QList<QKeySequence> tasten(QKeySequence::StandardKey taste, const QKeySequence& ersatz) {
    const QList<QKeySequence> plattform = QKeySequence::keyBindings(taste);
    return plattform.isEmpty() ? QList<QKeySequence>{ersatz} : plattform;
}
