#include "TestDienste.h"
#include "Testeinstellungen.h"
#include "lehrerzimmer/Hauptfenster.h"
#include "lehrerzimmer/KlassenlistenFenster.h"
#include "lehrerzimmer/Klassenlistendokument.h"
#include "protocol/Klassenliste.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

// The class-list window of the teachers' room: editing, undo, saving and what it does when
// another PC changed the list meanwhile.
class TestKlassenlistenfenster : public QObject {
    Q_OBJECT

    std::optional<Testeinstellungen> einstellungen;
    std::optional<TestDienste> dienste;
    std::optional<QTemporaryDir> ordner;
    std::unique_ptr<KlassenlistenFenster> fenster;

    QString listenpfad() const { return QDir(ordner->path()).filePath(protocol::klassenlistenname); }
    static void schreiben(const QString& pfad, const QByteArray& bytes) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(datei.write(bytes), bytes.size());
    }
    static QByteArray inhalt(const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    QStringList tabelle() const {
        QStringList zeilen;
        const Klassenlistendokument& d = *fenster->dokument;
        for (int i = 0; i < d.rowCount(); ++i)
            zeilen << d.index(i, 0).data().toString() + u';' + d.index(i, 1).data().toString();
        return zeilen;
    }
    void laden(const QByteArray& bytes) {
        schreiben(listenpfad(), bytes);
        QVERIFY(fenster->dokument->dateiLaden(listenpfad()));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        einstellungen.emplace();
        dienste.emplace();
        ordner.emplace();
        fenster = std::make_unique<KlassenlistenFenster>();
    }
    void cleanup() {
        fenster.reset();
        dienste.reset();
        ordner.reset();
        einstellungen.reset();
    }

    // Every kind of edit, each one step back; saved, the file keeps the teacher's comment.
    void editsUndoAndSaveTheirBytes() {
        laden("# Klasse 2b\nLisa Berg;2b\nÖzlem Çelik;2b\n"_ba);
        Klassenlistendokument& d = *fenster->dokument;
        QVERIFY(!d.geaendert());
        QVERIFY(fenster->windowTitle().contains(u"Klassenliste im Ordner"_s));
        QCOMPARE(fenster->lblAnzahl->text(), u"2 Kinder"_s);

        fenster->txtName->setText(u"  Finn  Schwarz"_s);
        fenster->txtKlasse->setText(u"2 B"_s);
        QTest::mouseClick(fenster->cmdHinzufuegen, Qt::LeftButton);
        QCOMPARE(fenster->txtName->text(), QString());
        QVERIFY(d.setData(d.index(0, Klassenlistendokument::Name), u"Lisa Bergmann"_s, Qt::EditRole));
        d.entfernen({1});
        QCOMPARE(d.einfuegen(u"Nachname\tVorname\tKlasse\nAdam\tAnton\t2b\n"_s), 1);
        d.sortieren();
        const QStringList bearbeitet{u"Anton Adam;2b"_s, u"Finn Schwarz;2b"_s, u"Lisa Bergmann;2b"_s};
        QCOMPARE(tabelle(), bearbeitet);
        QCOMPARE(d.verlauf()->count(), 5);
        QVERIFY(d.geaendert());
        QVERIFY(fenster->isWindowModified());
        QCOMPARE(fenster->lblAnzahl->text(), u"3 Kinder"_s);

        // Back step by step to the file as read, and forward again.
        for (int i = 0; i < 5; ++i)
            fenster->aktRueckgaengig->trigger();
        QCOMPARE(tabelle(), (QStringList{u"Lisa Berg;2b"_s, u"Özlem Çelik;2b"_s}));
        QVERIFY(!d.geaendert());
        QVERIFY(!fenster->isWindowModified());
        for (int i = 0; i < 5; ++i)
            fenster->aktWiederholen->trigger();
        QCOMPARE(tabelle(), bearbeitet);

        fenster->aktSpeichern->trigger();
        QCOMPARE(inhalt(listenpfad()), "# Klasse 2b\nAnton Adam;2b\nFinn Schwarz;2b\nLisa Bergmann;2b\n"_ba);
        QVERIFY(!d.geaendert());
        QVERIFY(!fenster->isWindowModified());
        QVERIFY(dienste->hinweise.isEmpty());
        // Saved twice without a change from elsewhere: no question.
        fenster->aktRueckgaengig->trigger();
        QVERIFY(d.speichern());
        QVERIFY(dienste->fragen.isEmpty());
    }

    void refusedEntriesNamedWithTheirLine_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("control character")
            << 0 << u"Noah\x1b"_s << u"Zeile 2: Der Name oder die Klasse enthält Steuerzeichen."_s;
        QTest::newRow("500 characters") << 0 << QString(protocol::hoechsteListenzeile, u'a')
                                        << u"Zeile 2: Der Name ist mit 500 oder mehr Zeichen zu lang."_s;
        QTest::newRow("a child already on the list")
            << 0 << u"lisa  berg"_s << u"Zeile 2: „lisa berg“ steht schon in Zeile 1 der Liste."_s;
        QTest::newRow("no class") << 1 << u"Sonne"_s << u"Zeile 2: „Sonne“ ist keine Klasse wie „2b“."_s;
    }
    void refusedEntriesNamedWithTheirLine() {
        QFETCH(int, spalte);
        QFETCH(QString, wert);
        QFETCH(QString, meldung);
        laden("Lisa Berg;2b\nNoah;2b\n"_ba);
        Klassenlistendokument& d = *fenster->dokument;
        QVERIFY(!d.setData(d.index(1, spalte), wert, Qt::EditRole));
        QCOMPARE(dienste->hinweise, QStringList{meldung});
        QCOMPARE(tabelle(), (QStringList{u"Lisa Berg;2b"_s, u"Noah;2b"_s}));
        QCOMPARE(d.verlauf()->count(), 0);

        // The fields refuse the same, and keep what was typed for mending.
        fenster->txtName->setText(spalte == 0 ? wert : u"Mara"_s);
        fenster->txtKlasse->setText(spalte == 1 ? wert : u"2b"_s);
        QTest::mouseClick(fenster->cmdHinzufuegen, Qt::LeftButton);
        QCOMPARE(dienste->hinweise.size(), 2);
        QCOMPARE(fenster->txtName->text(), spalte == 0 ? wert : u"Mara"_s);
        QCOMPARE(d.rowCount(), 2);
    }

    // The other PC's change is never overwritten: asked, the teacher joins both or saves nothing.
    void changedOnDiskAsksToJoin_data() {
        QTest::addColumn<bool>("zusammenfuehren");
        QTest::newRow("joined") << true;
        QTest::newRow("not saved") << false;
    }
    void changedOnDiskAsksToJoin() {
        QFETCH(bool, zusammenfuehren);
        laden("# 2b\nLisa;2b\nNoah;2b\n"_ba);
        Klassenlistendokument& d = *fenster->dokument;
        QVERIFY(d.hinzufuegen(u"Finn"_s, u"2b"_s));
        d.entfernen({1});
        const QByteArray dort = "# 2b, von Frau Adam\nLisa;2b\nNoah;2b\nMara;2b\n"_ba;
        schreiben(listenpfad(), dort);

        dienste->antworten.push_back(zusammenfuehren ? ui::Antwort::Ja : ui::Antwort::Nein);
        QCOMPARE(d.speichern(), zusammenfuehren);
        QCOMPARE(dienste->fragen.size(), 1);
        QVERIFY(dienste->fragen.constFirst().text.contains(
            u"an einem anderen Computer geändert; sie hat dort jetzt 3 Kinder"_s));
        if (!zusammenfuehren) {
            QCOMPARE(inhalt(listenpfad()), dort);
            QVERIFY(d.geaendert());
            return;
        }
        QCOMPARE(inhalt(listenpfad()), "# 2b, von Frau Adam\nLisa;2b\nMara;2b\nFinn;2b\n"_ba);
        QCOMPARE(tabelle(), (QStringList{u"Lisa;2b"_s, u"Mara;2b"_s, u"Finn;2b"_s}));
        QVERIFY(!d.geaendert());
        // The join is a step of its own.
        fenster->aktRueckgaengig->trigger();
        QCOMPARE(tabelle(), (QStringList{u"Lisa;2b"_s, u"Finn;2b"_s}));
    }

    // No list when opened, one created on another PC before the save: joined, not replaced.
    void listCreatedMeanwhileIsJoined() {
        QVERIFY(fenster->dokument->dateiLaden(listenpfad()));
        Klassenlistendokument& d = *fenster->dokument;
        QCOMPARE(d.rowCount(), 0);
        QVERIFY(d.hinzufuegen(u"Finn"_s, u"2b"_s));
        dienste->vorDemSchreiben = [this](const QString&) {
            if (!QFile::exists(listenpfad()))
                schreiben(listenpfad(), "Mara;2b\n"_ba);
        };
        dienste->antworten.push_back(ui::Antwort::Ja);
        QVERIFY(d.speichern());
        QCOMPARE(dienste->fragen.size(), 1);
        QCOMPARE(protocol::klassenlisteAusBytes(inhalt(listenpfad())).kinder,
                 (QList<protocol::Listenkind>{{u"Mara"_s, u"2b"_s}, {u"Finn"_s, u"2b"_s}}));
    }

    void closingAsksAboutUnsavedChanges() {
        laden("Lisa;2b\n"_ba);
        fenster->show();
        QVERIFY(fenster->dokument->hinzufuegen(u"Finn"_s, u"2b"_s));
        dienste->sichernAntworten.push_back(ui::Fensterdienste::Sichern::Abbrechen);
        QVERIFY(!fenster->close());
        QVERIFY(fenster->isVisible());
        dienste->sichernAntworten.push_back(ui::Fensterdienste::Sichern::Speichern);
        QVERIFY(fenster->close());
        QCOMPARE(protocol::klassenlisteAusBytes(inhalt(listenpfad())).kinder.size(), 2);
    }

    // Lines the list cannot take are named when it opens; a list too large is not opened.
    void hostileListsReported() {
        laden("Lisa;2b\nNo\x01"
              "ah;2b\nLisa;2b\n"_ba);
        QCOMPARE(tabelle(), QStringList{u"Lisa;2b"_s});
        QCOMPARE(dienste->berichte.size(), 1);
        QCOMPARE(dienste->berichte.constFirst().eintraege,
                 (QStringList{u"Zeile 2 enthält Steuerzeichen."_s,
                              u"Zeile 3 nennt ein Kind, das schon weiter oben steht."_s}));

        QFile gross(listenpfad());
        QVERIFY(gross.open(QIODevice::WriteOnly));
        QVERIFY(gross.resize(protocol::hoechsteKlassenlistengroesse + 1));
        gross.close();
        QVERIFY(!fenster->dokument->dateiLaden(listenpfad()));
        QCOMPARE(dienste->hinweise.size(), 1);
        QVERIFY(dienste->hinweise.constFirst().contains(u"größer als 2 MB"_s));
        QCOMPARE(tabelle(), QStringList{u"Lisa;2b"_s});
    }

    // A whole school pasted at once is one step and a table without a widget per row.
    void tenThousandNamesPastedInOneStep() {
        QVERIFY(fenster->dokument->dateiLaden(listenpfad()));
        QString text = u"Name;Klasse\n"_s;
        for (int i = 0; i < 10000; ++i)
            text += u"Kind %1;%2a\n"_s.arg(9999 - i).arg(1 + i % 4);
        QGuiApplication::clipboard()->setText(text);
        fenster->tblKinder->setFocus();
        fenster->aktEinfuegen->trigger();
        QCOMPARE(fenster->dokument->rowCount(), 10000);
        QCOMPARE(fenster->dokument->verlauf()->count(), 1);
        QCOMPARE(fenster->lblAnzahl->text(), u"10000 Kinder"_s);
        fenster->aktSortieren->trigger();
        QCOMPARE(fenster->dokument->verlauf()->count(), 2);
        QCOMPARE(fenster->dokument->kinder().constFirst().name, u"Kind 0"_s);
        QVERIFY(fenster->dokument->speichern());
        QCOMPARE(protocol::klassenlisteAusBytes(inhalt(listenpfad())).kinder.size(), 10000);
    }

    // The main window opens the list of the protocol folder set.
    void mainWindowOpensTheProtocolFoldersList() {
        Testeinstellungen::eigen(ui::Klassenordner::Protokolle, ordner->path());
        schreiben(listenpfad(), "Lisa;2b\n"_ba);
        Hauptfenster haupt;
        haupt.aktKlassenliste->trigger();
        QVERIFY(haupt.klassenliste);
        QVERIFY(haupt.klassenliste->isVisible());
        QCOMPARE(haupt.klassenliste->dokument->kinder(), (QList<protocol::Listenkind>{{u"Lisa"_s, u"2b"_s}}));
        haupt.klassenliste->aktHilfe->trigger();
        QCOMPARE(dienste->hilfethemen, QStringList{u"_Lehrkraefte/klassenliste.htm"_s});
    }
};

QTEST_MAIN(TestKlassenlistenfenster)
#include "tst_klassenlistenfenster.moc"
