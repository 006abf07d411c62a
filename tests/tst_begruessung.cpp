#include "TestDienste.h"
#include "flow/Fluss.h"
#include "screens/frmAuswahl.h"
#include "screens/frmBegruessung.h"
#include "state/Variablen.h"
#include "ui/mdlHilfe.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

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
