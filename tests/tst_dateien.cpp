#include "Frist.h"
#include "Metatypen.h"
#include "Rohordner.h"
#include "ui/Dateien.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool ablegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

// A socket bound to a name in the folder; the descriptor stays open for the test's life.
bool socketAnlegen(const QString& pfad) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof adresse.sun_path))
        return false;
    std::copy(name.begin(), name.end(), adresse.sun_path);
    return ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
}

} // namespace

class TestDateien : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

    QString pfad(const QString& name) const { return ordner.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(ablegen(pfad(u"haus.txt"_s), "Haus"));
        QVERIFY(ablegen(pfad(u"zehn.txt"_s), "0123456789"));
        QVERIFY(ablegen(pfad(u"elf.txt"_s), "0123456789A"));
        QFile riesig(pfad(u"riesig.txt"_s));
        QVERIFY(riesig.open(QIODevice::WriteOnly) && riesig.resize(qint64(1) << 30));
        riesig.close();
        QVERIFY(QDir(ordner.path()).mkdir(u"ordner"_s));
        QVERIFY(rohrAnlegen(pfad(u"rohr.txt"_s)));
        QVERIFY(socketAnlegen(pfad(u"socket"_s)));
        QVERIFY(QFile::link(pfad(u"rohr.txt"_s), pfad(u"verweis-rohr.txt"_s)));
        QVERIFY(QFile::link(pfad(u"ordner"_s), pfad(u"verweis-ordner.txt"_s)));
        QVERIFY(QFile::link(pfad(u"weg.txt"_s), pfad(u"verweis-ins-leere.txt"_s)));
        QVERIFY(QFile::link(pfad(u"haus.txt"_s), pfad(u"verweis-haus.txt"_s)));
    }

    // Text files from editors and older programs: UTF-8 when the bytes are, else Windows-1252.
    void utf8OderWindows1252_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("Br\xC3\xBC"
                                             "cke")
                               << u"Brücke"_s;
        QTest::newRow("Windows-1252") << QByteArray("Br\xFC"
                                                    "cke \x80")
                                      << u"Brücke €"_s;
        QTest::newRow("UTF-8 cut off in a letter") << QByteArray("Br\xC3") << u"BrÃ"_s;
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void utf8OderWindows1252() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(ui::utf8OderWindows1252(bytes), text);
    }

    // Only plain files are opened; everything else is refused with its own reason, and no read
    // goes past its limit.
    void liestNurDateien_data() {
        QTest::addColumn<QString>("name"); // in the test folder; absolute when it begins with /
        QTest::addColumn<qint64>("grenze");
        QTest::addColumn<std::optional<ui::Dateifehler>>("fehler");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("groesse");
        using F = ui::Dateifehler;
        const std::optional<F> gelesen;
        QTest::newRow("a plain file") << u"haus.txt"_s << qint64(10) << gelesen << QByteArray("Haus") << 4LL;
        QTest::newRow("a link to it")
            << u"verweis-haus.txt"_s << qint64(10) << gelesen << QByteArray("Haus") << 4LL;
        QTest::newRow("exactly the limit")
            << u"zehn.txt"_s << qint64(10) << gelesen << QByteArray("0123456789") << 10LL;
        QTest::newRow("a byte over") << u"elf.txt"_s << qint64(10) << std::optional(F::ZuGross)
                                     << QByteArray() << 11LL;
        QTest::newRow("a sparse gigabyte") << u"riesig.txt"_s << qint64(1 << 20) << std::optional(F::ZuGross)
                                           << QByteArray() << (qint64(1) << 30);
        QTest::newRow("no name") << QString() << qint64(10) << std::optional(F::Fehlt) << QByteArray() << 0LL;
        QTest::newRow("missing") << u"weg.txt"_s << qint64(10) << std::optional(F::Fehlt) << QByteArray()
                                 << 0LL;
        QTest::newRow("a link that leads nowhere")
            << u"verweis-ins-leere.txt"_s << qint64(10) << std::optional(F::Fehlt) << QByteArray() << 0LL;
        QTest::newRow("a folder") << u"ordner"_s << qint64(10) << std::optional(F::Ordner) << QByteArray()
                                  << 0LL;
        QTest::newRow("a .txt link to a folder")
            << u"verweis-ordner.txt"_s << qint64(10) << std::optional(F::Ordner) << QByteArray() << 0LL;
        QTest::newRow("a named pipe")
            << u"rohr.txt"_s << qint64(10) << std::optional(F::Pipe) << QByteArray() << 0LL;
        QTest::newRow("a .txt link to a named pipe")
            << u"verweis-rohr.txt"_s << qint64(10) << std::optional(F::Pipe) << QByteArray() << 0LL;
        QTest::newRow("a device that never ends")
            << u"/dev/zero"_s << qint64(10) << std::optional(F::Geraet) << QByteArray() << 0LL;
        QTest::newRow("a socket") << u"socket"_s << qint64(10) << std::optional(F::Socket) << QByteArray()
                                  << 0LL;
    }
    void liestNurDateien() {
        QFETCH(QString, name);
        QFETCH(qint64, grenze);
        QFETCH(std::optional<ui::Dateifehler>, fehler);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, groesse);
        const QString ziel = name.isEmpty() || name.startsWith(u'/') ? name : pfad(name);
        ui::Dateiinhalt inhalt;
        QVERIFY2(mitFrist({pfad(u"rohr.txt"_s)}, [&] { inhalt = ui::dateiLesen(ziel, grenze); }),
                 "the read blocked");
        QCOMPARE(inhalt.fehler, fehler);
        QCOMPARE(inhalt.bytes, bytes);
        QCOMPARE(inhalt.groesse, groesse);
        if (!fehler)
            QVERIFY(inhalt.geaendert.isValid());
    }

    void unlesbareDatei() {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QVERIFY(ablegen(pfad(u"geheim.txt"_s), "x"));
        QVERIFY(QFile::setPermissions(pfad(u"geheim.txt"_s), {}));
        QCOMPARE(ui::dateiLesen(pfad(u"geheim.txt"_s), 10).fehler, ui::Dateifehler::Unlesbar);
    }

    // Every reason has its own text; the size is worded by each reader with its limit.
    void gruendeSindVerschieden() {
        using F = ui::Dateifehler;
        QStringList texte;
        for (F f : {F::Fehlt, F::Ordner, F::Pipe, F::Geraet, F::Socket, F::Unlesbar})
            texte << ui::dateifehlerText(f);
        QCOMPARE(texte.at(0), u"Die Datei gibt es nicht."_s);
        QCOMPARE(texte.at(5), u"Die Datei kann nicht gelesen werden."_s);
        texte.removeDuplicates();
        QCOMPARE(texte.size(), 6);
        QVERIFY(ui::dateifehlerText(F::ZuGross).isEmpty());
    }

    // The same file under two names is one; a copy is another.
    void kennung() {
        QVERIFY(::link(QFile::encodeName(pfad(u"haus.txt"_s)).constData(),
                       QFile::encodeName(pfad(u"hart.txt"_s)).constData()) == 0);
        QVERIFY(QFile::copy(pfad(u"haus.txt"_s), pfad(u"kopie.txt"_s)));
        const auto haus = ui::kennung(pfad(u"haus.txt"_s));
        QVERIFY(haus);
        QCOMPARE(ui::kennung(pfad(u"hart.txt"_s)), haus);
        QCOMPARE(ui::kennung(pfad(u"verweis-haus.txt"_s)), haus);
        QCOMPARE(ui::kennung(pfad(u"ordner/../haus.txt"_s)), haus);
        QCOMPARE(ui::dateiLesen(pfad(u"hart.txt"_s), 10).kennung, haus);
        QVERIFY(ui::kennung(pfad(u"kopie.txt"_s)) != haus);
        QCOMPARE(ui::kennung(pfad(u"weg.txt"_s)), std::nullopt);
    }

    // A name in bytes that are no UTF-8 keeps them, and the file can be read by it.
    void namenAusBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("plain") << QByteArray("haus.txt") << true;
        QTest::newRow("umlauts in UTF-8") << QByteArray("M\xC3\xBCller.txt") << true;
        QTest::newRow("a character beyond 16 bits") << QByteArray("\xF0\x9F\x98\x80.txt") << true;
        QTest::newRow("Latin-1 umlaut") << QByteArray("M\xFCller.txt") << false;
        QTest::newRow("byte 0xFF") << QByteArray("bad\xFF.txt") << false;
        QTest::newRow("a lone continuation byte") << QByteArray("a\x80z.txt") << false;
        QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAFz.txt") << false;
        QTest::newRow("a surrogate in UTF-8") << QByteArray("a\xED\xA0\x80z.txt") << false;
        QTest::newRow("a cut sequence at the end") << QByteArray("a.txt\xE2\x82") << false;
        QTest::newRow("a character, then a bad byte") << QByteArray("\xF0\x9F\x98\x80\xFE.txt") << false;
    }
    void namenAusBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        const QString name = ui::pfadAusBytes(bytes);
        QCOMPARE(ui::pfadBytes(name), bytes);
        if (utf8)
            QCOMPARE(name, QString::fromUtf8(bytes));
        const QByteArray datei = QFile::encodeName(ordner.path()) + '/' + bytes;
        const int fd = ::open(datei.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "Haus", 4), ssize_t(4));
        ::close(fd);
        QCOMPARE(ui::dateiLesen(ordner.path() + u'/' + name, 10).bytes, QByteArray("Haus"));
        // As a file dialog shows the name: it leads back to the file.
        QCOMPARE(ui::gewaehlterPfad(ordner.path() + u'/' + QString::fromUtf8(bytes)),
                 ordner.path() + u'/' + name);
        ::unlink(datei.constData());
    }

    // Two names that a dialog shows alike: neither is guessed.
    void zweiGleichGezeigteNamen() {
        Rohordner leer;
        for (const QByteArray& name : {QByteArray("a\xFE.txt"), QByteArray("a\xFF.txt")}) {
            const int fd =
                ::open((QFile::encodeName(leer.path()) + '/' + name).constData(), O_WRONLY | O_CREAT, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        const QString gezeigt = leer.path() + u"/a\uFFFD.txt"_s;
        QCOMPARE(ui::gewaehlterPfad(gezeigt), gezeigt);
    }

    // A name typed without an ending gets the file type's; one with any ending keeps it.
    void endungErgaenzt_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        QTest::newRow("no ending") << u"/tmp/klasse"_s << u"/tmp/klasse.pdf"_s;
        QTest::newRow("its own ending") << u"/tmp/klasse.pdf"_s << u"/tmp/klasse.pdf"_s;
        QTest::newRow("another ending kept") << u"/tmp/klasse.txt"_s << u"/tmp/klasse.txt"_s;
        QTest::newRow("a dot in the folder only")
            << u"/tmp/klasse.2b/liste"_s << u"/tmp/klasse.2b/liste.pdf"_s;
        QTest::newRow("a class in the name") << u"/tmp/Klasse 2.b"_s << u"/tmp/Klasse 2.b"_s;
    }
    void endungErgaenzt() {
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        QCOMPARE(ui::mitEndung(getippt, u"pdf"_s), datei);
    }
};

QTEST_GUILESS_MAIN(TestDateien)
#include "tst_dateien.moc"
