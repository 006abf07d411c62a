#include "Einlesen.h"
#include "Frist.h"
#include "Pdftext.h"
#include "Protokolle.h"
#include "Rohordner.h"
#include "TestDienste.h"
#include "Testeinstellungen.h"
#include "exercise/Uebungsdatei.h"
#include "lehrerzimmer/ErgebnisDiagramm.h"
#include "lehrerzimmer/ErgebnisseSeite.h"
#include "lehrerzimmer/MatrixModell.h"
#include "lehrerzimmer/VerlaufDiagramm.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Wortschatz.h"
#include "ui/Dateien.h"
#include "ui/qt/QtFensterdienste.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <atomic>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A class folder: Lisa twice (one in a subfolder), Tom once, and a word list.
void klassenordner(const QString& ordner) {
    QDir(ordner).mkdir(u"montag"_s);
    protokolle::Werte lisa;
    lisa.fehler = 3;
    lisa.eintraege = {u"A (Äpfel)"_s, u"Hx (Haus)"_s, u"Hx (Haus)"_s};
    protokolle::ablegen(ordner + u"/lisa.txt"_s, protokolle::windows1252(lisa));
    protokolle::Werte lisa2;
    lisa2.zeit = u"100:05"_s;
    lisa2.aufgaben = 40, lisa2.fehlerfrei = 39, lisa2.mitFehler = 1, lisa2.fehler = 1;
    lisa2.eintraege = {u"Zuk (Zucker)"_s};
    protokolle::ablegen(ordner + u"/montag/lisa.txt"_s, protokolle::windows1252(lisa2));
    protokolle::Werte tom;
    tom.kind = u"Tom Łukasz 3 b"_s;
    tom.zeit = u"09:00"_s;
    tom.aufgaben = 4, tom.fehlerfrei = 2, tom.mitFehler = 2, tom.fehler = 2;
    tom.eintraege = {u"Hunt (Hund)"_s, u"Hx (Haus)"_s};
    protokolle::ablegen(ordner + u"/montag/tom.txt"_s, protokolle::utf8(tom));
    protokolle::ablegen(ordner + u"/woerter.txt"_s, "Haus\r\nMaus\r\n");
}

// Error lines for `anzahl` words "Ba", "Bb", …; with `abnehmend` the first word has the most
// errors, each next one fewer.
QStringList fehlerzeilen(int anzahl, bool abnehmend) {
    QStringList zeilen;
    for (int i = 0; i < anzahl; ++i) {
        const QString wort = QString(QChar(u'B' + i / 26)) + QChar(u'a' + i % 26);
        for (int mal = 0; mal < (abnehmend ? anzahl - i : 1); ++mal)
            zeilen << wort.left(1) + u"ß ("_s + wort + u')';
    }
    return zeilen;
}

QStringList spalte(const QAbstractItemModel* m, int s) {
    QStringList texte;
    for (int r = 0; r < m->rowCount(); ++r)
        texte << m->index(r, s).data().toString();
    return texte;
}

const QString aehnlich = u"Ähnliche Mitlaute (d/t, g/k, b/p)"_s;

int artspalte(const QString& art) {
    return protocol::MatrixErsteArt + static_cast<int>(protocol::fehlerartNachName(art));
}

// An action by its text as read, without the Alt letter's mark.
QAction* aktion(const ErgebnisseSeite& seite, const QString& text) {
    for (QAction* a : seite.aktionen())
        if (a->text().remove(u'&').replace(u" …"_s, u"…"_s) == text)
            return a;
    return nullptr;
}

// A reader that waits for the test before it reads, as one waits on a share slow to answer.
struct Bremse {
    QSemaphore begonnen;
    QSemaphore weiter;
    QSemaphore fertig;
    std::atomic<bool> sahAbbruch{false};
    std::atomic<int> auftraege{0};
};
Protokolleinlesen::Leser gebremst(const std::shared_ptr<Bremse>& bremse) {
    return [bremse](protocol::Leseauftrag auftrag, const protocol::Lesesteuerung& steuerung) {
        ++bremse->auftraege;
        bremse->begonnen.release();
        bremse->weiter.tryAcquire(1, 10000); // the watchdog of a failing test
        bremse->sahAbbruch = steuerung.abbrechen();
        protocol::Leseergebnis ergebnis = protocol::einlesen(std::move(auftrag), steuerung);
        bremse->fertig.release();
        return ergebnis;
    };
}

// A protocol of `kind` saved on `tag` into `ordner`; `n` makes each protocol a different one.
bool ablegenAm(const QString& ordner, const QString& datei, const QString& kind, const QDate& tag, int n,
               int fehler = 0) {
    protokolle::Werte w;
    w.kind = kind;
    w.zusatzanzeigen = static_cast<qint16>(n);
    w.fehler = fehler;
    w.mitFehler = fehler > 0 ? 1 : 0;
    w.fehlerfrei = w.aufgaben - w.mitFehler;
    if (fehler > 0)
        w.eintraege = QStringList(fehler, u"Hunt (Hund)"_s);
    return !protokolle::ablegen(QDir(ordner).filePath(datei), protokolle::windows1252(w),
                                QDateTime(tag, QTime(10, 0)))
                .isEmpty();
}

} // namespace

