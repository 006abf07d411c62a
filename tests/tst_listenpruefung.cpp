/*
 * Checks that listePruefen judges a word list the same way the rest of the exercise code does.
 * Each single line goes through the checker, through wortlisteKodieren and, if it fits in Latin-1,
 * through verwuerfeln and aufgabenLesen, and all of them must agree on whether it can be
 * practised. Multi-line texts check that hints come out in line order and never block saving.
 * Lists built to an exact stored size check that the checker and the encoder count characters and
 * apply the limit alike.
 */
#include "exercise/Listenpruefung.h"
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"

#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether the program would practise a line: the reader on the line stored alone.
bool leserNimmt(const QString& zeile) {
    // The line must come back as the only task, unchanged, so a line the reader drops, splits or
    // alters fails this.
    return exercise::aufgabenLesen(exercise::verwuerfeln(zeile.toLatin1())).aufgaben == QStringList{zeile};
}

// Tasks of 20 letters and a shorter last one, together the given number of stored characters.
QString listeMitZeichen(qsizetype zeichen) {
    QStringList zeilen{QString(20, u'a')};
    qsizetype gespeichert = 20;
    // Each further task costs its 20 letters plus CR LF, and the 3 keeps room for a CR LF and at
    // least one letter in the last line. For 32766 the loop ends with 1489 lines of a and
    // gespeichert 20 + 22 × 1488 = 32756.
    while (gespeichert + 22 + 3 <= zeichen) {
        zeilen << QString(20, u'a');
        gespeichert += 22;
    }
    // The minus 2 is the CR LF before the last line, so for 32766 it gets 32766 − 32756 − 2 = 8
    // letters.
    zeilen << QString(zeichen - gespeichert - 2, u'Z');
    return zeilen.join(u'\n');
}

} // namespace

class TestListenpruefung : public QObject {
    Q_OBJECT
private slots:
    // One line alone: what the editor says of it, and that the reader and the tool's encoder
    // agree on whether it can be practised.
    void checksLine_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("meldung"); // empty: the line can be practised

