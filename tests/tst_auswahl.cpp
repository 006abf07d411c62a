#include "Frist.h"
#include "HaengendeAblage.h"
#include "HaengenderServer.h"
#include "TestDienste.h"
#include "Testeinstellungen.h"
#include "Uebungsdateien.h"
#include "exercise/Uebungsdatei.h"
#include "flow/Fluss.h"
#include "screens/frmAuswahl.h"
#include "state/Variablen.h"
#include "ui/mdlHilfe.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString anfangsrede =
    QStringLiteral("Hallo, Klicke auf den Button [Übungsdatei öffnen], um eine Übung in den "
                   "Speicher zu laden. Im Dialogfenster musst du die Datei suchen und "
                   "anklicken.");
const QString gelesenrede =
    QStringLiteral("Gut gemacht! Klicke nun auf den Button [Weiter]! Danach gibst du deinen "
                   "Namen und die Klasse ein, wählst die Übungszeit und schon gehts los.");

ui::Dateiwahl wahl(const QString& pfad, const QString& titel) {
    return {pfad, titel};
}

} // namespace

Q_DECLARE_METATYPE(ui::Klassenordner)

class TestAuswahl : public QObject {
    Q_OBJECT
private:
    Testeinstellungen einstellungen;
    QTemporaryDir ordner;
    QString zweiAufgaben;

