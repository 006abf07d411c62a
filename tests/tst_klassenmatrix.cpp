#include "Protokolle.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"
#include "protocol/Wortschatz.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString doppelt = u"Doppelte Mitlaute"_s, ie = u"ie"_s, umlaute = u"Umlaute"_s;

int spalteVon(const QString& art) {
    return protocol::MatrixErsteArt + static_cast<int>(protocol::fehlerartNachName(art));
}

// Each protocol as "header /tasks: error line; error line", saved a day after the one before.
std::unique_ptr<protocol::Klassenauswertung> klasse(const QTemporaryDir& ordner,
                                                    const QStringList& protokolle) {
    auto k = std::make_unique<protocol::Klassenauswertung>();
    for (qsizetype i = 0; i < protokolle.size(); ++i) {
        const QString& p = protokolle.at(i);
        const qsizetype trenner = p.indexOf(u':');
        const qsizetype strich = p.lastIndexOf(u'/', trenner);
        protokolle::Werte w;
        w.kind = p.left(strich).trimmed();
        w.aufgaben = static_cast<qint16>(p.mid(strich + 1, trenner - strich - 1).toInt());
        const QString zeilen = p.mid(trenner + 1).trimmed();
        w.eintraege = zeilen.isEmpty() ? QStringList() : zeilen.split(u"; "_s);
        w.fehler = static_cast<qint16>(w.eintraege.size());
        w.mitFehler = std::min(w.aufgaben, w.fehler);
        w.fehlerfrei = static_cast<qint16>(w.aufgaben - w.mitFehler);
        // The program writes no protocol without a task; a teacher's editor may leave one.
        const bool ohneAufgabe = w.aufgaben == 0;
        if (ohneAufgabe)
            w.aufgaben = 1;
        QByteArray bytes = protokolle::utf8(w);
        if (ohneAufgabe)
            bytes.replace("Aufgabenanzahl: 1\r\n", "Aufgabenanzahl: 0\r\n");
        k->hinzufuegen(protokolle::ablegen(ordner.filePath(u"%1.txt"_s.arg(i)), bytes,
                                           QDateTime(QDate(2026, 3, 2).addDays(i), QTime(9, 0))));
    }
    return k;
}

QList<protocol::Kindzeile> matrix(const protocol::Klassenauswertung& k) {
    return protocol::klassenmatrix(protocol::alle(k.laeufe()));
}

// A class for sorting and groups: Ärne would come last if names sorted by their code points.
const QStringList vier{u"Anna 2b /10: Sone (Sonne); Hüte (Hütte); Sone (Sonne); Spil (Spiel)"_s,
                       u"Zoe 2b /10: Hx (Haus); Hx (Haus); Hx (Haus); Hx (Haus)"_s,
                       u"Ärne 2b /20: Sone (Sonne); Hüte (Hütte); Spil (Spiel); Spil (Spiel); Spil (Spiel)"_s,
                       u"Tom 2b /0:"_s};

} // namespace

