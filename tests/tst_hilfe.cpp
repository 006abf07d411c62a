#include "flow/Fluss.h"
#include "practice/Wertung.h"
#include "screens/frmName.h"
#include "screens/frmRichtig.h"
#include "screens/frmZeit.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Hilfefenster.h"
#include "ui/qt/QtFensterdienste.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

const QString bauordner = QStringLiteral(MORVILO_BUILDDIR);

QTextBrowser* seiten() {
    return Hilfefenster::fenster() ? Hilfefenster::fenster()->findChild<QTextBrowser*>() : nullptr;
}

// The help files as installed: share/morvilo beside the program's bin folder.
bool installieren(const QTemporaryDir& wurzel) {
    QDir ziel(wurzel.path());
    if (!ziel.mkpath(QStringLiteral("bin")) || !ziel.mkpath(QStringLiteral("share/morvilo")))
        return false;
    for (const QString& name : {QStringLiteral("ZUMIK_Hilfe.qhc"), QStringLiteral("ZUMIK_Hilfe.qch")}) {
        if (!QFile::copy(bauordner + QLatin1Char('/') + name,
                         wurzel.filePath(QStringLiteral("share/morvilo/") + name)))
            return false;
    }
    return true;
}

} // namespace

class TestHilfe : public QObject {
    Q_OBJECT
private slots:
    void init() { Hilfefenster::setzeProgrammordner(bauordner); }
    void cleanupTestCase() { Hilfefenster::schliessen(); }

    void findsHelpFile() {
        QCOMPARE(Hilfefenster::hilfedatei(bauordner), bauordner + QStringLiteral("/ZUMIK_Hilfe.qhc"));
        QTemporaryDir wurzel;
        QVERIFY(installieren(wurzel));
        QCOMPARE(Hilfefenster::hilfedatei(wurzel.filePath(QStringLiteral("bin"))),
                 wurzel.filePath(QStringLiteral("share/morvilo/ZUMIK_Hilfe.qhc")));
        QCOMPARE(Hilfefenster::hilfedatei(wurzel.path()), QString());
    }

    void opensTopic_data() {
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("ueberschrift");
        QTest::newRow("program flow")
            << themaProgrammablauf << themaProgrammablauf << QStringLiteral(u"So läuft das Programm ab");
        QTest::newRow("welcome") << themaWillkommen << themaWillkommen
                                 << QStringLiteral("Willkommen bei Morvilo!");
        QTest::newRow("empty topic opens start page")
            << QString() << themaWillkommen << QStringLiteral("Willkommen bei Morvilo!");
        QTest::newRow("unknown topic opens start page") << QStringLiteral("gibtsnicht.htm") << themaWillkommen
                                                        << QStringLiteral("Willkommen bei Morvilo!");
        QTest::newRow("teachers' page")
            << QStringLiteral("_Lehrkraefte/werkzeug.htm") << QStringLiteral("_Lehrkraefte/werkzeug.htm")
            << QStringLiteral("morvilo-mvl encode woerter.txt woerter.mvl");
        QTest::newRow("teachers' room") << QStringLiteral("_Lehrkraefte/lehrerzimmer.htm")
                                        << QStringLiteral("_Lehrkraefte/lehrerzimmer.htm")
                                        << QStringLiteral(u"Für Lehrkräfte: Das Lehrerzimmer");
        QTest::newRow("results of a class")
            << QStringLiteral("_Lehrkraefte/ergebnisse.htm") << QStringLiteral("_Lehrkraefte/ergebnisse.htm")
            << QStringLiteral(u"Für Lehrkräfte: Die Ergebnisse einer Klasse");
        QTest::newRow("administrators' page")
            << QStringLiteral("_Lehrkraefte/schulnetz.htm") << QStringLiteral("_Lehrkraefte/schulnetz.htm")
            << QStringLiteral("Protokollordner=/mnt/klasse-3b/Protokolle");
    }
    // Every link of every page leads to a page of the help, whichever page the text names.
    void everyLinkLeadsToAPage() {
        QHelpEngineCore hilfe(bauordner + QStringLiteral("/ZUMIK_Hilfe.qhc"));
        hilfe.setReadOnly(true);
        QVERIFY(hilfe.setupData());
        const QList<QUrl> seiten =
            hilfe.files(QStringLiteral("de.morvilo.hilfe"), QString(), QStringLiteral("htm"));
        QVERIFY(seiten.contains(
            QUrl(QStringLiteral("qthelp://de.morvilo.hilfe/hilfe/_Lehrkraefte/schulnetz.htm"))));
        static const QRegularExpression verweis(QStringLiteral("href=\"([^\"#]+)"));
        for (const QUrl& seite : seiten) {
            const QString text = QString::fromUtf8(hilfe.fileData(seite));
            QVERIFY2(!text.isEmpty(), qPrintable(seite.toString()));
            for (auto it = verweis.globalMatch(text); it.hasNext();) {
                const QUrl ziel = seite.resolved(QUrl(it.next().captured(1)));
                QVERIFY2(!hilfe.fileData(ziel).isEmpty(),
                         qPrintable(seite.toString() + QStringLiteral(" -> ") + ziel.toString()));
            }
        }
    }

