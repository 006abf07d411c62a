#include "TestDienste.h"
#include "Uebungsdateien.h"
#include "flow/Fluss.h"
#include "protocol/Protokoll.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/qt/Ziehen.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace {

// The key of the letter keyboard that carries a character.
int taste(const frmUebung& u, QChar zeichen) {
    for (std::size_t i = 0; i < u.cmdB.size(); ++i)
        if (u.cmdB[i]->text() == zeichen)
            return static_cast<int>(i);
    return -1;
}

// Once the template has gone, spells the task on screen letter by letter onto the slot that
// is due; a wrong letter first where one is asked for.
void aufgabeLegen(frmUebung& u, QChar falsch = {}) {
    u.tmrAnzeige_Timer();
    const QString aufgabe = variablen().aktuelleAufgabe();
    if (!falsch.isNull())
        u.pctZ_DragDrop(variablen().intStelle, taste(u, falsch));
    for (const QChar zeichen : aufgabe)
        u.pctZ_DragDrop(variablen().intStelle, taste(u, zeichen));
}

QStringList sichtbareFenster() {
    QStringList namen;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            namen << QString::fromLatin1(w->metaObject()->className());
    namen.sort();
    return namen;
}

} // namespace

class TestFluss : public QObject {
    Q_OBJECT
private:
    QTemporaryDir ordner;

