#include "ui/Datenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcDaten, "morvilo.daten", QtWarningMsg)

namespace ui {

QString datenpfad(const QString& name) {
    return datenpfad(name, QCoreApplication::applicationDirPath());
}

QString datenpfad(const QString& name, const QString& programmordner) {
    const QDir programm(programmordner);
    const QString orte[] = {
        programm.filePath(name),
        programm.filePath(QStringLiteral("../" MORVILO_DATADIR "/") + name),
    };
    for (const QString& ort : orte) {
        if (QFileInfo::exists(ort))
            return QFileInfo(ort).canonicalFilePath();
    }
    return {};
}

void datenMelden(const QString& hilfedatei) {
    qCDebug(lcDaten) << "Hilfedatei:" << hilfedatei;
    qCDebug(lcDaten) << "Beispiele:" << datenpfad(QStringLiteral("examples"));
}

} // namespace ui
