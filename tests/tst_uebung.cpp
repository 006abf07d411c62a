#include "exercise/Tastatur.h"
#include "practice/Uebungslauf.h"
#include "state/Variablen.h"

#include <QTest>
#include <deque>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the practice told its window: the events in order, and what the window shows now.
class Aufzeichnung final : public practice::Uebungsanzeige {
public:
    QStringList ereignisse;
    practice::Anzeige bild;
    Laufergebnis ergebnis;

    void darstellen(const practice::Anzeige& anzeige) override { bild = anzeige; }
    void vorgabeZeigen(const practice::Vorgabe& vorgabe) override {
        ereignisse << QStringLiteral("Vorgabe %1 %2 ms").arg(vorgabe.aufgabe).arg(vorgabe.dauer);
    }
    // The rating reads the solved task's errors and hints; the window behind shows the messages.
    void bewerten(const practice::Bewertung& bewertung) override {
        ereignisse << QStringLiteral("Bewertung %1/%2, Anzeige %3")
                          .arg(bewertung.fehler, bewertung.anzeigen, bild.aufgabe);
    }
    void beendet(const Laufergebnis& e) override {
        ereignisse << QStringLiteral("Ende");
        ergebnis = e;
    }
};

// A read exercise file, a practice on it and its recorded window. Random numbers come from
// the script, then 0.99, which shuffles every pass into file order.
struct Probe {
    explicit Probe(const QStringList& aufgaben, qint16 uebungszeit = 0)
        : uebung(v,
                 [this] {
                     if (zufall.empty())
                         return 0.99;
                     const double u = zufall.front();
                     zufall.pop_front();
                     return u;
                 }),
          anzeige() {
        v.intAufgabenzahl = static_cast<qint16>(aufgaben.size());
        v.strAufgabe = QStringList{QString()} + aufgaben;
        v.intUebungszeit = uebungszeit;
        uebung.setzeAnzeige(&anzeige);
    }

    // Drops the letters of the task on screen onto the slot that is due, until it is solved.
    void loesen() {
        const QString aufgabe = v.aktuelleAufgabe();
        const qint16 nummer = v.intAufgabenNr;
        for (int zug = 0; zug < aufgabe.size() && v.intAufgabenNr == nummer && !ende(); ++zug)
            uebung.ablegen(v.intStelle, taste(aufgabe.at(v.intStelle)));
    }
    // The four messages as the window shows them.
    QStringList meldungen() const {
        const practice::Anzeige& b = anzeige.bild;
        return {b.aufgabe, b.fehler, b.gesamtfehler, b.hilfen};
    }

    bool ende() const { return anzeige.ereignisse.contains(QStringLiteral("Ende")); }
    static int taste(QChar zeichen) { return static_cast<int>(exercise::tastenzeichen.indexOf(zeichen)); }

    Variablen v;
    std::deque<double> zufall;
    practice::Uebungslauf uebung;
    Aufzeichnung anzeige;
};

} // namespace

class TestUebung : public QObject {
    Q_OBJECT
private slots:
    void oneTaskWithoutLimit() {
        Probe p({QStringLiteral("Hund")});
        QVERIFY(!p.uebung.gestartet());
        p.uebung.starten();
        QCOMPARE(p.anzeige.ereignisse, QStringList{QStringLiteral("Vorgabe Hund 1400 ms")});
        QCOMPARE(p.meldungen(),
                 (QStringList{u"1. Aufgabe"_s, u"0 Fehler"_s, u"0 Fehler gesamt"_s, u"0 mal benutzt"_s}));
        p.uebung.uhrTakt();
        QCOMPARE(p.anzeige.bild.zeit, QStringLiteral("00:01"));
        p.loesen();
        QCOMPARE(p.anzeige.ereignisse,
                 (QStringList{QStringLiteral("Vorgabe Hund 1400 ms"),
                              QStringLiteral("Bewertung 0 Fehler/0 zusätzliche Anzeigen, Anzeige 1. Aufgabe"),
                              QStringLiteral("Ende")}));
        QCOMPARE(p.v.intAufgabenNr, qint16(1));
        QCOMPARE(p.v.intFehlerfrei, qint16(1));
        QCOMPARE(p.v.intMitFehler, qint16(0));
        QCOMPARE(p.anzeige.bild.aufgabe, u"1. Aufgabe"_s);
    }

