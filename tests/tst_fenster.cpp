#include "TestDienste.h"
#include "flow/Fluss.h"
#include "practice/Uebungslauf.h"
#include "screens/frmAnzeige.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/mdlHilfe.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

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

// The first control the keyboard can reach, or the window itself.
QWidget* ersteTaste(QWidget* fenster) {
    for (QWidget* w = fenster->nextInFocusChain(); w != fenster; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(fenster))
            return w;
    return fenster;
}

} // namespace

// What every window shares: the help key, what a close by the user does, and the focus when
// it comes up. One row per window.
class TestFenster : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Formular> eigenes_;

    // The window as the program shows it.
    ui::Formular* zeigen(const QString& name) {
        Formulare& f = formulare();
        ui::Formular* fenster = nullptr;
        if (name == QLatin1String("frmBegruessung"))
            fenster = &f.Begruessung.laden();
        else if (name == QLatin1String("frmAuswahl"))
            fenster = &f.Auswahl.laden();
        else if (name == QLatin1String("frmName"))
            fenster = &f.Name.laden();
        else if (name == QLatin1String("frmZeit"))
            fenster = &f.Zeit.laden();
        else if (name == QLatin1String("frmUebung")) {
            UebungOeffnen();
            return f.Uebungsfenster.geladen();
        } else if (name == QLatin1String("frmAuswertung")) {
            AuswertungZeigen(f.uebungslauf().ergebnis());
            return f.Auswertung.geladen();
        } else if (name == QLatin1String("frmRichtig"))
            fenster = (eigenes_ = std::make_unique<frmRichtig>(practice::bewertung(0, 0))).get();
        else
            fenster = (eigenes_ = std::make_unique<frmAnzeige>(nullptr)).get();
        fenster->show();
        return fenster;
    }

    // Whether the flow still holds the window.
    static bool geladen(const QString& name) {
        const Formulare& f = formulare();
        if (name == QLatin1String("frmName"))
            return f.Name.geladen();
        if (name == QLatin1String("frmZeit"))
            return f.Zeit.geladen();
        return true;
    }

    static void fensterTabelle() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("thema");
        QTest::addColumn<bool>("fragt");
        QTest::newRow("start-up") << u"frmBegruessung"_s << themaWillkommen << false;
        QTest::newRow("selection") << u"frmAuswahl"_s << themaWillkommen << true;
        QTest::newRow("name") << u"frmName"_s << themaProgrammablauf << false;
        QTest::newRow("time") << u"frmZeit"_s << themaProgrammablauf << false;
        QTest::newRow("practice") << u"frmUebung"_s << themaProgrammablauf << true;
        QTest::newRow("rating") << u"frmRichtig"_s << themaProgrammablauf << false;
        QTest::newRow("evaluation") << u"frmAuswertung"_s << themaProgrammablauf << true;
        QTest::newRow("template: no help key") << u"frmAnzeige"_s << QString() << false;
    }

private slots:
    void init() {
        variablen() = Variablen{};
        variablen().strAufgabe = {QString(), u"Haus"_s};
        variablen().intAufgabenzahl = 1;
    }
    void cleanup() {
        eigenes_.reset();
        formulare().alleEntladen();
    }

    // F1 opens the window's topic and no control sees it; every other key passes on.
    void helpKey_data() { fensterTabelle(); }
    void helpKey() {
        QFETCH(QString, fenster);
        QFETCH(QString, thema);
        TestDienste dienste;
        ui::Formular* f = zeigen(fenster);
        QCOMPARE(f->hilfethema(), thema);
        QWidget* ziel = ersteTaste(f);
        Tastenzaehler zaehler;
        ziel->installEventFilter(&zaehler);
        QTest::keyClick(ziel, Qt::Key_F1);
        QCOMPARE(dienste.hilfethemen, thema.isEmpty() ? QStringList{} : QStringList{thema});
        QCOMPARE(zaehler.anzahl, thema.isEmpty() ? 1 : 0);
        QTest::keyClick(ziel, Qt::Key_Right);
        QCOMPARE(zaehler.anzahl, thema.isEmpty() ? 2 : 1);
    }

    // Answered No: the main windows stay; the rating window stays without a question, as only
    // its fourth tick closes it; the others close without a question, name and time unloaded
    // like "Abbrechen", the start-up ending the program.
    void closeByUser_data() { fensterTabelle(); }
    void closeByUser() {
        QFETCH(QString, fenster);
        QFETCH(bool, fragt);
        TestDienste dienste;
        dienste.antworten = {ui::Antwort::Nein};
        ui::Formular* f = zeigen(fenster);
        QCOMPARE(f->beendenFragen(), fragt);
        f->close();
        QCOMPARE(dienste.fragen.size(), fragt ? 1 : 0);
        QCOMPARE(f->isVisible(), fragt || fenster == QLatin1String("frmRichtig"));
        QCOMPARE(dienste.endeAufrufe, fenster == QLatin1String("frmBegruessung") ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(geladen(fenster),
                 fenster != QLatin1String("frmName") && fenster != QLatin1String("frmZeit"));
    }

    // Unloading by the program, as "Zurück zur Auswahl" does, asks nothing.
    void unloadByProgramAsksNothing() {
        TestDienste dienste;
        for (const QString& name : {u"frmAuswahl"_s, u"frmUebung"_s, u"frmAuswertung"_s})
            zeigen(name);
        formulare().Uebungsfenster.entladen();
        formulare().Auswertung.entladen();
        formulare().Auswahl.entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dienste.fragen.isEmpty());
        QCOMPARE(dienste.endeAufrufe, 0);
    }

    // The control that has the focus once the window is active.
    void focusAfterShowing_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("selection: open a file") << u"frmAuswahl"_s << u"Übungsdatei öffnen"_s;
        QTest::newRow("name: Weiter leads, but is disabled") << u"frmName"_s << QString();
        QTest::newRow("time: Weiter") << u"frmZeit"_s << u"Weiter"_s;
        QTest::newRow("practice: START") << u"frmUebung"_s << u"START"_s;
        QTest::newRow("evaluation: back to the selection") << u"frmAuswertung"_s << u"Zurück zur Auswahl"_s;
    }
    void focusAfterShowing() {
        QFETCH(QString, fenster);
        QFETCH(QString, fokus);
        TestDienste dienste;
        ui::Formular* f = zeigen(fenster);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        const auto* knopf = qobject_cast<const QPushButton*>(f->focusWidget());
        QCOMPARE(knopf ? knopf->text() : QString(), fokus);
    }
};

QTEST_MAIN(TestFenster)
#include "tst_fenster.moc"
