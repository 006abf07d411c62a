#include "ui/Einstellungsdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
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

Protokollregelschutz::Protokollregelschutz() {
    const QString name = QStringLiteral("QtProject/qtlogging.ini");
    QList<std::pair<QString, Dateifehler>> abgelehnt;
    for (const QString& o : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString pfad = QDir(o).filePath(name);
        if (const Dateiinhalt inhalt = dateiLesen(pfad, einstellungsdateiHoechstens);
            inhalt.fehler && inhalt.fehler != Dateifehler::Fehlt)
            abgelehnt.append({pfad, *inhalt.fehler});
    }
    if (abgelehnt.isEmpty())
        return;
    leer_ = std::make_unique<QTemporaryDir>();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
        vorher_.append({variable, qEnvironmentVariableIsSet(variable)
                                      ? std::optional<QByteArray>(qgetenv(variable))
                                      : std::nullopt});
        qputenv(variable, QFile::encodeName(leer_->path()));
    }
    // Only now: Qt reads its rules at the first message.
    for (const auto& [pfad, fehler] : std::as_const(abgelehnt))
        melden(pfad, fehler);
}

Protokollregelschutz::~Protokollregelschutz() {
    for (const Umgebung& u : std::as_const(vorher_)) {
        if (u.wert)
            qputenv(u.name.constData(), *u.wert);
        else
            qunsetenv(u.name.constData());
    }
}

std::optional<Dateifehler> einstellungsdateiFehler(const QString& pfad) {
    const Dateiinhalt inhalt = dateiLesen(pfad, einstellungsdateiHoechstens);
    if (!inhalt.fehler || inhalt.fehler == Dateifehler::Fehlt)
        return std::nullopt;
    melden(pfad, *inhalt.fehler);
    return inhalt.fehler;
}

struct Einstellungskopie::Geteilt {
    QTemporaryDir ordner;
    QString kopie;
    QString pfad;
    QByteArray gelesen; // as the file was read, or last written
};

namespace {

struct Kopien {
    QMutex sperre;
    QHash<QString, std::weak_ptr<Einstellungskopie::Geteilt>> nachPfad;
};

Kopien& kopien() {
    static Kopien k;
    return k;
}

} // namespace

Einstellungskopie::Einstellungskopie(std::shared_ptr<Geteilt> geteilt)
    : QSettings(geteilt->kopie, QSettings::IniFormat), geteilt_(std::move(geteilt)) {}

std::unique_ptr<Einstellungskopie> Einstellungskopie::oeffnen(const QString& pfad) {
    Kopien& k = kopien();
    const QMutexLocker gesperrt(&k.sperre);
    if (std::shared_ptr<Geteilt> geteilt = k.nachPfad.value(pfad).lock())
        return std::unique_ptr<Einstellungskopie>(new Einstellungskopie(std::move(geteilt)));
    Dateiinhalt inhalt = dateiLesen(pfad, einstellungsdateiHoechstens);
    if (inhalt.fehler && inhalt.fehler != Dateifehler::Fehlt) {
        melden(pfad, *inhalt.fehler);
        return nullptr;
    }
    auto geteilt = std::make_shared<Geteilt>();
    geteilt->kopie = geteilt->ordner.filePath(QStringLiteral("kopie") + einstellungsendung());
    geteilt->pfad = pfad;
    geteilt->gelesen = std::move(inhalt.bytes);
    if (!geteilt->ordner.isValid() ||
        (!geteilt->gelesen.isEmpty() && !dateiAnlegen(geteilt->kopie, geteilt->gelesen))) {
        melden(pfad, Dateifehler::Unlesbar);
        return nullptr;
    }
    k.nachPfad.insert(pfad, geteilt);
    return std::unique_ptr<Einstellungskopie>(new Einstellungskopie(std::move(geteilt)));
}

Einstellungskopie::~Einstellungskopie() {
    speichern();
}

namespace {

// Settings of bytes, in a file of the private folder.
std::unique_ptr<QSettings> ausBytes(const QTemporaryDir& ordner, const QString& name,
                                    const QByteArray& bytes) {
    const QString pfad = ordner.filePath(name + einstellungsendung());
    QFile::remove(pfad);
    if (!bytes.isEmpty() && !dateiAnlegen(pfad, bytes))
        return nullptr;
    return std::make_unique<QSettings>(pfad, QSettings::IniFormat);
}

} // namespace

