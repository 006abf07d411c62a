#include "Protokolle.h"
#include "protocol/Einlesen.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

protokolle::Werte kind(const QString& name) {
    protokolle::Werte w;
    w.kind = name + u" 3 b"_s;
    w.fehler = 1;
    w.eintraege = {u"Hx (Haus)"_s};
    return w;
}

QStringList namen(const protocol::Klassenauswertung& a) {
    QStringList n;
    for (const protocol::Laufprotokoll& u : a.laeufe())
        n << u.name;
    n.sort();
    return n;
}

// The folders' names only, in order.
QStringList namenDer(const QStringList& ordner) {
    QStringList n;
    for (const QString& o : ordner)
        n << QDir(o).dirName();
    return n;
}

} // namespace

class TestEinlesen : public QObject {
    Q_OBJECT
private slots:
    // Aktualisieren reads the folders as they are now; what lies in a folder that cannot be
    // reached (a server gone) keeps its last results, and the folder is named. Folder a holds Anna,
    // Alex and a word list, b holds Ben and gets Bea before the new reading, c holds Carl, who was
    // added on his own.
    void unreachableStays_data() {
        QTest::addColumn<QStringList>("weg");
        QTest::addColumn<QStringList>("kinder");
        QTest::addColumn<QStringList>("unerreichbar");
        const QStringList alle{u"Alex"_s, u"Anna"_s, u"Bea"_s, u"Ben"_s, u"Carl"_s};
        QTest::newRow("all there") << QStringList() << alle << QStringList();
        QTest::newRow("one of two folders gone") << QStringList{u"a"_s} << alle << QStringList{u"a"_s};
        QTest::newRow("both folders gone")
            << QStringList{u"a"_s, u"b"_s} << QStringList{u"Alex"_s, u"Anna"_s, u"Ben"_s, u"Carl"_s}
            << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("the folder of a single file gone")
            << QStringList{u"c"_s} << alle << QStringList{u"c"_s};
    }
    void unreachableStays() {
        QFETCH(QStringList, weg);
        QFETCH(QStringList, kinder);
        QFETCH(QStringList, unerreichbar);
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        QDir w(wurzel.path());
        for (const QString& o : {u"a"_s, u"b"_s, u"c"_s})
            QVERIFY(w.mkdir(o));
        protokolle::ablegen(w.filePath(u"a/anna.txt"_s), protokolle::windows1252(kind(u"Anna"_s)));
        protokolle::ablegen(w.filePath(u"a/alex.txt"_s), protokolle::windows1252(kind(u"Alex"_s)));
        protokolle::ablegen(w.filePath(u"a/woerter.txt"_s), "Haus\r\n");
        protokolle::ablegen(w.filePath(u"b/ben.txt"_s), protokolle::windows1252(kind(u"Ben"_s)));
        protokolle::ablegen(w.filePath(u"c/carl.txt"_s), protokolle::windows1252(kind(u"Carl"_s)));
        const QStringList ordner{w.filePath(u"a"_s), w.filePath(u"b"_s)};
        protocol::Leseauftrag erst;
        erst.ordner = ordner;
        erst.dateien = {w.filePath(u"c/carl.txt"_s)};
        const protocol::Leseergebnis vorher = protocol::einlesen(erst);
        QCOMPARE(namen(vorher.auswertung), (QStringList{u"Alex"_s, u"Anna"_s, u"Ben"_s, u"Carl"_s}));

        protokolle::ablegen(w.filePath(u"b/bea.txt"_s), protokolle::windows1252(kind(u"Bea"_s)));
        for (const QString& o : std::as_const(weg))
            QVERIFY(w.rename(o, u"weg-"_s + o));
        protocol::Leseauftrag neu;
        neu.bisher = vorher.auswertung;
        neu.ordner = ordner;
        neu.neu = true;
        const protocol::Leseergebnis nachher = protocol::einlesen(neu);
        QCOMPARE(namen(nachher.auswertung), kinder);
        // What is kept keeps its errors as well as its name.
        for (const protocol::Laufprotokoll& u : nachher.auswertung.laeufe())
            QCOMPARE(u.eintraege.size(), 1);
        QCOMPARE(nachher.auswertung.nichtGelesen().size(), 1);
        QCOMPARE(namenDer(nachher.unerreichbar), unerreichbar);
        QVERIFY(!nachher.abgebrochen);

        // With the server back, the folders are read as they are.
        for (const QString& o : std::as_const(weg))
            QVERIFY(w.rename(u"weg-"_s + o, o));
        neu.bisher = nachher.auswertung;
        const protocol::Leseergebnis wieder = protocol::einlesen(neu);
        QCOMPARE(namen(wieder.auswertung), alle());
        QVERIFY(wieder.unerreichbar.isEmpty());
    }

