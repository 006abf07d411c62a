#pragma once

#include "exercise/Uebungsdatei.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Exercise files for the tests, written as the scrambled bytes the reader expects.
namespace uebungsdateien {

// Every character of the plain text stored as its Windows-1252 code plus the offset.
inline QByteArray verwuerfelt(const QByteArray& klartext) {
    return exercise::verwuerfeln(klartext);
}

inline QString schreiben(const QString& ordner, const QString& name, const QByteArray& bytes) {
    const QString pfad = ordner + QLatin1Char('/') + name;
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size())
        return {};
    return pfad;
}

} // namespace uebungsdateien