// As QSettings does, only the keys changed here are written into the file as it is now, so the
// changes another window or program stored meanwhile stay.
Schreibergebnis Einstellungskopie::speichern() {
    sync();
    if (status() != QSettings::NoError)
        return {QStringLiteral("Die Einstellungen konnten nicht geschrieben werden.")};
    Geteilt& g = *geteilt_;
    const Dateiinhalt kopie = dateiLesen(g.kopie, einstellungsdateiHoechstens);
    const QByteArray bytes = kopie.gelesen() ? kopie.bytes : QByteArray();
    if (bytes == g.gelesen)
        return Schreibergebnis::geschrieben(g.pfad);
    const Dateiinhalt datei = dateiLesen(g.pfad, einstellungsdateiHoechstens);
    if (datei.fehler && datei.fehler != Dateifehler::Fehlt)
        return {QStringLiteral("„%1“ ist keine gewöhnliche Einstellungsdatei.")
                    .arg(QDir::toNativeSeparators(g.pfad)),
                Schreibfehler::KeineDatei};
    const std::unique_ptr<QSettings> vorher = ausBytes(g.ordner, QStringLiteral("vorher"), g.gelesen);
    const std::unique_ptr<QSettings> jetzt = ausBytes(g.ordner, QStringLiteral("jetzt"), datei.bytes);
    if (!vorher || !jetzt)
        return {QStringLiteral("Die Einstellungen konnten nicht geschrieben werden.")};
    QStringList schluessel = allKeys() + vorher->allKeys();
    schluessel.removeDuplicates();
    for (const QString& s : std::as_const(schluessel)) {
        if (contains(s) == vorher->contains(s) && value(s) == vorher->value(s))
            continue;
        if (contains(s))
            jetzt->setValue(s, value(s));
        else
            jetzt->remove(s);
    }
    jetzt->sync();
    const Dateiinhalt neu = dateiLesen(jetzt->fileName(), einstellungsdateiHoechstens);
    if (jetzt->status() != QSettings::NoError || (neu.fehler && neu.fehler != Dateifehler::Fehlt))
        return {QStringLiteral("Die Einstellungen konnten nicht geschrieben werden.")};
    QDir().mkpath(QFileInfo(g.pfad).absolutePath());
    Schreibergebnis ergebnis = dateiSchreiben(g.pfad, neu.bytes);
    if (ergebnis)
        g.gelesen = bytes;
    return ergebnis;
}

std::unique_ptr<QSettings> einstellungsdatei(const QString& pfad) {
    return Einstellungskopie::oeffnen(pfad);
}

Einstellungswert einstellungswert(const QStringList& dateien, const QString& schluessel) {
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
        return {wert, datei};
    }
    return {};
}

QString pfadeinstellung(const QStringList& dateien, const QString& schluessel) {
    const Einstellungswert gefunden = einstellungswert(dateien, schluessel);
    if (gefunden.wert.isEmpty())
        return {};
    return QDir::isRelativePath(gefunden.wert)
               ? QDir::cleanPath(QFileInfo(gefunden.datei).absoluteDir().filePath(gefunden.wert))
               : gefunden.wert;
}

Schreibergebnis einstellungSpeichern(const QString& datei, const QString& schluessel, const QString& wert) {
    const QString name = QDir::toNativeSeparators(datei);
    const std::unique_ptr<Einstellungskopie> einstellungen = Einstellungskopie::oeffnen(datei);
    if (!einstellungen)
        return {QStringLiteral("Die Einstellungen können nicht gespeichert werden: „%1“ ist keine "
                               "gewöhnliche Einstellungsdatei.")
                    .arg(name)};
    if (wert.isEmpty())
        einstellungen->remove(schluessel);
    else
        einstellungen->setValue(schluessel, wert);
    if (!einstellungen->speichern())
        return {QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert werden. Bitte prüfen "
                               "Sie, ob Sie im Ordner „%2“ schreiben dürfen.")
                    .arg(name, QDir::toNativeSeparators(QFileInfo(datei).absolutePath()))};
    return {};
}

} // namespace ui
