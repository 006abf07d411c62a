#include "Frist.h"
#include "Protokolle.h"
#include "Rohordner.h"
#include "exercise/Uebungsdatei.h"
#include "protocol/Einlesen.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Kinder.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Protokollleser.h"
#include "protocol/Zeitraumwahl.h"
#include "ui/Dateien.h"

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

namespace {

// Each child's exercise, "folder: category: words", from protocols given as "Kind: entry; entry".
QStringList uebungenJeKind(const QStringList& protokolle, int laenge,
                           const QList<protocol::Bankwort>& bank = {}) {
    QTemporaryDir ordner;
    for (qsizetype i = 0; i < protokolle.size(); ++i) {
        const qsizetype trenner = protokolle.at(i).indexOf(u':');
        protokolle::Werte w;
        w.kind = protokolle.at(i).left(trenner);
        const QString zeilen = protokolle.at(i).mid(trenner + 1).trimmed();
        w.eintraege = zeilen.isEmpty() ? QStringList() : zeilen.split(u"; "_s);
        w.fehler = static_cast<qint16>(w.eintraege.size());
        if (protokolle::ablegen(ordner.filePath(u"%1.txt"_s.arg(i)), protokolle::utf8(w)).isEmpty())
            return {u"not written"_s};
    }
    protocol::Klassenauswertung k;
    for (const protocol::Protokollpfad& datei : protocol::protokolldateien(ordner.path()))
        k.hinzufuegen(datei);
    if (k.laeufe().size() != protokolle.size())
        return {u"not read"_s};
    QStringList ergebnis;
    for (const protocol::Kinduebung& u : protocol::kinduebungen(protocol::alle(k.laeufe()), laenge, bank))
        ergebnis << u.ordner + u": "_s + (u.art < 0 ? u"keine"_s : protocol::fehlerartName(u.art)) + u": "_s +
                        u.woerter.join(u", "_s);
    // The quick look says the same as the making.
    if (protocol::hatKinduebung(protocol::alle(k.laeufe())) == ergebnis.isEmpty())
        return {u"hatKinduebung disagrees"_s};
    return ergebnis;
}

} // namespace

