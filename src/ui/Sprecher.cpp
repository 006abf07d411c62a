#include "ui/Sprecher.h"

#include "ui/Dateien.h"
#include "ui/Hintergrund.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

namespace {

class Stumm final : public Sprecher {
public:
    bool sprechen(const QString&) override { return false; }
    void setzeAufnahmeordner(const QString&) override {}
};

Sprecher* aktueller = nullptr;

QHash<QString, Klang> ordnerLesen(const QString& ordner) {
    QHash<QString, Klang> aufnahmen;
    const QFileInfoList dateien = QDir(ordner).entryInfoList(
        {QStringLiteral("*.wav"), QStringLiteral("*.WAV")}, QDir::Files, QDir::Name);
    if (dateien.size() > Aufnahmen::hoechstensDateien)
        qWarning("%s: nur die ersten %d von %lld Aufnahmen werden gelesen", qPrintable(pfadAnzeige(ordner)),
                 Aufnahmen::hoechstensDateien, static_cast<long long>(dateien.size()));
    for (const QFileInfo& datei : dateien.mid(0, Aufnahmen::hoechstensDateien)) {
        const Dateiinhalt inhalt = dateiLesen(datei.filePath(), aufnahmeHoechstens);
        std::optional<Klang> klang = inhalt.gelesen() ? wavLesen(inhalt.bytes) : std::nullopt;
        if (!klang) {
            qWarning("%s: %s", qPrintable(pfadAnzeige(datei.filePath())),
                     qPrintable(inhalt.fehler ? dateifehlerText(*inhalt.fehler)
                                              : QStringLiteral("keine WAV-Datei mit PCM-Ton")));
            continue;
        }
        aufnahmen.insert(datei.completeBaseName(), std::move(*klang));
    }
    return aufnahmen;
}

} // namespace

Sprecher& sprecher() {
    static Stumm stumm;
    return aktueller ? *aktueller : stumm;
}

void setzeSprecher(Sprecher* s) {
    aktueller = s;
}

void Aufnahmen::laden(const QString& ordner) {
    gelesen_ = {};
    if (ordner.isEmpty())
        return;
    gelesen_ = losgeloest<QHash<QString, Klang>>([ordner] { return ordnerLesen(ordner); });
}

std::optional<Klang> Aufnahmen::aufnahme(const QString& wort) const {
    if (!gelesen_.valid() || gelesen_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    const auto& aufnahmen = gelesen_.get();
    const auto gefunden = aufnahmen.constFind(wort);
    return gefunden == aufnahmen.cend() ? std::nullopt : std::optional(*gefunden);
}

void Aufnahmen::abwarten() const {
    if (gelesen_.valid())
        gelesen_.wait();
}

} // namespace ui