    void passWithoutLimitEndsAfterEveryTask() {
        Probe p({QStringLiteral("Haus"), QStringLiteral("Baum"), QStringLiteral("Maus")});
        p.uebung.starten();
        p.loesen();
        p.uebung.ablegen(0, Probe::taste(u'x'));
        QCOMPARE(p.meldungen(),
                 (QStringList{u"2. Aufgabe"_s, u"1 Fehler"_s, u"1 Fehler gesamt"_s, u"0 mal benutzt"_s}));
        p.loesen();
        // The next task's messages start at 0 while its rating still reads the solved task's error.
        QCOMPARE(p.meldungen(),
                 (QStringList{u"3. Aufgabe"_s, u"0 Fehler"_s, u"1 Fehler gesamt"_s, u"0 mal benutzt"_s}));
        QCOMPARE(p.v.intFehler, qint16(0));
        p.loesen();
        QCOMPARE(p.anzeige.ereignisse,
                 (QStringList{QStringLiteral("Vorgabe Haus 1400 ms"),
                              QStringLiteral("Bewertung 0 Fehler/0 zusätzliche Anzeigen, Anzeige 2. Aufgabe"),
                              QStringLiteral("Vorgabe Baum 1400 ms"),
                              QStringLiteral("Bewertung 1 Fehler/0 zusätzliche Anzeigen, Anzeige 3. Aufgabe"),
                              QStringLiteral("Vorgabe Maus 1400 ms"),
                              QStringLiteral("Bewertung 0 Fehler/0 zusätzliche Anzeigen, Anzeige 3. Aufgabe"),
                              QStringLiteral("Ende")}));
        // The window is handed the whole result at the end.
        const Laufergebnis& e = p.anzeige.ergebnis;
        QCOMPARE(e.aufgaben, p.v.intAufgabenzahl);
        QCOMPARE(e.fehlerfrei, qint16(2));
        QCOMPARE(e.mitFehler, qint16(1));
        QCOMPARE(e.gesamtfehler, qint16(1));
        QCOMPARE(e.zusatzanzeigen, qint16(0));
        QCOMPARE(e.fehlerliste, QStringList{QStringLiteral("x (Baum)")});
    }

