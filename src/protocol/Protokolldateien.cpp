#include "protocol/Protokolldateien.h"

#include "protocol/Klassenliste.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace protocol {

namespace {

// The real path of a name, every link resolved; empty when it leads nowhere.
QByteArray echterPfad(const QByteArray& pfad) {
    char* echt = ::realpath(pfad.constData(), nullptr);
    if (!echt)
        return {};
    const QByteArray ergebnis(echt);
    std::free(echt);
    return ergebnis;
}

// The class list and the merged names lie beside the protocols and are none.
bool listendatei(const QByteArray& name) {
    static const QByteArray liste = klassenlistenname.toUtf8(), zuordnung = zuordnungsname.toUtf8();
    return name == liste || name == zuordnung;
}

// Folders are opened from the top one name at a time without following a link, as the reader
// opens the files later; links are looked at by their targets and followed only inside.
class Ordnergang {
public:
    Ordnergang(const QString& ordner, const std::function<bool()>& abbrechen)
        : ordner_(ordner), wurzel_(echterPfad(ui::pfadBytes(ordner))),
          oben_(::open(ui::pfadBytes(ordner).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
          abbrechen_(abbrechen) {}

    // `innen` the folder's path below the top without links, `pfad` the way the walk came.
    void gehen(const QByteArray& pfad, const QByteArray& innen) {
        if (abgebrochen() || wurzel_.isEmpty() || !oben_.offen())
            return;
        const ui::Deskriptor ordner = oeffnen(innen);
        struct stat s {};
        if (!ordner.offen() || ::fstat(ordner.fd(), &s) != 0 || !S_ISDIR(s.st_mode))
            return;
        const ui::Dateikennung kennung{static_cast<quint64>(s.st_dev), static_cast<quint64>(s.st_ino)};
        if (besucht_.contains(kennung))
            return;
        besucht_.insert(kennung);
        DIR* verzeichnis = ::fdopendir(::dup(ordner.fd()));
        if (!verzeichnis)
            return;
        QList<QByteArray> namen;
        while (const dirent* eintrag = ::readdir(verzeichnis))
            namen << QByteArray(eintrag->d_name);
        ::closedir(verzeichnis);
        // In the order of the names, so that of two ways into one folder the same is taken each time.
        std::sort(namen.begin(), namen.end());
        QList<std::pair<QByteArray, QByteArray>> unterordner;
        for (const QByteArray& name : std::as_const(namen)) {
            if (abgebrochen())
                return;
            if (name == "." || name == "..")
                continue;
            const QByteArray weg = pfad.endsWith('/') ? pfad + name : pfad + '/' + name;
            QByteArray ziel = innen.isEmpty() ? name : innen + '/' + name;
            if (::fstatat(ordner.fd(), name.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISLNK(s.st_mode)) {
                const QByteArray echt = echterPfad(wurzel_ + '/' + ziel);
                // A link that leads nowhere is listed, so that it is not lost without a word.
                if (!echt.isEmpty()) {
                    if (!drinnen(echt))
                        continue;
                    ziel = unten(echt);
                    if (::fstatat(oben_.fd(), ziel.isEmpty() ? "." : ziel.constData(), &s,
                                  AT_SYMLINK_NOFOLLOW) != 0 ||
                        S_ISLNK(s.st_mode))
                        continue;
                }
            }
            if (S_ISDIR(s.st_mode))
                unterordner << std::pair(weg, ziel);
            else if (name.toLower().endsWith(".txt") && !listendatei(name))
                dateien_ << Protokollpfad{
                    ui::pfadAusBytes(weg),
                    ui::Fundstelle{ordner_,
                                   ziel,
                                   {static_cast<quint64>(s.st_dev), static_cast<quint64>(s.st_ino)},
                                   s.st_mode & S_IFMT}};
        }
        for (const auto& [weg, ziel] : std::as_const(unterordner))
            gehen(weg, ziel);
    }

    QList<Protokollpfad> dateien() const { return dateien_; }

private:
    bool abgebrochen() const { return abbrechen_ && abbrechen_(); }
    ui::Deskriptor oeffnen(const QByteArray& innen) const {
        const int lesen = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        if (innen.isEmpty())
            return ui::Deskriptor(::openat(oben_.fd(), ".", lesen));
        const ui::Deskriptor eltern = ui::elternOeffnen(oben_.fd(), innen);
        if (!eltern.offen())
            return ui::Deskriptor();
        return ui::Deskriptor(::openat(eltern.fd(), ui::letzterName(innen).constData(), lesen));
    }
    bool drinnen(const QByteArray& echt) const {
        return wurzel_ == "/" || echt == wurzel_ || echt.startsWith(wurzel_ + '/');
    }
    // A real path inside as names below the top.
    QByteArray unten(const QByteArray& echt) const {
        if (echt == wurzel_)
            return {};
        return echt.sliced(wurzel_ == "/" ? 1 : wurzel_.size() + 1);
    }

    QString ordner_;
    QByteArray wurzel_;
    ui::Deskriptor oben_;
    const std::function<bool()>& abbrechen_;
    QSet<ui::Dateikennung> besucht_;
    QList<Protokollpfad> dateien_;
};

} // namespace

QList<Protokollpfad> protokolldateien(const QString& ordner, const std::function<bool()>& abbrechen) {
    Ordnergang gang(ordner, abbrechen);
    gang.gehen(ui::pfadBytes(ordner), {});
    QList<Protokollpfad> dateien = gang.dateien();
    std::sort(dateien.begin(), dateien.end(),
              [](const Protokollpfad& a, const Protokollpfad& b) { return a.pfad < b.pfad; });
    return dateien;
}

QList<Protokollpfad> benanntePfade(const QStringList& pfade) {
    QList<Protokollpfad> dateien;
    dateien.reserve(pfade.size());
    for (const QString& pfad : pfade)
        dateien << Protokollpfad{pfad, std::nullopt};
    return dateien;
}

} // namespace protocol
