#pragma once

#include "protocol/Ausgabe.h"
#include "protocol/Protokoll.h"
#include "ui/Dateien.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

// Protocols for the tests, made by the children's program's own protocol code.
namespace protokolle {

struct Werte {
    QString kind = QStringLiteral("Lisa 3 b");
    QString zeit = QStringLiteral("07:35");
    qint16 aufgaben = 12;
    qint16 fehlerfrei = 9;
    qint16 mitFehler = 3;
    qint16 fehler = 0;
    qint16 zusatzanzeigen = 2;
    QStringList eintraege;
};

// The text the evaluation window shows. Every test composes protocols here only.
inline QString text(const Werte& w) {
    return ProtokollErstellen({w.kind + QStringLiteral("\r\n"), w.zeit, w.aufgaben, w.fehlerfrei, w.mitFehler,
                               w.fehler, w.zusatzanzeigen, w.eintraege});
}

// The file as the program saves it; Windows-1252 for every name these tests use.
inline QByteArray windows1252(const Werte& w) {
    return Protokolldatei(text(w));
}

// The file in the form the program uses when a name does not fit Windows-1252, made here for
// any name.
inline QByteArray utf8(const Werte& w) {
    return QByteArray("\xEF\xBB\xBF") + (text(w) + QStringLiteral("\r\n")).toUtf8();
}

// The path written, or empty when the file could not be written.
inline QString ablegen(const QString& pfad, const QByteArray& bytes) {
    return ui::dateiSchreiben(pfad, bytes) ? pfad : QString();
}

// The same, saved at the given time: the protocol's date is its file's.
inline QString ablegen(const QString& pfad, const QByteArray& bytes, const QDateTime& gespeichert) {
    if (ablegen(pfad, bytes).isEmpty())
        return {};
    QFile datei(pfad);
    return datei.open(QIODevice::ReadWrite) &&
                   datei.setFileTime(gespeichert, QFileDevice::FileModificationTime)
               ? pfad
               : QString();
}

} // namespace protokolle
