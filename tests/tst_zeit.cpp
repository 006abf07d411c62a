/*
 * Qt Test suite for the practice-time dialog frmZeit and its minutes rule. Table-driven tests
 * first check the rule's pure functions (Minutenwert, GanzeMinuten, Minutenregel, OptionGeklickt).
 * Later tests drive a real frmZeit with clicks, typed keys and pastes, then compare the box text,
 * the selected option, variablen().intUebungszeit and whether Weiter is enabled. init and cleanup
 * reset the shared variables and unload every form, so rows do not affect each other. The widget
 * tests keep a TestDienste alive; in the reopening test its beiModal hook runs while the dialog is
 * shown modally.
 */
#include "TestDienste.h"
#include "flow/Fluss.h"
#include "practice/Uebungszeit.h"
#include "screens/frmAuswahl.h"
#include "screens/frmName.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Formular.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Stands for "no option" in the tables and in gewaehlteOption, and for "no click" in the vorher
// and danach columns. It is -1 because option indices start at 0.
constexpr int keine = -1;

// Sends each character as a separate key click, so the line edit's own key handling and the
// minutes rule see every keystroke. '\b' is mapped to Backspace so the data tables can express
// erasing inside a plain string.
void tippen(QLineEdit* feld, const QString& tasten) {
    for (const QChar taste : tasten) {
        if (taste == QLatin1Char('\b'))
            QTest::keyClick(feld, Qt::Key_Backspace);
        else
            QTest::keyClick(feld, taste.toLatin1());
    }
}

// Returns the index of the first checked radio button in optZeit, or keine if none is checked. The
// option numbers in the tables are positions in optZeit.
int gewaehlteOption(const frmZeit& f) {
    for (std::size_t i = 0; i < f.optZeit.size(); ++i)
        if (f.optZeit[i]->isChecked())
            return static_cast<int>(i);
    return keine;
}

} // namespace

class TestZeit : public QObject {
    Q_OBJECT
private slots:
    // Resets the global variables to their defaults, so an intUebungszeit set by one row does not
    // leak into the next.
    void init() { variablen() = Variablen{}; }
    // Unloads every form, so no dialog keeps its selection or box text into the next row.
    void cleanup() { formulare().alleEntladen(); }