    void opensTopic() {
        QFETCH(QString, thema);
        QFETCH(QString, seite);
        QFETCH(QString, ueberschrift);
        Hilfefenster::zeigen(thema);
        QVERIFY(seiten());
        QCOMPARE(seiten()->source(), QUrl(QStringLiteral("qthelp://de.morvilo.hilfe/hilfe/") + seite));
        QVERIFY2(seiten()->toPlainText().contains(ueberschrift), qPrintable(seiten()->toPlainText()));
        QVERIFY(Hilfefenster::fenster()->isVisible());
    }

    void servicesOpenTheHelpWindow() {
        ui::QtFensterdienste dienste;
        dienste.hilfe(themaProgrammablauf);
        QVERIFY(seiten());
        QVERIFY(seiten()->source().toString().endsWith(themaProgrammablauf));
    }

    void contentsListFollowsThePage() {
        Hilfefenster::zeigen(themaProgrammablauf);
        auto* inhalt = Hilfefenster::fenster()->findChild<QHelpContentWidget*>();
        QVERIFY(inhalt);
        QTRY_VERIFY(inhalt->currentIndex().isValid());
        QCOMPARE(inhalt->currentIndex().data().toString(), QStringLiteral(u"So läuft das Programm ab"));
        Hilfefenster::zeigen(QStringLiteral("_Programminformationen/protokoll.htm"));
        QCOMPARE(inhalt->currentIndex().data().toString(), QStringLiteral("Das Protokoll"));
    }

    void secondCallReusesWindow() {
        Hilfefenster::zeigen(themaWillkommen);
        QWidget* erstes = Hilfefenster::fenster();
        Hilfefenster::zeigen(themaProgrammablauf);
        QCOMPARE(Hilfefenster::fenster(), erstes);
        QVERIFY(seiten()->source().toString().endsWith(themaProgrammablauf));
        int hilfefenster = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            hilfefenster += w->isVisible() && w->findChild<QTextBrowser*>() ? 1 : 0;
        QCOMPARE(hilfefenster, 1);
    }

    // The help belongs to no window: it stays when the modal window it came from is gone.
    void helpOutlivesRatingWindow() {
        ui::QtFensterdienste dienste;
        ui::setzeDienste(&dienste);
        {
            frmRichtig richtig(practice::bewertung(0, 0));
            QTimer::singleShot(0, &richtig, [&] {
                QTest::keyClick(&richtig, Qt::Key_F1);
                for (int takt = 0; takt < 4; ++takt)
                    richtig.Timer1_Timer();
            });
            dienste.modalZeigen(richtig);
        }
        ui::setzeDienste(nullptr);
        QVERIFY(Hilfefenster::fenster());
        QVERIFY(Hilfefenster::fenster()->isVisible());
        QVERIFY(seiten()->source().toString().endsWith(themaProgrammablauf));
    }