class TestKlassenmatrix : public QObject {
    Q_OBJECT
private slots:
    // Each child as "name class tasks: category=cell, …" with the cells that are not "0"; a child
    // without a task as "name class 0: –" when every cell says so.
    void rows_data() {
        QTest::addColumn<QStringList>("protokolle");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("errors per 10 tasks")
            << QStringList{u"Lisa 3b /20: Sone (Sonne); Hüte (Hütte); Spil (Spiel)"_s}
            << QStringList{u"Lisa 3b 20: ie=0,5, Doppelte Mitlaute=1,0"_s};
        QTest::newRow("a child's practices summed, its spellings one child")
            << QStringList{u"Lisa 3b /20: Sone (Sonne)"_s, u"lisa 3 B /30: Hüte (Hütte); Ka (Käfig)"_s}
            << QStringList{u"Lisa 3b 50: Umlaute=0,2, Doppelte Mitlaute=0,4"_s};
        QTest::newRow("a child without a task has no rate")
            << QStringList{u"Tom 3b /0:"_s} << QStringList{u"Tom 3b 0: –"_s};
        QTest::newRow("no error, all zero") << QStringList{u"Zoe 3b /12:"_s} << QStringList{u"Zoe 3b 12: "_s};
        QTest::newRow("a line not auswertbar has its column")
            << QStringList{u"Mia 4a /4: Hx (Haus"_s} << QStringList{u"Mia 4a 4: nicht auswertbar=2,5"_s};
        QTest::newRow("by class, then child in German order")
            << QStringList{u"Zoe 2b /10:"_s, u"Anna 10a /10:"_s, u"Ömer 2b /10:"_s, u"Ben 2a /10:"_s}
            << QStringList{u"Ben 2a 10: "_s, u"Ömer 2b 10: "_s, u"Zoe 2b 10: "_s, u"Anna 10a 10: "_s};
    }
    void rows() {
        QFETCH(QStringList, protokolle);
        QFETCH(QStringList, erwartet);
        QTemporaryDir ordner;
        const auto k = klasse(ordner, protokolle);
        QCOMPARE(k->laeufe().size(), protokolle.size());
        QStringList ergebnis;
        for (const protocol::Kindzeile& z : matrix(*k)) {
            QStringList zellen;
            bool ohneAufgabe = true;
            for (int s = protocol::MatrixErsteArt; s < protocol::matrixspaltenzahl(); ++s) {
                const QString zelle = protocol::matrixtext(z, s);
                ohneAufgabe = ohneAufgabe && zelle == u"–"_s;
                if (zelle != u"0"_s)
                    zellen << protocol::matrixtitel(s) + u'=' + zelle;
            }
            ergebnis << u"%1 %2 %3: %4"_s.arg(protocol::matrixtext(z, protocol::MatrixKind),
                                              protocol::matrixtext(z, protocol::MatrixKlasse),
                                              protocol::matrixtext(z, protocol::MatrixAufgaben),
                                              ohneAufgabe ? u"–"_s : zellen.join(u", "_s));
        }
        QCOMPARE(ergebnis, erwartet);
    }

    void tooltip() {
        QTemporaryDir ordner;
        const auto k = klasse(ordner, {u"Lisa 3b /20: Sone (Sonne); Hüte (Hütte); Sone (Sonne)"_s,
                                       u"Tom 3b /1: Spil (Spiel)"_s});
        const QList<protocol::Kindzeile> m = matrix(*k);
        QCOMPARE(protocol::matrixtipp(m.at(0), spalteVon(doppelt)),
                 u"Lisa, 3b – Doppelte Mitlaute\n3 Fehler in 20 Aufgaben (1,5 je 10 Aufgaben)\n"
                 u"Fehler, aber nicht deutlich mehr als die Klasse\nWörter: Sonne, Hütte"_s);
        QCOMPARE(protocol::matrixtipp(m.at(0), spalteVon(ie)), u"Lisa, 3b – ie\n0 Fehler in 20 Aufgaben"_s);
        QCOMPARE(protocol::matrixtipp(m.at(1), spalteVon(ie)),
                 u"Tom, 3b – ie\n1 Fehler in 1 Aufgabe (10,0 je 10 Aufgaben)\n"
                 u"Fehler, aber nicht deutlich mehr als die Klasse\nWörter: Spiel"_s);
        QCOMPARE(protocol::matrixtipp(m.at(0), protocol::MatrixKind), QString());
    }

    void sorting_data() {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("by a category, no task below no error")
            << spalteVon(doppelt) << QStringList{u"Tom"_s, u"Zoe"_s, u"Ärne"_s, u"Anna"_s};
        QTest::newRow("by name in German order") << static_cast<int>(protocol::MatrixKind)
                                                 << QStringList{u"Anna"_s, u"Ärne"_s, u"Tom"_s, u"Zoe"_s};
        QTest::newRow("by tasks, equal ones by name")
            << static_cast<int>(protocol::MatrixAufgaben)
            << QStringList{u"Tom"_s, u"Anna"_s, u"Zoe"_s, u"Ärne"_s};
        QTest::newRow("a category nobody got wrong: by name")
            << spalteVon(umlaute) << QStringList{u"Tom"_s, u"Anna"_s, u"Ärne"_s, u"Zoe"_s};
    }
    void sorting() {
        QFETCH(int, spalte);
        QFETCH(QStringList, erwartet);
        QTemporaryDir ordner;
        const auto k = klasse(ordner, vier);
        QList<protocol::Kindzeile> m = matrix(*k);
        std::sort(m.begin(), m.end(), [&](const protocol::Kindzeile& a, const protocol::Kindzeile& b) {
            return protocol::matrixVergleichen(a, b, spalte) < 0;
        });
        QStringList namen;
        for (const protocol::Kindzeile& z : std::as_const(m))
            namen << z.kind.name;
        QCOMPARE(namen, erwartet);
    }

