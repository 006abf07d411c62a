#include "Testeinstellungen.h"
#include "protocol/Ausgabe.h"
#include "ui/Klassenordner.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using ui::Klassenordner;

Q_DECLARE_METATYPE(ui::Klassenordner)

class TestKlassenordner : public QObject {
    Q_OBJECT

    Testeinstellungen einstellungen;
    QTemporaryDir ordner;

    // "a" and "b" are folders, "datei" a file, "fehlt" nothing; "" stays empty.
    QString pfad(const QString& name) const { return name.isEmpty() ? QString() : ordner.filePath(name); }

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
