#include "protocol/Ausgabe.h"
#include "protocol/Protokoll.h"
#include "ui/Drucker.h"

#include <QStringDecoder>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records every printed character with the position it was printed at, and every new page.
class Schreiber final : public ui::Drucker {
public:
    struct Zeichen {
        QString c;
        double x;
        double y;
        int seite;
    };

    void skalieren(double breite, double hoehe) override { skala = {breite, hoehe}; }
    void schrift(const QString& name, double punkte) override {
        schriftname = name;
        schriftgroesse = punkte;
    }
    double x() const override { return x_; }
    double y() const override { return y_; }
    void setzeX(double x) override { x_ = x; }
    void setzeY(double y) override { y_ = y; }
    void zeichen(const QString& c) override {
        gedruckt.append({c, x_, y_, seiten});
        if (c == u"\r") {
            x_ = 0;
            y_ += zeilenhoehe;
        } else {
            x_ += 2;
        }
    }
    void neueSeite() override {
        umbrueche.append(gedruckt.size());
        ++seiten;
        x_ = 0;
        y_ = 0;
    }
    bool beenden() override {
        ++beendet;
        return true;
    }

    static constexpr double zeilenhoehe = 5;
    QSizeF skala;
    QString schriftname;
    double schriftgroesse = 0;
    QList<Zeichen> gedruckt;
    QList<qsizetype> umbrueche; // how many characters had been printed at each new page
    int seiten = 1;
    int beendet = 0;

private:
    double x_ = 0;
    double y_ = 0;
};

QString zeilen(int anzahl) {
    QString text;
    for (int i = 1; i <= anzahl; ++i)
        text += u"Zeile %1\r\n"_s.arg(i);
    return text;
}

} // namespace

