#include "exercise/Uebungsdatei.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Wortschatz.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the reader left out, one "line|Mangel|text" each, or "file|Mangel" for a whole file.
QStringList mangelzeilen(const protocol::Wortschatz& bank) {
    static const QString namen[] = {u"NichtLesbar"_s, u"ZuGross"_s,     u"KeinUtf8"_s, u"UnbekannteArt"_s,
                                    u"OhneArt"_s,     u"NichtUebbar"_s, u"Doppelt"_s};
    QStringList zeilen;
    for (const protocol::Wortschatzmangel& m : bank.maengel) {
        const QString art = namen[static_cast<int>(m.art)];
        zeilen << (m.zeile > 0 ? u"%1|%2|%3"_s.arg(m.zeile).arg(art, m.text) : m.datei + u'|' + art);
    }
    return zeilen;
}

bool vokal(QChar c) {
    return u"aeiouäöü"_s.contains(c.toLower());
}

// The letter a child typically places where the phenomenon is left out: the one W goes on
// with, as in "Bine (Biene)", or any other letter at the end of W.
QChar weiter(const QString& wort, qsizetype i) {
    if (i + 1 < wort.size() && wort.at(i + 1).toLower() != wort.at(i).toLower())
        return wort.at(i + 1);
    return wort.at(i).toLower() == u'e' ? u'a' : u'e';
}

// The protocol entries of the misspellings that leave the word's phenomenon out: the letters
// before position i, the letter placed instead of W[i], and W in brackets.
QStringList ohneErscheinung(const QString& wort, const QString& art) {
    QStringList eintraege;
    const auto eintrag = [&](qsizetype i, QChar gelegt) {
        eintraege << wort.first(i) + gelegt + u" ("_s + wort + u')';
    };
    for (qsizetype i = 0; i < wort.size(); ++i) {
        const QChar t = wort.at(i);
        const QChar k = t.toLower();
        const QChar vor = i > 0 ? wort.at(i - 1).toLower() : QChar();
        const QChar nach = i + 1 < wort.size() ? wort.at(i + 1).toLower() : QChar();
        if (art == u"Groß- und Kleinschreibung" && t.isUpper())
            eintrag(i, k);
        else if (art == u"Umlaute" && u"äöü"_s.contains(k))
            eintrag(i, QString(t)
                           .replace(u'ä', u'a')
                           .replace(u'ö', u'o')
                           .replace(u'ü', u'u')
                           .replace(u'Ä', u'A')
                           .replace(u'Ö', u'O')
                           .replace(u'Ü', u'U')
                           .at(0));
        else if (art == u"s, ss und ß" && k == u'ß')
            eintrag(i, u's');
        else if ((art == u"s, ss und ß" && k == u's' && vor == u's') ||
                 (art == u"ie" && k == u'e' && vor == u'i') ||
                 (art == u"Doppelte Mitlaute" && t.isLetter() && !vokal(t) && k == vor))
            eintrag(i, weiter(wort, i));
        else if (art == u"ck und tz" && ((k == u'c' && nach == u'k') || (k == u't' && nach == u'z')))
            eintrag(i, nach);
        // A lengthening h stands after a vowel and before a consonant or at the end; the h
        // between two vowels ("gehen") is a different matter.
        else if (art == u"Dehnungs-h" && k == u'h' && vokal(vor) && !vokal(nach))
            eintrag(i, weiter(wort, i));
        // d, g and b at the end of a syllable sound like t, k and p: "Hunt (Hund)".
        else if (art == u"Ähnliche Mitlaute (d/t, g/k, b/p)" && u"dgb"_s.contains(t) && !nach.isLetter())
            eintrag(i, u"tkp"_s.at(u"dgb"_s.indexOf(t)));
        else if (art == u"Ähnliche Mitlaute (d/t, g/k, b/p)" && u"dgb"_s.contains(t) && !vokal(nach))
            eintrag(i, u"tkp"_s.at(u"dgb"_s.indexOf(t)));
        else if (art == u"f, v und w" && k == u'v')
            eintrag(i, t.isUpper() ? u'F' : u'f');
    }
    return eintraege;
}

QList<protocol::Bankwort> bankwoerter;
QSet<QString> unbekannt; // the words the dictionary does not know

} // namespace

Q_DECLARE_METATYPE(protocol::Stufe)