        QTest::newRow("plain word") << u"Haus"_s << QString();
        QTest::newRow("umlauts and ß") << u"Äpfel Öfen Übung süß"_s << QString();
        QTest::newRow("full stop, comma, exclamation mark") << u"Ja, gut. Los!"_s << QString();
        QTest::newRow("space after punctuation") << u"Ja, nein"_s << QString();
        QTest::newRow("exactly 20 characters") << u"Donaudampfschifffahr"_s << QString();
        QTest::newRow("21 characters")
            << u"Donaudampfschifffahrt"_s
            << u"Zeile 1: Die Zeile hat 21 Zeichen, es passen aber nur 20 auf die Felder."_s;
        QTest::newRow("hyphen") << u"E-Mail"_s
                                << u"Zeile 1: Das Zeichen „-“ gibt es auf der Buchstabentastatur nicht."_s;
        QTest::newRow("digit") << u"3 Hasen"_s
                               << u"Zeile 1: Das Zeichen „3“ gibt es auf der Buchstabentastatur nicht."_s;
        // Full stop, comma and exclamation mark pass above, but a question mark is refused even
        // with a space after it.
        QTest::newRow("question mark before a space")
            << u"Wer? Du"_s << u"Zeile 1: Das Zeichen „?“ gibt es auf der Buchstabentastatur nicht."_s;
        QTest::newRow("leading space")
            << u" Haus"_s << u"Zeile 1: Die Zeile beginnt mit einem Leerzeichen."_s;
        QTest::newRow("two spaces") << u"Guten  Tag"_s
                                    << u"Zeile 1: Zwei Leerzeichen stehen hintereinander."_s;
        QTest::newRow("tab character")
            << u"Haus\tBaum"_s
            << u"Zeile 1: Das Zeichen Tabulator gibt es auf der Buchstabentastatur nicht."_s;
        QTest::newRow("stray byte order mark")
            << u"Ha\uFEFFus"_s << u"Zeile 1: Das Zeichen U+FEFF gibt es auf der Buchstabentastatur nicht."_s;
        // The arrow lies beyond 255, so checksLine skips the reader comparison for this row.
        QTest::newRow("character outside the code page")
            << u"Straße→"_s << u"Zeile 1: Das Zeichen „→“ gibt es auf der Buchstabentastatur nicht."_s;
        // Both the leading-space and the two-spaces rule apply here, yet only the first is
        // expected, since checksLine allows at most one message per line.
        QTest::newRow("a line of spaces")
            << u"   "_s << u"Zeile 1: Die Zeile beginnt mit einem Leerzeichen."_s;
    }
    void checksLine() {
        QFETCH(QString, zeile);
        QFETCH(QString, meldung);
        const exercise::Listenbefund befund = exercise::listePruefen(zeile);
        QStringList meldungen;
        for (const exercise::Auslassung& a : befund.maengel)
            meldungen << exercise::meldung(a);
        // A practicable line must give no message at all, a bad one exactly the expected message.
        QCOMPARE(meldungen, meldung.isEmpty() ? QStringList{} : QStringList{meldung});
        QCOMPARE(befund.aufgabenzahl, meldung.isEmpty() ? 1 : 0);
        QCOMPARE(befund.speicherbar(), meldung.isEmpty());
        QCOMPARE(exercise::wortlisteKodieren(zeile.toUtf8()).gelungen(), meldung.isEmpty());
        // Characters above 255 would not survive toLatin1, so the reader is only asked about lines
        // it can receive intact.
        if (std::all_of(zeile.cbegin(), zeile.cend(), [](QChar c) { return c.unicode() < 256; }))
            QCOMPARE(leserNimmt(zeile), meldung.isEmpty());
    }

    void listsHintsInLineOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hinweise");
        QTest::addColumn<int>("aufgaben");

        // Each repeat is reported against the first occurrence, and repeats still count as tasks,
        // giving four.
        QTest::newRow("same task twice")
            << u"Haus\nBaum\nHaus\nHaus"_s
            << QStringList{u"Zeile 3 wiederholt Zeile 1."_s, u"Zeile 4 wiederholt Zeile 1."_s} << 4;
        QTest::newRow("trailing space")
            << u"Haus \nBaum"_s << QStringList{u"Zeile 1 endet mit einem Leerzeichen."_s} << 2;
        // Empty lines get a hint each but are not counted as tasks.
        QTest::newRow("empty lines")
            << u"\nHaus\n\nBaum"_s
            << QStringList{u"Zeile 1 ist leer und wird beim Speichern weggelassen."_s,
                           u"Zeile 3 ist leer und wird beim Speichern weggelassen."_s}
            << 2;
        // No text gives no task, so speicherbar is expected false even though there are no faults.
        QTest::newRow("a new, empty list") << QString() << QStringList{} << 0;
        QTest::newRow("a single line feed") << u"\n"_s << QStringList{} << 0;
        QTest::newRow("line feed after the last task is no empty line")
            << u"Haus\nBaum\n"_s << QStringList{} << 2;
        QTest::newRow("upper and lower case differ") << u"Haus\nhaus"_s << QStringList{} << 2;
        // A faulty line gets no repeat hint and is never counted, so nothing here can be saved.
        QTest::newRow("a bad line repeated is no task") << u"E-Mail\nE-Mail"_s << QStringList{} << 0;
    }
    void listsHintsInLineOrder() {
        QFETCH(QString, text);
        QFETCH(QStringList, hinweise);
        QFETCH(int, aufgaben);
        const exercise::Listenbefund befund = exercise::listePruefen(text);
        QStringList gefunden;
        for (const exercise::Hinweis& h : befund.hinweise)
            gefunden << exercise::meldung(h);
        QCOMPARE(gefunden, hinweise);
        QCOMPARE(befund.aufgabenzahl, aufgaben);
        // Hints never stop saving.
        QCOMPARE(befund.speicherbar(), aufgaben > 0 && befund.maengel.isEmpty());
    }

    // The limit counts the stored characters as the tool writes them: CR LF between tasks.
    void sizeLimitAsTheEncoder_data() {
        QTest::addColumn<qsizetype>("zeichen");
        QTest::newRow("32766 stored characters") << qsizetype(32766);
        QTest::newRow("32767 stored characters") << qsizetype(32767);
    }
    void sizeLimitAsTheEncoder() {
        QFETCH(qsizetype, zeichen);
        const QString text = listeMitZeichen(zeichen);
        const exercise::Listenbefund befund = exercise::listePruefen(text);
        const exercise::Kodierergebnis kodiert = exercise::wortlisteKodieren(text.toUtf8());
        // The repeated a lines only yield hints, so no fault may appear at either size.
        QVERIFY(befund.maengel.isEmpty());
        QCOMPARE(befund.gespeicherteZeichen, zeichen);
        QCOMPARE(kodiert.gespeicherteZeichen, zeichen);
        // zuLang must follow hoechstzeichen at both counts, and the encoder must reach the same
        // verdict and the same success.
        QCOMPARE(befund.zuLang(), zeichen > exercise::hoechstzeichen);
        QCOMPARE(kodiert.zuLang, befund.zuLang());
        QCOMPARE(befund.speicherbar(), kodiert.gelungen());
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include supplies the
// Q_OBJECT code for a class declared in this .cpp.
QTEST_GUILESS_MAIN(TestListenpruefung)
#include "tst_listenpruefung.moc"