    // The class as each child's "errors/tasks" in one category; the steps as "0 1 2 3", "-" for none.
    void steps_data() {
        QTest::addColumn<QStringList>("kinder");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("rates 0 to 2 per 10 tasks: the top three clearly above")
            << QStringList{u"0/20"_s, u"0/20"_s, u"0/20"_s, u"1/20"_s, u"1/20"_s,
                           u"2/20"_s, u"2/20"_s, u"3/20"_s, u"4/20"_s, u"4/20"_s}
            << u"0 0 0 1 1 1 1 2 2 2"_s;
        QTest::newRow("far above a class that hardly errs")
            << QStringList{u"0/20"_s, u"0/20"_s, u"0/20"_s, u"0/20"_s, u"0/20"_s,
                           u"0/20"_s, u"0/20"_s, u"0/20"_s, u"1/20"_s, u"6/20"_s}
            << u"0 0 0 0 0 0 0 0 1 3"_s;
        QTest::newRow("ties: the same rate the same step, whatever the count")
            << QStringList{u"2/10"_s, u"4/20"_s, u"0/10"_s, u"0/20"_s} << u"2 2 0 0"_s;
        QTest::newRow("exactly half again the class is not clearly above")
            << QStringList{u"3/20"_s, u"1/20"_s, u"2/20"_s} << u"1 1 1"_s;
        QTest::newRow("exactly three times the class is far above")
            << QStringList{u"6/20"_s, u"0/20"_s, u"0/20"_s} << u"3 0 0"_s;
        QTest::newRow("a single slip is never above the class")
            << QStringList{u"1/10"_s, u"0/10"_s, u"0/10"_s, u"0/10"_s} << u"1 0 0 0"_s;
        QTest::newRow("a single child is its class") << QStringList{u"5/10"_s} << u"1"_s;
        QTest::newRow("a child without a task has no step and does not count")
            << QStringList{u"3/0"_s, u"2/10"_s, u"0/10"_s} << u"- 2 0"_s;
        QTest::newRow("nobody errs") << QStringList{u"0/10"_s, u"0/5"_s} << u"0 0"_s;
    }
    void steps() {
        QFETCH(QStringList, kinder);
        QFETCH(QString, erwartet);
        const qsizetype art = protocol::fehlerartNachName(doppelt);
        QList<protocol::Kindzeile> m;
        for (const QString& k : std::as_const(kinder)) {
            protocol::Kindzeile z;
            z.kind.zahlen.aufgaben = k.section(u'/', 1).toInt();
            z.profil.anzahl = QList<qint64>(static_cast<qsizetype>(protocol::fehlerarten().size()) + 1, 0);
            z.profil.anzahl[art] = k.section(u'/', 0, 0).toInt();
            m << z;
        }
        protocol::stufenSetzen(m);
        QStringList stufen;
        for (const protocol::Kindzeile& z : std::as_const(m))
            stufen << (z.stufe(art) ? QString::number(*z.stufe(art)) : u"-"_s);
        QCOMPARE(stufen.join(u' '), erwartet);
    }

    // One decimal, never "0,0" for a child who made an error.
    void rateText_data() {
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("aufgaben");
        QTest::addColumn<QString>("text");
        QTest::newRow("no error") << 0 << 220 << u"0"_s;
        QTest::newRow("no task") << 0 << 0 << u"–"_s;
        QTest::newRow("one error in 220 tasks") << 1 << 220 << u"<0,1"_s;
        QTest::newRow("just enough for 0,1") << 1 << 200 << u"0,1"_s;
        QTest::newRow("one in 20") << 1 << 20 << u"0,5"_s;
        QTest::newRow("many") << 7 << 4 << u"17,5"_s;
    }
    void rateText() {
        QFETCH(int, fehler);
        QFETCH(int, aufgaben);
        QFETCH(QString, text);
        QCOMPARE(protocol::jeZehnText(fehler, aufgaben), text);
    }

