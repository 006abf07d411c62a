#include "ui/Klassenordner.h"

#include <QFileInfo>
#include <QSettings>

namespace ui {

namespace {

// With fallbacks, the user's scope reads the school's files behind the user's own.
QString gesetzt(QSettings::Scope bereich, Klassenordner welcher, bool mitFallbacks) {
    QSettings einstellungen(QSettings::NativeFormat, bereich, klassenordnerOrganisation,
                            klassenordnerProgramm);
    einstellungen.setFallbacksEnabled(mitFallbacks);
    return einstellungen.value(klassenordnerSchluessel(welcher)).toString();
}

QString alsOrdner(const QString& pfad) {
    return !pfad.isEmpty() && QFileInfo(pfad).isDir() ? QFileInfo(pfad).absoluteFilePath() : QString();
}

} // namespace

QString klassenordnerSchluessel(Klassenordner welcher) {
    return welcher == Klassenordner::Uebungen ? QStringLiteral("Uebungsordner")
                                              : QStringLiteral("Protokollordner");
}

QString klassenordner(Klassenordner welcher) {
    // A teacher's own folder that has gone leaves the school's in force.
    const QString ordner = alsOrdner(gesetzt(QSettings::UserScope, welcher, true));
    return ordner.isEmpty() ? alsOrdner(schulKlassenordner(welcher)) : ordner;
}

QString klassenordnerOder(Klassenordner welcher, const QString& sonst) {
    const QString ordner = klassenordner(welcher);
    return ordner.isEmpty() ? sonst : ordner;
}

QString eigenerKlassenordner(Klassenordner welcher) {
    return gesetzt(QSettings::UserScope, welcher, false);
}

QString schulKlassenordner(Klassenordner welcher) {
    return gesetzt(QSettings::SystemScope, welcher, true);
}

void setzeEigenenKlassenordner(Klassenordner welcher, const QString& ordner) {
    QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope, klassenordnerOrganisation,
                            klassenordnerProgramm);
    if (ordner.isEmpty())
        einstellungen.remove(klassenordnerSchluessel(welcher));
    else
        einstellungen.setValue(klassenordnerSchluessel(welcher), ordner);
}

} // namespace ui
