#include "TestDienste.h"
#include "exercise/Tastatur.h"
#include "screens/Farben.h"
#include "screens/frmAnzeige.h"
#include "screens/frmAuswertung.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "shell/Fluss.h"
#include "shell/Formulare.h"
#include "shell/mdlHilfe.h"
#include "state/Variablen.h"
#include "ui/Twips.h"
#include "ui/qt/Ziehen.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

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

// Draws that shuffle a pass of n tasks into file order.
void inDateireihenfolge(TestDienste& dienste, int n) {
    dienste.zufallszahlen.insert(dienste.zufallszahlen.end(), n - 1, 0.99);
}

int taste(QChar zeichen) {
    return static_cast<int>(exercise::tastenzeichen.indexOf(zeichen));
}

// Drops the letters of the current task one after the other, as a child would.
void aufgabeLoesen(frmUebung& f) {
    const QString aufgabe = variablen().aktuelleAufgabe();
    const qint16 nummer = variablen().intAufgabenNr;
    for (int zuege = 0; zuege < aufgabe.size() && variablen().intAufgabenNr == nummer; ++zuege) {
        const int stelle = variablen().intStelle;
        f.pctZ_DragDrop(stelle, taste(aufgabe.at(stelle)));
    }
}

QStringList eintraege(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i)
        texte << liste->item(i)->text();
    return texte;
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

// Counts the key presses a control receives.
class Tastenzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress)
            ++anzahl;
        return false;
    }
};

} // namespace

class TestFrmUebung : public QObject {
    Q_OBJECT
private slots:
    void init() { variablen() = Variablen{}; }
    void cleanup() {
        formulare().Uebung.entladen();
        formulare().Auswertung.entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- Layout ---

    void keyboard_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("oben");
        QTest::newRow("A opens the first row") << 0 << QStringLiteral("A") << 840 << 1800;
        QTest::newRow("a 600 after its pair") << 1 << QStringLiteral("a") << 1440 << 1800;
        QTest::newRow("B starts the next pair") << 2 << QStringLiteral("B") << 2160 << 1800;
        QTest::newRow("h ends the first row") << 15 << QStringLiteral("h") << 10680 << 1800;
        QTest::newRow("I opens the second row") << 16 << QStringLiteral("I") << 840 << 2520;
        QTest::newRow("Ä in the fourth row") << 52 << QStringLiteral("Ä") << 3480 << 3960;
        QTest::newRow("ß before the gap") << 58 << QStringLiteral("ß") << 7440 << 3960;
        QTest::newRow(". after the gap") << 59 << QStringLiteral(".") << 9000 << 3960;
        QTest::newRow(", last") << 60 << QStringLiteral(",") << 10680 << 3960;
        QTest::newRow("! between . and ,") << 61 << QStringLiteral("!") << 9840 << 3960;
    }
    void keyboard() {
        QFETCH(int, k);
        QFETCH(QString, zeichen);
        QFETCH(int, links);
        QFETCH(int, oben);
        TestDienste dienste;
        frmUebung f;
        QCOMPARE(f.cmdB.at(k)->text(), zeichen);
        QCOMPARE(f.cmdB.at(k)->geometry(), ui::twipsRect(links, oben, 495, 495));
    }

    void keysReadInRows() {
        TestDienste dienste;
        frmUebung f;
        QString reihen;
        for (const QPushButton* taste : f.cmdB) {
            QCOMPARE(taste->text().size(), 1);
            QCOMPARE(ui::farbe(taste), farbe::orange);
            reihen += taste->text();
        }
        QCOMPARE(reihen, QStringLiteral("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZzÄäÖöÜüß.,!"));
    }

    void tilesLieOverSlots() {
        TestDienste dienste;
        frmUebung f;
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
        frmUebung* f = formulare().Uebung.geladen();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(!f->isModal());
        QCOMPARE(f->windowTitle(), QStringLiteral("Morvilo"));
        QCOMPARE(f->size(), QSize(800, 600));
        QVERIFY(f->fraStart->isVisible());
        QVERIFY(!f->fraMeldungen->isVisible());
        QVERIFY(!f->lstFehler->isVisible());
        QCOMPARE(f->Label4->text(), ui::slogan);
        QCOMPARE(f->Timer1->interval(), 0);
        QCOMPARE(UebungZeitanzeige(), QStringLiteral("00:00"));
        QCOMPARE(ui::farbe(f->fraStart), farbe::hellgelb);
    }

