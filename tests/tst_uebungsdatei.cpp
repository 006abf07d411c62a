#include "Frist.h"
#include "TestDienste.h"
#include "exercise/Uebungsdatei.h"
#include "state/Variablen.h"
#include "ui/Dateien.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// The stored bytes of a plain text: Windows-1252 codes plus the scrambling offset.
QByteArray s(QStringView klartext) {
    QStringEncoder windows1252("windows-1252");
    const QByteArray klartextBytes = windows1252.encode(klartext);
    return exercise::verwuerfeln(klartextBytes);
}

// A plain text of exactly n characters made of four-letter tasks, each followed by CR LF.
QString langerText(int n) {
    QString text;
    while (text.size() + 6 <= n)
        text += QStringLiteral("Igel\r\n");
    return text + QString(n - text.size(), QLatin1Char('a'));
}

// The task list of a file read earlier, to see that a failed read leaves it alone.
void vorherigeListe() {
    variablen() = Variablen{};
    variablen().strDatei = QStringLiteral("alt.mvl");
    variablen().intAufgabenzahl = 1;
    variablen().strAufgabe = QStringList{QString(), QStringLiteral("alt")};
    variablen().intReihenfolge = QVector<qint16>{0, 1};
}

} // namespace

class TestUebungsdatei : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

    QString rohr() const { return ordner.filePath(QStringLiteral("rohr.mvl")); }

