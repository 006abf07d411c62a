#include "Metatypen.h"
#include "exercise/Tastatur.h"
#include "practice/Kacheln.h"
#include "practice/Legen.h"
#include "practice/Mischen.h"
#include "practice/Uhr.h"
#include "practice/Vorgabe.h"
#include "practice/Zaehler.h"
#include "practice/Zeitgrenze.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>

namespace {

bool istPermutation(QList<qint16> reihenfolge, int n) {
    if (reihenfolge.size() != n + 1 || reihenfolge.at(0) != 0)
        return false;
    std::sort(reihenfolge.begin() + 1, reihenfolge.end());
    QList<qint16> erwartet(n + 1);
    std::iota(erwartet.begin(), erwartet.end(), qint16(0));
    return reihenfolge == erwartet;
}

// Scripted draws first, then always 0.99, which leaves every element in place.
practice::Zufall skript(std::deque<double> werte) {
    return [werte]() mutable {
        if (werte.empty())
            return 0.99;
        const double u = werte.front();
        werte.pop_front();
        return u;
    };
}

} // namespace

class TestUebungslogik : public QObject {
    Q_OBJECT
private slots:
    void shuffleGivesPermutation_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("knappUnterEins");
        QTest::newRow("one task") << 1 << false;
        QTest::newRow("two tasks") << 2 << false;
        QTest::newRow("largest file") << 16383 << false;
        QTest::newRow("draws just below 1") << 50 << true;
    }
    void shuffleGivesPermutation() {
        QFETCH(int, n);
        QFETCH(bool, knappUnterEins);
        QRandomGenerator generator(7);
        QList<qint16> reihenfolge;
        practice::mischen(reihenfolge, static_cast<qint16>(n), [&] {
            return knappUnterEins ? std::nextafter(1.0, 0.0) : generator.generateDouble();
        });
        QVERIFY(istPermutation(reihenfolge, n));
    }

    void shuffleIsUniform() {
        constexpr int n = 4;
        constexpr int ziehungen = 40000;
        QRandomGenerator generator(11);
        std::array<int, n + 1> zuerst{};
        QList<qint16> reihenfolge;
        for (int z = 0; z < ziehungen; ++z) {
            practice::mischen(reihenfolge, n, [&] { return generator.generateDouble(); });
            ++zuerst.at(reihenfolge.at(1));
        }
        for (int k = 1; k <= n; ++k)
            QVERIFY2(std::abs(zuerst.at(k) - ziehungen / n) < 400, qPrintable(QString::number(zuerst.at(k))));
    }

    void newPassStartsWithAnotherText_data() {
        QTest::addColumn<QStringList>("aufgaben");
        QTest::addColumn<QList<double>>("ziehungen");
        QTest::addColumn<QString>("erste");
        const QStringList drei = {QString(), QStringLiteral("Haus"), QStringLiteral("Baum"),
                                  QStringLiteral("Maus")};
        QTest::newRow("drawn order kept") << drei << QList<double>{0.0, 0.99} << QStringLiteral("Maus");
        QTest::newRow("solved text first: shuffled again")
            << drei << QList<double>{0.99, 0.99, 0.0, 0.99} << QStringLiteral("Maus");
        QTest::newRow("bounded: another text moves to the front")
            << QStringList{QString(), QStringLiteral("Haus"), QStringLiteral("Haus"), QStringLiteral("Baum")}
            << QList<double>{} << QStringLiteral("Baum");
        QTest::newRow("single task accepted")
            << QStringList{QString(), QStringLiteral("Haus")} << QList<double>{} << QStringLiteral("Haus");
        QTest::newRow("every task the same text")
            << QStringList{QString(), QStringLiteral("Haus"), QStringLiteral("Haus")} << QList<double>{}
            << QStringLiteral("Haus");
    }
    void newPassStartsWithAnotherText() {
        QFETCH(QStringList, aufgaben);
        QFETCH(QList<double>, ziehungen);
        QFETCH(QString, erste);
        const auto n = static_cast<qint16>(aufgaben.size() - 1);
        QList<qint16> reihenfolge;
        practice::neuenDurchgangMischen(reihenfolge, aufgaben, n, QStringLiteral("Haus"),
                                        skript({ziehungen.begin(), ziehungen.end()}));
        QVERIFY(istPermutation(reihenfolge, n));
        QCOMPARE(aufgaben.at(reihenfolge.at(1)), erste);
    }

    void judgeDrop_data() {
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("buchstabe");
        QTest::addColumn<int>("feld");
        QTest::addColumn<bool>("gestartet");
        QTest::addColumn<practice::Urteil>("urteil");
        using practice::Urteil;
        const auto s = [](const char16_t* t) { return QString::fromUtf16(t); };
        QTest::newRow("right letter") << s(u"H") << s(u"H") << 2 << true << Urteil::Richtig;
        QTest::newRow("punctuation like a letter") << s(u"!") << s(u"!") << 2 << true << Urteil::Richtig;
        QTest::newRow("a where A is expected") << s(u"A") << s(u"a") << 2 << true << Urteil::Falsch;
        QTest::newRow("a on the slot of ä") << s(u"ä") << s(u"a") << 2 << true << Urteil::Falsch;
        QTest::newRow("s on the slot of ß") << s(u"ß") << s(u"s") << 2 << true << Urteil::Falsch;
        QTest::newRow("right letter on a later slot") << s(u"H") << s(u"H") << 3 << true << Urteil::Ignoriert;
        QTest::newRow("wrong letter on a filled slot")
            << s(u"H") << s(u"x") << 1 << true << Urteil::Ignoriert;
        QTest::newRow("before START") << s(u"?") << s(u"x") << 2 << false << Urteil::Ignoriert;
    }
    void judgeDrop() {
        QFETCH(QString, erwartet);
        QFETCH(QString, buchstabe);
        QFETCH(int, feld);
        QFETCH(bool, gestartet);
        QFETCH(practice::Urteil, urteil);
        QCOMPARE(practice::urteil(erwartet, buchstabe, feld, 2, gestartet), urteil);
    }

    void stepForwardAndBack_data() {
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<int>("vor");
        QTest::addColumn<int>("zurueck");
        QTest::newRow("inside a word") << QStringLiteral("Haus") << 2 << 3 << 1;
        QTest::newRow("over the space of Der Hund") << QStringLiteral("Der Hund") << 2 << 4 << 1;
        QTest::newRow("hint back over the space") << QStringLiteral("Der Hund") << 4 << 5 << 2;
        QTest::newRow("after the last letter") << QStringLiteral("Haus") << 3 << 4 << 2;
        QTest::newRow("hint with nothing placed") << QStringLiteral("Haus") << 0 << 1 << 0;
        QTest::newRow("hint never below 0") << QStringLiteral(" a") << 1 << 2 << 0;
    }
    void stepForwardAndBack() {
        QFETCH(QString, aufgabe);
        QFETCH(int, stelle);
        QFETCH(int, vor);
        QFETCH(int, zurueck);
        QCOMPARE(practice::stelleVor(aufgabe, stelle), vor);
        QCOMPARE(practice::stelleZurueck(aufgabe, stelle), zurueck);
    }

    void errorEntry() {
        QCOMPARE(practice::fehlereintrag(QStringLiteral("Haus"), 2, QStringLiteral("o")),
                 QStringLiteral("Hao (Haus)"));
        QCOMPARE(practice::fehlereintrag(QStringLiteral("Haus"), 0, QStringLiteral("x")),
                 QStringLiteral("x (Haus)"));
    }

    void displayTime_data() {
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<int>("millisekunden");
        QTest::newRow("one letter") << QStringLiteral("A") << 1100;
        QTest::newRow("five letters") << QStringLiteral("Katze") << 1500;
        QTest::newRow("blank counted") << QStringLiteral("Der Hund") << 1800;
        QTest::newRow("twenty characters") << QStringLiteral("Aa Bb Cc Dd Ee Ff Gg") << 3000;
    }
    void displayTime() {
        QFETCH(QString, aufgabe);
        QFETCH(int, millisekunden);
        QCOMPARE(practice::anzeigedauer(aufgabe), millisekunden);
    }

    void taskComplete_data() {
        QTest::addColumn<QString>("kacheln"); // captions; _ marks a hidden tile
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<bool>("fertig");
        QTest::newRow("all letters placed") << QStringLiteral("Haus") << QStringLiteral("Haus") << true;
        QTest::newRow("last letter missing") << QStringLiteral("Hau_") << QStringLiteral("Haus") << false;
        QTest::newRow("blank matches the skipped slot")
            << QStringLiteral("Der_Hund") << QStringLiteral("Der Hund") << true;
        QTest::newRow("case differs") << QStringLiteral("haus") << QStringLiteral("Haus") << false;
    }
    void taskComplete() {
        QFETCH(QString, kacheln);
        QFETCH(QString, aufgabe);
        QFETCH(bool, fertig);
        QStringList beschriftungen;
        QList<bool> sichtbar;
        for (int i = 0; i < exercise::stellenzahl; ++i) {
            const QChar c = i < kacheln.size() ? kacheln.at(i) : QLatin1Char('_');
            beschriftungen << (c == QLatin1Char('_') ? QStringLiteral("?") : QString(c));
            sichtbar << (c != QLatin1Char('_'));
        }
        QCOMPARE(practice::aufgabeFertig(practice::kachelText(beschriftungen, sichtbar), aufgabe), fertig);
    }

    void timeLimitText_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("text");
        QTest::newRow("no limit: the tasks") << 0 << QStringLiteral("12 Aufgaben");
        QTest::newRow("one minute") << 1 << QStringLiteral("Übungszeit: eine Minute");
        QTest::newRow("five minutes") << 5 << QStringLiteral("Übungszeit: 5 Minuten");
    }
    void timeLimitText() {
        QFETCH(int, minuten);
        QFETCH(QString, text);
        QCOMPARE(practice::zeitbegrenzungText(static_cast<qint16>(minuten), 12), text);
    }

    void timeLimitReached_data() {
        QTest::addColumn<int>("grenze");
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("erreicht");
        QTest::newRow("no limit") << 0 << 100 << false;
        QTest::newRow("a second before") << 1 << 0 << false;
        QTest::newRow("on the full minute") << 1 << 1 << true;
        QTest::newRow("after it") << 2 << 3 << true;
    }
    void timeLimitReached() {
        QFETCH(int, grenze);
        QFETCH(int, minuten);
        QFETCH(bool, erreicht);
        QCOMPARE(practice::zeitAbgelaufen(static_cast<qint16>(grenze), minuten), erreicht);
    }

    void clockCaption_data() {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<int>("sekunden");
        QTest::addColumn<QString>("nachTakt");
        QTest::newRow("first tick") << 0 << 0 << QStringLiteral("00:01");
        QTest::newRow("seconds padded") << 0 << 6 << QStringLiteral("00:07");
        QTest::newRow("full minute") << 0 << 59 << QStringLiteral("01:00");
        QTest::newRow("ten minutes") << 9 << 59 << QStringLiteral("10:00");
        QTest::newRow("two-digit minutes") << 12 << 29 << QStringLiteral("12:30");
        QTest::newRow("hundred minutes") << 99 << 59 << QStringLiteral("100:00");
    }
    void clockCaption() {
        QFETCH(int, minuten);
        QFETCH(int, sekunden);
        QFETCH(QString, nachTakt);
        practice::uhrTakt(minuten, sekunden);
        QCOMPARE(practice::zeitanzeige(minuten, sekunden), nachTakt);
    }
};

QTEST_GUILESS_MAIN(TestUebungslogik)
#include "tst_uebungslogik.moc"
