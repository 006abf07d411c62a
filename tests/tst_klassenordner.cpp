#include "Frist.h"
#include "Testeinstellungen.h"
#include "protocol/Ausgabe.h"
#include "ui/Einstellungsdatei.h"
#include "ui/Klassenordner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <atomic>

using namespace Qt::Literals::StringLiterals;
using ui::Klassenordner;

Q_DECLARE_METATYPE(ui::Klassenordner)

class TestKlassenordner : public QObject {
    Q_OBJECT

    Testeinstellungen einstellungen;
    QTemporaryDir ordner;

    // "a" and "b" are folders, "datei" a file, "fehlt" nothing; "" stays empty.
    QString pfad(const QString& name) const { return name.isEmpty() ? QString() : ordner.filePath(name); }

    // A settings file written by hand, its folders made.
    static void schreiben(const QString& datei, const QByteArray& inhalt) {
        QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(inhalt), inhalt.size());
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(ordner.path()).mkpath(u"a"_s));
        QVERIFY(QDir(ordner.path()).mkpath(u"b"_s));
        QFile datei(ordner.filePath(u"datei"_s));
        QVERIFY(datei.open(QIODevice::WriteOnly));
    }
    void init() { Testeinstellungen::leeren(); }

    void folderInForce_data() {
        QTest::addColumn<Klassenordner>("welcher");
        QTest::addColumn<QString>("schule");
        QTest::addColumn<QString>("eigen");
        QTest::addColumn<QString>("erwartet");
        const auto U = Klassenordner::Uebungen;
        const auto P = Klassenordner::Protokolle;
        QTest::newRow("nothing set") << U << u""_s << u""_s << u""_s;
        QTest::newRow("the school's exercises") << U << u"a"_s << u""_s << u"a"_s;
        QTest::newRow("the school's protocols") << P << u"a"_s << u""_s << u"a"_s;
        QTest::newRow("the teacher's own") << P << u""_s << u"b"_s << u"b"_s;
        QTest::newRow("the teacher's own before the school's") << U << u"a"_s << u"b"_s << u"b"_s;
        QTest::newRow("the teacher's own gone: the school's") << U << u"a"_s << u"fehlt"_s << u"a"_s;
        QTest::newRow("a folder that does not exist") << P << u"fehlt"_s << u""_s << u""_s;
        QTest::newRow("a file, not a folder") << U << u"datei"_s << u""_s << u""_s;
        QTest::newRow("the teacher's file, not a folder") << P << u""_s << u"datei"_s << u""_s;
        QTest::newRow("both gone") << P << u"fehlt"_s << u"datei"_s << u""_s;
    }
    void folderInForce() {
        QFETCH(Klassenordner, welcher);
        QFETCH(QString, schule);
        QFETCH(QString, eigen);
        QFETCH(QString, erwartet);
        Testeinstellungen::schule(welcher, pfad(schule));
        Testeinstellungen::eigen(welcher, pfad(eigen));
        QCOMPARE(ui::klassenordner(welcher), pfad(erwartet));
        QCOMPARE(ui::klassenordnerOder(welcher, u"/sonst"_s),
                 erwartet.isEmpty() ? u"/sonst"_s : pfad(erwartet));
        // The other folder is not touched by this one's setting.
        const auto anderer =
            welcher == Klassenordner::Uebungen ? Klassenordner::Protokolle : Klassenordner::Uebungen;
        QCOMPARE(ui::klassenordner(anderer), QString());
    }

    // How the children practise: each key read like the folders, the teacher's own before the
    // school's, a value that is none of the words passed over.
    void practiceWay_data() {
        QTest::addColumn<QString>("schulVorgabe");
        QTest::addColumn<QString>("eigeneVorgabe");
        QTest::addColumn<QString>("schulAntippen");
        QTest::addColumn<QString>("eigenesAntippen");
        QTest::addColumn<int>("vorgabe"); // ui::Vorgabeart
        QTest::addColumn<bool>("antippen");
        const int sehen = static_cast<int>(ui::Vorgabeart::Sehen);
        const int hoeren = static_cast<int>(ui::Vorgabeart::Hoeren);
        const int beides = static_cast<int>(ui::Vorgabeart::Beides);
        QTest::newRow("nothing set: shown, dragged") << u""_s << u""_s << u""_s << u""_s << sehen << false;
        QTest::newRow("the school's") << u"hoeren"_s << u""_s << u"true"_s << u""_s << hoeren << true;
        QTest::newRow("the teacher's own before the school's")
            << u"hoeren"_s << u"beides"_s << u"true"_s << u"false"_s << beides << false;
        QTest::newRow("written in capitals, with spaces")
            << u" Beides "_s << u""_s << u"TRUE"_s << u""_s << beides << true;
        QTest::newRow("the teacher's own unreadable: the school's")
            << u"hoeren"_s << u"laut"_s << u"true"_s << u"ja"_s << hoeren << true;
        QTest::newRow("nothing readable: the defaults")
            << u"hören"_s << u""_s << u"1"_s << u""_s << sehen << false;
    }
    void practiceWay() {
        QFETCH(QString, schulVorgabe);
        QFETCH(QString, eigeneVorgabe);
        QFETCH(QString, schulAntippen);
        QFETCH(QString, eigenesAntippen);
        QFETCH(int, vorgabe);
        QFETCH(bool, antippen);
        Testeinstellungen::schulWert(ui::vorgabeSchluessel, schulVorgabe);
        Testeinstellungen::schulWert(ui::antippenSchluessel, schulAntippen);
        const QString eigene =
            ui::eigeneEinstellungsdatei(ui::klassenordnerOrganisation, ui::klassenordnerProgramm);
        QVERIFY(ui::einstellungSpeichern(eigene, ui::vorgabeSchluessel, eigeneVorgabe));
        QVERIFY(ui::einstellungSpeichern(eigene, ui::antippenSchluessel, eigenesAntippen));
        QCOMPARE(ui::uebungsweise(), (ui::Uebungsweise{static_cast<ui::Vorgabeart>(vorgabe), antippen}));
        // Setting them keeps the folders' keys, and nothing set returns to the school's.
        Testeinstellungen::eigen(Klassenordner::Uebungen, pfad(u"a"_s));
        QVERIFY(ui::setzeEigeneUebungsweise(ui::Vorgabeart::Beides, true));
        QCOMPARE(ui::uebungsweise(), (ui::Uebungsweise{ui::Vorgabeart::Beides, true}));
        QCOMPARE(ui::eigenerKlassenordner(Klassenordner::Uebungen), pfad(u"a"_s));
        QVERIFY(ui::setzeEigeneUebungsweise(std::nullopt, std::nullopt));
        QCOMPARE(ui::uebungsweise(), ui::schulUebungsweise());
    }

    // Which of the folders set applies, whatever looks at them: the reading thread of the teachers'
    // room and the programs' short looks choose alike. Looks stop at the first folder there.
    void folderChoice_data() {
        QTest::addColumn<QStringList>("staende"); // of the folders "eigen", "schule" in turn
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("blicke");
        QTest::newRow("none set") << QStringList() << u""_s << 0;
        QTest::newRow("the teacher's own there") << QStringList{u"da"_s, u"da"_s} << u"eigen"_s << 1;
        QTest::newRow("the teacher's own gone") << QStringList{u"fehlt"_s, u"da"_s} << u"schule"_s << 2;
        QTest::newRow("the teacher's own hangs, the school's there")
            << QStringList{u"haengt"_s, u"da"_s} << u"schule"_s << 2;
        QTest::newRow("the teacher's own hangs, the school's gone")
            << QStringList{u"haengt"_s, u"fehlt"_s} << u"eigen"_s << 2;
        QTest::newRow("the school's hangs, the teacher's gone")
            << QStringList{u"fehlt"_s, u"haengt"_s} << u"schule"_s << 2;
        QTest::newRow("both hang: the school's is spoken of")
            << QStringList{u"haengt"_s, u"haengt"_s} << u"schule"_s << 2;
        QTest::newRow("both gone: the teacher's is spoken of")
            << QStringList{u"fehlt"_s, u"fehlt"_s} << u"eigen"_s << 2;
        QTest::newRow("only one set, gone") << QStringList{u"fehlt"_s} << u"eigen"_s << 1;
    }
    void folderChoice() {
        QFETCH(QStringList, staende);
        QFETCH(QString, erwartet);
        QFETCH(int, blicke);
        const QStringList namen{u"eigen"_s, u"schule"_s};
        const QStringList ordner = namen.mid(0, staende.size());
        int geblickt = 0;
        const ui::Klassenordnerstand stand = ui::klassenordnerWahl(ordner, [&](const QString& o) {
            ++geblickt;
            const QString s = staende.at(namen.indexOf(o));
            return s == u"da"_s      ? ui::Ordnerstand::Da
                   : s == u"fehlt"_s ? ui::Ordnerstand::Fehlt
                                     : ui::Ordnerstand::AntwortetNicht;
        });
        QCOMPARE(stand.ordner, erwartet);
        const QString erwarteterStand = erwartet.isEmpty() ? u"fehlt"_s : staende.at(namen.indexOf(erwartet));
        QCOMPARE(stand.stand, erwarteterStand == u"da"_s      ? ui::Ordnerstand::Da
                              : erwarteterStand == u"fehlt"_s ? ui::Ordnerstand::Fehlt
                                                              : ui::Ordnerstand::AntwortetNicht);
        QCOMPARE(geblickt, blicke);
    }

    // The administrator's file as it is written by hand, with its keys at the top.
    void schoolFileByHand() {
        QVERIFY(QDir().mkpath(QFileInfo(einstellungen.schuldatei()).absolutePath()));
        QFile datei(einstellungen.schuldatei());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(
            u"[General]\nUebungsordner=%1\nProtokollordner=%2\n"_s.arg(pfad(u"a"_s), pfad(u"b"_s)).toUtf8());
        datei.close();
        QCOMPARE(ui::klassenordner(Klassenordner::Uebungen), pfad(u"a"_s));
        QCOMPARE(ui::klassenordner(Klassenordner::Protokolle), pfad(u"b"_s));
        QCOMPARE(ui::schulKlassenordner(Klassenordner::Protokolle), pfad(u"b"_s));
        QCOMPARE(ui::eigenerKlassenordner(Klassenordner::Protokolle), QString());
    }

    // A settings file that is no plain file within the bound is passed over unread, at once, and
    // the other files are read: here the last of them, the second school folder's Morvilo.conf.
    void unfitSettingsFileIsPassedOver_data() {
        QTest::addColumn<QString>("datei"); // within the test's settings
        QTest::addColumn<QString>("art");
        QTest::newRow("the teacher's file a pipe") << u"benutzer/Morvilo/Klassenordner.conf"_s << u"rohr"_s;
        QTest::newRow("the teacher's Morvilo.conf a pipe") << u"benutzer/Morvilo.conf"_s << u"rohr"_s;
        QTest::newRow("the school's file a pipe") << u"schule/Morvilo/Klassenordner.conf"_s << u"rohr"_s;
        QTest::newRow("the school's Morvilo.conf a pipe") << u"schule/Morvilo.conf"_s << u"rohr"_s;
        QTest::newRow("the teacher's file 2 GiB, sparse")
            << u"benutzer/Morvilo/Klassenordner.conf"_s << u"gross"_s;
        QTest::newRow("the school's file 4 GiB, sparse")
            << u"schule/Morvilo/Klassenordner.conf"_s << u"gross"_s;
        QTest::newRow("the school's file a folder") << u"schule/Morvilo/Klassenordner.conf"_s << u"ordner"_s;
    }
    void unfitSettingsFileIsPassedOver() {
        QFETCH(QString, datei);
        QFETCH(QString, art);
        QTemporaryDir zweite;
        const QString benutzer = QDir(einstellungen.ordner()).filePath(u"benutzer"_s);
        const QString schule = QDir(einstellungen.ordner()).filePath(u"schule"_s);
        ui::setzeEinstellungsordner(benutzer, {schule, zweite.path()});
        const auto zurueck = qScopeGuard([&] {
            QFile::remove(QDir(einstellungen.ordner()).filePath(datei));
            QDir(QDir(einstellungen.ordner()).filePath(datei)).removeRecursively();
            ui::setzeEinstellungsordner(benutzer, {schule});
        });
        schreiben(zweite.filePath(u"Morvilo.conf"_s),
                  "[General]\nUebungsordner=" + pfad(u"a"_s).toUtf8() + "\n");

        const QString ziel = QDir(einstellungen.ordner()).filePath(datei);
        QVERIFY(QDir().mkpath(QFileInfo(ziel).absolutePath()));
        QFile::remove(ziel);
        if (art == u"rohr"_s) {
            QVERIFY(rohrAnlegen(ziel));
        } else if (art == u"gross"_s) {
            QFile gross(ziel);
            QVERIFY(gross.open(QIODevice::WriteOnly));
            gross.write("[General]\nProtokollordner=" + pfad(u"b"_s).toUtf8() + "\n");
            QVERIFY(gross.resize(datei.startsWith(u"schule"_s) ? 4LL << 30 : 2LL << 30));
        } else {
            QVERIFY(QDir().mkpath(ziel));
        }

        QString uebungen, protokolle, eigener;
        ui::Schreibergebnis gespeichert;
        QVERIFY2(mitFrist({ziel},
                          [&] {
                              uebungen = ui::klassenordner(Klassenordner::Uebungen);
                              protokolle = ui::klassenordner(Klassenordner::Protokolle);
                              eigener = ui::eigenerKlassenordner(Klassenordner::Uebungen);
                              gespeichert =
                                  ui::setzeEigenenKlassenordner(Klassenordner::Protokolle, pfad(u"b"_s));
                          }),
                 "a settings file blocked");
        QCOMPARE(uebungen, pfad(u"a"_s));
        QCOMPARE(protokolle, QString()); // not read from the file passed over
        QCOMPARE(eigener, QString());
        // Never written into: the teacher's unfit file is not replaced, and says so.
        QCOMPARE(bool(gespeichert), !datei.startsWith(u"benutzer/Morvilo/"_s));
        QCOMPARE(QFileInfo(ziel).isFile(), art == u"gross"_s);
        if (art == u"gross"_s)
            QVERIFY(QFileInfo(ziel).size() >= 2LL << 30);
    }

    // Qt's file dialog reads QtProject.conf through QSettings: a pipe there sends Qt's settings
    // to an empty folder, so the dialog does not wait on it.
    void qtsOwnSettingsFileAPipe() {
        const QString rohr = QDir(einstellungen.ordner()).filePath(u"benutzer/QtProject.conf"_s);
        QVERIFY(QDir().mkpath(QFileInfo(rohr).absolutePath()));
        QVERIFY(rohrAnlegen(rohr));
        const auto zurueck = qScopeGuard([&] { QFile::remove(rohr); });
        QStringList schluessel;
        QVERIFY2(mitFrist({rohr},
                          [&] {
                              ui::qtEinstellungenPruefen();
                              schluessel = QSettings(QSettings::UserScope, u"QtProject"_s).allKeys();
                          }),
                 "Qt's settings file blocked");
        QCOMPARE(schluessel, QStringList{});
    }

    // An administrator writes a path as it is; Qt alone would make a list of a comma, cut at a
    // ';' and drop quotes. A relative path counts from the settings file's own folder.
    void pathAsWritten_data() {
        QTest::addColumn<QString>("zeile");  // %1: the test's folder
        QTest::addColumn<QString>("ordner"); // made within the test's folder; "" relative below
        QTest::newRow("plain") << u"Uebungsordner=%1/Klasse 3a"_s << u"Klasse 3a"_s;
        QTest::newRow("a comma and a space")
            << u"Uebungsordner=%1/Klasse 3a, Gruppe 2"_s << u"Klasse 3a, Gruppe 2"_s;
        QTest::newRow("a comma") << u"Uebungsordner=%1/3a,3b"_s << u"3a,3b"_s;
        QTest::newRow("a semicolon") << u"Uebungsordner=%1/3a;3b"_s << u"3a;3b"_s;
        QTest::newRow("quotes inside") << u"Uebungsordner=%1/Klasse \"Sonne\""_s << u"Klasse \"Sonne\""_s;
        QTest::newRow("in quotes, with a comma and a semicolon")
            << u"Uebungsordner=\"%1/a, b;c\""_s << u"a, b;c"_s;
        QTest::newRow("in quotes, with an escaped quote")
            << u"Uebungsordner=\"%1/Klasse \\\"Mond\\\"\""_s << u"Klasse \"Mond\""_s;
        QTest::newRow("spaces around, CR LF") << u"  Uebungsordner = %1/Klasse 3a  \r"_s << u"Klasse 3a"_s;
        QTest::newRow("after a comment")
            << u"; Uebungsordner=/falsch\nUebungsordner=%1/3a;3b"_s << u"3a;3b"_s;
        QTest::newRow("relative: from the file's folder") << u"Uebungsordner=../../relativ"_s << u""_s;
        QTest::newRow("relative with ./") << u"Uebungsordner=./../../relativ/"_s << u""_s;
    }
    void pathAsWritten() {
        QFETCH(QString, zeile);
        QFETCH(QString, ordner);
        // The school's file lies in schule/Morvilo/; "../../relativ" is beside "schule".
        const QString erwartet = ordner.isEmpty() ? QDir(einstellungen.ordner()).filePath(u"relativ"_s)
                                                  : this->ordner.filePath(ordner);
        QVERIFY(QDir().mkpath(erwartet));
        schreiben(einstellungen.schuldatei(),
                  (u"[General]\n"_s + QString(zeile).replace(u"%1"_s, this->ordner.path()) +
                   u"\nProtokollordner=/x\n"_s)
                      .toUtf8());
        QCOMPARE(ui::schulKlassenordner(Klassenordner::Uebungen), erwartet);
        QCOMPARE(ui::klassenordner(Klassenordner::Uebungen), erwartet);
        QFile::remove(einstellungen.schuldatei());
    }

    // What the teachers' room stores is read back as it was chosen.
    void ownPathStoredAndReadBack_data() {
        QTest::addColumn<QString>("ordner");
        QTest::newRow("a comma") << u"3a, 3b"_s;
        QTest::newRow("a semicolon and quotes") << u"3a;\"3b\""_s;
        QTest::newRow("a backslash and an at") << u"@3a\\3b"_s;
        QTest::newRow("umlauts") << u"Schüler Straße"_s;
    }
    void ownPathStoredAndReadBack() {
        QFETCH(QString, ordner);
        QVERIFY(QDir().mkpath(pfad(ordner)));
        QVERIFY(ui::setzeEigenenKlassenordner(Klassenordner::Protokolle, pfad(ordner)));
        QCOMPARE(ui::eigenerKlassenordner(Klassenordner::Protokolle), pfad(ordner));
        QCOMPARE(ui::klassenordner(Klassenordner::Protokolle), pfad(ordner));
    }

    // A settings file swapped for a pipe after it was checked: Qt reads only the bytes that were
    // checked, and storing a change neither waits on the pipe nor replaces it.
    void settingsFileSwappedForPipe() {
        const QString datei = ui::eigeneEinstellungsdatei(u"Morvilo"_s, u"Tausch"_s);
        schreiben(datei, "[General]\nWert=alt\n");
        QString gelesen;
        std::optional<bool> gespeichert;
        QVERIFY2(mitFrist({datei},
                          [&] {
                              std::unique_ptr<QSettings> einstellungen = ui::einstellungsdatei(datei);
                              QVERIFY(einstellungen);
                              QVERIFY(QFile::remove(datei));
                              QVERIFY(rohrAnlegen(datei));
                              gelesen = einstellungen->value(u"Wert"_s).toString();
                              einstellungen->setValue(u"Wert"_s, u"neu"_s);
                              einstellungen.reset();
                              gespeichert = bool(ui::einstellungSpeichern(datei, u"Wert"_s, u"neu"_s));
                          }),
                 "the settings waited on a pipe");
        QCOMPARE(gelesen, u"alt"_s);
        QCOMPARE(gespeichert, std::optional(false));
        QCOMPARE(ui::eintrag(datei), ui::Eintrag::Anderes);
    }

    // Qt's logging rules as a sparse file of a gigabyte in the user's config folder: while the
    // application object is made, Qt finds none, and the program starts at once; the folders are as
    // before afterwards.
    void qtLoggingRulesTooLarge() {
        QTemporaryDir heim;
        QVERIFY(QDir(heim.path()).mkpath(u"QtProject"_s));
        QFile regeln(heim.filePath(u"QtProject/qtlogging.ini"_s));
        QVERIFY(regeln.open(QIODevice::WriteOnly));
        QVERIFY(regeln.resize(qint64(1) << 30));
        regeln.close();
        const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.path()));
        QString gefunden;
        {
            const ui::Protokollregelschutz schutz;
            gefunden =
                QStandardPaths::locate(QStandardPaths::GenericConfigLocation, u"QtProject/qtlogging.ini"_s);
        }
        const QByteArray danach = qgetenv("XDG_CONFIG_HOME");

        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(u"XDG_CONFIG_HOME"_s, heim.path());
        umgebung.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(MORVILO_LEHRERZIMMER), {u"--help"_s});
        const bool beendet = programm.waitForFinished(20000);
        if (!beendet)
            programm.kill();
        programm.waitForFinished();
        if (vorher.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", vorher);
        QCOMPARE(gefunden, QString());
        QCOMPARE(danach, QFile::encodeName(heim.path()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        // The libraries of newer Qt (Qt Multimedia among them) use logging categories while they
        // load, before main can guard anything, and Qt reads the rules then; the guard above
        // still keeps QApplication from reading them a second time.
        if (!beendet)
            QSKIP("Qt read the logging rules while loading its libraries, before main");
#endif
        QVERIFY2(beendet, "the program read the rules");
        QCOMPARE(programm.exitCode(), 0);
    }

    // A settings folder that cannot be written: the caller learns it, in a teacher's words.
    void ownFolderNotStored() {
        const QString benutzer = QDir(einstellungen.ordner()).filePath(u"benutzer"_s);
        const QString schule = QDir(einstellungen.ordner()).filePath(u"schule"_s);
        schreiben(pfad(u"keinordner"_s), "");
        ui::setzeEinstellungsordner(pfad(u"keinordner/config"_s), {schule});
        const ui::Schreibergebnis gespeichert =
            ui::setzeEigenenKlassenordner(Klassenordner::Uebungen, pfad(u"a"_s));
        ui::setzeEinstellungsordner(benutzer, {schule});
        QVERIFY(!gespeichert);
        QVERIFY2(gespeichert.fehler.startsWith(
                     u"Die Einstellungen konnten nicht in „%1“ gespeichert werden."_s.arg(
                         pfad(u"keinordner/config/Morvilo/Klassenordner.conf"_s))),
                 qPrintable(gespeichert.fehler));
    }

    // A share whose server hangs: the caller waits only a moment, a second caller not at all, and
    // once the share answers again, the next call looks again.
    void hungShareIsNotWaitedFor() {
        // Shared with the looks, which may outlive the test while they hang.
        const auto frei = std::make_shared<QSemaphore>();
        const auto blicke = std::make_shared<std::atomic<int>>(0);
        const auto zurueck = std::make_shared<std::atomic<int>>(0);
        ui::setzeOrdnerpruefung(
            [frei, blicke, zurueck](const QString& p) {
                ++*blicke;
                frei->acquire();
                ++*zurueck;
                return ui::istOrdner(p);
            },
            std::chrono::milliseconds(20));
        const auto aufraeumen = qScopeGuard([frei] {
            frei->release(100);
            ui::setzeOrdnerpruefung({}, {});
        });
        Testeinstellungen::schule(Klassenordner::Uebungen, pfad(u"a"_s));

        // Were the look made on this thread, it would wait for the semaphore: the watchdog frees it.
        std::atomic<bool> fertig = false;
        std::atomic<bool> gebraucht = false;
        std::thread waechter([&] {
            for (int i = 0; i < 1000 && !fertig; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!fertig) {
                gebraucht = true;
                frei->release(100);
            }
        });
        const ui::Klassenordnerstand erster = ui::klassenordnerStand(Klassenordner::Uebungen);
        const ui::Klassenordnerstand zweiter = ui::klassenordnerStand(Klassenordner::Uebungen);
        const QString inKraft = ui::klassenordnerOder(Klassenordner::Uebungen, u"/sonst"_s);
        fertig = true;
        waechter.join();
        QVERIFY2(!gebraucht, "the look at the hung share was waited for");
        QCOMPARE(erster.stand, ui::Ordnerstand::AntwortetNicht);
        QCOMPARE(erster.ordner, pfad(u"a"_s));
        QCOMPARE(zweiter.stand, ui::Ordnerstand::AntwortetNicht);
        QCOMPARE(inKraft, u"/sonst"_s);
        QCOMPARE(blicke->load(), 1); // no second thread stuck on the same share

        // The server is back: the stuck look returns, and the next call looks anew.
        frei->release(1);
        QTRY_COMPARE(zurueck->load(), 1);
        // A loaded machine may take longer than the moment for a look that answers.
        frei->release(50);
        ui::Klassenordnerstand wieder;
        for (int versuch = 0; versuch < 100 && wieder.stand != ui::Ordnerstand::Da; ++versuch)
            wieder = ui::klassenordnerStand(Klassenordner::Uebungen);
        QCOMPARE(wieder.stand, ui::Ordnerstand::Da);
        QVERIFY(blicke->load() >= 2);
    }

    void protocolFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("datei");
        QTest::newRow("name and class") << u"Lisa"_s << u"3 b"_s << u"Lisa 3 b 2026-03-05 08-07.txt"_s;
        QTest::newRow("without a class") << u"Lisa"_s << u""_s << u"Lisa 2026-03-05 08-07.txt"_s;
        QTest::newRow("separators and Windows' forbidden characters")
            << u"Ali/Ben\\Can"_s << u"2:a?"_s << u"Ali_Ben_Can 2_a_ 2026-03-05 08-07.txt"_s;
        QTest::newRow("leading dots") << u"..Lisa"_s << u"3b"_s << u"__Lisa 3b 2026-03-05 08-07.txt"_s;
        QTest::newRow("a tab") << u"Li\tsa"_s << u"3b"_s << u"Li_sa 3b 2026-03-05 08-07.txt"_s;
        QTest::newRow("umlauts kept")
            << u"Jürgen Öztürk"_s << u"4c"_s << u"Jürgen Öztürk 4c 2026-03-05 08-07.txt"_s;
        QTest::newRow("nothing typed") << u""_s << u""_s << u"2026-03-05 08-07.txt"_s;
    }
    void protocolFileName() {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, datei);
        QCOMPARE(Protokolldateiname(name, klasse, QDateTime(QDate(2026, 3, 5), QTime(8, 7, 59))), datei);
    }

    void saveDialogStart_data() {
        QTest::addColumn<QString>("zuletzt");
        QTest::addColumn<QString>("protokollordner");
        QTest::addColumn<QString>("start");
        QTest::newRow("no folder, nothing saved") << u""_s << u""_s << u""_s;
        QTest::newRow("no folder, saved before") << u"/tmp/lisa.txt"_s << u""_s << u"/tmp/lisa.txt"_s;
        QTest::newRow("the class folder")
            << u""_s << u"/srv/klasse"_s << u"/srv/klasse/Lisa 3b 2026-03-05 08-07.txt"_s;
        QTest::newRow("saved before, the class folder set")
            << u"/tmp/lisa.txt"_s << u"/srv/klasse"_s << u"/tmp/lisa.txt"_s;
    }
    void saveDialogStart() {
        QFETCH(QString, zuletzt);
        QFETCH(QString, protokollordner);
        QFETCH(QString, start);
        QCOMPARE(ProtokollVorschlag(zuletzt, protokollordner, u"Lisa"_s, u"3b"_s,
                                    QDateTime(QDate(2026, 3, 5), QTime(8, 7))),
                 start);
    }
};

QTEST_GUILESS_MAIN(TestKlassenordner)
#include "tst_klassenordner.moc"
