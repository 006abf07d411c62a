#include "exercise/Uebungsdatei.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Wortschatz.h"

#include <QDir>
#include <QFile>
#include <QHash>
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
                                    u"OhneArt"_s,     u"NichtUebbar"_s, u"Doppelt"_s,  u"FalscheAngabe"_s};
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

// The protocol entries of the misspellings that put the category's spelling where the word has
// none, as a child over-uses it: "Tie (Tiger)", "Brudd (Bruder)", "Schah (Schal)", "Visch (Fisch)".
QStringList mitErscheinung(const QString& wort, const QString& art) {
    QStringList eintraege;
    const auto eintrag = [&](qsizetype i, QChar gelegt) {
        eintraege << wort.first(i) + gelegt + u" ("_s + wort + u')';
    };
    for (qsizetype i = 0; i < wort.size(); ++i) {
        const QChar k = wort.at(i).toLower();
        const QChar vor = i > 0 ? wort.at(i - 1).toLower() : QChar();
        const QChar vorvor = i > 1 ? wort.at(i - 2).toLower() : QChar();
        if (art == u"Groß- und Kleinschreibung" && wort.at(i).isLower() && (i == 0 || vor == u' '))
            eintrag(i, wort.at(i).toUpper());
        else if (art == u"Umlaute" && k == u'e')
            eintrag(i, u'ä');
        else if (art == u"s, ss und ß" && k == u's')
            eintrag(i, u'ß');
        else if (art == u"ie" && vor == u'i' && k != u'e')
            eintrag(i, u'e');
        else if (art == u"Doppelte Mitlaute" && vor.isLetter() && !vokal(vor) && vokal(vorvor) && k != vor &&
                 !u"sh"_s.contains(vor))
            eintrag(i, vor);
        else if (art == u"ck und tz" && i > 0 && vor.isLetter() && (k == u'k' || k == u'z'))
            eintrag(i, k == u'k' ? u'c' : u't');
        else if (art == u"Dehnungs-h" && vokal(vor) && k != u'h')
            eintrag(i, u'h');
        else if (art == u"Ähnliche Mitlaute (d/t, g/k, b/p)" && u"tkp"_s.contains(k))
            eintrag(i, u"dgb"_s.at(u"tkp"_s.indexOf(k)));
        else if (art == u"f, v und w" && (k == u'f' || k == u'w'))
            eintrag(i, wort.at(i).isUpper() ? u'V' : u'v');
    }
    // A long vowel at the end can take an h too: "Zooh (Zoo)".
    if (art == u"Dehnungs-h" && !wort.isEmpty() && vokal(wort.back()))
        eintraege << wort + u"h ("_s + wort + u')';
    return eintraege;
}

QStringList artenVon(const QStringList& eintraege) {
    QStringList arten;
    for (const QString& e : eintraege)
        arten << protocol::fehlerartName(protocol::fehlerart(protocol::fehlerstelle(e)));
    return arten;
}

QList<protocol::Bankwort> bankwoerter;
QSet<QString> unbekannt; // the words the dictionary does not know

} // namespace