    // The CSV of the matrix carries the same texts the screen shows.
    void matrixCsv() {
        QTemporaryDir ordner;
        const auto k = klasse(ordner, {u"Lisa 3b /220: Sone (Sonne)"_s, u"Tom 3b /0:"_s});
        const QString csv = QString::fromUtf8(protocol::matrixCsv(matrix(*k)).mid(3));
        const QStringList zeilen = csv.split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 3);
        QVERIFY(zeilen.at(0).startsWith(u"Kind;Klasse;Aufgaben;Groß- und Kleinschreibung;"_s));
        QVERIFY(zeilen.at(0).endsWith(u";nicht auswertbar"_s));
        const QStringList lisa = zeilen.at(1).split(u';');
        QCOMPARE(lisa.mid(0, 3), (QStringList{u"Lisa"_s, u"3b"_s, u"220"_s}));
        QCOMPARE(lisa.at(spalteVon(doppelt)), u"<0,1"_s);
        QCOMPARE(lisa.at(spalteVon(ie)), u"0"_s);
        QCOMPARE(zeilen.at(2).split(u';').at(spalteVon(ie)), u"–"_s);
    }

    // The cells as "child:category"; the group as "category: names".
    void group_data() {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<int>("hoechstens");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("a whole column: only those clearly above the class, most first")
            << QStringList{u"Anna:"_s + doppelt, u"Ben:"_s + doppelt,  u"Cem:"_s + doppelt,
                           u"Dora:"_s + doppelt, u"Emil:"_s + doppelt, u"Tom:"_s + doppelt}
            << 6 << doppelt + u": Anna, Cem und Ben"_s;
        QTest::newRow("at most the size chosen, the greatest need first")
            << QStringList{u"Anna:"_s + doppelt, u"Ben:"_s + doppelt, u"Cem:"_s + doppelt} << 2
            << doppelt + u": Anna und Cem"_s;
        QTest::newRow("equal rates: more errors first")
            << QStringList{u"Ben:"_s + doppelt, u"Cem:"_s + doppelt} << 1 << doppelt + u": Cem"_s;
        QTest::newRow("cells not above the class make no group")
            << QStringList{u"Dora:"_s + doppelt, u"Emil:"_s + doppelt, u"Tom:"_s + ie} << 6 << u": "_s;
        QTest::newRow("two columns: the one with more errors in the group")
            << QStringList{u"Anna:"_s + doppelt, u"Ben:"_s + doppelt, u"Anna:"_s + ie, u"Dora:"_s + ie} << 6
            << doppelt + u": Anna, Ben und Dora"_s;
        QTest::newRow("a phenomenon before Sonstige with more errors")
            << QStringList{u"Emil:Sonstige"_s, u"Dora:"_s + ie} << 6 << ie + u": Emil und Dora"_s;
        QTest::newRow("Sonstige alone") << QStringList{u"Emil:Sonstige"_s} << 6 << u"Sonstige: Emil"_s;
    }
    void group() {
        QFETCH(QStringList, zellen);
        QFETCH(int, hoechstens);
        QFETCH(QString, erwartet);
        QTemporaryDir ordner;
        // Doppelte Mitlaute per 10 tasks: Anna 4, Ben 2, Cem 2 (more errors), Dora and Emil 0,5 or
        // less, Tom none; the class 11 in 100 tasks. Dora is far above in ie, Emil in Sonstige.
        const auto k =
            klasse(ordner, {u"Anna 2b /10: Sone (Sonne); Rate (Ratte); Hüte (Hütte); Sone (Sonne)"_s,
                            u"Ben 2b /10: Sone (Sonne); Rate (Ratte)"_s,
                            u"Cem 2b /20: Sone (Sonne); Rate (Ratte); Hüte (Hütte); Sone (Sonne)"_s,
                            u"Dora 2b /20: Sone (Sonne); Spil (Spiel); Spil (Spiel); Bin (Biene)"_s,
                            u"Emil 2b /20: Hx (Haus); Hx (Haus); Hx (Haus); Hx (Haus); Hx (Haus)"_s,
                            u"Tom 2b /20:"_s});
        const QList<protocol::Kindzeile> m = matrix(*k);
        QList<protocol::Matrixzelle> gewaehlt;
        for (const QString& z : std::as_const(zellen)) {
            const QStringList teile = z.split(u':');
            qsizetype zeile = -1;
            for (qsizetype i = 0; i < m.size(); ++i)
                if (m.at(i).kind.name == teile.at(0))
                    zeile = i;
            gewaehlt << protocol::Matrixzelle{zeile, protocol::fehlerartNachName(teile.at(1))};
        }
        const protocol::Gruppe g = protocol::gruppe(m, gewaehlt, hoechstens);
        QCOMPARE((g.art < 0 ? QString() : protocol::fehlerartName(g.art)) + u": "_s +
                     protocol::gruppennamen(m, g),
                 erwartet);
    }

    // The group line says why each child is in it, and when the limit left children out.
    void groupLine() {
        QTemporaryDir ordner;
        const auto k = klasse(ordner, {u"Anna 2b /20: Sone (Sonne); Rate (Ratte); Hüte (Hütte)"_s,
                                       u"Ben 2b /10: Sone (Sonne); Rate (Ratte)"_s, u"Cem 2b /30:"_s,
                                       u"Dora 2b /30:"_s});
        const QList<protocol::Kindzeile> m = matrix(*k);
        const qsizetype art = protocol::fehlerartNachName(doppelt);
        const QList<protocol::Matrixzelle> spalte{{0, art}, {1, art}, {2, art}, {3, art}};
        QCOMPARE(protocol::gruppenzeile(m, protocol::gruppe(m, spalte)),
                 u"Ben (2 Fehler in 10 Aufgaben), Anna (3 Fehler in 20 Aufgaben)"_s);
        QCOMPARE(protocol::gruppenzeile(m, protocol::gruppe(m, spalte, 1)),
                 u"Ben (2 Fehler in 10 Aufgaben); 2 Kinder liegen deutlich über der Klasse, die Gruppe nimmt "
                 u"höchstens 1"_s);
    }

    void levelForClasses_data() {
        QTest::addColumn<QStringList>("klassen");
        QTest::addColumn<QString>("stufe");
        QTest::newRow("one class 2") << QStringList{u"2b"_s} << u"1/2"_s;
        QTest::newRow("one class 4") << QStringList{u"4a"_s} << u"3/4"_s;
        QTest::newRow("most are 3/4") << QStringList{u"3a"_s, u"4b"_s, u"1c"_s} << u"3/4"_s;
        QTest::newRow("as many of each: the easier") << QStringList{u"2a"_s, u"3a"_s} << u"1/2"_s;
        QTest::newRow("no class named") << QStringList{QString(), u"x"_s} << u"1/2"_s;
        QTest::newRow("class 10 is beyond 3/4") << QStringList{u"10a"_s} << u"3/4"_s;
    }
    void levelForClasses() {
        QFETCH(QStringList, klassen);
        QFETCH(QString, stufe);
        QCOMPARE(protocol::stufenName(protocol::stufeFuerKlassen(klassen)), stufe);
    }

    // The group's own words first, most errors first; then bank words of the category at the
    // group's level up to the length, none twice; no word that cannot be practised.
    void groupExercise() {
        QTemporaryDir ordner;
        const auto k =
            klasse(ordner, {u"Anna 2b /10: Sone (Sonne); Hüte (Hütte); Sone (Sonne); Spil (Spiel)"_s,
                            u"Ben 2b /10: Hüte (Hütte); Rate (Ratte); Kafe (Kaffeemaschinenfilter)"_s,
                            u"Max 2b /10:"_s, u"Zoe 2b /10:"_s});
        const QList<protocol::Kindzeile> m = matrix(*k);
        const qsizetype art = protocol::fehlerartNachName(doppelt);
        const protocol::Gruppe g = protocol::gruppe(m, {{0, art}, {1, art}, {2, art}});
        QCOMPARE(g.kinder.size(), 2);
        QList<protocol::Bankwort> bank;
        for (const QString& w : {u"Sonne"_s, u"Mutter"_s, u"Kasse"_s})
            bank << protocol::Bankwort{w, art, protocol::Stufe::Klasse12};
        bank << protocol::Bankwort{u"Schwimmbecken"_s, art, protocol::Stufe::Klasse34}
             << protocol::Bankwort{u"Biene"_s, protocol::fehlerartNachName(ie), protocol::Stufe::Klasse12};
        QRandomGenerator zufall(7);
        const QStringList woerter = protocol::gruppenuebung(m, g, bank, 5, zufall);
        QCOMPARE(woerter.mid(0, 3), (QStringList{u"Hütte"_s, u"Sonne"_s, u"Ratte"_s}));
        QStringList rest = woerter.mid(3);
        rest.sort();
        QCOMPARE(rest, (QStringList{u"Kasse"_s, u"Mutter"_s}));
        QCOMPARE(protocol::gruppenuebung(m, g, bank, 2, zufall), (QStringList{u"Hütte"_s, u"Sonne"_s}));
        QCOMPARE(protocol::gruppenuebung(m, protocol::Gruppe{}, bank, 5, zufall), QStringList());
    }

    // The words in which the group missed the spelling come first; the words in which it
    // over-used it come after them as words without the spelling, with contrast words of the bank,
    // about three in ten, seven in ten when the group mostly over-uses the spelling; the bank
    // fills up to the length, mixed about seven to three.
    void groupExerciseContrast_data() {
        QTest::addColumn<QString>("protokoll");
        QTest::addColumn<QStringList>("anfang");
        QTest::addColumn<int>("kontrast"); // bank contrast words of the 20
        QTest::newRow("spelling left out only")
            << u"Anna 2b /10: Spil (Spiel); Bin (Biene)"_s << QStringList{u"Biene"_s, u"Spiel"_s} << 5;
        QTest::newRow("spelling over-used once: the word without it after the own words")
            << u"Anna 2b /10: Spil (Spiel); Bin (Biene); Tie (Tiger)"_s
            << QStringList{u"Biene"_s, u"Spiel"_s, u"Tiger"_s} << 9;
        QTest::newRow("spelling mostly over-used") << u"Anna 2b /10: Tie (Tiger); Kie (Kino); Bin (Biene)"_s
                                                   << QStringList{u"Biene"_s, u"Kino"_s, u"Tiger"_s} << 16;
    }
    void groupExerciseContrast() {
        QFETCH(QString, protokoll);
        QFETCH(QStringList, anfang);
        QFETCH(int, kontrast);
        QTemporaryDir ordner;
        // A child without errors beside, so that the one with them is above its class.
        const auto k = klasse(ordner, {protokoll, u"Ben 2b /10:"_s});
        const QList<protocol::Kindzeile> m = matrix(*k);
        const qsizetype art = protocol::fehlerartNachName(ie);
        const protocol::Gruppe g = protocol::gruppe(m, {{0, art}});
        QList<protocol::Bankwort> bank;
        for (int i = 0; i < 30; ++i) {
            bank << protocol::Bankwort{u"Regel%1"_s.arg(i), art, protocol::Stufe::Klasse12};
            bank << protocol::Bankwort{u"Kontrast%1"_s.arg(i), art, protocol::Stufe::Klasse12,
                                       protocol::Rolle::Kontrastwort};
        }
        QRandomGenerator zufall(7);
        const QStringList woerter = protocol::gruppenuebung(m, g, bank, 20, zufall);
        QCOMPARE(woerter.mid(0, anfang.size()), anfang);
        QCOMPARE(woerter.size(), 20);
        QCOMPARE(QSet<QString>(woerter.cbegin(), woerter.cend()).size(), 20);
        QCOMPARE(woerter.filter(u"Kontrast"_s).size(), kontrast);
    }

    void progress() {
        QTemporaryDir ordner;
        const auto k = klasse(ordner, {u"Lisa 3b /10: Sone (Sonne); Hüte (Hütte)"_s, u"Lisa 3b /0:"_s,
                                       u"Lisa 3b /20: Sone (Sonne)"_s, u"Tom 3b /4: Spil (Spiel)"_s});
        const QList<protocol::Kindzeile> m = matrix(*k);
        const auto punkte = [&](qsizetype art) {
            QStringList liste;
            for (const protocol::Verlaufspunkt& p : protocol::verlauf(m.at(0).kind.laeufe, art))
                liste << u"%1 %2"_s.arg(p.datum.toString(u"dd.MM."_s)).arg(p.fehlerJeZehn);
            return liste;
        };
        QCOMPARE(punkte(-1), (QStringList{u"02.03. 2"_s, u"04.03. 0.5"_s}));
        QCOMPARE(punkte(protocol::fehlerartNachName(umlaute)), (QStringList{u"02.03. 0"_s, u"04.03. 0"_s}));
        QCOMPARE(punkte(protocol::fehlerartNachName(doppelt)), (QStringList{u"02.03. 2"_s, u"04.03. 0.5"_s}));
    }

    // A child's top categories, most errors first, ties in the reports' order.
    void topCategories() {
        QTemporaryDir ordner;
        const auto k = klasse(ordner, {u"Lisa 3b /10: Spil (Spiel); Sone (Sonne); Hx (Haus); Spil (Spiel)"_s,
                                       u"Lisa 3b /10: Hx (Haus); Hüte (Hütte); Ka (Käfig)"_s});
        QStringList namen;
        for (const qsizetype art : protocol::hauptarten(matrix(*k).at(0).kind.laeufe))
            namen << protocol::fehlerartName(art);
        QCOMPARE(namen, (QStringList{ie, doppelt, u"Sonstige"_s}));
    }
};

QTEST_GUILESS_MAIN(TestKlassenmatrix)
#include "tst_klassenmatrix.moc"