    void timeLimit_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("knappDavor");
        QTest::addColumn<QString>("grenze");
        QTest::addColumn<QString>("begrenzung");
        QTest::newRow("one minute") << 1 << QStringLiteral("00:59") << QStringLiteral("01:00")
                                    << QStringLiteral("Übungszeit: eine Minute");
        QTest::newRow("three minutes") << 3 << QStringLiteral("02:59") << QStringLiteral("03:00")
                                       << QStringLiteral("Übungszeit: 3 Minuten");
    }
    void timeLimit() {
        QFETCH(int, minuten);
        QFETCH(QString, knappDavor);
        QFETCH(QString, grenze);
        QFETCH(QString, begrenzung);
        Probe p({QStringLiteral("Ei"), QStringLiteral("Ohr"), QStringLiteral("Uhr")},
                static_cast<qint16>(minuten));
        QCOMPARE(p.anzeige.bild.zeitbegrenzung, begrenzung);
        p.uebung.starten();
        for (int sekunde = 1; sekunde < 60 * minuten; ++sekunde)
            p.uebung.uhrTakt();
        QCOMPARE(p.anzeige.bild.zeit, knappDavor);
        p.loesen();
        QCOMPARE(p.anzeige.bild.aufgabe, u"2. Aufgabe"_s);
        QVERIFY(!p.ende());
        p.uebung.uhrTakt();
        QCOMPARE(p.anzeige.bild.zeit, grenze);
        p.loesen();
        QCOMPARE(p.anzeige.ereignisse.mid(2),
                 (QStringList{QStringLiteral("Vorgabe Ohr 1300 ms"),
                              QStringLiteral("Bewertung 0 Fehler/0 zusätzliche Anzeigen, Anzeige 2. Aufgabe"),
                              QStringLiteral("Ende")}));
        QCOMPARE(p.v.intAufgabenNr, qint16(2));
        QCOMPARE(p.v.intFehlerfrei, qint16(2));
    }

    void newPassUnderLimit() {
        const QStringList woerter = {
            QStringLiteral("Baum"), QStringLiteral("Haus"), QStringLiteral("Hund"),  QStringLiteral("Katze"),
            QStringLiteral("Maus"), QStringLiteral("Ball"), QStringLiteral("Igel"),  QStringLiteral("Nase"),
            QStringLiteral("Ofen"), QStringLiteral("Rose"), QStringLiteral("Sonne"), QStringLiteral("Tisch")};
        Probe p(woerter, 5);
        p.uebung.starten();
        for (int nr = 1; nr < 12; ++nr)
            p.loesen();
        QCOMPARE(p.uebung.vorgabe(), QStringLiteral("Tisch"));
        p.uebung.hilfe();
        p.uebung.hilfe();
        // The first draw of the new pass puts "Tisch" first again; the second keeps file order.
        p.zufall = {0.0};
        p.zufall.insert(p.zufall.end(), 10, 0.99);
        p.anzeige.ereignisse.clear();
        p.loesen();
        QCOMPARE(
            p.anzeige.ereignisse,
            (QStringList{QStringLiteral("Bewertung 0 Fehler/2 zusätzliche Anzeigen, Anzeige 12. Aufgabe"),
                         QStringLiteral("Vorgabe Baum 1400 ms")}));
        QCOMPARE(p.meldungen(),
                 (QStringList{u"13. Aufgabe"_s, u"0 Fehler"_s, u"0 Fehler gesamt"_s, u"0 mal benutzt"_s}));
        QCOMPARE(p.v.intPosition, qint16(1));
        QCOMPARE(p.v.intHilfen, qint16(0));
        QCOMPARE(p.v.intFehler, qint16(0));
        QCOMPARE(p.v.intFehlerfrei, qint16(12));
        QCOMPARE(p.v.intZusatzanzeigen, qint16(2));
    }

    void skippedSpaceAndHint() {
        Probe p({QStringLiteral("Der Hund")});
        p.uebung.starten();
        for (QChar c : {u'D', u'e', u'r'})
            QCOMPARE(p.uebung.ablegen(p.v.intStelle, Probe::taste(c)), practice::Urteil::Richtig);
        QCOMPARE(p.v.intStelle, qint16(4));
        QVERIFY(!p.anzeige.bild.gelegt.at(3));
        QCOMPARE(p.uebung.ablegen(3, Probe::taste(u'H')), practice::Urteil::Ignoriert);
        QCOMPARE(p.v.intStelle, qint16(4));
        p.uebung.hilfe();
        QCOMPARE(p.v.intStelle, qint16(2));
        QVERIFY(!p.anzeige.bild.gelegt.at(2));
        QVERIFY(p.anzeige.bild.gelegt.at(1));
        QCOMPARE(p.anzeige.bild.hilfen, u"1 mal benutzt"_s);
        QCOMPARE(p.v.intZusatzanzeigen, qint16(1));
        QCOMPARE(p.v.intFehler, qint16(0));
        QCOMPARE(p.anzeige.ereignisse, (QStringList{QStringLiteral("Vorgabe Der Hund 1800 ms"),
                                                    QStringLiteral("Vorgabe Der Hund 1800 ms")}));
        p.loesen();
        QVERIFY(p.ende());
        QVERIFY(!p.anzeige.bild.gelegt.at(3));
    }

    void wrongDrops() {
        Probe p({QStringLiteral("Haus")});
        p.uebung.starten();
        p.uebung.ablegen(0, Probe::taste(u'H'));
        p.uebung.ablegen(1, Probe::taste(u'a'));
        QCOMPARE(p.uebung.ablegen(2, Probe::taste(u'o')), practice::Urteil::Falsch);
        QCOMPARE(p.uebung.ablegen(2, Probe::taste(u'x')), practice::Urteil::Falsch);
        QCOMPARE(p.uebung.ergebnis().fehlerliste,
                 (QStringList{QStringLiteral("Hao (Haus)"), QStringLiteral("Hax (Haus)")}));
        QCOMPARE(p.v.intFehler, qint16(2));
        QCOMPARE(p.v.intFehlerMarke, qint16(2));
        QCOMPARE(p.v.intGesamtfehler, qint16(2));
        QCOMPARE(p.meldungen(),
                 (QStringList{u"1. Aufgabe"_s, u"2 Fehler"_s, u"2 Fehler gesamt"_s, u"0 mal benutzt"_s}));
        QVERIFY(p.anzeige.bild.gesperrt.at(Probe::taste(u'o')));
        QVERIFY(p.anzeige.bild.gesperrt.at(Probe::taste(u'x')));
        QVERIFY(p.anzeige.bild.markiert.at(2));

        // Another slot, or a filled one, changes nothing.
        QCOMPARE(p.uebung.ablegen(3, Probe::taste(u's')), practice::Urteil::Ignoriert);
        QCOMPARE(p.uebung.ablegen(0, Probe::taste(u'q')), practice::Urteil::Ignoriert);
        QCOMPARE(p.v.intFehler, qint16(2));
        QCOMPARE(p.uebung.ergebnis().fehlerliste.size(), 2);
        QCOMPARE(p.v.intStelle, qint16(2));

        // The mark ends; the keys stay blocked until the next right letter.
        p.uebung.fehlermarkeAus();
        QVERIFY(!p.anzeige.bild.markiert.at(2));
        QVERIFY(p.anzeige.bild.gesperrt.at(Probe::taste(u'o')));
        p.uebung.ablegen(2, Probe::taste(u'u'));
        for (int k = 0; k < exercise::tastenzahl; ++k)
            QVERIFY(!p.anzeige.bild.gesperrt.at(k));
        // A task with errors counts as one with errors.
        p.loesen();
        QCOMPARE(p.v.intMitFehler, qint16(1));
    }

    void dropsBeforeStartAreIgnored() {
        Probe p({QStringLiteral("Haus")});
        QCOMPARE(p.uebung.ablegen(0, Probe::taste(u'x')), practice::Urteil::Ignoriert);
        QCOMPARE(p.uebung.ablegen(0, Probe::taste(u'H')), practice::Urteil::Ignoriert);
        QCOMPARE(p.v.intGesamtfehler, qint16(0));
        QCOMPARE(p.v.intFehlerMarke, qint16(0));
        QVERIFY(p.uebung.ergebnis().fehlerliste.isEmpty());
        QVERIFY(!p.anzeige.bild.gelegt.at(0));
        QVERIFY(!p.anzeige.bild.markiert.at(0));
    }

    // Tiles after a shorter task keep the captions of the longer one before; they stay hidden.
    void tilesKeepEarlierCaptions() {
        Probe p({QStringLiteral("Haus"), QStringLiteral("Ei")});
        QCOMPARE(p.anzeige.bild.kacheln.at(0), QStringLiteral("?"));
        p.uebung.starten();
        p.loesen();
        QCOMPARE(p.uebung.vorgabe(), QStringLiteral("Ei"));
        QCOMPARE(p.anzeige.bild.kacheln.at(0), QStringLiteral("E"));
        QCOMPARE(p.anzeige.bild.kacheln.at(2), QStringLiteral("u"));
        for (int i = 0; i < exercise::stellenzahl; ++i)
            QVERIFY(!p.anzeige.bild.gelegt.at(i));
    }
};

QTEST_GUILESS_MAIN(TestUebung)
#include "tst_uebung.moc"