    // From the selection window's "Weiter" through name and class and the practice time
    // into the practice window; the two dialogs act inside their modal display.
    void bisZurUebung(TestDienste& dienste, const std::function<void(frmName&)>& name,
                      const std::function<void(frmZeit&)>& zeit) {
        dienste.modal.clear();
        dienste.beiModal = [&](QDialog& fenster) {
            if (auto* n = qobject_cast<frmName*>(&fenster)) {
                name(*n);
                n->cmdWeiter->click();
            } else if (auto* z = qobject_cast<frmZeit*>(&fenster)) {
                zeit(*z);
                z->cmdweiter->click();
            } else if (auto* richtig = qobject_cast<frmRichtig*>(&fenster)) {
                for (int takt = 0; takt < 4; ++takt)
                    richtig->Timer1_Timer();
            }
        };
        formulare().Auswahl.geladen()->cmdWeiter->click();
        QCOMPARE(dienste.modal, (QStringList{QStringLiteral("frmName"), QStringLiteral("frmZeit")}));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ordner.isValid());
        variablen() = Variablen{};
    }
    void cleanupTestCase() { formulare().alleEntladen(); }

    void twoPracticesInOneRun() {
        TestDienste dienste;
        const QString tiere = uebungsdateien::schreiben(ordner.path(), QStringLiteral("tiere.mvl"),
                                                        uebungsdateien::verwuerfelt("Hund\r\nKuh"));
        const QString sonne = uebungsdateien::schreiben(ordner.path(), QStringLiteral("sonne.mvl"),
                                                        uebungsdateien::verwuerfelt("Sonne"));

        // Start-up: three seconds later the selection window.
        formulare().Begruessung.laden().show();
        formulare().Begruessung.geladen()->Timer1_Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(sichtbareFenster(), QStringList{QStringLiteral("frmAuswahl")});
        frmAuswahl& auswahl = *formulare().Auswahl.geladen();

        // Selection.
        dienste.dateiwahlen = {ui::Dateiwahl{tiere, QStringLiteral("tiere.mvl")}};
        auswahl.Command1->click();
        QCOMPARE(auswahl.lblDatei->text(), QStringLiteral("tiere.mvl"));
        QCOMPARE(auswahl.lblAnzahl->text(), QStringLiteral("2"));
        QVERIFY(auswahl.cmdWeiter->isEnabled());

        // Name and class, then no time limit: one pass through both tasks.
        bisZurUebung(
            dienste,
            [](frmName& n) {
                QTest::keyClicks(n.txtName, QStringLiteral("Mia"));
                n.klassenstufe[1]->click();
                n.optKlassengruppe[0]->click();
            },
            [](frmZeit& z) { z.optZeit[9]->click(); });
        QCOMPARE(variablen().strProtokoll, QStringLiteral("Mia 2 a\r\n"));
        QCOMPARE(variablen().intUebungszeit, 0);
        frmUebung* uebung = formulare().Uebungsfenster.geladen();
        QVERIFY(uebung);
        QCOMPARE(sichtbareFenster(), QStringList{QStringLiteral("frmUebung")});
        QVERIFY(uebung->fraStart->isVisible());
        QVERIFY(!uebung->fraMeldungen->isVisible());

        // A short practice: one wrong letter, five seconds on the clock.
        uebung->cmdStart_Click();
        const QString erste = variablen().aktuelleAufgabe();
        for (int sekunde = 0; sekunde < 5; ++sekunde)
            uebung->Timer1_Timer();
        aufgabeLegen(*uebung, QLatin1Char('X'));
        aufgabeLegen(*uebung);

        // Evaluation.
        frmAuswertung* auswertung = formulare().Auswertung.geladen();
        QVERIFY(auswertung);
        QCOMPARE(sichtbareFenster(), QStringList{QStringLiteral("frmAuswertung")});
        QCOMPARE(auswertung->txtProtokoll->toPlainText(),
                 ProtokollErstellen({QStringLiteral("Mia 2 a\r\n"),
                                     QStringLiteral("00:05"),
                                     2,
                                     1,
                                     1,
                                     1,
                                     0,
                                     {QStringLiteral("X (") + erste + QLatin1Char(')')}})
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        // Back to the selection: labels reset, "Weiter" disabled. A tick of the practice clock
        // that was due at the click does not reach the reset clock.
        const QPointer<QTimer> uhr = uebung->Timer1;
        const int takt = uhr->timerId();
        auswertung->cmdAuswahl->click();
        QVERIFY(uhr);
        QTimerEvent verspaetet(takt);
        QCoreApplication::sendEvent(uhr, &verspaetet);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!uhr);
        QCOMPARE(variablen().varSekunden, 0);
        QCOMPARE(variablen().varMinuten, 0);
        QCOMPARE(sichtbareFenster(), QStringList{QStringLiteral("frmAuswahl")});
        QVERIFY(!formulare().Uebungsfenster.geladen());
        QVERIFY(!formulare().Auswertung.geladen());
        QCOMPARE(auswahl.lblDatei->text(), QStringLiteral("noch keine Übungsdatei geöffnet"));
        QCOMPARE(auswahl.lblAnzahl->text(), QStringLiteral("0"));
        QVERIFY(!auswahl.cmdWeiter->isEnabled());

        // A second practice with a smaller file: name, class and time come back as entered.
        dienste.dateiwahlen = {ui::Dateiwahl{sonne, QStringLiteral("sonne.mvl")}};
        auswahl.Command1->click();
        QCOMPARE(auswahl.lblAnzahl->text(), QStringLiteral("1"));
        QString gezeigterName;
        bool ohneZeit = false;
        bisZurUebung(
            dienste,
            [&](frmName& n) { gezeigterName = n.txtName->text() + QLatin1Char('|') + n.txtKlasse->text(); },
            [&](frmZeit& z) { ohneZeit = z.optZeit[9]->isChecked(); });
        QCOMPARE(gezeigterName, QStringLiteral("Mia|2 a"));
        QVERIFY(ohneZeit);
        uebung = formulare().Uebungsfenster.geladen();
        QVERIFY(uebung);
        QCOMPARE(uebung->lblZeit->text(), QStringLiteral("00:00"));
        uebung->cmdStart_Click();
        uebung->Timer1_Timer();
        aufgabeLegen(*uebung);

        auswertung = formulare().Auswertung.geladen();
        QVERIFY(auswertung);
        QCOMPARE(
            auswertung->txtProtokoll->toPlainText(),
            ProtokollErstellen({QStringLiteral("Mia 2 a\r\n"), QStringLiteral("00:01"), 1, 1, 0, 0, 0, {}})
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
};

QTEST_MAIN(TestFluss)
#include "tst_fluss.moc"
