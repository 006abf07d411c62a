#pragma once

#include "ui/Einstellungsdatei.h"
#include "ui/Klassenordner.h"

#include <QSettings>
#include <QTemporaryDir>

// The settings files of a test, the user's and the school's, in a folder of their own, so that no
// test reads or changes the real configuration. The paths stay with the process.
class Testeinstellungen {
public:
    Testeinstellungen() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           ordner_.filePath(QStringLiteral("benutzer")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           ordner_.filePath(QStringLiteral("schule")));
        ui::setzeEinstellungsordner(ordner_.filePath(QStringLiteral("benutzer")),
                                    {ordner_.filePath(QStringLiteral("schule"))});
    }

    // What an administrator writes for every user; an empty value removes it.
    static void schule(ui::Klassenordner welcher, const QString& wert) {
        QSettings datei(ui::schulEinstellungsordner().constFirst() +
                            QStringLiteral("/Morvilo/Klassenordner.conf"),
                        QSettings::IniFormat);
        if (wert.isEmpty())
            datei.remove(ui::klassenordnerSchluessel(welcher));
        else
            datei.setValue(ui::klassenordnerSchluessel(welcher), wert);
    }
    static void eigen(ui::Klassenordner welcher, const QString& wert) {
        ui::setzeEigenenKlassenordner(welcher, wert);
    }
    // A key of the administrator's file written as it stands; an empty value removes it.
    static void schulWert(const QString& schluessel, const QString& wert) {
        QSettings datei(ui::schulEinstellungsordner().constFirst() +
                            QStringLiteral("/Morvilo/Klassenordner.conf"),
                        QSettings::IniFormat);
        if (wert.isEmpty())
            datei.remove(schluessel);
        else
            datei.setValue(schluessel, wert);
    }
    // No class folder at all, and the practice as it always was.
    static void leeren() {
        for (const QString& schluessel : {ui::vorgabeSchluessel, ui::antippenSchluessel})
            schulWert(schluessel, {});
        ui::setzeEigeneUebungsweise(std::nullopt, std::nullopt);
        for (const auto welcher : {ui::Klassenordner::Uebungen, ui::Klassenordner::Protokolle}) {
            schule(welcher, {});
            eigen(welcher, {});
        }
    }
    // The folder of the test's settings, with "benutzer" and "schule" in it.
    QString ordner() const { return ordner_.path(); }
    // Where the school's file lies.
    QString schuldatei() const {
        return ordner_.filePath(QStringLiteral("schule/Morvilo/Klassenordner.conf"));
    }

private:
    QTemporaryDir ordner_;
};