    // Minutenwert reads the number at the start of the text, and 0 if there is none. GanzeMinuten
    // rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
    void minutesValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("minuten");
        QTest::newRow("empty") << QString() << 0.0 << 0;
        QTest::newRow("leading zero") << QStringLiteral("015") << 15.0 << 15;
        QTest::newRow("caption of an option") << QStringLiteral("30 min") << 30.0 << 30;
        QTest::newRow("no number at the start") << QStringLiteral("ohne Zeitbegrenzung") << 0.0 << 0;
        QTest::newRow("a half goes down to even") << QStringLiteral("2.5") << 2.5 << 2;
        QTest::newRow("a half goes up to even") << QStringLiteral("3.5") << 3.5 << 4;
    }
    void minutesValue() {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QFETCH(int, minuten);
        QCOMPARE(Minutenwert(text), wert);
        QCOMPARE(GanzeMinuten(Minutenwert(text)), minuten);
    }

    // The rule alone: the box's new text and the option selected before it changed.
    void minutesRuleDecides_data() {
        // Text typed into the box, or empty for an emptied box.
        QTest::addColumn<QString>("text");
        // Index of the option selected before the change, or keine.
        QTest::addColumn<int>("vorher");
        // Text the box should hold after the rule; it can differ from what was typed, for example
        // "015" is rewritten to "15".
        QTest::addColumn<QString>("bleibt");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("zeit");
        QTest::addColumn<bool>("weiter");
        // From the row names: 0 is 5 min, 2 is 15 min, 3 is 20 min, 5 is 30 min, 8 is 45 min and 9
        // is ohne Zeitbegrenzung.
        QTest::newRow("a fixed time selects its option")
            << QStringLiteral("45") << keine << QStringLiteral("45") << 8 << 45 << true;
        QTest::newRow("015 selects 15 min and is written anew")
            << QStringLiteral("015") << keine << QStringLiteral("15") << 2 << 15 << true;
        // "015" is only rewritten when the rule itself selects 15 min; if option 2 was already
        // selected, the typed text is left as it is.
        QTest::newRow("015 stays while 15 min is already selected")
            << QStringLiteral("015") << 2 << QStringLiteral("015") << 2 << 15 << true;
        QTest::newRow("another number clears a fixed time")
            << QStringLiteral("7") << 3 << QStringLiteral("7") << keine << 7 << true;
        QTest::newRow("a number clears ohne Zeitbegrenzung")
            << QStringLiteral("7") << 9 << QStringLiteral("7") << keine << 7 << true;
        QTest::newRow("0 keeps ohne Zeitbegrenzung")
            << QStringLiteral("0") << 9 << QStringLiteral("0") << 9 << 0 << true;
        // 0 only counts as a valid time together with ohne Zeitbegrenzung; otherwise Weiter is
        // disabled.
        QTest::newRow("0 without ohne Zeitbegrenzung blocks Weiter")
            << QStringLiteral("0") << keine << QStringLiteral("0") << keine << 0 << false;
        QTest::newRow("60 is the highest time")
            << QStringLiteral("60") << keine << QStringLiteral("60") << keine << 60 << true;
        // 60 is the upper limit, so 61 empties the box, stores 0 and disables Weiter.
        QTest::newRow("61 empties the box")
            << QStringLiteral("61") << keine << QString() << keine << 0 << false;
        QTest::newRow("61 clears ohne Zeitbegrenzung")
            << QStringLiteral("61") << 9 << QString() << keine << 0 << false;
        QTest::newRow("an empty box clears 20 min") << QString() << 3 << QString() << keine << 0 << false;
        QTest::newRow("an empty box keeps ohne Zeitbegrenzung")
            << QString() << 9 << QString() << 9 << 0 << true;
    }
    void minutesRuleDecides() {
        QFETCH(QString, text);
        QFETCH(int, vorher);
        QFETCH(QString, bleibt);
        QFETCH(int, option);
        QFETCH(int, zeit);
        QFETCH(bool, weiter);
        // The whole Zeitwahl is compared at once: text, option, minutes as qint16, and the Weiter
        // state. The extra parentheses keep the braces' commas from splitting the macro arguments.
        QCOMPARE(Minutenregel(text, vorher), (Zeitwahl{bleibt, option, static_cast<qint16>(zeit), weiter}));
    }

    // Clicking an option writes its minutes into the box. Ohne Zeitbegrenzung empties the box and
    // stores 0.
    void optionClicked_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeit");
        QTest::newRow("5 min") << 0 << QStringLiteral("5") << 5;
        QTest::newRow("45 min") << 8 << QStringLiteral("45") << 45;
        QTest::newRow("ohne Zeitbegrenzung") << 9 << QString() << 0;
    }
    void optionClicked() {
        QFETCH(int, option);
        QFETCH(QString, text);
        QFETCH(int, zeit);
        // Weiter is expected to be enabled after any option click, so it is fixed to true here
        // rather than read from the table.
        QCOMPARE(OptionGeklickt(option), (Zeitwahl{text, option, static_cast<qint16>(zeit), true}));
    }

    // An option clicked first, then keys typed into the box ('\b' is Backspace), then an
    // option clicked after them.
    void minutesRule_data() {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<int>("danach");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("zeit");
        QTest::addColumn<bool>("weiter");
        // Two Backspaces erase the "15" that the box shows when the dialog first opens, so the
        // typed digits start from an empty box.
        const QString leeren = QStringLiteral("\b\b");
        QTest::newRow("first opening")
            << keine << QString() << keine << QStringLiteral("15") << 2 << 15 << true;
        QTest::newRow("clicking 30 min")
            << 5 << QString() << keine << QStringLiteral("30") << 5 << 30 << true;
        QTest::newRow("ohne Zeitbegrenzung empties the box")
            << 9 << QString() << keine << QString() << 9 << 0 << true;
        QTest::newRow("4 selects nothing")
            << keine << leeren + QStringLiteral("4") << keine << QStringLiteral("4") << keine << 4 << true;
        QTest::newRow("4 then 5 gives 45 min")
            << keine << leeren + QStringLiteral("45") << keine << QStringLiteral("45") << 8 << 45 << true;
        QTest::newRow("6 then 1 empties the box")
            << keine << leeren + QStringLiteral("61") << keine << QString() << keine << 0 << false;
        QTest::newRow("60 is accepted")
            << keine << leeren + QStringLiteral("60") << keine << QStringLiteral("60") << keine << 60 << true;
        QTest::newRow("015 becomes 15")
            << keine << leeren + QStringLiteral("015") << keine << QStringLiteral("15") << 2 << 15 << true;
        QTest::newRow("7 clears ohne Zeitbegrenzung")
            << 9 << QStringLiteral("7") << keine << QStringLiteral("7") << keine << 7 << true;
        QTest::newRow("0 keeps ohne Zeitbegrenzung")
            << 9 << QStringLiteral("0") << keine << QStringLiteral("0") << 9 << 0 << true;
        QTest::newRow("erasing with 20 min") << 3 << leeren << keine << QString() << keine << 0 << false;
        // After erasing, the box is empty and Weiter is off; clicking ohne Zeitbegrenzung then
        // turns Weiter back on without putting text in the box.
        QTest::newRow("ohne Zeitbegrenzung after erasing")
            << keine << leeren << 9 << QString() << 9 << 0 << true;
        // A rejected letter leaves the opening "15" and its option untouched.
        QTest::newRow("a letter is discarded")
            << keine << QStringLiteral("a") << keine << QStringLiteral("15") << 2 << 15 << true;
    }
    void minutesRule() {
        QFETCH(int, vorher);
        QFETCH(QString, tasten);
        QFETCH(int, danach);
        QFETCH(QString, text);
        QFETCH(int, option);
        QFETCH(int, zeit);
        QFETCH(bool, weiter);
        TestDienste dienste;
        frmZeit& f = formulare().Zeit.laden();
        f.show();
        // The click before, the keys, then the click after must happen in this order, matching the
        // table's columns.
        if (vorher != keine)
            f.optZeit.at(static_cast<std::size_t>(vorher))->click();
        tippen(f.txtMinuten, tasten);
        if (danach != keine)
            f.optZeit.at(static_cast<std::size_t>(danach))->click();
        QCOMPARE(f.txtMinuten->text(), text);
        QCOMPARE(gewaehlteOption(f), option);
        QCOMPARE(variablen().intUebungszeit, zeit);
        QCOMPARE(f.cmdweiter->isEnabled(), weiter);
    }

    // intUebungszeit is preset to 33, which the rule would replace. A letter, a space and a minus
    // are all refused, so the box keeps "15" and 33 survives. This shows that refused keys never
    // reach the rule.
    void letterDoesNotRunTheRule() {
        TestDienste dienste;
        frmZeit& f = formulare().Zeit.laden();
        f.show();
        variablen().intUebungszeit = 33;
        tippen(f.txtMinuten, QStringLiteral("x -"));
        QCOMPARE(f.txtMinuten->text(), QStringLiteral("15"));
        QCOMPARE(variablen().intUebungszeit, 33);
    }

    // Pasted text replaces the whole box; only a plain run of digits gets in.
    void paste_data() {
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeit");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("digits are taken") << QStringLiteral("45") << QStringLiteral("45") << 45 << true;
        QTest::newRow("a sign is refused") << QStringLiteral("-5") << QStringLiteral("15") << 15 << true;
        QTest::newRow("a fraction is refused") << QStringLiteral("2.5") << QStringLiteral("15") << 15 << true;
        QTest::newRow("digits and letters are refused")
            << QStringLiteral("12a") << QStringLiteral("15") << 15 << true;
        // 99999999999 is beyond qint16's maximum of 32767, so the box is emptied, 0 is stored and
        // Weiter is disabled, instead of the paste being refused.
        QTest::newRow("beyond 16 bits is emptied")
            << QStringLiteral("99999999999") << QString() << 0 << false;
    }
    void paste() {
        QFETCH(QString, eingefuegt);
        QFETCH(QString, text);
        QFETCH(int, zeit);
        QFETCH(bool, weiter);
        TestDienste dienste;
        frmZeit& f = formulare().Zeit.laden();
        f.show();
        QApplication::clipboard()->setText(eingefuegt);
        // Selecting everything makes the paste replace the box instead of inserting at the cursor
        // next to "15".
        f.txtMinuten->selectAll();
        f.txtMinuten->paste();
        QCOMPARE(f.txtMinuten->text(), text);
        QCOMPARE(variablen().intUebungszeit, zeit);
        QCOMPARE(f.cmdweiter->isEnabled(), weiter);
    }

    // Through the name window's "Weiter": 30 min chosen, then "Zurück" or "Abbrechen", then
    // the name window's "Weiter" once more.
    void reopening_data() {
        QTest::addColumn<bool>("abbrechen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("zeit");
        QTest::newRow("after Zurück the earlier choice") << false << QStringLiteral("30") << 5 << 30;
        QTest::newRow("after Abbrechen from 15 min") << true << QStringLiteral("15") << 2 << 15;
    }
    void reopening() {
        QFETCH(bool, abbrechen);
        QFETCH(QString, text);
        QFETCH(int, option);
        QFETCH(int, zeit);
        TestDienste dienste;
        frmAuswahl& auswahl = formulare().Auswahl.laden();
        auswahl.show();
        frmName& name = formulare().Name.laden();
        QTest::keyClicks(name.txtName, QStringLiteral("Ida"));

        bool auswahlSichtbar = false;
        // Runs while the dialog is modal: it chooses 30 min, then leaves by Zurück or Abbrechen.
        // The selection window's visibility is recorded at that moment, inside the modal call.
        dienste.beiModal = [&](QDialog& fenster) {
            auto& f = dynamic_cast<frmZeit&>(fenster);
            f.optZeit[5]->click();
            (abbrechen ? f.cmdAbbrechen : f.cmdZurueck)->click();
            auswahlSichtbar = auswahl.isVisible();
        };
        name.cmdWeiter_Click();
        QVERIFY(auswahlSichtbar);
        QCOMPARE(variablen().intUebungszeit, 30);
        // Processes pending deferred deletions, so the next check sees whether Abbrechen removed
        // the Zeit form; after Zurück it is still loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(formulare().Zeit.geladen() == nullptr, abbrechen);

        QString gesehenerText;
        int gesehen = keine;
        // The second opening only records what the dialog shows. After Zurück that is the kept 30
        // min; after Abbrechen it is a new form's 15 min, which also resets intUebungszeit to 15.
        dienste.beiModal = [&](QDialog& fenster) {
            auto& f = dynamic_cast<frmZeit&>(fenster);
            gesehenerText = f.txtMinuten->text();
            gesehen = gewaehlteOption(f);
        };
        name.cmdWeiter_Click();
        QCOMPARE(gesehenerText, text);
        QCOMPARE(gesehen, option);
        QCOMPARE(variablen().intUebungszeit, zeit);
    }

    // Weiter hides both the time dialog and the selection window but keeps the Zeit form loaded.
    void weiterHidesTheDialogsAndTheSelection() {
        TestDienste dienste;
        frmAuswahl& auswahl = formulare().Auswahl.laden();
        auswahl.show();
        frmZeit& f = formulare().Zeit.laden();
        f.show();
        f.cmdweiter->click();
        QVERIFY(!f.isVisible());
        QVERIFY(!auswahl.isVisible());
        QVERIFY(formulare().Zeit.geladen());
    }

    // The captions are drawn in the designed font beside the round mark; none may be cut off.
    void everyOptionCaptionFits() {
        ui::schriftenEinrichten();
        const frmZeit& f = formulare().Zeit.laden();
        for (const QRadioButton* option : f.optZeit) {
            QStyleOptionButton stil;
            stil.initFrom(option);
            stil.text = option->text();
            // SE_RadioButtonContents is the area beside the round mark where the caption goes. The
            // caption's advance width must fit in it, and a failure names the caption.
            const QRect platz =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &stil, option);
            QVERIFY2(QFontMetrics(option->font()).horizontalAdvance(option->text()) <= platz.width(),
                     qPrintable(option->text()));
        }
    }
};

// QTEST_MAIN supplies the application object that the widgets need. The moc include is required
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestZeit)
#include "tst_zeit.moc"
