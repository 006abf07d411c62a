#include "TestDienste.h"
#include "shell/mdlHilfe.h"
#include "ui/qt/Formular.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with a text box, the help key and the exit confirmation of the main windows.
class Hauptfenster : public ui::Formular {
public:
    Hauptfenster() {
        gestalten(QStringLiteral("Test"), 3000, 1500, ui::Rahmen::MitTitel);
        setzeTastenvorschau();
        eingabe = new QLineEdit(this);
    }
    QLineEdit* eingabe;

protected:
    void Form_KeyDown(int& KeyCode, int) override { Hilfetaste(KeyCode, themaWillkommen); }
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override { Beendenabfrage(Cancel, UnloadMode); }
};

} // namespace

class TestFormular : public QObject {
    Q_OBJECT
private slots:
    void fixedSizeFromTwips() {
        TestDienste dienste;
        Hauptfenster f;
        QCOMPARE(f.size(), QSize(200, 100));
    }

    void helpKeyIsSwallowed() {
        TestDienste dienste;
        Hauptfenster f;
        f.show();
        f.eingabe->setFocus();
        QTest::keyClick(f.eingabe, Qt::Key_F1);
        QTest::keyClick(f.eingabe, Qt::Key_X);
        QCOMPARE(dienste.hilfethemen, QStringList{themaWillkommen});
        QCOMPARE(f.eingabe->text(), QStringLiteral("x"));
    }

    void emptyTopicOpensStartPage() {
        TestDienste dienste;
        HilfeAnzeigen(QString());
        QCOMPARE(dienste.hilfethemen, QStringList{QString()});
    }

    void escapeNeverCloses() {
        TestDienste dienste;
        Hauptfenster f;
        f.show();
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QVERIFY(dienste.fragen.isEmpty());
    }

    void closeByUserAsks_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<int>("ende");
        QTest::newRow("Ja ends the program") << int(ui::Ja) << false << 1;
        QTest::newRow("Nein keeps the window") << int(ui::Nein) << true << 0;
    }
    void closeByUserAsks() {
        QFETCH(int, antwort);
        QFETCH(bool, bleibt);
        QFETCH(int, ende);
        TestDienste dienste;
        dienste.antworten = {antwort};
        Hauptfenster f;
        f.show();
        f.eingabe->setText(QStringLiteral("Lisa"));
        f.close();
        QCOMPARE(f.isVisible(), bleibt);
        QCOMPARE(dienste.endeAufrufe, ende);
        QCOMPARE(f.eingabe->text(), QStringLiteral("Lisa"));
        QCOMPARE(dienste.fragen.size(), 1);
        QCOMPARE(dienste.fragen.first().text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
        QCOMPARE(dienste.fragen.first().titel, QStringLiteral("Sicherheitsabfrage"));
    }

    void unloadByProgramAsksNothing() {
        TestDienste dienste;
        bool cancel = false;
        Beendenabfrage(cancel, 1);
        QVERIFY(!cancel);
        QVERIFY(dienste.fragen.isEmpty());
        QCOMPARE(dienste.endeAufrufe, 0);
    }
};

QTEST_MAIN(TestFormular)
#include "tst_formular.moc"