class TestErgebnisseite : public QObject {
    Q_OBJECT
    Testeinstellungen einstellungen_;
private slots:
    // The page remembers its folders in the settings, which must not be the teacher's own.
    // Hints and reports as one text each, a report's entries below its summary.
    QStringList berichte() const {
        QStringList texte = dienste_->hinweise;
        for (const TestDienste::Bericht& b : dienste_->berichte)
            texte << (QStringList{b.zusammenfassung} + b.eintraege).join(u'\n');
        return texte;
    }
    // "Übungen für jedes Kind erstellen…" for the whole class into a folder, 30 words each.
    QStringList jedesKind(const QString& aus, std::deque<ui::Antwort> antworten) {
        dienste_->beiModal = [](QDialog& fenster) { fenster.accept(); };
        dienste_->ordnerwahlen.push_back(aus);
        dienste_->antworten = std::move(antworten);
        aktion(*seite_, u"Übungen für jedes Kind erstellen…"_s)->trigger();
        return dateienUnter(aus);
    }
    // The files under a folder and its folders, links not followed, as "folder/file".
    static QStringList dateienUnter(const QString& ordner) {
        QStringList dateien;
        QDirIterator i(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (i.hasNext())
            dateien << QDir(ordner).relativeFilePath(i.next());
        dateien.sort();
        return dateien;
    }
    static QString heute() { return protocol::meineWoerterDatei(QDate::currentDate()); }
    static QByteArray dateiinhalt(const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        dienste_ = std::make_unique<TestDienste>();
        ordner_ = std::make_unique<Rohordner>();
        QVERIFY(ordner_->isValid());
        klassenordner(ordner_->path());
        seite_ = std::make_unique<ErgebnisseSeite>();
        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));
        tabelle_ = seite_->findChild<QTableView*>(u"Uebungen"_s);
        woerter_ = seite_->findChild<QTableView*>(u"Fehlerwoerter"_s);
        diagramm_ = seite_->findChild<ErgebnisDiagramm*>();
        QVERIFY(tabelle_ && woerter_ && diagramm_);
    }
    void cleanup() {
        seite_.reset();
        dienste_.reset();
        ordner_.reset();
    }

    void actionsInOrder() {
        QStringList texte;
        for (const QAction* a : seite_->aktionen())
            texte << a->text();
        // Alt letters and " …" as in the menu "Datei".
        QCOMPARE(texte,
                 (QStringList{u"&Ordner öffnen …"_s, u"&Klassenordner öffnen"_s, u"Dateien &hinzufügen …"_s,
                              u"&Aktualisieren"_s, u"Liste &leeren"_s, u"&Ganze Klasse zeigen"_s,
                              u"Namen &zuordnen …"_s, u"Zuordnung &rückgängig"_s, u"Zuordnung &wiederholen"_s,
                              u"Übung aus &Fehlerwörtern erstellen"_s,
                              u"Übungen für &jedes Kind erstellen …"_s, u"Übung für diese Gr&uppe"_s}));
    }

    // "Klassenordner öffnen" reads the protocol folder of the settings, and only when one is set;
    // one that is set but gone leaves the action enabled, and the click says why.
    void openClassFolder_data() {
        QTest::addColumn<QString>("gesetzt"); // within the class folder; "-": nothing set
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("bereit");
        QTest::newRow("the class folder") << u""_s << 3 << true;
        QTest::newRow("a subfolder") << u"montag"_s << 2 << true;
        QTest::newRow("nothing set") << u"-"_s << 0 << false;
        QTest::newRow("a folder that is gone") << u"fehlt"_s << 0 << true;
    }
    void openClassFolder() {
        QFETCH(QString, gesetzt);
        QFETCH(int, zeilen);
        QFETCH(bool, bereit);
        Testeinstellungen::leeren();
        if (gesetzt != u"-"_s)
            Testeinstellungen::schule(ui::Klassenordner::Protokolle, ordner_->filePath(gesetzt));
        ErgebnisseSeite seite;
        QAction* oeffnen = aktion(seite, u"Klassenordner öffnen"_s);
        QCOMPARE(oeffnen->isEnabled(), bereit);
        QVERIFY(!aktion(seite, u"Aktualisieren"_s)->isEnabled());
        seite.klassenordnerOeffnen();
        QVERIFY(gelesen(seite));
        QCOMPARE(seite.findChild<QTableView*>(u"Uebungen"_s)->model()->rowCount(), zeilen);
        QCOMPARE(dienste_->hinweise.size(), zeilen > 0 ? 0 : 1);
        QCOMPARE(aktion(seite, u"Aktualisieren"_s)->isEnabled(), zeilen > 0);
        QCOMPARE(oeffnen->isEnabled(), bereit);
    }

    // The server gone, then back: every click looks at the folder again. (A server that hangs
    // holds no click either: the folder is looked at on the reading thread, as
    // lesenLaesstSeiteFrei shows.)
    void classFolderServerGoneAndBack() {
        Testeinstellungen::leeren();
        Testeinstellungen::eigen(ui::Klassenordner::Protokolle, ordner_->filePath(u"montag"_s));
        ErgebnisseSeite seite;
        QAction* oeffnen = aktion(seite, u"Klassenordner öffnen"_s);
        const auto zeilen = [&] { return seite.findChild<QTableView*>(u"Uebungen"_s)->model()->rowCount(); };
        QVERIFY(QDir(ordner_->path()).rename(u"montag"_s, u"weg"_s));
        oeffnen->trigger();
        QVERIFY(gelesen(seite));
        QCOMPARE(zeilen(), 0);
        QCOMPARE(dienste_->hinweise.size(), 1);
        QVERIFY(oeffnen->isEnabled());

        QVERIFY(QDir(ordner_->path()).rename(u"weg"_s, u"montag"_s));
        oeffnen->trigger();
        QVERIFY(gelesen(seite));
        QCOMPARE(zeilen(), 2);
        QCOMPARE(dienste_->hinweise.size(), 1);
        Testeinstellungen::leeren();
    }

    // A folder set while the page is open enables the action once the page is told.
    void classFolderSetLater() {
        Testeinstellungen::leeren();
        seite_->klassenordnerPruefen();
        QAction* oeffnen = aktion(*seite_, u"Klassenordner öffnen"_s);
        QVERIFY(!oeffnen->isEnabled());
        Testeinstellungen::eigen(ui::Klassenordner::Protokolle, ordner_->path());
        seite_->klassenordnerPruefen();
        QVERIFY(oeffnen->isEnabled());
        Testeinstellungen::leeren();
    }

    // "Aktualisieren" (F5) reads the folder as it is now: new protocols come, changed ones are read
    // anew, removed ones go; a file added from elsewhere stays; search and selection are kept.
    void refresh() {
        QAction* aktualisieren = aktion(*seite_, u"Aktualisieren"_s);
        QVERIFY(aktualisieren->isEnabled());
        QCOMPARE(aktualisieren->shortcut(), QKeySequence(Qt::Key_F5));
        QTemporaryDir anderswo;
        protokolle::Werte ben;
        ben.kind = u"Ben 3 b"_s;
        ben.aufgaben = 5, ben.fehlerfrei = 5, ben.mitFehler = 0;
        dienste_->dateilisten.push_back(
            {protokolle::ablegen(anderswo.filePath(u"ben.txt"_s), protokolle::windows1252(ben))});
        seite_->dateienHinzufuegen();
        QVERIFY(gelesen(*seite_));
        auto* suche = seite_->findChild<QLineEdit*>(u"Filter"_s);
        suche->setText(u"lisa"_s);
        QCOMPARE(spalte(tabelle_->model(), protocol::Aufgaben), (QStringList{u"12"_s, u"40"_s}));
        tabelle_->selectRow(1);

        protokolle::Werte neu;
        neu.aufgaben = 7, neu.fehlerfrei = 7, neu.mitFehler = 0;
        protokolle::ablegen(ordner_->filePath(u"dienstag.txt"_s), protokolle::windows1252(neu));
        neu.aufgaben = 20, neu.fehlerfrei = 20;
        protokolle::ablegen(ordner_->filePath(u"lisa.txt"_s), protokolle::windows1252(neu));
        QVERIFY(QFile::remove(ordner_->filePath(u"montag/tom.txt"_s)));
        aktualisieren->trigger();
        QVERIFY(gelesen(*seite_));

        QCOMPARE(suche->text(), u"lisa"_s);
        QStringList aufgaben = spalte(tabelle_->model(), protocol::Aufgaben);
        aufgaben.sort();
        QCOMPARE(aufgaben, (QStringList{u"20"_s, u"40"_s, u"7"_s}));
        const QModelIndexList gewaehlt = tabelle_->selectionModel()->selectedRows(protocol::Aufgaben);
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.constFirst().data().toString(), u"40"_s);
        suche->clear();
        QStringList namen = spalte(tabelle_->model(), protocol::Name);
        namen.sort();
        QCOMPARE(namen, (QStringList{u"Ben"_s, u"Lisa"_s, u"Lisa"_s, u"Lisa"_s}));
    }

    // F5 with the folder gone (a server stopped): the results shown stay, and the page says that
    // the folder cannot be reached; with the folder back, F5 reads it as it is.
    void refreshWithoutFolder() {
        const QString pfad = ordner_->path();
        const QString fort = pfad + u"-fort"_s;
        QVERIFY(QDir().rename(pfad, fort));
        auto zurueck = qScopeGuard([&] { QDir().rename(fort, pfad); });
        QAction* aktualisieren = aktion(*seite_, u"Aktualisieren"_s);
        aktualisieren->trigger();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        QCOMPARE(seite_->findChild<QListWidget*>(u"NichtGelesen"_s)->count(), 1);
        auto* stand = seite_->findChild<QLabel*>(u"Stand"_s);
        QCOMPARE(stand->text(), u"Der Ordner „%1“ ist nicht erreichbar. Gezeigt werden die zuletzt aus ihm "
                                u"gelesenen Ergebnisse. 3 Protokolle gelesen, 1 Datei nicht gelesen."_s.arg(
                                    QDir::toNativeSeparators(pfad)));

        zurueck.dismiss();
        QVERIFY(QDir().rename(fort, pfad));
        protokolle::ablegen(ordner_->filePath(u"ben.txt"_s), protokolle::windows1252({}));
        aktualisieren->trigger();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(tabelle_->model()->rowCount(), 4);
        QCOMPARE(stand->text(), u"4 Protokolle gelesen, 1 Datei nicht gelesen."_s);
    }

    // Of two folders read, one gone: the other is read anew, the gone one's results stay.
    void oneOfTwoFoldersGone() {
        QTemporaryDir zweiter;
        QVERIFY(zweiter.isValid());
        protokolle::Werte ben;
        ben.kind = u"Ben 3 b"_s;
        protokolle::ablegen(zweiter.filePath(u"ben.txt"_s), protokolle::windows1252(ben));
        dienste_->ordnerwahlen.push_back(zweiter.path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(tabelle_->model()->rowCount(), 4);

        const QString pfad = ordner_->path();
        const QString fort = pfad + u"-fort"_s;
        QVERIFY(QDir().rename(pfad, fort));
        auto zurueck = qScopeGuard([&] { QDir().rename(fort, pfad); });
        protokolle::Werte bea;
        bea.kind = u"Bea 3 b"_s;
        protokolle::ablegen(zweiter.filePath(u"bea.txt"_s), protokolle::windows1252(bea));
        aktion(*seite_, u"Aktualisieren"_s)->trigger();
        QVERIFY(gelesen(*seite_));
        QStringList namen = spalte(tabelle_->model(), protocol::Name);
        namen.sort();
        QCOMPARE(namen, (QStringList{u"Bea"_s, u"Ben"_s, u"Lisa"_s, u"Lisa"_s, u"Tom Łukasz"_s}));
        QVERIFY(
            seite_->findChild<QLabel*>(u"Stand"_s)
                ->text()
                .startsWith(u"Der Ordner „%1“ ist nicht erreichbar."_s.arg(QDir::toNativeSeparators(pfad))));
    }

    // Reading runs on a thread of its own: while it waits (here for the test, as on a slow share)
    // the page answers, shows the results it had and takes no second reading. At the end the
    // results take their place; Abbrechen frees the page at once, leaves the results as they were,
    // and the thread stops before its first file.
    void readingLeavesPageFree_data() {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("read to the end") << false;
        QTest::newRow("cancelled") << true;
    }
    void readingLeavesPageFree() {
        QFETCH(bool, abbrechen);
        auto bremse = std::make_shared<Bremse>();
        seite_->leser = gebremst(bremse);
        auto freigeben = qScopeGuard([&] { bremse->weiter.release(); });
        protokolle::Werte ben;
        ben.kind = u"Ben 3 b"_s;
        protokolle::ablegen(ordner_->filePath(u"ben.txt"_s), protokolle::windows1252(ben));
        dienste_->fortschritte.clear();
        aktion(*seite_, u"Aktualisieren"_s)->trigger();
        QVERIFY(seite_->liest());
        QVERIFY(bremse->begonnen.tryAcquire(1, 10000));

        bool getickt = false;
        QTimer::singleShot(0, seite_.get(), [&] { getickt = true; });
        QVERIFY(QTest::qWaitFor([&] { return getickt; }, 10000));
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        QCOMPARE(dienste_->fortschritte.size(), 1u);
        QCOMPARE(dienste_->fortschritte.front().text, u"Protokolle werden gelesen …"_s);
        QVERIFY(dienste_->fortschrittOffen());
        for (const QString& text : {u"Ordner öffnen…"_s, u"Klassenordner öffnen"_s, u"Dateien hinzufügen…"_s,
                                    u"Aktualisieren"_s, u"Liste leeren"_s})
            QVERIFY2(!aktion(*seite_, text)->isEnabled(), qPrintable(text));
        seite_->einlesen({ordner_->filePath(u"lisa.txt"_s)});
        seite_->aktualisieren();
        QCOMPARE(dienste_->fortschritte.size(), 1u);

        auto* stand = seite_->findChild<QLabel*>(u"Stand"_s);
        if (abbrechen) {
            QVERIFY(dienste_->fortschrittAbbrechen());
            QVERIFY(gelesen(*seite_));
            QCOMPARE(tabelle_->model()->rowCount(), 3);
            QCOMPARE(stand->text(), u"Abgebrochen. Gezeigt werden die zuletzt gelesenen Ergebnisse."_s);
        }
        freigeben.dismiss();
        bremse->weiter.release();
        QVERIFY(bremse->fertig.tryAcquire(1, 10000));
        QVERIFY(gelesen(*seite_));
        QCOMPARE(bremse->sahAbbruch.load(), abbrechen);
        QCOMPARE(bremse->auftraege.load(), 1);
        QVERIFY(QTest::qWaitFor([] { return Protokolleinlesen::laufende() == 0; }, 10000));
        QVERIFY(!dienste_->fortschrittOffen());
        QVERIFY(aktion(*seite_, u"Aktualisieren"_s)->isEnabled());
        if (!abbrechen) {
            QCOMPARE(tabelle_->model()->rowCount(), 4);
            QCOMPARE(stand->text(), u"4 Protokolle gelesen, 1 Datei nicht gelesen."_s);
        }
    }

    // Closing the page while a share holds the reading neither waits for it nor crashes when it
    // ends later.
    void closeWhileReading() {
        auto bremse = std::make_shared<Bremse>();
        seite_->leser = gebremst(bremse);
        aktion(*seite_, u"Aktualisieren"_s)->trigger();
        QVERIFY(bremse->begonnen.tryAcquire(1, 10000));
        seite_.reset();
        QCOMPARE(bremse->fertig.available(), 0);
        bremse->weiter.release();
        QVERIFY(bremse->fertig.tryAcquire(1, 10000));
        QVERIFY(bremse->sahAbbruch);
        QVERIFY(QTest::qWaitFor([] { return Protokolleinlesen::laufende() == 0; }, 10000));
    }

    // "Klassenordner öffnen" with the server gone says so and stays enabled; with the server back
    // the next click reads the folder.
    void classFolderBackAgain() {
        Testeinstellungen::leeren();
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, ordner_->path());
        auto vergessen = qScopeGuard([] { Testeinstellungen::leeren(); });
        ErgebnisseSeite seite;
        const QString pfad = ordner_->path();
        const QString fort = pfad + u"-fort"_s;
        QVERIFY(QDir().rename(pfad, fort));
        auto zurueck = qScopeGuard([&] { QDir().rename(fort, pfad); });
        QAction* oeffnen = aktion(seite, u"Klassenordner öffnen"_s);
        oeffnen->trigger();
        QVERIFY(gelesen(seite));
        QCOMPARE(
            dienste_->hinweise,
            QStringList{u"Der Protokollordner „%1“ ist nicht erreichbar.\nBitte prüfen Sie die Verbindung "
                        u"zum Schulnetz, oder wählen Sie den Ordner unter „Einstellungen“."_s.arg(
                            QDir::toNativeSeparators(pfad))});
        QVERIFY(oeffnen->isEnabled());

        zurueck.dismiss();
        QVERIFY(QDir().rename(fort, pfad));
        oeffnen->trigger();
        QVERIFY(gelesen(seite));
        QCOMPARE(seite.findChild<QTableView*>(u"Uebungen"_s)->model()->rowCount(), 3);
        QCOMPARE(dienste_->hinweise.size(), 1);
    }

    // The folder and its subfolder are read; reading it again and adding a file counts nothing twice.
    void folderRead() {
        QCOMPARE(spalte(tabelle_->model(), 0), (QStringList{u"Lisa"_s, u"Lisa"_s, u"Tom Łukasz"_s}));
        QCOMPARE(spalte(tabelle_->model(), 1), (QStringList{u"3b"_s, u"3b"_s, u"3b"_s}));
        const auto* nichtGelesen = seite_->findChild<QListWidget*>(u"NichtGelesen"_s);
        QCOMPARE(nichtGelesen->count(), 1);
        QCOMPARE(nichtGelesen->item(0)->text(),
                 u"woerter.txt im Ordner „%1“: Diese Datei ist kein Morvilo-Protokoll."_s.arg(
                     QDir(ordner_->path()).dirName()));

        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));
        dienste_->dateilisten.push_back({ordner_->filePath(u"montag/../lisa.txt"_s)});
        seite_->dateienHinzufuegen();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        QCOMPARE(nichtGelesen->count(), 1);
        QCOMPARE(seite_->findChild<QLabel*>(u"Stand"_s)->text(),
                 u"3 Protokolle gelesen, 1 Datei nicht gelesen. 1 Datei war schon gelesen."_s);
    }

    void profileOfSelection() {
        const auto anzahl = [&](const QString& name) {
            for (const ErgebnisDiagramm::Balken& b : diagramm_->balken())
                if (b.name == name)
                    return u"%1 %2"_s.arg(b.anzahl).arg(b.woerter);
            return QString();
        };
        QCOMPARE(diagramm_->balken().size(), 12);
        QCOMPARE(anzahl(u"Sonstige"_s), u"3 Haus"_s);
        QCOMPARE(anzahl(u"Umlaute"_s), u"1 Äpfel"_s);
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Äpfel"_s, u"Hund"_s, u"Zucker"_s}));
        QCOMPARE(spalte(woerter_->model(), 2), (QStringList{u"2"_s, u"1"_s, u"1"_s, u"1"_s}));

        tabelle_->selectRow(2); // Tom
        QCOMPARE(anzahl(u"Sonstige"_s), u"1 Haus"_s);
        QCOMPARE(anzahl(u"Umlaute"_s), u"0 "_s);
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Hund"_s}));
    }

    // Sorted by value, not by text; times past an hour count their hours.
    void sorting_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("aufsteigend");
        QTest::newRow("Übungszeit") << 3 << QStringList{u"07:35"_s, u"09:00"_s, u"1:40:05"_s};
        QTest::newRow("Aufgaben") << 4 << QStringList{u"4"_s, u"12"_s, u"40"_s};
        QTest::newRow("Fehler je 10 Aufgaben") << 9 << QStringList{u"0,3"_s, u"2,5"_s, u"5,0"_s};
    }
    void sorting() {
        QFETCH(int, spalte);
        QFETCH(QStringList, aufsteigend);
        tabelle_->sortByColumn(spalte, Qt::AscendingOrder);
        QCOMPARE(::spalte(tabelle_->model(), spalte), aufsteigend);
        tabelle_->sortByColumn(spalte, Qt::DescendingOrder);
        std::reverse(aufsteigend.begin(), aufsteigend.end());
        QCOMPARE(::spalte(tabelle_->model(), spalte), aufsteigend);
    }

    void filterAndPerChild() {
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"łukasz"_s);
        QCOMPARE(spalte(tabelle_->model(), 0), QStringList{u"Tom Łukasz"_s});
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Hund"_s}));
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(QDate::currentDate().toString(u"dd.MM."_s));
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"3 c"_s);
        QCOMPARE(tabelle_->model()->rowCount(), 0);
        QCOMPARE(spalte(woerter_->model(), 0), QStringList());
        QVERIFY(!seite_->druckbar());
        QVERIFY(!aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->isEnabled());
        QVERIFY(!aktion(*seite_, u"Übungen für jedes Kind erstellen…"_s)->isEnabled());
        seite_->findChild<QLineEdit*>(u"Filter"_s)->clear();

        seite_->findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(spalte(tabelle_->model(), 0), (QStringList{u"Lisa (2 Übungen)"_s, u"Tom Łukasz"_s}));
        QCOMPARE(spalte(tabelle_->model(), 3), (QStringList{u"1:47:40"_s, u"09:00"_s}));
        QCOMPARE(spalte(tabelle_->model(), 7), (QStringList{u"4"_s, u"2"_s}));
        tabelle_->selectRow(0);
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Äpfel"_s, u"Zucker"_s}));
    }

    void exerciseFromErrorWords() {
        QSignalSpy signal(seite_.get(), &ErgebnisseSeite::uebungAusWoertern);
        aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->trigger();
        QCOMPARE(signal.size(), 1);
        QCOMPARE(signal.at(0).at(0).toStringList(),
                 (QStringList{u"Haus"_s, u"Äpfel"_s, u"Hund"_s, u"Zucker"_s}));

        woerter_->selectionModel()->select(woerter_->model()->index(3, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        woerter_->selectionModel()->select(woerter_->model()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->trigger();
        QCOMPARE(signal.size(), 2);
        QCOMPARE(signal.at(1).at(0).toStringList(), (QStringList{u"Äpfel"_s, u"Zucker"_s}));
        QVERIFY(dienste_->modal.isEmpty()); // four words are taken without a question
    }

    // Each child's exercise lies in the child's own folder under a name of the day, starts with its
    // own words and has the length asked for; nothing in the folder is replaced; every write goes
    // through the services.
    void exercisesForEachChild_data() {
        QTest::addColumn<int>("zahl"); // 0: cancelled
        QTest::addColumn<bool>("ordnerGewaehlt");
        QTest::addColumn<bool>("liegtSchon"); // Lisa's exercise of the day is there with "alt"
        QTest::addColumn<bool>("schreibenScheitert");
        QTest::addColumn<QStringList>("dateien"); // "file: first word, count" of the folder afterwards
        QTest::addColumn<QString>("hinweis");
        const QString h = heute();
        const QString lisa = u"Lisa 3b/%1: Äpfel, 15"_s.arg(h);
        const QString tom = u"Tom Łukasz 3b/%1: Hund, 15"_s.arg(h);
        const QString gespeichert =
            u"2 Übungen wurden im Ordner „aus“ gespeichert, jede im Ordner des Kindes als „%1“."_s.arg(h);
        QTest::newRow("into an empty folder")
            << 15 << true << false << false << QStringList{lisa, tom} << gespeichert;
        QTest::newRow("ten words") << 10 << true << false << false
                                   << QStringList{u"Lisa 3b/%1: Äpfel, 10"_s.arg(h),
                                                  u"Tom Łukasz 3b/%1: Hund, 10"_s.arg(h)}
                                   << gespeichert;
        QTest::newRow("an exercise of the day kept, the new one numbered")
            << 15 << true << true << false
            << QStringList{u"Lisa 3b/%1 (2).mvl: Äpfel, 15"_s.arg(h.chopped(4)),
                           u"Lisa 3b/%1: (alt)"_s.arg(h), tom}
            << gespeichert;
        QTest::newRow("writing fails")
            << 15 << true << false << true << QStringList{}
            << u"Es wurde keine Übung gespeichert.\n2 Übungen wurden nicht gespeichert:\n"
               u"Lisa 3b/%1: Auf dem Datenträger ist nicht genug Platz.\n"
               u"Tom Łukasz 3b/%1: Auf dem Datenträger ist nicht genug Platz."_s.arg(h);
        QTest::newRow("cancelled at the number") << 0 << true << false << false << QStringList{} << QString();
        QTest::newRow("cancelled at the folder")
            << 15 << false << false << false << QStringList{} << QString();
    }
    void exercisesForEachChild() {
        QFETCH(int, zahl);
        QFETCH(bool, ordnerGewaehlt);
        QFETCH(bool, liegtSchon);
        QFETCH(bool, schreibenScheitert);
        QFETCH(QStringList, dateien);
        QFETCH(QString, hinweis);
        seite_->wortschatzordner = QStringLiteral(MORVILO_WORTSCHATZ);
        const QString aus = ordner_->filePath(u"aus"_s);
        QVERIFY(QDir().mkpath(aus + u"/Lisa 3b"_s));
        if (liegtSchon)
            QVERIFY(!protokolle::ablegen(aus + u"/Lisa 3b/"_s + heute(), "alt").isEmpty());
        int vorschlag = 0;
        dienste_->beiModal = [&](QDialog& fenster) {
            auto* anzahl = fenster.findChild<QSpinBox*>(u"Anzahl"_s);
            vorschlag = anzahl->value();
            anzahl->setValue(zahl);
            zahl > 0 ? fenster.accept() : fenster.reject();
        };
        dienste_->ordnerwahlen.push_back(ordnerGewaehlt ? std::optional<QString>(aus) : std::nullopt);
        dienste_->schreibenScheitert = schreibenScheitert;
        aktion(*seite_, u"Übungen für jedes Kind erstellen…"_s)->trigger();

        QCOMPARE(vorschlag, protocol::vorschlagLaenge);
        QCOMPARE(dienste_->ordnerwahlen.size(), zahl > 0 ? 0u : 1u);
        QVERIFY(dienste_->fragen.isEmpty()); // nothing to replace
        QStringList inhalt;
        for (const QString& name : dateienUnter(aus)) {
            const QByteArray bytes = dateiinhalt(QDir(aus).filePath(name));
            const QStringList woerter = exercise::aufgabenLesen(bytes).aufgaben;
            inhalt << name + u": "_s +
                          (bytes == "alt" ? u"(alt)"_s
                                          : woerter.value(0) + u", "_s + QString::number(woerter.size()));
        }
        QCOMPARE(inhalt, dateien);
        QCOMPARE(berichte(), hinweis.isEmpty() ? QStringList() : QStringList{hinweis});
    }

    // A link or a file of a child's name, to a folder outside or to nothing, is never entered
    // nor written through; it is reported.
    void exercisesNeverThroughALink_data() {
        QTest::addColumn<bool>("insLeere");
        QTest::newRow("a link to a folder outside") << false;
        QTest::newRow("a link that leads nowhere") << true;
    }
    void exercisesNeverThroughALink() {
        QFETCH(bool, insLeere);
        QTemporaryDir draussen;
        const QString aus = ordner_->filePath(u"aus"_s);
        QVERIFY(QDir().mkpath(aus));
        QVERIFY(QFile::link(insLeere ? draussen.filePath(u"fort"_s) : draussen.path(), aus + u"/Lisa 3b"_s));
        const QStringList dateien = jedesKind(aus, {});
        QCOMPARE(dateien, QStringList{u"Tom Łukasz 3b/"_s + heute()});
        QCOMPARE(QDir(draussen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QFileInfo(aus + u"/Lisa 3b"_s).isSymLink());
        QCOMPARE(
            berichte(),
            QStringList{u"1 Übung wurde im Ordner „aus“ gespeichert, jede im Ordner des Kindes als „%1“.\n"
                        u"1 Übung wurde nicht gespeichert:\nLisa 3b: Das ist kein gewöhnlicher Ordner, "
                        u"sondern eine Verknüpfung, eine Datei oder Ähnliches; darin wurde nichts "
                        u"gespeichert."_s.arg(heute())});
    }

    // A file that someone else creates in the child's folder while the exercises are written is
    // kept; the exercise takes the next free name.
    void newExerciseStays() {
        const QString aus = ordner_->filePath(u"aus"_s);
        QVERIFY(QDir().mkpath(aus));
        dienste_->vorDemSchreiben = [](const QString& pfad) {
            if (pfad.contains(u"Lisa"_s))
                protokolle::ablegen(pfad, "von nebenan");
        };
        const QString lisa = aus + u"/Lisa 3b/"_s + heute();
        jedesKind(aus, {});
        QCOMPARE(dateiinhalt(lisa), QByteArray("von nebenan"));
        QCOMPARE(exercise::aufgabenLesen(dateiinhalt(ui::nummerierterName(lisa, 2))).aufgaben.value(0),
                 u"Äpfel"_s);
        QVERIFY(dienste_->fragen.isEmpty());
    }

    // Writing shows its progress and can be cancelled; what is written stays, the rest is said.
    void cancelExercises() {
        const QString aus = ordner_->filePath(u"aus"_s);
        QVERIFY(QDir().mkpath(aus));
        dienste_->abbrechenNach = 1;
        dienste_->fortschritte.clear(); // that of reading the folder
        jedesKind(aus, {});
        QCOMPARE(dienste_->fortschritte.size(), 1u);
        QCOMPARE(dienste_->fortschritte.front().schritte, qsizetype(2));
        QCOMPARE(dienste_->fortschritte.front().erledigt, (QList<qsizetype>{0, 1}));
        QCOMPARE(dateienUnter(aus), QStringList{u"Lisa 3b/"_s + heute()});
        // The report comes once the progress has gone.
        QCOMPARE(dienste_->meldungenUeberFortschritt, 0);
        QCOMPARE(
            berichte(),
            QStringList{u"1 Übung wurde im Ordner „aus“ gespeichert, jede im Ordner des Kindes als „%1“.\n"
                        u"Abgebrochen: 1 Übung wurde nicht mehr gespeichert."_s.arg(heute())});
    }

    // A folder of an old share whose name is no UTF-8 takes the exercises as any other.
    void exercisesInFolderNotUtf8() {
        const QString aus = ui::pfadAusBytes(QFile::encodeName(ordner_->path()) + "/M\xFC"
                                                                                  "ller");
        QVERIFY(::mkdir(ui::pfadBytes(aus).constData(), 0700) == 0);
        jedesKind(aus, {});
        QCOMPARE(
            berichte(),
            QStringList{u"2 Übungen wurden im Ordner „M\uFFFDller“ gespeichert, jede im Ordner des Kindes "
                        u"als „%1“."_s.arg(heute())});
        for (const QString& kind : {u"Lisa 3b"_s, u"Tom Łukasz 3b"_s}) {
            const QString datei = aus + u'/' + kind + u'/' + heute();
            QVERIFY(!ui::dateiLesen(datei, 1000).bytes.isEmpty());
            ::unlink(ui::pfadBytes(datei).constData());
            ::rmdir(ui::pfadBytes(aus + u'/' + kind).constData());
        }
        ::rmdir(ui::pfadBytes(aus).constData());
    }

    // Many failures are a list that scrolls, under a summary, in a window that fits the screen.
    void reportFitsTheScreen() {
        QStringList eintraege;
        for (int i = 1; i <= 5000; ++i)
            eintraege << u"Kind %1 3b Fehlerwörter.mvl: Im Ordner „/sys“ dürfen Sie nicht speichern."_s.arg(
                i);
        QSize groesse;
        int zeilen = 0;
        QString zuerst;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            groesse = dialog->frameGeometry().size();
            zeilen = dialog->findChild<QListWidget*>()->count();
            zuerst = dialog->findChild<QLabel*>()->text();
            dialog->accept();
        });
        ui::QtFensterdienste().bericht(nullptr, u"Es wurde keine Übung gespeichert."_s, eintraege,
                                       u"Übungen"_s);
        QCOMPARE(zuerst, u"Es wurde keine Übung gespeichert."_s);
        QCOMPARE(zeilen, 5000);
        const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(groesse.height() <= bildschirm.height());
        QVERIFY(groesse.width() <= bildschirm.width());
    }

    // Only the children of the selected rows get an exercise.
    void exercisesOnlyForSelection() {
        const int tom = static_cast<int>(spalte(tabelle_->model(), 0).indexOf(u"Tom Łukasz"_s));
        tabelle_->selectRow(tom);
        dienste_->beiModal = [](QDialog& fenster) { fenster.accept(); };
        dienste_->ordnerwahlen.push_back(ordner_->filePath(u"montag"_s));
        aktion(*seite_, u"Übungen für jedes Kind erstellen…"_s)->trigger();
        QCOMPARE(dateienUnter(ordner_->filePath(u"montag"_s)).filter(u".mvl"_s),
                 QStringList{u"Tom Łukasz 3b/"_s + heute()});
    }

    // Words that cannot be practised make no exercise: the teacher is told so before any question.
    void exercisesWithoutPracticableWord() {
        QTemporaryDir klasse;
        protokolle::Werte w;
        w.kind = u"Mia 4a"_s;
        w.fehler = 1;
        w.eintraege = {u"Sx (Straßen-Bahn)"_s};
        seite_->leeren();
        seite_->einlesen({protokolle::ablegen(klasse.filePath(u"mia.txt"_s), protokolle::windows1252(w))});
        QVERIFY(gelesen(*seite_));
        dienste_->ordnerwahlen.push_back(klasse.path());
        aktion(*seite_, u"Übungen für jedes Kind erstellen…"_s)->trigger();
        QCOMPARE(
            dienste_->hinweise,
            QStringList{u"Kein Kind der Auswahl hat ein Wort falsch geschrieben, das sich üben lässt."_s});
        QVERIFY(dienste_->modal.isEmpty());
        QCOMPARE(dienste_->ordnerwahlen.size(), 1u); // no folder asked for
    }

    void exportTable() {
        tabelle_->sortByColumn(7, Qt::DescendingOrder);
        const QString ziel = ordner_->filePath(u"klasse"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{ziel, u"klasse"_s});
        seite_->tabelleExportieren();
        QFile datei(ziel + u".csv"_s);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = datei.readAll().split('\n');
        QCOMPARE(zeilen.size(), 6); // the class, header, three rows, nothing after the last CR LF
        QCOMPARE(zeilen.at(0), "\xEF\xBB\xBFKlasse 3b\r");
        QVERIFY(zeilen.at(1).startsWith("Name;Klasse;Datum;"));
        QVERIFY(zeilen.at(2).startsWith("Lisa;3b;"));
        QVERIFY(zeilen.at(3).startsWith("Tom \xC5\x81ukasz;3b;"));
        QVERIFY(zeilen.at(3).endsWith(";09:00;4;2;2;2;2;5,0;\r"));

        dienste_->schreibenScheitert = true;
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{ziel, u"klasse"_s});
        seite_->tabelleExportieren();
        QCOMPARE(dienste_->hinweise,
                 QStringList{u"Die Tabelle konnte nicht gespeichert werden.\n"_s + dienste_->schreibfehler});
    }

    void classOverviewAsPdf() {
        const QString pdf = ordner_->filePath(u"klasse.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"klasse.pdf"_s});
        seite_->alsPdfSpeichern();
        const QString text = pdfText(pdf);
        const QString titel = u"Klasse 3b, "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s);
        for (const QString& erwartet : {titel, u"Klassenübersicht"_s, u"Lisa"_s, u"Tom Łukasz"_s,
                                        u"Seite 1"_s, u"Fehlerwörter"_s, u"Zucker"_s})
            QVERIFY2(text.contains(erwartet), qPrintable(erwartet + u" missing in:\n"_s + text));
        QVERIFY2(text.contains(QRegularExpression(u"Sonstige +3 +Haus"_s)), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(u"Umlaute +1 +Äpfel"_s)));
        QVERIFY(text.contains(QRegularExpression(u"nicht auswertbar +0"_s)));
        QVERIFY(!text.contains(u"Seite 2"_s));
    }

    // A long table continues on page 2, which carries its number too.
    void longTableOnPageTwo() {
        QTemporaryDir viele;
        QStringList dateien;
        for (int i = 0; i < 80; ++i) {
            protokolle::Werte w;
            w.kind = u"Kind%1 4 a"_s.arg(i, 2, 10, QLatin1Char('0'));
            dateien << protokolle::ablegen(viele.filePath(u"%1.txt"_s.arg(i)), protokolle::windows1252(w));
        }
        seite_->einlesen(dateien);
        QVERIFY(gelesen(*seite_));
        const QString pdf = ordner_->filePath(u"lang.pdf"_s);
        dienste_->druckPdf = pdf;
        seite_->drucken();
        QCOMPARE(dienste_->seitendrucke, 1);
        const QStringList seiten = pdfText(pdf).split(u'\f');
        QVERIFY2(seiten.size() >= 3, qPrintable(QString::number(seiten.size()))); // the text ends with a \f
        QVERIFY(seiten.at(0).contains(u"Seite 1"_s));
        QVERIFY(seiten.at(1).contains(u"Seite 2"_s));
        QVERIFY(seiten.at(1).contains(QRegularExpression(u"Kind79 +4a"_s)));
        QVERIFY(seiten.at(1).contains(u"Übungszeit"_s)); // the header again
    }

    void childSheet() {
        tabelle_->selectRow(2); // Tom
        const QString pdf = ordner_->filePath(u"tom.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"tom.pdf"_s});
        seite_->alsPdfSpeichern();
        const QStringList seiten = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(seiten.size(), 1);
        const QString& text = seiten.at(0);
        QVERIFY2(text.contains(u"Tom Łukasz, Klasse 3b"_s), qPrintable(text));
        QVERIFY(!text.contains(u"Lisa"_s));
        QVERIFY(text.contains(u"Zum Üben"_s));
        QVERIFY(text.contains(QRegularExpression(u"Ähnliche Mitlaute \\(d/t, g/k, b/p\\) +1 +Hund"_s)));
        QVERIFY(text.contains(u"Seite 1"_s));
        // The progress chart, with its scale and the day of the practice, stands between the
        // practices and the profile.
        const QString verlauf = text.sliced(text.indexOf(u"Verlauf"_s));
        QVERIFY2(text.contains(u"Verlauf"_s) && verlauf.indexOf(u"Fehlerprofil"_s) > 0, qPrintable(text));
        const QString tag = seite_->auswahl().constFirst()->datum.toString(u"dd.MM.yyyy"_s);
        QVERIFY(verlauf.left(verlauf.indexOf(u"Fehlerprofil"_s)).contains(tag));
        QVERIFY(verlauf.left(verlauf.indexOf(u"Fehlerprofil"_s)).contains(u"5,0"_s));
        QVERIFY(verlauf.contains(u"Fehler je 10 Aufgaben"_s));
        QVERIFY(!text.contains(u"Fehlerzeilen"_s));

        // The class overview has no progress chart.
        tabelle_->clearSelection();
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"tom.pdf"_s});
        seite_->alsPdfSpeichern();
        QVERIFY(!pdfText(pdf).contains(u"Verlauf"_s));
    }

    // The matrix of the class: one row per child, a cell per category, errors per 10 tasks.
    void matrixCells() {
        const QAbstractItemModel* m = matrix();
        QCOMPARE(spalte(m, protocol::MatrixKind), (QStringList{u"Lisa"_s, u"Tom Łukasz"_s}));
        QCOMPARE(spalte(m, protocol::MatrixAufgaben), (QStringList{u"52"_s, u"4"_s}));
        QCOMPARE(spalte(m, artspalte(u"Umlaute"_s)), (QStringList{u"0,2"_s, u"0"_s}));
        QCOMPARE(spalte(m, artspalte(aehnlich)), (QStringList{u"0"_s, u"2,5"_s}));
        // A short heading, the full name in its tooltip.
        QCOMPARE(m->headerData(artspalte(aehnlich), Qt::Horizontal).toString(), u"d/t g/k\nb/p"_s);
        QVERIFY(m->headerData(artspalte(aehnlich), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .startsWith(aehnlich));

        // A cell with errors is shaded by its step with a text colour to match; one without keeps
        // the view's colours. A single error is no more than the class.
        const QModelIndex tom = m->index(1, artspalte(aehnlich));
        QCOMPARE(tom.data(Qt::UserRole).toInt(), int(protocol::StufeKlasse));
        QCOMPARE(tom.data(Qt::BackgroundRole).value<QColor>(),
                 MatrixModell::hintergrund(protocol::StufeKlasse));
        QVERIFY(tom.data(Qt::ForegroundRole).isValid());
        QVERIFY(!m->index(0, artspalte(aehnlich)).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m->index(0, artspalte(aehnlich)).data(Qt::UserRole).toInt(), int(protocol::StufeKeine));
        for (int stufe = 1; stufe < 3; ++stufe)
            QVERIFY(MatrixModell::hintergrund(stufe).lightness() >
                    MatrixModell::hintergrund(stufe + 1).lightness());
        QCOMPARE(MatrixModell::schriftfarbe(protocol::StufeWeit), QColor(Qt::white));
        QCOMPARE(tom.data(Qt::ToolTipRole).toString(),
                 u"Tom Łukasz, 3b – %1\n1 Fehler in 4 Aufgaben (2,5 je 10 Aufgaben)\n"
                 u"Fehler, aber nicht deutlich mehr als die Klasse\nWörter: Hund"_s.arg(aehnlich));
    }

    // At 1280×800 every category is in view, the steps are explained beside the matrix, no pane
    // can be dragged away, and the teacher sets the size of a group.
    void matrixInView() {
        const auto* rahmen = seite_->findChild<QGroupBox*>(u"Matrixrahmen"_s);
        QCOMPARE(rahmen->title(), u"Wer braucht was: Fehler je 10 Aufgaben"_s);
        const QStringList legende = protocol::stufenlegende();
        QCOMPARE(legende.size(), 4);
        for (int stufe = 0; stufe < legende.size(); ++stufe)
            QCOMPARE(seite_->findChild<QLabel*>(u"Legende%1"_s.arg(stufe))->text(), legende.at(stufe));

        // The page without the main window's menu, tool bar and status bar.
        seite_->resize(1280, 720);
        seite_->show();
        QVERIFY(QTest::qWaitForWindowExposed(seite_.get()));
        QCOMPARE(seite_->width(), 1280);
        QCOMPARE(matrixTabelle()->horizontalScrollBar()->maximum(), 0);
        for (const QSplitter* teilung : seite_->findChildren<QSplitter*>())
            QVERIFY2(!teilung->childrenCollapsible(), qPrintable(teilung->objectName()));

        auto* groesse = seite_->findChild<QSpinBox*>(u"Gruppengroesse"_s);
        QCOMPARE(groesse->value(), protocol::standardGruppengroesse);
        groesse->setValue(3);
        QCOMPARE(seite_->dokument().gruppengroesse(), 3);
    }

    // The matrix follows the search and the selection of the table, as the profile does, and
    // sorts by any column.
    void matrixFollowsTable() {
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"tom"_s);
        QCOMPARE(spalte(matrix(), protocol::MatrixKind), QStringList{u"Tom Łukasz"_s});
        seite_->findChild<QLineEdit*>(u"Filter"_s)->clear();
        tabelle_->selectRow(1); // Lisa's second practice
        QCOMPARE(spalte(matrix(), protocol::MatrixKind), QStringList{u"Lisa"_s});
        QCOMPARE(spalte(matrix(), protocol::MatrixAufgaben), QStringList{u"40"_s});
        tabelle_->clearSelection();

        matrixTabelle()->sortByColumn(artspalte(aehnlich), Qt::DescendingOrder);
        QCOMPARE(spalte(matrix(), protocol::MatrixKind), (QStringList{u"Tom Łukasz"_s, u"Lisa"_s}));
        matrixTabelle()->sortByColumn(protocol::MatrixAufgaben, Qt::AscendingOrder);
        QCOMPARE(spalte(matrix(), protocol::MatrixKind), (QStringList{u"Tom Łukasz"_s, u"Lisa"_s}));
    }

    // A column chosen makes a group of the children clearly above the class; its exercise holds
    // their own words of the category and words of the bank for their classes.
    void groupExercise() {
        // Mia makes twice the errors of the class's Umlaute and Ähnliche Mitlaute.
        protokolle::Werte mia;
        mia.kind = u"Mia 3b"_s;
        mia.aufgaben = 10, mia.fehlerfrei = 6, mia.mitFehler = 4, mia.fehler = 4;
        mia.eintraege = {u"Hunt (Hund)"_s, u"Hunt (Hund)"_s, u"A (Äpfel)"_s, u"A (Äpfel)"_s};
        QTemporaryDir mehr;
        protokolle::ablegen(mehr.filePath(u"mia.txt"_s), protokolle::utf8(mia));
        seite_->einlesen({mehr.filePath(u"mia.txt"_s)});
        QVERIFY(gelesen(*seite_));
        seite_->wortschatzordner = QStringLiteral(MORVILO_WORTSCHATZ);
        QAction* gruppe = aktion(*seite_, u"Übung für diese Gruppe"_s);
        auto* text = seite_->findChild<QLabel*>(u"Gruppe"_s);
        QVERIFY(!gruppe->isEnabled());
        // A click on a category's heading chooses its column.
        seite_->resize(1200, 900);
        seite_->show();
        QHeaderView* kopf = matrixTabelle()->horizontalHeader();
        const int spalteUmlaute = artspalte(u"Umlaute"_s);
        matrixTabelle()->scrollTo(matrix()->index(0, spalteUmlaute));
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalteUmlaute) + 4, kopf->height() / 2));
        QVERIFY(gruppe->isEnabled());
        // Lisa's single slip in Umlaute is no need.
        QCOMPARE(text->text(), u"Gruppe „Umlaute“: Mia (2 Fehler in 10 Aufgaben)"_s);
        matrixTabelle()->selectColumn(artspalte(u"Sonstige"_s));
        QCOMPARE(text->text(), u"Kein gewähltes Kind liegt bei dieser Fehlerart deutlich über der Klasse."_s);
        // The click sorted by Umlaute, the most errors on top; a second click turns the order.
        QCOMPARE(matrix()->headerData(0, Qt::Vertical).toString(), u"Mia"_s);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalteUmlaute) + 4, kopf->height() / 2));
        QCOMPARE(matrix()->headerData(0, Qt::Vertical).toString(), u"Tom Łukasz"_s);
        // A cell of a child without such errors makes no group.
        matrixTabelle()->selectionModel()->select(matrix()->index(0, artspalte(u"Umlaute"_s)),
                                                  QItemSelectionModel::ClearAndSelect);
        QVERIFY(!gruppe->isEnabled());
        QCOMPARE(text->text(), u"Kein gewähltes Kind liegt bei dieser Fehlerart deutlich über der Klasse."_s);

        matrixTabelle()->selectColumn(artspalte(aehnlich));
        QSignalSpy liste(seite_.get(), &ErgebnisseSeite::uebungAusWoertern);
        int vorschlag = 0;
        dienste_->beiModal = [&](QDialog& fenster) {
            vorschlag = fenster.findChild<QSpinBox*>(u"Anzahl"_s)->value();
            fenster.accept();
        };
        gruppe->trigger();
        QCOMPARE(vorschlag, protocol::vorschlagLaenge);
        QCOMPARE(liste.size(), 1);
        const QStringList woerter = liste.at(0).at(0).toStringList();
        QCOMPARE(woerter.constFirst(), u"Hund"_s);
        QCOMPARE(woerter.size(), protocol::vorschlagLaenge);
        // Class 3b: the words of classes 3/4 of that category.
        QStringList bank;
        for (const protocol::Bankwort& w : protocol::wortschatzFiltern(
                 protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ)).woerter,
                 {protocol::fehlerartNachName(aehnlich)}, protocol::Stufe::Klasse34))
            bank << w.wort;
        for (const QString& w : woerter.mid(1))
            QVERIFY2(bank.contains(w), qPrintable(w));
        QVERIFY(dienste_->hinweise.isEmpty());

        // Without a bank the group's own words are still an exercise.
        seite_->wortschatzordner = ordner_->path();
        gruppe->trigger();
        QCOMPARE(liste.at(1).at(0).toStringList(), QStringList{u"Hund"_s});
    }

    // The progress of one child shows when the rows chosen are that child's only.
    void progressOfAChild_data() {
        QTest::addColumn<QList<int>>("zeilen");
        QTest::addColumn<int>("punkte"); // -1: not shown
        QTest::newRow("nothing chosen") << QList<int>{} << -1;
        QTest::newRow("one practice") << QList<int>{2} << 1;
        QTest::newRow("both of Lisa's practices") << QList<int>{0, 1} << 2;
        QTest::newRow("two children") << QList<int>{1, 2} << -1;
    }
    void progressOfAChild() {
        QFETCH(QList<int>, zeilen);
        QFETCH(int, punkte);
        for (const int z : std::as_const(zeilen))
            tabelle_->selectionModel()->select(tabelle_->model()->index(z, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const auto* verlauf = seite_->findChild<VerlaufDiagramm*>();
        QCOMPARE(!seite_->findChild<QGroupBox*>(u"Verlaufsrahmen"_s)->isHidden(), punkte >= 0);
        QCOMPARE(verlauf->punkte().size(), std::max(punkte, 0));
        if (punkte == 1)
            QCOMPARE(verlauf->punkte().constFirst().fehlerJeZehn, 5.0);
    }

    // The class typed three ways, the name in two cases: one child, in the spelling used most.
    void oneChildIsOneChild() {
        QTemporaryDir klasse;
        QStringList dateien;
        const QStringList koepfe{u"Noah 2b"_s, u"Noah 2 b"_s, u"noah 2B"_s};
        for (qsizetype i = 0; i < koepfe.size(); ++i) {
            protokolle::Werte w;
            w.kind = koepfe.at(i);
            dateien << protokolle::ablegen(klasse.filePath(u"%1.txt"_s.arg(i)), protokolle::windows1252(w),
                                           QDateTime(QDate(2025, 3, 3 - static_cast<int>(i)), QTime(9, 0)));
        }
        seite_->leeren();
        seite_->einlesen(dateien);
        QVERIFY(gelesen(*seite_));
        QCOMPARE(spalte(tabelle_->model(), 0), (QStringList{u"Noah"_s, u"Noah"_s, u"Noah"_s}));
        QCOMPARE(spalte(tabelle_->model(), 2),
                 (QStringList{u"01.03.2025 09:00"_s, u"02.03.2025 09:00"_s, u"03.03.2025 09:00"_s}));
        seite_->findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(spalte(tabelle_->model(), 0), QStringList{u"Noah (3 Übungen)"_s});
        QCOMPARE(spalte(tabelle_->model(), 1), QStringList{u"2b"_s});
    }

    // A line someone added to a protocol is shown with its practice, on the page and the child
    // sheet, and counted nowhere.
    void notes() {
        QTemporaryDir klasse;
        protokolle::Werte w;
        w.kind = u"Ayşe Yılmaz 3 b"_s;
        w.fehler = 1;
        w.eintraege = {u"Hunt (Hund)"_s, u"Hat heute sehr gut mitgemacht."_s};
        // Saved again by a text editor: UTF-8 without a byte-order mark.
        seite_->einlesen(
            {protokolle::ablegen(klasse.filePath(u"ayse.txt"_s), protokolle::utf8(w).sliced(3))});
        QVERIFY(gelesen(*seite_));
        tabelle_->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(spalte(tabelle_->model(), 10),
                 (QStringList{u"Hat heute sehr gut mitgemacht."_s, QString(), QString(), QString()}));
        QCOMPARE(tabelle_->model()->index(0, 10).data(Qt::ToolTipRole).toString(),
                 u"Hat heute sehr gut mitgemacht."_s);
        tabelle_->selectRow(0);
        QCOMPARE(diagramm_->balken().constLast().anzahl, 0); // not "nicht auswertbar"
        const QString pdf = ordner_->filePath(u"ayse.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"ayse.pdf"_s});
        seite_->alsPdfSpeichern();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(u"Ayşe Yılmaz, Klasse 3b"_s), qPrintable(text));
        QVERIFY(text.contains(u"Notizen"_s));
        QVERIFY(text.contains(u"Hat heute sehr gut mitgemacht."_s));
    }

    // The heading says whose profile it shows, and one action returns to the whole class.
    void profileSaysWhatItShows() {
        const auto* rahmen = seite_->findChild<QGroupBox*>(u"Profilrahmen"_s);
        QAction* ganzeKlasse = aktion(*seite_, u"Ganze Klasse zeigen"_s);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: ganze Klasse"_s);
        QVERIFY(!ganzeKlasse->isEnabled());

        tabelle_->selectRow(2);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: Auswahl (1 Übung)"_s);
        tabelle_->selectionModel()->select(tabelle_->model()->index(0, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: Auswahl (2 Übungen)"_s);
        QVERIFY(ganzeKlasse->isEnabled());
        ganzeKlasse->trigger();
        QCOMPARE(rahmen->title(), u"Fehlerprofil: ganze Klasse"_s);
        QVERIFY(!tabelle_->selectionModel()->hasSelection());
        QCOMPARE(woerter_->model()->rowCount(), 4);

        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"lisa"_s);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: Suche „lisa“ (2 Übungen)"_s);
        ganzeKlasse->trigger();
        QCOMPARE(seite_->findChild<QLineEdit*>(u"Filter"_s)->text(), QString());
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: ganze Klasse"_s);
    }

    // The heading names the search as it stands after every key, not only when rows come or go.
    void profileFollowsTheSearch() {
        auto* suche = seite_->findChild<QLineEdit*>(u"Filter"_s);
        const auto* rahmen = seite_->findChild<QGroupBox*>(u"Profilrahmen"_s);
        QTest::keyClicks(suche, u"Lisa"_s);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: Suche „Lisa“ (2 Übungen)"_s);
        QTest::keyClick(suche, Qt::Key_Backspace);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: Suche „Lis“ (2 Übungen)"_s);
        // A key typed within the text leaves the cursor where it is.
        QTest::keyClick(suche, Qt::Key_Home);
        QTest::keyClicks(suche, u" "_s);
        QCOMPARE(suche->cursorPosition(), 1);
        QCOMPARE(rahmen->title(), u"Fehlerprofil: Suche „ Lis“ (0 Übungen)"_s);
    }

    // Rows chosen within a search belong to it: once the search is cleared (its ✕ calls
    // clear()), the table shows the whole class unselected, and so do profile, matrix and paper.
    void clearingSearchDropsSelection() {
        auto* suche = seite_->findChild<QLineEdit*>(u"Filter"_s);
        suche->setText(u"lisa"_s);
        tabelle_->selectAll();
        QCOMPARE(woerter_->model()->rowCount(), 3);
        suche->clear();
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        QVERIFY(!tabelle_->selectionModel()->hasSelection());
        QCOMPARE(seite_->findChild<QGroupBox*>(u"Profilrahmen"_s)->title(), u"Fehlerprofil: ganze Klasse"_s);
        QCOMPARE(seite_->auswahl().size(), 3);
        QCOMPARE(woerter_->model()->rowCount(), 4);
        QCOMPARE(seite_->findChild<QTableView*>(u"Klassenmatrix"_s)->model()->rowCount(), 2);
        QVERIFY(!seite_->findChild<QGroupBox*>(u"Verlaufsrahmen"_s)->isVisibleTo(seite_.get()));
        const QString pdf = ordner_->filePath(u"klasse.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"klasse.pdf"_s});
        seite_->alsPdfSpeichern();
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(u"Klassenübersicht"_s) && text.contains(u"Tom Łukasz"_s), qPrintable(text));
    }

    // Emptying the list while a search is typed frees nothing a view still reads.
    void emptyingDuringSearch() {
        auto* suche = seite_->findChild<QLineEdit*>(u"Filter"_s);
        suche->setText(u"lisa"_s);
        tabelle_->selectRow(0);
        aktion(*seite_, u"Liste leeren"_s)->trigger();
        QCOMPARE(suche->text(), QString());
        QCOMPARE(tabelle_->model()->rowCount(), 0);
        QCOMPARE(woerter_->model()->rowCount(), 0);
        QCOMPARE(seite_->findChild<QTableView*>(u"Klassenmatrix"_s)->model()->rowCount(), 0);
        QCOMPARE(seite_->findChild<QGroupBox*>(u"Profilrahmen"_s)->title(), u"Fehlerprofil: ganze Klasse"_s);
        QVERIFY(seite_->auswahl().isEmpty());
        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));
        suche->setText(u"tom"_s);
        QCOMPARE(spalte(tabelle_->model(), 0), QStringList{u"Tom Łukasz"_s});
        aktion(*seite_, u"Aktualisieren"_s)->trigger();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(spalte(tabelle_->model(), 0), QStringList{u"Tom Łukasz"_s});
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Hund"_s}));
    }

    void emptyTheList() {
        QAction* leeren = aktion(*seite_, u"Liste leeren"_s);
        QVERIFY(leeren->isEnabled());
        leeren->trigger();
        QCOMPARE(tabelle_->model()->rowCount(), 0);
        QCOMPARE(woerter_->model()->rowCount(), 0);
        QCOMPARE(seite_->findChild<QListWidget*>(u"NichtGelesen"_s)->count(), 0);
        QCOMPARE(seite_->findChild<QLabel*>(u"Stand"_s)->text(), u"Noch keine Protokolle gelesen."_s);
        QVERIFY(!leeren->isEnabled());
        QVERIFY(!seite_->druckbar());
        // The same folder reads again, nothing counts as read before.
        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(tabelle_->model()->rowCount(), 3);
    }

    // With nothing selected and more words than a practice should hold, the teacher says how
    // many of the most frequent to take.
    void manyErrorWords_data() {
        QTest::addColumn<int>("antwort"); // 0: cancelled
        QTest::addColumn<int>("woerter");
        QTest::newRow("the suggestion") << 30 << 30;
        QTest::newRow("fewer") << 15 << 15;
        QTest::newRow("cancelled") << 0 << 0;
    }
    void manyErrorWords() {
        QFETCH(int, antwort);
        QFETCH(int, woerter);
        QTemporaryDir klasse;
        protokolle::Werte w;
        w.kind = u"Ben 3 b"_s;
        // 45 words, "Ba" with 45 errors down to "Cs" with 1: the most frequent come first.
        w.eintraege = fehlerzeilen(45, true);
        w.fehler = static_cast<qint16>(w.eintraege.size());
        seite_->leeren();
        seite_->einlesen({protokolle::ablegen(klasse.filePath(u"ben.txt"_s), protokolle::windows1252(w))});
        QVERIFY(gelesen(*seite_));
        QCOMPARE(woerter_->model()->rowCount(), 45);

        int vorschlag = 0, hoechstens = 0;
        dienste_->beiModal = [&](QDialog& fenster) {
            auto* anzahl = fenster.findChild<QSpinBox*>(u"Anzahl"_s);
            vorschlag = anzahl->value();
            hoechstens = anzahl->maximum();
            anzahl->setValue(antwort);
            antwort > 0 ? fenster.accept() : fenster.reject();
        };
        QSignalSpy signal(seite_.get(), &ErgebnisseSeite::uebungAusWoertern);
        aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->trigger();
        QCOMPARE(dienste_->modal, QStringList{u"Woerterzahl"_s});
        QCOMPARE(vorschlag, 30);
        QCOMPARE(hoechstens, 45);
        QCOMPARE(signal.size(), woerter > 0 ? 1 : 0);
        if (woerter > 0) {
            const QStringList liste = signal.at(0).at(0).toStringList();
            QCOMPARE(liste.size(), woerter);
            QCOMPARE(liste.constFirst(), u"Ba"_s);
            QCOMPARE(liste.constLast(), spalte(woerter_->model(), 0).at(woerter - 1));
        }
    }

    // Each file not read names its folder, why, and what to do.
    void notReadExplainsItself() {
        QDir(ordner_->path()).mkdir(u"woche 3"_s);
        protokolle::ablegen(ordner_->filePath(u"woche 3/einkauf.txt"_s), "Milch\r\nBrot\r\nÄpfel\r\n");
        protokolle::Werte ohneZeit;
        protokolle::ablegen(
            ordner_->filePath(u"woche 3/kaputt.txt"_s),
            protokolle::windows1252(ohneZeit).replace("Gesamtfehler: 0", "Gesamtfehler: viele"));
        seite_->leeren();
        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));
        const auto* liste = seite_->findChild<QListWidget*>(u"NichtGelesen"_s);
        const QString name = QDir(ordner_->path()).dirName();
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i)
            texte << liste->item(i)->text();
        QCOMPARE(
            texte,
            (QStringList{
                u"einkauf.txt im Ordner „%1/woche 3“: Diese Datei ist kein Morvilo-Protokoll."_s.arg(name),
                u"kaputt.txt im Ordner „%1/woche 3“: Das Protokoll ist verändert: Zeile 10 nennt keine "
                u"Anzahl nach „Gesamtfehler:“. Berichtigen Sie die Zeile in einem Texteditor oder "
                u"lassen Sie die Übung wiederholen."_s.arg(name),
                u"woerter.txt im Ordner „%1“: Diese Datei ist kein Morvilo-Protokoll."_s.arg(name)}));
        QCOMPARE(liste->item(0)->toolTip(),
                 QDir::toNativeSeparators(ordner_->filePath(u"woche 3/einkauf.txt"_s)));
    }

    // 22 children with 15 words each: the matrix and the words stand in columns across the page,
    // no word list is cut off, and the title names the class and the days.
    void classOverviewFitsThePaper() {
        QTemporaryDir klasse;
        QStringList dateien;
        const QString silben = u"bakodumelifaso"_s;
        QString letztes;
        for (int k = 0; k < 22; ++k) {
            protokolle::Werte w;
            w.kind = u"Kind %1 2 b"_s.arg(QChar(u'A' + k));
            for (int i = 0; i < 15; ++i) {
                const int n = k * 15 + i;
                QString wort = u"Schul"_s;
                for (int stelle = n; stelle > 0 || wort.size() == 5; stelle /= 7)
                    wort += silben.mid((stelle % 7) * 2, 2);
                w.eintraege << u"Schux ("_s + wort + u')';
            }
            w.fehler = 15;
            dateien << protokolle::ablegen(klasse.filePath(u"%1.txt"_s.arg(k)), protokolle::windows1252(w),
                                           QDateTime(QDate(2025, 2, 24).addDays(k), QTime(10, 0)));
        }
        seite_->leeren();
        seite_->einlesen(dateien);
        QVERIFY(gelesen(*seite_));
        QCOMPARE(woerter_->model()->rowCount(), 330);
        letztes = spalte(woerter_->model(), 0).constLast();
        const QString pdf = ordner_->filePath(u"klasse.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"klasse.pdf"_s});
        seite_->alsPdfSpeichern();
        const QString text = pdfText(pdf);
        const QStringList seiten = text.split(u'\f', Qt::SkipEmptyParts);
        QVERIFY2(seiten.size() <= 5, qPrintable(QString::number(seiten.size())));
        QVERIFY(seiten.at(0).startsWith(u"Klasse 2b, 24.02.–17.03.2025"_s));
        QVERIFY(!text.contains(u'…'));
        // Every word twice: beside its bar and in the columns.
        QCOMPARE(text.count(letztes), 2);
        // A page holds several columns of words side by side.
        QVERIFY2(text.contains(QRegularExpression(u"Wort +Fehler +Kinder +Wort +Fehler +Kinder"_s)),
                 qPrintable(text));
    }

    // The child sheet is one page: when its words do not all fit, it says how many more there are.
    void childSheetNamesWhatDoesNotFit() {
        QTemporaryDir klasse;
        protokolle::Werte w;
        w.kind = u"Ben 3 b"_s;
        w.eintraege = fehlerzeilen(300, false);
        w.fehler = 300;
        seite_->leeren();
        seite_->einlesen({protokolle::ablegen(klasse.filePath(u"ben.txt"_s), protokolle::windows1252(w))});
        QVERIFY(gelesen(*seite_));
        tabelle_->selectRow(0);
        const QString pdf = ordner_->filePath(u"ben.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"ben.pdf"_s});
        seite_->alsPdfSpeichern();
        const QString text = pdfText(pdf);
        QCOMPARE(text.split(u'\f', Qt::SkipEmptyParts).size(), 1);
        const QRegularExpressionMatch weitere = QRegularExpression(u"und (\\d+) weitere"_s).match(text);
        QVERIFY2(weitere.hasMatch(), qPrintable(text));
        // Every word but the ones counted stands on the sheet under "Zum Üben".
        const QString zumUeben = text.sliced(text.indexOf(u"Zum Üben"_s));
        const qsizetype gezeigt = zumUeben.count(QRegularExpression(u"\\b[B-M][a-z]\\b"_s));
        QCOMPARE(gezeigt + weitere.captured(1).toInt(), 300);
    }

    // A pipe in the folder or chosen on its own is refused at once with its reason, a link out
    // of the folder is not followed, a name that is no UTF-8 is read, and a hard link counts once.
    void hostileFolder() {
        const QString rohr = ordner_->filePath(u"rohr.txt"_s);
        QVERIFY(rohrAnlegen(rohr));
        QVERIFY(QFile::link(u"/etc"_s, ordner_->filePath(u"etc"_s)));
        QVERIFY(::link(QFile::encodeName(ordner_->filePath(u"lisa.txt"_s)).constData(),
                       QFile::encodeName(ordner_->filePath(u"hart.txt"_s)).constData()) == 0);
        protokolle::Werte ben;
        ben.kind = u"Ben 3 b"_s;
        QVERIFY(ui::dateiSchreiben(ordner_->filePath(u"ben.txt"_s), protokolle::windows1252(ben)));
        QVERIFY(::rename(QFile::encodeName(ordner_->filePath(u"ben.txt"_s)).constData(),
                         (QFile::encodeName(ordner_->path()) + "/ben\xFF.txt").constData()) == 0);

        seite_ = std::make_unique<ErgebnisseSeite>();
        dienste_->ordnerwahlen.push_back(ordner_->path());
        QVERIFY2(mitFrist({rohr},
                          [&] {
                              seite_->ordnerOeffnen();
                              QVERIFY(gelesen(*seite_));
                          }),
                 "reading the folder blocked");
        QCOMPARE(seite_->auswertung().laeufe().size(), 4);
        const auto* nichtGelesen = seite_->findChild<QListWidget*>(u"NichtGelesen"_s);
        QStringList texte;
        for (int i = 0; i < nichtGelesen->count(); ++i)
            texte << nichtGelesen->item(i)->text();
        const QString imOrdner = u" im Ordner „%1“: "_s.arg(QDir(ordner_->path()).dirName());
        QCOMPARE(texte,
                 (QStringList{u"rohr.txt"_s + imOrdner +
                                  u"Das ist keine Datei, sondern eine benannte Pipe (FIFO)."_s,
                              u"woerter.txt"_s + imOrdner + u"Diese Datei ist kein Morvilo-Protokoll."_s}));

        seite_ = std::make_unique<ErgebnisseSeite>();
        dienste_->dateilisten.push_back({rohr, u"/dev/zero"_s});
        QVERIFY2(mitFrist({rohr},
                          [&] {
                              seite_->dateienHinzufuegen();
                              QVERIFY(gelesen(*seite_));
                          }),
                 "adding a pipe blocked");
        QCOMPARE(seite_->auswertung().nichtGelesen().size(), 2);
        QCOMPARE(protocol::grund(seite_->auswertung().nichtGelesen().at(1).ergebnis),
                 u"Das ist keine Datei, sondern ein Gerät."_s);
    }

    // The count stands apart from the words at every count the profile can hold.
    void numberBeforeTheWords_data() {
        QTest::addColumn<qint64>("anzahl");
        QTest::newRow("one digit") << qint64(7);
        QTest::newRow("five digits") << qint64(10000);
        QTest::newRow("ten digits") << qint64(2293690000);
    }
    void numberBeforeTheWords() {
        QFETCH(qint64, anzahl);
        const QFontMetricsF metrik(diagramm_->font());
        const QList<ErgebnisDiagramm::Balken> balken{{u"Sonstige"_s, anzahl, u"Haus"_s},
                                                     {u"ie"_s, 1, u"Lied"_s}};
        const ErgebnisDiagramm::Masse m = ErgebnisDiagramm::masse(metrik, balken, 600);
        // The count stands right of the longest bar; the words begin a gap after its field.
        QVERIFY(m.zahlbreite >= metrik.horizontalAdvance(QString::number(anzahl)));
        const qreal zahlEnde = m.namensbreite + m.abstand + m.balkenbreite + m.abstand + m.zahlbreite;
        QVERIFY(zahlEnde + metrik.averageCharWidth() <= m.woerterX());
    }

    // Opens each folder in turn, as a teacher opens a second class's folder after the first.
    bool oeffnen(const QStringList& ordner) {
        seite_->leeren();
        for (const QString& o : ordner) {
            dienste_->ordnerwahlen.push_back(o);
            seite_->ordnerOeffnen();
            if (!gelesen(*seite_))
                return false;
        }
        return true;
    }
    QString profiltitel() const { return seite_->findChild<QGroupBox*>(u"Profilrahmen"_s)->title(); }
    QString ueberschrift() const { return seite_->findChild<QLabel*>(u"Ueberschrift"_s)->text(); }
    // The rows as "Name|Klasse|Datum", sorted by class and child.
    QStringList zeilen() const {
        tabelle_->sortByColumn(protocol::Name, Qt::AscendingOrder);
        QStringList texte;
        const QAbstractItemModel* m = tabelle_->model();
        for (int r = 0; r < m->rowCount(); ++r)
            texte << QStringList{m->index(r, protocol::Name).data().toString(),
                                 m->index(r, protocol::Klasse).data().toString(),
                                 m->index(r, protocol::Datum).data().toString().left(10)}
                         .join(u'|');
        return texte;
    }

    // A child of the class list without a practice in what is shown stands in the table and the
    // matrix as "noch nicht geübt", per practice and per child, sorted, searched, on paper and in
    // the CSV; a period can make a child who practised before one who has not yet.
    void childrenNotPractised_data() {
        QTest::addColumn<bool>("jeKind");
        QTest::addColumn<int>("zeitraum");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("per practice, all")
            << false << int(protocol::Zeitraumart::Alle)
            << QStringList{u"Lisa Berg|2b|01.12.2026"_s, u"Lisa Berg|2b|08.12.2026"_s,
                           u"Mia Sommer|2b|noch nicht"_s, u"Tom|2b|09.12.2026"_s};
        QTest::newRow("per child, all") << true << int(protocol::Zeitraumart::Alle)
                                        << QStringList{u"Lisa Berg (2 Übungen)|2b|08.12.2026"_s,
                                                       u"Mia Sommer|2b|noch nicht"_s, u"Tom|2b|09.12.2026"_s};
        QTest::newRow("per child, this week: Lisa's practice of last week not counted")
            << true << int(protocol::Zeitraumart::DieseWoche)
            << QStringList{u"Lisa Berg|2b|08.12.2026"_s, u"Mia Sommer|2b|noch nicht"_s,
                           u"Tom|2b|09.12.2026"_s};
    }
    void childrenNotPractised() {
        QFETCH(bool, jeKind);
        QFETCH(int, zeitraum);
        QFETCH(QStringList, erwartet);
        QTemporaryDir klasse;
        QVERIFY(!protokolle::ablegen(klasse.filePath(protocol::klassenlistenname),
                                     "Lisa Berg;2b\nMia Sommer;2b\n"_ba)
                     .isEmpty());
        QVERIFY(ablegenAm(klasse.path(), u"a.txt"_s, u"Lisa Berg 2b"_s, QDate(2026, 12, 1), 1, 2));
        QVERIFY(ablegenAm(klasse.path(), u"b.txt"_s, u"lisa berg 2b"_s, QDate(2026, 12, 8), 2));
        QVERIFY(ablegenAm(klasse.path(), u"c.txt"_s, u"Tom 2b"_s, QDate(2026, 12, 9), 3, 1));
        seite_->heute = [] { return QDate(2026, 12, 10); };
        QVERIFY(oeffnen({klasse.path()}));
        seite_->findChild<QCheckBox*>()->setChecked(jeKind);
        auto* wahl = seite_->findChild<QComboBox*>(u"Zeitraum"_s);
        wahl->setCurrentIndex(wahl->findData(zeitraum));
        QCOMPARE(zeilen(), erwartet);

        // Sorted by date, the child without one comes first, and has no numbers.
        tabelle_->sortByColumn(protocol::Datum, Qt::AscendingOrder);
        QCOMPARE(tabelle_->model()->index(0, protocol::Name).data().toString(), u"Mia Sommer"_s);
        QCOMPARE(tabelle_->model()->index(0, protocol::Fehler).data().toString(), QString());
        QCOMPARE(tabelle_->model()->index(0, protocol::Datum).data().toString(), u"noch nicht geübt"_s);
        // Chosen alone, her row brings no practice, not the whole class's, and nothing to merge.
        tabelle_->selectRow(0);
        QVERIFY(seite_->auswahl().isEmpty());
        QCOMPARE(matrix()->rowCount(), 1);
        QVERIFY(!aktion(*seite_, u"Namen zuordnen…"_s)->isEnabled());
        tabelle_->clearSelection();

        // In the matrix too, below the counts of the others.
        const QStringList kinder = [&] {
            QStringList k;
            for (int r = 0; r < matrix()->rowCount(); ++r)
                k << matrix()->headerData(r, Qt::Vertical).toString() + u'|' +
                         matrix()->index(r, protocol::MatrixAufgaben).data().toString();
            return k;
        }();
        QVERIFY2(kinder.contains(u"Mia Sommer|noch nicht geübt"_s), qPrintable(kinder.join(u", "_s)));
        // Choosing her row in the matrix makes no group.
        const int mia = static_cast<int>(kinder.indexOf(u"Mia Sommer|noch nicht geübt"_s));
        matrixTabelle()->selectionModel()->select(matrix()->index(mia, artspalte(aehnlich)),
                                                  QItemSelectionModel::ClearAndSelect);
        QCOMPARE(seite_->dokument().gruppe().art, qsizetype(-1));

        // Searched by what the row says.
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"noch nicht"_s);
        QCOMPARE(zeilen(), QStringList{u"Mia Sommer|2b|noch nicht"_s});
        seite_->findChild<QLineEdit*>(u"Filter"_s)->clear();

        const QString csv = ordner_->filePath(u"ergebnisse.csv"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{csv, u"ergebnisse.csv"_s});
        seite_->tabelleExportieren();
        QVERIFY(dateiinhalt(csv).contains(u"Mia Sommer;2b;noch nicht geübt;;;;;;;;\r\n"_s.toUtf8()));
        const QString pdf = ordner_->filePath(u"ergebnisse.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"ergebnisse.pdf"_s});
        seite_->alsPdfSpeichern();
        const QString text = pdfText(pdf);
        // The date column wraps the words when it is narrow.
        QVERIFY2(text.contains(u"Mia Sommer"_s) && text.contains(u"noch nicht"_s), qPrintable(text));
    }

    // The period limits everything shown, and the heading, the profile, the paper and the CSV
    // name it with the class.
    void period_data() {
        QTest::addColumn<int>("zeitraum");
        QTest::addColumn<QDate>("seit");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("titel");
        QTest::newRow("all") << int(protocol::Zeitraumart::Alle) << QDate()
                             << QStringList{u"Ben 2b"_s, u"Lisa 2b"_s, u"Tom 2b"_s} << u"Klasse 2b"_s;
        QTest::newRow("this week") << int(protocol::Zeitraumart::DieseWoche) << QDate()
                                   << QStringList{u"Lisa 2b"_s} << u"Klasse 2b, 07.12.2026 bis 13.12.2026"_s;
        QTest::newRow("the last four weeks")
            << int(protocol::Zeitraumart::VierWochen) << QDate() << QStringList{u"Lisa 2b"_s, u"Tom 2b"_s}
            << u"Klasse 2b, 13.11.2026 bis 10.12.2026"_s;
        QTest::newRow("since a day, both days included")
            << int(protocol::Zeitraumart::Seit) << QDate(2026, 11, 20)
            << QStringList{u"Lisa 2b"_s, u"Tom 2b"_s} << u"Klasse 2b, 20.11.2026 bis 10.12.2026"_s;
    }
    void period() {
        QFETCH(int, zeitraum);
        QFETCH(QDate, seit);
        QFETCH(QStringList, namen);
        QFETCH(QString, titel);
        QTemporaryDir klasse;
        QVERIFY(ablegenAm(klasse.path(), u"ben.txt"_s, u"Ben 2b"_s, QDate(2026, 10, 1), 1, 1));
        QVERIFY(ablegenAm(klasse.path(), u"tom.txt"_s, u"Tom 2b"_s, QDate(2026, 11, 20), 2, 1));
        QVERIFY(ablegenAm(klasse.path(), u"lisa.txt"_s, u"Lisa 2b"_s, QDate(2026, 12, 10), 3, 1));
        seite_->heute = [] { return QDate(2026, 12, 10); };
        QVERIFY(oeffnen({klasse.path()}));
        auto* wahl = seite_->findChild<QComboBox*>(u"Zeitraum"_s);
        auto* tag = seite_->findChild<QDateEdit*>(u"Seit"_s);
        if (seit.isValid())
            tag->setDate(seit);
        wahl->setCurrentIndex(wahl->findData(zeitraum));
        QCOMPARE(!tag->isHidden(), zeitraum == int(protocol::Zeitraumart::Seit));
        QStringList gezeigt;
        for (const protocol::Laufprotokoll* u : seite_->auswahl())
            gezeigt << u->protokoll.kind.trimmed();
        gezeigt.sort();
        QCOMPARE(gezeigt, namen);
        QCOMPARE(matrix()->rowCount(), namen.size());
        QCOMPARE(ueberschrift(), titel);
        QCOMPARE(profiltitel(), zeitraum == int(protocol::Zeitraumart::Alle) ? u"Fehlerprofil: ganze Klasse"_s
                                                                             : u"Fehlerprofil: "_s + titel);
        QCOMPARE(diagramm_->balken().at(protocol::fehlerartNachName(aehnlich)).anzahl, qint64(namen.size()));

        const QString csv = ordner_->filePath(u"zeitraum.csv"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{csv, u"zeitraum.csv"_s});
        seite_->tabelleExportieren();
        QVERIFY(dateiinhalt(csv).startsWith("\xEF\xBB\xBF" + titel.toUtf8() + "\r\nName;Klasse;"));
        if (zeitraum != int(protocol::Zeitraumart::Alle)) {
            const QString pdf = ordner_->filePath(u"zeitraum.pdf"_s);
            dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"zeitraum.pdf"_s});
            seite_->alsPdfSpeichern();
            const QString text = pdfText(pdf);
            QVERIFY2(text.contains(titel), qPrintable(text));
        }
    }

    // A second class's folder: both are shown with their classes in every heading, and the class
    // filter shows one.
    void twoClasses() {
        QTemporaryDir zweiB, dreiA;
        QVERIFY(!protokolle::ablegen(dreiA.filePath(protocol::klassenlistenname), "Ida;3a\nOle;3a\n"_ba)
                     .isEmpty());
        // Lisa and Ida each clearly above two classmates without errors.
        QVERIFY(ablegenAm(zweiB.path(), u"lisa.txt"_s, u"Lisa 2b"_s, QDate(2026, 12, 8), 1, 2));
        QVERIFY(ablegenAm(zweiB.path(), u"tom.txt"_s, u"Tom 2b"_s, QDate(2026, 12, 10), 1));
        QVERIFY(ablegenAm(dreiA.path(), u"ida.txt"_s, u"Ida 3a"_s, QDate(2026, 12, 9), 2, 2));
        QVERIFY(ablegenAm(dreiA.path(), u"max.txt"_s, u"Max 3a"_s, QDate(2026, 12, 10), 1));
        QVERIFY(oeffnen({zweiB.path()}));
        QCOMPARE(ueberschrift(), u"Klasse 2b"_s);
        auto* filter = seite_->findChild<QComboBox*>(u"Klassenfilter"_s);
        QVERIFY(!filter->isEnabled());
        dienste_->ordnerwahlen.push_back(dreiA.path());
        seite_->ordnerOeffnen();
        QVERIFY(gelesen(*seite_));

        QCOMPARE(zeilen(),
                 (QStringList{u"Ida|3a|09.12.2026"_s, u"Lisa|2b|08.12.2026"_s, u"Max|3a|10.12.2026"_s,
                              u"Ole|3a|noch nicht"_s, u"Tom|2b|10.12.2026"_s}));
        QCOMPARE(ueberschrift(), u"Klassen 2b und 3a"_s);
        QCOMPARE(profiltitel(), u"Fehlerprofil: Klassen 2b und 3a"_s);
        QVERIFY(
            matrixTabelle()->parentWidget()->property("title").toString().endsWith(u", Klassen 2b und 3a"_s));
        QVERIFY(filter->isEnabled());
        QStringList angeboten;
        for (int i = 0; i < filter->count(); ++i)
            angeboten << filter->itemText(i);
        QCOMPARE(angeboten, (QStringList{u"alle Klassen"_s, u"2b"_s, u"3a"_s}));

        filter->setCurrentIndex(2);
        QCOMPARE(zeilen(),
                 (QStringList{u"Ida|3a|09.12.2026"_s, u"Max|3a|10.12.2026"_s, u"Ole|3a|noch nicht"_s}));
        QCOMPARE(ueberschrift(), u"Klasse 3a"_s);
        QCOMPARE(profiltitel(), u"Fehlerprofil: ganze Klasse"_s);
        QCOMPARE(matrix()->rowCount(), 3);

        // A group of children of both classes says so, and which level its words are for.
        filter->setCurrentIndex(0);
        matrixTabelle()->selectColumn(artspalte(aehnlich));
        const QString gruppe = seite_->findChild<QLabel*>(u"Gruppe"_s)->text();
        QVERIFY2(gruppe.contains(u"aus Klassen 2b und 3a"_s) && gruppe.contains(u"Wörter für Klasse"_s),
                 qPrintable(gruppe));
    }

    // A teacher merges a practice's name into a child of the class list or into another child:
    // the merged names are kept beside the protocols, every line already there stays, the tooltip
    // names what was merged, and undo brings back the file byte for byte and the rows as they were.
    void mergeNames_data() {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QByteArray>("vorher"); // the merged names before; empty: no file
        QTest::addColumn<QString>("tag");       // of the practice chosen
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QStringList>("danach"); // per child
        QTest::addColumn<QByteArray>("datei");   // the merged names after
        QTest::addColumn<QString>("tipp");
        QTest::newRow("a short name without class to a child of the list")
            << "Finn Schwarz;2b\n"_ba << QByteArray() << u"07.12.2026"_s
            << u"Finn Schwarz, 2b (Klassenliste)"_s
            << QStringList{u"Finn Schwarz (2 Übungen)|2b"_s, u"Hanna|2b"_s, u"Hannah Koch|2b"_s}
            << protocol::zuordnungenBytes({}) + "Finn S.;;Finn Schwarz;2b\n"_ba
            << u"Zusammengeführt aus: Finn S., Finn Schwarz 2b"_s;
        QTest::newRow("a typo to another child, a comment and a refused line kept")
            << QByteArray() << "# von Frau Berg\r\nquatsch\r\nOtto;;Otto Meier;2b"_ba << u"09.12.2026"_s
            << u"Hannah Koch, 2b"_s
            << QStringList{u"Finn S.|"_s, u"Finn Schwarz|2b"_s, u"Hannah Koch (2 Übungen)|2b"_s}
            << "# von Frau Berg\r\nquatsch\r\nOtto;;Otto Meier;2b\r\nHanna;2b;Hannah Koch;2b\n"_ba
            << u"Zusammengeführt aus: Hanna 2b, Hannah Koch 2b"_s;
        QTest::newRow("a name merged before is merged anew")
            << QByteArray() << "Hanna;2b;Finn Schwarz;2b\n"_ba << u"09.12.2026"_s << u"Hannah Koch, 2b"_s
            << QStringList{u"Finn S.|"_s, u"Finn Schwarz|2b"_s, u"Hannah Koch (2 Übungen)|2b"_s}
            << "Hanna;2b;Hannah Koch;2b\n"_ba << u"Zusammengeführt aus: Hanna 2b, Hannah Koch 2b"_s;
    }
    void mergeNames() {
        QFETCH(QByteArray, liste);
        QFETCH(QByteArray, vorher);
        QFETCH(QString, tag);
        QFETCH(QString, ziel);
        QFETCH(QStringList, danach);
        QFETCH(QByteArray, datei);
        QFETCH(QString, tipp);
        QTemporaryDir klasse;
        const QString pfad = klasse.filePath(protocol::zuordnungsname);
        if (!liste.isEmpty())
            QVERIFY(!protokolle::ablegen(klasse.filePath(protocol::klassenlistenname), liste).isEmpty());
        if (!vorher.isEmpty())
            QVERIFY(!protokolle::ablegen(pfad, vorher).isEmpty());
        QVERIFY(ablegenAm(klasse.path(), u"1.txt"_s, u"Finn S."_s, QDate(2026, 12, 7), 1));
        QVERIFY(ablegenAm(klasse.path(), u"2.txt"_s, u"Finn Schwarz 2b"_s, QDate(2026, 12, 8), 2));
        QVERIFY(ablegenAm(klasse.path(), u"3.txt"_s, u"Hanna 2b"_s, QDate(2026, 12, 9), 3));
        QVERIFY(ablegenAm(klasse.path(), u"4.txt"_s, u"Hannah Koch 2b"_s, QDate(2026, 12, 10), 4));
        QVERIFY(oeffnen({klasse.path()}));
        auto* jeKind = seite_->findChild<QCheckBox*>();
        const auto kinder = [&] {
            jeKind->setChecked(true);
            QStringList z;
            for (const QString& t : zeilen())
                z << t.section(u'|', 0, 1);
            jeKind->setChecked(false);
            return z;
        };
        const QStringList zuvor = kinder();
        QString gewaehlt;
        for (int r = 0; r < tabelle_->model()->rowCount(); ++r)
            if (tabelle_->model()->index(r, protocol::Datum).data().toString().startsWith(tag)) {
                tabelle_->selectRow(r);
                gewaehlt = tabelle_->model()->index(r, protocol::Name).data().toString();
            }
        QAction* zuordnen = aktion(*seite_, u"Namen zuordnen…"_s);
        QVERIFY(zuordnen->isEnabled());
        QStringList angeboten;
        dienste_->beiModal = [&](QDialog& fenster) {
            auto* ziele = fenster.findChild<QListWidget*>(u"Ziele"_s);
            for (int i = 0; i < ziele->count(); ++i)
                angeboten << ziele->item(i)->text();
            const QList<QListWidgetItem*> treffer = ziele->findItems(ziel, Qt::MatchExactly);
            if (!treffer.isEmpty())
                ziele->setCurrentItem(treffer.constFirst());
            fenster.accept();
        };
        zuordnen->trigger();
        QCOMPARE(dienste_->modal, QStringList{u"Zuordnung"_s});
        QVERIFY2(angeboten.contains(ziel), qPrintable(angeboten.join(u'/')));
        // The child chosen is no choice of its own.
        QVERIFY2(
            std::ranges::none_of(angeboten, [&](const QString& a) { return a.startsWith(gewaehlt + u','); }),
            qPrintable(angeboten.join(u'/')));
        QCOMPARE(dienste_->fragen.size(), 0);
        QCOMPARE(dateiinhalt(pfad), datei);
        QCOMPARE(kinder(), danach);
        jeKind->setChecked(true);
        const QString zusammen = danach.filter(u"Übungen"_s).constFirst().section(u'|', 0, 0);
        for (int r = 0; r < tabelle_->model()->rowCount(); ++r)
            if (tabelle_->model()->index(r, protocol::Name).data().toString() == zusammen)
                QCOMPARE(tabelle_->model()->index(r, protocol::Name).data(Qt::ToolTipRole).toString(), tipp);
        jeKind->setChecked(false);

        // Read again, the folder says the same.
        seite_->aktualisieren();
        QVERIFY(gelesen(*seite_));
        QCOMPARE(kinder(), danach);

        // Undone: the file as it was, byte for byte, or none; and done again.
        seite_->dokument().rueckgaengig().undo();
        QCOMPARE(QFileInfo::exists(pfad), !vorher.isEmpty());
        QCOMPARE(dateiinhalt(pfad), vorher);
        QCOMPARE(kinder(), zuvor);
        seite_->dokument().rueckgaengig().redo();
        QCOMPARE(dateiinhalt(pfad), datei);
        QCOMPARE(kinder(), danach);
        QVERIFY(dienste_->hinweise.isEmpty());
    }

    // Another teacher merged a name since the folder was read: the page asks, and whatever it is
    // told, no line is lost; an undo after that takes back only the line it wrote.
    void mergeWhenFileChangedOnDisk_data() {
        QTest::addColumn<bool>("trotzdem");
        QTest::newRow("merged anyway") << true;
        QTest::newRow("not merged") << false;
    }
    void mergeWhenFileChangedOnDisk() {
        QFETCH(bool, trotzdem);
        QTemporaryDir klasse;
        const QString datei = klasse.filePath(protocol::zuordnungsname);
        QVERIFY(ablegenAm(klasse.path(), u"1.txt"_s, u"Hanna 2b"_s, QDate(2026, 12, 9), 1));
        QVERIFY(ablegenAm(klasse.path(), u"2.txt"_s, u"Hannah Koch 2b"_s, QDate(2026, 12, 10), 2));
        QVERIFY(oeffnen({klasse.path()}));
        const QByteArray anderer = "Otto;;Otto Meier;2b\n"_ba;
        QVERIFY(!protokolle::ablegen(datei, anderer).isEmpty());
        tabelle_->sortByColumn(protocol::Name, Qt::AscendingOrder);
        tabelle_->selectRow(0); // Hanna
        dienste_->beiModal = [](QDialog& fenster) { fenster.accept(); };
        dienste_->antworten.push_back(trotzdem ? ui::Antwort::Ja : ui::Antwort::Nein);
        aktion(*seite_, u"Namen zuordnen…"_s)->trigger();
        QCOMPARE(dienste_->fragen.size(), 1);
        QVERIFY(dienste_->fragen.constFirst().text.contains(u"an einem anderen Rechner geändert"_s));
        const QByteArray hanna = "Hanna;2b;Hannah Koch;2b\n"_ba;
        QCOMPARE(dateiinhalt(datei), trotzdem ? anderer + hanna : anderer);
        if (!trotzdem)
            return;
        // A third line after the merge: the undo keeps it and Otto's.
        const QByteArray dritter = "Ida;;Ida Jahn;2b\n"_ba;
        QVERIFY(!protokolle::ablegen(datei, anderer + hanna + dritter).isEmpty());
        seite_->dokument().rueckgaengig().undo();
        QCOMPARE(dateiinhalt(datei), anderer + dritter);
        QCOMPARE(seite_->sichtbareZeilen().size(), 2);
    }

    // Merging needs the folder of the protocols: from single files it says why it cannot, and a
    // file that cannot be written leaves nothing to undo.
    void mergeRefused() {
        QTemporaryDir klasse;
        QVERIFY(ablegenAm(klasse.path(), u"1.txt"_s, u"Hanna 2b"_s, QDate(2026, 12, 9), 1));
        QVERIFY(ablegenAm(klasse.path(), u"2.txt"_s, u"Hannah Koch 2b"_s, QDate(2026, 12, 10), 2));
        seite_->leeren();
        seite_->einlesen({klasse.filePath(u"1.txt"_s), klasse.filePath(u"2.txt"_s)});
        QVERIFY(gelesen(*seite_));
        tabelle_->selectRow(0);
        aktion(*seite_, u"Namen zuordnen…"_s)->trigger();
        QVERIFY(dienste_->modal.isEmpty());
        QCOMPARE(dienste_->hinweise.size(), 1);
        QVERIFY(dienste_->hinweise.constFirst().contains(u"Ordner der Klasse"_s));

        // A folder in the place of the file.
        QVERIFY(QDir(klasse.path()).mkdir(protocol::zuordnungsname));
        QVERIFY(oeffnen({klasse.path()}));
        tabelle_->selectRow(0);
        dienste_->beiModal = [](QDialog& fenster) { fenster.accept(); };
        aktion(*seite_, u"Namen zuordnen…"_s)->trigger();
        QCOMPARE(dienste_->hinweise.size(), 2);
        QVERIFY2(dienste_->hinweise.constLast().startsWith(
                     u"Die Namenszuordnung konnte nicht gespeichert werden."_s),
                 qPrintable(dienste_->hinweise.constLast()));
        QVERIFY(!seite_->dokument().rueckgaengig().canUndo());
        QCOMPARE(seite_->sichtbareZeilen().size(), 2);
    }

    void printCancelled() {
        dienste_->druckAbbrechen = true;
        seite_->drucken();
        QCOMPARE(dienste_->seitendrucke, 1);
        QVERIFY(dienste_->hinweise.isEmpty());
    }

private:
    QTableView* matrixTabelle() const { return seite_->findChild<QTableView*>(u"Klassenmatrix"_s); }
    QAbstractItemModel* matrix() const { return matrixTabelle()->model(); }

    std::unique_ptr<TestDienste> dienste_;
    std::unique_ptr<Rohordner> ordner_;
    std::unique_ptr<ErgebnisseSeite> seite_;
    QTableView* tabelle_ = nullptr;
    QTableView* woerter_ = nullptr;
    ErgebnisDiagramm* diagramm_ = nullptr;
};

QTEST_MAIN(TestErgebnisseite)
#include "tst_ergebnisseite.moc"