    // The open dialog as the window asks for it.
    ui::Dateidialog oeffnenDialog() {
        TestDienste dienste;
        formulare().Auswahl.laden().Command1->click();
        formulare().alleEntladen();
        return dienste.dateidialoge.value(0);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ordner.isValid());
        zweiAufgaben = uebungsdateien::schreiben(ordner.path(), QStringLiteral("tiere.mvl"),
                                                 uebungsdateien::verwuerfelt("Hund\r\nKatze"));
        QVERIFY(!zweiAufgaben.isEmpty());
    }
    void init() {
        variablen() = Variablen{};
        Testeinstellungen::leeren();
    }
    void cleanup() { formulare().alleEntladen(); }

    void startState() {
        TestDienste dienste;
        frmAuswahl& f = formulare().Auswahl.laden();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.lblDatei->text(), QStringLiteral("noch kein Übungsdatei geöffnet"));
        QCOMPARE(f.lblAnzahl->text(), QStringLiteral("0"));
        QCOMPARE(f.lblSprechen->text(), anfangsrede);
        QVERIFY(!f.cmdWeiter->isEnabled());
        QCOMPARE(ui::farbe(f.cmdWeiter), QColor(247, 185, 66));
        QCOMPARE(ui::farbe(f.Command1), QColor(247, 185, 66));
        QCOMPARE(ui::farbe(f.fraInfos), QColor(251, 254, 136));
        QCOMPARE(f.Label4->text(), ui::slogan);
    }

    void readShowsCount_data() {
        QTest::addColumn<QByteArray>("klartext");
        QTest::addColumn<QString>("anzahl");
        QTest::newRow("two tasks") << QByteArray("Haus\r\nBaum") << QStringLiteral("2");
        QTest::newRow("three tasks and a line break after the last")
            << QByteArray("Haus\r\nBaum\r\nMaus\r\n") << QStringLiteral("3");
        QTest::newRow("one task") << QByteArray("Sonne") << QStringLiteral("1");
    }
    void readShowsCount() {
        QFETCH(QByteArray, klartext);
        QFETCH(QString, anzahl);
        TestDienste dienste;
        const QString pfad = uebungsdateien::schreiben(ordner.path(), QStringLiteral("datei.mvl"),
                                                       uebungsdateien::verwuerfelt(klartext));
        dienste.dateiwahlen = {wahl(pfad, QStringLiteral("datei.mvl"))};
        frmAuswahl& f = formulare().Auswahl.laden();
        f.Command1->click();

        QCOMPARE(dienste.dateidialoge.size(), 1);
        const ui::Dateidialog& dialog = dienste.dateidialoge.first();
        QCOMPARE(dialog.filter, QStringLiteral("*.mvl|*.mvl"));
        QCOMPARE(dialog.titel, QStringLiteral("mvl-Datei öffnen"));
        QCOMPARE(dialog.startordner, EigeneDateienPfad());
        QVERIFY(!dialog.ueberschreibenFragen);

        QCOMPARE(variablen().strDatei, pfad);
        QCOMPARE(f.lblDatei->text(), QStringLiteral("datei.mvl"));
        QCOMPARE(f.lblAnzahl->text(), anzahl);
        QCOMPARE(f.lblSprechen->text(), gelesenrede);
        QVERIFY(f.cmdWeiter->isEnabled());
    }

    // A refused file leaves name, count, "Weiter" and tasks as they were; the speech bubble
    // says why.
    void refusedFileChangesNothing_data() {
        QTest::addColumn<bool>("vorherGelesen");
        QTest::addColumn<QByteArray>("inhalt"); // empty: the file does not exist
        QTest::addColumn<exercise::Ablehnung>("grund");
        QTest::newRow("missing file after a good one")
            << true << QByteArray() << exercise::Ablehnung::NichtLesbar;
        QTest::newRow("byte below the offset after a good one")
            << true << QByteArray("\x41\x01\x41", 3) << exercise::Ablehnung::KeineUebungsdatei;
        QTest::newRow("missing file as the first")
            << false << QByteArray() << exercise::Ablehnung::NichtLesbar;
        QTest::newRow("only empty lines after a good one")
            << true << uebungsdateien::verwuerfelt("\r\n\r\n") << exercise::Ablehnung::KeinWort;
        QTest::newRow("too large as the first")
            << false << QByteArray(exercise::hoechstbytes + 1, 'c') << exercise::Ablehnung::ZuGross;
    }
    void refusedFileChangesNothing() {
        QFETCH(bool, vorherGelesen);
        QFETCH(QByteArray, inhalt);
        QFETCH(exercise::Ablehnung, grund);
        TestDienste dienste;
        frmAuswahl& f = formulare().Auswahl.laden();
        if (vorherGelesen) {
            dienste.dateiwahlen = {wahl(zweiAufgaben, QStringLiteral("tiere.mvl"))};
            f.Command1->click();
        }
        const Variablen vorher = variablen();
        const QString datei = f.lblDatei->text();
        const QString anzahl = f.lblAnzahl->text();

        const QString pfad =
            inhalt.isEmpty() ? ordner.filePath(QStringLiteral("fehlt.mvl"))
                             : uebungsdateien::schreiben(ordner.path(), QStringLiteral("kaputt.mvl"), inhalt);
        dienste.dateiwahlen = {wahl(pfad, QStringLiteral("neu.mvl"))};
        f.Command1->click();

        QCOMPARE(f.lblSprechen->text(), exercise::ablehnungstext(grund));
        // The whole text fits into the speech bubble.
        const int hoehe = f.lblSprechen->heightForWidth(f.lblSprechen->width());
        QVERIFY2(hoehe > 0 && hoehe <= f.lblSprechen->height(), qPrintable(QString::number(hoehe)));
        QVERIFY(variablen() == vorher);
        QCOMPARE(variablen().strDatei, vorherGelesen ? zweiAufgaben : QString());
        QCOMPARE(f.lblDatei->text(), datei);
        QCOMPARE(f.lblAnzahl->text(), anzahl);
        QCOMPARE(f.cmdWeiter->isEnabled(), vorherGelesen);
        QCOMPARE(variablen().intAufgabenzahl, qint16(vorherGelesen ? 2 : 0));

        // The next good file is read as ever.
        dienste.dateiwahlen = {wahl(zweiAufgaben, QStringLiteral("tiere.mvl"))};
        f.Command1->click();
        QCOMPARE(f.lblDatei->text(), QStringLiteral("tiere.mvl"));
        QCOMPARE(f.lblSprechen->text(), gelesenrede);
    }

    void cancelChangesNothing() {
        TestDienste dienste;
        frmAuswahl& f = formulare().Auswahl.laden();
        dienste.dateiwahlen = {wahl(zweiAufgaben, QStringLiteral("tiere.mvl")), std::nullopt};
        f.Command1->click();
        f.Command1->click();
        QCOMPARE(dienste.dateidialoge.size(), 2);
        QCOMPARE(variablen().strDatei, zweiAufgaben);
        QCOMPARE(f.lblDatei->text(), QStringLiteral("tiere.mvl"));
        QCOMPARE(f.lblAnzahl->text(), QStringLiteral("2"));
        QCOMPARE(f.lblSprechen->text(), gelesenrede);
        QVERIFY(f.cmdWeiter->isEnabled());
        QCOMPARE(variablen().strAufgabe,
                 (QStringList{QString(), QStringLiteral("Hund"), QStringLiteral("Katze")}));
    }

    void weiterShowsNameOverSelection() {
        TestDienste dienste;
        frmAuswahl& f = formulare().Auswahl.laden();
        f.show();
        bool auswahlSichtbar = false;
        dienste.beiModal = [&](QDialog&) { auswahlSichtbar = f.isVisible(); };
        f.cmdWeiter_Click();
        QCOMPARE(dienste.modal, QStringList{QStringLiteral("frmName")});
        QVERIFY(auswahlSichtbar);
        QVERIFY(f.isVisible());
    }

    void resetForAnotherExercise() {
        TestDienste dienste;
        frmAuswahl& f = formulare().Auswahl.laden();
        dienste.dateiwahlen = {wahl(zweiAufgaben, QStringLiteral("tiere.mvl"))};
        f.Command1->click();
        AuswahlZuruecksetzen();
        QVERIFY(f.isVisible());
        QVERIFY(!f.cmdWeiter->isEnabled());
        QCOMPARE(f.lblDatei->text(), QStringLiteral("noch keine Übungsdatei geöffnet"));
        QCOMPARE(f.lblAnzahl->text(), QStringLiteral("0"));
        QCOMPARE(f.lblSprechen->text(),
                 QStringLiteral(
                     "Klicke auf den Button [Übungsdatei öffnen], um eine andere Übung in den Speicher zu "
                     "laden. Im Dialogfenster musst du die Datei suchen und anklicken."));
    }

    // With the class's exercise folder set, the open dialog starts there; without one, or with
    // one that is no folder, the window asks for the very dialog it asks for with no setting.
    void openDialogStartsInClassFolder_data() {
        QTest::addColumn<ui::Klassenordner>("welcher");
        QTest::addColumn<QString>("gesetzt"); // within the test's folder
        QTest::addColumn<bool>("dort");
        QTest::newRow("the exercise folder")
            << ui::Klassenordner::Uebungen << QStringLiteral("klasse") << true;
        QTest::newRow("only the protocol folder")
            << ui::Klassenordner::Protokolle << QStringLiteral("klasse") << false;
        QTest::newRow("a folder that does not exist")
            << ui::Klassenordner::Uebungen << QStringLiteral("fehlt") << false;
        QTest::newRow("a file, not a folder")
            << ui::Klassenordner::Uebungen << QStringLiteral("tiere.mvl") << false;
    }
    void openDialogStartsInClassFolder() {
        QFETCH(ui::Klassenordner, welcher);
        QFETCH(QString, gesetzt);
        QFETCH(bool, dort);
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("klasse")));
        const ui::Dateidialog ohne = oeffnenDialog();
        QCOMPARE(ohne.startordner, EigeneDateienPfad());

        Testeinstellungen::schule(welcher, ordner.filePath(gesetzt));
        const ui::Dateidialog mit = oeffnenDialog();
        QCOMPARE(mit.startordner, dort ? ordner.filePath(gesetzt) : ohne.startordner);
        QCOMPARE(mit.filter, ohne.filter);
        QCOMPARE(mit.titel, ohne.titel);
        QCOMPARE(mit.ueberschreibenFragen, ohne.ueberschreibenFragen);
    }

    // The class share hangs: the dialog starts at once in the child's own folder, and the speech
    // bubble says why, in full.
    void openDialogWhenClassFolderHangs() {
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("klasse")));
        Testeinstellungen::schule(ui::Klassenordner::Uebungen, ordner.filePath(QStringLiteral("klasse")));
        HaengenderServer server;
        TestDienste dienste;
        frmAuswahl* f = nullptr;
        QVERIFY2(mitFrist([&] { server.freigeben(); },
                          [&] {
                              f = &formulare().Auswahl.laden();
                              f->Command1->click();
                          }),
                 "the window waited for the share");
        QCOMPARE(dienste.dateidialoge.size(), 1);
        QCOMPARE(dienste.dateidialoge.constFirst().startordner, EigeneDateienPfad());
        QCOMPARE(
            f->lblSprechen->text(),
            QStringLiteral("Der Ordner deiner Klasse antwortet gerade nicht. Öffne eine Übung aus deinem "
                           "eigenen Ordner."));
        const int hoehe = f->lblSprechen->heightForWidth(f->lblSprechen->width());
        QVERIFY2(hoehe > 0 && hoehe <= f->lblSprechen->height(), qPrintable(QString::number(hoehe)));
    }

    // An exercise on a class share that hangs while it is read: the window stays alive and says
    // why it waits; when the child stops waiting, nothing is taken from the file and the speech
    // bubble says what to do. A read that comes back later changes nothing.
    void exerciseOnShareThatHangs() {
        const QString klasse = ordner.filePath(QStringLiteral("haengt"));
        QVERIFY(QDir().mkpath(klasse));
        const QString datei = uebungsdateien::schreiben(klasse, QStringLiteral("tiere.mvl"),
                                                        uebungsdateien::verwuerfelt("Hund\r\nKatze"));
        TestDienste dienste;
        frmAuswahl& f = formulare().Auswahl.laden();
        const Variablen vorher = variablen();
        {
            HaengendeAblage ablage(dienste, klasse);
            dienste.dateiwahlen = {wahl(datei, QStringLiteral("tiere.mvl"))};
            QVERIFY2(mitFrist([&] { ablage.freigeben(); }, [&] { f.Command1->click(); }),
                     "the window waited for the share");
            QCOMPARE(ablage.abgebrochen(), 1);
        }
        QCOMPARE(dienste.fortschritte.size(), 1u);
        QCOMPARE(dienste.fortschritte.front().text, ui::wartetextKind);
        QCOMPARE(f.lblSprechen->text(), exercise::ablehnungstext(exercise::Ablehnung::AntwortetNicht));
        const int hoehe = f.lblSprechen->heightForWidth(f.lblSprechen->width());
        QVERIFY2(hoehe > 0 && hoehe <= f.lblSprechen->height(), qPrintable(QString::number(hoehe)));
        QVERIFY(variablen() == vorher);
        QVERIFY(!f.cmdWeiter->isEnabled());

        // Once the share answers again, the file is read as ever.
        dienste.dateiwahlen = {wahl(datei, QStringLiteral("tiere.mvl"))};
        f.Command1->click();
        QCOMPARE(f.lblSprechen->text(), gelesenrede);
        QCOMPARE(variablen().intAufgabenzahl, qint16(2));
    }
};

QTEST_MAIN(TestAuswahl)
#include "tst_auswahl.moc"
