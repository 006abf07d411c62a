#include "Frist.h"
#include "Protokolle.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Protokollleser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

protokolle::Werte dreiFehler() {
    protokolle::Werte w;
    w.fehler = 3;
    w.eintraege = {u"Hx (Haus)"_s, u"A (Äpfel)"_s, u"Zucc (Zucker)"_s};
    return w;
}

QByteArray ersetzt(QByteArray bytes, const QByteArray& alt, const QByteArray& neu) {
    return bytes.replace(alt, neu);
}

QByteArray bericht(const protocol::Klassenauswertung& k) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!protocol::berichtJson(puffer, k, protocol::grund))
        return {};
    return puffer.data();
}

} // namespace

class TestKlassenauswertung : public QObject {
    Q_OBJECT
private slots:
    void liestProtokoll_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<qint64>>("zahlen"); // seconds, tasks, error-free, with errors, errors, hints
        QTest::addColumn<QStringList>("eintraege");

        const protokolle::Werte ohne;
        const QList<qint64> ohneZahlen{455, 12, 9, 3, 0, 2};
        QTest::newRow("13 lines as the program writes them")
            << protokolle::windows1252(ohne) << u"Lisa 3 b"_s << ohneZahlen << QStringList();
        const protokolle::Werte drei = dreiFehler();
        const QList<qint64> dreiZahlen{455, 12, 9, 3, 3, 2};
        QTest::newRow("three error lines")
            << protokolle::windows1252(drei) << u"Lisa 3 b"_s << dreiZahlen << drei.eintraege;
        QTest::newRow("UTF-8 with byte-order mark")
            << protokolle::utf8(drei) << u"Lisa 3 b"_s << dreiZahlen << drei.eintraege;
        protokolle::Werte polnisch = drei;
        polnisch.kind = u"Łucja Wiśniewska 3 b"_s;
        QTest::newRow("name outside Windows-1252, in UTF-8")
            << protokolle::utf8(polnisch) << polnisch.kind << dreiZahlen << drei.eintraege;
        protokolle::Werte blanks = ohne;
        blanks.kind = u"Anna Lena Müller Klasse 3 b"_s;
        blanks.zeit = u"100:05"_s;
        QTest::newRow("name and class with blanks, time over 99 minutes")
            << protokolle::windows1252(blanks) << blanks.kind << QList<qint64>{6005, 12, 9, 3, 0, 2}
            << QStringList();
        protokolle::Werte lang = ohne;
        lang.zeit = u"32767:59"_s;
        lang.aufgaben = 32767;
        QTest::newRow("the most minutes and tasks")
            << protokolle::windows1252(lang) << u"Lisa 3 b"_s << QList<qint64>{1966079, 32767, 9, 3, 0, 2}
            << QStringList();

