/*
 * Tests the file helpers in ui: bounded reading that refuses anything but plain files, text
 * decoding, file identity, file names that are not UTF-8, creating and replacing files without
 * following links, putting several files into one folder, and numbered or shortened names. A
 * single QTemporaryDir is filled once in initTestCase with plain files, a sparse gigabyte, a
 * folder, a pipe, a socket and links, and the read tests pick their rows from it. The write tests
 * use folders of their own, and alleNamen then checks each folder so that a file left behind shows
 * as a failure.
 */
#include "Dateigrenze.h"
#include "Frist.h"
#include "Metatypen.h"
#include "Rohordner.h"
#include "ui/Ablage.h"
#include "ui/Dateien.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Succeeds only when the file opens and every byte is written, so a short write makes the setup
// fail instead of leaving a partial file; QFile's WriteOnly truncates an existing file.
bool ablegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// A socket bound to a name in the folder; the descriptor stays open for the test's life.
bool socketAnlegen(const QString& pfad) {
    // The name must leave at least one byte of sun_path free, which the zero-initialised address
    // keeps as the terminating zero.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof adresse.sun_path))
        return false;
    std::copy(name.begin(), name.end(), adresse.sun_path);
    // A successful bind puts the socket's entry into the folder under that name.
    return ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
}

// A file that cannot be opened yields the marker "(fehlt)" and not empty bytes, so a comparison
// with expected contents fails visibly instead of matching an empty file.
QByteArray lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

// Every name in a folder, hidden ones included: a temporary file left behind shows here.
QStringList alleNamen(const QString& ordner) {
    QStringList namen;
    // Lists the folder through its raw bytes from ui::pfadBytes, so names that are not UTF-8 are
    // listed too; a missing folder yields a one-name marker list.
    DIR* eintraege = ::opendir(ui::pfadBytes(ordner).constData());
    if (!eintraege)
        return {u"(kein Ordner)"_s};
    while (const dirent* eintrag = ::readdir(eintraege)) {
        const QByteArray name(eintrag->d_name);
        // The names are turned back with ui::pfadAusBytes so they compare equal to paths built the
        // same way in the tests.
        if (name != "." && name != "..")
            namen << ui::pfadAusBytes(name);
    }
    ::closedir(eintraege);
    // readdir gives no fixed order; sorting lets the result be compared with a literal list.
    namen.sort();
    return namen;
}

} // namespace

// Both enums must be registered as metatypes to serve as QTest data columns and to be read by
// QFETCH.
Q_DECLARE_METATYPE(ui::Anlegeweg)
Q_DECLARE_METATYPE(ui::Schreibfehler)

class TestDateien : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

    // Every name is resolved inside the shared temporary folder, which is removed along with the
    // test object.
    QString pfad(const QString& name) const { return ordner.filePath(name); }

