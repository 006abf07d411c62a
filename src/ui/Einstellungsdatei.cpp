#include "ui/Einstellungsdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

namespace ui {

namespace {

struct Ordner {
    QString eigener;
    QStringList schule;
    bool gesetzt = false;
};

Ordner& ordnerFuerTests() {
    static Ordner ordner;
    return ordner;
}

QString einstellungsendung() {
    return QStringLiteral(".conf");
}

// Once per file and run: the settings are read again at every dialog.
void melden(const QString& pfad, Dateifehler fehler) {
    static QMutex sperre;
    static QSet<QString> gemeldet;
    const QMutexLocker gesperrt(&sperre);
    if (gemeldet.contains(pfad))
        return;
    gemeldet.insert(pfad);
    const QString grund =
        fehler == Dateifehler::ZuGross
            ? QStringLiteral("Sie ist größer als %1 KB.").arg(einstellungsdateiHoechstens / 1024)
            : dateifehlerText(fehler);
    qWarning("Die Einstellungsdatei „%s“ wird nicht gelesen: %s",
             qUtf8Printable(QDir::toNativeSeparators(pfad)), qUtf8Printable(grund));
}

// The file's bytes when it may be read; nothing when it is absent or refused.
std::optional<QByteArray> lesen(const QString& pfad) {
    Dateiinhalt inhalt = dateiLesen(pfad, einstellungsdateiHoechstens);
    if (inhalt.fehler == Dateifehler::Fehlt)
        return std::nullopt;
    if (inhalt.fehler) {
        melden(pfad, *inhalt.fehler);
        return std::nullopt;
    }
    return std::move(inhalt.bytes);
}

// The text after "schluessel=" at the top level ("[General]" or before any group), the last one
// winning as in Qt.
std::optional<QString> rohwert(const QString& text, const QString& schluessel) {
    std::optional<QString> wert;
    bool oben = true;
    for (QStringView zeile : QStringView(text).tokenize(u'\n')) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';'))
            continue;
        if (zeile.startsWith(u'[')) {
            oben = zeile.compare(u"[General]", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        if (oben && gleich > 0 && zeile.first(gleich).trimmed() == schluessel)
            wert = zeile.sliced(gleich + 1).trimmed().toString();
    }
    return wert;
}

// Quotes, escapes ("\t") and a leading '@' are Qt's own writing, which Qt reads back.
bool vonQtGeschrieben(const QString& roh) {
    return roh.startsWith(u'"') || roh.startsWith(u'@') || roh.contains(u'\\');
}

QString wieQtLiest(const QString& datei, const QString& schluessel) {
    const std::unique_ptr<QSettings> einstellungen = einstellungsdatei(datei);
    if (!einstellungen)
        return {};
    const QVariant wert = einstellungen->value(schluessel);
    return wert.typeId() == QMetaType::QStringList ? wert.toStringList().join(u',') : wert.toString();
}

} // namespace

QString eigenerEinstellungsordner() {
    if (ordnerFuerTests().gesetzt)
        return ordnerFuerTests().eigener;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QStringList schulEinstellungsordner() {
    if (ordnerFuerTests().gesetzt)
        return ordnerFuerTests().schule;
    QStringList ordner = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    ordner.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return ordner;
}

void setzeEinstellungsordner(const QString& eigener, const QStringList& schule) {
    ordnerFuerTests() = {eigener, schule, !eigener.isEmpty()};
}

QString eigeneEinstellungsdatei(const QString& organisation, const QString& programm) {
    return QDir(eigenerEinstellungsordner()).filePath(organisation + u'/' + programm + einstellungsendung());
}

QStringList einstellungsdateien(const QString& organisation, const QString& programm, bool eigene,
                                bool schule) {
    const auto dateien = [&](const QStringList& ordner) {
        QStringList pfade;
        for (const QString& o : ordner)
            if (!programm.isEmpty())
                pfade << QDir(o).filePath(organisation + u'/' + programm + einstellungsendung());
        for (const QString& o : ordner)
            pfade << QDir(o).filePath(organisation + einstellungsendung());
        return pfade;
    };
    QStringList pfade;
    if (eigene)
        pfade << dateien({eigenerEinstellungsordner()});
    if (schule)
        pfade << dateien(schulEinstellungsordner());
    return pfade;
}

void qtEinstellungenPruefen() {
    const QStringList dateien = einstellungsdateien(QStringLiteral("QtProject"), {}, true, true);
    if (std::none_of(dateien.cbegin(), dateien.cend(),
                     [](const QString& datei) { return einstellungsdateiFehler(datei).has_value(); }))
        return;
    static const QTemporaryDir leer;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope bereich : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, bereich, leer.path());
}

std::optional<Dateifehler> einstellungsdateiFehler(const QString& pfad) {
    const Dateiinhalt inhalt = dateiLesen(pfad, einstellungsdateiHoechstens);
    if (!inhalt.fehler || inhalt.fehler == Dateifehler::Fehlt)
        return std::nullopt;
    melden(pfad, *inhalt.fehler);
    return inhalt.fehler;
}

std::unique_ptr<QSettings> einstellungsdatei(const QString& pfad) {
    if (einstellungsdateiFehler(pfad))
        return nullptr;
    return std::make_unique<QSettings>(pfad, QSettings::IniFormat);
}

QString pfadeinstellung(const QStringList& dateien, const QString& schluessel) {
    for (const QString& datei : dateien) {
        const std::optional<QByteArray> bytes = lesen(datei);
        if (!bytes)
            continue;
        const std::optional<QString> roh = rohwert(utf8OderWindows1252(*bytes), schluessel);
        if (!roh)
            continue;
        const QString wert = vonQtGeschrieben(*roh) ? wieQtLiest(datei, schluessel) : *roh;
        if (wert.isEmpty())
            continue;
        return QDir::isRelativePath(wert) ? QDir::cleanPath(QFileInfo(datei).absoluteDir().filePath(wert))
                                          : wert;
    }
    return {};
}

Schreibergebnis einstellungSpeichern(const QString& datei, const QString& schluessel, const QString& wert) {
    const QString name = QDir::toNativeSeparators(datei);
    const std::unique_ptr<QSettings> einstellungen = einstellungsdatei(datei);
    if (!einstellungen)
        return {QStringLiteral("Die Einstellungen können nicht gespeichert werden: „%1“ ist keine "
                               "gewöhnliche Einstellungsdatei.")
                    .arg(name)};
    if (wert.isEmpty())
        einstellungen->remove(schluessel);
    else
        einstellungen->setValue(schluessel, wert);
    einstellungen->sync();
    if (einstellungen->status() != QSettings::NoError)
        return {QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert werden. Bitte prüfen "
                               "Sie, ob Sie im Ordner „%2“ schreiben dürfen.")
                    .arg(name, QDir::toNativeSeparators(QFileInfo(datei).absolutePath()))};
    return {};
}

} // namespace ui