        const QByteArray gedrueckt = protokolle::windows1252(drei);
        QTest::newRow("edited: empty lines added, trailing blanks, a line added at the end")
            << ersetzt(ersetzt(gedrueckt, "\r\n\r\n", "\r\n\r\n\r\n  \r\n"), "Gesamtfehler: 3",
                       "Gesamtfehler: 3  \t") +
                   "Das war schwer!\r\n"
            << u"Lisa 3 b"_s << dreiZahlen << (drei.eintraege + QStringList{u"Das war schwer!"_s});
        QTest::newRow("edited: empty lines taken out, a changed count")
            << ersetzt(ersetzt(gedrueckt, "\r\n\r\n", "\r\n"), "Gesamtfehler: 3", "Gesamtfehler: 5")
            << u"Lisa 3 b"_s << QList<qint64>{455, 12, 9, 3, 5, 2} << drei.eintraege;
        QTest::newRow("line feeds alone")
            << ersetzt(gedrueckt, "\r\n", "\n") << u"Lisa 3 b"_s << dreiZahlen << drei.eintraege;
    }
    void liestProtokoll() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QList<qint64>, zahlen);
        QFETCH(QStringList, eintraege);
        const protocol::Leseergebnis e = protocol::protokollLesen(bytes);
        QVERIFY2(e.gelesen(), qPrintable(protocol::grund(e)));
        const protocol::Protokoll& p = *e.protokoll;
        QCOMPARE(p.kind, kind);
        const protocol::Zahlen& z = p.zahlen;
        QCOMPARE(
            (QList<qint64>{z.sekunden, z.aufgaben, z.fehlerfrei, z.mitFehler, z.fehler, z.zusatzanzeigen}),
            zahlen);
        QCOMPARE(p.eintraege, eintraege);
    }

    void nichtGelesen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("grund");
        const QByteArray gut = protokolle::windows1252(dreiFehler());
        QTest::newRow("empty file") << QByteArray() << u"Die Datei ist leer."_s;
        QTest::newRow("only line ends and blanks")
            << QByteArray("\r\n  \r\n\r\n") << u"Die Datei ist leer."_s;
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)
                                << u"Die Datei enthält keinen Text."_s;
        QTest::newRow("a NUL inside a protocol")
            << ersetzt(gut, "Haus", QByteArray("Ha\0s", 4)) << u"Die Datei enthält keinen Text."_s;
        QTest::newRow("byte-order mark on bytes that are no UTF-8")
            << QByteArray("\xEF\xBB\xBF") + gut
            << u"Die Datei ist als UTF-8 gekennzeichnet, enthält aber andere Zeichen."_s;
        QTest::newRow("UTF-8 without byte-order mark")
            << protokolle::utf8(dreiFehler()).sliced(3)
            << u"Die Datei ist UTF-8 ohne Kennzeichnung und wurde nicht von Morvilo gespeichert."_s;
        QTest::newRow("word list") << QByteArray("Haus\r\nMaus\r\nLaus\r\n")
                                   << u"Kein Protokoll: In Zeile 2 fehlt „Übungszeit:“."_s;
        QTest::newRow("letter") << QByteArray("Liebe Oma,\r\n\r\nwie geht es dir?\r\n")
                                << u"Kein Protokoll: In Zeile 3 fehlt „Übungszeit:“."_s;
        QTest::newRow("header line taken out") << gut.sliced(gut.indexOf("\r\n") + 2)
                                               << u"Kein Protokoll: Name und Klasse fehlen vor Zeile 2."_s;
        QTest::newRow("a labelled line taken out")
            << ersetzt(gut, "- davon fehlerfrei: 9\r\n", "")
            << u"Kein Protokoll: In Zeile 7 fehlt „- davon fehlerfrei:“."_s;
        QTest::newRow("labelled lines cut off at the end")
            << gut.first(gut.indexOf("Gesamtfehler"))
            << u"Kein Protokoll: In Zeile 10 fehlt „Gesamtfehler:“."_s;
        QTest::newRow("count in words")
            << ersetzt(gut, "Aufgabenanzahl: 12", "Aufgabenanzahl: zw\xF6lf")
            << u"Kein Protokoll: Zeile 5 nennt keine Anzahl nach „Aufgabenanzahl:“."_s;
        QTest::newRow("negative count")
            << ersetzt(gut, "Gesamtfehler: 3", "Gesamtfehler: -3")
            << u"Kein Protokoll: Zeile 10 nennt keine Anzahl nach „Gesamtfehler:“."_s;
        QTest::newRow("count beyond the program's counters")
            << ersetzt(gut, "Gesamtfehler: 3", "Gesamtfehler: 32768")
            << u"Kein Protokoll: Zeile 10 nennt nach „Gesamtfehler:“ mehr als 32767."_s;
        QTest::newRow("count of twenty digits")
            << ersetzt(gut, "Gesamtfehler: 3", "Gesamtfehler: 99999999999999999999")
            << u"Kein Protokoll: Zeile 10 nennt nach „Gesamtfehler:“ mehr als 32767."_s;
        QTest::newRow("minutes beyond the program's counters")
            << ersetzt(gut, "07:35", "99999:59")
            << u"Kein Protokoll: Zeile 3 nennt nach „Übungszeit:“ mehr als 32767 Minuten."_s;
        QTest::newRow("time without seconds") << ersetzt(gut, "07:35", "7 Minuten")
                                              << u"Kein Protokoll: Zeile 3 nennt keine Übungszeit (mm:ss)."_s;
        QTest::newRow("60 seconds") << ersetzt(gut, "07:35", "07:60")
                                    << u"Kein Protokoll: Zeile 3 nennt keine Übungszeit (mm:ss)."_s;
        QTest::newRow("over the size limit")
            << gut + QByteArray(protocol::hoechstgroesse, 'x')
            << u"Die Datei ist größer, als ein Protokoll sein kann (4,0 MB)."_s;
    }
    void nichtGelesen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, grund);
        const protocol::Leseergebnis e = protocol::protokollLesen(bytes);
        QVERIFY(!e.gelesen());
        QCOMPARE(protocol::grund(e), grund);
    }

    // A file larger than any protocol is refused from its size: a sparse gigabyte would take
    // seconds and a gigabyte of memory to read.
    void grosseDateiUngelesen() {
        QTemporaryDir ordner;
        QFile datei(ordner.filePath(u"riesig.txt"_s));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.resize(qint64(1) << 30));
        datei.close();
        const protocol::Leseergebnis e = protocol::protokolldateiLesen(datei.fileName());
        QCOMPARE(e.fehler, protocol::Lesefehler::ZuGross);
        QCOMPARE(e.groesse, qint64(1) << 30);
        QCOMPARE(protocol::grund(protocol::protokolldateiLesen(ordner.filePath(u"fehlt.txt"_s))),
                 u"Die Datei gibt es nicht."_s);
    }

    void fehlerart_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("art");
        QTest::newRow("capital for small") << u"h (Haus)"_s << u"Groß- und Kleinschreibung"_s;
        QTest::newRow("umlaut ä/a") << u"Ka (Käse)"_s << u"Umlaute"_s;
        QTest::newRow("umlaut ü/u placed the other way") << u"Mü (Mut)"_s << u"Umlaute"_s;
        QTest::newRow("ß for s") << u"Stras (Straße)"_s << u"s, ss und ß"_s;
        QTest::newRow("ie") << u"Lid (Lied)"_s << u"ie"_s;
        QTest::newRow("the i of ie") << u"Le (Lied)"_s << u"ie"_s;
        QTest::newRow("double consonant") << u"Mute (Mutter)"_s << u"Doppelte Mitlaute"_s;
        QTest::newRow("ck") << u"Zuk (Zucker)"_s << u"ck und tz"_s;
        QTest::newRow("tz") << u"Kaz (Katze)"_s << u"ck und tz"_s;
        QTest::newRow("Dehnungs-h") << u"far (fahren)"_s << u"Dehnungs-h"_s;
        QTest::newRow("d/t") << u"Hunt (Hund)"_s << u"Ähnliche Mitlaute (d/t, g/k, b/p)"_s;
        QTest::newRow("f/v, case ignored") << u"F (Vogel)"_s << u"f, v und w"_s;
        QTest::newRow("punctuation") << u"Der Hund bellt, (Der Hund bellt!)"_s << u"Satzzeichen"_s;
        QTest::newRow("other") << u"Hx (Haus)"_s << u"Sonstige"_s;
        // Precedence: the first rule that applies wins.
        QTest::newRow("capital umlaut is Umlaute, not case") << u"A (Äpfel)"_s << u"Umlaute"_s;
        QTest::newRow("capital of a doubled letter is case")
            << u"MuT (Mutter)"_s << u"Groß- und Kleinschreibung"_s;
        QTest::newRow("Zucc is ck, not double consonant") << u"Zucc (Zucker)"_s << u"ck und tz"_s;
        QTest::newRow("g for the k of ck is ck, not g/k") << u"Zucg (Zucker)"_s << u"ck und tz"_s;
        QTest::newRow("d for a doubled t is double, not d/t") << u"Mutd (Mutter)"_s << u"Doppelte Mitlaute"_s;
        QTest::newRow("s for the ss is s/ß, not double") << u"Wasß (Wasser)"_s << u"s, ss und ß"_s;
        // Shapes that tell nothing certain.
        QTest::newRow("no closing bracket") << u"Hx (Haus"_s << u"nicht auswertbar"_s;
        QTest::newRow("no bracket at all") << u"Das war schwer"_s << u"nicht auswertbar"_s;
        QTest::newRow("start is not the task's") << u"Mx (Haus)"_s << u"nicht auswertbar"_s;
        QTest::newRow("position beyond the task") << u"Hause (Haus)"_s << u"nicht auswertbar"_s;
        QTest::newRow("the right letter") << u"Ha (Haus)"_s << u"nicht auswertbar"_s;
        QTest::newRow("nothing placed") << u" (Haus)"_s << u"nicht auswertbar"_s;
        QTest::newRow("no task") << u"H ()"_s << u"nicht auswertbar"_s;
        QTest::newRow("no blank before the bracket") << u"Hx(Haus)"_s << u"nicht auswertbar"_s;
        QTest::newRow("two brackets") << u"Hx (Haus) (Haus)"_s << u"nicht auswertbar"_s;
    }
    void fehlerart() {
        QFETCH(QString, eintrag);
        QFETCH(QString, art);
        QCOMPARE(protocol::fehlerartName(protocol::fehlerart(protocol::fehlerstelle(eintrag))), art);
    }

    void fehlerstelleSagtWasErwartetWar() {
        const auto f = protocol::fehlerstelle(u"Der Hund bellt, (Der Hund bellt!)");
        QVERIFY(f);
        QCOMPARE(f->wort, u"Der Hund bellt!"_s);
        QCOMPARE(f->stelle, 14);
        QCOMPARE(f->erwartet, u'!');
        QCOMPARE(f->gelegt, u',');
    }

    // A folder read twice, a file added once more and a link to it: every file counts once.
    void klasse() {
        QTemporaryDir ordner;
        QDir(ordner.path()).mkdir(u"3b"_s);
        protokolle::Werte lisa = dreiFehler();
        protokolle::Werte tom;
        tom.kind = u"Tom 3 b"_s;
        tom.aufgaben = 10, tom.fehlerfrei = 8, tom.mitFehler = 2, tom.fehler = 3;
        tom.eintraege = {u"Hx (Haus)"_s, u"Zuk (Zucker)"_s, u"so ein Mist"_s};
        protokolle::Werte lisa2;
        lisa2.aufgaben = 4, lisa2.fehlerfrei = 3, lisa2.mitFehler = 1, lisa2.fehler = 1;
        lisa2.zeit = u"01:30"_s;
        lisa2.eintraege = {u"Hu (Haus)"_s};
        const QString a = protokolle::ablegen(ordner.filePath(u"lisa.txt"_s), protokolle::windows1252(lisa));
        protokolle::ablegen(ordner.filePath(u"3b/tom.txt"_s), protokolle::utf8(tom));
        protokolle::ablegen(ordner.filePath(u"3b/lisa2.txt"_s), protokolle::windows1252(lisa2));
        protokolle::ablegen(ordner.filePath(u"woerter.txt"_s), "Haus\r\nMaus\r\n");
        protokolle::ablegen(ordner.filePath(u"bild.png"_s), "\x89PNG");
        QVERIFY(QFile::link(a, ordner.filePath(u"3b/verweis.txt"_s)));

        protocol::Klassenauswertung k;
        for (int mal = 0; mal < 2; ++mal)
            for (const QString& datei : protocol::protokolldateien(ordner.path()))
                k.hinzufuegen(datei);
        QVERIFY(!k.hinzufuegen(ordner.filePath(u"3b/../lisa.txt"_s)));
        QCOMPARE(k.uebungen().size(), 3);
        QCOMPARE(k.nichtGelesen().size(), 1);
        QVERIFY(k.nichtGelesen().constFirst().datei.endsWith(u"woerter.txt"_s));

        const protocol::Auswahl alle = protocol::alle(k.uebungen());
        const protocol::Profil p = protocol::profil(alle);
        QCOMPARE(p.eintraege, 7);
        int summe = 0;
        for (int n : p.anzahl)
            summe += n;
        QCOMPARE(summe, 7);
        const auto art = [](const char16_t* name) {
            for (qsizetype i = 0;; ++i)
                if (protocol::fehlerartName(i) == QString::fromUtf16(name))
                    return i;
        };
        QCOMPARE(p.anzahl.at(art(u"Sonstige")), 3);
        QCOMPARE(p.woerter.at(art(u"Sonstige")), QStringList{u"Haus"_s});
        QCOMPARE(p.anzahl.at(art(u"ck und tz")), 2);
        QCOMPARE(p.anzahl.at(art(u"nicht auswertbar")), 1);

        QStringList woerter;
        for (const protocol::Fehlerwort& w : protocol::fehlerwoerter(alle))
            woerter << u"%1 %2 %3"_s.arg(w.wort).arg(w.fehler).arg(w.kinder);
        QCOMPARE(woerter, (QStringList{u"Haus 3 2"_s, u"Zucker 2 2"_s, u"Äpfel 1 1"_s}));

        const QList<protocol::Tabellenzeile> kinder = protocol::jeKind(alle);
        QCOMPARE(kinder.size(), 2);
        const protocol::Tabellenzeile& l = kinder.at(kinder.at(0).kind == u"Lisa 3 b"_s ? 0 : 1);
        QCOMPARE(protocol::zelle(l, protocol::Kind), u"Lisa 3 b (2 Übungen)"_s);
        QCOMPARE(protocol::zelle(l, protocol::Uebungszeit), u"09:05"_s);
        QCOMPARE(protocol::zelle(l, protocol::Aufgaben), u"16"_s);
        QCOMPARE(protocol::zelle(l, protocol::Fehler), u"4"_s);
        QCOMPARE(protocol::zelle(l, protocol::FehlerJeAufgabe), u"0,25"_s);
    }

    // The walk takes what lies in the folder, once: a link out of it or round in a circle is not
    // followed, a name that is no UTF-8 keeps its bytes, and a pipe is listed for the reader to
    // refuse. The same file under two names is read once.
    void ordnerBleibtInnen() {
        QTemporaryDir ordner, draussen;
        const QString protokoll =
            protokolle::ablegen(ordner.filePath(u"a.txt"_s), protokolle::windows1252(dreiFehler()));
        QVERIFY(QDir(ordner.path()).mkdir(u"sub"_s));
        protokolle::ablegen(ordner.filePath(u"sub/b.txt"_s), protokolle::windows1252(dreiFehler()));
        protokolle::ablegen(draussen.filePath(u"c.txt"_s), protokolle::windows1252(dreiFehler()));
        QVERIFY(QFile::link(draussen.path(), ordner.filePath(u"aussen"_s)));
        QVERIFY(QFile::link(draussen.filePath(u"c.txt"_s), ordner.filePath(u"aussen.txt"_s)));
        QVERIFY(QFile::link(ordner.filePath(u"sub"_s), ordner.filePath(u"innen"_s)));
        QVERIFY(QFile::link(ordner.path(), ordner.filePath(u"sub/kreis"_s)));
        QVERIFY(QFile::link(u"/proc"_s, ordner.filePath(u"proc"_s)));
        QVERIFY(::link(QFile::encodeName(protokoll).constData(),
                       QFile::encodeName(ordner.filePath(u"hart.txt"_s)).constData()) == 0);
        QVERIFY(rohrAnlegen(ordner.filePath(u"rohr.txt"_s)));
        QVERIFY(QFile::link(ordner.filePath(u"rohr.txt"_s), ordner.filePath(u"zum-rohr.txt"_s)));
        const QByteArray roh = QFile::encodeName(ordner.path()) + "/bad\xFF.txt";
        QFile::copy(protokoll, u"%1/kopie.txt"_s.arg(ordner.path()));
        QVERIFY(::rename(QFile::encodeName(ordner.filePath(u"kopie.txt"_s)).constData(), roh.constData()) ==
                0);

        QStringList dateien;
        QVERIFY2(mitFrist({ordner.filePath(u"rohr.txt"_s)},
                          [&] { dateien = protocol::protokolldateien(ordner.path()); }),
                 "the walk blocked");
        QStringList namen;
        for (const QString& d : std::as_const(dateien))
            namen << d.mid(ordner.path().size() + 1);
        QCOMPARE(namen, (QStringList{u"a.txt"_s, u"bad\xDCFF.txt"_s, u"hart.txt"_s, u"innen/b.txt"_s,
                                     u"rohr.txt"_s, u"zum-rohr.txt"_s}));

        protocol::Klassenauswertung k;
        int neu = 0;
        QVERIFY2(mitFrist({ordner.filePath(u"rohr.txt"_s)},
                          [&] {
                              for (const QString& datei : std::as_const(dateien))
                                  neu += k.hinzufuegen(datei) ? 1 : 0;
                          }),
                 "reading blocked");
        QCOMPARE(neu, 4);
        QCOMPARE(k.uebungen().size(), 3);
        QCOMPARE(k.uebungen().at(1).datei, dateien.at(1));
        QVERIFY(k.uebungen().at(1).datum.isValid());
        QCOMPARE(k.nichtGelesen().size(), 1);
        QCOMPARE(protocol::grund(k.nichtGelesen().at(0).ergebnis),
                 u"Das ist keine Datei, sondern eine benannte Pipe (FIFO)."_s);
    }

    // Sums of any number of protocols are 64-bit, and a long time is shown in hours.
    void summenLaufenNichtUeber() {
        protocol::Protokoll p;
        p.kind = u"Lisa 3 b"_s;
        p.zahlen = {32767 * 60 + 59, 32767, 32767, 0, 32767, 32767};
        const protocol::Uebung u = protocol::uebungAus(u"a.txt"_s, {}, p);
        const protocol::Auswahl viele(70000, &u);
        const QList<protocol::Tabellenzeile> kinder = protocol::jeKind(viele);
        QCOMPARE(kinder.size(), 1);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::Uebungszeit), u"38229313:53:20"_s);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::Aufgaben), u"2293690000"_s);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::Kind), u"Lisa 3 b (70000 Übungen)"_s);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::FehlerJeAufgabe), u"1,00"_s);
    }

    void dauer_data() {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0LL << u"00:00"_s;
        QTest::newRow("as the protocol writes it") << 455LL << u"07:35"_s;
        QTest::newRow("just below an hour") << 3599LL << u"59:59"_s;
        QTest::newRow("an hour") << 3600LL << u"1:00:00"_s;
        QTest::newRow("100 minutes and 5 seconds") << 6005LL << u"1:40:05"_s;
        QTest::newRow("hours of four digits") << 1234LL * 3600 + 5 * 60 + 9 << u"1234:05:09"_s;
    }
    void dauer() {
        QFETCH(qint64, sekunden);
        QFETCH(QString, text);
        QCOMPARE(protocol::dauer(sekunden), text);
    }

    // A cell that a spreadsheet would take for a formula is shown as text.
    void csvFeld_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("feld");
        QTest::newRow("a name") << u"Jana 3 b"_s << u"Jana 3 b"_s;
        QTest::newRow("a link as formula")
            << u"=HYPERLINK(\"http://x\";\"y\")"_s << u"\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""_s;
        QTest::newRow("plus") << u"+1+1"_s << u"'+1+1"_s;
        QTest::newRow("at") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
        QTest::newRow("minus") << u"-2+3"_s << u"'-2+3"_s;
        QTest::newRow("tab") << u"\t=1"_s << u"'\t=1"_s;
        QTest::newRow("carriage return") << u"\r=1"_s << u"\"'\r=1\""_s;
        QTest::newRow("a sign inside") << u"Jana-Marie 3 b"_s << u"Jana-Marie 3 b"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void csvFeld() {
        QFETCH(QString, text);
        QFETCH(QString, feld);
        QCOMPARE(protocol::csvFeld(text), feld);
    }

    void csv() {
        protocol::Tabellenzeile a;
        a.kind = u"Jana; \"JJ\" 3 b"_s;
        a.datum = QDateTime(QDate(2026, 12, 1), QTime(8, 5));
        a.zahlen = {455, 12, 9, 3, 4, 2};
        protocol::Tabellenzeile b;
        b.kind = u"Ömer 4a"_s;
        b.datum = QDateTime(QDate(2026, 12, 2), QTime(13, 45));
        b.zahlen = {60, 3, 3, 0, 0, 0};
        QCOMPARE(
            protocol::tabelleCsv({a, b}),
            QByteArray("\xEF\xBB\xBF"
                       "Kind;Datum;\xC3\x9C"
                       "bungszeit;Aufgaben;fehlerfrei;mit Fehler;Fehler;Zusatzanzeigen;Fehler je Aufgabe\r\n"
                       "\"Jana; \"\"JJ\"\" 3 b\";01.12.2026 08:05;07:35;12;9;3;4;2;0,33\r\n"
                       "\xC3\x96mer 4a;02.12.2026 13:45;01:00;3;3;0;0;0;0,00\r\n"));
    }

    void json() {
        QTemporaryDir ordner;
        protokolle::ablegen(ordner.filePath(u"a.txt"_s), protokolle::windows1252(dreiFehler()));
        protokolle::ablegen(ordner.filePath(u"b.txt"_s), "kein Protokoll");
        protocol::Klassenauswertung k;
        for (const QString& datei : protocol::protokolldateien(ordner.path()))
            k.hinzufuegen(datei);
        QJsonParseError fehler;
        const QJsonObject o = QJsonDocument::fromJson(bericht(k), &fehler).object();
        QCOMPARE(fehler.error, QJsonParseError::NoError);
        QCOMPARE(o.keys(), (QStringList{u"categories"_s, u"protocols"_s, u"unread"_s, u"words"_s}));
        const QJsonObject p = o.value(u"protocols"_s).toArray().at(0).toObject();
        QCOMPARE(p.keys(), (QStringList{u"child"_s, u"entries"_s, u"errorFree"_s, u"errors"_s, u"file"_s,
                                        u"hints"_s, u"tasks"_s, u"time"_s, u"withErrors"_s}));
        QCOMPARE(p.value(u"child"_s).toString(), u"Lisa 3 b"_s);
        QCOMPARE(p.value(u"time"_s).toString(), u"07:35"_s);
        QCOMPARE(p.value(u"errors"_s).toInt(), 3);
        const QJsonObject e = p.value(u"entries"_s).toArray().at(1).toObject();
        QCOMPARE(e, (QJsonObject{{u"entry"_s, u"A (Äpfel)"_s},
                                 {u"word"_s, u"Äpfel"_s},
                                 {u"expected"_s, u"Ä"_s},
                                 {u"placed"_s, u"A"_s},
                                 {u"category"_s, u"Umlaute"_s}}));
        const QJsonObject k2 = o.value(u"categories"_s).toObject();
        QCOMPARE(k2.size(), static_cast<qsizetype>(protocol::fehlerarten().size()) + 1);
        QCOMPARE(k2.value(u"Satzzeichen"_s).toInt(-1), 0);
        QCOMPARE(k2.value(u"Sonstige"_s).toInt(), 1);
        QCOMPARE(o.value(u"words"_s).toArray().at(0).toObject().keys(),
                 (QStringList{u"children"_s, u"errors"_s, u"word"_s}));
        QCOMPARE(o.value(u"unread"_s).toArray().at(0).toObject().value(u"reason"_s).toString(),
                 u"Kein Protokoll: In Zeile 2 fehlt „Übungszeit:“."_s);
    }

    // An entry that is not auswertbar carries no letters, never a guess.
    void jsonNichtAuswertbar() {
        QTemporaryDir ordner;
        protokolle::Werte w;
        w.fehler = 1;
        w.eintraege = {u"Hx (Haus"_s};
        protocol::Klassenauswertung k;
        k.hinzufuegen(protokolle::ablegen(ordner.filePath(u"a.txt"_s), protokolle::windows1252(w)));
        const QJsonObject e = QJsonDocument::fromJson(bericht(k))
                                  .object()
                                  .value(u"protocols"_s)
                                  .toArray()
                                  .at(0)
                                  .toObject()
                                  .value(u"entries"_s)
                                  .toArray()
                                  .at(0)
                                  .toObject();
        QVERIFY(e.value(u"expected"_s).isNull());
        QVERIFY(e.value(u"placed"_s).isNull());
        QCOMPARE(e.value(u"category"_s).toString(), u"nicht auswertbar"_s);
    }
};

QTEST_GUILESS_MAIN(TestKlassenauswertung)
#include "tst_klassenauswertung.moc"