class TestProtokoll : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QList<int>>(
            "zahlen"); // Aufgaben, fehlerfrei, mit Fehler, Gesamtfehler, Zusatzanzeigen
        QTest::addColumn<QStringList>("fehler");
        QTest::addColumn<QString>("erwartet");

        const QString lisa = u"Lisa 3 b\r\n"
                             u"\r\n"
                             u"Übungszeit: 07:35\r\n"
                             u"\r\n"
                             u"Aufgabenanzahl: 12\r\n"
                             u"\r\n"
                             u"- davon fehlerfrei: 9\r\n"
                             u"- davon mit Fehler: 3\r\n"
                             u"\r\n"
                             u"Gesamtfehler: 4\r\n"
                             u"\r\n"
                             u"Zahl der Zusatzanzeigen: 2\r\n"
                             u"\r\n"_s;
        QTest::newRow("no wrong letter: 13 lines")
            << u"Lisa 3 b\r\n"_s << u"07:35"_s << QList<int>{12, 9, 3, 4, 2} << QStringList() << lisa;
        QTest::newRow("three errors in the order made")
            << u"Lisa 3 b\r\n"_s << u"07:35"_s << QList<int>{12, 9, 3, 4, 2}
            << QStringList{u"Hao (Haus)"_s, u"x (Haus)"_s, u"Mau (Maus)"_s}
            << lisa + u"Hao (Haus)\r\nx (Haus)\r\nMau (Maus)\r\n"_s;
        QTest::newRow("counts 0 and 123")
            << u"Tom 4a\r\n"_s << u"120:05"_s << QList<int>{123, 123, 0, 0, 123} << QStringList()
            << u"Tom 4a\r\n\r\nÜbungszeit: 120:05\r\n\r\nAufgabenanzahl: 123\r\n\r\n- davon fehlerfrei: "
               u"123\r\n"
               u"- davon mit Fehler: 0\r\n\r\nGesamtfehler: 0\r\n\r\nZahl der Zusatzanzeigen: 123\r\n\r\n"_s;
        QTest::newRow("free class copied as typed")
            << u"Jörg  Klasse 2/3 (Förderkurs) \r\n"_s << u"00:41"_s << QList<int>{1, 0, 1, 1, 0}
            << QStringList{u"Fi (Fuß)"_s}
            << u"Jörg  Klasse 2/3 (Förderkurs) \r\n\r\nÜbungszeit: 00:41\r\n\r\nAufgabenanzahl: 1\r\n\r\n"
               u"- davon fehlerfrei: 0\r\n- davon mit Fehler: 1\r\n\r\nGesamtfehler: 1\r\n\r\n"
               u"Zahl der Zusatzanzeigen: 0\r\n\r\nFi (Fuß)\r\n"_s;
        QTest::newRow("no task solved: empty") << u"Lisa 3 b\r\n"_s << u"00:12"_s << QList<int>{0, 0, 0, 2, 1}
                                               << QStringList{u"x (Haus)"_s} << QString();
        QTest::newRow("aborted before START: empty")
            << u"Lisa 3 b\r\n"_s << u"00:00"_s << QList<int>{-1, 0, 0, 0, 0} << QStringList() << QString();
    }
    void text() {
        QFETCH(QString, kopf);
        QFETCH(QString, zeit);
        QFETCH(QList<int>, zahlen);
        QFETCH(QStringList, fehler);
        QFETCH(QString, erwartet);
        const auto n = [&](int i) { return static_cast<qint16>(zahlen.at(i)); };
        QCOMPARE(ProtokollErstellen({kopf, zeit, n(0), n(1), n(2), n(3), n(4), fehler}), erwartet);
    }

    void fileBytes_data() {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("umlauts, ß and € in one byte each") << u"Übung für Jörg: Fuß 5 €\r\n"_s
                                                           << QByteArray("\xDC"
                                                                         "bung f\xFC"
                                                                         "r J\xF6"
                                                                         "rg: Fu\xDF 5 \x80\r\n\r\n");
        QTest::newRow("one more CR LF after the last line")
            << u"Zahl der Zusatzanzeigen: 0\r\n\r\n"_s
            << QByteArray("Zahl der Zusatzanzeigen: 0\r\n\r\n\r\n");
        QTest::newRow("names inside the code page keep one byte each")
            << u"Zoë Ørsted, José Ñúñez\r\n"_s
            << QByteArray("Zo\xEB \xD8rsted, Jos\xE9 \xD1\xFA\xF1"
                          "ez\r\n\r\n");
        QTest::newRow("a name outside the code page: UTF-8 with BOM")
            << u"Ayşe Yılmaz\r\n"_s
            << QByteArray("\xEF\xBB\xBF"
                          "Ay\xC5\x9F"
                          "e Y\xC4\xB1lmaz\r\n\r\n");
        QTest::newRow("one such letter turns the umlauts to UTF-8 too")
            << u"Jörg, Łucja"_s
            << QByteArray("\xEF\xBB\xBF"
                          "J\xC3\xB6rg, \xC5\x81ucja\r\n");
        QTest::newRow("an emoji whole") << u"gut 😀!"_s
                                        << QByteArray("\xEF\xBB\xBF"
                                                      "gut \xF0\x9F\x98\x80!\r\n");
    }
    void fileBytes() {
        QFETCH(QString, inhalt);
        QFETCH(QByteArray, bytes);
        const QByteArray datei = Protokolldatei(inhalt);
        QCOMPARE(datei, bytes);
        // Read back as an editor would, by its byte-order mark, the box's text comes out whole.
        const bool utf8 = datei.startsWith("\xEF\xBB\xBF");
        QStringDecoder dekodierer(utf8 ? "UTF-8" : "windows-1252");
        QCOMPARE(QString(dekodierer.decode(datei)), inhalt + u"\r\n"_s);
        QVERIFY(!dekodierer.hasError());
    }

    void printSetsUpThePage() {
        Schreiber drucker;
        QVERIFY(ProtokollDrucken(drucker, u"Lisa 3 b\r\n"_s));
        QCOMPARE(drucker.skala, QSizeF(210, 297));
        QCOMPARE(drucker.schriftname, u"Arial"_s);
        QCOMPARE(drucker.schriftgroesse, 11.0);
        QCOMPARE(drucker.beendet, 1);
        QCOMPARE(drucker.gedruckt.first().x, 25.0);
        QCOMPARE(drucker.gedruckt.first().y, 20.0);
    }

    void printLongProtocolOverPages() {
        Schreiber drucker;
        const QString text = zeilen(120);
        ProtokollDrucken(drucker, text);

        // Every character but the line feeds reaches the printer, in order.
        QString gedruckt;
        for (const auto& z : drucker.gedruckt)
            gedruckt += z.c;
        QCOMPARE(gedruckt, QString(text).remove(u'\n'));

        // y passes 270 with the 51st carriage return on page 1 (20 + 51 × 5) and with the
        // 55th on page 2 (55 × 5); the break comes right after that carriage return.
        QCOMPARE(drucker.seiten, 3);
        QCOMPARE(drucker.umbrueche.size(), 2);
        for (const qsizetype n : drucker.umbrueche) {
            const auto& letztes = drucker.gedruckt.at(n - 1);
            QCOMPARE(letztes.c, u"\r"_s);
            QVERIFY(letztes.y + Schreiber::zeilenhoehe > 270);
        }
        QCOMPARE(drucker.gedruckt.at(drucker.umbrueche.at(0) - 1).y, 20 + 50 * 5.0);
        QCOMPARE(drucker.gedruckt.at(drucker.umbrueche.at(1) - 1).y, 54 * 5.0);

        // Every line starts at x = 25: on page 1 from y = 20, on later pages from y = 0.
        int zeile = 0;
        int seite = 0;
        for (qsizetype i = 0; i < drucker.gedruckt.size(); ++i) {
            const auto& z = drucker.gedruckt.at(i);
            if (i > 0 && drucker.gedruckt.at(i - 1).c != u"\r"_s)
                continue;
            if (z.seite != seite) {
                seite = z.seite;
                zeile = 0;
            }
            QCOMPARE(z.x, 25.0);
            QCOMPARE(z.y, (seite == 1 ? 20.0 : 0.0) + zeile * Schreiber::zeilenhoehe);
            ++zeile;
        }
        QCOMPARE(seite, 3);
    }

    void printsWhatTheBoxShows_data() {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QStringList>("zeichen");
        QTest::newRow("letters outside Windows-1252")
            << u"Ayşe Łucja"_s
            << QStringList{u"A"_s, u"y"_s, u"ş"_s, u"e"_s, u" "_s, u"Ł"_s, u"u"_s, u"c"_s, u"j"_s, u"a"_s};
        QTest::newRow("a letter with a combining accent is one character")
            << u"Zoe\u0308!"_s << QStringList{u"Z"_s, u"o"_s, u"e\u0308"_s, u"!"_s};
        QTest::newRow("an emoji is one character")
            << u"gut 😀"_s << QStringList{u"g"_s, u"u"_s, u"t"_s, u" "_s, u"😀"_s};
        QTest::newRow("CR LF stays two steps, the line feed unprinted")
            << u"a\r\nb"_s << QStringList{u"a"_s, u"\r"_s, u"b"_s};
    }
    void printsWhatTheBoxShows() {
        QFETCH(QString, inhalt);
        QFETCH(QStringList, zeichen);
        Schreiber drucker;
        ProtokollDrucken(drucker, inhalt);
        QStringList gedruckt;
        for (const auto& z : drucker.gedruckt)
            gedruckt << z.c;
        QCOMPARE(gedruckt, zeichen);
    }

    void loneLineBreaks() {
        Schreiber drucker;
        ProtokollDrucken(drucker, u"ab\rcd\nef"_s);
        // A lone carriage return starts the next line at x = 0; a lone line feed only moves x back.
        const auto& c = drucker.gedruckt.at(3);
        QCOMPARE(c.c, u"c"_s);
        QCOMPARE(c.x, 0.0);
        QCOMPARE(c.y, 25.0);
        const auto& e = drucker.gedruckt.at(5);
        QCOMPARE(e.c, u"e"_s);
        QCOMPARE(e.x, 25.0);
        QCOMPARE(e.y, 25.0);
    }
};

QTEST_MAIN(TestProtokoll)
#include "tst_protokoll.moc"
