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

void Variablen::uebungZuruecksetzen() {
    intAufgabenNr = 0;
    intPosition = 0;
    intFehlerMarke = 0;
    intHilfen = 0;
    intFehlerfrei = 0;
    intMitFehler = 0;
    intGesamtfehler = 0;
    intZusatzanzeigen = 0;
    varSekunden = 0;
    varMinuten = 0;
    strProtokoll.clear();
    intAufgabenzahl = 0;
}

Variablen& variablen() {
    static Variablen instanz;
    return instanz;
}

QString EigeneDateienPfad() {
    const QString pfad = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !pfad.isEmpty() && QFileInfo(pfad).isDir() ? pfad : QString();
}
