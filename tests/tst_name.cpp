#include "TestDienste.h"
#include "flow/Fluss.h"
#include "screens/frmName.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/mdlHilfe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestName : public QObject {
    Q_OBJECT
private slots:
    void init() { variablen() = Variablen{}; }
    void cleanup() { formulare().alleEntladen(); }

    // Typed name and class, then a grade and a group button (-1: none), then more typing
    // into the class box; "Weiter" stores what the boxes hold.
    void nameAndClass_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<QString>("erwarteteKlasse");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("empty name keeps Weiter disabled")
            << QString() << QStringLiteral("3b") << -1 << -1 << QString() << QStringLiteral("3b") << false;
        QTest::newRow("a name of spaces enables it")
            << QStringLiteral("  ") << QString() << -1 << -1 << QString() << QString() << true;
        QTest::newRow("grade only") << QStringLiteral("Lea") << QString() << 3 << -1 << QString()
                                    << QStringLiteral("4 ") << true;
        QTest::newRow("group only") << QStringLiteral("Lea") << QString() << -1 << 2 << QString()
                                    << QStringLiteral(" c") << true;
        QTest::newRow("grade 10 with group j")
            << QStringLiteral("Lea") << QString() << 9 << 9 << QString() << QStringLiteral("10 j") << true;
        QTest::newRow("a click replaces the typed class")
            << QStringLiteral("Lea") << QStringLiteral("7x") << 2 << -1 << QString() << QStringLiteral("3 ")
            << true;
        QTest::newRow("typing after clicking changes the text")
            << QStringLiteral("Lea") << QString() << 1 << 0 << QStringLiteral("z") << QStringLiteral("2 az")
            << true;
    }
    void nameAndClass() {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(int, stufe);
        QFETCH(int, gruppe);
        QFETCH(QString, danach);
        QFETCH(QString, erwarteteKlasse);
        QFETCH(bool, weiter);
        TestDienste dienste;
        frmName& f = formulare().Name.laden();
        f.show();
        QVERIFY(!f.cmdWeiter->isEnabled());
        QTest::keyClicks(f.txtName, name);
        QTest::keyClicks(f.txtKlasse, klasse);
        if (stufe >= 0)
            f.klassenstufe.at(static_cast<std::size_t>(stufe))->click();
        if (gruppe >= 0)
            f.optKlassengruppe.at(static_cast<std::size_t>(gruppe))->click();
        QTest::keyClicks(f.txtKlasse, danach);

        QCOMPARE(f.txtKlasse->text(), erwarteteKlasse);
        QCOMPARE(f.cmdWeiter->isEnabled(), weiter);
        if (stufe >= 0)
            QVERIFY(f.klassenstufe.at(static_cast<std::size_t>(stufe))->isChecked());
        if (!weiter)
            return;
        f.cmdWeiter->click();
        QCOMPARE(variablen().strName, name);
        QCOMPARE(variablen().strKlasse, erwarteteKlasse);
        QCOMPARE(variablen().strProtokoll,
                 name + QLatin1Char(' ') + erwarteteKlasse + QStringLiteral("\r\n"));
    }

    // With a class list, the first letters typed offer its names whatever their case; picking one
    // fills the class, and of a name in two classes the class is left to the child.
    void classListOffersNames_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("angeboten");
        QTest::addColumn<QString>("name");   // after picking the first offer
        QTest::addColumn<QString>("klasse"); // after picking the first offer
        QTest::newRow("first letters, small")
            << QStringLiteral("li") << QStringList{QStringLiteral("Lisa Berg")} << QStringLiteral("Lisa Berg")
            << QStringLiteral("2b");
        QTest::newRow("umlaut as typed")
            << QStringLiteral(u"öz") << QStringList{QStringLiteral(u"Özlem Çelik")}
            << QStringLiteral(u"Özlem Çelik") << QStringLiteral("2b");
        QTest::newRow("several, in German order")
            << QStringLiteral("o") << QStringList{QStringLiteral("Oskar"), QStringLiteral("Otto")}
            << QStringLiteral("Oskar") << QStringLiteral("1a");
    }
    void classListOffersNames() {
        QFETCH(QString, getippt);
        QFETCH(QStringList, angeboten);
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        frmName f(QString(), QStringLiteral("1a"));
        f.setzeKlassenliste({{QStringLiteral("Lisa Berg"), QStringLiteral("2b")},
                             {QStringLiteral("Otto"), QStringLiteral("2b")},
                             {QStringLiteral(u"Özlem Çelik"), QStringLiteral("2b")},
                             {QStringLiteral("Oskar"), QStringLiteral("2b")},
                             {QStringLiteral("Oskar"), QStringLiteral("3a")}});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.txtName->setFocus();
        // Typed key by key as a keyboard sends them, umlauts included.
        for (const QChar c : getippt)
            QTest::sendKeyEvent(QTest::Click, f.txtName, static_cast<Qt::Key>(c.toUpper().unicode()), c,
                                Qt::NoModifier);
        QStringList namen;
        for (int i = 0; f.namensvorschlag->setCurrentRow(i); ++i)
            namen << f.namensvorschlag->currentCompletion();
        QCOMPARE(namen, angeboten);
        QVERIFY(f.namensvorschlag->popup()->isVisible());
        QTest::keyClick(f.namensvorschlag->popup(), Qt::Key_Down);
        QTest::keyClick(f.namensvorschlag->popup(), Qt::Key_Return);
        QCOMPARE(f.txtName->text(), name);
        QCOMPARE(f.txtKlasse->text(), klasse);
    }

    void withoutClassListNoOffer() {
        frmName f{QString(), QString()};
        QVERIFY(!f.txtName->completer());
        QTest::keyClicks(f.txtName, QStringLiteral("Li"));
        QCOMPARE(f.txtName->text(), QStringLiteral("Li"));
    }

    void deletingTheNameDisablesWeiter() {
        TestDienste dienste;
        frmName& f = formulare().Name.laden();
        QTest::keyClick(f.txtName, Qt::Key_A);
        QVERIFY(f.cmdWeiter->isEnabled());
        QTest::keyClick(f.txtName, Qt::Key_Backspace);
        QVERIFY(!f.cmdWeiter->isEnabled());
    }

    void oneGradeAtATime() {
        TestDienste dienste;
        frmName& f = formulare().Name.laden();
        f.klassenstufe[2]->click();
        f.klassenstufe[4]->click();
        QVERIFY(!f.klassenstufe[2]->isChecked());
        QCOMPARE(f.txtKlasse->text(), QStringLiteral("5 "));
    }

    void weiterHidesBeforeTheTimeWindow() {
        TestDienste dienste;
        frmName& f = formulare().Name.laden();
        f.show();
        bool nameSichtbar = true;
        dienste.beiModal = [&](QDialog&) { nameSichtbar = f.isVisible(); };
        QTest::keyClicks(f.txtName, QStringLiteral("Tom"));
        f.cmdWeiter->click();
        QCOMPARE(dienste.modal, QStringList{QStringLiteral("frmZeit")});
        QVERIFY(!nameSichtbar);
        QCOMPARE(variablen().strProtokoll, QStringLiteral("Tom \r\n"));
    }

    // What the next opening shows after "Zurück" or "Abbrechen".
    void reopening_data() {
        QTest::addColumn<bool>("zurueckVorher");
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stufeGewaehlt");
        QTest::newRow("Zurück keeps everything") << true << false << QStringLiteral("Annabel") << true;
        QTest::newRow("Abbrechen restores the last stored name")
            << true << true << QStringLiteral("Anna") << false;
        QTest::newRow("Abbrechen without a stored name") << false << true << QString() << false;
    }
    void reopening() {
        QFETCH(bool, zurueckVorher);
        QFETCH(bool, abbrechen);
        QFETCH(QString, name);
        QFETCH(bool, stufeGewaehlt);
        TestDienste dienste;
        frmName* f = &formulare().Name.laden();
        f->show();
        QTest::keyClicks(f->txtName, QStringLiteral("Anna"));
        if (zurueckVorher) {
            f->cmdZurueck->click();
            QVERIFY(!f->isVisible());
            f->show();
        }
        QTest::keyClicks(f->txtName, QStringLiteral("bel"));
        f->klassenstufe[0]->click();
        if (abbrechen)
            f->cmdAbbrechen->click();
        else
            f->cmdZurueck->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(formulare().Name.geladen() == nullptr, abbrechen);

        f = &formulare().Name.laden();
        QCOMPARE(f->txtName->text(), name);
        QCOMPARE(f->cmdWeiter->isEnabled(), !name.isEmpty());
        QCOMPARE(f->klassenstufe[0]->isChecked(), stufeGewaehlt);
    }

    // "Weiter" leads the tab order: it has the focus whenever a restored name enables it.
    void focusAtOpening_data() {
        QTest::addColumn<QString>("gespeicherterName");
        QTest::addColumn<bool>("weiterHatFokus");
        QTest::newRow("no stored name: the name box") << QString() << false;
        QTest::newRow("a stored name: Weiter") << QStringLiteral("Anna") << true;
    }
    void focusAtOpening() {
        QFETCH(QString, gespeicherterName);
        QFETCH(bool, weiterHatFokus);
        TestDienste dienste;
        variablen().strName = gespeicherterName;
        frmName& f = formulare().Name.laden();
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.focusWidget(), weiterHatFokus ? static_cast<QWidget*>(f.cmdWeiter) : f.txtName);
    }
};

QTEST_MAIN(TestName)
#include "tst_name.moc"
