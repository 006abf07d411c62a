#include "ui/Dateien.h"

#include <QFile>
#include <QSaveFile>

namespace ui {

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

bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    if (pfad.isEmpty())
        return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile buffers: a write that fails while flushing (a full disk) must not be committed.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace ui
