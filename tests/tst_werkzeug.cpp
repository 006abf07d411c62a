#include "Frist.h"
#include "Protokolle.h"
#include "Rohordner.h"
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Wortschatz.h"
#include "ui/Stimme.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

// A tool that has not finished by the deadline is killed and the run has no status, so a tool
// that blocks fails its test instead of hanging the suite.
Lauf mvl(const QStringList& argumente, int frist = 30000) {
    QProcess prozess;
    prozess.start(QStringLiteral(MORVILO_MVL), argumente);
    if (!prozess.waitForFinished(frist) || prozess.exitStatus() != QProcess::NormalExit)
        return {};
    return {prozess.exitCode(), QString::fromUtf8(prozess.readAllStandardOutput()),
            QString::fromUtf8(prozess.readAllStandardError())};
}

bool ablegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(missing)");
}

// A file whose name is given in bytes, which need not be UTF-8.
bool rohAblegen(const QString& ordner, const QByteArray& name, const QByteArray& inhalt) {
    QFile datei;
    const int fd =
        ::open((QFile::encodeName(ordner) + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    return fd >= 0 && datei.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
           datei.write(inhalt) == inhalt.size();
}

} // namespace

class TestWerkzeug : public QObject {
    Q_OBJECT
    QTemporaryDir feindlich; // a pipe, a link to it, a sparse gigabyte and a word list

    QString pfad(const QString& name) const { return feindlich.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(rohrAnlegen(pfad(QStringLiteral("rohr.txt"))));
        QVERIFY(QFile::link(pfad(QStringLiteral("rohr.txt")), pfad(QStringLiteral("verweis.txt"))));
        QFile riesig(pfad(QStringLiteral("riesig.txt")));
        QVERIFY(riesig.open(QIODevice::WriteOnly) && riesig.resize(qint64(1) << 30));
        riesig.close();
        QVERIFY(ablegen(pfad(QStringLiteral("woerter.txt")), "Haus\nMaus\n"));
    }

    // Whatever a name leads to, the tool answers at once: it opens no pipe or device and reads
    // no file past its limit. "@" stands for the test folder.
    void refusesWhatIsNoFile_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        const QString encode = QStringLiteral("encode"), aus = QStringLiteral("@/aus.mvl");
        QTest::newRow("encode a pipe") << QStringList{encode, QStringLiteral("@/rohr.txt"), aus}
                                       << QStringLiteral("@/rohr.txt: is a named pipe (FIFO), not a file");
        QTest::newRow("encode a link to a pipe")
            << QStringList{encode, QStringLiteral("@/verweis.txt"), aus}
            << QStringLiteral("@/verweis.txt: is a named pipe (FIFO), not a file");
        QTest::newRow("encode a device") << QStringList{encode, QStringLiteral("/dev/zero"), aus}
                                         << QStringLiteral("/dev/zero: is a device, not a file");
        QTest::newRow("encode a folder")
            << QStringList{encode, QStringLiteral("@"), aus} << QStringLiteral("@: is a folder, not a file");
        QTest::newRow("encode a sparse gigabyte")
            << QStringList{encode, QStringLiteral("@/riesig.txt"), aus}
            << QStringLiteral("@/riesig.txt: too large: 1073741824 bytes, at most 1048576");
        QTest::newRow("encode onto a pipe")
            << QStringList{encode, QStringLiteral("@/woerter.txt"), QStringLiteral("@/rohr.txt")}
            << QStringLiteral("@/rohr.txt: is not a plain file; refused, nothing written");
        QTest::newRow("show a pipe") << QStringList{QStringLiteral("show"), QStringLiteral("@/rohr.txt")}
                                     << QStringLiteral("@/rohr.txt: is a named pipe (FIFO), not a file");
        QTest::newRow("report a pipe")
            << QStringList{QStringLiteral("report"), QStringLiteral("@/rohr.txt")}
            << QStringLiteral("@/rohr.txt: not read: is a named pipe (FIFO), not a file");
        QTest::newRow("report a device") << QStringList{QStringLiteral("report"), QStringLiteral("/dev/zero")}
                                         << QStringLiteral("/dev/zero: not read: is a device, not a file");
    }
    void refusesWhatIsNoFile() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        for (QString& a : argumente)
            a.replace(QLatin1Char('@'), feindlich.path());
        meldung.replace(QLatin1Char('@'), feindlich.path());
        const Lauf lauf = mvl(argumente, 5000);
        QCOMPARE(lauf.status, 1);
        QVERIFY2((lauf.aus + lauf.fehler).contains(meldung), qPrintable(lauf.aus + lauf.fehler));
        QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("aus.mvl"))));
    }

    // Under any name that leads to it, the word list is never overwritten by the exercise.
    void encodeNeverWritesOntoItsInput_data() {
        QTest::addColumn<QString>("ausgabe");
        QTest::newRow("the same name") << QStringLiteral("liste.txt");
        QTest::newRow("the same file by another way") << QStringLiteral("unter/../liste.txt");
        QTest::newRow("a link to it") << QStringLiteral("verweis.txt");
        QTest::newRow("a hard link to it") << QStringLiteral("hart.txt");
    }
    void encodeNeverWritesOntoItsInput() {
        QFETCH(QString, ausgabe);
        QTemporaryDir ordner;
        const QString liste = ordner.filePath(QStringLiteral("liste.txt"));
        QVERIFY(ablegen(liste, "Haus\nMaus\n"));
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("unter")));
        QVERIFY(QFile::link(liste, ordner.filePath(QStringLiteral("verweis.txt"))));
        QVERIFY(::link(QFile::encodeName(liste).constData(),
                       QFile::encodeName(ordner.filePath(QStringLiteral("hart.txt"))).constData()) == 0);
        const Lauf lauf = mvl({QStringLiteral("encode"), liste, ordner.filePath(ausgabe)});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(QStringLiteral("is the word list itself")), qPrintable(lauf.fehler));
        QCOMPARE(inhalt(liste), QByteArray("Haus\nMaus\n"));
        QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("verweis.txt"))).isSymLink());
    }

    // Names and lines from outside reach the terminal with their control characters escaped.
    void nothingRawReachesTheTerminal() {
        QTemporaryDir ordner;
        QVERIFY(rohAblegen(ordner.path(), "e\x1b[2J.txt", {}));
        const Lauf bericht = mvl({QStringLiteral("report"), ordner.path()});
        QVERIFY2(bericht.aus.contains(QStringLiteral("/e\\x1b[2J.txt: not read: empty")),
                 qPrintable(bericht.aus));
        QVERIFY(!bericht.aus.contains(QChar(0x1b)));

        const QString liste = ordner.filePath(QStringLiteral("liste.txt"));
        QVERIFY(ablegen(liste, QByteArray("Haus\n\x1b[2JH\0\rx\n", 14)));
        const Lauf kodiert =
            mvl({QStringLiteral("encode"), liste, ordner.filePath(QStringLiteral("aus.mvl"))});
        QCOMPARE(kodiert.status, 1);
        QVERIFY2(kodiert.fehler.contains(QStringLiteral(":2: \"\\x1b[2JH\\x00\\x0dx\": ")),
                 qPrintable(kodiert.fehler));
        for (const QChar c : {QChar(0x1b), QChar(0), QChar(u'\r')})
            QVERIFY(!kodiert.fehler.contains(c));
    }

    // Names from the protocols reach another program's JSON with every character a terminal acts
    // on escaped, not only C0: DEL, C1 controls, the line separators and the bidi overrides.
    void jsonEscapesWhatATerminalActsOn() {
        QTemporaryDir ordner;
        protokolle::Werte w;
        w.kind = QStringLiteral(u"Li\u202Esa\u2066Ben 3b");
        QVERIFY(
            !protokolle::ablegen(ordner.filePath(QStringLiteral(u"a\u0085\u2029.txt")), protokolle::utf8(w))
                 .isEmpty());
        QVERIFY(ablegen(ordner.filePath(QStringLiteral(u"b\u007f\u009b\u2028.txt")), {}));
        QProcess prozess;
        prozess.start(QStringLiteral(MORVILO_MVL),
                      {QStringLiteral("report"), ordner.path(), QStringLiteral("--json")});
        QVERIFY(prozess.waitForFinished(30000));
        QCOMPARE(prozess.exitCode(), 0);
        const QByteArray bytes = prozess.readAllStandardOutput();
        for (const char* roh :
             {"\x7f", "\xc2\x85", "\xc2\x9b", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xae", "\xe2\x81\xa6"})
            QVERIFY2(!bytes.contains(roh), bytes.constData());
        QVERIFY2(bytes.contains("\"child\": \"Li\\u202esa\\u2066Ben\""), bytes.constData());
        QVERIFY2(bytes.contains("/b\\u007f\\u009b\\u2028.txt\""), bytes.constData());
        const QJsonObject wurzel = QJsonDocument::fromJson(bytes).object();
        const QJsonObject erstes = wurzel.value(QStringLiteral("protocols")).toArray().at(0).toObject();
        QCOMPARE(erstes.value(QStringLiteral("child")).toString(), QStringLiteral(u"Li\u202Esa\u2066Ben"));
        QVERIFY(
            erstes.value(QStringLiteral("file")).toString().endsWith(QStringLiteral(u"/a\u0085\u2029.txt")));

        // A skipped line of an exercise file: DEL and a C1 control, stored as their codes plus 2.
        const QString mvlDatei = ordner.filePath(QStringLiteral("liste.mvl"));
        QVERIFY(ablegen(mvlDatei, "Jcwu\x0f\x0c\x81\x83"));
        const Lauf gezeigt = mvl({QStringLiteral("show"), mvlDatei, QStringLiteral("--json")});
        QCOMPARE(gezeigt.status, 0);
        QVERIFY2(gezeigt.aus.contains(QStringLiteral("\"text\": \"\\u007f\\u0081\"")),
                 qPrintable(gezeigt.aus));
    }

    // Output lost on a full disk is a failed command with its message, whatever the command;
    // each writes in full to a file that takes it. "@" stands for a folder with a protocol, a
    // word list and an exercise file, "%" for an empty output folder.
    void failedOutputIsAnError_data() {
        QTest::addColumn<QStringList>("argumente");
        const QString report = QStringLiteral("report"), protokolle = QStringLiteral("@/protokolle");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("encode") << QStringList{QStringLiteral("encode"), QStringLiteral("@/woerter.txt"),
                                               QStringLiteral("%/aus.mvl")};
        QTest::newRow("show") << QStringList{QStringLiteral("show"), QStringLiteral("@/liste.mvl")};
        QTest::newRow("show as JSON")
            << QStringList{QStringLiteral("show"), QStringLiteral("@/liste.mvl"), QStringLiteral("--json")};
        QTest::newRow("report") << QStringList{report, protokolle};
        QTest::newRow("report as CSV") << QStringList{report, protokolle, QStringLiteral("--csv")};
        QTest::newRow("report as JSON") << QStringList{report, protokolle, QStringLiteral("--json")};
        QTest::newRow("exercises") << QStringList{QStringLiteral("exercises"), protokolle,
                                                  QStringLiteral("%")};
        QTest::newRow("words") << QStringList{QStringLiteral("words")};
        QTest::newRow("words as JSON") << QStringList{QStringLiteral("words"), QStringLiteral("--json")};
    }
    void failedOutputIsAnError() {
        QFETCH(QStringList, argumente);
        if (!QFileInfo(QStringLiteral("/dev/full")).exists())
            QSKIP("no /dev/full");
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("protokolle")));
        protokolle::Werte w;
        w.fehler = 1;
        w.eintraege = {QStringLiteral("Hunt (Hund)")};
        QVERIFY(!protokolle::ablegen(ordner.filePath(QStringLiteral("protokolle/lisa.txt")),
                                     protokolle::windows1252(w))
                     .isEmpty());
        QVERIFY(ablegen(ordner.filePath(QStringLiteral("woerter.txt")), "Haus\nMaus\n"));
        QVERIFY(ablegen(ordner.filePath(QStringLiteral("liste.mvl")), "Jcwu\x0f\x0cOcwu"));
        for (const QString& ausgabe :
             {ordner.filePath(QStringLiteral("ausgabe.txt")), QStringLiteral("/dev/full")}) {
            QTemporaryDir ziel;
            QStringList aufruf = argumente;
            for (QString& a : aufruf)
                a.replace(QLatin1Char('@'), ordner.path()).replace(QLatin1Char('%'), ziel.path());
            QProcess prozess;
            prozess.setStandardOutputFile(ausgabe);
            prozess.start(QStringLiteral(MORVILO_MVL), aufruf);
            QVERIFY(prozess.waitForFinished(30000));
            QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
            const QString fehler = QString::fromUtf8(prozess.readAllStandardError());
            if (ausgabe == QLatin1String("/dev/full")) {
                QCOMPARE(prozess.exitCode(), 1);
                QVERIFY2(fehler.contains(QStringLiteral("morvilo-mvl: the output could not be written")),
                         qPrintable(fehler));
            } else {
                QCOMPARE(prozess.exitCode(), 0);
                QVERIFY2(!fehler.contains(QStringLiteral("could not be written")), qPrintable(fehler));
                QVERIFY(QFileInfo(ausgabe).size() > 0);
            }
        }
    }

    // A name that is no UTF-8 is read by its bytes and shown with them escaped.
    void namesThatAreNoUtf8() {
        Rohordner ordner;
        QVERIFY(rohAblegen(ordner.path(), "lisa\xff.txt", protokolle::windows1252({})));
        QVERIFY(rohAblegen(ordner.path(), "leer\xfe.txt", {}));
        const Lauf lauf = mvl({QStringLiteral("report"), ordner.path()});
        QCOMPARE(lauf.status, 0);
        QVERIFY2(lauf.aus.contains(QStringLiteral("1 protocol read")), qPrintable(lauf.aus));
        QVERIFY2(lauf.aus.contains(QStringLiteral("/leer\\xfe.txt: not read: empty")), qPrintable(lauf.aus));
    }

    // A size limit on files ends a write with its message, not the tool with a signal.
    void sizeLimitIsAFailedWrite() {
        QTemporaryDir ordner;
        QProcess prozess;
        prozess.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit grenze{4, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
        });
        prozess.start(QStringLiteral(MORVILO_MVL),
                      {QStringLiteral("encode"), pfad(QStringLiteral("woerter.txt")),
                       ordner.filePath(QStringLiteral("aus.mvl"))});
        QVERIFY(prozess.waitForFinished(30000));
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prozess.exitCode(), 1);
        QVERIFY(QString::fromUtf8(prozess.readAllStandardError())
                    .contains(QStringLiteral("aus.mvl: cannot be written: not enough space on the disk")));
    }

    // Why a file could not be written is told in English, as everything else the tool says; a
    // folder that is there is never called missing. "@" stands for a folder with a word list and
    // a protocol.
    void writeFailuresAreToldInEnglish_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        const QString encode = QStringLiteral("encode"), woerter = QStringLiteral("@/woerter.txt");
        QTest::newRow("encode into a missing folder")
            << QStringList{encode, woerter, QStringLiteral("@/fehlt/aus.mvl")}
            << QStringLiteral("@/fehlt/aus.mvl: cannot be written: the folder does not exist");
        QTest::newRow("encode into /proc")
            << QStringList{encode, woerter, QStringLiteral("/proc/aus.mvl")}
            << QStringLiteral("/proc/aus.mvl: cannot be written: the folder takes no new files");
        QTest::newRow("encode into /sys")
            << QStringList{encode, woerter, QStringLiteral("/sys/aus.mvl")}
            << QStringLiteral("/sys/aus.mvl: cannot be written: no permission to write in the folder");
        QTest::newRow("exercises into /proc")
            << QStringList{QStringLiteral("exercises"), QStringLiteral("@/protokolle"),
                           QStringLiteral("/proc")}
            << QStringLiteral(u"/proc/Lisa 3b: not a folder of its own");
    }
    void writeFailuresAreToldInEnglish() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        if (!QFileInfo(QStringLiteral("/proc/self")).exists())
            QSKIP("no /proc");
        QTemporaryDir ordner;
        QVERIFY(ablegen(ordner.filePath(QStringLiteral("woerter.txt")), "Haus\n"));
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("protokolle")));
        protokolle::Werte w;
        w.fehler = 1;
        w.eintraege = {QStringLiteral("Hunt (Hund)")};
        QVERIFY(!protokolle::ablegen(ordner.filePath(QStringLiteral("protokolle/lisa.txt")),
                                     protokolle::windows1252(w))
                     .isEmpty());
        for (QString& a : argumente)
            a.replace(QLatin1Char('@'), ordner.path());
        meldung.replace(QLatin1Char('@'), ordner.path());
        const Lauf lauf = mvl(argumente);
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
        QVERIFY2(!lauf.fehler.contains(QStringLiteral("Ordner")), qPrintable(lauf.fehler));
    }

    // A folder that is there but cannot be read is named with its reason, never as missing nor
    // passed over; run as nobody, since root reads every folder.
    void unreadableFolderIsTold_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("aufStdout");
        QTest::newRow("report") << QStringList{QStringLiteral("report")} << true;
        QTest::newRow("report as JSON")
            << QStringList{QStringLiteral("report"), QStringLiteral("--json")} << false;
        QTest::newRow("exercises") << QStringList{QStringLiteral("exercises"), QStringLiteral("@/aus")}
                                   << false;
    }
    void unreadableFolderIsTold() {
        QFETCH(QStringList, argumente);
        QFETCH(bool, aufStdout);
        QTemporaryDir ordner;
        const QString gesperrt = ordner.filePath(QStringLiteral("gesperrt"));
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("gesperrt")) &&
                QDir(ordner.path()).mkpath(QStringLiteral("aus")));
        QVERIFY(QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(gesperrt, {}));
        for (QString& a : argumente)
            a.replace(QLatin1Char('@'), ordner.path());
        argumente.insert(1, gesperrt);
        QProcess prozess;
        QString programm = QStringLiteral(MORVILO_MVL);
        if (::geteuid() == 0) {
            // Root reads every folder: the tool runs as nobody, from a copy nobody may run, since
            // the build folder may lie where only root gets in (/root on a fresh machine).
            const QString kopie = ordner.filePath(QStringLiteral("morvilo-mvl"));
            QVERIFY(QFile::copy(programm, kopie));
            QVERIFY(QFile::setPermissions(kopie, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther));
            programm = kopie;
            prozess.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
            });
        }
        prozess.start(programm, argumente);
        QVERIFY2(prozess.waitForFinished(30000), qPrintable(prozess.errorString()));
        QFile::setPermissions(gesperrt,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(prozess.exitCode(), 1);
        const QString aus = QString::fromUtf8(prozess.readAllStandardOutput()),
                      fehler = QString::fromUtf8(prozess.readAllStandardError());
        const QString meldung =
            gesperrt + QStringLiteral(": not read: a folder without permission to read it");
        QVERIFY2((aufStdout ? aus : fehler).contains(meldung), qPrintable(aus + fehler));
    }

    // A child's name that a spreadsheet would run as a formula stays text in the CSV.
    void reportCsvRunsNoFormula() {
        QTemporaryDir ordner;
        protokolle::Werte w;
        w.kind = QStringLiteral("=HYPERLINK(\"http://x\";\"y\")");
        protokolle::ablegen(ordner.filePath(QStringLiteral("a.txt")), protokolle::windows1252(w));
        QProcess csv;
        csv.start(QStringLiteral(MORVILO_MVL),
                  {QStringLiteral("report"), ordner.path(), QStringLiteral("--csv")});
        QVERIFY(csv.waitForFinished(30000));
        const QByteArray bytes = csv.readAllStandardOutput();
        QVERIFY2(bytes.contains("\r\n\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";"), bytes.constData());
        QVERIFY2(bytes.contains(";07:35;12;9;3;0;2;0;\r\n"), bytes.constData());
    }

    void encodeRefusesLine_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<exercise::Mangel>("mangel");
        QTest::newRow("leading space") << QByteArray(" Haus") << exercise::Mangel::Leerzeichen;
        QTest::newRow("doubled space") << QByteArray("Guten  Tag") << exercise::Mangel::Leerzeichen;
        QTest::newRow("digit") << QByteArray("3 Hasen") << exercise::Mangel::OhneTaste;
        QTest::newRow("Windows-1252 character without key")
            << QByteArray("\xE2\x82\xAC") << exercise::Mangel::OhneTaste;
        QTest::newRow("21 characters") << QByteArray("Donaudampfschifffahrt") << exercise::Mangel::ZuLang;
        QTest::newRow("outside Windows-1252") << QByteArray("\xC5\x91") << exercise::Mangel::NichtWindows1252;
        QTest::newRow("byte order mark alone on a later line")
            << QByteArray("\xEF\xBB\xBF") << exercise::Mangel::NichtWindows1252;
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80") << exercise::Mangel::NichtWindows1252;
        QTest::newRow("invalid UTF-8") << QByteArray("Stra\xDF"
                                                     "e")
                                       << exercise::Mangel::KeinUtf8;
    }
    void encodeRefusesLine() {
        QFETCH(QByteArray, zeile);
        QFETCH(exercise::Mangel, mangel);
        const exercise::Kodierergebnis ergebnis =
            exercise::wortlisteKodieren("Haus\n\n" + zeile + "\nBaum\n");
        QVERIFY(!ergebnis.gelungen());
        QCOMPARE(ergebnis.abgelehnt.size(), 1);
        QCOMPARE(ergebnis.abgelehnt.first().zeile, 3);
        QCOMPARE(ergebnis.abgelehnt.first().befund.mangel, mangel);
    }

    void encodeRefusesWholeList_data() {
        QTest::addColumn<QByteArray>("liste");
        QTest::newRow("no task") << QByteArray("\r\n\n");
        QTest::newRow("more than 32766 stored characters") << QByteArray("Igel\n").repeated(5462);
    }
    void encodeRefusesWholeList() {
        QFETCH(QByteArray, liste);
        const exercise::Kodierergebnis ergebnis = exercise::wortlisteKodieren(liste);
        QVERIFY(!ergebnis.gelungen());
        QVERIFY(ergebnis.abgelehnt.isEmpty());
    }

    void encodeThenShow() {
        QTemporaryDir ordner;
        const QString woerter = ordner.filePath(QStringLiteral("woerter.txt"));
        const QString mvlDatei = ordner.filePath(QStringLiteral("woerter.mvl"));
        QVERIFY(ablegen(woerter, "\xEF\xBB\xBFHaus\r\n\r\nStra\xC3\x9F"
                                 "e\r\nGuten Tag!\r\n"));

        const Lauf kodiert = mvl({QStringLiteral("encode"), woerter, mvlDatei});
        QCOMPARE(kodiert.status, 0);
        // Windows-1252 codes plus 2, CR LF between tasks, none after the last.
        QCOMPARE(inhalt(mvlDatei), QByteArray("Jcwu\x0f\x0cUvtc\xE1g\x0f\x0cIwvgp\"Vci#"));

        const Lauf gezeigt = mvl({QStringLiteral("show"), mvlDatei});
        QCOMPARE(gezeigt.status, 0);
        QCOMPARE(gezeigt.aus, QStringLiteral(u"3 tasks:\nHaus\nStraße\nGuten Tag!\n"));
    }

    void encodeRefusesWithLineNumbers() {
        QTemporaryDir ordner;
        const QString woerter = ordner.filePath(QStringLiteral("woerter.txt"));
        const QString mvlDatei = ordner.filePath(QStringLiteral("woerter.mvl"));
        QVERIFY(ablegen(woerter, "Haus\n 2 Baum\nBaum\nDonaudampfschifffahrt\n"));
        QVERIFY(ablegen(mvlDatei, "alt"));

        const Lauf lauf = mvl({QStringLiteral("encode"), woerter, mvlDatei});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(woerter + QStringLiteral(":2: \" 2 Baum\": it begins with a space")),
                 qPrintable(lauf.fehler));
        QVERIFY2(lauf.fehler.contains(woerter +
                                      QStringLiteral(":4: \"Donaudampfschifffahrt\": it has 21 characters")),
                 qPrintable(lauf.fehler));
        QVERIFY(!lauf.fehler.contains(QStringLiteral(":3:")));
        QCOMPARE(inhalt(mvlDatei), QByteArray("alt"));
    }

    void showJson() {
        QTemporaryDir ordner;
        const QString mvlDatei = ordner.filePath(QStringLiteral("liste.mvl"));
        // "Ähre" CR LF "3 Igel" CR LF "süß!"
        QVERIFY(ablegen(mvlDatei, "\xC6jtg\x0f\x0c\x35\"Kign\x0f\x0cu\xFE\xE1#"));

        const Lauf lauf = mvl({QStringLiteral("show"), mvlDatei, QStringLiteral("--json")});
        QCOMPARE(lauf.status, 0);
        const QJsonObject wurzel = QJsonDocument::fromJson(lauf.aus.toUtf8()).object();
        QCOMPARE(wurzel.value(QStringLiteral("count")).toInt(), 2);
        QCOMPARE(wurzel.value(QStringLiteral("tasks")).toArray(),
                 QJsonArray({QStringLiteral(u"Ähre"), QStringLiteral(u"süß!")}));
        const QJsonArray ausgelassen = wurzel.value(QStringLiteral("skipped")).toArray();
        QCOMPARE(ausgelassen.size(), 1);
        QCOMPARE(ausgelassen.at(0).toObject().value(QStringLiteral("line")).toInt(), 2);
        QCOMPARE(ausgelassen.at(0).toObject().value(QStringLiteral("text")).toString(),
                 QStringLiteral("3 Igel"));
    }

    void showRefusesFile_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("grund");
        QTest::newRow("too large") << QByteArray(32767, 'c')
                                   << QStringLiteral("too large: 32767 bytes, at most 32766");
        QTest::newRow("byte below the offset")
            << QByteArray("Jc\x01wu")
            << QStringLiteral("byte 2 has the value 1, below the scrambling offset 2");
        QTest::newRow("no practisable task")
            << QByteArray("\x0f\x0c\x33") << QStringLiteral("holds no practisable task");
    }
    void showRefusesFile() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        const QString mvlDatei = ordner.filePath(QStringLiteral("kaputt.mvl"));
        QVERIFY(ablegen(mvlDatei, datei));
        const Lauf lauf = mvl({QStringLiteral("show"), mvlDatei});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(mvlDatei + QStringLiteral(": ") + grund), qPrintable(lauf.fehler));
        QVERIFY(lauf.aus.isEmpty());
    }

    void showRefusesHugeFileUnread() {
        QTemporaryDir ordner;
        const QString mvlDatei = ordner.filePath(QStringLiteral("riesig.mvl"));
        QFile datei(mvlDatei);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QVERIFY(datei.resize(qint64(2) * 1024 * 1024 * 1024));
        datei.close();
        const Lauf lauf = mvl({QStringLiteral("show"), mvlDatei});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(
            lauf.fehler.contains(mvlDatei + QStringLiteral(": too large: 2147483648 bytes, at most 32766")),
            qPrintable(lauf.fehler));
    }

    void showRefusesMissingFile() {
        const Lauf lauf = mvl({QStringLiteral("show"), QStringLiteral("/nirgends/da.mvl")});
        QCOMPARE(lauf.status, 1);
        QVERIFY(lauf.fehler.contains(QStringLiteral("/nirgends/da.mvl: does not exist")));
    }

    // A folder with a protocol and a word list, a protocol named once more, a missing file.
    void report() {
        QTemporaryDir ordner;
        protokolle::Werte w;
        w.kind = QStringLiteral(u"Jonas Weiß 2 a");
        w.fehler = 2;
        w.eintraege = {QStringLiteral(u"Hunt (Hund)"), QStringLiteral(u"Hunt (Hund)")};
        const QString protokoll =
            protokolle::ablegen(ordner.filePath(QStringLiteral("jonas.txt")), protokolle::windows1252(w));
        QVERIFY(ablegen(ordner.filePath(QStringLiteral("woerter.txt")), "Haus\r\nMaus\r\n"));

        const Lauf text =
            mvl({QStringLiteral("report"), ordner.path(), protokoll, QStringLiteral("/nirgends.txt")});
        QCOMPARE(text.status, 0);
        QVERIFY2(text.aus.contains(QStringLiteral("1 protocol read")), qPrintable(text.aus));
        QVERIFY(text.aus.contains(QRegularExpression(QStringLiteral(u"\nJonas Weiß +2a +"))));
        QVERIFY(text.aus.contains(
            QStringLiteral("woerter.txt: not read: not a protocol: line 2 should begin with")));
        QVERIFY(text.aus.contains(QStringLiteral("/nirgends.txt: not read: does not exist")));
        QVERIFY(text.aus.contains(QStringLiteral(u"Ähnliche Mitlaute (d/t, g/k, b/p)  2  Hund")));

        const Lauf json = mvl({QStringLiteral("report"), ordner.path(), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonObject wurzel = QJsonDocument::fromJson(json.aus.toUtf8()).object();
        QCOMPARE(wurzel.value(QStringLiteral("words")).toArray(),
                 QJsonArray({QJsonObject{{QStringLiteral("word"), QStringLiteral("Hund")},
                                         {QStringLiteral("errors"), 2},
                                         {QStringLiteral("children"), 1}}}));
        QCOMPARE(wurzel.value(QStringLiteral("unread")).toArray().size(), 1);

        QProcess csv;
        csv.start(QStringLiteral(MORVILO_MVL),
                  {QStringLiteral("report"), protokoll, QStringLiteral("--csv")});
        QVERIFY(csv.waitForFinished(30000));
        const QByteArray bytes = csv.readAllStandardOutput();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFName;Klasse;Datum;"));
        QVERIFY(bytes.contains("\r\nJonas Wei\xC3\x9F;2a;"));
    }

    // The class matrix as CSV, a row per child with each category's rate, and each child's steps
    // against the class in the JSON: Jonas far above in Ähnliche Mitlaute, Mia with a single slip.
    void reportMatrix() {
        QTemporaryDir ordner;
        protokolle::Werte jonas;
        jonas.kind = QStringLiteral(u"Jonas Weiß 2 a");
        jonas.fehler = 3;
        jonas.eintraege = {QStringLiteral(u"Hunt (Hund)"), QStringLiteral(u"Hunt (Hund)"),
                           QStringLiteral(u"Hx (Haus)")};
        protokolle::ablegen(ordner.filePath(QStringLiteral("jonas.txt")), protokolle::windows1252(jonas));
        protokolle::Werte mia;
        mia.kind = QStringLiteral("Mia 2a");
        mia.aufgaben = 250, mia.fehlerfrei = 249, mia.mitFehler = 1, mia.fehler = 1;
        mia.eintraege = {QStringLiteral(u"Hx (Haus)")};
        protokolle::ablegen(ordner.filePath(QStringLiteral("mia.txt")), protokolle::windows1252(mia));
        protokolle::Werte ben;
        ben.kind = QStringLiteral("Ben 2a");
        // The program writes no protocol without a task; a teacher's editor may leave one.
        ben.aufgaben = 1, ben.fehlerfrei = 1, ben.mitFehler = 0, ben.fehler = 0;
        protokolle::ablegen(
            ordner.filePath(QStringLiteral("ben.txt")),
            protokolle::windows1252(ben).replace("Aufgabenanzahl: 1\r\n", "Aufgabenanzahl: 0\r\n"));

        const Lauf csv = mvl(
            {QStringLiteral("report"), ordner.path(), QStringLiteral("--csv"), QStringLiteral("--matrix")});
        QCOMPARE(csv.status, 0);
        const QStringList zeilen = csv.aus.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(zeilen.size() == 4, qPrintable(csv.aus));
        QVERIFY(zeilen.at(0).contains(QStringLiteral(u"Kind;Klasse;Aufgaben;Groß- und Kleinschreibung;")));
        const int aehnlich = 3 + static_cast<int>(protocol::fehlerartNachName(
                                     QStringLiteral("Ähnliche Mitlaute (d/t, g/k, b/p)")));
        const int sonstige = 3 + static_cast<int>(protocol::fehlerartNachName(QStringLiteral("Sonstige")));
        QCOMPARE(zeilen.at(1).split(u';').at(0), QStringLiteral("Ben"));
        QCOMPARE(zeilen.at(1).split(u';').at(aehnlich), QStringLiteral(u"–"));
        const QStringList jonasZeile = zeilen.at(2).split(u';');
        QCOMPARE(jonasZeile.mid(0, 3),
                 (QStringList{QStringLiteral(u"Jonas Weiß"), QStringLiteral("2a"), QStringLiteral("12")}));
        QCOMPARE(jonasZeile.at(aehnlich), QStringLiteral("1,7"));
        QCOMPARE(zeilen.at(3).split(u';').at(sonstige), QStringLiteral("<0,1"));

        const Lauf json = mvl({QStringLiteral("report"), ordner.path(), QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        QMap<QString, QJsonObject> stufen;
        for (const QJsonValue& kind :
             QJsonDocument::fromJson(json.aus.toUtf8()).object().value(QStringLiteral("children")).toArray())
            stufen.insert(kind[QStringLiteral("child")].toString(), kind[QStringLiteral("steps")].toObject());
        QCOMPARE(stufen.value(QStringLiteral(u"Jonas Weiß"))
                     .value(QStringLiteral("Ähnliche Mitlaute (d/t, g/k, b/p)")),
                 QJsonValue(3));
        QCOMPARE(stufen.value(QStringLiteral(u"Jonas Weiß")).value(QStringLiteral("Sonstige")),
                 QJsonValue(1));
        QCOMPARE(stufen.value(QStringLiteral("Mia")).value(QStringLiteral("Sonstige")), QJsonValue(1));
        QCOMPARE(stufen.value(QStringLiteral("Mia")).value(QStringLiteral("ie")), QJsonValue(0));
        QCOMPARE(stufen.value(QStringLiteral("Mia")).size(),
                 static_cast<qsizetype>(protocol::fehlerarten().size()) + 1);
        QCOMPARE(stufen.value(QStringLiteral("Ben")).value(QStringLiteral("ie")),
                 QJsonValue(QJsonValue::Null));
    }

    // report reads the folder's class list and its merged names, and counts only the days asked for.
    void reportClassListAndPeriod_data() {
        QTest::addColumn<QStringList>("zeitraum");
        QTest::addColumn<QString>("gelesen");
        QTest::addColumn<QString>("nochNicht"); // the line naming who has not practised
        QTest::newRow("all days") << QStringList{} << QStringLiteral("2 protocols read\n")
                                  << QStringLiteral(u"Not practised yet: Mara Öz 2b\n");
        QTest::newRow("since, the day itself included")
            << QStringList{QStringLiteral("--since"), QStringLiteral("2025-03-10")}
            << QStringLiteral("1 of them in the period")
            << QStringLiteral(u"Not practised yet: Finn Schwarz 2b, Mara Öz 2b\n");
        QTest::newRow("until, the day itself included")
            << QStringList{QStringLiteral("--until"), QStringLiteral("2025-03-03")}
            << QStringLiteral("1 of them in the period")
            << QStringLiteral(u"Not practised yet: Lisa Berg 2b, Mara Öz 2b\n");
    }
    void reportClassListAndPeriod() {
        QFETCH(QStringList, zeitraum);
        QFETCH(QString, gelesen);
        QFETCH(QString, nochNicht);
        QTemporaryDir ordner;
        QVERIFY(ablegen(ordner.filePath(QStringLiteral("Klassenliste.txt")),
                        QStringLiteral(u"Finn Schwarz;2b\nLisa Berg;2b\nMara Öz;2b\n").toUtf8()));
        QVERIFY(
            ablegen(ordner.filePath(QStringLiteral("Namenszuordnung.txt")), "Finn S.;;Finn Schwarz;2b\n"));
        protokolle::Werte w;
        w.kind = QStringLiteral("Finn S.");
        QVERIFY(!protokolle::ablegen(ordner.filePath(QStringLiteral("a.txt")), protokolle::windows1252(w),
                                     QDateTime(QDate(2025, 3, 3), QTime(9, 0)))
                     .isEmpty());
        w.kind = QStringLiteral("lisa berg 2b");
        QVERIFY(!protokolle::ablegen(ordner.filePath(QStringLiteral("b.txt")), protokolle::windows1252(w),
                                     QDateTime(QDate(2025, 3, 10), QTime(23, 59)))
                     .isEmpty());
        const Lauf lauf = mvl(QStringList{QStringLiteral("report"), ordner.path()} + zeitraum);
        QCOMPARE(lauf.status, 0);
        QVERIFY2(lauf.aus.contains(gelesen), qPrintable(lauf.aus));
        QVERIFY2(lauf.aus.contains(nochNicht), qPrintable(lauf.aus));
        QVERIFY(!lauf.aus.contains(QStringLiteral("Finn S.")));
    }

    void reportRefusesWrongDay_data() {
        QTest::addColumn<QStringList>("zeitraum");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no date") << QStringList{QStringLiteral("--since"), QStringLiteral("gestern")}
                                 << QStringLiteral("--since takes a day as YYYY-MM-DD, not \"gestern\"");
        QTest::newRow("German date") << QStringList{QStringLiteral("--until"), QStringLiteral("10.03.2025")}
                                     << QStringLiteral("--until takes a day as YYYY-MM-DD");
        QTest::newRow("until before since")
            << QStringList{QStringLiteral("--since"), QStringLiteral("2025-03-10"), QStringLiteral("--until"),
                           QStringLiteral("2025-03-09")}
            << QStringLiteral("--until is before --since");
    }
    void reportRefusesWrongDay() {
        QFETCH(QStringList, zeitraum);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        const Lauf lauf = mvl(QStringList{QStringLiteral("report"), ordner.path()} + zeitraum);
        QCOMPARE(lauf.status, 2);
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
    }

    // A protocol saved twice counts once; the copy is named with the file it copies.
    void reportCountsCopyOnce() {
        QTemporaryDir ordner;
        protokolle::Werte w;
        w.kind = QStringLiteral("Lisa 2b");
        const QByteArray bytes = protokolle::windows1252(w);
        const QDateTime am(QDate(2025, 3, 3), QTime(11, 15));
        QVERIFY(!protokolle::ablegen(ordner.filePath(QStringLiteral("a.txt")), bytes, am).isEmpty());
        QVERIFY(
            !protokolle::ablegen(ordner.filePath(QStringLiteral("b.txt")), bytes, am.addSecs(60)).isEmpty());
        const Lauf text = mvl({QStringLiteral("report"), ordner.path()});
        QCOMPARE(text.status, 0);
        QVERIFY2(text.aus.contains(QStringLiteral("1 protocol read")), qPrintable(text.aus));
        QVERIFY(text.aus.contains(QStringLiteral("b.txt: counted once: the same protocol as ") +
                                  ordner.filePath(QStringLiteral("a.txt"))));
        const Lauf json = mvl({QStringLiteral("report"), ordner.path(), QStringLiteral("--json")});
        const QJsonArray doppelt =
            QJsonDocument::fromJson(json.aus.toUtf8()).object().value(QStringLiteral("duplicates")).toArray();
        QCOMPARE(doppelt.size(), 1);
        QCOMPARE(doppelt.at(0)[QStringLiteral("same_as")].toString(),
                 ordner.filePath(QStringLiteral("a.txt")));
    }

    // The class typed three ways, a protocol saved again by a text editor with a note added:
    // every output names each child once, by class, child and date.
    void reportByClassChildAndDate() {
        QTemporaryDir ordner;
        const auto ablegen = [&](const char* datei, const QString& kind, const QDateTime& am,
                                 const QStringList& eintraege, bool editor = false) {
            protokolle::Werte w;
            w.kind = kind;
            w.eintraege = eintraege;
            // A note added by hand is no error.
            w.fehler = static_cast<qint16>(eintraege.filter(QStringLiteral(" (")).size());
            const QByteArray bytes = editor ? protokolle::utf8(w).sliced(3) : protokolle::windows1252(w);
            return !protokolle::ablegen(ordner.filePath(QString::fromLatin1(datei)), bytes, am).isEmpty();
        };
        const QDateTime maerz(QDate(2025, 3, 3), QTime(10, 0));
        QVERIFY(
            ablegen("a.txt", QStringLiteral("noah 2B"), maerz.addDays(5), {QStringLiteral("Hunt (Hund)")}));
        QVERIFY(ablegen("b.txt", QStringLiteral("Noah 2 b"), maerz, {QStringLiteral("Hunt (Hund)")}));
        QVERIFY(ablegen("c.txt", QStringLiteral("Noah 2b"), maerz.addDays(2), {}));
        QVERIFY(ablegen("d.txt", QStringLiteral("Zoe 2a"), maerz.addDays(9), {}));
        QVERIFY(ablegen("e.txt", QStringLiteral(u"Ayşe Yılmaz 2b"), maerz.addDays(1),
                        {QStringLiteral("Hunt (Hund)"), QStringLiteral(u"Hat heute sehr gut geübt.")}, true));

        const Lauf text = mvl({QStringLiteral("report"), ordner.path()});
        QCOMPARE(text.status, 0);
        QVERIFY2(text.aus.contains(QStringLiteral("5 protocols read")), qPrintable(text.aus + text.fehler));
        QStringList zeilen;
        for (const QString& zeile : text.aus.split(QLatin1Char('\n')))
            if (zeile.contains(QStringLiteral(".2025 ")))
                zeilen << zeile.section(QStringLiteral(":"), 0, 0).simplified();
        QCOMPARE(zeilen, (QStringList{QStringLiteral("Zoe 2a 12.03.2025 10"),
                                      QStringLiteral(u"Ayşe Yılmaz 2b 04.03.2025 10"),
                                      QStringLiteral("Noah 2b 03.03.2025 10"),
                                      QStringLiteral("Noah 2b 05.03.2025 10"),
                                      QStringLiteral("Noah 2b 08.03.2025 10")}));
        QVERIFY(text.aus.contains(QStringLiteral(u"Hat heute sehr gut geübt.")));

        const Lauf json = mvl({QStringLiteral("report"), ordner.path(), QStringLiteral("--json")});
        const QJsonObject wurzel = QJsonDocument::fromJson(json.aus.toUtf8()).object();
        QStringList protokolle;
        for (const QJsonValue& p : wurzel.value(QStringLiteral("protocols")).toArray())
            protokolle << QStringLiteral("%1|%2|%3|%4")
                              .arg(p[QStringLiteral("class")].toString(),
                                   p[QStringLiteral("child")].toString(),
                                   p[QStringLiteral("date")].toString().left(16),
                                   p[QStringLiteral("notes")].toVariant().toStringList().join(
                                       QLatin1Char('/')));
        QCOMPARE(protokolle,
                 (QStringList{QStringLiteral("2a|Zoe|2025-03-12T10:00|"),
                              QStringLiteral(u"2b|Ayşe Yılmaz|2025-03-04T10:00|Hat heute sehr gut geübt."),
                              QStringLiteral("2b|Noah|2025-03-03T10:00|"),
                              QStringLiteral("2b|Noah|2025-03-05T10:00|"),
                              QStringLiteral("2b|Noah|2025-03-08T10:00|")}));
        // The note is counted nowhere: two children got Hund wrong, three times.
        QCOMPARE(wurzel.value(QStringLiteral("words")).toArray(),
                 QJsonArray({QJsonObject{{QStringLiteral("word"), QStringLiteral("Hund")},
                                         {QStringLiteral("errors"), 3},
                                         {QStringLiteral("children"), 2}}}));
        // The class matrix: one entry per child, its counts summed as the protocols state them
        // (Ayşe's note among the errors she was told), its error lines by category under the
        // keys of the whole report's.
        const QString aehnlich = QStringLiteral(u"Ähnliche Mitlaute (d/t, g/k, b/p)");
        QStringList kinder;
        for (const QJsonValue& k : wurzel.value(QStringLiteral("children")).toArray()) {
            const QJsonObject arten = k[QStringLiteral("categories")].toObject();
            QCOMPARE(arten.keys(), wurzel.value(QStringLiteral("categories")).toObject().keys());
            qint64 summe = 0;
            for (const QJsonValue& n : arten)
                summe += n.toInteger();
            kinder << QStringLiteral("%1|%2|%3 practices|%4 tasks|%5 errors|%6 hints|%7 %8 of %9")
                          .arg(k[QStringLiteral("class")].toString(), k[QStringLiteral("child")].toString())
                          .arg(k[QStringLiteral("practices")].toInteger())
                          .arg(k[QStringLiteral("tasks")].toInteger())
                          .arg(k[QStringLiteral("errors")].toInteger())
                          .arg(k[QStringLiteral("hints")].toInteger())
                          .arg(arten.value(aehnlich).toInteger())
                          .arg(aehnlich)
                          .arg(summe);
        }
        QCOMPARE(
            kinder,
            (QStringList{
                QStringLiteral(u"2a|Zoe|1 practices|12 tasks|0 errors|2 hints|0 %1 of 0").arg(aehnlich),
                QStringLiteral(u"2b|Ayşe Yılmaz|1 practices|12 tasks|1 errors|2 hints|1 %1 of 1")
                    .arg(aehnlich),
                QStringLiteral(u"2b|Noah|3 practices|36 tasks|2 errors|6 hints|2 %1 of 2").arg(aehnlich)}));

        QProcess csv;
        csv.start(QStringLiteral(MORVILO_MVL),
                  {QStringLiteral("report"), ordner.path(), QStringLiteral("--csv")});
        QVERIFY(csv.waitForFinished(30000));
        const QList<QByteArray> csvZeilen = csv.readAllStandardOutput().split('\n');
        QCOMPARE(csvZeilen.size(), 7);
        QVERIFY(csvZeilen.at(1).startsWith("Zoe;2a;12.03.2025 10:00;"));
        QVERIFY(csvZeilen.at(2).startsWith("Ay\xC5\x9F"
                                           "e Y\xC4\xB1lmaz;2b;04.03.2025 10:00;"));
        QVERIFY(csvZeilen.at(2).endsWith(";Hat heute sehr gut ge\xC3\xBC"
                                         "bt.\r"));
        QVERIFY(csvZeilen.at(5).startsWith("Noah;2b;08.03.2025 10:00;"));
    }

    void reportReadsNothing_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::newRow("empty folder") << QStringList{};
        QTest::newRow("no protocol in the folder, JSON") << QStringList{QStringLiteral("--json")};
        QTest::newRow("no protocol in the folder, CSV") << QStringList{QStringLiteral("--csv")};
    }
    void reportReadsNothing() {
        QFETCH(QStringList, argumente);
        QTemporaryDir ordner;
        if (!argumente.isEmpty())
            QVERIFY(ablegen(ordner.filePath(QStringLiteral("brief.txt")), "Liebe Oma,\r\n"));
        const Lauf lauf = mvl(QStringList{QStringLiteral("report"), ordner.path()} + argumente);
        QCOMPARE(lauf.status, 1);
    }

    // The tool lists the bank shipped beside it: the same words as the bank in the sources.
    void words_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("arten");
        QTest::addColumn<QString>("stufe");
        QTest::addColumn<QString>("rolle");
        QTest::newRow("everything") << QStringList{} << QStringList{} << QString() << QString();
        QTest::newRow("one category")
            << QStringList{QStringLiteral("--category"), QStringLiteral("ck und tz")}
            << QStringList{QStringLiteral("ck und tz")} << QString() << QString();
        QTest::newRow("one level") << QStringList{QStringLiteral("--level"), QStringLiteral("3/4")}
                                   << QStringList{} << QStringLiteral("3/4") << QString();
        QTest::newRow("two categories, named in other case, and a level")
            << QStringList{QStringLiteral("--category"), QStringLiteral(u"S, SS UND ß"),
                           QStringLiteral("--category"), QStringLiteral("Dehnungs-h"),
                           QStringLiteral("--level"),    QStringLiteral("1/2")}
            << QStringList{QStringLiteral(u"s, ss und ß"), QStringLiteral("Dehnungs-h")}
            << QStringLiteral("1/2") << QString();
        QTest::newRow("contrast words of one category")
            << QStringList{QStringLiteral("--role"), QStringLiteral("Kontrastwort"),
                           QStringLiteral("--category"), QStringLiteral("ie")}
            << QStringList{QStringLiteral("ie")} << QString() << QStringLiteral("Kontrastwort");
    }
    void words() {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, arten);
        QFETCH(QString, stufe);
        QFETCH(QString, rolle);
        QList<qsizetype> artnummern;
        for (const QString& a : arten)
            artnummern << protocol::fehlerartNachName(a);
        QList<protocol::Bankwort> erwartet =
            protocol::wortschatzFiltern(protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ)).woerter,
                                        artnummern, protocol::stufeAusName(stufe));
        if (!rolle.isEmpty())
            erwartet = protocol::nachRolle(erwartet, *protocol::rolleAusName(rolle));
        QVERIFY(erwartet.size() >= 30);
        QJsonArray liste;
        for (const protocol::Bankwort& w : erwartet)
            liste.append(QJsonObject{{QStringLiteral("word"), w.wort},
                                     {QStringLiteral("category"), protocol::fehlerartName(w.fehlerart)},
                                     {QStringLiteral("level"), protocol::stufenName(w.stufe)},
                                     {QStringLiteral("role"), protocol::rollenName(w.rolle)},
                                     {QStringLiteral("strategy"), protocol::strategieName(w.strategie)},
                                     {QStringLiteral("proof"), w.beweis.isEmpty() ? QJsonValue() : w.beweis},
                                     {QStringLiteral("tags"), QJsonArray::fromStringList(w.merkmale)}});

        const Lauf json = mvl(QStringList{QStringLiteral("words"), QStringLiteral("--json")} + argumente);
        QCOMPARE(json.status, 0);
        QCOMPARE(json.fehler, QString());
        QCOMPARE(QJsonDocument::fromJson(json.aus.toUtf8()).array(), liste);

        const Lauf text = mvl(QStringList{QStringLiteral("words")} + argumente);
        QCOMPARE(text.status, 0);
        const QStringList zeilen = text.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), erwartet.size() + 2);
        const protocol::Bankwort& erstes = erwartet.first();
        QStringList ersteZeile{erstes.wort, protocol::stufenName(erstes.stufe),
                               protocol::fehlerartName(erstes.fehlerart), protocol::rollenName(erstes.rolle),
                               protocol::strategieName(erstes.strategie)};
        if (!erstes.beweis.isEmpty())
            ersteZeile << erstes.beweis;
        QCOMPARE(zeilen.at(1).split(QRegularExpression(QStringLiteral(" {2,}"))), ersteZeile);
        QCOMPARE(zeilen.last(), QStringLiteral("%1 words").arg(erwartet.size()));
    }

    // A drawn list: one word a line, none twice, from the choice, the same again for the same seed,
    // about seven rule or memory words to three contrast words.
    void wordsDrawn() {
        const QList<protocol::Bankwort> bank =
            protocol::wortschatzFiltern(protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ)).woerter,
                                        {protocol::fehlerartNachName(u"ie")}, protocol::Stufe::Klasse12);
        QHash<QString, protocol::Rolle> rollen;
        for (const protocol::Bankwort& w : bank)
            rollen.insert(w.wort, w.rolle);
        const QStringList argumente{
            QStringLiteral("words"),      QStringLiteral("--draw"), QStringLiteral("20"),
            QStringLiteral("--category"), QStringLiteral("ie"),     QStringLiteral("--level"),
            QStringLiteral("1/2"),        QStringLiteral("--seed"), QStringLiteral("5")};
        const Lauf lauf = mvl(argumente);
        QCOMPARE(lauf.status, 0);
        QCOMPARE(lauf.fehler, QString());
        const QStringList woerter = lauf.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(woerter.size(), 20);
        QCOMPARE(QSet<QString>(woerter.cbegin(), woerter.cend()).size(), 20);
        int kontrast = 0;
        for (const QString& w : woerter) {
            QVERIFY2(rollen.contains(w), qPrintable(w));
            kontrast += rollen.value(w) == protocol::Rolle::Kontrastwort;
        }
        QCOMPARE(kontrast, 6);
        QCOMPARE(mvl(argumente).aus, lauf.aus);

        // A level drawn whole is every word of it once.
        const Lauf alle = mvl({QStringLiteral("words"), QStringLiteral("--draw"), QStringLiteral("1000"),
                               QStringLiteral("--level"), QStringLiteral("1/2")});
        QCOMPARE(alle.status, 0);
        const QStringList ausgelost = alle.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(QSet<QString>(ausgelost.cbegin(), ausgelost.cend()).size(), ausgelost.size());
        QCOMPARE(ausgelost.size(), protocol::wortschatzFiltern(
                                       protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ)).woerter,
                                       {}, protocol::Stufe::Klasse12)
                                       .size());
    }

    void wordsWrongUse_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unknown role") << QStringList{QStringLiteral("--role"), QStringLiteral("Regel")}
                                      << QStringLiteral("unknown role \"Regel\"");
        QTest::newRow("draw nothing") << QStringList{QStringLiteral("--draw"), QStringLiteral("0")}
                                      << QStringLiteral("--draw takes a number from 1 to 1000, not \"0\"");
        QTest::newRow("seed without draw") << QStringList{QStringLiteral("--seed"), QStringLiteral("3")}
                                           << QStringLiteral("--seed goes with --draw");
        QTest::newRow("seed no number") << QStringList{QStringLiteral("--draw"), QStringLiteral("3"),
                                                       QStringLiteral("--seed"), QStringLiteral("x")}
                                        << QStringLiteral("--seed takes a whole number, not \"x\"");
    }
    void wordsWrongUse() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        const Lauf lauf = mvl(QStringList{QStringLiteral("words")} + argumente);
        QCOMPARE(lauf.status, 2);
        QVERIFY(lauf.aus.isEmpty());
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
    }

    // The help names the roles and the strategies by the values the bank and --json use.
    void wordsHelpNamesStrategies() {
        const Lauf lauf = mvl({QStringLiteral("words"), QStringLiteral("--help")});
        QCOMPARE(lauf.status, 0);
        const QString hilfe = QString(lauf.aus).simplified();
        for (const protocol::Strategie s : protocol::strategien)
            QVERIFY2(hilfe.contains(u'"' + protocol::strategieName(s) + u'"'),
                     qPrintable(protocol::strategieName(s)));
        for (const protocol::Rolle r : protocol::rollen)
            QVERIFY(hilfe.contains(u'"' + protocol::rollenName(r) + u'"'));
        QVERIFY(hilfe.contains(QStringLiteral("--draw")));
    }

    void wordsWithoutBank() {
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath(QStringLiteral("morvilo-mvl"));
        QVERIFY(QFile::copy(QStringLiteral(MORVILO_MVL), kopie));
        QProcess prozess;
        prozess.start(kopie, {QStringLiteral("words")});
        QVERIFY(prozess.waitForFinished(30000));
        QCOMPARE(prozess.exitCode(), 1);
        QVERIFY(prozess.readAllStandardOutput().isEmpty());
        QVERIFY(prozess.readAllStandardError().contains("the word bank was not found"));
    }

    // A bank edited by hand: a category's header given twice lists its words once, a word of 1/2
    // is not listed again for 3/4, and lines with control characters are left out, told in
    // English with the characters escaped.
    void wordsFromAHandEditedBank() {
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath(QStringLiteral("morvilo-mvl"));
        QVERIFY(QFile::copy(QStringLiteral(MORVILO_MVL), kopie));
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("wortschatz")));
        QVERIFY(
            ablegen(ordner.filePath(QStringLiteral("wortschatz/klasse-1-2.txt")),
                    QByteArray::fromRawData("[ie]\nBiene\nTier\n[Umlaute]\nB\xC3\xA4r\n[ie]\nBiene\nLied\n"
                                            "Ti\x1b]0;x\x07"
                                            "er\nBi\0ene\nLi\xC2\x9B"
                                            "ed\nSi\x7F"
                                            "eb\n[\x1b[31mie]\n",
                                            88)));
        QVERIFY(ablegen(ordner.filePath(QStringLiteral("wortschatz/klasse-3-4.txt")), "[ie]\nBiene\n"));
        QProcess prozess;
        prozess.start(kopie, {QStringLiteral("words"), QStringLiteral("--category"), QStringLiteral("ie")});
        QVERIFY(prozess.waitForFinished(30000));
        QCOMPARE(prozess.exitCode(), 0);
        const QByteArray aus = prozess.readAllStandardOutput(), fehler = prozess.readAllStandardError();
        for (const char roh : {'\x1b', '\x07', '\0', '\x7f'})
            QVERIFY2(!(aus + fehler).contains(roh), fehler.constData());
        QVERIFY(!(aus + fehler).contains("\xC2\x9B"));
        QStringList woerter;
        for (const QByteArray& zeile : aus.split('\n').mid(1))
            if (!zeile.isEmpty())
                woerter << QString::fromUtf8(zeile).simplified();
        QCOMPARE(woerter, (QStringList{QStringLiteral("Biene 1/2 ie Regelwort"),
                                       QStringLiteral("Lied 1/2 ie Regelwort"),
                                       QStringLiteral("Tier 1/2 ie Regelwort"), QStringLiteral("3 words")}));
        const QString text = QString::fromUtf8(fehler);
        for (const QString& meldung :
             {QStringLiteral(
                  "word bank: klasse-1-2.txt:7: \"Biene\": already listed above: each word has one "
                  "category and level"),
              QStringLiteral("word bank: klasse-3-4.txt:2: \"Biene\": already listed above"),
              QStringLiteral("klasse-1-2.txt:9: \"Ti\\x1b]0;x\\x07er\": cannot be practised: the character "
                             "U+001B has no key on the letter keyboard"),
              QStringLiteral("klasse-1-2.txt:10: \"Bi\\x00ene\": cannot be practised"),
              QStringLiteral("klasse-1-2.txt:11: \"Li\\x9bed\": cannot be practised"),
              QStringLiteral("klasse-1-2.txt:12: \"Si\\x7feb\": cannot be practised"),
              QStringLiteral("klasse-1-2.txt:13: \"[\\x1b[31mie]\": names no category of the word bank")})
            QVERIFY2(text.contains(meldung), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Zeile")), qPrintable(text));
    }

    // Each child's exercise in a folder of its own, named by the day, encoded as encode does, of
    // the length asked for and no word twice, its own words first; a name with a folder separator
    // stays in the output folder, and a file already there is kept and the new one numbered.
    void exercises() {
        QTemporaryDir ordner;
        const auto protokoll = [&](const QString& datei, const QString& kind, const QStringList& eintraege) {
            protokolle::Werte w;
            w.kind = kind;
            w.fehler = static_cast<qint16>(eintraege.size());
            w.eintraege = eintraege;
            return !protokolle::ablegen(ordner.filePath(datei), protokolle::utf8(w)).isEmpty();
        };
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("protokolle/alt")));
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral(u"aus/Mia 4a")));
        QVERIFY(protokoll(QStringLiteral("protokolle/jonas.txt"), QStringLiteral(u"Jonas Weiß 2 a"),
                          {QStringLiteral("Zx (Zug)"), QStringLiteral("Hunt (Hund)"),
                           QStringLiteral("Hx (Haus)"), QStringLiteral("Hunt (Hund)")}));
        QVERIFY(protokoll(QStringLiteral("protokolle/alt/jonas.txt"), QStringLiteral(u"jonas weiß 2a"),
                          {QStringLiteral("Brod (Brot)")}));
        QVERIFY(protokoll(QStringLiteral("protokolle/anna.txt"), QStringLiteral(u"Anna/Lena 3b"),
                          {QStringLiteral("Bx (Baum)")}));
        QVERIFY(protokoll(QStringLiteral("protokolle/mia.txt"), QStringLiteral(u"Mia 4a"),
                          {QStringLiteral("Mx (Maus)")}));
        const QString aus = ordner.filePath(QStringLiteral("aus"));
        const QString heute = protocol::meineWoerterDatei(QDate::currentDate());
        QVERIFY(ablegen(aus + QStringLiteral(u"/Mia 4a/") + heute, "alt"));

        const Lauf lauf = mvl({QStringLiteral("exercises"), ordner.filePath(QStringLiteral("protokolle")),
                               aus, QStringLiteral("--length"), QStringLiteral("12")});
        QCOMPARE(lauf.status, 0);
        const QString zweite = heute.chopped(4) + QStringLiteral(" (2).mvl");
        // By class, then by child.
        QCOMPARE(lauf.aus, aus + QStringLiteral(u"/Jonas Weiß 2a/") + heute +
                               QStringLiteral(u": 12 words of Ähnliche Mitlaute (d/t, g/k, b/p) written\n") +
                               aus + QStringLiteral(u"/Anna_Lena 3b/") + heute +
                               QStringLiteral(": 12 words written\n") + aus + QStringLiteral(u"/Mia 4a/") +
                               zweite + QStringLiteral(": 12 words written\n"));
        QCOMPARE(lauf.fehler, QString());
        QCOMPARE(inhalt(aus + QStringLiteral(u"/Mia 4a/") + heute), QByteArray("alt"));
        QCOMPARE(QDir(aus).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("Anna_Lena 3b"), QStringLiteral(u"Jonas Weiß 2a"),
                              QStringLiteral("Mia 4a")}));

        const QByteArray jonas = inhalt(aus + QStringLiteral(u"/Jonas Weiß 2a/") + heute);
        const QStringList woerter = exercise::aufgabenLesen(jonas).aufgaben;
        QCOMPARE(jonas, exercise::wortlisteKodieren(woerter.join(u'\n').toUtf8()).datei);
        // Hund missed the d twice; Brot has a d where none belongs and comes as a word without it.
        QCOMPARE(woerter.mid(0, 2), (QStringList{QStringLiteral("Hund"), QStringLiteral("Brot")}));
        QStringList gefaltet;
        for (const QString& w : woerter)
            gefaltet << w.toCaseFolded();
        gefaltet.removeDuplicates();
        QCOMPARE(gefaltet.size(), 12);
        // The rest from the bank: words of that category for classes 1/2.
        QStringList bank;
        for (const protocol::Bankwort& w : protocol::wortschatzFiltern(
                 protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ)).woerter,
                 {protocol::fehlerartNachName(u"Ähnliche Mitlaute (d/t, g/k, b/p)")},
                 protocol::Stufe::Klasse12))
            bank << w.wort;
        for (const QString& w : woerter.mid(2))
            QVERIFY2(bank.contains(w), qPrintable(w));
        QCOMPARE(
            exercise::aufgabenLesen(inhalt(aus + QStringLiteral("/Anna_Lena 3b/") + heute)).aufgaben.first(),
            QStringLiteral("Baum"));
    }

    // A link or a file of a child's name is never entered nor written through, nor is a missing
    // target made.
    void exercisesNeverThroughALink_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("a link to a folder outside") << 0;
        QTest::newRow("a link that leads nowhere") << 1;
        QTest::newRow("a file") << 2;
    }
    void exercisesNeverThroughALink() {
        QFETCH(int, art);
        QTemporaryDir ordner;
        QTemporaryDir draussen;
        protokolle::Werte w;
        w.kind = QStringLiteral("Mia 4a");
        w.fehler = 1;
        w.eintraege = {QStringLiteral("Mx (Maus)")};
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("protokolle")));
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("aus")));
        QVERIFY(
            !protokolle::ablegen(ordner.filePath(QStringLiteral("protokolle/mia.txt")), protokolle::utf8(w))
                 .isEmpty());
        const QString mia = ordner.filePath(QStringLiteral(u"aus/Mia 4a"));
        if (art == 2)
            QVERIFY(ablegen(mia, "alt"));
        else
            QVERIFY(QFile::link(art == 0 ? draussen.path() : draussen.filePath(QStringLiteral("fort")), mia));
        const Lauf lauf = mvl({QStringLiteral("exercises"), ordner.filePath(QStringLiteral("protokolle")),
                               ordner.filePath(QStringLiteral("aus"))});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(mia + QStringLiteral(": not a folder of its own")),
                 qPrintable(lauf.fehler));
        QCOMPARE(QDir(draussen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        if (art == 2)
            QCOMPARE(inhalt(mia), QByteArray("alt"));
        else
            QVERIFY(QFileInfo(mia).isSymLink());
    }

    // Exit status 1 whenever no file is written.
    void exercisesWriteNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<bool>("ausVorhanden");
        QTest::addColumn<QString>("text");
        QTest::newRow("no protocol") << QString() << QStringList{} << true
                                     << QStringLiteral("no exercise written");
        QTest::newRow("no misspelled word")
            << QStringLiteral("Lisa 3b") << QStringList{} << true << QStringLiteral("no exercise written");
        QTest::newRow("no word to practise")
            << QStringLiteral("Lisa 3b") << QStringList{QStringLiteral("Dx (Donaudampfschifffahrt)")} << true
            << QStringLiteral("no exercise written");
        QTest::newRow("no output folder")
            << QStringLiteral("Lisa 3b") << QStringList{QStringLiteral("Hx (Haus)")} << false
            << QStringLiteral("/aus: is not a folder; nothing written");
    }
    void exercisesWriteNothing() {
        QFETCH(QString, kind);
        QFETCH(QStringList, eintraege);
        QFETCH(bool, ausVorhanden);
        QFETCH(QString, text);
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("protokolle")));
        if (ausVorhanden)
            QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("aus")));
        if (!kind.isEmpty()) {
            protokolle::Werte w;
            w.kind = kind;
            w.fehler = static_cast<qint16>(eintraege.size());
            w.eintraege = eintraege;
            QVERIFY(
                !protokolle::ablegen(ordner.filePath(QStringLiteral("protokolle/p.txt")), protokolle::utf8(w))
                     .isEmpty());
        }
        const Lauf lauf = mvl({QStringLiteral("exercises"), ordner.filePath(QStringLiteral("protokolle")),
                               ordner.filePath(QStringLiteral("aus"))});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(text), qPrintable(lauf.fehler));
        QCOMPARE(lauf.aus, QString());
        QCOMPARE(QDir(ordner.filePath(QStringLiteral("aus"))).entryList(QDir::Files | QDir::Hidden).size(),
                 0);
    }

    // "say" writes what the children hear: a WAV file the program reads back, longer for more
    // words; a folder in the way is refused and left alone.
    void sayWritesWav() {
        QTemporaryDir ordner;
        const QString eins = ordner.filePath(QStringLiteral("eins.wav"));
        const QString drei = ordner.filePath(QStringLiteral("drei.wav"));
        Lauf lauf = mvl({QStringLiteral("say"), QStringLiteral("Haus"), QStringLiteral("--wav"), eins});
        QCOMPARE(lauf.status, 0);
        QVERIFY2(lauf.aus.startsWith(eins + QStringLiteral(": 1 word, ")), qPrintable(lauf.aus));
        lauf = mvl({QStringLiteral("say"), QStringLiteral("Haus"), QStringLiteral("Maus"),
                    QStringLiteral("Bär"), QStringLiteral("--wav"), drei});
        QCOMPARE(lauf.status, 0);
        const std::optional<ui::Klang> einer = ui::wavLesen(inhalt(eins));
        const std::optional<ui::Klang> dreie = ui::wavLesen(inhalt(drei));
        QVERIFY(einer && dreie);
        QVERIFY(einer->spitze() > 1000);
        QVERIFY(dreie->dauer() > einer->dauer() * 2);
        QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("ordner.wav")));
        lauf = mvl({QStringLiteral("say"), QStringLiteral("Haus"), QStringLiteral("--wav"),
                    ordner.filePath(QStringLiteral("ordner.wav"))});
        QCOMPARE(lauf.status, 1);
        QVERIFY2(lauf.fehler.contains(QStringLiteral("not a plain file")), qPrintable(lauf.fehler));
    }

    void helpAndWrongUse_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0
                              << QStringLiteral("encode WORDS.txt OUT.mvl");
        QTest::newRow("encode help") << QStringList{QStringLiteral("encode"), QStringLiteral("--help")} << 0
                                     << QStringLiteral("Any line that breaks these rules");
        QTest::newRow("show help") << QStringList{QStringLiteral("show"), QStringLiteral("--help")} << 0
                                   << QStringLiteral("--json");
        QTest::newRow("no command") << QStringList{} << 2 << QStringLiteral("no command given");
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("mix")} << 2 << QStringLiteral("unknown command \"mix\"");
        QTest::newRow("report help") << QStringList{QStringLiteral("report"), QStringLiteral("--help")} << 0
                                     << QStringLiteral("--csv");
        QTest::newRow("report without files") << QStringList{QStringLiteral("report")} << 2
                                              << QStringLiteral("report needs at least one folder");
        QTest::newRow("report as CSV and JSON")
            << QStringList{QStringLiteral("report"), QStringLiteral("."), QStringLiteral("--csv"),
                           QStringLiteral("--json")}
            << 2 << QStringLiteral("either --csv or --json");
        QTest::newRow("report help names the matrix")
            << QStringList{QStringLiteral("report"), QStringLiteral("--help")} << 0
            << QStringLiteral("--matrix");
        QTest::newRow("the matrix without CSV")
            << QStringList{QStringLiteral("report"), QStringLiteral("."), QStringLiteral("--matrix")} << 2
            << QStringLiteral("--matrix goes with --csv");
        QTest::newRow("words help") << QStringList{QStringLiteral("words"), QStringLiteral("--help")} << 0
                                    << QStringLiteral("\"f, v und w\"");
        QTest::newRow("words of an unknown category")
            << QStringList{QStringLiteral("words"), QStringLiteral("--category"),
                           QStringLiteral("Satzzeichen")}
            << 2
            << QStringLiteral(
                   "unknown category \"Satzzeichen\"; the word bank has \"Groß- und Kleinschreibung\"");
        QTest::newRow("words of an unknown level")
            << QStringList{QStringLiteral("words"), QStringLiteral("--level"), QStringLiteral("2")} << 2
            << QStringLiteral("the level is 1/2 or 3/4, not \"2\"");
        QTest::newRow("words with a file") << QStringList{QStringLiteral("words"), QStringLiteral("a.txt")}
                                           << 2 << QStringLiteral("words takes no file");
        QTest::newRow("exercises help") << QStringList{QStringLiteral("exercises"), QStringLiteral("--help")}
                                        << 0 << QStringLiteral("--length <N>");
        QTest::newRow("exercises without output folder")
            << QStringList{QStringLiteral("exercises"), QStringLiteral("a.txt")} << 2
            << QStringLiteral("exercises needs at least one folder or protocol file and an output folder");
        for (const char* laenge : {"viele", "0", "101", "-3"})
            QTest::addRow("exercises with the length %s", laenge)
                << QStringList{QStringLiteral("exercises"), QStringLiteral("."), QStringLiteral("."),
                               QStringLiteral("--length"), QString::fromLatin1(laenge)}
                << 2
                << QStringLiteral("--length takes a number from 1 to 100, not \"%1\"")
                       .arg(QLatin1String(laenge));
        QTest::newRow("say help") << QStringList{QStringLiteral("say"), QStringLiteral("--help")} << 0
                                  << QStringLiteral("--wav <FILE>");
        QTest::newRow("say without a file") << QStringList{QStringLiteral("say"), QStringLiteral("Haus")} << 2
                                            << QStringLiteral("say needs --wav FILE");
        QTest::newRow("say without a word")
            << QStringList{QStringLiteral("say"), QStringLiteral("--wav"), QStringLiteral("a.wav")} << 2
            << QStringLiteral("say needs at least one word");
        QTest::newRow("missing output") << QStringList{QStringLiteral("encode"), QStringLiteral("a.txt")} << 2
                                        << QStringLiteral("encode needs a word list and an output file");
    }
    void helpAndWrongUse() {
        QFETCH(QStringList, argumente);
        QFETCH(int, status);
        QFETCH(QString, text);
        const Lauf lauf = mvl(argumente);
        QCOMPARE(lauf.status, status);
        QVERIFY2((lauf.aus + lauf.fehler).contains(text), qPrintable(lauf.aus + lauf.fehler));
    }
};

QTEST_MAIN(TestWerkzeug)
#include "tst_werkzeug.moc"