private slots:
    void init() { vorherigeListe(); }

    void readsTasks_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("aufgaben");   // empty: the read fails
        QTest::addColumn<QList<int>>("ausgelassen"); // line numbers of skipped lines

        const QStringList hausBaum{QStringLiteral("Haus"), QStringLiteral("Baum")};
        QTest::newRow("CR LF between tasks") << s(u"Haus\r\nBaum") << hausBaum << QList<int>{};
        QTest::newRow("CR alone separates") << s(u"Haus\rBaum") << hausBaum << QList<int>{};
        QTest::newRow("lone LF runs lines together")
            << s(u"Haus\nBaum\n") << QStringList{QStringLiteral("HausBaum")} << QList<int>{};
        QTest::newRow("CR LF after last task") << s(u"Haus\r\nBaum\r\n") << hausBaum << QList<int>{};
        QTest::newRow("empty lines at start and between")
            << s(u"\r\n\r\nHaus\r\n\r\n\rBaum") << hausBaum << QList<int>{};
        QTest::newRow("trailing space stays, leading space skipped")
            << s(u"Haus \r\n Baum\r\nweiße Maus")
            << QStringList{QStringLiteral("Haus "), QStringLiteral("weiße Maus")} << QList<int>{2};
        QTest::newRow("line of spaces skipped")
            << s(u"   \r\nHaus") << QStringList{QStringLiteral("Haus")} << QList<int>{1};
        QTest::newRow("umlauts and ß")
            << s(u"Äpfel\r\nStraße\r\nÖl\r\nÜbung!\r\nfür")
            << QStringList{QStringLiteral(u"Äpfel"), QStringLiteral(u"Straße"), QStringLiteral(u"Öl"),
                           QStringLiteral(u"Übung!"), QStringLiteral(u"für")}
            << QList<int>{};
        QTest::newRow("real CR and CR LF bytes vanish before unscrambling")
            << s(u"Ha") + QByteArray("\r\n") + s(u"us") + QByteArray("\r") + s(u"\r\nBaum") << hausBaum
            << QList<int>{};
        QTest::newRow("real LF byte alone is unscrambled")
            << s(u"Haus\r\n") + QByteArray("\n") + s(u"Ball") << QStringList{QStringLiteral("Haus")}
            << QList<int>{2};
        QTest::newRow("byte equal to offset is code 0")
            << s(u"Haus\r\n") + QByteArray(1, static_cast<char>(exercise::Verschiebung)) + s(u"Ball")
            << QStringList{QStringLiteral("Haus")} << QList<int>{2};
        QTest::newRow("20 characters kept, 21 skipped")
            << s(u"Eichhörnchenschwanz!\r\nEichhörnchenschwänze!")
            << QStringList{QStringLiteral(u"Eichhörnchenschwanz!")} << QList<int>{2};
        QTest::newRow("digit, hyphen and doubled space skipped")
            << s(u"1 Haus\r\nBaum-Haus\r\nGuten  Tag\r\nGuten Tag.")
            << QStringList{QStringLiteral("Guten Tag.")} << QList<int>{1, 2, 3};
        QTest::newRow("32766 stored characters load")
            << s(langerText(32766)) << QStringList(32766 / 6, QStringLiteral("Igel")) << QList<int>{};
        QTest::newRow("real CR bytes do not count")
            << s(langerText(32763)) + QByteArray("\r\n\r")
            << QStringList(32763 / 6, QStringLiteral("Igel")) + QStringList{QStringLiteral("aaa")}
            << QList<int>{};
        QTest::newRow("32767 stored characters fail")
            << s(langerText(32767)) << QStringList{} << QList<int>{};
        QTest::newRow("byte below the offset fails")
            << s(u"Haus\r\n") + QByteArray(1, 1) + s(u"Baum") << QStringList{} << QList<int>{};
        QTest::newRow("empty file fails") << QByteArray() << QStringList{} << QList<int>{};
        QTest::newRow("only line breaks fail") << s(u"\r\n\r\n\n") << QStringList{} << QList<int>{};
        QTest::newRow("nothing practisable fails")
            << s(u"12\r\n-\r\n Haus") << QStringList{} << QList<int>{1, 2, 3};
    }
    void readsTasks() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, aufgaben);
        QFETCH(QList<int>, ausgelassen);

        const exercise::Uebungsdateiergebnis ergebnis = exercise::aufgabenLesen(datei);
        QList<int> zeilen;
        for (const exercise::Auslassung& a : ergebnis.ausgelassen)
            zeilen << a.zeile;
        QCOMPARE(zeilen, ausgelassen);

        TestDienste dienste;
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("test.mvl"));
        QVERIFY(dienste.schreiben(pfad, datei));
        QCOMPARE(AufgabenlisteLesen(variablen(), pfad), !aufgaben.isEmpty());

        const Variablen& v = variablen();
        if (aufgaben.isEmpty()) {
            QCOMPARE(v.intAufgabenzahl, qint16(1));
            QCOMPARE(v.strAufgabe, (QStringList{QString(), QStringLiteral("alt")}));
            QCOMPARE(v.intReihenfolge, (QVector<qint16>{0, 1}));
            return;
        }
        QCOMPARE(v.intAufgabenzahl, qint16(aufgaben.size()));
        QCOMPARE(v.strAufgabe, QStringList{QString()} + aufgaben);
        QCOMPARE(v.intReihenfolge, QVector<qint16>(aufgaben.size() + 1, 0));
        QCOMPARE(v.strDatei, pfad);
    }

    void namesTheFailure_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<exercise::Uebungsdateifehler>("fehler");
        QTest::addColumn<qsizetype>("stelle");
        QTest::newRow("too long") << s(langerText(32767)) << exercise::Uebungsdateifehler::ZuLang
                                  << qsizetype(-1);
        QTest::newRow("below the offset, counted in the file")
            << s(u"Ha") + QByteArray("\r\n") + s(u"us") + QByteArray(1, 0)
            << exercise::Uebungsdateifehler::UnterVerschiebung << qsizetype(6);
        QTest::newRow("no task") << s(u"\r\n") << exercise::Uebungsdateifehler::KeineAufgabe << qsizetype(-1);
    }
    void namesTheFailure() {
        QFETCH(QByteArray, datei);
        QFETCH(exercise::Uebungsdateifehler, fehler);
        QFETCH(qsizetype, stelle);
        const exercise::Uebungsdateiergebnis ergebnis = exercise::aufgabenLesen(datei);
        QCOMPARE(ergebnis.fehler, std::optional(fehler));
        QCOMPARE(ergebnis.fehlerstelle, stelle);
    }

    void skippedLinesSayWhy() {
        const exercise::Uebungsdateiergebnis ergebnis =
            exercise::aufgabenLesen(s(u"Haus\r\n€uro\r\n Igel\r\nEichhörnchenschwänze!"));
        QCOMPARE(ergebnis.ausgelassen.size(), 3);
        QCOMPARE(ergebnis.ausgelassen.at(0).text, QStringLiteral(u"€uro")); // Windows-1252, not Latin-1
        QCOMPARE(ergebnis.ausgelassen.at(0).befund.mangel, exercise::Mangel::OhneTaste);
        QCOMPARE(ergebnis.ausgelassen.at(0).befund.zeichen, QStringLiteral(u"€"));
        QCOMPARE(ergebnis.ausgelassen.at(1).befund.mangel, exercise::Mangel::Leerzeichen);
        QCOMPARE(ergebnis.ausgelassen.at(2).befund.mangel, exercise::Mangel::ZuLang);
    }

    // The reader is asked for the largest exercise; a huge file is refused by its size unread.
    void hugeFileRefusedUnread_data() {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("gelesen");
        QTest::newRow("32766 bytes are read") << qint64(32766) << true;
        QTest::newRow("32767 bytes are not") << qint64(32767) << false;
        QTest::newRow("a 2 GB sparse file is not") << qint64(2) * 1024 * 1024 * 1024 << false;
    }
    void hugeFileRefusedUnread() {
        QFETCH(qint64, groesse);
        QFETCH(bool, gelesen);
        const QString pfad = ordner.filePath(QStringLiteral("riesig.mvl"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(datei.resize(groesse));
        datei.close();

        QList<qint64> anfragen;
        const auto ergebnis = exercise::uebungsdateiLesen(pfad, [&](const QString& p, qint64 hoechstens) {
            anfragen << hoechstens;
            return ui::dateiLesen(p, hoechstens);
        });
        QVERIFY(ergebnis);
        QCOMPARE(anfragen, QList<qint64>{exercise::hoechstbytes});
        QCOMPARE(ergebnis->fehler == exercise::Uebungsdateifehler::ZuGross, !gelesen);
        if (!gelesen)
            QCOMPARE(ergebnis->dateibytes, groesse);

        TestDienste dienste;
        QVERIFY(!AufgabenlisteLesen(variablen(), pfad));
        QCOMPARE(variablen().strAufgabe, (QStringList{QString(), QStringLiteral("alt")}));
    }

    // Every reason the reader knows has its own text for the child, and each ends by sending
    // the child to the teacher.
    void refusalTold_data() {
        QTest::addColumn<QString>("pfad"); // empty: a file with the bytes
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<exercise::Ablehnung>("grund");
        QTest::addColumn<QString>("warum");
        QTest::newRow("missing") << QStringLiteral("/nirgends/das.mvl") << QByteArray()
                                 << exercise::Ablehnung::NichtLesbar << QStringLiteral("nicht öffnen");
        QTest::newRow("a folder") << ordner.path() << QByteArray() << exercise::Ablehnung::NichtLesbar
                                  << QStringLiteral("nicht öffnen");
        QTest::newRow("larger than the largest exercise")
            << QString() << QByteArray(exercise::hoechstbytes + 1, 'c') << exercise::Ablehnung::ZuGross
            << QStringLiteral("zu groß");
        QTest::newRow("a byte below the offset")
            << QString() << QByteArray("Hallo\x01", 6) << exercise::Ablehnung::KeineUebungsdatei
            << QStringLiteral("keine Übungsdatei");
        QTest::newRow("only empty lines")
            << QString() << s(u"\r\n\r\n") << exercise::Ablehnung::KeinWort << QStringLiteral("kein Wort");
        QTest::newRow("no line the keyboard can spell")
            << QString() << s(u"€uro\r\n Igel") << exercise::Ablehnung::KeinWort
            << QStringLiteral("kein Wort");
    }
    void refusalTold() {
        QFETCH(QString, pfad);
        QFETCH(QByteArray, datei);
        QFETCH(exercise::Ablehnung, grund);
        QFETCH(QString, warum);
        if (pfad.isEmpty()) {
            pfad = ordner.filePath(QStringLiteral("abgelehnt.mvl"));
            QVERIFY(ui::dateiSchreiben(pfad, datei));
        }
        QCOMPARE(exercise::ablehnung(exercise::uebungsdateiLesen(pfad, ui::dateiLesen)),
                 std::optional(grund));
        TestDienste dienste;
        exercise::Ablehnung gemeldet{};
        QVERIFY(!AufgabenlisteLesen(variablen(), pfad, &gemeldet));
        QCOMPARE(gemeldet, grund);

        // Two short sentences: why, then where to turn.
        const QString text = exercise::ablehnungstext(grund);
        const QStringList saetze = text.split(QStringLiteral(". "));
        QCOMPARE(saetze.size(), 2);
        QVERIFY2(saetze.first().contains(warum), qPrintable(text));
        QVERIFY2(saetze.last().contains(QStringLiteral("Lehrerin oder deinen Lehrer")), qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char('.')));
    }

    void reasonsOfTheReader() {
        QCOMPARE(exercise::ablehnung(exercise::aufgabenLesen(s(u"Haus"))), std::nullopt);
        QCOMPARE(exercise::ablehnung(exercise::aufgabenLesen(s(langerText(32767)))),
                 std::optional(exercise::Ablehnung::ZuGross));
    }

    void unreadableFileChangesNothing_data() {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nirgends/gibt/es/das.mvl");
        QTest::newRow("a folder") << ordner.path();
        // Without a writer, opening a pipe would wait for ever.
        QVERIFY(QFileInfo::exists(rohr()) || rohrAnlegen(rohr()));
        QTest::newRow("a pipe") << rohr();
        const QString verweis = ordner.filePath(QStringLiteral("verweis.mvl"));
        QVERIFY(QFileInfo::exists(verweis) || QFile::link(rohr(), verweis));
        QTest::newRow("a link to a pipe") << verweis;
        QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero");
    }
    void unreadableFileChangesNothing() {
        QFETCH(QString, pfad);
        TestDienste dienste;
        bool gelesen = true;
        QVERIFY2(mitFrist({rohr()}, [&] { gelesen = AufgabenlisteLesen(variablen(), pfad); }),
                 "the read blocked");
        QVERIFY(!gelesen);
        QCOMPARE(variablen().strAufgabe, (QStringList{QString(), QStringLiteral("alt")}));
        QCOMPARE(variablen().intAufgabenzahl, qint16(1));
    }
};

QTEST_MAIN(TestUebungsdatei)
#include "tst_uebungsdatei.moc"