    void evaluationReadsClockAndErrors() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        UebungOeffnen();
        frmUebung* f = formulare().Uebung.geladen();
        f->cmdStart_Click();
        f->Timer1_Timer();
        f->pctZ_DragDrop(0, taste(u'x'));
        QCOMPARE(UebungZeitanzeige(), QStringLiteral("00:01"));
        QCOMPARE(UebungFehlerliste(), QStringList{QStringLiteral("x (Haus)")});
    }

    void timeLimitLabel_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("text");
        QTest::newRow("no limit") << 0 << QStringLiteral("3 Aufgaben");
        QTest::newRow("one minute") << 1 << QStringLiteral("Übungszeit: eine Minute");
        QTest::newRow("five minutes") << 5 << QStringLiteral("Übungszeit: 5 Minuten");
    }
    void timeLimitLabel() {
        QFETCH(int, minuten);
        QFETCH(QString, text);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus"), QStringLiteral("Baum"), QStringLiteral("Maus")},
                     static_cast<qint16>(minuten));
        frmUebung f;
        QCOMPARE(f.lblZeitbegrenzung->text(), text);
    }

    // --- Drag and drop ---

    void dropOnSlotIsJudgedAfterTheDrag() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung f;
        f.show();
        f.cmdStart_Click();
        QVERIFY(ablegen(f, f.pctZ.at(0)->geometry().center(), taste(u'H')));
        QVERIFY(f.cmdL.at(0)->isHidden());
        QCoreApplication::processEvents();
        QVERIFY(!f.cmdL.at(0)->isHidden());
        QVERIFY(ablegen(f, f.pctZ.at(1)->geometry().center(), taste(u'x')));
        QCoreApplication::processEvents();
        QCOMPARE(eintraege(f.lstFehler), QStringList{QStringLiteral("Hx (Haus)")});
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
        frmUebung f;
        f.show();
        f.cmdStart_Click();
        f.pctZ_DragDrop(0, taste(u'H'));
        const QPoint punkt = ziel == QStringLiteral("kachel")  ? f.cmdL.at(0)->geometry().center()
                             : ziel == QStringLiteral("taste") ? f.cmdB.at(0)->geometry().center()
                                                               : QPoint(10, 590);
        QVERIFY(!ablegen(f, punkt, taste(u'x')));
        QCoreApplication::processEvents();
        QCOMPARE(f.lstFehler->count(), 0);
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

    void templateShownForItsDisplayTime_data() {
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<int>("dauer");
        QTest::newRow("one letter") << QStringLiteral("A") << 1100;
        QTest::newRow("two words") << QStringLiteral("Der Hund") << 1800;
        QTest::newRow("twenty characters") << QStringLiteral("Aa Bb Cc Dd Ee Ff Gg") << 3000;
    }
    void templateShownForItsDisplayTime() {
        QFETCH(QString, aufgabe);
        QFETCH(int, dauer);
        TestDienste dienste;
        dateiGelesen({aufgabe});
        frmUebung f;
        f.cmdStart_Click();
        QVERIFY(f.Anzeige());
        QVERIFY(f.Anzeige()->isVisible());
        QCOMPARE(f.Anzeige()->lblAnzeige->text(), aufgabe);
        QCOMPARE(variablen().intAnzeigedauer, dauer);
        QCOMPARE(f.tmrAnzeige->interval(), dauer);
        f.tmrAnzeige_Timer();
        QVERIFY(!f.Anzeige());
        QCOMPARE(f.tmrAnzeige->interval(), 0);
        QVERIFY(!f.tmrAnzeige->isActive());
    }

    void hintRestartsTheTemplate() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung f;
        f.cmdStart_Click();
        const QPointer<frmAnzeige> vorgabe = f.Anzeige();
        // Stands for a countdown that has nearly run out.
        f.tmrAnzeige->start(50);
        f.cmdAnzeige_Click();
        QCOMPARE(f.Anzeige(), vorgabe.data());
        QVERIFY(vorgabe->isVisible());
        QCOMPARE(f.tmrAnzeige->interval(), 1400);
        QVERIFY(f.tmrAnzeige->remainingTime() > 50);
        f.tmrAnzeige_Timer();
        f.cmdAnzeige_Click();
        QVERIFY(f.Anzeige());
        QVERIFY(f.Anzeige()->isVisible());
        QCOMPARE(f.tmrAnzeige->interval(), 1400);
    }

    void templateGoesWithThePractice() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        UebungOeffnen();
        formulare().Uebung.geladen()->cmdStart_Click();
        const QPointer<frmAnzeige> vorgabe = formulare().Uebung.geladen()->Anzeige();
        QVERIFY(vorgabe);
        formulare().Uebung.entladen();
        formulare().Auswertung.entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!vorgabe);
    }

    // --- Practices ---

    void oneTaskWithoutLimit() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Hund")});
        frmUebung f;
        f.cmdStart_Click();
        QVERIFY(f.fraStart->isHidden());
        QVERIFY(!f.fraMeldungen->isHidden());
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("1. Aufgabe"));
        QCOMPARE(f.Timer1->interval(), 1000);
        f.Timer1_Timer();
        QCOMPARE(f.lblZeit->text(), QStringLiteral("00:01"));
        aufgabeLoesen(f);
        QCOMPARE(dienste.modal, QStringList{QStringLiteral("frmRichtig")});
        const Variablen& v = variablen();
        QCOMPARE(v.intAufgabenNr, qint16(1));
        QCOMPARE(v.intFehlerfrei, qint16(1));
        QCOMPARE(v.intMitFehler, qint16(0));
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("1. Aufgabe"));
        QVERIFY(formulare().Auswertung.geladen());
    }

    void passWithoutLimitEndsAfterEveryTask() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus"), QStringLiteral("Baum"), QStringLiteral("Maus")});
        inDateireihenfolge(dienste, 3);
        QStringList bewertungen;
        dienste.beiModal = [&](QDialog& d) {
            auto& richtig = static_cast<frmRichtig&>(d);
            bewertungen << richtig.lblFehler->text() + QLatin1Char('/') + richtig.lblWertung->text();
        };
        frmUebung f;
        f.cmdStart_Click();
        aufgabeLoesen(f);
        f.pctZ_DragDrop(0, taste(u'x'));
        QCOMPARE(f.lblFehler->text(), QStringLiteral("1 Fehler"));
        aufgabeLoesen(f);
        QCOMPARE(f.lblFehler->text(), QStringLiteral("0 Fehler"));
        QCOMPARE(f.lblGesamtfehler->text(), QStringLiteral("1 Fehler gesamt"));
        QCOMPARE(variablen().intFehler, qint16(0));
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("3. Aufgabe"));
        aufgabeLoesen(f);
        const Variablen& v = variablen();
        QCOMPARE(bewertungen,
                 (QStringList{QStringLiteral("0 Fehler/Spitze"), QStringLiteral("1 Fehler/Sehr gut"),
                              QStringLiteral("0 Fehler/Spitze")}));
        QCOMPARE(v.intAufgabenNr, v.intAufgabenzahl);
        QCOMPARE(v.intFehlerfrei + v.intMitFehler, int(v.intAufgabenNr));
        QCOMPARE(v.intMitFehler, qint16(1));
        QCOMPARE(f.Anzeige()->lblAnzeige->text(), QStringLiteral("Maus"));
    }

    void timeLimit_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("knappDavor");
        QTest::addColumn<QString>("grenze");
        QTest::newRow("one minute") << 1 << QStringLiteral("00:59") << QStringLiteral("01:00");
        QTest::newRow("three minutes") << 3 << QStringLiteral("02:59") << QStringLiteral("03:00");
    }
    void timeLimit() {
        QFETCH(int, minuten);
        QFETCH(QString, knappDavor);
        QFETCH(QString, grenze);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Ei"), QStringLiteral("Ohr"), QStringLiteral("Uhr")},
                     static_cast<qint16>(minuten));
        inDateireihenfolge(dienste, 3);
        frmUebung f;
        f.cmdStart_Click();
        for (int sekunde = 1; sekunde < 60 * minuten; ++sekunde)
            f.Timer1_Timer();
        QCOMPARE(f.lblZeit->text(), knappDavor);
        aufgabeLoesen(f);
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("2. Aufgabe"));
        QVERIFY(!formulare().Auswertung.geladen());
        f.Timer1_Timer();
        QCOMPARE(f.lblZeit->text(), grenze);
        aufgabeLoesen(f);
        const Variablen& v = variablen();
        QCOMPARE(dienste.modal.size(), 2);
        QCOMPARE(v.intAufgabenNr, qint16(2));
        QCOMPARE(v.intFehlerfrei, qint16(2));
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("2. Aufgabe"));
        QCOMPARE(f.Anzeige()->lblAnzeige->text(), QStringLiteral("Ohr"));
        QVERIFY(formulare().Auswertung.geladen());
    }

    void newPassUnderLimit() {
        TestDienste dienste;
        const QStringList woerter = {
            QStringLiteral("Baum"), QStringLiteral("Haus"), QStringLiteral("Hund"),  QStringLiteral("Katze"),
            QStringLiteral("Maus"), QStringLiteral("Ball"), QStringLiteral("Igel"),  QStringLiteral("Nase"),
            QStringLiteral("Ofen"), QStringLiteral("Rose"), QStringLiteral("Sonne"), QStringLiteral("Tisch")};
        dateiGelesen(woerter, 5);
        inDateireihenfolge(dienste, 12);
        QStringList hinweise;
        dienste.beiModal = [&](QDialog& d) { hinweise << static_cast<frmRichtig&>(d).lblAnzeigen->text(); };
        frmUebung f;
        f.cmdStart_Click();
        for (int nr = 1; nr < 12; ++nr)
            aufgabeLoesen(f);
        QCOMPARE(variablen().aktuelleAufgabe(), QStringLiteral("Tisch"));
        f.cmdAnzeige_Click();
        f.cmdAnzeige_Click();
        // The first draw of the new pass puts "Tisch" first again; the second keeps file order.
        dienste.zufallszahlen = {0.0};
        dienste.zufallszahlen.insert(dienste.zufallszahlen.end(), 10, 0.99);
        inDateireihenfolge(dienste, 12);
        aufgabeLoesen(f);
        const Variablen& v = variablen();
        QCOMPARE(hinweise.last(), QStringLiteral("2 zusätzliche Anzeigen"));
        QCOMPARE(f.lblAufgnr->text(), QStringLiteral("13. Aufgabe"));
        QCOMPARE(v.intPosition, qint16(1));
        QCOMPARE(v.aktuelleAufgabe(), QStringLiteral("Baum"));
        QCOMPARE(f.Anzeige()->lblAnzeige->text(), QStringLiteral("Baum"));
        QCOMPARE(v.intHilfen, qint16(0));
        QCOMPARE(v.intFehler, qint16(0));
        QCOMPARE(v.intFehlerfrei, qint16(12));
    }

    void skippedSpaceAndHint() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Der Hund")});
        frmUebung f;
        f.cmdStart_Click();
        for (QChar c : {u'D', u'e', u'r'})
            f.pctZ_DragDrop(variablen().intStelle, taste(c));
        QCOMPARE(variablen().intStelle, qint16(4));
        QVERIFY(f.cmdL.at(3)->isHidden());
        f.pctZ_DragDrop(3, taste(u'H'));
        QCOMPARE(variablen().intStelle, qint16(4));
        f.tmrAnzeige_Timer();
        f.cmdAnzeige_Click();
        QCOMPARE(variablen().intStelle, qint16(2));
        QVERIFY(f.cmdL.at(2)->isHidden());
        QVERIFY(!f.cmdL.at(1)->isHidden());
        QCOMPARE(f.lblHilfsklick->text(), QStringLiteral("1 mal benutzt"));
        QCOMPARE(variablen().intZusatzanzeigen, qint16(1));
        QCOMPARE(f.Anzeige()->lblAnzeige->text(), QStringLiteral("Der Hund"));
        QCOMPARE(f.tmrAnzeige->interval(), 1800);
        QCOMPARE(variablen().intFehler, qint16(0));
    }

    void wrongDrops() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung f;
        f.cmdStart_Click();
        f.pctZ_DragDrop(0, taste(u'H'));
        f.pctZ_DragDrop(1, taste(u'a'));
        f.pctZ_DragDrop(2, taste(u'o'));
        f.pctZ_DragDrop(2, taste(u'x'));
        const Variablen& v = variablen();
        QCOMPARE(eintraege(f.lstFehler),
                 (QStringList{QStringLiteral("Hao (Haus)"), QStringLiteral("Hax (Haus)")}));
        QCOMPARE(v.intFehler, qint16(2));
        QCOMPARE(v.intFehlerMarke, qint16(2));
        QCOMPARE(v.intGesamtfehler, qint16(2));
        QCOMPARE(f.lblFehler->text(), QStringLiteral("2 Fehler"));
        QCOMPARE(f.lblGesamtfehler->text(), QStringLiteral("2 Fehler gesamt"));
        QVERIFY(!f.cmdB.at(taste(u'o'))->isEnabled());
        QVERIFY(!f.cmdB.at(taste(u'x'))->isEnabled());
        QCOMPARE(ui::farbe(f.pctZ.at(2)), farbe::rot);
        QCOMPARE(f.tmrFehler->interval(), 1000);

        // Another slot, or a filled one, changes nothing.
        f.pctZ_DragDrop(3, taste(u's'));
        f.pctZ_DragDrop(0, taste(u'q'));
        QCOMPARE(v.intFehler, qint16(2));
        QCOMPARE(f.lstFehler->count(), 2);
        QCOMPARE(v.intStelle, qint16(2));

        f.tmrFehler_Timer();
        QCOMPARE(ui::farbe(f.pctZ.at(2)), farbe::weiss);
        QCOMPARE(f.tmrFehler->interval(), 0);
        QVERIFY(!f.cmdB.at(taste(u'o'))->isEnabled());

        f.pctZ_DragDrop(2, taste(u'u'));
        for (const QPushButton* taste : f.cmdB)
            QVERIFY(taste->isEnabled());
    }

    void exactLetters_data() {
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QChar>("buchstabe");
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("a on the slot of A")
            << QStringLiteral("Apfel") << QChar(u'a') << QStringLiteral("a (Apfel)");
        QTest::newRow("a on the slot of ä")
            << QStringLiteral("ähnlich") << QChar(u'a') << QStringLiteral("a (ähnlich)");
    }
    void exactLetters() {
        QFETCH(QString, aufgabe);
        QFETCH(QChar, buchstabe);
        QFETCH(QString, eintrag);
        TestDienste dienste;
        dateiGelesen({aufgabe});
        frmUebung f;
        f.cmdStart_Click();
        f.pctZ_DragDrop(0, taste(buchstabe));
        QCOMPARE(eintraege(f.lstFehler), QStringList{eintrag});
        QVERIFY(f.cmdL.at(0)->isHidden());
    }

    void dropsBeforeStartAreIgnored() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung f;
        f.pctZ_DragDrop(0, taste(u'x'));
        f.pctZ_DragDrop(0, taste(u'H'));
        const Variablen& v = variablen();
        QCOMPARE(v.intGesamtfehler, qint16(0));
        QCOMPARE(v.intFehlerMarke, qint16(0));
        QCOMPARE(f.lstFehler->count(), 0);
        QVERIFY(f.cmdL.at(0)->isHidden());
        QCOMPARE(ui::farbe(f.pctZ.at(0)), farbe::weiss);
    }

    // --- Abort, close, help ---

    void abort_data() {
        QTest::addColumn<bool>("starten");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("aufgabenNr");
        QTest::newRow("No changes nothing") << true << int(ui::Nein) << 1;
        QTest::newRow("Yes before START") << false << int(ui::Ja) << -1;
        QTest::newRow("Yes during the first task") << true << int(ui::Ja) << 0;
    }
    void abort() {
        QFETCH(bool, starten);
        QFETCH(int, antwort);
        QFETCH(int, aufgabenNr);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung f;
        if (starten)
            f.cmdStart_Click();
        dienste.antworten = {antwort};
        f.cmdAbbrechen->click();
        QCOMPARE(dienste.fragen.size(), 1);
        QCOMPARE(dienste.fragen.first().text, QStringLiteral("Soll die Übung wirklich beendet werden?"));
        QCOMPARE(dienste.fragen.first().titel, QStringLiteral("Sicherheitsabfrage"));
        QCOMPARE(variablen().intAufgabenNr, aufgabenNr);
        QCOMPARE(f.Timer1->interval(), starten ? 1000 : 0);
        QCOMPARE(dienste.endeAufrufe, 0);
        QCOMPARE(formulare().Auswertung.geladen() != nullptr, antwort == ui::Ja);
    }

    void closeByUser_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Yes ends the program") << int(ui::Ja) << false;
        QTest::newRow("No keeps the window") << int(ui::Nein) << true;
    }
    void closeByUser() {
        QFETCH(int, antwort);
        QFETCH(bool, bleibt);
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        UebungOeffnen();
        frmUebung* f = formulare().Uebung.geladen();
        dienste.antworten = {antwort};
        f->close();
        QCOMPARE(dienste.fragen.size(), 1);
        QCOMPARE(dienste.fragen.first().text, QStringLiteral("Soll das Programm wirklich beendet werden?"));
        QCOMPARE(dienste.endeAufrufe, bleibt ? 0 : 1);
        QCOMPARE(f->isVisible(), bleibt);
    }

    void helpKey() {
        TestDienste dienste;
        dateiGelesen({QStringLiteral("Haus")});
        frmUebung f;
        f.show();
        Tastenzaehler zaehler;
        f.cmdStart->installEventFilter(&zaehler);
        f.cmdStart->setFocus();
        QTest::keyClick(f.cmdStart, Qt::Key_F1);
        QCOMPARE(dienste.hilfethemen, QStringList{themaProgrammablauf});
        QCOMPARE(zaehler.anzahl, 0);
        QTest::keyClick(f.cmdStart, Qt::Key_A);
        QCOMPARE(zaehler.anzahl, 1);
    }
};

QTEST_MAIN(TestFrmUebung)
#include "tst_frmuebung.moc"
