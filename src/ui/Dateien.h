#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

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
    Fehlt,    // no such file, or a link that leads nowhere
    Ordner,   // a folder
    Pipe,     // a named pipe (FIFO): opening it would wait for a writer
    Geraet,   // a device such as /dev/zero, which never ends
    Socket,   // a socket
    Unlesbar, // a plain file that cannot be opened or read
    ZuGross,  // larger than the limit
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

// A file dialog shows such a name with U+FFFD for the bytes, and that name leads nowhere. When
// exactly one name in the folder reads so, the path to it with its bytes kept; else the path
// as it is.
QString gewaehlterPfad(const QString& pfad);

// A name typed in a save dialog without an ending gets the one of its file type ("pdf").
QString mitEndung(const QString& pfad, const QString& endung);

// Why a file was not written.
enum class Schreibfehler {
    Sonstiges,     // as the system says in systemtext
    OrdnerFehlt,   // the folder does not exist
    NichtAnlegbar, // the folder exists, but takes no new file (a special file system such as /proc)
    KeinRecht,     // no permission to write there, or a read-only medium
    KeinPlatz,     // the disk, the quota or the size limit is full
};

// Whether a file was written; when not, why, in words a teacher understands ("Den Ordner … gibt
// es nicht."), and as a reason the tool words in English.
struct Schreibergebnis {
    QString fehler;
    Schreibfehler grund = Schreibfehler::Sonstiges;
    QString systemtext{};
    explicit operator bool() const { return fehler.isEmpty(); }
};

// Writes through a temporary file, so a failed write leaves an existing file as it was.
Schreibergebnis dateiSchreiben(const QString& pfad, const QByteArray& inhalt);

} // namespace ui