    void helpOutlivesNameWindowsCancel() {
        ui::QtFensterdienste dienste;
        ui::setzeDienste(&dienste);
        QPointer<frmName> name = &formulare().Name.laden();
        QTimer::singleShot(0, name, [&] {
            QTest::keyClick(name, Qt::Key_F1);
            name->cmdAbbrechen->click();
        });
        dienste.modalZeigen(*name);
        QTRY_VERIFY(!name);
        ui::setzeDienste(nullptr);
        QVERIFY(Hilfefenster::fenster());
        QVERIFY(Hilfefenster::fenster()->isVisible());
    }

    // A click that reaches the help window as the platform delivers it: a window blocked by a
    // modal one drops it.
    void helpTakesInputUnderTimeWindow() {
        ui::QtFensterdienste dienste;
        ui::setzeDienste(&dienste);
        frmName& name = formulare().Name.laden();
        bool zeitModal = false;
        QUrl seite;
        QTimer::singleShot(0, &name, [&] {
            QTest::keyClick(&name, Qt::Key_F1);
            QTimer::singleShot(0, &name, [&] {
                frmZeit* zeit = formulare().Zeit.geladen();
                zeitModal = zeit && QApplication::activeModalWidget() == zeit;
                QWidget* hilfe = Hilfefenster::fenster();
                auto* inhalt = hilfe->findChild<QHelpContentWidget*>();
                const QUrl ziel(QStringLiteral("qthelp://de.morvilo.hilfe/hilfe/") + themaWillkommen);
                if (QTest::qWaitFor([&] { return inhalt->indexOf(ziel).isValid(); })) {
                    inhalt->scrollTo(inhalt->indexOf(ziel));
                    const QPoint punkt =
                        inhalt->viewport()->mapTo(hilfe, inhalt->visualRect(inhalt->indexOf(ziel)).center());
                    QTest::mouseClick(hilfe->windowHandle(), Qt::LeftButton, {}, punkt);
                    seite = seiten()->source();
                }
                zeit->cmdAbbrechen->click();
            });
            name.cmdWeiter_Click();
        });
        dienste.modalZeigen(name);
        formulare().alleEntladen();
        ui::setzeDienste(nullptr);
        QVERIFY(zeitModal);
        QCOMPARE(seite, QUrl(QStringLiteral("qthelp://de.morvilo.hilfe/hilfe/") + themaWillkommen));
    }

    void secondF1BringsSameWindowAtNewTopic() {
        ui::QtFensterdienste dienste;
        ui::setzeDienste(&dienste);
        frmName& name = formulare().Name.laden();
        Hilfefenster::zeigen(themaWillkommen);
        QWidget* erstes = Hilfefenster::fenster();
        QTimer::singleShot(0, &name, [&] {
            QTest::keyClick(&name, Qt::Key_F1);
            name.cmdAbbrechen->click();
        });
        dienste.modalZeigen(name);
        ui::setzeDienste(nullptr);
        QCOMPARE(Hilfefenster::fenster(), erstes);
        QVERIFY(erstes->isVisible());
        QVERIFY(seiten()->source().toString().endsWith(themaProgrammablauf));
    }

    void installedCopyOpens() {
        QTemporaryDir wurzel;
        QVERIFY(installieren(wurzel));
        Hilfefenster::setzeProgrammordner(wurzel.filePath(QStringLiteral("bin")));
        Hilfefenster::zeigen(themaProgrammablauf);
        QVERIFY(seiten()->toPlainText().contains(QStringLiteral(u"So läuft das Programm ab")));
        Hilfefenster::schliessen();
    }

    void missingFileShowsNote() {
        QTemporaryDir leer;
        Hilfefenster::setzeProgrammordner(leer.path());
        Hilfefenster::zeigen(themaProgrammablauf);
        QVERIFY(seiten());
        QVERIFY(Hilfefenster::fenster()->isVisible());
        QVERIFY(seiten()->toPlainText().contains(QStringLiteral("Die Hilfe fehlt")));
        QVERIFY(seiten()->toPlainText().contains(QStringLiteral("ZUMIK_Hilfe.qhc")));
        QVERIFY(!Hilfefenster::fenster()->findChild<QHelpContentWidget*>());
    }
};

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
