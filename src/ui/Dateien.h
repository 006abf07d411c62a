#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>
#include <utility>

// Whole-file access shared by the windowing services, the readers and the tool. Files from
// outside are hostile: only plain files are opened, and no read goes past its limit.
namespace ui {

// A file's identity: the same file under two names (a link, a hard link, "a/../b") has one.
struct Dateikennung {
    quint64 geraet = 0;
    quint64 knoten = 0;
    friend bool operator==(const Dateikennung&, const Dateikennung&) = default;
};
size_t qHash(const Dateikennung& kennung, size_t seed = 0) noexcept;

// Why a file was not read.
enum class Dateifehler {
    Fehlt,        // no such file, or a link that leads nowhere
    Ordner,       // a folder
    Pipe,         // a named pipe (FIFO): opening it would wait for a writer
    Geraet,       // a device such as /dev/zero, which never ends
    Socket,       // a socket
    Unlesbar,     // a plain file that cannot be opened or read
    ZuGross,      // larger than the limit
    Ausgetauscht, // the name leads elsewhere than when the folder was looked at: never followed
};

struct Dateiinhalt {
    QByteArray bytes;
    std::optional<Dateifehler> fehler;
    qint64 groesse = 0;                  // ZuGross: the size the file reports, or the bytes found in it
    std::optional<Dateikennung> kennung; // whenever the name leads somewhere
    QDateTime geaendert;                 // the last change of a file that was read
    bool gelesen() const { return !fehler.has_value(); }
};

// Reads a plain file of at most hoechstens bytes. The type is looked at before the file is
// opened (a link followed), and again on the open file, which is opened without waiting, so a
// pipe swapped in meanwhile cannot block. A larger file is refused by its size unread; of one
// that grows while it is read, no more than hoechstens + 1 bytes are read.
Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens);

// Where a walk through a folder found a file: its path below the folder without any link (a
// link inside that leads inside is resolved by the walk), and the file it saw there.
struct Fundstelle {
    QString ordner;       // the folder walked, as the teacher chose it
    QByteArray innen;     // names below it, separated by '/'
    Dateikennung kennung; // of a link that leads nowhere: the link's own
    unsigned art = 0;     // the kind of file (S_IFMT of st_mode): a number freed may name a new file
};

// Reads the file a walk found, no more than hoechstens bytes, only if it is still that file:
// the folder is opened and then each name below it without following a link, and the file
// opened is compared with the one the walk saw. A name swapped meanwhile for a link or for
// another file is refused (Ausgetauscht), and what it leads to is neither opened nor read.
Dateiinhalt fundLesen(const Fundstelle& fund, qint64 hoechstens);

// A descriptor of an open file or folder, closed with its owner.
class Deskriptor {
public:
    explicit Deskriptor(int fd = -1) : fd_(fd) {}
    ~Deskriptor();
    Deskriptor(Deskriptor&& anderer) noexcept : fd_(std::exchange(anderer.fd_, -1)) {}
    Deskriptor& operator=(Deskriptor&& anderer) noexcept;
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0; }

private:
    int fd_;
};

// The folder holding the last name of `innen` (names below the open folder `wurzel`, separated
// by '/'), opened one name at a time without following a link, as a path only (O_PATH). Not
// open, errno set, when a name on the way is missing, no folder or a link.
Deskriptor elternOeffnen(int wurzel, QByteArrayView innen);

// The last name of such a path.
QByteArray letzterName(QByteArrayView innen);

// Why a file was not read, in German for the pages; empty for ZuGross, which each reader
// words with its own limit.
QString dateifehlerText(Dateifehler fehler);

// A file's text: UTF-8 when its bytes are valid UTF-8, else Windows-1252, the code page of older
// files (such a text with a letter beyond ASCII is hardly ever valid UTF-8).
QString utf8OderWindows1252(QByteArrayView bytes);

// Whether the path leads to a folder, a link followed.
bool istOrdner(const QString& pfad);

// The identity of the file a path leads to, a link followed; empty when it leads nowhere.
std::optional<Dateikennung> kennung(const QString& pfad);

// File names are bytes. A name that is not UTF-8 keeps each byte that cannot be decoded as one
// character U+DC80 to U+DCFF, so that it can be opened again by the bytes it came from; these
// two turn one into the other and never lose a byte.
QString pfadAusBytes(const QByteArray& bytes);
QByteArray pfadBytes(const QString& pfad);

// A path as a reader sees it: each byte that is no UTF-8 shows as "�", as file dialogs show it.
QString pfadAnzeige(const QString& pfad);

