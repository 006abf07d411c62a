#include "lehrerzimmer/Gedaechtnis.h"

#include "ui/Einstellungsdatei.h"
#include "ui/Klassenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace gedaechtnis {

namespace {

QString schluessel(Ort ort) {
    switch (ort) {
    case Ort::Uebungen:
        return QStringLiteral("ordner/uebungen");
    case Ort::Wortlisten:
        return QStringLiteral("ordner/wortlisten");
    case Ort::Protokolle:
        return QStringLiteral("ordner/protokolle");
    case Ort::Tabellen:
        return QStringLiteral("ordner/tabellen");
    case Ort::Pdf:
        return QStringLiteral("ordner/pdf");
    }
    return {};
}

// The class folder a kind of file belongs in, on a school network.
QString klassenordner(Ort ort) {
    switch (ort) {
    case Ort::Uebungen:
        return ui::klassenordner(ui::Klassenordner::Uebungen);
    case Ort::Protokolle:
        return ui::klassenordner(ui::Klassenordner::Protokolle);
    case Ort::Wortlisten: // the teacher's own texts, not the children's
    case Ort::Tabellen:
    case Ort::Pdf:
        break;
    }
    return {};
}

} // namespace

std::unique_ptr<QSettings> datei() {
    return ui::einstellungsdatei(ui::eigeneEinstellungsdatei(organisation, programm));
}

QString startordner(Ort ort) {
    const std::unique_ptr<QSettings> einstellungen = datei();
    const QString zuletzt = einstellungen ? einstellungen->value(schluessel(ort)).toString() : QString();
    // The folder used last may lie on the class share, which may not answer.
    if (!zuletzt.isEmpty() && ui::ordnerstand(zuletzt) == ui::Ordnerstand::Da)
        return zuletzt;
    if (const QString klasse = klassenordner(ort); !klasse.isEmpty())
        return klasse;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(dokumente).isDir())
        return dokumente;
    return QDir::homePath();
}

QString vorschlag(Ort ort, const QString& dateiname) {
    return QDir(startordner(ort)).filePath(dateiname);
}

void merken(Ort ort, const QString& dateiOderOrdner) {
    const QFileInfo info(dateiOderOrdner);
    if (const std::unique_ptr<QSettings> einstellungen = datei())
        einstellungen->setValue(schluessel(ort),
                                info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

} // namespace gedaechtnis