Q_DECLARE_METATYPE(protocol::Stufe)
Q_DECLARE_METATYPE(protocol::Bankwort)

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
            woerter << w.wort.split(u' ') << w.beweis.split(u' ', Qt::SkipEmptyParts);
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
        QTest::addColumn<protocol::Bankwort>("w");
        for (const protocol::Bankwort& w : std::as_const(bankwoerter))
            QTest::addRow("%s, %s: %s", qPrintable(protocol::fehlerartName(w.fehlerart)),
                          qPrintable(protocol::stufenName(w.stufe)), qPrintable(w.wort))
                << w;
    }
    // Each word can be practised, is German as the dictionary knows it (its proof too), tells how
    // a child finds the spelling, and fits its role by the categories' own rules: leaving the
    // spelling out of a rule or memory word makes a mistake of the word's category; a contrast
    // word lacks the spelling, and writing it in makes a mistake of the category.
    void everyWord() {
        QFETCH(protocol::Bankwort, w);
        const QString art = protocol::fehlerartName(w.fehlerart);
        QVERIFY(!exercise::aufgabePruefen(w.wort));
        for (const QString& teil : (w.wort + u' ' + w.beweis).split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(!unbekannt.contains(teil), qPrintable(teil + u" is not in the dictionary"_s));
        QVERIFY2(w.strategie != protocol::Strategie::Keine, "no strategy");
        QVERIFY2(!protocol::brauchtBeweis(w.strategie) || !w.beweis.isEmpty(), "no proof form");
        QVERIFY2(w.beweis != w.wort, "the proof is the word itself");
        const QStringList ohne = ohneErscheinung(w.wort, art);
        if (w.rolle == protocol::Rolle::Kontrastwort) {
            QVERIFY2(!artenVon(ohne).contains(art),
                     qPrintable(u"shows the spelling: "_s + ohne.join(u", "_s)));
            const QStringList mit = mitErscheinung(w.wort, art);
            QVERIFY2(artenVon(mit).contains(art),
                     qPrintable(u"no over-use falls in the category: "_s + mit.join(u", "_s) + u" are "_s +
                                artenVon(mit).join(u", "_s)));
        } else {
            QVERIFY2(artenVon(ohne).contains(art),
                     qPrintable(ohne.join(u", "_s) + u" are "_s + artenVon(ohne).join(u", "_s)));
        }
        // A tag names another spelling the word shows, by that category's rule.
        for (const QString& merkmal : w.merkmale) {
            if (merkmal == QStringView(protocol::hoerbaresH))
                continue;
            QVERIFY2(artenVon(ohneErscheinung(w.wort, merkmal)).contains(merkmal),
                     qPrintable(u"does not show "_s + merkmal));
        }
        // The h a child hears by lengthening or deriving is kept apart from the silent one.
        if (art == u"Dehnungs-h" && w.rolle != protocol::Rolle::Kontrastwort)
            QCOMPARE(w.merkmale.contains(QStringView(protocol::hoerbaresH)),
                     protocol::brauchtBeweis(w.strategie));
    }

    void oneHome() {
        QHash<QString, QString> heim;
        for (const protocol::Bankwort& w : std::as_const(bankwoerter)) {
            const QString hier = protocol::fehlerartName(w.fehlerart) + u' ' + protocol::stufenName(w.stufe);
            QVERIFY2(!heim.contains(w.wort),
                     qPrintable(w.wort + u" in "_s + heim.value(w.wort) + u" and "_s + hier));
            heim.insert(w.wort, hier);
        }
    }

    void sizeAndContrast_data() {
        QTest::addColumn<qsizetype>("art");
        QTest::addColumn<protocol::Stufe>("stufe");
        for (const qsizetype art : protocol::wortschatzarten())
            for (const protocol::Stufe s : protocol::stufen)
                QTest::addRow("%s, %s", qPrintable(protocol::fehlerartName(art)),
                              qPrintable(protocol::stufenName(s)))
                    << art << s;
    }
    // At least sixty words per category and level, a fifth of them contrast words.
    void sizeAndContrast() {
        QFETCH(qsizetype, art);
        QFETCH(protocol::Stufe, stufe);
        const QList<protocol::Bankwort> woerter = protocol::wortschatzFiltern(bankwoerter, {art}, stufe);
        QCOMPARE_GE(woerter.size(), 60);
        QCOMPARE_GE(protocol::nachRolle(woerter, protocol::Rolle::Kontrastwort).size() * 5, woerter.size());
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
        QTest::newRow("repeat in the same and in another category")
            << QByteArray("[ie]\nTier\nTier\n[Umlaute]\nTier | Regelwort\n") << QStringList{u"Tier"_s}
            << QStringList{u"3|Doppelt|Tier"_s, u"5|Doppelt|Tier | Regelwort"_s};
        QTest::newRow("fields, spaces around them, trailing ones left out")
            << QByteArray("[Dehnungs-h]\nKuh | Regelwort | verlängern | Kühe | silbentrennendes h; ie\n"
                          "Zahn|Merkwort|merken\nSchal | Kontrastwort\n")
            << QStringList{u"Kuh"_s, u"Schal"_s, u"Zahn"_s} << QStringList();
        QTest::newRow("unknown role, strategy or tag, missing proof, too many fields")
            << QByteArray(
                   "[ie]\nTier | Regel\nLied | Regelwort | dehnen\nSieb | Regelwort | verlängern\n"
                   "Dieb | Regelwort | merken | | Umlaute; Sch\nKnie | Merkwort | merken | | ie\n"
                   "Ziel | Regelwort | merken | | silbentrennendes h\nBiene | Regelwort | merken | | | x\n"
                   "Wiese | Kontrastwort | Silben sprechen\n")
            << QStringList{u"Wiese"_s}
            << QStringList{u"2|FalscheAngabe|Tier | Regel"_s,
                           u"3|FalscheAngabe|Lied | Regelwort | dehnen"_s,
                           u"4|FalscheAngabe|Sieb | Regelwort | verlängern"_s,
                           u"5|FalscheAngabe|Dieb | Regelwort | merken | | Umlaute; Sch"_s,
                           u"6|FalscheAngabe|Knie | Merkwort | merken | | ie"_s,
                           u"7|FalscheAngabe|Ziel | Regelwort | merken | | silbentrennendes h"_s,
                           u"8|FalscheAngabe|Biene | Regelwort | merken | | | x"_s};
        QTest::newRow("a word with a field that cannot be practised")
            << QByteArray("[ie]\nTier-Park | Regelwort\n") << QStringList()
            << QStringList{u"2|NichtUebbar|Tier-Park | Regelwort"_s};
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

    // The teachers' help names every strategy as the bank and the tool name it.
    void helpNamesStrategies() {
        QFile seite(
            QDir(QStringLiteral(MORVILO_WORTSCHATZ)).filePath(u"../help/_Lehrkraefte/lehrerzimmer.htm"_s));
        QVERIFY(seite.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(seite.readAll());
        for (const protocol::Strategie s : protocol::strategien)
            QVERIFY2(text.contains(u"<b>"_s + protocol::strategieName(s) + u"</b>"_s),
                     qPrintable(protocol::strategieName(s)));
        for (const protocol::Rolle r : protocol::rollen)
            QVERIFY2(text.contains(u"<b>"_s + protocol::rollenName(r) + u"</b>"_s),
                     qPrintable(protocol::rollenName(r)));
    }

    // Whatever is asked of it, a draw never gives a word twice: not from the whole bank, not from
    // a choice that holds a word twice, not when mixing rule and contrast words.
    void noDrawRepeats_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("mitKontrast");
        QTest::newRow("200 words") << 200 << false;
        QTest::newRow("all words") << 5000 << false;
        QTest::newRow("200 words mixed") << 200 << true;
        QTest::newRow("all words mixed") << 5000 << true;
    }
    void noDrawRepeats() {
        QFETCH(int, anzahl);
        QFETCH(bool, mitKontrast);
        QList<protocol::Bankwort> auswahl = bankwoerter;
        // A list a caller put together twice over, as from two overlapping choices.
        auswahl << bankwoerter.mid(0, 100);
        QSet<QString> alle;
        for (const protocol::Bankwort& w : std::as_const(bankwoerter))
            alle.insert(w.wort);
        for (quint32 seed = 1; seed <= 20; ++seed) {
            QRandomGenerator zufall(seed);
            const QList<protocol::Bankwort> ausgelost =
                mitKontrast ? protocol::auslosenMitKontrast(auswahl, anzahl, zufall)
                            : protocol::auslosen(auswahl, anzahl, zufall);
            QSet<QString> einmal;
            for (const protocol::Bankwort& w : ausgelost) {
                QVERIFY2(!einmal.contains(w.wort), qPrintable(w.wort + u" drawn twice"_s));
                einmal.insert(w.wort);
            }
            QCOMPARE(ausgelost.size(), std::min<qsizetype>(anzahl, alle.size()));
        }
    }

    // About seven rule or memory words to three contrast words; swapped for a group that
    // over-uses the spelling; the other kind fills up when one runs short.
    void mixingRuleAndContrast_data() {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("mehrKontrast");
        QTest::addColumn<int>("kontrast");
        QTest::newRow("20 words") << 20 << false << 6;
        QTest::newRow("10 words") << 10 << false << 3;
        QTest::newRow("20 words, over-use") << 20 << true << 14;
        QTest::newRow("contrast words run short") << 40 << true << 16;
        QTest::newRow("rule words run short") << 62 << false << 16;
    }
    void mixingRuleAndContrast() {
        QFETCH(int, anzahl);
        QFETCH(bool, mehrKontrast);
        QFETCH(int, kontrast);
        const QList<protocol::Bankwort> ie = protocol::wortschatzFiltern(
            bankwoerter, {protocol::fehlerartNachName(u"ie")}, protocol::Stufe::Klasse12);
        const qsizetype kontrastInBank = protocol::nachRolle(ie, protocol::Rolle::Kontrastwort).size();
        QRandomGenerator zufall(3);
        const QList<protocol::Bankwort> ausgelost =
            protocol::auslosenMitKontrast(ie, anzahl, zufall, mehrKontrast);
        QCOMPARE(ausgelost.size(), std::min<qsizetype>(anzahl, ie.size()));
        QCOMPARE(protocol::nachRolle(ausgelost, protocol::Rolle::Kontrastwort).size(),
                 std::min<qsizetype>(kontrast, kontrastInBank));
    }
};

QTEST_GUILESS_MAIN(TestWortschatz)
#include "tst_wortschatz.moc"
