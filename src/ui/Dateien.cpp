#include "ui/Dateien.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ui {

namespace {

constexpr char16_t ersteRohstelle = 0xDC80;
constexpr char16_t letzteRohstelle = 0xDCFF;

bool istRohstelle(char16_t c) {
    return c >= ersteRohstelle && c <= letzteRohstelle;
}

// What stat() tells of a thing that is no plain file.
std::optional<Dateifehler> keineDatei(mode_t art) {
    if (S_ISREG(art))
        return std::nullopt;
    if (S_ISDIR(art))
        return Dateifehler::Ordner;
    if (S_ISFIFO(art))
        return Dateifehler::Pipe;
    if (S_ISCHR(art) || S_ISBLK(art))
        return Dateifehler::Geraet;
    if (S_ISSOCK(art))
        return Dateifehler::Socket;
    return Dateifehler::Unlesbar;
}

Dateifehler nachErrno() {
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? Dateifehler::Fehlt : Dateifehler::Unlesbar;
}

Dateikennung kennungAus(const struct stat& s) {
    return {static_cast<quint64>(s.st_dev), static_cast<quint64>(s.st_ino)};
}

Dateiinhalt abgelehnt(Dateifehler fehler, std::optional<Dateikennung> kennung = std::nullopt,
                      qint64 groesse = 0) {
    Dateiinhalt inhalt;
    inhalt.fehler = fehler;
    inhalt.kennung = kennung;
    inhalt.groesse = groesse;
    return inhalt;
}

// Reads an open plain file, `offen` its fstat, to its end or one byte past hoechstens.
Dateiinhalt lesenBis(int fd, const struct stat& offen, qint64 hoechstens) {
    // Room for the size it reports and the one byte that tells a file that has grown since.
    const qint64 hoechstensLesen = hoechstens + 1;
    QByteArray bytes(std::min<qint64>(offen.st_size + 1, hoechstensLesen), Qt::Uninitialized);
    qint64 gelesen = 0;
    while (gelesen < hoechstensLesen) {
        if (gelesen == bytes.size())
            bytes.resize(std::min<qint64>(bytes.size() * 2 + 4096, hoechstensLesen));
        const ssize_t n = ::read(fd, bytes.data() + gelesen, static_cast<size_t>(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return abgelehnt(Dateifehler::Unlesbar, kennungAus(offen));
        if (n == 0)
            break;
        gelesen += n;
    }
    if (gelesen > hoechstens)
        return abgelehnt(Dateifehler::ZuGross, kennungAus(offen), gelesen);
    bytes.truncate(gelesen);
    Dateiinhalt inhalt;
    inhalt.bytes = std::move(bytes);
    inhalt.groesse = gelesen;
    inhalt.kennung = kennungAus(offen);
    inhalt.geaendert = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(offen.st_mtim.tv_sec) * 1000 +
                                                      offen.st_mtim.tv_nsec / 1000000);
    return inhalt;
}

// The length of the UTF-8 sequence at the start of the bytes, 0 when it is none.
qsizetype utf8Folge(const unsigned char* b, qsizetype rest) {
    if (b[0] < 0x80)
        return 1;
    qsizetype laenge = 0;
    char32_t code = 0;
    if (b[0] >= 0xC2 && b[0] <= 0xDF)
        laenge = 2, code = b[0] & 0x1F;
    else if (b[0] >= 0xE0 && b[0] <= 0xEF)
        laenge = 3, code = b[0] & 0x0F;
    else if (b[0] >= 0xF0 && b[0] <= 0xF4)
        laenge = 4, code = b[0] & 0x07;
    if (laenge == 0 || laenge > rest)
        return 0;
    for (qsizetype i = 1; i < laenge; ++i) {
        if ((b[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (b[i] & 0x3F);
    }
    // Overlong forms, surrogates and codes beyond U+10FFFF are no UTF-8.
    static constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kleinste[laenge] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return laenge;
}

Schreibergebnis misslungen(Schreibfehler grund, const QString& pfad) {
    const QString ordner = pfadAnzeige(QFileInfo(pfad).absolutePath());
    const QString name = pfadAnzeige(QFileInfo(pfad).fileName());
    switch (grund) {
    case Schreibfehler::KeinName:
        return {QStringLiteral("Es ist kein Dateiname angegeben."), grund};
    case Schreibfehler::OrdnerFehlt:
        return {QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(ordner), grund};
    case Schreibfehler::NichtAnlegbar:
        return {QStringLiteral("Im Ordner „%1“ können keine Dateien angelegt werden.").arg(ordner), grund};
    case Schreibfehler::KeinZugriff:
        return {QStringLiteral("Im Ordner „%1“ dürfen Sie nicht speichern.").arg(ordner), grund};
    case Schreibfehler::KeinPlatz:
        return {QStringLiteral("Auf dem Datenträger ist nicht genug Platz."), grund};
    case Schreibfehler::NameZuLang:
        return {QStringLiteral("Der Dateiname ist zu lang. Bitte wählen Sie einen kürzeren."), grund};
    case Schreibfehler::Vergeben:
        return {QStringLiteral("Die Datei „%1“ gibt es schon; sie wurde nicht ersetzt.").arg(name), grund};
    case Schreibfehler::KeineDatei:
        return {QStringLiteral("„%1“ ist keine gewöhnliche Datei, sondern eine Verknüpfung, ein Ordner "
                               "oder Ähnliches; es wurde nicht ersetzt.")
                    .arg(name),
                grund};
    case Schreibfehler::Unerreichbar:
        return {QStringLiteral("Der Ordner „%1“ antwortet nicht. Ist der Server erreichbar?").arg(ordner),
                grund};
    case Schreibfehler::Sonstiges:
        break;
    }
    return {QStringLiteral("Die Datei konnte nicht geschrieben werden."), grund};
}

// The system's error number is read right after the call that failed. A folder that is there
// but has no room for a new name (/proc) answers "no such file" as a missing one does.
Schreibergebnis gescheitert(const QString& pfad, int fehlernummer) {
    switch (fehlernummer) {
    case ENOENT:
    case ENOTDIR:
        return misslungen(istOrdner(QFileInfo(pfad).absolutePath()) ? Schreibfehler::NichtAnlegbar
                                                                    : Schreibfehler::OrdnerFehlt,
                          pfad);
    case EACCES:
    case EPERM:
    case EROFS:
        return misslungen(Schreibfehler::KeinZugriff, pfad);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return misslungen(Schreibfehler::KeinPlatz, pfad);
    case ENAMETOOLONG:
        return misslungen(Schreibfehler::NameZuLang, pfad);
    case EEXIST:
        return misslungen(Schreibfehler::Vergeben, pfad);
    case EISDIR:
    case ELOOP:
        return misslungen(Schreibfehler::KeineDatei, pfad);
    case EIO:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ECONNREFUSED:
    case ESTALE:
        return misslungen(Schreibfehler::Unerreichbar, pfad);
    default:
        return misslungen(Schreibfehler::Sonstiges, pfad);
    }
}

// A path's folder, opened, and its last name as bytes.
struct Ort {
    int ordner = -1;
    QByteArray ordnerpfad;
    QByteArray name;
    int fehlernummer = 0;
};

Ort oeffnen(const QString& pfad) {
    const QByteArray bytes = pfadBytes(pfad);
    const qsizetype schnitt = bytes.lastIndexOf('/');
    const QByteArray ordner = schnitt < 0    ? QByteArray(".")
                              : schnitt == 0 ? QByteArray("/")
                                             : bytes.left(schnitt);
    Ort ort;
    ort.ordnerpfad = ordner;
    ort.name = bytes.mid(schnitt + 1);
    ort.ordner = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ort.ordner < 0)
        ort.fehlernummer = errno;
    return ort;
}

// Writes every byte and makes sure they reached the disk or the server, which on a share may only
// report a failure at the end; the descriptor is closed in any case. 0 or the error number.
int ganzSchreiben(int fd, const QByteArray& inhalt) {
    qsizetype geschrieben = 0;
    int fehlernummer = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n =
            ::write(fd, inhalt.constData() + geschrieben, static_cast<size_t>(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fehlernummer = n < 0 ? errno : ENOSPC;
            break;
        }
        geschrieben += n;
    }
    if (fehlernummer == 0 && ::fdatasync(fd) != 0 && errno != EINVAL)
        fehlernummer = errno;
    if (::close(fd) != 0 && fehlernummer == 0 && errno != EINTR)
        fehlernummer = errno;
    return fehlernummer;
}

// A share that dies in the middle of a save refuses to remove the temporary file as well. Such
// files are remembered and removed at the next write into their folder, which shows the share is
// back, or when the program ends.
struct Liegengeblieben {
    QByteArray ordner;
    QByteArray name;
};

struct Nachlese {
    QMutex sperre;
    QList<Liegengeblieben> dateien;
    bool umbenennenScheitert = false;
    bool entfernenScheitert = false;
};

Nachlese& nachlese() {
    static Nachlese n;
    return n;
}

constexpr char entwurfVorsilbe[] = ".morvilo-";

// Removes a temporary file of ours; false when it is still there. Only a plain file under one of
// our hidden names is removed: the name is never ours to take otherwise.
bool entwurfEntfernen(int ordner, const QByteArray& name) {
    if (!name.startsWith(entwurfVorsilbe))
        return true;
    {
        Nachlese& n = nachlese();
        const QMutexLocker gesperrt(&n.sperre);
        if (n.entfernenScheitert)
            return false;
    }
    struct stat s {};
    if (::fstatat(ordner, name.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISREG(s.st_mode))
        return true;
    return ::unlinkat(ordner, name.constData(), 0) == 0 || errno == ENOENT;
}

// Removes what is left in this folder; called with the folder open, so without the lock held
// while the share is asked.
void nachholen(int ordner, const QByteArray& ordnerpfad) {
    Nachlese& n = nachlese();
    QList<QByteArray> namen;
    {
        const QMutexLocker gesperrt(&n.sperre);
        for (qsizetype i = n.dateien.size() - 1; i >= 0; --i)
            if (n.dateien.at(i).ordner == ordnerpfad)
                namen << n.dateien.takeAt(i).name;
    }
    for (const QByteArray& name : namen)
        if (!entwurfEntfernen(ordner, name)) {
            const QMutexLocker gesperrt(&n.sperre);
            n.dateien.append({ordnerpfad, name});
        }
}

// A file of our own in the folder under a hidden name no one else uses; removed unless it has
// taken its name, or remembered for later when it cannot be removed now.
class Entwurf {
public:
    Entwurf(int ordner, QByteArray ordnerpfad) : ordner_(ordner), ordnerpfad_(std::move(ordnerpfad)) {}
    ~Entwurf() {
        if (!name_.isEmpty() && !entwurfEntfernen(ordner_, name_)) {
            Nachlese& n = nachlese();
            const QMutexLocker gesperrt(&n.sperre);
            n.dateien.append({ordnerpfad_, name_});
        }
    }
    Entwurf(const Entwurf&) = delete;
    Entwurf& operator=(const Entwurf&) = delete;

    // 0 or the error number.
    int schreiben(const QByteArray& inhalt, std::optional<mode_t> modus) {
        int fd = -1;
        for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
            const QByteArray name =
                entwurfVorsilbe + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            fd = ::openat(ordner_, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
            if (fd >= 0)
                name_ = name;
            else if (errno != EEXIST)
                return errno;
        }
        if (fd < 0)
            return EEXIST;
        if (modus)
            ::fchmod(fd, *modus);
        return ganzSchreiben(fd, inhalt);
    }
    const QByteArray& name() const { return name_; }
    // The file has its name; the temporary one is gone or left to the destructor to remove.
    void vergessen() { name_.clear(); }

private:
    int ordner_;
    QByteArray ordnerpfad_;
    QByteArray name_;
};

// Renames the temporary file in its folder; a test may let it fail as a share that died would.
int umbenennen(int ordner, const char* von, const char* nach, unsigned flags) {
    {
        Nachlese& n = nachlese();
        const QMutexLocker gesperrt(&n.sperre);
        if (n.umbenennenScheitert) {
            errno = EIO;
            return -1;
        }
    }
    return ::renameat2(ordner, von, ordner, nach, flags);
}

bool nichtUnterstuetzt(int fehlernummer) {
    return fehlernummer == EINVAL || fehlernummer == ENOSYS || fehlernummer == EOPNOTSUPP ||
           fehlernummer == ENOTSUP || fehlernummer == EPERM || fehlernummer == EXDEV;
}

// Creates the file directly under its name, exclusively; a failed write removes it again.
int direktAnlegen(int ordner, const QByteArray& name, const QByteArray& inhalt) {
    const int fd =
        ::openat(ordner, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    struct stat angelegt {};
    ::fstat(fd, &angelegt);
    const int fehlernummer = ganzSchreiben(fd, inhalt);
    struct stat jetzt {};
    // Only the file created here is removed, not one someone put under the name since.
    if (fehlernummer != 0 && ::fstatat(ordner, name.constData(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
        jetzt.st_dev == angelegt.st_dev && jetzt.st_ino == angelegt.st_ino)
        ::unlinkat(ordner, name.constData(), 0);
    return fehlernummer;
}

} // namespace

size_t qHash(const Dateikennung& kennung, size_t seed) noexcept {
    return qHashMulti(seed, kennung.geraet, kennung.knoten);
}

Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens) {
    const QByteArray name = pfadBytes(pfad);
    if (name.isEmpty())
        return abgelehnt(Dateifehler::Fehlt);
    struct stat vorher {};
    if (::stat(name.constData(), &vorher) != 0)
        return abgelehnt(nachErrno());
    if (const std::optional<Dateifehler> art = keineDatei(vorher.st_mode))
        return abgelehnt(*art, kennungAus(vorher));
    if (vorher.st_size > hoechstens)
        return abgelehnt(Dateifehler::ZuGross, kennungAus(vorher), vorher.st_size);

    // Without waiting: should a pipe have taken the file's place since, open() returns at once.
    const Deskriptor datei(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (datei.fd() < 0)
        return abgelehnt(nachErrno(), kennungAus(vorher));
    struct stat offen {};
    if (::fstat(datei.fd(), &offen) != 0)
        return abgelehnt(Dateifehler::Unlesbar, kennungAus(vorher));
    if (const std::optional<Dateifehler> art = keineDatei(offen.st_mode))
        return abgelehnt(*art, kennungAus(offen));
    if (offen.st_size > hoechstens)
        return abgelehnt(Dateifehler::ZuGross, kennungAus(offen), offen.st_size);

    return lesenBis(datei.fd(), offen, hoechstens);
}

Deskriptor::~Deskriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

Deskriptor& Deskriptor::operator=(Deskriptor&& anderer) noexcept {
    if (this != &anderer) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(anderer.fd_, -1);
    }
    return *this;
}

QByteArray letzterName(QByteArrayView innen) {
    return innen.sliced(innen.lastIndexOf('/') + 1).toByteArray();
}

Deskriptor elternOeffnen(int wurzel, QByteArrayView innen) {
    Deskriptor ordner(::openat(wurzel, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    const qsizetype letzter = innen.lastIndexOf('/');
    qsizetype anfang = 0;
    while (ordner.offen() && anfang < letzter) {
        const qsizetype ende = innen.indexOf('/', anfang);
        const QByteArray name = innen.sliced(anfang, ende - anfang).toByteArray();
        anfang = ende + 1;
        if (name.isEmpty())
            continue;
        ordner = Deskriptor(
            ::openat(ordner.fd(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return ordner;
}

Dateiinhalt fundLesen(const Fundstelle& fund, qint64 hoechstens) {
    const QByteArray ordnerName = pfadBytes(fund.ordner);
    const Deskriptor ordner(::open(ordnerName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!ordner.offen())
        return abgelehnt(nachErrno());
    const Deskriptor eltern = elternOeffnen(ordner.fd(), fund.innen);
    if (!eltern.offen())
        return abgelehnt(errno == ENOENT                      ? Dateifehler::Fehlt
                         : errno == ELOOP || errno == ENOTDIR ? Dateifehler::Ausgetauscht
                                                              : Dateifehler::Unlesbar);
    const QByteArray name = letzterName(fund.innen);
    struct stat vorher {};
    if (::fstatat(eltern.fd(), name.constData(), &vorher, AT_SYMLINK_NOFOLLOW) != 0)
        return abgelehnt(errno == ENOENT ? Dateifehler::Fehlt : Dateifehler::Unlesbar);
    const auto gleich = [&fund](const struct stat& s) {
        return kennungAus(s) == fund.kennung && (s.st_mode & S_IFMT) == fund.art;
    };
    // The walk lists a link that leads nowhere so that it is not lost without a word.
    if (S_ISLNK(vorher.st_mode) && gleich(vorher))
        return abgelehnt(Dateifehler::Fehlt, fund.kennung);
    if (S_ISLNK(vorher.st_mode) || !gleich(vorher))
        return abgelehnt(Dateifehler::Ausgetauscht, fund.kennung);
    if (const std::optional<Dateifehler> art = keineDatei(vorher.st_mode))
        return abgelehnt(*art, fund.kennung);
    if (vorher.st_size > hoechstens)
        return abgelehnt(Dateifehler::ZuGross, fund.kennung, vorher.st_size);

    // What is opened is looked at again: the name may have been swapped since the look above.
    const Deskriptor datei(
        ::openat(eltern.fd(), name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!datei.offen())
        return abgelehnt(errno == ELOOP ? Dateifehler::Ausgetauscht : nachErrno(), fund.kennung);
    struct stat offen {};
    if (::fstat(datei.fd(), &offen) != 0)
        return abgelehnt(Dateifehler::Unlesbar, fund.kennung);
    if (!gleich(offen))
        return abgelehnt(Dateifehler::Ausgetauscht, fund.kennung);
    if (const std::optional<Dateifehler> art = keineDatei(offen.st_mode))
        return abgelehnt(*art, fund.kennung);
    if (offen.st_size > hoechstens)
        return abgelehnt(Dateifehler::ZuGross, fund.kennung, offen.st_size);
    return lesenBis(datei.fd(), offen, hoechstens);
}

QString dateifehlerText(Dateifehler fehler) {
    switch (fehler) {
    case Dateifehler::Fehlt:
        return QStringLiteral("Die Datei gibt es nicht.");
    case Dateifehler::Ordner:
        return QStringLiteral("Das ist keine Datei, sondern ein Ordner.");
    case Dateifehler::Pipe:
        return QStringLiteral("Das ist keine Datei, sondern eine benannte Pipe (FIFO).");
    case Dateifehler::Geraet:
        return QStringLiteral("Das ist keine Datei, sondern ein Gerät.");
    case Dateifehler::Socket:
        return QStringLiteral("Das ist keine Datei, sondern ein Socket.");
    case Dateifehler::Unlesbar:
        return QStringLiteral("Die Datei kann nicht gelesen werden.");
    case Dateifehler::Ausgetauscht:
        return QStringLiteral("Die Datei wurde ausgetauscht, während der Ordner gelesen wurde. Lesen Sie den "
                              "Ordner noch einmal.");
    case Dateifehler::ZuGross:
        break;
    }
    return {};
}

bool istOrdner(const QString& pfad) {
    struct stat s {};
    const QByteArray name = pfadBytes(pfad);
    return !name.isEmpty() && ::stat(name.constData(), &s) == 0 && S_ISDIR(s.st_mode);
}

std::optional<Dateikennung> kennung(const QString& pfad) {
    struct stat s {};
    const QByteArray name = pfadBytes(pfad);
    if (name.isEmpty() || ::stat(name.constData(), &s) != 0)
        return std::nullopt;
    return kennungAus(s);
}

QString utf8OderWindows1252(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1252").decode(bytes);
    return text;
}

QString pfadAusBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString pfad = utf8.decode(bytes);
    if (!utf8.hasError())
        return pfad;
    pfad.clear();
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype laenge = utf8Folge(b + i, bytes.size() - i);
        if (laenge == 0) {
            pfad += QChar(static_cast<char16_t>(0xDC00 + b[i]));
            ++i;
        } else {
            pfad += QString::fromUtf8(bytes.constData() + i, laenge);
            i += laenge;
        }
    }
    return pfad;
}

QByteArray pfadBytes(const QString& pfad) {
    const bool roh = std::any_of(pfad.begin(), pfad.end(), [](QChar c) { return istRohstelle(c.unicode()); });
    if (!roh)
        return pfad.toUtf8();
    QByteArray bytes;
    for (qsizetype i = 0; i < pfad.size(); ++i) {
        const char16_t c = pfad.at(i).unicode();
        // A pair of surrogates is taken whole below, so a code of the range here stands alone.
        if (istRohstelle(c)) {
            bytes += static_cast<char>(c - 0xDC00);
            continue;
        }
        const qsizetype laenge = QChar::isHighSurrogate(c) && i + 1 < pfad.size() &&
                                         QChar::isLowSurrogate(pfad.at(i + 1).unicode())
                                     ? 2
                                     : 1;
        bytes += QStringView(pfad).sliced(i, laenge).toUtf8();
        i += laenge - 1;
    }
    return bytes;
}

QString pfadAnzeige(const QString& pfad) {
    QString text = QDir::toNativeSeparators(pfad);
    for (QChar& c : text)
        if (istRohstelle(c.unicode()))
            c = QChar(QChar::ReplacementCharacter);
    return text;
}

QString gewaehlterPfad(const QString& pfad) {
    struct stat s {};
    if (!pfad.contains(QChar(QChar::ReplacementCharacter)) || ::stat(pfadBytes(pfad).constData(), &s) == 0)
        return pfad;
    const qsizetype schnitt = pfad.lastIndexOf(u'/');
    const QString ordner = pfad.left(std::max<qsizetype>(schnitt, 0));
    const QString name = pfad.mid(schnitt + 1);
    DIR* verzeichnis = ::opendir(schnitt < 0 ? "." : schnitt == 0 ? "/" : pfadBytes(ordner).constData());
    if (!verzeichnis)
        return pfad;
    QString gefunden;
    int treffer = 0;
    while (const dirent* eintrag = ::readdir(verzeichnis)) {
        const QByteArray bytes(eintrag->d_name);
        if (QString::fromUtf8(bytes) == name) {
            gefunden = pfadAusBytes(bytes);
            ++treffer;
        }
    }
    ::closedir(verzeichnis);
    if (treffer != 1)
        return pfad;
    return schnitt < 0 ? gefunden : ordner + u'/' + gefunden;
}

QString mitEndung(const QString& pfad, const QString& endung) {
    return QFileInfo(pfad).suffix().isEmpty() ? pfad + u'.' + endung : pfad;
}

QString aufBytesGekuerzt(QStringView text, qsizetype bytes) {
    if (text.size() * 3 <= bytes || text.toUtf8().size() <= bytes)
        return text.toString();
    QTextBoundaryFinder grenzen(QTextBoundaryFinder::Grapheme, text.toString());
    qsizetype ende = 0;
    qsizetype laenge = 0;
    for (qsizetype naechste = grenzen.toNextBoundary(); naechste > 0; naechste = grenzen.toNextBoundary()) {
        laenge += text.sliced(ende, naechste - ende).toUtf8().size();
        if (laenge > bytes)
            break;
        ende = naechste;
    }
    return text.left(ende).toString();
}

namespace {

// The folder a file is to be written in, opened, and the file's name; or why not. What an earlier
// write left behind in the folder is removed first.
struct Schreibort {
    Deskriptor ordner;
    QByteArray ordnerpfad;
    QByteArray name;
    std::optional<Schreibergebnis> fehler;
};

Schreibort schreibortOeffnen(const QString& pfad) {
    Ort ort = oeffnen(pfad);
    Schreibort schreibort{Deskriptor(ort.ordner), std::move(ort.ordnerpfad), std::move(ort.name), {}};
    if (schreibort.name.isEmpty())
        schreibort.fehler = misslungen(Schreibfehler::KeinName, pfad);
    else if (!schreibort.ordner.offen())
        schreibort.fehler = gescheitert(pfad, ort.fehlernummer);
    else
        nachholen(schreibort.ordner.fd(), schreibort.ordnerpfad);
    return schreibort;
}

} // namespace

Schreibergebnis dateiSchreiben(const QString& pfad, const QByteArray& inhalt) {
    const Schreibort ort = schreibortOeffnen(pfad);
    if (ort.fehler)
        return *ort.fehler;
    const Deskriptor& ordner = ort.ordner;
    std::optional<mode_t> modus;
    struct stat vorhanden {};
    if (::fstatat(ordner.fd(), ort.name.constData(), &vorhanden, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(vorhanden.st_mode))
            return misslungen(Schreibfehler::KeineDatei, pfad);
        modus = vorhanden.st_mode & 07777;
    }
    Entwurf entwurf(ordner.fd(), ort.ordnerpfad);
    if (const int fehlernummer = entwurf.schreiben(inhalt, modus))
        return gescheitert(pfad, fehlernummer);
    // Renaming replaces the name itself: should a link have taken it meanwhile, the link goes,
    // and the file it leads to stays as it was.
    if (umbenennen(ordner.fd(), entwurf.name().constData(), ort.name.constData(), 0) != 0)
        return gescheitert(pfad, errno);
    entwurf.vergessen();
    return Schreibergebnis::geschrieben(pfad);
}

Schreibergebnis dateiAnlegen(const QString& pfad, const QByteArray& inhalt, Anlegeweg weg) {
    const Schreibort ort = schreibortOeffnen(pfad);
    if (ort.fehler)
        return *ort.fehler;
    const Deskriptor& ordner = ort.ordner;
    const char* name = ort.name.constData();
    // Nothing is written for a name that is taken already; one taken meanwhile is noticed below.
    struct stat vorhanden {};
    if (::fstatat(ordner.fd(), name, &vorhanden, AT_SYMLINK_NOFOLLOW) == 0)
        return misslungen(Schreibfehler::Vergeben, pfad);
    if (weg != Anlegeweg::Direkt) {
        Entwurf entwurf(ordner.fd(), ort.ordnerpfad);
        if (const int fehlernummer = entwurf.schreiben(inhalt, std::nullopt))
            return gescheitert(pfad, fehlernummer);
        const char* vorlaeufig = entwurf.name().constData();
        if (weg == Anlegeweg::Umbenennen) {
            if (umbenennen(ordner.fd(), vorlaeufig, name, RENAME_NOREPLACE) == 0) {
                entwurf.vergessen();
                return Schreibergebnis::geschrieben(pfad);
            }
            if (!nichtUnterstuetzt(errno) || errno == EPERM)
                return gescheitert(pfad, errno);
        }
        // The temporary name goes with the destructor, the file stays under its new one.
        if (::linkat(ordner.fd(), vorlaeufig, ordner.fd(), name, 0) == 0)
            return Schreibergebnis::geschrieben(pfad);
        if (!nichtUnterstuetzt(errno))
            return gescheitert(pfad, errno);
    }
    if (const int fehlernummer = direktAnlegen(ordner.fd(), ort.name, inhalt))
        return gescheitert(pfad, fehlernummer);
    return Schreibergebnis::geschrieben(pfad);
}

QString nummerierterName(const QString& pfad, int nummer) {
    const qsizetype schnitt = pfad.lastIndexOf(u'/') + 1;
    const QStringView name = QStringView(pfad).sliced(schnitt);
    qsizetype punkt = name.lastIndexOf(u'.');
    if (punkt <= 0)
        punkt = name.size();
    const QString zusatz = nummer > 1 ? QStringLiteral(" (%1)").arg(nummer) : QString();
    const QStringView endung = name.sliced(punkt);
    const qsizetype raum = hoechsteNamensbytes - zusatz.size() - endung.toUtf8().size();
    return pfad.left(schnitt) + aufBytesGekuerzt(name.first(punkt), raum) + zusatz + endung.toString();
}

namespace {

// Ten thousand children of one name and minute are none; the bound keeps a share that answers
// every name with "taken" from holding the program.
constexpr int hoechsteNummer = 10000;

} // namespace

QString freierName(const QString& pfad) {
    for (int nummer = 1; nummer <= hoechsteNummer; ++nummer) {
        const QString name = nummerierterName(pfad, nummer);
        if (eintrag(name) == Eintrag::Keiner)
            return name;
    }
    return pfad;
}

Schreibergebnis dateiAnlegenFrei(const QString& pfad, const QByteArray& inhalt) {
    Schreibergebnis ergebnis = misslungen(Schreibfehler::Vergeben, pfad);
    for (int nummer = 1; nummer <= hoechsteNummer && ergebnis.grund == Schreibfehler::Vergeben; ++nummer) {
        const QString name = nummerierterName(pfad, nummer);
        if (eintrag(name) != Eintrag::Keiner)
            continue;
        ergebnis = dateiAnlegen(name, inhalt);
        if (ergebnis)
            return ergebnis;
    }
    return ergebnis;
}

int liegengebliebeneEntfernen(std::chrono::milliseconds hoechstens) {
    // Each on a thread that is not waited for past the moment: a share that still hangs must not
    // hold the end of the program.
    auto fertig = std::make_shared<std::promise<void>>();
    std::future<void> erledigt = fertig->get_future();
    std::thread([fertig] {
        Nachlese& n = nachlese();
        QList<QByteArray> ordner;
        {
            const QMutexLocker gesperrt(&n.sperre);
            for (const Liegengeblieben& datei : std::as_const(n.dateien))
                if (!ordner.contains(datei.ordner))
                    ordner << datei.ordner;
        }
        for (const QByteArray& pfad : std::as_const(ordner)) {
            const Deskriptor fd(::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (fd.offen())
                nachholen(fd.fd(), pfad);
        }
        fertig->set_value();
    }).detach();
    erledigt.wait_for(hoechstens);
    Nachlese& n = nachlese();
    const QMutexLocker gesperrt(&n.sperre);
    return static_cast<int>(n.dateien.size());
}

void setzeSchreibausfall(bool umbenennenScheitert, bool entfernenScheitert) {
    Nachlese& n = nachlese();
    const QMutexLocker gesperrt(&n.sperre);
    n.umbenennenScheitert = umbenennenScheitert;
    n.entfernenScheitert = entfernenScheitert;
}

Eintrag eintrag(const QString& pfad) {
    struct stat s {};
    const QByteArray name = pfadBytes(pfad);
    if (name.isEmpty() || ::lstat(name.constData(), &s) != 0)
        return Eintrag::Keiner;
    if (S_ISREG(s.st_mode))
        return Eintrag::Datei;
    return S_ISLNK(s.st_mode) ? Eintrag::Verknuepfung : Eintrag::Anderes;
}

} // namespace ui
