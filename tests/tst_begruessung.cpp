#include "TestDienste.h"
#include "flow/Fluss.h"
#include "practice/Wertung.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QLabel>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

class TestBegruessung : public QObject {
    Q_OBJECT
private slots:
    void init() { variablen() = Variablen{}; }
    void cleanup() { formulare().alleEntladen(); }

    void startUp() {
        TestDienste dienste;
        frmBegruessung& f = formulare().Begruessung.laden();
        f.show();
        QCOMPARE(f.lblVersion->text(), QStringLiteral("K5R7E31"));
        QVERIFY(f.Timer1->isActive());
        QCOMPARE(f.Timer1->interval(), 3000);
        QVERIFY(f.Timer1->isSingleShot());
        QVERIFY(!formulare().Auswahl.geladen());

        f.Timer1_Timer();
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(!f.isVisible());
        frmAuswahl* auswahl = formulare().Auswahl.geladen();
        QVERIFY(auswahl);
        QVERIFY(auswahl->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!formulare().Begruessung.geladen());
    }

    // Once the start-up window has been painted, its three seconds render the pictures of
    // every window that follows: none of those windows renders one itself.
    void followingWindowsFindTheirPicturesReady() {
        TestDienste dienste;
        QPixmapCache::clear();
        const int vorher = ui::gerenderteBilder();
        frmBegruessung& f = formulare().Begruessung.laden();
        f.show();
        // Its own picture and the nine of the windows that follow.
        QTRY_COMPARE(ui::gerenderteBilder(), vorher + 10);
        const int nachStart = ui::gerenderteBilder();
        QVERIFY(f.Timer1->isActive());

        std::vector<std::unique_ptr<QWidget>> eigene;
        eigene.emplace_back(new frmRichtig(practice::bewertung(0, 0)));
        const QList<QWidget*> fenster{&formulare().Auswahl.laden(), &formulare().Name.laden(),
                                      &formulare().Zeit.laden(),    &formulare().Uebungsfenster.laden(),
                                      eigene.back().get(),          &formulare().Auswertung.laden()};
        for (QWidget* w : fenster) {
            QVERIFY(!w->grab().isNull());
            QCOMPARE(ui::gerenderteBilder(), nachStart);
        }
        // Without the prepared pictures the same window renders its four itself: the count
        // catches a picture the start-up forgot, or one drawn at another size.
        QPixmapCache::clear();
        formulare().Auswahl.geladen()->grab();
        QCOMPARE(ui::gerenderteBilder(), nachStart + 4);
    }

    // Without time left on its timer (closed early, or about to end) it begins no picture.
    void noPictureWithoutTimeLeft() {
        TestDienste dienste;
        QPixmapCache::clear();
        const int vorher = ui::gerenderteBilder();
        frmBegruessung& f = formulare().Begruessung.laden();
        f.Timer1->stop();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // Its own picture only.
        QCOMPARE(ui::gerenderteBilder(), vorher + 1);
    }

    void closedEarlyEndsTheProgram() {
        TestDienste dienste;
        frmBegruessung& f = formulare().Begruessung.laden();
        f.show();
        f.close();
        QCOMPARE(dienste.endeAufrufe, 1);
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(!formulare().Auswahl.geladen());
        QVERIFY(dienste.fragen.isEmpty());
    }
};

QTEST_MAIN(TestBegruessung)
#include "tst_begruessung.moc"
