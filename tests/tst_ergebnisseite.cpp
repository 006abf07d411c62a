#include "Frist.h"
#include "Protokolle.h"
#include "TestDienste.h"
#include "lehrerzimmer/ErgebnisDiagramm.h"
#include "lehrerzimmer/ErgebnisseSeite.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFontMetricsF>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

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

QStringList spalte(const QAbstractItemModel* m, int s) {
    QStringList texte;
    for (int r = 0; r < m->rowCount(); ++r)
        texte << m->index(r, s).data().toString();
    return texte;
}

QAction* aktion(const ErgebnisseSeite& seite, const QString& text) {
    for (QAction* a : seite.aktionen())
        if (a->text() == text)
            return a;
    return nullptr;
}

QString pdfText(const QString& pfad) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pfad, u"-"_s});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestErgebnisseite : public QObject {
    Q_OBJECT
private slots:
    void init() {
        dienste_ = std::make_unique<TestDienste>();
        ordner_ = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner_->isValid());
        klassenordner(ordner_->path());
        seite_ = std::make_unique<ErgebnisseSeite>();
        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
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

    void aktionenInDerReihenfolge() {
        QStringList texte;
        for (const QAction* a : seite_->aktionen())
            texte << a->text();
        QCOMPARE(texte,
                 (QStringList{u"Ordner öffnen…"_s, u"Dateien hinzufügen…"_s, u"Tabelle exportieren"_s,
                              u"Drucken"_s, u"Als PDF speichern"_s, u"Übung aus Fehlerwörtern erstellen"_s}));
    }

    // The folder and its subfolder are read; reading it again and adding a file counts nothing twice.
    void ordnerGelesen() {
        QCOMPARE(spalte(tabelle_->model(), 0),
                 (QStringList{u"Lisa 3 b"_s, u"Lisa 3 b"_s, u"Tom Łukasz 3 b"_s}));
        const auto* nichtGelesen = seite_->findChild<QListWidget*>(u"NichtGelesen"_s);
        QCOMPARE(nichtGelesen->count(), 1);
        QCOMPARE(nichtGelesen->item(0)->text(),
                 u"woerter.txt: Kein Protokoll: In Zeile 2 fehlt „Übungszeit:“."_s);

        dienste_->ordnerwahlen.push_back(ordner_->path());
        seite_->ordnerOeffnen();
        dienste_->dateilisten.push_back({ordner_->filePath(u"montag/../lisa.txt"_s)});
        seite_->dateienHinzufuegen();
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        QCOMPARE(nichtGelesen->count(), 1);
        QCOMPARE(seite_->findChild<QLabel*>(u"Stand"_s)->text(),
                 u"3 Protokolle gelesen, 1 Dateien nicht gelesen. 1 Dateien waren schon gelesen."_s);
    }

    void profilDerAuswahl() {
        const auto anzahl = [&](const QString& name) {
            for (const ErgebnisDiagramm::Balken& b : diagramm_->balken())
                if (b.name == name)
                    return u"%1 %2"_s.arg(b.anzahl).arg(b.woerter);
            return QString();
        };
        QCOMPARE(diagramm_->balken().size(), 12);
        QCOMPARE(anzahl(u"Sonstige"_s), u"3 Haus"_s);
        QCOMPARE(anzahl(u"Umlaute"_s), u"1 Äpfel"_s);
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Hund"_s, u"Zucker"_s, u"Äpfel"_s}));
        QCOMPARE(spalte(woerter_->model(), 2), (QStringList{u"2"_s, u"1"_s, u"1"_s, u"1"_s}));

        tabelle_->selectRow(2); // Tom
        QCOMPARE(anzahl(u"Sonstige"_s), u"1 Haus"_s);
        QCOMPARE(anzahl(u"Umlaute"_s), u"0 "_s);
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Hund"_s}));
    }

    // Sorted by value, not by text: 0,03 less than 0,50; times past an hour count their hours.
    void sortieren_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("aufsteigend");
        QTest::newRow("Übungszeit") << 2 << QStringList{u"07:35"_s, u"09:00"_s, u"1:40:05"_s};
        QTest::newRow("Aufgaben") << 3 << QStringList{u"4"_s, u"12"_s, u"40"_s};
        QTest::newRow("Fehler je Aufgabe") << 8 << QStringList{u"0,03"_s, u"0,25"_s, u"0,50"_s};
    }
    void sortieren() {
        QFETCH(int, spalte);
        QFETCH(QStringList, aufsteigend);
        tabelle_->sortByColumn(spalte, Qt::AscendingOrder);
        QCOMPARE(::spalte(tabelle_->model(), spalte), aufsteigend);
        tabelle_->sortByColumn(spalte, Qt::DescendingOrder);
        std::reverse(aufsteigend.begin(), aufsteigend.end());
        QCOMPARE(::spalte(tabelle_->model(), spalte), aufsteigend);
    }

    void filternUndJeKind() {
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"łukasz"_s);
        QCOMPARE(spalte(tabelle_->model(), 0), QStringList{u"Tom Łukasz 3 b"_s});
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Hund"_s}));
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(QDate::currentDate().toString(u"dd.MM."_s));
        QCOMPARE(tabelle_->model()->rowCount(), 3);
        seite_->findChild<QLineEdit*>(u"Filter"_s)->setText(u"3 c"_s);
        QCOMPARE(tabelle_->model()->rowCount(), 0);
        QCOMPARE(spalte(woerter_->model(), 0), QStringList());
        QVERIFY(!aktion(*seite_, u"Tabelle exportieren"_s)->isEnabled());
        QVERIFY(!aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->isEnabled());
        seite_->findChild<QLineEdit*>(u"Filter"_s)->clear();

        seite_->findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(spalte(tabelle_->model(), 0), (QStringList{u"Lisa 3 b (2 Übungen)"_s, u"Tom Łukasz 3 b"_s}));
        QCOMPARE(spalte(tabelle_->model(), 2), (QStringList{u"1:47:40"_s, u"09:00"_s}));
        QCOMPARE(spalte(tabelle_->model(), 6), (QStringList{u"4"_s, u"2"_s}));
        tabelle_->selectRow(0);
        QCOMPARE(spalte(woerter_->model(), 0), (QStringList{u"Haus"_s, u"Zucker"_s, u"Äpfel"_s}));
    }

    void uebungAusFehlerwoertern() {
        QSignalSpy signal(seite_.get(), &ErgebnisseSeite::uebungAusWoertern);
        aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->trigger();
        QCOMPARE(signal.size(), 1);
        QCOMPARE(signal.at(0).at(0).toStringList(),
                 (QStringList{u"Haus"_s, u"Hund"_s, u"Zucker"_s, u"Äpfel"_s}));

        woerter_->selectionModel()->select(woerter_->model()->index(3, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        woerter_->selectionModel()->select(woerter_->model()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        aktion(*seite_, u"Übung aus Fehlerwörtern erstellen"_s)->trigger();
        QCOMPARE(signal.size(), 2);
        QCOMPARE(signal.at(1).at(0).toStringList(), (QStringList{u"Hund"_s, u"Äpfel"_s}));
    }

    void tabelleExportieren() {
        tabelle_->sortByColumn(6, Qt::DescendingOrder);
        const QString ziel = ordner_->filePath(u"klasse"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{ziel, u"klasse"_s});
        aktion(*seite_, u"Tabelle exportieren"_s)->trigger();
        QFile datei(ziel + u".csv"_s);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = datei.readAll().split('\n');
        QCOMPARE(zeilen.size(), 5); // header, three rows, nothing after the last CR LF
        QVERIFY(zeilen.at(0).startsWith("\xEF\xBB\xBFKind;Datum;"));
        QVERIFY(zeilen.at(1).startsWith("Lisa 3 b;"));
        QVERIFY(zeilen.at(2).startsWith("Tom \xC5\x81ukasz 3 b;"));
        QVERIFY(zeilen.at(2).endsWith(";09:00;4;2;2;2;2;0,50\r"));

        dienste_->schreibenScheitert = true;
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{ziel, u"klasse"_s});
        aktion(*seite_, u"Tabelle exportieren"_s)->trigger();
        QCOMPARE(dienste_->hinweise, QStringList{u"Die Tabelle konnte nicht gespeichert werden."_s});
    }

    void klassenuebersichtAlsPdf() {
        const QString pdf = ordner_->filePath(u"klasse.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"klasse.pdf"_s});
        aktion(*seite_, u"Als PDF speichern"_s)->trigger();
        const QString text = pdfText(pdf);
        for (const QString& erwartet : {u"Klassenübersicht"_s, u"Lisa 3 b"_s, u"Tom Łukasz 3 b"_s,
                                        u"Seite 1"_s, u"Fehlerwörter"_s, u"Zucker"_s})
            QVERIFY2(text.contains(erwartet), qPrintable(erwartet + u" missing in:\n"_s + text));
        QVERIFY2(text.contains(QRegularExpression(u"Sonstige +3 +Haus"_s)), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(u"Umlaute +1 +Äpfel"_s)));
        QVERIFY(text.contains(QRegularExpression(u"nicht auswertbar +0"_s)));
        QVERIFY(!text.contains(u"Seite 2"_s));
    }

    // A long table continues on page 2, which carries its number too.
    void langeTabelleAufSeiteZwei() {
        QTemporaryDir viele;
        QStringList dateien;
        for (int i = 0; i < 80; ++i) {
            protokolle::Werte w;
            w.kind = u"Kind%1 4 a"_s.arg(i, 2, 10, QLatin1Char('0'));
            dateien << protokolle::ablegen(viele.filePath(u"%1.txt"_s.arg(i)), protokolle::windows1252(w));
        }
        seite_->einlesen(dateien);
        const QString pdf = ordner_->filePath(u"lang.pdf"_s);
        dienste_->druckPdf = pdf;
        aktion(*seite_, u"Drucken"_s)->trigger();
        QCOMPARE(dienste_->seitendrucke, 1);
        const QStringList seiten = pdfText(pdf).split(u'\f');
        QVERIFY2(seiten.size() >= 3, qPrintable(QString::number(seiten.size()))); // the text ends with a \f
        QVERIFY(seiten.at(0).contains(u"Seite 1"_s));
        QVERIFY(seiten.at(1).contains(u"Seite 2"_s));
        QVERIFY(seiten.at(1).contains(u"Kind79 4 a"_s));
        QVERIFY(seiten.at(1).contains(u"Übungszeit"_s)); // the header again
    }

    void kinderblatt() {
        tabelle_->selectRow(2); // Tom
        const QString pdf = ordner_->filePath(u"tom.pdf"_s);
        dienste_->dateiwahlen.push_back(ui::Dateiwahl{pdf, u"tom.pdf"_s});
        aktion(*seite_, u"Als PDF speichern"_s)->trigger();
        const QStringList seiten = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(seiten.size(), 1);
        const QString& text = seiten.at(0);
        QVERIFY2(text.contains(u"Tom Łukasz 3 b"_s), qPrintable(text));
        QVERIFY(!text.contains(u"Lisa"_s));
        QVERIFY(text.contains(u"Zum Üben"_s));
        QVERIFY(text.contains(QRegularExpression(u"Ähnliche Mitlaute \\(d/t, g/k, b/p\\) +1 +Hund"_s)));
        QVERIFY(text.contains(u"Seite 1"_s));
    }

    // A pipe in the folder or chosen on its own is refused at once with its reason, a link out
    // of the folder is not followed, a name that is no UTF-8 is read, and a hard link counts once.
    void feindlicherOrdner() {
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
        QVERIFY2(mitFrist({rohr}, [&] { seite_->ordnerOeffnen(); }), "reading the folder blocked");
        QCOMPARE(seite_->auswertung().uebungen().size(), 4);
        const auto* nichtGelesen = seite_->findChild<QListWidget*>(u"NichtGelesen"_s);
        QStringList texte;
        for (int i = 0; i < nichtGelesen->count(); ++i)
            texte << nichtGelesen->item(i)->text();
        QCOMPARE(texte, (QStringList{u"rohr.txt: Das ist keine Datei, sondern eine benannte Pipe (FIFO)."_s,
                                     u"woerter.txt: Kein Protokoll: In Zeile 2 fehlt „Übungszeit:“."_s}));

        seite_ = std::make_unique<ErgebnisseSeite>();
        dienste_->dateilisten.push_back({rohr, u"/dev/zero"_s});
        QVERIFY2(mitFrist({rohr}, [&] { seite_->dateienHinzufuegen(); }), "adding a pipe blocked");
        QCOMPARE(seite_->auswertung().nichtGelesen().size(), 2);
        QCOMPARE(protocol::grund(seite_->auswertung().nichtGelesen().at(1).ergebnis),
                 u"Das ist keine Datei, sondern ein Gerät."_s);
    }

    // The count stands apart from the words at every count the profile can hold.
    void zahlVorDenWoertern_data() {
        QTest::addColumn<qint64>("anzahl");
        QTest::newRow("one digit") << qint64(7);
        QTest::newRow("five digits") << qint64(10000);
        QTest::newRow("ten digits") << qint64(2293690000);
    }
    void zahlVorDenWoertern() {
        QFETCH(qint64, anzahl);
        const QFontMetricsF metrik(diagramm_->font());
        const QList<ErgebnisDiagramm::Balken> balken{{u"Sonstige"_s, anzahl, u"Haus"_s},
                                                     {u"ie"_s, 1, u"Lied"_s}};
        const QList<ErgebnisDiagramm::Felder> felder =
            ErgebnisDiagramm::felder(metrik, QRectF(0, 0, 600, 100), balken);
        for (const ErgebnisDiagramm::Felder& f : felder) {
            QVERIFY(f.zahl.width() >= metrik.horizontalAdvance(QString::number(anzahl)));
            QVERIFY(f.zahl.right() + metrik.averageCharWidth() <= f.woerter.left());
        }
    }

    void druckenAbgebrochen() {
        dienste_->druckAbbrechen = true;
        aktion(*seite_, u"Drucken"_s)->trigger();
        QCOMPARE(dienste_->seitendrucke, 1);
        QVERIFY(dienste_->hinweise.isEmpty());
    }

private:
    std::unique_ptr<TestDienste> dienste_;
    std::unique_ptr<QTemporaryDir> ordner_;
    std::unique_ptr<ErgebnisseSeite> seite_;
    QTableView* tabelle_ = nullptr;
    QTableView* woerter_ = nullptr;
    ErgebnisDiagramm* diagramm_ = nullptr;
};

QTEST_MAIN(TestErgebnisseite)
#include "tst_ergebnisseite.moc"