// A file dialog shows such a name with U+FFFD for the bytes, and that name leads nowhere. When
// exactly one name in the folder reads so, the path to it with its bytes kept; else the path
// as it is.
QString gewaehlterPfad(const QString& pfad);

// A name typed in a save dialog without an ending gets the one of its file type ("pdf").
QString mitEndung(const QString& pfad, const QString& endung);

// The most bytes a file name may have on the file systems of a school (ending included); a name
// within it also stays within the 255 UTF-16 units of a Windows server.
inline constexpr qsizetype hoechsteNamensbytes = 255;

// The longest start of the text, in whole characters as a reader sees them (an emoji, a letter
// with its accents), of at most so many bytes in UTF-8.
QString aufBytesGekuerzt(QStringView text, qsizetype bytes);

// Why a file was not written.
enum class Schreibfehler {
    KeinName,      // no file name given
    OrdnerFehlt,   // the folder does not exist
    NichtAnlegbar, // the folder exists, but takes no new file (a special file system such as /proc)
    KeinZugriff,   // no permission, or a medium that is read only
    KeinPlatz,     // the disk or the user's quota is full
    NameZuLang,    // more than the file system takes
    Vergeben,      // creating a file: the name is taken, whoever took it
    KeineDatei,    // replacing a file: the name is a link, a folder or anything but a plain file
    Unerreichbar,  // the folder does not answer: a network share that has gone
    Sonstiges,
};

// Whether a file was written; when not, why, in words a teacher understands ("Den Ordner … gibt
// es nicht."), and as a reason each program words for its own readers.
struct Schreibergebnis {
    Schreibergebnis() = default;
    Schreibergebnis(QString fehler, Schreibfehler grund = Schreibfehler::Sonstiges)
        : fehler(std::move(fehler)), grund(grund) {}
    static Schreibergebnis geschrieben(QString pfad) {
        Schreibergebnis ergebnis;
        ergebnis.pfad = std::move(pfad);
        return ergebnis;
    }

    QString fehler;
    Schreibfehler grund = Schreibfehler::Sonstiges; // when fehler is set
    QString pfad;                                   // the file written
    explicit operator bool() const { return fehler.isEmpty(); }
};

// Writes through a temporary file in the same folder, which takes the name only once everything
// has been written: a failed write leaves an existing file as it was and no temporary file
// behind. Only a plain file is replaced; a link, even one to a plain file, is neither replaced
// nor written through (KeineDatei). The file keeps the permissions of the one it replaces.
Schreibergebnis dateiSchreiben(const QString& pfad, const QByteArray& inhalt);

// How a new file gets its name: renamed from its temporary name without replacing, linked to it,
// or written directly under the name, created exclusively. Each is taken when the file system
// refuses the one before (a network share may have neither of the first two); a test chooses.
enum class Anlegeweg { Umbenennen, Verknuepfen, Direkt };

// Creates a new file, whole or not at all: whoever created a file of the name meanwhile, on this
// PC or another, it is never replaced (Vergeben), and nothing is left behind.
Schreibergebnis dateiAnlegen(const QString& pfad, const QByteArray& inhalt,
                             Anlegeweg weg = Anlegeweg::Umbenennen);

// "Lisa 3b.txt", "Lisa 3b (2).txt", "Lisa 3b (3).txt" …: the nummer-th name for a file, 1 the
// name itself. The part before the ending is cut so that the name stays within
// hoechsteNamensbytes.
QString nummerierterName(const QString& pfad, int nummer);

// The first of pfad, "… (2)", "… (3)" … that names nothing in its folder now.
QString freierName(const QString& pfad);

// Creates the file under pfad or, when that is taken (before or meanwhile), under the first free
// numbered name; pfad of the result says which.
Schreibergebnis dateiAnlegenFrei(const QString& pfad, const QByteArray& inhalt);

// Temporary files a share refused to remove when a write failed are removed at the next write
// into their folder; this removes the rest, as the program ends. It waits no longer than
// hoechstens for a share that still hangs; how many are left.
int liegengebliebeneEntfernen(std::chrono::milliseconds hoechstens);

// For tests: a share that dies in the middle of a write, refusing the renaming of the temporary
// file, its removal, or both.
void setzeSchreibausfall(bool umbenennenScheitert, bool entfernenScheitert);

// What is under a name, the name itself looked at (a link not followed).
enum class Eintrag { Keiner, Datei, Verknuepfung, Anderes };
Eintrag eintrag(const QString& pfad);

} // namespace ui
