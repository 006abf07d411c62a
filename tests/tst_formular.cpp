#include "TestDienste.h"
#include "ui/mdlHilfe.h"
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
        setzeHilfethema(themaWillkommen);
        setzeBeendenFragen(true);
        eingabe = new QLineEdit(this);
    }
    QLineEdit* eingabe;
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
        QTest::addColumn<ui::Antwort>("antwort");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<int>("ende");
        QTest::addColumn<int>("geschlossen");
        QTest::newRow("Ja ends the program") << ui::Antwort::Ja << false << 1 << 1;
        QTest::newRow("Nein keeps the window") << ui::Antwort::Nein << true << 0 << 0;
    }
    void closeByUserAsks() {
        QFETCH(ui::Antwort, antwort);
        QFETCH(bool, bleibt);
        QFETCH(int, ende);
        QFETCH(int, geschlossen);
        TestDienste dienste;
        dienste.antworten = {antwort};
        Hauptfenster f;
        QSignalSpy signal(&f, &ui::Formular::vomBenutzerGeschlossen);
        f.show();
        f.eingabe->setText(QStringLiteral("Lisa"));
        f.close();
        QCOMPARE(f.isVisible(), bleibt);
        QCOMPARE(dienste.endeAufrufe, ende);
        QCOMPARE(signal.count(), geschlossen);
        QCOMPARE(f.eingabe->text(), QStringLiteral("Lisa"));
        QCOMPARE(dienste.fragen.size(), 1);
        QCOMPARE(dienste.fragen.first().text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
        QCOMPARE(dienste.fragen.first().titel, QStringLiteral("Sicherheitsabfrage"));
    }
};

QTEST_MAIN(TestFormular)
#include "tst_formular.moc"