private slots:
    // Runs once before every test. With the limit of 10 used below, haus.txt has 4 bytes, zehn.txt
    // exactly 10 and elf.txt one byte too many.
    void initTestCase() {
        QVERIFY(ablegen(pfad(u"haus.txt"_s), "Haus"));
        QVERIFY(ablegen(pfad(u"zehn.txt"_s), "0123456789"));
        QVERIFY(ablegen(pfad(u"elf.txt"_s), "0123456789A"));
        QFile riesig(pfad(u"riesig.txt"_s));
        // resize makes the file 1 << 30 bytes long without writing them, so the file is sparse,
        // and the read must be refused by its size, not by reading.
        QVERIFY(riesig.open(QIODevice::WriteOnly) && riesig.resize(qint64(1) << 30));
        riesig.close();
        QVERIFY(QDir(ordner.path()).mkdir(u"ordner"_s));
        // The row "a named pipe" expects Dateifehler::Pipe for this entry, so a .txt ending alone
        // cannot let it through.
        QVERIFY(rohrAnlegen(pfad(u"rohr.txt"_s)));
        QVERIFY(socketAnlegen(pfad(u"socket"_s)));
        // Links to the pipe and the folder also carry .txt endings; the link to weg.txt dangles,
        // since that file is never made.
        QVERIFY(QFile::link(pfad(u"rohr.txt"_s), pfad(u"verweis-rohr.txt"_s)));
        QVERIFY(QFile::link(pfad(u"ordner"_s), pfad(u"verweis-ordner.txt"_s)));
        QVERIFY(QFile::link(pfad(u"weg.txt"_s), pfad(u"verweis-ins-leere.txt"_s)));
        QVERIFY(QFile::link(pfad(u"haus.txt"_s), pfad(u"verweis-haus.txt"_s)));
    }

    // Text files from editors and older programs: UTF-8 when the bytes are, else Windows-1252.
    void utf8OrWindows1252_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The literal is split so that "cke" is not swallowed as further hex digits of the
        // preceding \x escape.
        QTest::newRow("UTF-8") << QByteArray("Br\xC3\xBC"
                                             "cke")
                               << u"Brücke"_s;
        // These bytes are not valid UTF-8, so the decoder falls back to Windows-1252, where 0x80
        // becomes the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("Br\xFC"
                                                    "cke \x80")
                                      << u"Brücke €"_s;
        // A sequence cut off at the end makes the whole text invalid UTF-8, so every byte is read
        // as Windows-1252 and 0xC3 shows as Ã.
        QTest::newRow("UTF-8 cut off in a letter") << QByteArray("Br\xC3") << u"BrÃ"_s;
        // No bytes give a null QString, not an empty one.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void utf8OrWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(ui::utf8OderWindows1252(bytes), text);
    }

    // Only plain files are opened; everything else is refused with its own reason, and no read
    // goes past its limit.
    void readsPlainFilesOnly_data() {
        // Each row gives the name, the byte limit, the expected error (empty optional for a
        // successful read), the expected bytes and the reported size.
        QTest::addColumn<QString>("name"); // in the test folder; absolute when it begins with /
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<std::optional<ui::Dateifehler>>("fehler");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("groesse");
        using F = ui::Dateifehler;
        // An empty optional stands for "no error".
        const std::optional<F> gelesen;
        QTest::newRow("a plain file") << u"haus.txt"_s << qint64(10) << gelesen << QByteArray("Haus") << 4LL;
        QTest::newRow("a link to it")
            << u"verweis-haus.txt"_s << qint64(10) << gelesen << QByteArray("Haus") << 4LL;
        // A size equal to the limit is still read.
        QTest::newRow("exactly the limit")
            << u"zehn.txt"_s << qint64(10) << gelesen << QByteArray("0123456789") << 10LL;
        // One byte over the limit is refused and no bytes are returned, yet the size reports the
        // real 11.
        QTest::newRow("a byte over") << u"elf.txt"_s << qint64(10) << std::optional(F::ZuGross)
                                     << QByteArray() << 11LL;
        // The limit is 1 << 20, and the reported size is the full 1 << 30, found without reading
        // the sparse contents.
        QTest::newRow("a sparse gigabyte") << u"riesig.txt"_s << qint64(1 << 20) << std::optional(F::ZuGross)
                                           << QByteArray() << (qint64(1) << 30);
        // An empty name counts as missing, with size 0.
        QTest::newRow("no name") << QString() << qint64(10) << std::optional(F::Fehlt) << QByteArray() << 0LL;
        QTest::newRow("missing") << u"weg.txt"_s << qint64(10) << std::optional(F::Fehlt) << QByteArray()
                                 << 0LL;
        // A dangling link is reported as missing, the same as weg.txt itself.
        QTest::newRow("a link that leads nowhere")
            << u"verweis-ins-leere.txt"_s << qint64(10) << std::optional(F::Fehlt) << QByteArray() << 0LL;
        QTest::newRow("a folder") << u"ordner"_s << qint64(10) << std::optional(F::Ordner) << QByteArray()
                                  << 0LL;
        // Links are judged by their targets: a link to a folder is refused as Ordner and a link to
        // the pipe as Pipe.
        QTest::newRow("a .txt link to a folder")
            << u"verweis-ordner.txt"_s << qint64(10) << std::optional(F::Ordner) << QByteArray() << 0LL;
        QTest::newRow("a named pipe")
            << u"rohr.txt"_s << qint64(10) << std::optional(F::Pipe) << QByteArray() << 0LL;
        QTest::newRow("a .txt link to a named pipe")
            << u"verweis-rohr.txt"_s << qint64(10) << std::optional(F::Pipe) << QByteArray() << 0LL;
        // /dev/zero would yield bytes without end; it is refused as Geraet before anything is
        // read.
        QTest::newRow("a device that never ends")
            << u"/dev/zero"_s << qint64(10) << std::optional(F::Geraet) << QByteArray() << 0LL;
        QTest::newRow("a socket") << u"socket"_s << qint64(10) << std::optional(F::Socket) << QByteArray()
                                  << 0LL;
    }
    void readsPlainFilesOnly() {
        QFETCH(QString, name);
        QFETCH(qint64, grenze);
        QFETCH(std::optional<ui::Dateifehler>, fehler);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, groesse);
        // A name starting with / is used unchanged, and an empty one stays empty, so that the "no
        // name" row is not turned into the folder's own path.
        const QString ziel = name.isEmpty() || name.startsWith(u'/') ? name : pfad(name);
        ui::Dateiinhalt inhalt;
        // The read runs under mitFrist, which is handed the pipe's path; a false result fails with
        // "the read blocked", so a reader that waited on the pipe shows as a failure instead of
        // hanging the run.
        QVERIFY2(mitFrist({pfad(u"rohr.txt"_s)}, [&] { inhalt = ui::dateiLesen(ziel, grenze); }),
                 "the read blocked");
        QCOMPARE(inhalt.fehler, fehler);
        QCOMPARE(inhalt.bytes, bytes);
        QCOMPARE(inhalt.groesse, groesse);
        // The modification time is required only when the read succeeded.
        if (!fehler)
            QVERIFY(inhalt.geaendert.isValid());
    }

    void unreadableFile() {
        // Root passes permission bits, so Unlesbar could not come out of this setup.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(ablegen(pfad(u"geheim.txt"_s), "x"));
        // An empty permission set takes away every read, write and execute bit.
        QVERIFY(QFile::setPermissions(pfad(u"geheim.txt"_s), {}));
        QCOMPARE(ui::dateiLesen(pfad(u"geheim.txt"_s), 10).fehler, ui::Dateifehler::Unlesbar);
    }

    // Every reason has its own text; the size is worded by each reader with its limit.
    void reasonsDiffer() {
        using F = ui::Dateifehler;
        QStringList texte;
        // The six reasons that come with fixed texts; ZuGross is left out here.
        for (F f : {F::Fehlt, F::Ordner, F::Pipe, F::Geraet, F::Socket, F::Unlesbar})
            texte << ui::dateifehlerText(f);
        QCOMPARE(texte.at(0), u"Die Datei gibt es nicht."_s);
        QCOMPARE(texte.at(5), u"Die Datei kann nicht gelesen werden."_s);
        // Six texts are still there after removing duplicates, so no two reasons share a text.
        texte.removeDuplicates();
        QCOMPARE(texte.size(), 6);
        // ZuGross has no fixed text, since each reader words it with its own limit.
        QVERIFY(ui::dateifehlerText(F::ZuGross).isEmpty());
    }

    // The same file under two names is one; a copy is another.
    void identity() {
        // A hard link gives the same file a second name, unlike the copy that follows.
        QVERIFY(::link(QFile::encodeName(pfad(u"haus.txt"_s)).constData(),
                       QFile::encodeName(pfad(u"hart.txt"_s)).constData()) == 0);
        QVERIFY(QFile::copy(pfad(u"haus.txt"_s), pfad(u"kopie.txt"_s)));
        const auto haus = ui::kennung(pfad(u"haus.txt"_s));
        QVERIFY(haus);
        QCOMPARE(ui::kennung(pfad(u"hart.txt"_s)), haus);
        QCOMPARE(ui::kennung(pfad(u"verweis-haus.txt"_s)), haus);
        // A path through ordner/.. reaches the same file and must yield the same identity.
        QCOMPARE(ui::kennung(pfad(u"ordner/../haus.txt"_s)), haus);
        // dateiLesen reports the same identity that ui::kennung computes.
        QCOMPARE(ui::dateiLesen(pfad(u"hart.txt"_s), 10).kennung, haus);
        // The copy has equal bytes but is another file, so its identity differs.
        QVERIFY(ui::kennung(pfad(u"kopie.txt"_s)) != haus);
        // A missing file has no identity.
        QCOMPARE(ui::kennung(pfad(u"weg.txt"_s)), std::nullopt);
    }

    // A name in bytes that are no UTF-8 keeps them, and the file can be read by it.
    void namesFromBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("plain") << QByteArray("haus.txt") << true;
        QTest::newRow("umlauts in UTF-8") << QByteArray("M\xC3\xBCller.txt") << true;
        // A four-byte UTF-8 sequence, which becomes a surrogate pair inside QString.
        QTest::newRow("a character beyond 16 bits") << QByteArray("\xF0\x9F\x98\x80.txt") << true;
        QTest::newRow("Latin-1 umlaut") << QByteArray("M\xFCller.txt") << false;
        QTest::newRow("byte 0xFF") << QByteArray("bad\xFF.txt") << false;
        QTest::newRow("a lone continuation byte") << QByteArray("a\x80z.txt") << false;
        // An overlong two-byte encoding, which strict UTF-8 rejects.
        QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAFz.txt") << false;
        // These three bytes encode a UTF-16 surrogate, which UTF-8 does not allow.
        QTest::newRow("a surrogate in UTF-8") << QByteArray("a\xED\xA0\x80z.txt") << false;
        QTest::newRow("a cut sequence at the end") << QByteArray("a.txt\xE2\x82") << false;
        // A valid character followed by a bad byte must not be read as UTF-8 either.
        QTest::newRow("a character, then a bad byte") << QByteArray("\xF0\x9F\x98\x80\xFE.txt") << false;
    }
    void namesFromBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        // In every row, turning the bytes into a QString and back must yield the same bytes.
        const QString name = ui::pfadAusBytes(bytes);
        QCOMPARE(ui::pfadBytes(name), bytes);
        // For valid UTF-8 the name must match plain decoding, so ordinary names read as expected.
        if (utf8)
            QCOMPARE(name, QString::fromUtf8(bytes));
        // The file is made under the raw bytes with POSIX open, bypassing Qt's name encoding.
        const QByteArray datei = QFile::encodeName(ordner.path()) + '/' + bytes;
        const int fd = ::open(datei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "Haus", 4), ssize_t(4));
        ::close(fd);
        // The file must be readable through the QString name built from its bytes.
        QCOMPARE(ui::dateiLesen(ordner.path() + u'/' + name, 10).bytes, QByteArray("Haus"));
        // As a file dialog shows the name: it leads back to the file.
        QCOMPARE(ui::gewaehlterPfad(ordner.path() + u'/' + QString::fromUtf8(bytes)),
                 ordner.path() + u'/' + name);
        ::unlink(datei.constData());
    }

    // Two names that a dialog shows alike: neither is guessed.
    void twoNamesShownAlike() {
        // A folder of its own, so that only these two files are in it.
        Rohordner leer;
        for (const QByteArray& name : {QByteArray("a\xFE.txt"), QByteArray("a\xFF.txt")}) {
            const int fd =
                ::open((QFile::encodeName(leer.path()) + '/' + name).constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // Since the shown name fits both files, gewaehlterPfad returns it unchanged rather than
        // picking one of them.
        const QString gezeigt = leer.path() + u"/a\uFFFD.txt"_s;
        QCOMPARE(ui::gewaehlterPfad(gezeigt), gezeigt);
    }

    // A name typed without an ending gets the file type's; one with any ending keeps it.
    void extensionAdded_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        QTest::newRow("no ending") << u"/tmp/klasse"_s << u"/tmp/klasse.pdf"_s;
        QTest::newRow("its own ending") << u"/tmp/klasse.pdf"_s << u"/tmp/klasse.pdf"_s;
        QTest::newRow("another ending kept") << u"/tmp/klasse.txt"_s << u"/tmp/klasse.txt"_s;
        // A dot in a folder name is no ending, so ".pdf" is still added.
        QTest::newRow("a dot in the folder only")
            << u"/tmp/klasse.2b/liste"_s << u"/tmp/klasse.2b/liste.pdf"_s;
        // ".b" counts as an ending here, so nothing is added.
        QTest::newRow("a class in the name") << u"/tmp/Klasse 2.b"_s << u"/tmp/Klasse 2.b"_s;
    }
    void extensionAdded() {
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        // The ending is passed without its dot.
        QCOMPARE(ui::mitEndung(getippt, u"pdf"_s), datei);
    }
    // A new file is created whole or not at all, and never in place of anything under its name,
    // by each of the ways a file system may allow; nothing is left behind.
    void create_data() {
        QTest::addColumn<ui::Anlegeweg>("weg");
        QTest::addColumn<QString>("fall");
        QTest::addColumn<std::optional<ui::Schreibfehler>>("fehler");
        QTest::addColumn<QString>("text"); // %1 the folder
        using S = ui::Schreibfehler;
        const std::optional<S> gelungen;
        // Every case runs once for each of the three ways of creating a file.
        const QList<std::pair<const char*, ui::Anlegeweg>> wege = {{"renamed", ui::Anlegeweg::Umbenennen},
                                                                   {"linked", ui::Anlegeweg::Verknuepfen},
                                                                   {"direct", ui::Anlegeweg::Direkt}};
        for (const auto& [wegname, weg] : wege) {
            // addRow names a row "way, case" and returns it so the column values can follow.
            const auto zeile = [&](const char* fall) -> QTestData& {
                return QTest::addRow("%s, %s", wegname, fall);
            };
            zeile("a new name") << weg << u"neu"_s << gelungen << QString();
            // An existing plain file is refused as Vergeben and stays as it was.
            zeile("a file is there") << weg << u"datei"_s << std::optional(S::Vergeben)
                                     << u"Die Datei „neu.txt“ gibt es schon; sie wurde nicht ersetzt."_s;
            // A link under the name, whether or not its target exists, is also Vergeben and is not
            // followed.
            zeile("a link to a file outside")
                << weg << u"verweis"_s << std::optional(S::Vergeben) << QString();
            zeile("a link that leads nowhere")
                << weg << u"insLeere"_s << std::optional(S::Vergeben) << QString();
            // %1 is replaced by the test folder's path before the comparison.
            zeile("the folder is gone") << weg << u"weg"_s << std::optional(S::OrdnerFehlt)
                                        << u"Den Ordner „%1/weg“ gibt es nicht."_s;
            // Nobody, not even the administrator, creates files there.
            zeile("no permission") << weg << u"gesperrt"_s << std::optional(S::KeinZugriff)
                                   << u"Im Ordner „/sys“ dürfen Sie nicht speichern."_s;
            // Writes 5000 bytes while a Dateigrenze of 1024 is in effect.
            zeile("the disk takes no more bytes") << weg << u"voll"_s << std::optional(S::KeinPlatz)
                                                  << u"Auf dem Datenträger ist nicht genug Platz."_s;
            // A name of 300 characters plus ".txt" gives 304 bytes.
            zeile("a name too long") << weg << u"lang"_s << std::optional(S::NameZuLang)
                                     << u"Der Dateiname ist zu lang. Bitte wählen Sie einen kürzeren."_s;
            // A folder whose name is not UTF-8 must still take the new file.
            zeile("a folder whose name is no UTF-8") << weg << u"roh"_s << gelungen << QString();
        }
    }
    void create() {
        QFETCH(ui::Anlegeweg, weg);
        QFETCH(QString, fall);
        QFETCH(std::optional<ui::Schreibfehler>, fehler);
        QFETCH(QString, text);
        Rohordner hier;
        QTemporaryDir draussen;
        // By default the file goes to neu.txt in the test's own folder; the cases below change
        // what is there or where it goes.
        QString ziel = hier.filePath(u"neu.txt"_s);
        const QString aussen = draussen.filePath(u"ziel.txt"_s);
        if (fall == u"datei"_s)
            QVERIFY(ablegen(ziel, "alt"));
        if (fall == u"verweis"_s) {
            QVERIFY(ablegen(aussen, "draussen"));
            QVERIFY(QFile::link(aussen, ziel));
        }
        if (fall == u"insLeere"_s)
            QVERIFY(QFile::link(aussen, ziel));
        if (fall == u"weg"_s)
            ziel = hier.filePath(u"weg/neu.txt"_s);
        if (fall == u"gesperrt"_s)
            ziel = u"/sys/neu.txt"_s;
        // Each x is one byte, so the name is 304 bytes long.
        if (fall == u"lang"_s)
            ziel = hier.filePath(QString(300, u'x') + u".txt"_s);
        if (fall == u"roh"_s) {
            // The folder name holds a Latin-1 byte; pfadAusBytes turns it into a QString that maps
            // back to exactly those bytes.
            const QString roh = ui::pfadAusBytes(QFile::encodeName(hier.path()) + "/Klasse M\xFC"
                                                                                  "ller");
            QVERIFY(::mkdir(ui::pfadBytes(roh).constData(), 0700) == 0);
            ziel = roh + u"/neu.txt"_s;
        }
        // The "voll" case writes more bytes than the limit set for it.
        const QByteArray inhalt = fall == u"voll"_s ? QByteArray(5000, 'x') : QByteArray("Haus");
        ui::Schreibergebnis ergebnis;
        {
            // The Dateigrenze exists only while dateiAnlegen runs; the row expects KeinPlatz under
            // it, and the checks after the block run without it.
            std::optional<Dateigrenze> grenze;
            if (fall == u"voll"_s)
                grenze.emplace(1024);
            ergebnis = ui::dateiAnlegen(ziel, inhalt, weg);
        }
        // A Schreibergebnis is true exactly when the write succeeded, which is when the row
        // expects no error.
        QCOMPARE(bool(ergebnis), !fehler);
        if (fehler) {
            QCOMPARE(ergebnis.grund, *fehler);
            // The message is compared only where the row gives one.
            if (!text.isEmpty())
                QCOMPARE(ergebnis.fehler, text.arg(hier.path()));
        } else {
            // On success the file is at the path that was asked for, not at some other name.
            QCOMPARE(ergebnis.pfad, ziel);
            QCOMPARE(ui::dateiLesen(ziel, 100).bytes, inhalt);
        }
        // What was there is as it was; a link's target neither written nor made.
        if (fall == u"datei"_s)
            QCOMPARE(lesen(ziel), QByteArray("alt"));
        if (fall == u"verweis"_s)
            QCOMPARE(lesen(aussen), QByteArray("draussen"));
        // The outer folder must hold only what the test put there: the written bytes neither reach
        // a link's target nor create a dangling link's target.
        QCOMPARE(alleNamen(draussen.path()),
                 fall == u"verweis"_s ? QStringList{u"ziel.txt"_s} : QStringList());
        // Expected names: in the non-UTF-8 case only that folder; after the missing-folder, /sys,
        // long-name and full-disk failures nothing at all, so no temporary file remains; otherwise
        // neu.txt, whether new, kept or the untouched link.
        const QStringList erwartet =
            fall == u"roh"_s ? QStringList{ui::pfadAusBytes("Klasse M\xFC"
                                                            "ller")}
            : fall == u"weg"_s || fall == u"gesperrt"_s || fall == u"lang"_s || fall == u"voll"_s
                ? QStringList()
                : QStringList{u"neu.txt"_s};
        QCOMPARE(alleNamen(hier.path()), erwartet);
        if (fall == u"roh"_s) {
            // Replacing also works inside the non-UTF-8 folder; an empty message means success.
            QCOMPARE(ui::dateiSchreiben(ziel, "Hund").fehler, QString());
            QCOMPARE(ui::dateiLesen(ziel, 100).bytes, QByteArray("Hund"));
            ::unlink(ui::pfadBytes(ziel).constData());
            ::rmdir(ui::pfadBytes(QFileInfo(ziel).path()).constData());
        }
    }

    // Replacing writes a plain file only: a link is neither replaced nor written through, and a
    // failed write leaves the old file and no temporary one.
    void replace_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<std::optional<ui::Schreibfehler>>("fehler");
        using S = ui::Schreibfehler;
        QTest::newRow("a plain file") << u"datei"_s << std::optional<S>();
        QTest::newRow("no file yet") << u"neu"_s << std::optional<S>();
        QTest::newRow("a link to a file outside") << u"verweis"_s << std::optional(S::KeineDatei);
        QTest::newRow("a link that leads nowhere") << u"insLeere"_s << std::optional(S::KeineDatei);
        QTest::newRow("a folder") << u"ordner"_s << std::optional(S::KeineDatei);
        QTest::newRow("the disk takes no more bytes") << u"voll"_s << std::optional(S::KeinPlatz);
    }
    void replace() {
        QFETCH(QString, fall);
        QFETCH(std::optional<ui::Schreibfehler>, fehler);
        QTemporaryDir hier;
        QTemporaryDir draussen;
        const QString ziel = hier.filePath(u"liste.mvl"_s);
        const QString aussen = draussen.filePath(u"ziel.mvl"_s);
        // The existing file gets mode 0640, which a plain replacement must keep.
        if (fall == u"datei"_s || fall == u"voll"_s) {
            QVERIFY(ablegen(ziel, "alt"));
            QVERIFY(QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        if (fall == u"verweis"_s) {
            QVERIFY(ablegen(aussen, "draussen"));
            QVERIFY(QFile::link(aussen, ziel));
        }
        if (fall == u"insLeere"_s)
            QVERIFY(QFile::link(aussen, ziel));
        // A folder under the file's name must not be replaced.
        if (fall == u"ordner"_s)
            QVERIFY(QDir(hier.path()).mkdir(u"liste.mvl"_s));
        ui::Schreibergebnis ergebnis;
        {
            // As in create, the byte limit applies only to the write itself.
            std::optional<Dateigrenze> grenze;
            if (fall == u"voll"_s)
                grenze.emplace(1024);
            ergebnis =
                ui::dateiSchreiben(ziel, fall == u"voll"_s ? QByteArray(5000, 'x') : QByteArray("neu"));
        }
        QCOMPARE(bool(ergebnis), !fehler);
        if (fehler)
            QCOMPARE(ergebnis.grund, *fehler);
        // A plain file is replaced and a missing one created, each with the new contents.
        if (fall == u"datei"_s || fall == u"neu"_s)
            QCOMPARE(lesen(ziel), QByteArray("neu"));
        if (fall == u"datei"_s) {
            // The replaced file still has the 0640 mode set before the write.
            struct stat s {};
            QCOMPARE(::stat(QFile::encodeName(ziel).constData(), &s), 0);
            QCOMPARE(s.st_mode & 0777, 0640u);
        }
        // A failed write leaves the old contents as they were.
        if (fall == u"voll"_s)
            QCOMPARE(lesen(ziel), QByteArray("alt"));
        if (fall == u"verweis"_s) {
            QCOMPARE(lesen(aussen), QByteArray("draussen"));
            // The link is still a link and is reported with the fixed message.
            QVERIFY(QFileInfo(ziel).isSymLink());
            QCOMPARE(ergebnis.fehler, u"„liste.mvl“ ist keine gewöhnliche Datei, sondern eine Verknüpfung, "
                                      u"ein Ordner oder Ähnliches; es wurde nicht ersetzt."_s);
        }
        QCOMPARE(alleNamen(draussen.path()),
                 fall == u"verweis"_s ? QStringList{u"ziel.mvl"_s} : QStringList());
        // In every case the folder holds only liste.mvl: no temporary file remains.
        QCOMPARE(alleNamen(hier.path()), QStringList{u"liste.mvl"_s});
    }

    // Files put into a folder together: a plain file of the name is replaced only when the one
    // question, asked once with their number, says so; a link or a folder never, and nothing
    // is ever written through a link.
    void severalFilesIntoOneFolder_data() {
        // antwort is 1 to replace and 0 to keep; with -1 no replacement callback is set.
        QTest::addColumn<int>("antwort"); // -1: nobody is asked
        QTest::addColumn<QByteArray>("danach");
        QTest::newRow("nobody asked, nothing replaced") << -1 << QByteArray("alt");
        QTest::newRow("replaced as asked") << 1 << QByteArray("neu b");
        QTest::newRow("kept as asked") << 0 << QByteArray("alt");
    }
    void severalFilesIntoOneFolder() {
        QFETCH(int, antwort);
        QFETCH(QByteArray, danach);
        QTemporaryDir hier;
        QTemporaryDir draussen;
        QVERIFY(ablegen(hier.filePath(u"b.mvl"_s), "alt"));
        QVERIFY(ablegen(draussen.filePath(u"ziel.mvl"_s), "draussen"));
        QVERIFY(QFile::link(draussen.filePath(u"ziel.mvl"_s), hier.filePath(u"c.mvl"_s)));
        // Records the count passed to each question, so the test can tell how often the question
        // was asked and with what.
        QList<qsizetype> fragen;
        ui::Ablageweg weg;
        // Without a callback the Ablageweg keeps its default, and the row expects the old file
        // kept.
        if (antwort >= 0)
            weg.ersetzen = [&](qsizetype vorhanden) {
                fragen << vorhanden;
                return antwort == 1;
            };
        // a.mvl is new, b.mvl is an existing plain file, and c.mvl is a link to a file outside.
        const ui::Ablagebericht bericht = ui::ablegen(
            hier.path(), {{u"a.mvl"_s, "neu a"}, {u"b.mvl"_s, "neu b"}, {u"c.mvl"_s, "neu c"}}, weg);
        // One question, carrying the count 1: only b.mvl counts as existing, the link does not.
        QCOMPARE(fragen, antwort >= 0 ? QList<qsizetype>{1} : QList<qsizetype>());
        QCOMPARE(bericht.vorhanden, 1);
        QCOMPARE(bericht.ersetzt, antwort == 1);
        QCOMPARE(bericht.dateien.size(), 3);
        QCOMPARE(bericht.dateien.at(0).stand, ui::Abgelegt::Geschrieben);
        QCOMPARE(bericht.dateien.at(1).stand,
                 antwort == 1 ? ui::Abgelegt::Geschrieben : ui::Abgelegt::Behalten);
        // The link is reported as KeineDatei whatever the answer.
        QCOMPARE(bericht.dateien.at(2).stand, ui::Abgelegt::KeineDatei);
        // Written are a.mvl, plus b.mvl when replacing was allowed: 2 or 1.
        QCOMPARE(bericht.geschrieben(), antwort == 1 ? 2 : 1);
        QCOMPARE(lesen(hier.filePath(u"a.mvl"_s)), QByteArray("neu a"));
        QCOMPARE(lesen(hier.filePath(u"b.mvl"_s)), danach);
        QVERIFY(QFileInfo(hier.filePath(u"c.mvl"_s)).isSymLink());
        // The link's target is never written through.
        QCOMPARE(lesen(draussen.filePath(u"ziel.mvl"_s)), QByteArray("draussen"));
        QCOMPARE(alleNamen(hier.path()), (QStringList{u"a.mvl"_s, u"b.mvl"_s, u"c.mvl"_s}));
    }

    // Told to stop, the writing ends before the next file.
    void severalFilesStopWhenTold() {
        QTemporaryDir hier;
        ui::Ablageweg weg;
        // The callback gets the number of finished files and the total; it returns true only while
        // none of the two is done, so a.mvl is written and writing stops before b.mvl.
        weg.weiter = [](qsizetype fertig, qsizetype alle) { return fertig < 1 && alle == 2; };
        const ui::Ablagebericht bericht =
            ui::ablegen(hier.path(), {{u"a.mvl"_s, "a"}, {u"b.mvl"_s, "b"}}, weg);
        QCOMPARE(bericht.dateien.size(), 1);
        QCOMPARE(alleNamen(hier.path()), QStringList{u"a.mvl"_s});
    }

    // The numbered names of a file, each within what a file system takes.
    void numberedName_data() {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("name");
        QTest::newRow("the first is the name") << u"/k/Lisa 3b.txt"_s << 1 << u"/k/Lisa 3b.txt"_s;
        // The number goes before the ending, as " (2)".
        QTest::newRow("the second") << u"/k/Lisa 3b.txt"_s << 2 << u"/k/Lisa 3b (2).txt"_s;
        QTest::newRow("no ending") << u"/k/Lisa"_s << 12 << u"/k/Lisa (12)"_s;
        QTest::newRow("a dot in the folder only") << u"/k.2/Lisa"_s << 2 << u"/k.2/Lisa (2)"_s;
        QTest::newRow("a dot in the class")
            << u"/k/Lisa 3.b 2026.txt"_s << 3 << u"/k/Lisa 3.b 2026 (3).txt"_s;
        // Each of these characters takes three bytes in UTF-8: 90 of them plus ".txt" give 274
        // bytes, and the numbered name keeps 82 (246 bytes), which with " (2).txt" makes 254
        // bytes.
        const QString cjk = QString(90, QChar(0x5B66));
        QTest::newRow("90 CJK characters")
            << u"/k/"_s + cjk + u".txt"_s << 2 << u"/k/"_s + QString(82, QChar(0x5B66)) + u" (2).txt"_s;
    }
    void numberedName() {
        QFETCH(QString, pfad);
        QFETCH(int, nummer);
        QFETCH(QString, name);
        const QString ergebnis = ui::nummerierterName(pfad, nummer);
        QCOMPARE(ergebnis, name);
        // Every row's file name, counted in UTF-8 bytes, must stay within ui::hoechsteNamensbytes.
        QVERIFY(QFileInfo(ergebnis).fileName().toUtf8().size() <= ui::hoechsteNamensbytes);
    }

    // Cut by bytes, never within a character as a reader sees it.
    void cutToBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<QString>("gekuerzt");
        QTest::newRow("short enough") << u"Lisa"_s << qsizetype(4) << u"Lisa"_s;
        QTest::newRow("ASCII") << u"Lisa"_s << qsizetype(3) << u"Lis"_s;
        // ö takes two bytes, so "Jö" needs 3 and only "J" fits in 2.
        QTest::newRow("an umlaut at the cut") << u"Jörg"_s << qsizetype(2) << u"J"_s;
        // "Ab" takes 2 bytes and the emoji 4; 6 exceed 5, so the emoji goes whole.
        QTest::newRow("an emoji at the cut") << u"Ab\U0001F600"_s << qsizetype(5) << u"Ab"_s;
        // The combining accent belongs to the e before it, so e and accent go together, even
        // though "Ane" alone would fit in 3 bytes.
        QTest::newRow("an accent combined") << u"Ane\u0301"_s << qsizetype(3) << u"An"_s;
        // The emoji needs 4 bytes; with 3 allowed, nothing remains.
        QTest::newRow("nothing fits") << u"\U0001F600"_s << qsizetype(3) << QString();
    }
    void cutToBytes() {
        QFETCH(QString, text);
        QFETCH(qsizetype, bytes);
        QFETCH(QString, gekuerzt);
        QCOMPARE(ui::aufBytesGekuerzt(text, bytes), gekuerzt);
    }

    // A taken name gives the next free one, whatever is under the taken one.
    void freeName() {
        QTemporaryDir hier;
        const QString lisa = hier.filePath(u"Lisa 3b.txt"_s);
        QVERIFY(ablegen(lisa, "eins"));
        // A dangling link holds the second name and a folder the third, so neither counts as free.
        QVERIFY(QFile::link(hier.filePath(u"weg"_s), hier.filePath(u"Lisa 3b (2).txt"_s)));
        QVERIFY(QDir(hier.path()).mkdir(u"Lisa 3b (3).txt"_s));
        // The first free numbered name is the fourth.
        QCOMPARE(ui::freierName(lisa), hier.filePath(u"Lisa 3b (4).txt"_s));
        const ui::Schreibergebnis ergebnis = ui::dateiAnlegenFrei(lisa, "zwei");
        QCOMPARE(ergebnis.pfad, hier.filePath(u"Lisa 3b (4).txt"_s));
        // The file under the original name keeps its contents.
        QCOMPARE(lesen(lisa), QByteArray("eins"));
        QCOMPARE(lesen(ergebnis.pfad), QByteArray("zwei"));
        // Four names: the original, the link, the folder and the new file.
        QCOMPARE(alleNamen(hier.path()).size(), 4);
    }
};

// The tests need no GUI, so a GUI-less QCoreApplication runs them.
QTEST_GUILESS_MAIN(TestDateien)
#include "tst_dateien.moc"