class TestKlassenauswertung : public QObject {
    Q_OBJECT
private slots:
    void readsProtocol_data() {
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
        QTest::newRow("UTF-8 without byte-order mark, saved again by a text editor")
            << protokolle::utf8(polnisch).sliced(3) << polnisch.kind << dreiZahlen << drei.eintraege;
        protokolle::Werte umlaute = drei;
        umlaute.kind = u"Jörg Müller 3 b"_s;
        QTest::newRow("Windows-1252 with umlauts in the name")
            << protokolle::windows1252(umlaute) << umlaute.kind << dreiZahlen << drei.eintraege;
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
        // A count raised above the lines that follow reads as a file not yet whole (see below).
        QTest::newRow("edited: empty lines taken out, a count lowered")
            << ersetzt(ersetzt(gedrueckt, "\r\n\r\n", "\r\n"), "Gesamtfehler: 3", "Gesamtfehler: 2")
            << u"Lisa 3 b"_s << QList<qint64>{455, 12, 9, 3, 2, 2} << drei.eintraege;
        QTest::newRow("line feeds alone")
            << ersetzt(gedrueckt, "\r\n", "\n") << u"Lisa 3 b"_s << dreiZahlen << drei.eintraege;
    }
    void readsProtocol() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QList<qint64>, zahlen);
        QFETCH(QStringList, eintraege);
        const protocol::Protokollergebnis e = protocol::protokollLesen(bytes);
        QVERIFY2(e.gelesen(), qPrintable(protocol::grund(e)));
        const protocol::Protokoll& p = *e.protokoll;
        QCOMPARE(p.kind, kind);
        const protocol::Zahlen& z = p.zahlen;
        QCOMPARE(
            (QList<qint64>{z.sekunden, z.aufgaben, z.fehlerfrei, z.mitFehler, z.fehler, z.zusatzanzeigen}),
            zahlen);
        QCOMPARE(p.eintraege, eintraege);
    }

    // A protocol copied onto the share while it is read: cut anywhere, it is listed as not yet
    // whole, never counted half; whole again, it is read.
    void halfWritten_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("grund"); // empty: read
        const QByteArray gut = protokolle::windows1252(dreiFehler());
        const QString spaeter = u" Wird es gerade noch gespeichert oder kopiert, lesen Sie den Ordner gleich "
                                u"noch einmal."_s;
        const qsizetype zweiteZeile = gut.indexOf("A (");
        QTest::newRow("whole") << gut << QString();
        QTest::newRow("cut after the counts")
            << gut.first(gut.indexOf("Hx ("))
            << u"Das Protokoll ist unvollständig: Es nennt 3 Fehler, es folgen "
               u"aber keine Fehlerzeilen."_s +
                   spaeter;
        QTest::newRow("cut after a whole error line")
            << gut.first(zweiteZeile)
            << u"Das Protokoll ist unvollständig: Es nennt 3 Fehler, es folgen aber nur 1 Fehlerzeile."_s +
                   spaeter;
        QTest::newRow("cut in an error line, its shape lost")
            << gut.first(zweiteZeile + 1)
            << u"Das Protokoll ist unvollständig: Es nennt 3 Fehler, es folgen aber nur 1 Fehlerzeile."_s +
                   spaeter;
        QTest::newRow("cut in the last error line, before its bracket")
            << gut.first(gut.indexOf("Zucker)") + 3)
            << u"Das Protokoll ist unvollständig: Es nennt 3 Fehler, es folgen aber nur 2 Fehlerzeilen."_s +
                   spaeter;
        QTest::newRow("cut before the last line end") << gut.first(gut.lastIndexOf("\r\n")) << QString();
        QTest::newRow("cut before the count of errors")
            << gut.first(gut.indexOf("Gesamtfehler"))
            << u"Das Protokoll ist unvollständig: In Zeile 10 fehlt „Gesamtfehler:“. Berichtigen Sie die "
               u"Zeile "
               u"in einem Texteditor oder lassen Sie die Übung wiederholen."_s;
        QTest::newRow("a note in place of an error line")
            << ersetzt(gut, "Zucc (Zucker)", "gut gemacht")
            << u"Das Protokoll ist unvollständig: Es nennt 3 Fehler, es folgen aber nur 2 Fehlerzeilen."_s +
                   spaeter;
    }
    void halfWritten() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, grund);
        const protocol::Protokollergebnis e = protocol::protokollLesen(bytes);
        QCOMPARE(protocol::grund(e), grund);
        QCOMPARE(e.gelesen(), grund.isEmpty());
    }

    // A file at the size limit whose lines all differ keeps no more than a practice can count:
    // the entries stop at the largest count, the notes after a few with a count of the rest.
    void largeFileStaysBounded() {
        QByteArray bytes =
            protokolle::windows1252(dreiFehler()).replace("Gesamtfehler: 3", "Gesamtfehler: 9");
        for (int i = 0; bytes.size() < protocol::hoechsteProtokollgroesse - 64; ++i) {
            const QByteArray n = QByteArray::number(i, 36);
            bytes += i % 2 ? "Bx (Bx" + n + ")\r\n" : "Notiz " + n + "\r\n";
        }
        const protocol::Protokollergebnis e = protocol::protokollLesen(bytes);
        QVERIFY(e.gelesen());
        QSet<QString> woerter;
        const protocol::Laufprotokoll u = protocol::laufAus(u"a.txt"_s, {}, *e.protokoll, woerter);
        QCOMPARE(u.eintraege.size(), protocol::hoechstzahl);
        QCOMPARE(u.notizen.size(), protocol::hoechsteNotizen + 1);
        QVERIFY2(u.notizen.constLast().startsWith(u"(… und "_s), qPrintable(u.notizen.constLast()));
        QVERIFY(u.protokoll.eintraege.isEmpty());
    }

    void notRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("grund");
        const QByteArray gut = protokolle::windows1252(dreiFehler());
        const QString berichtigen =
            u" Berichtigen Sie die Zeile in einem Texteditor oder lassen Sie die Übung wiederholen."_s;
        QTest::newRow("empty file") << QByteArray() << u"Die Datei ist leer. Sie kann gelöscht werden."_s;
        QTest::newRow("only line ends and blanks")
            << QByteArray("\r\n  \r\n\r\n") << u"Die Datei ist leer. Sie kann gelöscht werden."_s;
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10)
                                << u"Diese Datei ist kein Morvilo-Protokoll. Sie enthält keinen Text."_s;
        QTest::newRow("a NUL inside a protocol")
            << ersetzt(gut, "Haus", QByteArray("Ha\0s", 4))
            << u"Diese Datei ist kein Morvilo-Protokoll. Sie enthält keinen Text."_s;
        QTest::newRow("byte-order mark on bytes that are no UTF-8")
            << QByteArray("\xEF\xBB\xBF") + gut
            << u"Die Datei ist beschädigt: Einige Zeichen lassen sich nicht lesen. Öffnen Sie sie in einem "
               u"Texteditor und speichern Sie sie neu."_s;
        QTest::newRow("word list") << QByteArray("Haus\r\nMaus\r\nLaus\r\n")
                                   << u"Diese Datei ist kein Morvilo-Protokoll."_s;
        QTest::newRow("letter") << QByteArray("Liebe Oma,\r\n\r\nwie geht es dir?\r\n")
                                << u"Diese Datei ist kein Morvilo-Protokoll."_s;
        QTest::newRow("header line taken out")
            << gut.sliced(gut.indexOf("\r\n") + 2)
            << u"Im Protokoll fehlen Name und Klasse des Kindes. Tragen Sie sie in "
               u"einem Texteditor als erste Zeile ein."_s;
        QTest::newRow("a labelled line taken out")
            << ersetzt(gut, "- davon fehlerfrei: 9\r\n", "")
            << u"Das Protokoll ist unvollständig: In Zeile 7 fehlt „- davon fehlerfrei:“."_s + berichtigen;
        QTest::newRow("labelled lines cut off at the end")
            << gut.first(gut.indexOf("Gesamtfehler"))
            << u"Das Protokoll ist unvollständig: In Zeile 10 fehlt „Gesamtfehler:“."_s + berichtigen;
        QTest::newRow("count in words")
            << ersetzt(gut, "Aufgabenanzahl: 12", "Aufgabenanzahl: zw\xF6lf")
            << u"Das Protokoll ist verändert: Zeile 5 nennt keine Anzahl nach „Aufgabenanzahl:“."_s +
                   berichtigen;
        QTest::newRow("negative count")
            << ersetzt(gut, "Gesamtfehler: 3", "Gesamtfehler: -3")
            << u"Das Protokoll ist verändert: Zeile 10 nennt keine Anzahl nach „Gesamtfehler:“."_s +
                   berichtigen;
        QTest::newRow("count beyond the program's counters")
            << ersetzt(gut, "Gesamtfehler: 3", "Gesamtfehler: 32768")
            << u"Das Protokoll ist verändert: Zeile 10 nennt nach „Gesamtfehler:“ mehr als 32767."_s +
                   berichtigen;
        QTest::newRow("count of twenty digits")
            << ersetzt(gut, "Gesamtfehler: 3", "Gesamtfehler: 99999999999999999999")
            << u"Das Protokoll ist verändert: Zeile 10 nennt nach „Gesamtfehler:“ mehr als 32767."_s +
                   berichtigen;
        QTest::newRow("minutes beyond the program's counters")
            << ersetzt(gut, "07:35", "99999:59")
            << u"Das Protokoll ist verändert: Zeile 3 nennt nach „Übungszeit:“ mehr als 32767 Minuten."_s +
                   berichtigen;
        QTest::newRow("time without seconds")
            << ersetzt(gut, "07:35", "7 Minuten")
            << u"Das Protokoll ist verändert: Zeile 3 nennt keine Übungszeit (mm:ss)."_s + berichtigen;
        QTest::newRow("60 seconds")
            << ersetzt(gut, "07:35", "07:60")
            << u"Das Protokoll ist verändert: Zeile 3 nennt keine Übungszeit (mm:ss)."_s + berichtigen;
        QTest::newRow("over the size limit")
            << gut + QByteArray(protocol::hoechsteProtokollgroesse, 'x')
            << u"Diese Datei ist kein Morvilo-Protokoll. Sie ist größer, als ein Protokoll sein kann (4,0 MB)."_s;
    }
    void notRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, grund);
        const protocol::Protokollergebnis e = protocol::protokollLesen(bytes);
        QVERIFY(!e.gelesen());
        QCOMPARE(protocol::grund(e), grund);
    }

    // A file larger than any protocol is refused from its size: a sparse gigabyte would take
    // seconds and a gigabyte of memory to read.
    void largeFileNotRead() {
        QTemporaryDir ordner;
        QFile datei(ordner.filePath(u"riesig.txt"_s));
        QVERIFY(datei.open(QIODevice::WriteOnly) && datei.resize(qint64(1) << 30));
        datei.close();
        const protocol::Protokollergebnis e = protocol::protokolldateiLesen(datei.fileName());
        QCOMPARE(e.fehler, protocol::Protokollfehler::ZuGross);
        QCOMPARE(e.groesse, qint64(1) << 30);
        QCOMPARE(protocol::grund(protocol::protokolldateiLesen(ordner.filePath(u"fehlt.txt"_s))),
                 u"Die Datei gibt es nicht."_s);
    }

    // Both directions of every category: the spelling left out and the spelling over-used.
    void errorCategory_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("art");
        const QString gk = u"Groß- und Kleinschreibung"_s, umlaute = u"Umlaute"_s, es = u"s, ss und ß"_s,
                      ie = u"ie"_s, doppelt = u"Doppelte Mitlaute"_s, cktz = u"ck und tz"_s,
                      dehnung = u"Dehnungs-h"_s, aehnlich = u"Ähnliche Mitlaute (d/t, g/k, b/p)"_s,
                      fvw = u"f, v und w"_s, satz = u"Satzzeichen"_s, sonstige = u"Sonstige"_s,
                      nicht = u"nicht auswertbar"_s;
        const auto zeile = [](const char* name, const QString& eintrag, const QString& art) {
            QTest::newRow(name) << eintrag << art;
        };
        zeile("small for capital", u"t (Tasche)"_s, gk);
        zeile("capital for small", u"L (laufen)"_s, gk);
        zeile("a for ä", u"Ka (Käfig)"_s, umlaute);
        zeile("u for ü", u"Tu (Tür)"_s, umlaute);
        zeile("ä for e", u"Wä (Wetter)"_s, umlaute);
        zeile("ü for u", u"Mü (Mut)"_s, umlaute);
        zeile("ss left out at its second s", u"Wase (Wasser)"_s, es);
        zeile("s for ß", u"Fus (Fuß)"_s, es);
        zeile("s doubled where single", u"Ross (Rose)"_s, es);
        zeile("ß for s", u"Graß (Gras)"_s, es);
        zeile("e of ie left out", u"Spil (Spiel)"_s, ie);
        zeile("another letter at the i of ie", u"Be (Biene)"_s, ie);
        zeile("ie for i", u"Tie (Tiger)"_s, ie);
        zeile("ie for ei", u"Pfi (Pfeil)"_s, ie);
        zeile("doubling left out, seen at the second letter", u"Hüte (Hütte)"_s, doppelt);
        zeile("nn left out", u"Sone (Sonne)"_s, doppelt);
        zeile("consonant doubled where single", u"Brudd (Bruder)"_s, doppelt);
        zeile("b doubled where single", u"Gabb (Gabel)"_s, doppelt);
        zeile("k for ck", u"Jak (Jacke)"_s, cktz);
        zeile("ck cut short after its c", u"Jace (Jacke)"_s, cktz);
        zeile("z for tz", u"Spaz (Spatz)"_s, cktz);
        zeile("tz cut short after its t", u"Blits (Blitz)"_s, cktz);
        zeile("ck for k", u"Hac (Haken)"_s, cktz);
        zeile("tz for z after a vowel", u"Kreut (Kreuz)"_s, cktz);
        zeile("tz for z after r", u"Hert (Herz)"_s, cktz);
        zeile("tz for tt", u"Mitz (Mitte)"_s, cktz);
        zeile("ck for ch", u"Buck (Buch)"_s, cktz);
        zeile("h left out", u"Zan (Zahn)"_s, dehnung);
        zeile("h left out between vowels", u"Küe (Kühe)"_s, dehnung);
        zeile("h where none belongs", u"Schah (Schal)"_s, dehnung);
        zeile("h after o where none belongs", u"Toh (Tor)"_s, dehnung);
        zeile("t for d at the end", u"Hunt (Hund)"_s, aehnlich);
        zeile("d for t at the end", u"Brod (Brot)"_s, aehnlich);
        zeile("p for b", u"Korp (Korb)"_s, aehnlich);
        zeile("f for v", u"F (Vater)"_s, fvw);
        zeile("v for f", u"V (Fisch)"_s, fvw);
        zeile("w for v", u"W (Vase)"_s, fvw);
        zeile("comma left out", u"Jad (Ja, das)"_s, satz);
        zeile("a full stop inside a word, not a doubling", u"Stop. (Stopp)"_s, satz);
        zeile("the wrong mark", u"Pass auf, (Pass auf!)"_s, satz);
        zeile("a letter mixed up", u"Hx (Haus)"_s, sonstige);
        zeile("a letter skipped", u"Bu (Blume)"_s, sonstige);
        zeile("doubled vowel left out", u"Bot (Boot)"_s, sonstige);
        zeile("sch for s before t", u"Sc (Stein)"_s, sonstige);
        zeile("c of ch skipped is no lengthening h", u"Buh (Buch)"_s, sonstige);
        zeile("t for z at the start of a word", u"T (Zelt)"_s, sonstige);

        // Where two categories meet, the more specific one wins.
        zeile("a missed ss is an s-sound, not a doubling", u"Tase (Tasse)"_s, es);
        zeile("ß for the second s of ss", u"Wasß (Wasser)"_s, es);
        zeile("at the first s of ss the letters decide", u"Waz (Wasser)"_s, sonstige);
        zeile("g for the k of ck is ck, not g/k", u"Zucg (Zucker)"_s, cktz);
        zeile("g for ck is ck, not g/k", u"Zug (Zucker)"_s, cktz);
        zeile("cc for ck is ck, not doubling", u"Zucc (Zucker)"_s, cktz);
        zeile("kk for k is doubling, not ck", u"Hakk (Haken)"_s, doppelt);
        zeile("tt for tz is tz, not doubling", u"Katt (Katze)"_s, cktz);
        zeile("k for g at the first letter of gg: the letters decide", u"Flak (Flagge)"_s, aehnlich);
        zeile("d at the second letter of tt is doubling", u"Mutd (Mutter)"_s, doppelt);
        zeile("a wrong letter after a correct double", u"Muttr (Mutter)"_s, sonstige);
        zeile("capital of a doubled letter is case", u"MuT (Mutter)"_s, gk);
        zeile("capital umlaut is Umlaute, not case", u"A (Äpfel)"_s, umlaute);
        zeile("h for the e of ie is ie, not h", u"Lih (Lied)"_s, ie);
        zeile("h for a doubled consonant is h", u"Bah (Ball)"_s, dehnung);
        zeile("aa for ah is the missing h", u"Zaa (Zahn)"_s, dehnung);
        zeile("ü for the i of ie is Umlaute", u"Lü (Lied)"_s, umlaute);

        // Shapes that tell nothing certain.
        zeile("no closing bracket", u"Hx (Haus"_s, nicht);
        zeile("no bracket at all", u"Das war schwer"_s, nicht);
        zeile("start is not the task's", u"Mx (Haus)"_s, nicht);
        zeile("position beyond the task", u"Hause (Haus)"_s, nicht);
        zeile("the right letter", u"Ha (Haus)"_s, nicht);
        zeile("nothing placed", u" (Haus)"_s, nicht);
        zeile("no task", u"H ()"_s, nicht);
        zeile("no blank before the bracket", u"Hx(Haus)"_s, nicht);
        zeile("two brackets", u"Hx (Haus) (Haus)"_s, nicht);
    }
    void errorCategory() {
        QFETCH(QString, eintrag);
        QFETCH(QString, art);
        QCOMPARE(protocol::fehlerartName(protocol::fehlerart(protocol::fehlerstelle(eintrag))), art);
    }

    // Whether an error puts the category's spelling where the word has none, in each category
    // both ways; the group exercise takes mostly contrast words for the first kind.
    void overUse_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("zuviel");
        QTest::newRow("small for capital") << u"t (Tasche)"_s << false;
        QTest::newRow("capital for small") << u"L (laufen)"_s << true;
        QTest::newRow("a for ä") << u"Ka (Käfig)"_s << false;
        QTest::newRow("ä for e") << u"Wä (Wetter)"_s << true;
        QTest::newRow("s for ß") << u"Fus (Fuß)"_s << false;
        QTest::newRow("ß for s") << u"Graß (Gras)"_s << true;
        QTest::newRow("s doubled where single") << u"Ross (Rose)"_s << true;
        QTest::newRow("e of ie left out") << u"Spil (Spiel)"_s << false;
        QTest::newRow("ie for i") << u"Tie (Tiger)"_s << true;
        QTest::newRow("consonant not doubled") << u"Hüte (Hütte)"_s << false;
        QTest::newRow("consonant doubled") << u"Brudd (Bruder)"_s << true;
        QTest::newRow("ck left out") << u"Zuk (Zucker)"_s << false;
        QTest::newRow("c for k") << u"Hac (Haken)"_s << true;
        QTest::newRow("h left out") << u"far (fahren)"_s << false;
        QTest::newRow("h where none belongs") << u"Schah (Schal)"_s << true;
        QTest::newRow("t for d") << u"Hunt (Hund)"_s << false;
        QTest::newRow("d for t") << u"Brod (Brot)"_s << true;
        QTest::newRow("f for v") << u"F (Vogel)"_s << false;
        QTest::newRow("v for f") << u"V (Fisch)"_s << true;
        QTest::newRow("punctuation") << u"Stop. (Stopp)"_s << false;
    }
    void overUse() {
        QFETCH(QString, eintrag);
        QFETCH(bool, zuviel);
        const std::optional<protocol::Fehlerstelle> stelle = protocol::fehlerstelle(eintrag);
        QVERIFY(stelle);
        QCOMPARE(protocol::uebergebrauch(*stelle), zuviel);
    }

    // Protocols, CSV and JSON files of teachers carry these names, in this order.
    void namesAndOrder() {
        QStringList namen;
        for (qsizetype i = 0; i <= static_cast<qsizetype>(protocol::fehlerarten().size()); ++i)
            namen << protocol::fehlerartName(i);
        QCOMPARE(namen, (QStringList{u"Groß- und Kleinschreibung"_s, u"Umlaute"_s, u"s, ss und ß"_s, u"ie"_s,
                                     u"Doppelte Mitlaute"_s, u"ck und tz"_s, u"Dehnungs-h"_s,
                                     u"Ähnliche Mitlaute (d/t, g/k, b/p)"_s, u"f, v und w"_s,
                                     u"Satzzeichen"_s, u"Sonstige"_s, u"nicht auswertbar"_s}));
    }

    void errorPlaceTellsWhatWasExpected() {
        const auto f = protocol::fehlerstelle(u"Der Hund bellt, (Der Hund bellt!)");
        QVERIFY(f);
        QCOMPARE(f->wort, u"Der Hund bellt!"_s);
        QCOMPARE(f->stelle, 14);
        QCOMPARE(f->erwartet, u'!');
        QCOMPARE(f->gelegt, u',');
    }

    // A folder read twice, a file added once more and a link to it: every file counts once.
    void schoolClass() {
        QTemporaryDir ordner;
        QDir(ordner.path()).mkdir(u"3b"_s);
        protokolle::Werte lisa = dreiFehler();
        protokolle::Werte tom;
        tom.kind = u"Tom 3 b"_s;
        tom.aufgaben = 10, tom.fehlerfrei = 8, tom.mitFehler = 2, tom.fehler = 3;
        tom.eintraege = {u"Hx (Haus)"_s, u"Zuk (Zucker)"_s, u"Mx (Haus)"_s, u"so ein Mist"_s};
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
            for (const protocol::Protokollpfad& datei : protocol::protokolldateien(ordner.path()))
                k.hinzufuegen(datei);
        QVERIFY(!k.hinzufuegen(ordner.filePath(u"3b/../lisa.txt"_s)));
        QCOMPARE(k.laeufe().size(), 3);
        QCOMPARE(k.nichtGelesen().size(), 1);
        QVERIFY(k.nichtGelesen().constFirst().datei.endsWith(u"woerter.txt"_s));

        const protocol::Auswahl alle = protocol::alle(k.laeufe());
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
        const protocol::Tabellenzeile& l = kinder.at(0);
        QCOMPARE(protocol::zelle(l, protocol::Name), u"Lisa (2 Übungen)"_s);
        QCOMPARE(protocol::zelle(l, protocol::Klasse), u"3b"_s);
        QCOMPARE(protocol::zelle(kinder.at(1), protocol::Notizen), u"so ein Mist"_s);
        QCOMPARE(protocol::zelle(l, protocol::Uebungszeit), u"09:05"_s);
        QCOMPARE(protocol::zelle(l, protocol::Aufgaben), u"16"_s);
        QCOMPARE(protocol::zelle(l, protocol::Fehler), u"4"_s);
        QCOMPARE(protocol::zelle(l, protocol::FehlerJeAufgabe), u"2,5"_s);
    }

    // The class is the trailing part that looks like one; the rest is the name.
    void splitHeader_data() {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::newRow("as the class buttons write it") << u"Noah 3 b"_s << u"Noah"_s << u"3b"_s;
        QTest::newRow("typed without blank") << u"Noah 2b"_s << u"Noah"_s << u"2b"_s;
        QTest::newRow("capital letter") << u"noah 2B"_s << u"noah"_s << u"2b"_s;
        QTest::newRow("two digits") << u"Ayşe Yılmaz 10 a"_s << u"Ayşe Yılmaz"_s << u"10a"_s;
        QTest::newRow("grade only") << u"Łucja 4"_s << u"Łucja"_s << u"4"_s;
        QTest::newRow("the word Klasse")
            << u"Anna Lena Müller Klasse 3 b"_s << u"Anna Lena Müller"_s << u"3b"_s;
        QTest::newRow("blanks doubled and trailing")
            << u"  Nguyễn  Minh Anh   2  "_s << u"Nguyễn Minh Anh"_s << u"2"_s;
        QTest::newRow("no class typed") << u"Noah "_s << u"Noah"_s << QString();
        QTest::newRow("a class alone is a name") << u"2b"_s << u"2b"_s << QString();
        QTest::newRow("a word is no class letter") << u"Noah 2 bis"_s << u"Noah 2 bis"_s << QString();
        QTest::newRow("three digits are no class") << u"Tom 123"_s << u"Tom 123"_s << QString();
    }
    void splitHeader() {
        QFETCH(QString, kopf);
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        const protocol::Kopf k = protocol::kopfTeilen(kopf);
        QCOMPARE(k.name, name);
        QCOMPARE(k.klasse, klasse);
    }

    // "Noah 2b", "Noah 2 b", "noah 2B": one child, shown in the spelling used most, its
    // practices in date order; Noah of 2a is another child.
    void oneChildIsOneChild() {
        QTemporaryDir ordner;
        struct Datei {
            const char* name;
            QString kind;
            QDateTime am;
        };
        const QList<Datei> dateien{
            {"a.txt", u"Noah 2b"_s, QDateTime(QDate(2025, 3, 3), QTime(10, 0))},
            {"b.txt", u"Noah 2 b"_s, QDateTime(QDate(2025, 2, 24), QTime(9, 0))},
            {"c.txt", u"noah 2B"_s, QDateTime(QDate(2025, 3, 21), QTime(11, 30))},
            {"d.txt", u"noah  2b"_s, QDateTime(QDate(2025, 3, 10), QTime(8, 15))},
            {"e.txt", u"Noah 2a"_s, QDateTime(QDate(2025, 3, 1), QTime(12, 0))},
            {"f.txt", u"Ayşe  Yılmaz 2b"_s, QDateTime(QDate(2025, 3, 5), QTime(9, 0))},
            {"g.txt", u"ayşe yılmaz 2 B"_s, QDateTime(QDate(2025, 3, 4), QTime(9, 0))},
            {"h.txt", u"Ayşe Yılmaz 2b"_s, QDateTime(QDate(2025, 3, 6), QTime(9, 0))},
        };
        protocol::Klassenauswertung k;
        for (const Datei& d : dateien) {
            protokolle::Werte w;
            w.kind = d.kind;
            w.fehler = 1;
            w.eintraege = {u"Hunt (Hund)"_s};
            QVERIFY(
                !protokolle::ablegen(ordner.filePath(QString::fromLatin1(d.name)), protokolle::utf8(w), d.am)
                     .isEmpty());
        }
        for (const protocol::Protokollpfad& datei : protocol::protokolldateien(ordner.path()))
            k.hinzufuegen(datei);
        QCOMPARE(k.laeufe().size(), dateien.size());
        const protocol::Auswahl alle = protocol::alle(k.laeufe());

        QStringList kinder;
        for (const protocol::Tabellenzeile& z : protocol::jeKind(alle))
            kinder << protocol::zelle(z, protocol::Klasse) + u' ' + protocol::zelle(z, protocol::Name);
        QCOMPARE(kinder,
                 (QStringList{u"2a Noah"_s, u"2b Ayşe Yılmaz (3 Übungen)"_s, u"2b Noah (4 Übungen)"_s}));

        QStringList laeufe;
        for (const protocol::Tabellenzeile& z : protocol::jeLauf(alle))
            laeufe << z.klasse + u' ' + z.name + u' ' + z.datum.toString(u"dd.MM."_s);
        QCOMPARE(laeufe,
                 (QStringList{u"2a Noah 01.03."_s, u"2b Ayşe Yılmaz 04.03."_s, u"2b Ayşe Yılmaz 05.03."_s,
                              u"2b Ayşe Yılmaz 06.03."_s, u"2b Noah 24.02."_s, u"2b Noah 03.03."_s,
                              u"2b Noah 10.03."_s, u"2b Noah 21.03."_s}));

        const QList<protocol::Fehlerwort> woerter = protocol::fehlerwoerter(alle);
        QCOMPARE(woerter.size(), 1);
        QCOMPARE(woerter.at(0).kinder, 3);

        // The JSON in the same order, with the name, the class and the date the table shows.
        const QJsonArray protokolle =
            QJsonDocument::fromJson(bericht(k)).object().value(u"protocols"_s).toArray();
        QStringList json;
        for (const QJsonValue& p : protokolle) {
            const QDateTime datum = QDateTime::fromString(p[u"date"_s].toString(), Qt::ISODate);
            json << p[u"class"_s].toString() + u' ' + p[u"child"_s].toString() + u' ' +
                        datum.toLocalTime().toString(u"dd.MM. HH:mm"_s);
        }
        QCOMPARE(json.at(0), u"2a Noah 01.03. 12:00"_s);
        QCOMPARE(json.at(4), u"2b Noah 24.02. 09:00"_s);
        QCOMPARE(json.at(7), u"2b Noah 21.03. 11:30"_s);
    }

    // A practice saved without a class joins the child of its name when exactly one child of
    // that name has a class, whichever was read first.
    void practiceWithoutClassJoins_data() {
        QTest::addColumn<QStringList>("koepfe"); // one practice each, read in this order
        QTest::addColumn<QStringList>("kinder"); // "class name (n Übungen)" as the table shows them
        QTest::newRow("without class after the one with")
            << QStringList{u"Hannah Koch 2b"_s, u"Hannah Koch"_s}
            << QStringList{u"2b Hannah Koch (2 Übungen)"_s};
        QTest::newRow("without class before the one with")
            << QStringList{u"hannah koch"_s, u"Hannah Koch 2b"_s, u"Hannah Koch 2 b"_s}
            << QStringList{u"2b Hannah Koch (3 Übungen)"_s};
        QTest::newRow("two children of the name with a class: it stays apart")
            << QStringList{u"Oskar"_s, u"Oskar 2b"_s, u"Oskar 3a"_s}
            << QStringList{u" Oskar"_s, u"2b Oskar"_s, u"3a Oskar"_s};
        QTest::newRow("another name stays apart") << QStringList{u"Finn S."_s, u"Finn Schwarz 2b"_s}
                                                  << QStringList{u" Finn S."_s, u"2b Finn Schwarz"_s};
        QTest::newRow("only without class: one child")
            << QStringList{u"Mara"_s, u"mara"_s} << QStringList{u" Mara (2 Übungen)"_s};
    }
    void practiceWithoutClassJoins() {
        QFETCH(QStringList, koepfe);
        QFETCH(QStringList, kinder);
        QTemporaryDir ordner;
        protocol::Klassenauswertung k;
        for (qsizetype i = 0; i < koepfe.size(); ++i) {
            protokolle::Werte w;
            w.kind = koepfe.at(i);
            w.aufgaben = static_cast<qint16>(10 + i); // no two the same protocol
            const QString pfad = ordner.filePath(u"%1.txt"_s.arg(i));
            QVERIFY(!protokolle::ablegen(pfad, protokolle::windows1252(w)).isEmpty());
            QVERIFY(k.hinzufuegen(pfad));
        }
        QStringList zeilen;
        for (const protocol::Tabellenzeile& z : protocol::jeKind(protocol::alle(k.laeufe())))
            zeilen << z.klasse + u' ' + protocol::zelle(z, protocol::Name);
        QCOMPARE(zeilen, kinder);
    }

    // The class list and the merged names of the folder decide who a practice belongs to.
    void classListAndAssignments_data() {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QByteArray>("zuordnung");
        QTest::addColumn<QStringList>("koepfe");
        QTest::addColumn<QStringList>("kinder");    // "class name practices" as the table has them
        QTest::addColumn<QStringList>("nochNicht"); // of the list, without practice
        QTest::newRow("no list: as before")
            << QByteArray() << QByteArray() << QStringList{u"Hannah Koch"_s, u"Lisa 2b"_s}
            << QStringList{u" Hannah Koch 1"_s, u"2b Lisa 1"_s} << QStringList{};
        QTest::newRow("the list's spelling, a child without practice")
            << "Lisa Berg;2b\nFinn Schwarz;2b\nMara Öz;2 B\n"_ba << QByteArray()
            << QStringList{u"lisa berg 2b"_s, u"LisaBerg 2 b"_s, u"Finn Schwarz 2b"_s}
            << QStringList{u"2b Finn Schwarz 1"_s, u"2b Lisa Berg 2"_s} << QStringList{u"Mara Öz 2b"_s};
        QTest::newRow("without class joins the listed child of the name")
            << "Hannah Koch;2b\n"_ba << QByteArray() << QStringList{u"Hannah Koch"_s, u"hannah koch"_s}
            << QStringList{u"2b Hannah Koch 2"_s} << QStringList{};
        QTest::newRow("two listed children of the name: without class stays apart")
            << "Oskar;2b\nOskar;3a\n"_ba << QByteArray() << QStringList{u"Oskar"_s, u"Oskar 3a"_s}
            << QStringList{u" Oskar 1"_s, u"3a Oskar 1"_s} << QStringList{u"Oskar 2b"_s};
        QTest::newRow("a short name and a typo assigned to a child")
            << "Finn Schwarz;2b\n"_ba
            << "# zugeordnet\nFinn S.;;Finn Schwarz;2b\nFin Schwartz;2b;Finn Schwarz;2b\n"_ba
            << QStringList{u"Finn S."_s, u"Fin Schwartz 2b"_s, u"Finn Schwarz 2 b"_s}
            << QStringList{u"2b Finn Schwarz 3"_s} << QStringList{};
        QTest::newRow("a row assigned to another row, no list")
            << QByteArray() << "Hannah;;Hannah Koch;2b\n"_ba << QStringList{u"Hannah"_s, u"Hannah Koch 2b"_s}
            << QStringList{u"2b Hannah Koch 2"_s} << QStringList{};
        QTest::newRow("assignments in a circle end")
            << QByteArray() << "A;2b;B;2b\nB;2b;A;2b\n"_ba << QStringList{u"A 2b"_s, u"B 2b"_s}
            << QStringList{u"2b A 1"_s, u"2b B 1"_s} << QStringList{};
    }
    void classListAndAssignments() {
        QFETCH(QByteArray, liste);
        QFETCH(QByteArray, zuordnung);
        QFETCH(QStringList, koepfe);
        QFETCH(QStringList, kinder);
        QFETCH(QStringList, nochNicht);
        QTemporaryDir ordner;
        if (!liste.isEmpty())
            QVERIFY(!protokolle::ablegen(ordner.filePath(protocol::klassenlistenname), liste).isEmpty());
        if (!zuordnung.isEmpty())
            QVERIFY(!protokolle::ablegen(ordner.filePath(protocol::zuordnungsname), zuordnung).isEmpty());
        for (qsizetype i = 0; i < koepfe.size(); ++i) {
            protokolle::Werte w;
            w.kind = koepfe.at(i);
            w.zusatzanzeigen = static_cast<qint16>(i); // no two the same protocol
            QVERIFY(!protokolle::ablegen(ordner.filePath(u"p%1.txt"_s.arg(i)), protokolle::windows1252(w))
                         .isEmpty());
        }
        protocol::Leseauftrag auftrag;
        auftrag.ordner = {ordner.path()};
        const protocol::Leseergebnis gelesen = protocol::einlesen(auftrag);
        QCOMPARE(gelesen.listenmeldungen, QStringList());
        // Neither list is read as a protocol.
        QCOMPARE(gelesen.auswertung.nichtGelesen().size(), 0);
        const protocol::Auswahl alle = protocol::alle(gelesen.auswertung.laeufe());
        QStringList zeilen;
        for (const protocol::Tabellenzeile& z : protocol::jeKind(alle))
            zeilen << u"%1 %2 %3"_s.arg(z.klasse, z.name).arg(z.laeufe.size());
        QCOMPARE(zeilen, kinder);
        QStringList ohne;
        for (const protocol::Listenkind& k :
             protocol::nochNichtGeuebt(gelesen.auswertung.klassenliste(), alle))
            ohne << k.name + u' ' + k.klasse;
        QCOMPARE(ohne, nochNicht);
    }

    // The periods a teacher picks on a day, and the heading that names them with the classes.
    void periodHeadings_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("seit");
        QTest::addColumn<QStringList>("klassen");
        QTest::addColumn<QString>("ueberschrift");
        const QDate sonntag(2026, 12, 13);
        QTest::newRow("all, one class") << int(protocol::Zeitraumart::Alle) << sonntag << QDate()
                                        << QStringList{u"2b"_s, u"2b"_s} << u"Klasse 2b"_s;
        QTest::newRow("this week on its Sunday, Monday to Sunday")
            << int(protocol::Zeitraumart::DieseWoche) << sonntag << QDate() << QStringList{u"2b"_s}
            << u"Klasse 2b, 07.12.2026 bis 13.12.2026"_s;
        QTest::newRow("this week on its Monday")
            << int(protocol::Zeitraumart::DieseWoche) << QDate(2026, 12, 7) << QDate() << QStringList{u"2b"_s}
            << u"Klasse 2b, 07.12.2026 bis 13.12.2026"_s;
        QTest::newRow("four weeks over the turn of the year: 28 days")
            << int(protocol::Zeitraumart::VierWochen) << QDate(2027, 1, 10) << QDate()
            << QStringList{u"3a"_s, u"2b"_s} << u"Klassen 2b und 3a, 14.12.2026 bis 10.01.2027"_s;
        QTest::newRow("since a day, three classes in German order")
            << int(protocol::Zeitraumart::Seit) << sonntag << QDate(2026, 12, 1)
            << QStringList{u"10a"_s, u"2b"_s, u"3a"_s}
            << u"Klassen 2b, 3a und 10a, 01.12.2026 bis 13.12.2026"_s;
        QTest::newRow("no class named") << int(protocol::Zeitraumart::DieseWoche) << sonntag << QDate()
                                        << QStringList{QString()} << u"07.12.2026 bis 13.12.2026"_s;
        QTest::newRow("nothing at all")
            << int(protocol::Zeitraumart::Alle) << sonntag << QDate() << QStringList{} << QString();
    }
    void periodHeadings() {
        QFETCH(int, art);
        QFETCH(QDate, heute);
        QFETCH(QDate, seit);
        QFETCH(QStringList, klassen);
        QFETCH(QString, ueberschrift);
        const protocol::Zeitraum z =
            protocol::zeitraumFuer(static_cast<protocol::Zeitraumart>(art), heute, seit);
        QCOMPARE(protocol::ueberschrift(klassen, z), ueberschrift);
        // Both days belong to the period.
        if (z.von.isValid()) {
            QVERIFY(z.enthaelt(z.von) && z.enthaelt(z.bis));
            QVERIFY(!z.enthaelt(z.von.addDays(-1)) && !z.enthaelt(z.bis.addDays(1)));
        }
    }

    // What the JSON report tells of the class list: each child, those without practice with
    // "practices": 0, and the names merged into a child; a period counts only its days.
    void jsonClassListAndPeriod() {
        QTemporaryDir ordner;
        QVERIFY(
            !protokolle::ablegen(ordner.filePath(protocol::klassenlistenname), "Lisa Berg;2b\nMara;2b\n"_ba)
                 .isEmpty());
        const auto ablegen = [&](const QString& datei, const QString& kind, const QDate& tag, qint16 n) {
            protokolle::Werte w;
            w.kind = kind;
            w.zusatzanzeigen = n;
            return !protokolle::ablegen(ordner.filePath(datei), protokolle::windows1252(w),
                                        QDateTime(tag, QTime(10, 0)))
                        .isEmpty();
        };
        QVERIFY(ablegen(u"a.txt"_s, u"Lisa Berg 2b"_s, QDate(2025, 3, 3), 1));
        QVERIFY(ablegen(u"b.txt"_s, u"lisa berg"_s, QDate(2025, 3, 10), 2));
        QVERIFY(ablegen(u"c.txt"_s, u"Mara 2b"_s, QDate(2025, 3, 17), 3));
        protocol::Leseauftrag auftrag;
        auftrag.ordner = {ordner.path()};
        const protocol::Klassenauswertung k = protocol::einlesen(auftrag).auswertung;

        const auto kinder = [&](const protocol::Zeitraum& zeitraum) {
            QBuffer puffer;
            puffer.open(QIODevice::WriteOnly);
            protocol::berichtJson(puffer, k, protocol::grund, zeitraum);
            QStringList text;
            for (const QJsonValue& kind :
                 QJsonDocument::fromJson(puffer.data()).object()[u"children"_s].toArray()) {
                QStringList namen;
                for (const QJsonValue& n : kind[u"names"_s].toArray())
                    namen << n.toString();
                text << u"%1 %2: %3 [%4]"_s.arg(kind[u"child"_s].toString(), kind[u"class"_s].toString())
                            .arg(kind[u"practices"_s].toInt())
                            .arg(namen.join(u", "_s));
            }
            return text;
        };
        QCOMPARE(kinder({}),
                 (QStringList{u"Lisa Berg 2b: 2 [lisa berg, Lisa Berg 2b]"_s, u"Mara 2b: 1 [Mara 2b]"_s}));
        QCOMPARE(kinder({QDate(2025, 3, 10), QDate(2025, 3, 10)}),
                 (QStringList{u"Lisa Berg 2b: 1 [lisa berg]"_s, u"Mara 2b: 0 []"_s}));
        QCOMPARE(kinder({QDate(2025, 3, 11), {}}),
                 (QStringList{u"Mara 2b: 1 [Mara 2b]"_s, u"Lisa Berg 2b: 0 []"_s}));
        QCOMPARE(kinder({{}, QDate(2025, 3, 2)}), (QStringList{u"Lisa Berg 2b: 0 []"_s, u"Mara 2b: 0 []"_s}));
    }

    // The same protocol saved twice counts once; the copy is named with the file it copies,
    // also when the copy is read first or the files are read again.
    void sameProtocolCountsOnce() {
        QTemporaryDir ordner;
        protokolle::Werte w = dreiFehler();
        const QByteArray bytes = protokolle::windows1252(w);
        const QDateTime elfUhr(QDate(2025, 3, 3), QTime(11, 15));
        QVERIFY(!protokolle::ablegen(ordner.filePath(u"Lisa 3b.txt"_s), bytes, elfUhr).isEmpty());
        QVERIFY(
            !protokolle::ablegen(ordner.filePath(u"Lisa 3b (2).txt"_s), bytes, elfUhr.addSecs(60)).isEmpty());
        // Same counts, other lines; and the same lines under another name: both count.
        protokolle::Werte andereZeile = w;
        andereZeile.eintraege[2] = u"Zuker (Zucker)"_s;
        QVERIFY(
            !protokolle::ablegen(ordner.filePath(u"Lisa 3b (3).txt"_s), protokolle::windows1252(andereZeile))
                 .isEmpty());
        protokolle::Werte anderesKind = w;
        anderesKind.kind = u"Noah 3b"_s;
        QVERIFY(!protokolle::ablegen(ordner.filePath(u"Noah 3b.txt"_s), protokolle::windows1252(anderesKind),
                                     elfUhr)
                     .isEmpty());
        // In UTF-8 it is still the same protocol.
        QVERIFY(!protokolle::ablegen(ordner.filePath(u"Noah 3b (2).txt"_s), protokolle::utf8(anderesKind),
                                     elfUhr.addSecs(120))
                     .isEmpty());

        protocol::Leseauftrag auftrag;
        auftrag.ordner = {ordner.path()};
        protocol::Leseergebnis gelesen = protocol::einlesen(auftrag);
        for (int mal = 0; mal < 2; ++mal) {
            const protocol::Klassenauswertung& k = gelesen.auswertung;
            QCOMPARE(k.laeufe().size(), 3);
            QStringList doppelt;
            for (const protocol::Doppelt& d : k.doppelte())
                doppelt << QFileInfo(d.datei).fileName() + u": "_s + protocol::doppeltText(d);
            QCOMPARE(doppelt, (QStringList{u"Lisa 3b (2).txt: gleiches Protokoll wie „Lisa 3b.txt“"_s,
                                           u"Noah 3b (2).txt: gleiches Protokoll wie „Noah 3b.txt“"_s}));
            const QList<protocol::Tabellenzeile> kinder = protocol::jeKind(protocol::alle(k.laeufe()));
            QCOMPARE(kinder.size(), 2);
            QCOMPARE(kinder.at(0).zahlen.fehler, 6);

            const QJsonArray json =
                QJsonDocument::fromJson(bericht(k)).object().value(u"duplicates"_s).toArray();
            QCOMPARE(json.size(), 2);
            QCOMPARE(json.at(0)[u"file"_s].toString(), ordner.filePath(u"Lisa 3b (2).txt"_s));
            QCOMPARE(json.at(0)[u"same_as"_s].toString(), ordner.filePath(u"Lisa 3b.txt"_s));

            auftrag.bisher = gelesen.auswertung;
            auftrag.neu = true;
            gelesen = protocol::einlesen(auftrag);
        }
    }

    // A line after the counts is an error line only when it has the shape of one; any other
    // line is a note, kept and counted nowhere.
    void entryOrNote_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("eintrag");
        QTest::addColumn<bool>("auswertbar");
        QTest::newRow("error line") << u"Hunt (Hund)"_s << true << true;
        QTest::newRow("error line with blanks in the task")
            << u"Der Hund bellt, (Der Hund bellt!)"_s << true << true;
        QTest::newRow("closing bracket lost") << u"Hx (Haus"_s << true << false;
        QTest::newRow("start is not the task's") << u"Mx (Haus)"_s << true << false;
        QTest::newRow("the right letter") << u"Ha (Haus)"_s << true << false;
        QTest::newRow("teacher's note") << u"Hat heute sehr konzentriert gearbeitet."_s << false << false;
        QTest::newRow("child's note") << u"Das war schwer!"_s << false << false;
        QTest::newRow("note with a bracket") << u"Wir waren heute im Zoo (mit Papa)"_s << false << false;
        QTest::newRow("no blank before the bracket") << u"Hx(Haus)"_s << false << false;
        QTest::newRow("empty brackets") << u"H ()"_s << false << false;
    }
    void entryOrNote() {
        QFETCH(QString, zeile);
        QFETCH(bool, eintrag);
        QFETCH(bool, auswertbar);
        protocol::Protokoll p;
        p.kind = u"Lisa 3 b"_s;
        p.eintraege = {zeile};
        const protocol::Laufprotokoll u = protocol::laufAus(u"a.txt"_s, {}, p);
        QCOMPARE(u.eintraege.size(), eintrag ? 1 : 0);
        QCOMPARE(u.notizen, eintrag ? QStringList() : QStringList{zeile});
        const protocol::Profil profil = protocol::profil({&u});
        QCOMPARE(profil.eintraege, eintrag ? 1 : 0);
        QCOMPARE(profil.anzahl.constLast(), eintrag && !auswertbar ? 1 : 0);
    }

    // Words, names and classes as German readers expect them, not by character code.
    void germanOrder() {
        protocol::Protokoll p;
        p.eintraege = {u"Zx (Zug)"_s, u"Uhx (Uhr)"_s, u"Üx (Überraschung)"_s, u"Ax (Apfel)"_s,
                       u"Äx (Ärger)"_s};
        QList<protocol::Laufprotokoll> laeufe;
        for (const QString& kind :
             {u"Zoe 2b"_s, u"Ömer 2b"_s, u"Olga 2b"_s, u"Anna 10a"_s, u"Ben 2a"_s, u"Ärne 2b"_s}) {
            p.kind = kind;
            laeufe << protocol::laufAus(kind, {}, p);
        }
        const protocol::Auswahl alle = protocol::alle(laeufe);
        QStringList woerter;
        for (const protocol::Fehlerwort& w : protocol::fehlerwoerter(alle))
            woerter << w.wort;
        const QStringList deutsch{u"Apfel"_s, u"Ärger"_s, u"Überraschung"_s, u"Uhr"_s, u"Zug"_s};
        QCOMPARE(woerter, deutsch);
        const qsizetype sonstige = protocol::fehlerarten().size() - 1;
        QCOMPARE(protocol::profil(alle).woerter.at(sonstige), deutsch);
        QStringList kinder;
        for (const protocol::Tabellenzeile& z : protocol::jeLauf(alle))
            kinder << z.klasse + u' ' + z.name;
        QCOMPARE(kinder, (QStringList{u"2a Ben"_s, u"2b Ärne"_s, u"2b Olga"_s, u"2b Ömer"_s, u"2b Zoe"_s,
                                      u"10a Anna"_s}));
    }

    // Each protocol as "header: error line; error line", each exercise as "folder: category: words".
    // Without a bank: only the child's own words.
    void exercisesPerChild_data() {
        QTest::addColumn<QStringList>("protokolle");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("most errors first, ties in German order")
            << QStringList{u"Lisa 3b: Zx (Zug); Bx (Baum); Ax (Apfel); Bx (Baum); Ox (Obst)"_s} << 15
            << QStringList{u"Lisa 3b: keine: Baum, Apfel, Obst, Zug"_s};
        QTest::newRow("one child under several spellings, named as it writes itself most")
            << QStringList{u"Noah 2b: Hx (Haus)"_s, u"noah 2 B: Hx (Haus); Bx (Baum)"_s,
                           u"Noah  2b: Bx (Baum); Bx (Baum)"_s}
            << 15 << QStringList{u"Noah 2b: keine: Baum, Haus"_s};
        QTest::newRow("children by class and name, each with its own words")
            << QStringList{u"Ömer 2b: Hx (Haus)"_s, u"Ben 2b: Bx (Baum)"_s, u"Ben 2a: Zx (Zug)"_s} << 15
            << QStringList{u"Ben 2a: keine: Zug"_s, u"Ben 2b: keine: Baum"_s, u"Ömer 2b: keine: Haus"_s};
        QTest::newRow("words that cannot be practised left out")
            << QStringList{u"Mia 4a: Sx (Straßen-Bahn); Dx (Donaudampfschifffahrt); Mx (Maus)"_s} << 15
            << QStringList{u"Mia 4a: keine: Maus"_s};
        QTest::newRow("no exercise without a word to practise")
            << QStringList{u"Mia 4a: Sx (Straßen-Bahn); Hx (Haus"_s, u"Tom 4a:"_s} << 15 << QStringList{};
        QTest::newRow("the length cuts, most errors first")
            << QStringList{u"Lisa 3b: Zx (Zug); Bx (Baum); Ax (Apfel); Bx (Baum)"_s} << 2
            << QStringList{u"Lisa 3b: keine: Baum, Apfel"_s};
        QTest::newRow("the weakest category only")
            << QStringList{u"Lisa 3b: Hüte (Hütte); Spil (Spiel); Hüte (Hütte); Tele (Teller); Hx (Haus)"_s}
            << 15 << QStringList{u"Lisa 3b: Doppelte Mitlaute: Hütte, Teller"_s};
        QTest::newRow("of two categories as weak, the first in the reports' order")
            << QStringList{u"Lisa 3b: Spil (Spiel); Hüte (Hütte)"_s} << 15
            << QStringList{u"Lisa 3b: ie: Spiel"_s};
        QTest::newRow("a word of the same letters in other case once")
            << QStringList{u"Lisa 3b: Sone (Sonne); sone (sonne); sone (sonne)"_s} << 15
            << QStringList{u"Lisa 3b: Doppelte Mitlaute: sonne"_s};
        QTest::newRow("two children, one folder name")
            << QStringList{u"Ben* 2b: Bx (Baum)"_s, u"Ben? 2b: Hx (Haus)"_s} << 15
            << QStringList{u"Ben_ 2b: keine: Haus"_s, u"Ben_ 2b (2): keine: Baum"_s};
    }
    void exercisesPerChild() {
        QFETCH(QStringList, protokolle);
        QFETCH(int, laenge);
        QFETCH(QStringList, erwartet);
        QCOMPARE(uebungenJeKind(protokolle, laenge, {}), erwartet);
    }

    // With the bank: the words in which the child missed the spelling of its weakest category
    // first; words in which it over-used it come as words without it, with the bank's contrast
    // words; then the bank of that category at the child's level fills up to the length.
    void exercisesFilledFromTheBank_data() {
        QTest::addColumn<QString>("protokoll");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("missed words first, then the bank of the category and level")
            << u"Lisa 2b: Hüte (Hütte); Hüte (Hütte); Tele (Teller); Spil (Spiel)"_s << 5
            << u"Lisa 2b: Doppelte Mitlaute: Hütte, Teller, Mutter, Schule, Sonne"_s;
        QTest::newRow("an over-used word comes after the missed ones, as a word without the spelling")
            << u"Tom 2b: Brudd (Bruder); Hüte (Hütte)"_s << 5
            << u"Tom 2b: Doppelte Mitlaute: Hütte, Bruder, Schule, Mutter, Sonne"_s;
        QTest::newRow("mostly over-used: contrast words of the bank first, shorter when the bank runs out")
            << u"Ben 2b: Brudd (Bruder)"_s << 5
            << u"Ben 2b: Doppelte Mitlaute: Bruder, Schule, Mutter, Sonne"_s;
        QTest::newRow("a word of the bank the child got wrong comes once")
            << u"Mia 2b: sone (sonne)"_s << 15 << u"Mia 2b: Doppelte Mitlaute: sonne, Mutter, Schule"_s;
        QTest::newRow("class 3/4 takes the words of 3/4")
            << u"Ida 3a: Gewite (Gewitter); Gewite (Gewitter); Spil (Spiel)"_s << 15
            << u"Ida 3a: Doppelte Mitlaute: Gewitter, Zimmer"_s;
        QTest::newRow("the length holds for the bank too") << u"Lisa 2b: Hüte (Hütte); Tele (Teller)"_s << 2
                                                           << u"Lisa 2b: Doppelte Mitlaute: Hütte, Teller"_s;
    }
    void exercisesFilledFromTheBank() {
        QFETCH(QString, protokoll);
        QFETCH(int, laenge);
        QFETCH(QString, erwartet);
        QList<protocol::Bankwort> bank =
            protocol::wortschatzLesen("[Doppelte Mitlaute]\nSonne\nMutter\nSchule | Kontrastwort\n"
                                      "[ie]\nBiene\nTiger | Kontrastwort\n",
                                      protocol::Stufe::Klasse12, u"a.txt"_s)
                .woerter;
        bank << protocol::wortschatzLesen("[Doppelte Mitlaute]\nZimmer\nGewitter\n",
                                          protocol::Stufe::Klasse34, u"b.txt"_s)
                    .woerter;
        QCOMPARE(uebungenJeKind({protokoll}, laenge, bank), QStringList{erwartet});
    }

    // A large bank: the exercise has the length asked for, no word twice, and the same child gets
    // the same words again.
    void exerciseLengthFromTheShippedBank() {
        const QList<protocol::Bankwort> bank =
            protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ)).woerter;
        const QStringList protokolle{u"Lisa 2b: Hüte (Hütte); Brudd (Bruder); Sone (Sonne)"_s};
        for (const int laenge : {1, 10, 15, 20}) {
            const QStringList uebung = uebungenJeKind(protokolle, laenge, bank);
            QCOMPARE(uebung.size(), 1);
            const QStringList woerter = uebung.first().section(u": "_s, 2).split(u", "_s);
            QCOMPARE(woerter.size(), laenge);
            QStringList gefaltet;
            for (const QString& w : woerter)
                gefaltet << w.toCaseFolded();
            gefaltet.removeDuplicates();
            QCOMPARE(gefaltet.size(), laenge);
            QCOMPARE(uebungenJeKind(protokolle, laenge, bank), uebung);
        }
    }

    // Each child's exercise into a folder of its own, under a name of the day; a second run the
    // same day gets the next free name, a link of a child's name is never entered.
    void exercisesIntoEachChildsFolder() {
        QTemporaryDir ziel;
        QTemporaryDir draussen;
        QVERIFY(QFile::link(draussen.path(), ziel.filePath(u"Tom 3b"_s)));
        const QList<protocol::Kinduebung> kinder{
            {u"Lisa"_s, u"3b"_s, -1, {u"Haus"_s, u"Baum"_s}, u"Lisa 3b"_s},
            {u"Tom"_s, u"3b"_s, -1, {u"Zug"_s}, u"Tom 3b"_s}};
        const QDate tag(2026, 12, 13);
        QCOMPARE(protocol::meineWoerterDatei(tag), u"Meine Wörter 13.12.mvl"_s);
        QStringList stand;
        for (int lauf = 0; lauf < 2; ++lauf)
            for (const ui::Ablageergebnis& e :
                 protocol::kinduebungenAblegen(kinder, ziel.path(), tag).dateien)
                stand << e.name + u' ' + QString::number(static_cast<int>(e.stand));
        const auto n = [](ui::Abgelegt a) { return QString::number(static_cast<int>(a)); };
        QCOMPARE(stand, (QStringList{u"Lisa 3b/Meine Wörter 13.12.mvl "_s + n(ui::Abgelegt::Geschrieben),
                                     u"Tom 3b/Meine Wörter 13.12.mvl "_s + n(ui::Abgelegt::KeinOrdner),
                                     u"Lisa 3b/Meine Wörter 13.12 (2).mvl "_s + n(ui::Abgelegt::Geschrieben),
                                     u"Tom 3b/Meine Wörter 13.12.mvl "_s + n(ui::Abgelegt::KeinOrdner)}));
        QCOMPARE(QDir(draussen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        const ui::Dateiinhalt lisa = ui::dateiLesen(ziel.filePath(u"Lisa 3b/Meine Wörter 13.12.mvl"_s), 1000);
        QCOMPARE(exercise::aufgabenLesen(lisa.bytes).aufgaben, (QStringList{u"Haus"_s, u"Baum"_s}));
    }

    void childFolderName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("name and class") << u"Jürgen Groß"_s << u"3b"_s << u"Jürgen Groß 3b"_s;
        QTest::newRow("no class") << u"Lisa"_s << QString() << u"Lisa"_s;
        QTest::newRow("no name, no class") << QString() << QString() << u"Ohne Namen"_s;
        QTest::newRow("folder separators") << u"Anna/Lena\\B"_s << u"2a"_s << u"Anna_Lena_B 2a"_s;
        QTest::newRow("characters Windows forbids") << u"Max:*?\"<>|"_s << u"4c"_s << u"Max_______ 4c"_s;
        QTest::newRow("control characters") << u"Tim\tB\x1b[2J\u0085"_s << u"1a"_s << u"Tim_B_[2J_ 1a"_s;
        QTest::newRow("leading dots, as of a hidden folder or the folder above")
            << u"..Ben.k"_s << u"2b"_s << u"__Ben.k 2b"_s;
        // Within 255 bytes with room for " (10000)": 255 - 8 - 1 - 3.
        QTest::newRow("a very long name cut")
            << QString(300, u'a') << u"2b"_s << QString(243, u'a') + u" 2b"_s;
        QTest::newRow("90 CJK characters cut by bytes")
            << QString(90, QChar(0x5B66)) << u"2b"_s << QString(81, QChar(0x5B66)) + u" 2b"_s;
        QTest::newRow("an emoji at the cut is left out whole")
            << QString(80, QChar(0x5B66)) + u"\U0001F600"_s.repeated(3) << u"2b"_s
            << QString(80, QChar(0x5B66)) + u" 2b"_s;
        QTest::newRow("bidi override and isolate left out")
            << u"Lisa\u202Etxt.exe\u2066x\u2069"_s << u"3\u200Fb"_s << u"Lisatxt.exex 3b"_s;
        QTest::newRow("half a character left out") << u"Li\xD83Dsa"_s << u"3b"_s << u"Lisa 3b"_s;
        QTest::newRow("a line separator") << u"Li\u2028sa"_s << u"3b"_s << u"Li_sa 3b"_s;
    }
    void childFolderName() {
        QFETCH(QString, name);
        QFETCH(QString, klasse);
        QFETCH(QString, ordner);
        QCOMPARE(protocol::kindordner(name, klasse), ordner);
        QVERIFY((ordner + u" (10000)"_s).toUtf8().size() <= ui::hoechsteNamensbytes);
    }

    void classesAndDays_data() {
        QTest::addColumn<QStringList>("kinder");
        QTest::addColumn<QList<QDate>>("tage");
        QTest::addColumn<QString>("titel");
        QTest::newRow("one class, one year")
            << QStringList{u"Noah 2b"_s, u"Lea 2 b"_s} << QList<QDate>{QDate(2025, 3, 21), QDate(2025, 2, 24)}
            << u"Klasse 2b, 24.02.–21.03.2025"_s;
        QTest::newRow("two classes, one day")
            << QStringList{u"Noah 2b"_s, u"Lea 2a"_s} << QList<QDate>{QDate(2025, 3, 3), QDate(2025, 3, 3)}
            << u"Klassen 2a, 2b, 03.03.2025"_s;
        QTest::newRow("over new year")
            << QStringList{u"Noah 2b"_s, u"Lea 2b"_s} << QList<QDate>{QDate(2024, 12, 15), QDate(2025, 1, 10)}
            << u"Klasse 2b, 15.12.2024–10.01.2025"_s;
        QTest::newRow("10a after 2b")
            << QStringList{u"Noah 10a"_s, u"Lea 2b"_s} << QList<QDate>{QDate(2025, 3, 3), QDate(2025, 3, 4)}
            << u"Klassen 2b, 10a, 03.03.–04.03.2025"_s;
        QTest::newRow("no class typed")
            << QStringList{u"Noah"_s} << QList<QDate>{QDate(2025, 3, 3)} << u"03.03.2025"_s;
    }
    void classesAndDays() {
        QFETCH(QStringList, kinder);
        QFETCH(QList<QDate>, tage);
        QFETCH(QString, titel);
        QList<protocol::Laufprotokoll> laeufe;
        for (qsizetype i = 0; i < kinder.size(); ++i) {
            protocol::Protokoll p;
            p.kind = kinder.at(i);
            laeufe << protocol::laufAus(p.kind, QDateTime(tage.at(i), QTime(10, 0)), p);
        }
        QCOMPARE(protocol::klassenUndZeitraum(protocol::alle(laeufe)), titel);
    }

    // The walk takes what lies in the folder, once: a link out of it or round in a circle is not
    // followed, a name that is no UTF-8 keeps its bytes, and a pipe is listed for the reader to
    // refuse. The same file under two names is read once.
    void walkStaysInside() {
        Rohordner ordner;
        QTemporaryDir draussen;
        const QString protokoll =
            protokolle::ablegen(ordner.filePath(u"a.txt"_s), protokolle::windows1252(dreiFehler()));
        QVERIFY(QDir(ordner.path()).mkdir(u"sub"_s));
        // Each file another protocol, so that none counts as a copy of another.
        const auto anderes = [](qint16 zusatzanzeigen) {
            protokolle::Werte w = dreiFehler();
            w.zusatzanzeigen = zusatzanzeigen;
            return protokolle::windows1252(w);
        };
        protokolle::ablegen(ordner.filePath(u"sub/b.txt"_s), anderes(4));
        protokolle::ablegen(draussen.filePath(u"c.txt"_s), anderes(5));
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
        protokolle::ablegen(ordner.filePath(u"kopie.txt"_s), anderes(6));
        QVERIFY(::rename(QFile::encodeName(ordner.filePath(u"kopie.txt"_s)).constData(), roh.constData()) ==
                0);

        QList<protocol::Protokollpfad> dateien;
        QVERIFY2(mitFrist({ordner.filePath(u"rohr.txt"_s)},
                          [&] { dateien = protocol::protokolldateien(ordner.path()); }),
                 "the walk blocked");
        QStringList namen;
        for (const protocol::Protokollpfad& d : std::as_const(dateien))
            namen << d.pfad.mid(ordner.path().size() + 1);
        QCOMPARE(namen, (QStringList{u"a.txt"_s, u"bad\xDCFF.txt"_s, u"hart.txt"_s, u"innen/b.txt"_s,
                                     u"rohr.txt"_s, u"zum-rohr.txt"_s}));

        protocol::Klassenauswertung k;
        int neu = 0;
        QVERIFY2(mitFrist({ordner.filePath(u"rohr.txt"_s)},
                          [&] {
                              for (const protocol::Protokollpfad& datei : std::as_const(dateien))
                                  neu += k.hinzufuegen(datei) ? 1 : 0;
                          }),
                 "reading blocked");
        QCOMPARE(neu, 4);
        QCOMPARE(k.laeufe().size(), 3);
        QCOMPARE(k.laeufe().at(1).datei, dateien.at(1).pfad);
        QVERIFY(k.laeufe().at(1).datum.isValid());
        QCOMPARE(k.nichtGelesen().size(), 1);
        QCOMPARE(protocol::grund(k.nichtGelesen().at(0).ergebnis),
                 u"Das ist keine Datei, sondern eine benannte Pipe (FIFO)."_s);
    }

    // A name swapped after the walk looked at it is not followed: the file read is the one the
    // walk saw inside the folder, or nothing, and the name is listed with why.
    void swappedNameIsNotFollowed_data() {
        QTest::addColumn<QString>("tausch");
        QTest::addColumn<QStringList>("gelesen");
        QTest::addColumn<QStringList>("nichtGelesen"); // "name: reason"

        const QString ausgetauscht = u"Die Datei wurde ausgetauscht, während der Ordner gelesen wurde. Lesen "
                                     u"Sie den Ordner noch einmal."_s;
        QTest::newRow("nothing swapped")
            << u"nichts"_s << QStringList{u"Ben"_s, u"Lisa"_s, u"Tom"_s} << QStringList();
        QTest::newRow("file swapped for a link out") << u"datei-verweis"_s << QStringList{u"Ben"_s, u"Tom"_s}
                                                     << QStringList{u"a.txt: "_s + ausgetauscht};
        QTest::newRow("folder swapped for a link out")
            << u"ordner-verweis"_s << QStringList{u"Lisa"_s}
            << QStringList{u"sub/b.txt: "_s + ausgetauscht, u"verweis.txt: "_s + ausgetauscht};
        QTest::newRow("link inside turned outwards reads what it led to")
            << u"verweis-umgebogen"_s << QStringList{u"Ben"_s, u"Lisa"_s, u"Tom"_s} << QStringList();
        QTest::newRow("file replaced by another")
            << u"neue-datei"_s << QStringList{u"Ben"_s, u"Tom"_s} << QStringList{u"a.txt: "_s + ausgetauscht};
        QTest::newRow("file swapped for a pipe")
            << u"rohr"_s << QStringList{u"Ben"_s, u"Tom"_s} << QStringList{u"a.txt: "_s + ausgetauscht};
        QTest::newRow("file gone") << u"weg"_s << QStringList{u"Ben"_s, u"Tom"_s}
                                   << QStringList{u"a.txt: Die Datei gibt es nicht."_s};
    }
    void swappedNameIsNotFollowed() {
        QFETCH(QString, tausch);
        QFETCH(QStringList, gelesen);
        QFETCH(QStringList, nichtGelesen);
        QTemporaryDir ordner;
        QTemporaryDir draussen;
        const auto protokoll = [](const QString& kind) {
            protokolle::Werte w = dreiFehler();
            w.kind = kind + u" 3 b"_s;
            return protokolle::windows1252(w);
        };
        const auto pfad = [&](const QString& name) { return ordner.filePath(name); };
        protokolle::ablegen(pfad(u"a.txt"_s), protokoll(u"Lisa"_s));
        QVERIFY(QDir(ordner.path()).mkdir(u"sub"_s));
        protokolle::ablegen(pfad(u"sub/b.txt"_s), protokoll(u"Tom"_s));
        protokolle::ablegen(pfad(u"sub/b.dat"_s), protokoll(u"Ben"_s));
        QVERIFY(QFile::link(pfad(u"sub/b.dat"_s), pfad(u"verweis.txt"_s)));
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"b.dat"_s})
            protokolle::ablegen(draussen.filePath(name), protokoll(u"Fremd"_s));

        const QList<protocol::Protokollpfad> dateien = protocol::protokolldateien(ordner.path());
        QCOMPARE(dateien.size(), 3);
        if (tausch == u"datei-verweis"_s) {
            QVERIFY(QFile::remove(pfad(u"a.txt"_s)));
            QVERIFY(QFile::link(draussen.filePath(u"a.txt"_s), pfad(u"a.txt"_s)));
        } else if (tausch == u"ordner-verweis"_s) {
            QVERIFY(QDir(ordner.path()).rename(u"sub"_s, u"alt"_s));
            QVERIFY(QFile::link(draussen.path(), pfad(u"sub"_s)));
        } else if (tausch == u"verweis-umgebogen"_s) {
            QVERIFY(QFile::remove(pfad(u"verweis.txt"_s)));
            QVERIFY(QFile::link(draussen.filePath(u"b.dat"_s), pfad(u"verweis.txt"_s)));
        } else if (tausch == u"neue-datei"_s) {
            protokolle::ablegen(pfad(u"a.txt"_s), protokoll(u"Neu"_s));
        } else if (tausch == u"rohr"_s) {
            QVERIFY(QFile::remove(pfad(u"a.txt"_s)));
            QVERIFY(rohrAnlegen(pfad(u"a.txt"_s)));
        } else if (tausch == u"weg"_s) {
            QVERIFY(QFile::remove(pfad(u"a.txt"_s)));
        }

        protocol::Klassenauswertung k;
        QVERIFY2(mitFrist({pfad(u"a.txt"_s)},
                          [&] {
                              for (const protocol::Protokollpfad& datei : dateien)
                                  k.hinzufuegen(datei);
                          }),
                 "reading blocked");
        QStringList namen;
        for (const protocol::Laufprotokoll& u : k.laeufe())
            namen << u.name;
        namen.sort();
        QCOMPARE(namen, gelesen);
        QStringList gruende;
        for (const protocol::NichtGelesen& n : k.nichtGelesen())
            gruende << n.datei.mid(ordner.path().size() + 1) + u": "_s + protocol::grund(n.ergebnis);
        QCOMPARE(gruende, nichtGelesen);
    }

    // Sums of any number of protocols are 64-bit, and a long time is shown in hours.
    void sumsDoNotOverflow() {
        protocol::Protokoll p;
        p.kind = u"Lisa 3 b"_s;
        p.zahlen = {32767 * 60 + 59, 32767, 32767, 0, 32767, 32767};
        const protocol::Laufprotokoll u = protocol::laufAus(u"a.txt"_s, {}, p);
        const protocol::Auswahl viele(70000, &u);
        const QList<protocol::Tabellenzeile> kinder = protocol::jeKind(viele);
        QCOMPARE(kinder.size(), 1);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::Uebungszeit), u"38229313:53:20"_s);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::Aufgaben), u"2293690000"_s);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::Name), u"Lisa (70000 Übungen)"_s);
        QCOMPARE(protocol::zelle(kinder.at(0), protocol::FehlerJeAufgabe), u"10,0"_s);
    }

    void duration_data() {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0LL << u"00:00"_s;
        QTest::newRow("as the protocol writes it") << 455LL << u"07:35"_s;
        QTest::newRow("just below an hour") << 3599LL << u"59:59"_s;
        QTest::newRow("an hour") << 3600LL << u"1:00:00"_s;
        QTest::newRow("100 minutes and 5 seconds") << 6005LL << u"1:40:05"_s;
        QTest::newRow("hours of four digits") << 1234LL * 3600 + 5 * 60 + 9 << u"1234:05:09"_s;
    }
    void duration() {
        QFETCH(qint64, sekunden);
        QFETCH(QString, text);
        QCOMPARE(protocol::dauer(sekunden), text);
    }

    // A cell that a spreadsheet would take for a formula is shown as text.
    void csvField_data() {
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
    void csvField() {
        QFETCH(QString, text);
        QFETCH(QString, feld);
        QCOMPARE(protocol::csvFeld(text), feld);
    }

    void csv() {
        protocol::Tabellenzeile a;
        a.name = u"Jana; \"JJ\""_s;
        a.klasse = u"3b"_s;
        a.datum = QDateTime(QDate(2026, 12, 1), QTime(8, 5));
        a.zahlen = {455, 12, 9, 3, 4, 2};
        a.notizen = {u"müde"_s, u"Brille vergessen"_s};
        protocol::Tabellenzeile b;
        b.name = u"Ömer"_s;
        b.klasse = u"4a"_s;
        b.datum = QDateTime(QDate(2026, 12, 2), QTime(13, 45));
        b.zahlen = {60, 3, 3, 0, 0, 0};
        QCOMPARE(protocol::tabelleCsv({a, b}),
                 QByteArray("\xEF\xBB\xBF"
                            "Name;Klasse;Datum;\xC3\x9C"
                            "bungszeit;Aufgaben;fehlerfrei;mit Fehler;Fehler;Zusatzanzeigen;Fehler je "
                            "10 Aufgaben;Notizen\r\n"
                            "\"Jana; \"\"JJ\"\"\";3b;01.12.2026 08:05;07:35;12;9;3;4;2;3,3;m\xC3\xBC"
                            "de / Brille vergessen\r\n"
                            "\xC3\x96mer;4a;02.12.2026 13:45;01:00;3;3;0;0;0;0;\r\n"));
    }

    void json() {
        QTemporaryDir ordner;
        protokolle::ablegen(ordner.filePath(u"a.txt"_s), protokolle::windows1252(dreiFehler()));
        protokolle::ablegen(ordner.filePath(u"b.txt"_s), "kein Protokoll");
        protocol::Klassenauswertung k;
        for (const protocol::Protokollpfad& datei : protocol::protokolldateien(ordner.path()))
            k.hinzufuegen(datei);
        QJsonParseError fehler;
        const QJsonObject o = QJsonDocument::fromJson(bericht(k), &fehler).object();
        QCOMPARE(fehler.error, QJsonParseError::NoError);
        QCOMPARE(o.keys(), (QStringList{u"categories"_s, u"children"_s, u"duplicates"_s, u"protocols"_s,
                                        u"unread"_s, u"words"_s}));
        const QJsonObject p = o.value(u"protocols"_s).toArray().at(0).toObject();
        QCOMPARE(p.keys(),
                 (QStringList{u"child"_s, u"class"_s, u"date"_s, u"entries"_s, u"errorFree"_s, u"errors"_s,
                              u"file"_s, u"hints"_s, u"notes"_s, u"tasks"_s, u"time"_s, u"withErrors"_s}));
        QCOMPARE(p.value(u"child"_s).toString(), u"Lisa"_s);
        QCOMPARE(p.value(u"class"_s).toString(), u"3b"_s);
        QCOMPARE(p.value(u"notes"_s).toArray(), QJsonArray());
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
        const QJsonObject kind = o.value(u"children"_s).toArray().at(0).toObject();
        QCOMPARE(kind.keys(), (QStringList{u"categories"_s, u"child"_s, u"class"_s, u"errors"_s, u"hints"_s,
                                           u"names"_s, u"practices"_s, u"steps"_s, u"tasks"_s}));
        QCOMPARE(kind.value(u"categories"_s).toObject(), k2);
        QCOMPARE(kind.value(u"practices"_s).toInt(), 1);
        QCOMPARE(o.value(u"words"_s).toArray().at(0).toObject().keys(),
                 (QStringList{u"children"_s, u"errors"_s, u"word"_s}));
        QCOMPARE(o.value(u"unread"_s).toArray().at(0).toObject().value(u"reason"_s).toString(),
                 u"Diese Datei ist kein Morvilo-Protokoll."_s);
    }

    // An entry that is not auswertbar carries no letters, never a guess.
    void jsonNotEvaluable() {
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

    // Practices by class, child and date in German order, however they came in; the rows of the
    // table and each child's exercise follow it. Each practice is "Klasse|Name|Schlüssel|Tag".
    void orderByChild_data() {
        QTest::addColumn<QStringList>("eingang");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("class before name, numbers as numbers")
            << QStringList{u"10a|Anna|a|1"_s, u"2b|Zoe|z|1"_s, u"2b|Anna|a|1"_s}
            << QStringList{u"2b|Anna|a|1"_s, u"2b|Zoe|z|1"_s, u"10a|Anna|a|1"_s};
        QTest::newRow("umlaut beside its letter")
            << QStringList{u"3a|Paul|p|1"_s, u"3a|Özil|ö|1"_s, u"3a|Otto|o|1"_s}
            << QStringList{u"3a|Otto|o|1"_s, u"3a|Özil|ö|1"_s, u"3a|Paul|p|1"_s};
        QTest::newRow("one child's practices by date")
            << QStringList{u"3a|Lea|lea|3"_s, u"3a|Lea|lea|1"_s, u"3a|Lea|lea|2"_s}
            << QStringList{u"3a|Lea|lea|1"_s, u"3a|Lea|lea|2"_s, u"3a|Lea|lea|3"_s};
        QTest::newRow("no class before the classes")
            << QStringList{u"1a|Ben|b|1"_s, u"|Ben|b|2"_s, u"1a|Ali|a|1"_s}
            << QStringList{u"|Ben|b|2"_s, u"1a|Ali|a|1"_s, u"1a|Ben|b|1"_s};
        QTest::newRow("children of one name apart by key, each by date")
            << QStringList{u"4c|Mia|mia2|2"_s, u"4c|Mia|mia1|2"_s, u"4c|Mia|mia2|1"_s, u"4c|Mia|mia1|1"_s}
            << QStringList{u"4c|Mia|mia1|1"_s, u"4c|Mia|mia1|2"_s, u"4c|Mia|mia2|1"_s, u"4c|Mia|mia2|2"_s};
    }
    void orderByChild() {
        QFETCH(QStringList, eingang);
        QFETCH(QStringList, erwartet);
        QList<protocol::Laufprotokoll> laeufe;
        for (const QString& e : eingang) {
            const QStringList teil = e.split(u'|');
            protocol::Laufprotokoll u;
            u.datei = e;
            u.klasse = teil.at(0);
            u.name = teil.at(1);
            u.schluessel = teil.at(2);
            u.datum = QDateTime(QDate(2025, 3, teil.at(3).toInt()), QTime(10, 0));
            laeufe << u;
        }
        const protocol::Auswahl auswahl = protocol::alle(laeufe);
        const protocol::Auswahl geordnet = protocol::nachKind(auswahl);
        QStringList gelesen;
        for (const protocol::Laufprotokoll* u : geordnet)
            gelesen << u->datei;
        QCOMPARE(gelesen, erwartet);
        // The same order as comparing two practices at a time.
        protocol::Auswahl paarweise = auswahl;
        std::stable_sort(paarweise.begin(), paarweise.end(),
                         [](const protocol::Laufprotokoll* a, const protocol::Laufprotokoll* b) {
                             return laufVor(*a, *b);
                         });
        QCOMPARE(geordnet, paarweise);
    }
};

QTEST_GUILESS_MAIN(TestKlassenauswertung)
#include "tst_klassenauswertung.moc"
