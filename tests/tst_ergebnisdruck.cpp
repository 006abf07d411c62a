#include "Pdftext.h"
#include "lehrerzimmer/ErgebnisDruck.h"
#include "protocol/Fehlerarten.h"
#include "ui/qt/Pdf.h"

#include <QApplication>
#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace Qt::Literals::StringLiterals;

// The results on paper, drawn as the page saves them as PDF and read back as text.
class TestErgebnisdruck : public QObject {
    Q_OBJECT

    // A child's summary row of `laeufe` practices with numbers of many digits.
    static protocol::Tabellenzeile kind(const QString& name, int laeufe) {
        static const std::array<protocol::Laufprotokoll, 12> protokolle{};
        protocol::Tabellenzeile z;
        z.name = name;
        z.klasse = u"3b"_s;
        z.datum = QDateTime(QDate(2025, 3, 21), QTime(10, 15));
        z.zahlen = {3723, 1240, 1100, 140, 187, 1312};
        for (int i = 0; i < laeufe; ++i)
            z.laeufe << &protokolle.at(static_cast<std::size_t>(i));
        return z;
    }

    static QString klassenuebersicht(const QList<protocol::Tabellenzeile>& zeilen,
                                     const QList<protocol::Kindzeile>& matrix = {}) {
        QTemporaryDir ordner;
        const std::optional<QByteArray> pdf =
            ui::pdfDokument(u"Test"_s, QMarginsF(15, 15, 15, 15), [&](QPagedPaintDevice& geraet) {
                return ergebnisdruck::klassenuebersicht(geraet, u"Klasse 3b"_s, zeilen, {}, {}, matrix) > 0;
            });
        if (!pdf)
            return {};
        QFile datei(ordner.filePath(u"klasse.pdf"_s));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(*pdf) != pdf->size())
            return {};
        datei.close();
        return pdfText(datei.fileName());
    }

private slots:
    // Names wrap at their blanks (a double name at its hyphen) only, and the table's columns
    // make room for them: a word on paper is never cut in two, however wide the numbers and the
    // headers are.
    void namesBreakOnlyBetweenWords_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<int>("laeufe");
        QTest::newRow("one practice each") << QStringList{u"Lea Zimmerman"_s, u"Ben Yilmaz"_s} << 1;
        QTest::newRow("summaries naming the practices")
            << QStringList{u"Lea Zimmerman"_s, u"Ben Yilmaz"_s, u"Maximiliane Schwarzenberger"_s} << 4;
        QTest::newRow("a long name") << QStringList{u"Anna-Katharina Oberhollenzer-Wiesenthaler"_s} << 12;
    }
    void namesBreakOnlyBetweenWords() {
        QFETCH(QStringList, namen);
        QFETCH(int, laeufe);
        QList<protocol::Tabellenzeile> zeilen;
        for (const QString& name : std::as_const(namen))
            zeilen << kind(name, laeufe);
        const QString text = klassenuebersicht(zeilen);
        QVERIFY(!text.isEmpty());
        for (const protocol::Tabellenzeile& z : std::as_const(zeilen))
            for (int s = 0; s < protocol::Notizen; ++s)
                for (const QString& wort : protocol::zelle(z, s).split(QRegularExpression(u"[ -]"_s)))
                    QVERIFY2(text.contains(wort), qPrintable(wort + u" cut in:\n"_s + text));
        for (int s = 0; s < protocol::Notizen; ++s)
            for (const QString& wort : protocol::spaltentitel(s).split(u' '))
                QVERIFY2(text.contains(wort), qPrintable(wort + u" cut in:\n"_s + text));
    }

    // The class overview carries the matrix: each child on one line with all its categories'
    // rates, the same texts as on screen, then the legend of the steps and the short headings.
    void overviewCarriesMatrix() {
        const qsizetype arten = static_cast<qsizetype>(protocol::fehlerarten().size()) + 1;
        QList<protocol::Kindzeile> matrix;
        for (const QString& name : {u"Lea Zimmerman"_s, u"Ben Yilmaz"_s, u"Maximiliane Schwarzenberger"_s}) {
            protocol::Kindzeile z;
            z.kind = kind(name, 1);
            z.kind.zahlen.aufgaben = 40;
            z.profil.anzahl = QList<qint64>(arten, 0);
            matrix << z;
        }
        matrix[0].profil.anzahl[arten - 1] = 30; // the last column: 7,5 per 10 tasks
        matrix[1].kind.zahlen.aufgaben = 20;
        matrix[1].profil.anzahl[0] = 1;
        matrix[2].kind.zahlen.aufgaben = 400;
        matrix[2].profil.anzahl[1] = 1; // "<0,1", never "0,0"
        protocol::stufenSetzen(matrix);
        const QString text = klassenuebersicht({kind(u"Lea Zimmerman"_s, 1)}, matrix);
        QVERIFY(text.contains(u"Wer braucht was"_s));
        QVERIFY2(text.contains(QRegularExpression(u"Lea Zimmerman \\(3b\\) +40( +0){11} +7,5"_s)),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(u"Ben Yilmaz \\(3b\\) +20 +0,5( +0){11}\n"_s)),
                 qPrintable(text));
        QVERIFY(text.contains(u"<0,1"_s));
        QVERIFY(!text.contains(u"0,0"_s));
        for (const QString& zeile : protocol::stufenlegende())
            QVERIFY2(text.contains(zeile), qPrintable(zeile));
        QVERIFY(text.contains(u"Doppelt = Doppelte Mitlaute"_s));
        QVERIFY(text.contains(u"Fehler je 10 Aufgaben"_s));
        QVERIFY(!text.contains(u"Fehlerzeilen"_s));
    }
};

QTEST_MAIN(TestErgebnisdruck)
#include "tst_ergebnisdruck.moc"
