#include "TestDienste.h"
#include "TestSprecher.h"
#include "Testeinstellungen.h"
#include "exercise/Tastatur.h"
#include "flow/Fluss.h"
#include "screens/Farben.h"
#include "screens/frmAnzeige.h"
#include "screens/frmAuswertung.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "state/Variablen.h"
#include "ui/Klassenordner.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Ziehen.h"

#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A freshly read exercise file with these tasks.
void dateiGelesen(const QStringList& aufgaben, qint16 uebungszeit = 0) {
    variablen() = Variablen{};
    Variablen& v = variablen();
    v.intAufgabenzahl = static_cast<qint16>(aufgaben.size());
    v.strAufgabe = QStringList{QString()} + aufgaben;
    v.intReihenfolge = QList<qint16>(aufgaben.size() + 1);
    v.intUebungszeit = uebungszeit;
}

int taste(QChar zeichen) {
    return static_cast<int>(exercise::tastenzeichen.indexOf(zeichen));
}

// The practice window of the flow, loaded but not shown, so that its end leads on.
frmUebung& laden() {
    return formulare().Uebungsfenster.laden();
}

// Drags key `taste` over the shown window to `punkt` and releases it there; true when something
// took the drop.
bool ablegen(QWidget& fenster, QPoint punkt, int taste) {
    const std::unique_ptr<QMimeData> daten(ui::Zugtaste::mimeDaten(taste));
    QDragEnterEvent hinein(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster.windowHandle(), &hinein);
    if (!hinein.isAccepted())
        return false;
    QDropEvent los(punkt, Qt::CopyAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenster.windowHandle(), &los);
    return los.isAccepted();
}

// The three ways a child places a letter with tapping on.
enum class Weg { Ziehen, Antippen, Tippen };

// Places `zeichen` on the slot that is due, the way given, and lets the window's queued calls run.
void legen(frmUebung& f, Weg weg, QChar zeichen) {
    const int stelle = variablen().intStelle;
    switch (weg) {
    case Weg::Ziehen:
        QVERIFY(ablegen(f, f.pctZ.at(stelle)->geometry().center(), taste(zeichen)));
        break;
    case Weg::Antippen:
        QTest::mouseClick(f.cmdB.at(taste(zeichen)), Qt::LeftButton);
        QTest::mouseClick(f.pctZ.at(stelle), Qt::LeftButton);
        break;
    case Weg::Tippen:
        QTest::keyClicks(&f, QString(zeichen));
        break;
    }
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Weg)