class TestWortschatz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const protocol::Wortschatz bank = protocol::wortschatzLaden(QStringLiteral(MORVILO_WORTSCHATZ));
        QCOMPARE(mangelzeilen(bank), QStringList());
        bankwoerter = bank.woerter;

        // The whole bank in one run of the dictionary: every word it does not know, one a line.
        const QString hunspell = QStandardPaths::findExecutable(u"hunspell"_s);
        QVERIFY2(!hunspell.isEmpty(), "hunspell (packages hunspell, hunspell-de-de) is needed");
        QStringList woerter;
        for (const protocol::Bankwort& w : std::as_const(bankwoerter))
            woerter << w.wort.split(u' ');
        QProcess prozess;
        prozess.start(hunspell, {u"-d"_s, u"de_DE"_s, u"-i"_s, u"UTF-8"_s, u"-l"_s});
        QVERIFY(prozess.waitForStarted());
        prozess.write(woerter.join(u'\n').toUtf8() + '\n');
        prozess.closeWriteChannel();
        QVERIFY(prozess.waitForFinished(60000));
        QCOMPARE(prozess.exitCode(), 0);
        QVERIFY2(prozess.readAllStandardError().isEmpty(), "the de_DE dictionary (hunspell-de-de) is needed");
        for (const QString& w :
             QString::fromUtf8(prozess.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            unbekannt.insert(w);
    }

    void everyWord_data() {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("art");
        for (const protocol::Bankwort& w : std::as_const(bankwoerter)) {
            const QString art = protocol::fehlerartName(w.fehlerart);
            QTest::addRow("%s, %s: %s", qPrintable(art), qPrintable(protocol::stufenName(w.stufe)),
                          qPrintable(w.wort))
                << w.wort << art;
        }
    }
    // Each word can be practised, is German as the dictionary knows it, and shows its
    // phenomenon: leaving it out makes a mistake of the word's own category.
    void everyWord() {
        QFETCH(QString, wort);
        QFETCH(QString, art);
        QVERIFY(!exercise::aufgabePruefen(wort));
        for (const QString& teil : wort.split(u' '))
            QVERIFY2(!unbekannt.contains(teil), qPrintable(teil + u" is not in the dictionary"_s));
        const QStringList eintraege = ohneErscheinung(wort, art);
        QVERIFY2(!eintraege.isEmpty(), "the word does not show the phenomenon");
        QStringList arten;
        for (const QString& e : eintraege)
            arten << protocol::fehlerartName(protocol::fehlerart(protocol::fehlerstelle(e)));
        QVERIFY2(arten.contains(art), qPrintable(eintraege.join(u", "_s) + u" are "_s + arten.join(u", "_s)));
    }

    void atLeastForty_data() {
        QTest::addColumn<qsizetype>("art");
        QTest::addColumn<protocol::Stufe>("stufe");
        for (const qsizetype art : protocol::wortschatzarten())
            for (const protocol::Stufe s : protocol::stufen)
                QTest::addRow("%s, %s", qPrintable(protocol::fehlerartName(art)),
                              qPrintable(protocol::stufenName(s)))
                    << art << s;
    }
    void atLeastForty() {
        QFETCH(qsizetype, art);
        QFETCH(protocol::Stufe, stufe);
        QCOMPARE_GE(protocol::wortschatzFiltern(bankwoerter, {art}, stufe).size(), 40);
    }

    // Each line left out, as "line|Mangel|text".
    void readerLeavesOut_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("woerter");
        QTest::addColumn<QStringList>("maengel");
        QTest::newRow("byte order mark, CR LF, remarks")
            << QByteArray("\xEF\xBB\xBF# Bemerkung\r\n[ie]\r\nTier\r\n\r\nBiene\r\n")
            << QStringList{u"Biene"_s, u"Tier"_s} << QStringList();
        QTest::newRow("category named in other case")
            << QByteArray("[F, V UND W]\nVogel\n") << QStringList{u"Vogel"_s} << QStringList();
        QTest::newRow("word before any category")
            << QByteArray("Haus\n[ie]\nTier\n") << QStringList{u"Tier"_s} << QStringList{u"1|OhneArt|Haus"_s};
        QTest::newRow("unknown category and its words")
            << QByteArray("[Sch]\nSchule\n[ie]\nTier\n") << QStringList{u"Tier"_s}
            << QStringList{u"1|UnbekannteArt|[Sch]"_s, u"2|OhneArt|Schule"_s};
        QTest::newRow("line that cannot be practised")
            << QByteArray("[ie]\nTier-Park\nein  Tier\nTier\n") << QStringList{u"Tier"_s}
            << QStringList{u"2|NichtUebbar|Tier-Park"_s, u"3|NichtUebbar|ein  Tier"_s};
        QTest::newRow("control characters: ESC, OSC, BEL, NUL, C1, DEL")
            << QByteArray::fromRawData("[ie]\n\x1b[2J\nTi\x1b]0;x\x07"
                                       "er\nBi\0ene\nLi\xC2\x9B"
                                       "ed\nSi\x7F"
                                       "eb\nTier\n",
                                       46)
            << QStringList{u"Tier"_s}
            << QStringList{u"2|NichtUebbar|\x1b[2J"_s, u"3|NichtUebbar|Ti\x1b]0;x\x07"_s + u"er"_s,
                           u"4|NichtUebbar|Bi"_s + QChar(0) + u"ene"_s, u"5|NichtUebbar|Li\u009B"_s + u"ed"_s,
                           u"6|NichtUebbar|Si\u007F"_s + u"eb"_s};
        QTest::newRow("repeat in the same category")
            << QByteArray("[ie]\nTier\nTier\n[Umlaute]\nTier\n") << QStringList{u"Tier"_s, u"Tier"_s}
            << QStringList{u"3|Doppelt|Tier"_s};
        QTest::newRow("category header given twice")
            << QByteArray("[ie]\nBiene\nTier\n[Umlaute]\nBär\n[ie]\nBiene\nLied\n")
            << QStringList{u"Bär"_s, u"Biene"_s, u"Lied"_s, u"Tier"_s} << QStringList{u"7|Doppelt|Biene"_s};
        QTest::newRow("not UTF-8") << QByteArray("[ie]\nTier\nS\xFC\xDF\n") << QStringList()
                                   << QStringList{u"b.txt|KeinUtf8"_s};
    }
    void readerLeavesOut() {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, woerter);
        QFETCH(QStringList, maengel);
        const protocol::Wortschatz bank =
            protocol::wortschatzLesen(datei, protocol::Stufe::Klasse34, u"b.txt"_s);
        QStringList gelesen;
        for (const protocol::Bankwort& w : bank.woerter) {
            gelesen << w.wort;
            QCOMPARE(w.stufe, protocol::Stufe::Klasse34);
        }
        QCOMPARE(gelesen, woerter);
        QCOMPARE(mangelzeilen(bank), maengel);
    }

    void missingFiles() {
        const protocol::Wortschatz bank = protocol::wortschatzLaden(QString());
        QVERIFY(bank.woerter.isEmpty());
        QCOMPARE(mangelzeilen(bank),
                 (QStringList{u"klasse-1-2.txt|NichtLesbar"_s, u"klasse-3-4.txt|NichtLesbar"_s}));
    }

    void drawingSpreadsEvenly_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QList<int>>("jeArt"); // ie, Umlaute, Dehnungs-h: 5, 3 and 2 words
        QTest::newRow("fewer than the categories") << 2 << QList<int>{1, 1, 0};
        QTest::newRow("evenly while each has words") << 6 << QList<int>{2, 2, 2};
        QTest::newRow("the rest from the larger ones") << 9 << QList<int>{4, 3, 2};
        QTest::newRow("more than there are") << 20 << QList<int>{5, 3, 2};
    }
    void drawingSpreadsEvenly() {
        QFETCH(int, anzahl);
        QFETCH(QList<int>, jeArt);
        const protocol::Wortschatz bank = protocol::wortschatzLesen(
            "[ie]\nTier\nBiene\nLied\nSieb\nZiel\n[Umlaute]\nBär\nTür\nÖl\n[Dehnungs-h]\nUhr\nKuh\n",
            protocol::Stufe::Klasse12, u"b.txt"_s);
        QRandomGenerator zufall(7);
        const QList<protocol::Bankwort> ausgelost = protocol::auslosen(bank.woerter, anzahl, zufall);
        QList<int> gezaehlt(3);
        const QList<qsizetype> arten{protocol::fehlerartNachName(u"ie"),
                                     protocol::fehlerartNachName(u"Umlaute"),
                                     protocol::fehlerartNachName(u"Dehnungs-h")};
        for (const protocol::Bankwort& w : ausgelost)
            ++gezaehlt[arten.indexOf(w.fehlerart)];
        QCOMPARE(gezaehlt, (QList<int>{jeArt.at(0), jeArt.at(1), jeArt.at(2)}));
        QVERIFY(std::is_sorted(ausgelost.begin(), ausgelost.end(),
                               [](const auto& a, const auto& b) { return a.fehlerart < b.fehlerart; }));
    }
};

QTEST_GUILESS_MAIN(TestWortschatz)
#include "tst_wortschatz.moc"