    // Abbrechen stops between two files: of five, the two before it are read, and the walk of a
    // folder stops too.
    void cancelBetweenFiles() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        for (const QString& n : {u"Anna"_s, u"Ben"_s, u"Carl"_s, u"Dora"_s, u"Emil"_s})
            protokolle::ablegen(ordner.filePath(n + u".txt"_s), protokolle::windows1252(kind(n)));
        QList<std::pair<qsizetype, qsizetype>> gemeldet;
        protocol::Lesesteuerung steuerung;
        steuerung.fortschritt = [&](qsizetype fertig, qsizetype alle) { gemeldet.append({fertig, alle}); };
        steuerung.abbrechen = [&] { return !gemeldet.isEmpty() && gemeldet.constLast().first >= 2; };
        protocol::Leseauftrag auftrag;
        auftrag.ordner = {ordner.path()};
        const protocol::Leseergebnis ergebnis = protocol::einlesen(auftrag, steuerung);
        QVERIFY(ergebnis.abgebrochen);
        QCOMPARE(ergebnis.dateien, 5);
        QCOMPARE(ergebnis.gelesen, 2);
        QCOMPARE(namen(ergebnis.auswertung), (QStringList{u"Anna"_s, u"Ben"_s}));
        QCOMPARE(gemeldet.constFirst(), (std::pair<qsizetype, qsizetype>(0, 0)));
        QCOMPARE(gemeldet.constLast(), (std::pair<qsizetype, qsizetype>(2, 5)));

        QVERIFY(protocol::protokolldateien(ordner.path(), [] { return true; }).isEmpty());
        QCOMPARE(protocol::protokolldateien(ordner.path(), [] { return false; }).size(), 5);
    }

    // The class folder: the first of the folders set that can be reached is read; when none can,
    // all are named.
    void oneOf_data() {
        QTest::addColumn<QStringList>("gesetzt"); // within a test folder holding "da"
        QTest::addColumn<QStringList>("gelesen");
        QTest::addColumn<QStringList>("unerreichbar");
        QTest::newRow("the teacher's own")
            << QStringList{u"da"_s, u"weg"_s} << QStringList{u"da"_s} << QStringList();
        QTest::newRow("the teacher's own gone")
            << QStringList{u"weg"_s, u"da"_s} << QStringList{u"da"_s} << QStringList();
        QTest::newRow("none there") << QStringList{u"weg"_s, u"fort"_s} << QStringList()
                                    << QStringList{u"weg"_s, u"fort"_s};
    }
    void oneOf() {
        QFETCH(QStringList, gesetzt);
        QFETCH(QStringList, gelesen);
        QFETCH(QStringList, unerreichbar);
        QTemporaryDir wurzel;
        QVERIFY(wurzel.isValid());
        QVERIFY(QDir(wurzel.path()).mkdir(u"da"_s));
        protokolle::ablegen(wurzel.filePath(u"da/anna.txt"_s), protokolle::windows1252(kind(u"Anna"_s)));
        protocol::Leseauftrag auftrag;
        for (const QString& o : std::as_const(gesetzt))
            auftrag.einerVon << wurzel.filePath(o);
        const protocol::Leseergebnis ergebnis = protocol::einlesen(auftrag);
        QCOMPARE(namenDer(ergebnis.ordner), gelesen);
        QCOMPARE(namenDer(ergebnis.unerreichbar), unerreichbar);
        QCOMPARE(ergebnis.auswertung.laeufe().size(), gelesen.size());
    }

private:
    static QStringList alle() { return {u"Alex"_s, u"Anna"_s, u"Bea"_s, u"Ben"_s, u"Carl"_s}; }
};

QTEST_GUILESS_MAIN(TestEinlesen)
#include "tst_einlesen.moc"
