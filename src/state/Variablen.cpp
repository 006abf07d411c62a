#include "state/Variablen.h"

#include <QFileInfo>
#include <QStandardPaths>

QString Variablen::aktuelleAufgabe() const {
    if (intPosition < 0 || intPosition >= intReihenfolge.size())
        return {};
    const qint16 index = intReihenfolge.at(intPosition);
    if (index < 0 || index >= strAufgabe.size())
        return {};
    return strAufgabe.at(index);
}

Variablen& variablen() {
    static Variablen instanz;
    return instanz;
}

QString EigeneDateienPfad() {
    const QString pfad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !pfad.isEmpty() && QFileInfo(pfad).isDir() ? pfad : QString();
}
