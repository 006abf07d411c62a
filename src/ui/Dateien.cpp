#include "ui/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace ui {

namespace {

// The system's error number is read right after the call that failed; the folder is looked at
// as well, since a missing folder is the most common cause and the clearest to name.
Schreibergebnis gescheitert(const QString& pfad, int fehlernummer, const QString& systemtext) {
    const QString ordner = QDir::toNativeSeparators(QFileInfo(pfad).absolutePath());
    if (!QFileInfo(QFileInfo(pfad).absolutePath()).isDir() || fehlernummer == ENOENT ||
        fehlernummer == ENOTDIR)
        return {QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(ordner)};
    switch (fehlernummer) {
    case EACCES:
    case EPERM:
    case EROFS:
        return {QStringLiteral("Im Ordner „%1“ dürfen Sie nicht speichern.").arg(ordner)};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {QStringLiteral("Auf dem Datenträger ist nicht genug Platz.")};
    default:
        return {QStringLiteral("Das System meldet: %1").arg(systemtext)};
    }
}

} // namespace

std::optional<QByteArray> dateiLesen(const QString& pfad, qint64 hoechstens) {
    if (pfad.isEmpty())
        return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray inhalt =
        hoechstens < std::numeric_limits<qint64>::max() - 1 ? datei.read(hoechstens + 1) : datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return inhalt;
}

Schreibergebnis dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    if (pfad.isEmpty())
        return {QStringLiteral("Es ist kein Dateiname angegeben.")};
    errno = 0;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return gescheitert(pfad, errno, datei.errorString());
    // QSaveFile buffers: a write that fails while flushing (a full disk) must not be committed.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        const int fehlernummer = errno;
        const QString systemtext = datei.errorString();
        datei.cancelWriting();
        return gescheitert(pfad, fehlernummer, systemtext);
    }
    if (!datei.commit())
        return gescheitert(pfad, errno, datei.errorString());
    return {};
}

} // namespace ui
