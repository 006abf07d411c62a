#include "TestDienste.h"
#include "practice/Wertung.h"
#include "screens/frmRichtig.h"
#include "ui/mdlHilfe.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

class TestFrmRichtig : public QObject {
    Q_OBJECT
private slots:
    void rating_data() {
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("hilfen");
        QTest::addColumn<QString>("wertung");
        QTest::newRow("no errors, no hints") << 0 << 0 << QStringLiteral("Spitze");
        QTest::newRow("one hint is no help") << 0 << 1 << QStringLiteral("Spitze");
        QTest::newRow("two hints") << 0 << 2 << QStringLiteral("Spitze (mit Hilfe)");
        QTest::newRow("one error") << 1 << 0 << QStringLiteral("Sehr gut");
        QTest::newRow("one error with help") << 1 << 3 << QStringLiteral("Sehr gut (mit Hilfe)");
        QTest::newRow("two errors") << 2 << 1 << QStringLiteral("Fein");
        QTest::newRow("two errors with help") << 2 << 2 << QStringLiteral("Fein (mit Hilfe)");
        QTest::newRow("three errors") << 3 << 0 << QStringLiteral("Gut");
        QTest::newRow("three errors with help") << 3 << 2 << QStringLiteral("Gut (mit Hilfe)");
        QTest::newRow("four errors") << 4 << 0 << QStringLiteral("Üben! Üben! Üben!");
        QTest::newRow("many errors with help") << 7 << 5 << QStringLiteral("Üben! Üben! Üben!");
    }
    void rating() {
        QFETCH(int, fehler);
        QFETCH(int, hilfen);
        QFETCH(QString, wertung);
        TestDienste dienste;
        const practice::Bewertung b = practice::bewertung(fehler, hilfen);
        QCOMPARE(b, (practice::Bewertung{QString::number(fehler) + QStringLiteral(" Fehler"),
                                         QString::number(hilfen) + QStringLiteral(" zusätzliche Anzeigen"),
                                         wertung}));
        frmRichtig f(b);
        QCOMPARE(f.lblFehler->text(), b.fehler);
        QCOMPARE(f.lblAnzeigen->text(), b.anzeigen);
        QCOMPARE(f.lblWertung->text(), b.wertung);
    }

    void lightRunsAndFourthTickCloses() {
        TestDienste dienste;
        frmRichtig f(practice::bewertung(0, 0));
        // Which grey covers (over red, yellow, green) are shown after each tick.
        const QList<QList<bool>> abdeckungen = {
            {true, true, true}, {false, true, true}, {false, false, true}, {true, true, false}};
        QList<QList<bool>> gesehen;
        // The safety closes with 99 if the ticks do not end the modal showing.
        QTimer::singleShot(0, &f, [&] {
            for (int takt = 0; takt < 4; ++takt) {
                gesehen << QList<bool>{!f.Shape1[3]->isHidden(), !f.Shape1[4]->isHidden(),
                                       !f.Shape1[5]->isHidden()};
                f.Timer1_Timer();
            }
            QTimer::singleShot(0, &f, [&] { f.done(99); });
        });
        QCOMPARE(f.Timer1->interval(), 1000);
        QCOMPARE(f.exec(), 0);
        QCOMPARE(gesehen, abdeckungen);
        QCOMPARE(f.Timer1->interval(), 0);
        QVERIFY(!f.Timer1->isActive());
    }

    // Closed by the user (Alt+F4, the window manager) the window stays; it sits in the middle of
    // the screen wherever its owner is.
    void centredAndOnlyTheFourthTickCloses() {
        TestDienste dienste;
        QWidget besitzer;
        besitzer.setGeometry(10, 10, 300, 200);
        besitzer.show();
        frmRichtig f(practice::bewertung(0, 0), &besitzer);
        bool geschlossen = true;
        bool sichtbar = false;
        QPoint mitte;
        QTimer::singleShot(0, &f, [&] {
            mitte = f.frameGeometry().center();
            geschlossen = f.close();
            sichtbar = f.isVisible();
            for (int takt = 0; takt < 4; ++takt)
                f.Timer1_Timer();
            QTimer::singleShot(0, &f, [&] { f.done(99); });
        });
        QCOMPARE(f.exec(), 0);
        QCOMPARE(mitte, besitzer.screen()->availableGeometry().center());
        QVERIFY(!geschlossen);
        QVERIFY(sichtbar);
        QVERIFY(f.isHidden());
    }
};

QTEST_MAIN(TestFrmRichtig)
#include "tst_frmrichtig.moc"