class TestFrmUebung : public QObject {
    Q_OBJECT
private slots:
    void init() { variablen() = Variablen{}; }
    void cleanup() {
        formulare().Uebungsfenster.entladen();
        formulare().Auswertung.entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void tilesLieOverSlots() {
        TestDienste dienste;
        frmUebung& f = laden();
        for (int i = 0; i < exercise::stellenzahl; ++i) {
            QCOMPARE(f.cmdL.at(i)->geometry(), f.pctZ.at(i)->geometry());
            QVERIFY(f.cmdL.at(i)->isHidden());
            QCOMPARE(f.cmdL.at(i)->text(), QStringLiteral("?"));
            QVERIFY(f.pctZ.at(i)->acceptDrops());
            QVERIFY(!f.cmdL.at(i)->acceptDrops());
        }
        QCOMPARE(f.pctZ.at(0)->geometry().left(), ui::twips(1200));
        QCOMPARE(f.pctZ.at(19)->geometry().right() + 1, ui::twips(10815));
    }

    void windowAsOpened() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        UebungOeffnen();
        frmUebung* f = formulare().Uebungsfenster.geladen();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!f->isModal());
        QCOMPARE(f->windowTitle(), QStringLiteral("Morvilo"));
        QCOMPARE(f->size(), QSize(800, 600));
        QVERIFY(f->fraStart->isVisible());
        QVERIFY(!f->fraMeldungen->isVisible());
        QCOMPARE(f->Label4->text(), ui::slogan);
        QCOMPARE(f->lblZeit->text(), QStringLiteral("00:00"));
        QCOMPARE(f->lblAufgnr->text(), QStringLiteral("1. Aufgabe"));
        QCOMPARE(f->lblZeitbegrenzung->text(), QStringLiteral("1 Aufgaben"));
        QCOMPARE(ui::farbe(f->fraStart), farbe::hellgelb);
        for (const QPushButton* taste : f->cmdB)
            QCOMPARE(ui::farbe(taste), farbe::orange);
    }

    // --- Drag and drop ---

    void dropOnSlotIsJudgedAfterTheDrag() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung& f = laden();
        f.show();
        f.cmdStart_Click();
        QVERIFY(ablegen(f, f.pctZ.at(0)->geometry().center(), taste(u'H')));
        QVERIFY(f.cmdL.at(0)->isHidden());
        QCoreApplication::processEvents();
        QVERIFY(!f.cmdL.at(0)->isHidden());
        QVERIFY(ablegen(f, f.pctZ.at(1)->geometry().center(), taste(u'x')));
        QCoreApplication::processEvents();
        QCOMPARE(formulare().uebungslauf().ergebnis().fehlerliste, QStringList{QStringLiteral("Hx (Haus)")});
    }

    void dropElsewhereDoesNothing_data() {
        QTest::addColumn<QString>("ziel");
        QTest::newRow("on a placed tile") << QStringLiteral("kachel");
        QTest::newRow("on a key") << QStringLiteral("taste");
        QTest::newRow("on the window") << QStringLiteral("fenster");
    }
    void dropElsewhereDoesNothing() {
        QFETCH(QString, ziel);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung& f = laden();
        f.show();
        f.cmdStart_Click();
        f.pctZ_DragDrop(0, taste(u'H'));
        const QPoint punkt = ziel == QStringLiteral("kachel")  ? f.cmdL.at(0)->geometry().center()
                             : ziel == QStringLiteral("taste") ? f.cmdB.at(0)->geometry().center()
                                                               : QPoint(10, 590);
        QVERIFY(!ablegen(f, punkt, taste(u'x')));
        QCoreApplication::processEvents();
        QVERIFY(formulare().uebungslauf().ergebnis().fehlerliste.isEmpty());
        QCOMPARE(variablen().intStelle, qint16(1));
    }

    void dragPicture() {
        const QPixmap bild = ui::Zugtaste::ziehbild(QStringLiteral("A"), 2.0);
        QCOMPARE(bild.size(), QSize(64, 64));
        QCOMPARE(bild.deviceIndependentSize(), QSizeF(32, 32));
        const QImage punkte = bild.toImage();
        QCOMPARE(punkte.pixelColor(1, 1), QColor(255, 255, 192));
        QCOMPARE(punkte.pixelColor(63, 32), QColor(128, 128, 128));
        QCOMPARE(punkte.pixelColor(32, 63), QColor(128, 128, 128));
    }

    // --- Template ---

    void templateShownUntilItsTimer() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Der Hund")});
        frmUebung& f = laden();
        f.cmdStart_Click();
        QVERIFY(f.Vorgabefenster());
        QVERIFY(f.Vorgabefenster()->isVisible());
        QCOMPARE(f.Vorgabefenster()->lblAnzeige->text(), QStringLiteral("Der Hund"));
        f.tmrAnzeige_Timer();
        QVERIFY(!f.Vorgabefenster());
        QVERIFY(!f.tmrAnzeige->isActive());
    }

    void hintRestartsTheTemplate() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung& f = laden();
        f.cmdStart_Click();
        const QPointer<frmAnzeige> vorgabe = f.Vorgabefenster();
        // Stands for a countdown that has nearly run out.
        f.tmrAnzeige->start(50);
        f.cmdAnzeige_Click();
        QCOMPARE(f.Vorgabefenster(), vorgabe.data());
        QVERIFY(vorgabe->isVisible());
        QVERIFY(f.tmrAnzeige->remainingTime() > 50);
        f.tmrAnzeige_Timer();
        f.cmdAnzeige_Click();
        QVERIFY(f.Vorgabefenster());
        QVERIFY(f.Vorgabefenster()->isVisible());
    }

    void templateGoesWithThePractice() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        UebungOeffnen();
        formulare().Uebungsfenster.geladen()->cmdStart_Click();
        const QPointer<frmAnzeige> vorgabe = formulare().Uebungsfenster.geladen()->Vorgabefenster();
        QVERIFY(vorgabe);
        formulare().Uebungsfenster.entladen();
        formulare().Auswertung.entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vorgabe);
    }

    // --- The practice as the window draws it ---

    // A wrong letter, the mark's end, a right one, a hint, the clock, then the solved task: the
    // window shows what the practice holds, the rating is shown modally, and the next task
    // starts with its messages at 0.
    void practiceDrawn() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Ei"), QStringLiteral("Uhr")});
        dienste.zufallszahlen = {0.99};
        QStringList bewertungen;
        dienste.beiModal = [&](QDialog& d) {
            auto& richtig = static_cast<frmRichtig&>(d);
            bewertungen << richtig.lblFehler->text() + QLatin1Char('/') + richtig.lblAnzeigen->text();
        };
        frmUebung& f = laden();
        f.cmdStart_Click();
        QVERIFY(f.fraStart->isHidden());
        QVERIFY(!f.fraMeldungen->isHidden());
        QCOMPARE(f.cmdL.at(0)->text(), QStringLiteral("E"));

        f.pctZ_DragDrop(0, taste(u'x'));
        QCOMPARE(f.lblFehler->text(), QStringLiteral("1 Fehler"));
        QCOMPARE(f.lblGesamtfehler->text(), QStringLiteral("1 Fehler gesamt"));
        QCOMPARE(ui::farbe(f.pctZ.at(0)), farbe::rot);
        QVERIFY(!f.cmdB.at(taste(u'x'))->isEnabled());
        f.tmrFehler_Timer();
        QCOMPARE(ui::farbe(f.pctZ.at(0)), farbe::weiss);
        QVERIFY(!f.cmdB.at(taste(u'x'))->isEnabled());

        f.pctZ_DragDrop(0, taste(u'E'));
        QVERIFY(!f.cmdL.at(0)->isHidden());
        QVERIFY(f.cmdB.at(taste(u'x'))->isEnabled());
        f.cmdAnzeige_Click();
        QCOMPARE(f.lblHilfsklick->text(), QStringLiteral("1 mal benutzt"));
        QVERIFY(f.cmdL.at(0)->isHidden());
        f.Timer1_Timer();
        QCOMPARE(f.lblZeit->text(), QStringLiteral("00:01"));

        f.pctZ_DragDrop(0, taste(u'E'));
        f.pctZ_DragDrop(1, taste(u'i'));
        QCOMPARE(dienste.modal, QStringList{QStringLiteral("frmRichtig")});
        QCOMPARE(bewertungen, QStringList{QStringLiteral("1 Fehler/1 zusätzliche Anzeigen")});
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("2. Aufgabe"));
        QCOMPARE(f.lblFehler->text(), QStringLiteral("0 Fehler"));
        QCOMPARE(f.lblGesamtfehler->text(), QStringLiteral("1 Fehler gesamt"));
        QCOMPARE(f.lblHilfsklick->text(), QStringLiteral("0 mal benutzt"));
        QCOMPARE(f.cmdL.at(2)->text(), QStringLiteral("r"));
        for (const QPushButton* kachel : f.cmdL)
            QVERIFY(kachel->isHidden());
        QCOMPARE(f.Vorgabefenster()->lblAnzeige->text(), QStringLiteral("Uhr"));

        for (QChar c : {u'U', u'h', u'r'})
            f.pctZ_DragDrop(variablen().intStelle, taste(c));
        QCOMPARE(dienste.modal.size(), 2);
        QVERIFY(formulare().Auswertung.geladen());
        QVERIFY(formulare().Auswertung.geladen()->isVisible());
    }

    // --- Abort ---

    void abort_data() {
        QTest::addColumn<bool>("starten");
        QTest::addColumn<ui::Antwort>("antwort");
        QTest::addColumn<int>("aufgabenNr");
        QTest::newRow("No changes nothing") << true << ui::Antwort::Nein << 1;
        QTest::newRow("Yes before START") << false << ui::Antwort::Ja << -1;
        QTest::newRow("Yes during the first task") << true << ui::Antwort::Ja << 0;
    }
    void abort() {
        QFETCH(bool, starten);
        QFETCH(ui::Antwort, antwort);
        QFETCH(int, aufgabenNr);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung& f = laden();
        if (starten)
            f.cmdStart_Click();
        dienste.antworten = {antwort};
        f.cmdAbbrechen->click();
        QCOMPARE(dienste.fragen.size(), 1);
        QCOMPARE(dienste.fragen.first().text, QStringLiteral("Soll die Übung wirklich beendet werden?"));
        QCOMPARE(dienste.fragen.first().titel, QStringLiteral("Sicherheitsabfrage"));
        QCOMPARE(variablen().intAufgabenNr, aufgabenNr);
        QCOMPARE(dienste.endeAufrufe, 0);
        QCOMPARE(formulare().Auswertung.geladen() != nullptr, antwort == ui::Antwort::Ja);
    }

    // --- Tapping and typing ---

    // A letter dragged, tapped (key, then slot) or typed is judged alike: the same marks, counts
    // and protocol.
    void threeWaysJudgedAlike_data() {
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<QString>("zeichen"); // placed in turn on the slot that is due
        QTest::addColumn<int>("rot");         // the slot red (its second not yet over), -1 none
        QTest::addColumn<QStringList>("fehlerliste");
        QTest::addColumn<QList<int>>("zahlen"); // errors, tasks solved without and with errors
        const QList<std::pair<const char*, Weg>> wege = {
            {"drag", Weg::Ziehen}, {"tap", Weg::Antippen}, {"type", Weg::Tippen}};
        for (const auto& [name, weg] : wege) {
            QTest::addRow("%s: all right", name) << weg << u"Haus"_s << -1 << QStringList() << QList{0, 1, 0};
            QTest::addRow("%s: a wrong letter, marked", name)
                << weg << u"Hx"_s << 1 << QStringList{u"Hx (Haus)"_s} << QList{1, 0, 0};
            QTest::addRow("%s: capital for small, then solved", name)
                << weg << u"HAaus"_s << 1 << QStringList{u"HA (Haus)"_s} << QList{1, 0, 1};
            QTest::addRow("%s: two wrong letters", name)
                << weg << u"HaxÄus"_s << 2 << QStringList{u"Hax (Haus)"_s, u"HaÄ (Haus)"_s} << QList{2, 0, 1};
        }
    }
    void threeWaysJudgedAlike() {
        QFETCH(Weg, weg);
        QFETCH(QString, zeichen);
        QFETCH(int, rot);
        QFETCH(QStringList, fehlerliste);
        QFETCH(QList<int>, zahlen);
        TestDienste dienste;
        dateiGelesen({u"Haus"_s, u"Maus"_s});
        practice::Uebungslauf lauf(variablen(), [] { return 0.99; });
        frmUebung f(lauf, {ui::Vorgabeart::Sehen, true});
        f.show();
        f.cmdStart_Click();
        for (const QChar z : zeichen)
            legen(f, weg, z);
        for (int i = 0; i < exercise::stellenzahl; ++i)
            QCOMPARE(ui::farbe(f.pctZ.at(i)), i == rot ? farbe::rot : farbe::weiss);
        const Laufergebnis ergebnis = lauf.ergebnis();
        QCOMPARE(ergebnis.fehlerliste, fehlerliste);
        QCOMPARE((QList<int>{ergebnis.gesamtfehler, ergebnis.fehlerfrei, ergebnis.mitFehler}), zahlen);
        QCOMPARE(dienste.modal.size(), zahlen.at(1) + zahlen.at(2));
    }

    // A tapped key is highlighted until it is placed; tapped again or Escape lets it go; a slot
    // that is not due keeps it chosen.
    void tappedKeyChosenUntilPlaced() {
        TestDienste dienste;
        dateiGelesen({u"Haus"_s});
        practice::Uebungslauf lauf(variablen(), [] { return 0.99; });
        frmUebung f(lauf, {ui::Vorgabeart::Sehen, true});
        f.show();
        f.cmdStart_Click();
        const auto gewaehlt = [&f] {
            QList<int> tasten;
            for (int k = 0; k < exercise::tastenzahl; ++k)
                if (ui::farbe(f.cmdB.at(k)) != farbe::orange)
                    tasten << k;
            return tasten;
        };
        const auto tippen = [](QWidget* w) {
            QTest::mouseClick(w, Qt::LeftButton);
            QCoreApplication::processEvents();
        };
        tippen(f.cmdB.at(taste(u'H')));
        QCOMPARE(gewaehlt(), QList{taste(u'H')});
        QCOMPARE(ui::farbe(f.cmdB.at(taste(u'H'))), farbe::hellblau);
        tippen(f.cmdB.at(taste(u'H')));
        QCOMPARE(gewaehlt(), QList<int>());
        tippen(f.cmdB.at(taste(u'a')));
        tippen(f.cmdB.at(taste(u'H')));
        QCOMPARE(gewaehlt(), QList{taste(u'H')});
        QTest::keyClick(&f, Qt::Key_Escape);
        QCOMPARE(gewaehlt(), QList<int>());
        tippen(f.pctZ.at(0));
        QVERIFY(f.cmdL.at(0)->isHidden());
        tippen(f.cmdB.at(taste(u'H')));
        tippen(f.pctZ.at(2));
        QCOMPARE(gewaehlt(), QList{taste(u'H')});
        QVERIFY(f.cmdL.at(2)->isHidden());
        tippen(f.pctZ.at(0));
        QCOMPARE(gewaehlt(), QList<int>());
        QVERIFY(!f.cmdL.at(0)->isHidden());
        QVERIFY(f.isVisible());
    }

    // Without the setting a click, a tap or a typed letter places nothing, and the keys keep
    // their colour.
    void withoutTappingOnlyDragging() {
        TestDienste dienste;
        dateiGelesen({u"Haus"_s});
        frmUebung& f = laden();
        f.show();
        f.cmdStart_Click();
        QTest::mouseClick(f.pctZ.at(0), Qt::LeftButton);
        QTest::keyClicks(&f, u"H"_s);
        QCoreApplication::processEvents();
        QVERIFY(f.cmdL.at(0)->isHidden());
        QCOMPARE(variablen().intStelle, 0);
        for (const QPushButton* t : f.cmdB)
            QCOMPARE(ui::farbe(t), farbe::orange);
    }

    // --- The spoken template ---

    // Spoken instead of flashed, or both; the hint speaks again and counts as a hint. Without a
    // sound output the child is told once, and the template is flashed as it always was.
    void spokenTemplate_data() {
        QTest::addColumn<int>("vorgabe"); // ui::Vorgabeart
        QTest::addColumn<bool>("stumm");
        QTest::addColumn<QStringList>("gesprochen"); // after START and one hint
        QTest::addColumn<bool>("gezeigt");           // the template window each time
        QTest::addColumn<QStringList>("hinweise");
        const QStringList zweimal{u"Haus"_s, u"Haus"_s};
        const QString stumm =
            u"Ich kann gerade nichts vorlesen. Schau genau hin: das Wort wird dir ganz kurz gezeigt."_s;
        QTest::newRow("shown") << int(ui::Vorgabeart::Sehen) << false << QStringList() << true
                               << QStringList();
        QTest::newRow("spoken") << int(ui::Vorgabeart::Hoeren) << false << zweimal << false << QStringList();
        QTest::newRow("both") << int(ui::Vorgabeart::Beides) << false << zweimal << true << QStringList();
        QTest::newRow("spoken, no sound: told once, shown")
            << int(ui::Vorgabeart::Hoeren) << true << zweimal << true << QStringList{stumm};
        QTest::newRow("both, no sound: told once")
            << int(ui::Vorgabeart::Beides) << true << zweimal << true << QStringList{stumm};
    }
    void spokenTemplate() {
        QFETCH(int, vorgabe);
        QFETCH(bool, stumm);
        QFETCH(QStringList, gesprochen);
        QFETCH(bool, gezeigt);
        QFETCH(QStringList, hinweise);
        TestDienste dienste;
        TestSprecher sprecher(stumm);
        dateiGelesen({u"Haus"_s});
        practice::Uebungslauf lauf(variablen(), [] { return 0.99; });
        frmUebung f(lauf, {static_cast<ui::Vorgabeart>(vorgabe), false});
        f.show();
        f.cmdStart_Click();
        QCOMPARE(f.Vorgabefenster() != nullptr, gezeigt);
        f.tmrAnzeige_Timer();
        legen(f, Weg::Ziehen, u'H');
        f.cmdAnzeige_Click();
        QCOMPARE(f.Vorgabefenster() != nullptr, gezeigt);
        QCOMPARE(sprecher.gesprochen, gesprochen);
        QCOMPARE(dienste.hinweise, hinweise);
        QCOMPARE(f.lblHilfsklick->text(), u"1 mal benutzt"_s);
        QCOMPARE(lauf.ergebnis().zusatzanzeigen, 1);
        QCOMPARE(variablen().intStelle, 0);
    }

    // START's words say what follows as the teacher set it; unset, they are those of always.
    void startWords_data() {
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<bool>("antippen");
        QTest::addColumn<QString>("text");
        QTest::newRow("as always")
            << int(ui::Vorgabeart::Sehen) << false
            << u"Wenn du auf Start klickst, wird ganz kurz die Vorgabe eingeblendet. Merk sie "
               u"dir und ziehe mit der Maus die richtigen Buchstaben auf die unteren Felder!"_s;
        QTest::newRow("spoken, tapping")
            << int(ui::Vorgabeart::Hoeren) << true
            << u"Wenn du auf Start klickst, hörst du die Vorgabe. Merk sie dir und lege die richtigen "
               u"Buchstaben "
               u"auf die unteren Felder: ziehen, erst Buchstabe und dann Feld antippen, oder tippen!"_s;
        QTest::newRow("both") << int(ui::Vorgabeart::Beides) << false
                              << u"Wenn du auf Start klickst, hörst du die Vorgabe und siehst sie ganz kurz. "
                                 u"Merk sie dir und ziehe "
                                 u"mit der Maus die richtigen Buchstaben auf die unteren Felder!"_s;
    }
    void startWords() {
        QFETCH(int, vorgabe);
        QFETCH(bool, antippen);
        QFETCH(QString, text);
        TestDienste dienste;
        dateiGelesen({u"Haus"_s});
        practice::Uebungslauf lauf(variablen(), [] { return 0.99; });
        const frmUebung f(lauf, {static_cast<ui::Vorgabeart>(vorgabe), antippen});
        QCOMPARE(f.Label2->text(), text);
        QCOMPARE(f.cmdAnzeige->text(), vorgabe == int(ui::Vorgabeart::Hoeren)
                                           ? u"Vorgabe noch einmal anhören"_s
                                           : u"Vorgabe noch einmal anzeigen"_s);
    }

    // The practice window of the flow speaks with the recordings beside the exercise file.
    void recordingsBesideTheExercise() {
        TestDienste dienste;
        TestSprecher sprecher;
        Testeinstellungen einstellungen;
        Testeinstellungen::schulWert(ui::vorgabeSchluessel, u"hoeren"_s);
        dateiGelesen({u"Haus"_s});
        variablen().strDatei = u"/srv/klasse/Tiere.mvl"_s;
        frmUebung& f = laden();
        QCOMPARE(sprecher.aufnahmeordner, u"/srv/klasse/Tiere Aufnahmen"_s);
        QCOMPARE(f.cmdAnzeige->text(), u"Vorgabe noch einmal anhören"_s);
        f.show();
        f.cmdStart_Click();
        QCOMPARE(sprecher.gesprochen, QStringList{u"Haus"_s});
        QVERIFY(!f.Vorgabefenster());
        Testeinstellungen::leeren();
    }

    // A child who presses Space or Enter after START is not asked whether to stop.
    void keysAfterStartAskNothing_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    }
    void keysAfterStartAskNothing() {
        QFETCH(int, taste);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung& f = laden();
        f.startbereitZeigen();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(f.fraMeldungen->isVisible());
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QTest::keyClick(fokus, Qt::Key(taste));
        QTest::keyClick(fokus, Qt::Key(taste));
        QVERIFY(dienste.fragen.isEmpty());
        QCOMPARE(variablen().intAufgabenNr, 1);
        QVERIFY(!formulare().Auswertung.geladen());
        QVERIFY(f.isVisible());
    }
};

QTEST_MAIN(TestFrmUebung)
#include "tst_frmuebung.moc"
