#include "ui/Sprecher.h"
#include "ui/Stimme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The words of an example list, one a line.
QStringList woerter(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList liste = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (QString& wort : liste)
        wort = wort.trimmed();
    liste.removeAll(QString());
    return liste;
}

// A WAV file written by hand: PCM with the given channels and bits, the samples as they stand.
QByteArray wav(int kanaele, int bits, int rate, const QByteArray& daten, quint32 datenlaenge = 0) {
    QByteArray b =
        "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(20, '\0') + "data" + QByteArray(4, '\0');
    char* k = b.data();
    qToLittleEndian<quint32>(36 + static_cast<quint32>(daten.size()), k + 4);
    qToLittleEndian<quint32>(16, k + 16);
    qToLittleEndian<quint16>(1, k + 20);
    qToLittleEndian<quint16>(static_cast<quint16>(kanaele), k + 22);
    qToLittleEndian<quint32>(static_cast<quint32>(rate), k + 24);
    qToLittleEndian<quint32>(static_cast<quint32>(rate * kanaele * bits / 8), k + 28);
    qToLittleEndian<quint16>(static_cast<quint16>(kanaele * bits / 8), k + 32);
    qToLittleEndian<quint16>(static_cast<quint16>(bits), k + 34);
    qToLittleEndian<quint32>(datenlaenge ? datenlaenge : static_cast<quint32>(daten.size()), k + 40);
    return b + daten;
}

QByteArray werte16(std::initializer_list<qint16> werte) {
    QByteArray b;
    for (const qint16 w : werte) {
        char z[2];
        qToLittleEndian<qint16>(w, z);
        b.append(z, 2);
    }
    return b;
}

} // namespace

class TestStimme : public QObject {
    Q_OBJECT
private slots:
    // Every word of every example list is heard: not silent and not cut short. How length grows
    // with the word is checked on a word that grows (below): across a whole list, the voice of
    // Debian 13 says some short words longer than some long ones.
    void exampleWordsAreSpoken_data() {
        QTest::addColumn<QString>("datei");
        const QFileInfoList listen =
            QDir(QStringLiteral(MORVILO_BEISPIELE)).entryInfoList({u"*.txt"_s}, QDir::Files);
        QVERIFY(listen.size() >= 6);
        for (const QFileInfo& liste : listen)
            if (liste.fileName() != u"CMakeLists.txt")
                QTest::newRow(qPrintable(liste.fileName())) << liste.filePath();
    }
    void exampleWordsAreSpoken() {
        QFETCH(QString, datei);
        QStringList liste = woerter(datei);
        QVERIFY(liste.size() >= 20);
        std::stable_sort(liste.begin(), liste.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
        QList<qint64> dauern;
        for (const QString& wort : std::as_const(liste)) {
            const std::optional<ui::Klang> klang = ui::synthetisieren(wort);
            QVERIFY2(klang, qPrintable(wort));
            QVERIFY2(klang->spitze() > 1000, qPrintable(wort));
            QVERIFY2(klang->dauer() > std::chrono::milliseconds(150), qPrintable(wort));
            dauern << klang->dauer().count();
        }
    }

    // A word that grows is heard longer.
    void longerWordLongerSound() {
        qint64 vorher = 0;
        for (const QString& wort : {u"Ei"_s, u"Eis"_s, u"Eisbär"_s, u"Eisbärenfell"_s}) {
            const std::optional<ui::Klang> klang = ui::synthetisieren(wort);
            QVERIFY(klang);
            QVERIFY2(klang->dauer().count() > vorher, qPrintable(wort));
            vorher = klang->dauer().count();
        }
    }

    // The voice speaks a short vowel before a double consonant and a long one where the
    // spelling says so: its own phonemes mark the long vowel with ':'.
    void shortAndLongVowels_data() {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("lang");
        QTest::newRow("Kanne/Kane") << u"Kanne"_s << u"Kane"_s;
        QTest::newRow("Hütte/Hüte") << u"Hütte"_s << u"Hüte"_s;
        QTest::newRow("Schall/Schal") << u"Schall"_s << u"Schal"_s;
        QTest::newRow("Rosse/Rose") << u"Rosse"_s << u"Rose"_s;
        QTest::newRow("Bett/Beet") << u"Bett"_s << u"Beet"_s;
    }
    void shortAndLongVowels() {
        QFETCH(QString, kurz);
        QFETCH(QString, lang);
        const QString kurzLaute = ui::phoneme(kurz);
        const QString langLaute = ui::phoneme(lang);
        QVERIFY(!kurzLaute.isEmpty());
        QVERIFY2(!kurzLaute.contains(u':'), qPrintable(kurzLaute));
        QVERIFY2(langLaute.contains(u':'), qPrintable(langLaute));
    }

    // The first samples are handed on while the word is made, before the whole is there.
    void firstPieceReported() {
        int stuecke = 0;
        const std::optional<ui::Klang> klang = ui::synthetisieren(u"Schmetterling"_s, [&] { ++stuecke; });
        QVERIFY(klang);
        QCOMPARE(stuecke, 1);
    }

    // What the tool writes reads back as it was; a teacher's recordings in the usual kinds of WAV
    // are read, anything else is refused without reading past the end.
    void wavFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<int>("rate");
        const QByteArray drei = werte16({100, -200, 300});
        QTest::newRow("16 bit mono") << wav(1, 16, 22050, drei) << true << drei << 22050;
        QTest::newRow("16 bit stereo, mixed")
            << wav(2, 16, 44100, werte16({100, 300, -100, -300})) << true << werte16({200, -200}) << 44100;
        QTest::newRow("8 bit mono") << wav(1, 8, 8000, QByteArray("\x80\xff\x00", 3)) << true
                                    << werte16({0, 127 * 256, -128 * 256}) << 8000;
        QTest::newRow("data length past the end: what is there")
            << wav(1, 16, 22050, drei, 1000000) << true << drei << 22050;
        QTest::newRow("24 bit") << wav(1, 24, 22050, QByteArray(6, '\0')) << false << QByteArray() << 0;
        QTest::newRow("no format before the data")
            << QByteArray("RIFF\0\0\0\0WAVEdata\x02\0\0\0\0\0", 22) << false << QByteArray() << 0;
        QTest::newRow("not a WAV file") << QByteArray("ID3\x03 mp3") << false << QByteArray() << 0;
        QTest::newRow("cut in the header") << wav(1, 16, 22050, drei).left(30) << false << QByteArray() << 0;
    }
    void wavFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gelesen);
        QFETCH(QByteArray, pcm);
        QFETCH(int, rate);
        const std::optional<ui::Klang> klang = ui::wavLesen(bytes);
        QCOMPARE(klang.has_value(), gelesen);
        if (!klang)
            return;
        QCOMPARE(klang->pcm, pcm);
        QCOMPARE(klang->abtastrate, rate);
        const std::optional<ui::Klang> zurueck = ui::wavLesen(ui::wavDatei(*klang));
        QVERIFY(zurueck);
        QCOMPARE(zurueck->pcm, klang->pcm);
        QCOMPARE(zurueck->abtastrate, klang->abtastrate);
    }

    // A teacher's recordings beside the exercise are found by their word once the folder is
    // read; a file that is no recording is passed over.
    void teachersRecordings() {
        QTemporaryDir ordner;
        const QString uebung = ordner.filePath(u"Tiere.mvl"_s);
        const QString aufnahmen = ui::aufnahmeordner(uebung);
        QCOMPARE(aufnahmen, ordner.filePath(u"Tiere Aufnahmen"_s));
        QVERIFY(QDir().mkpath(aufnahmen));
        const QByteArray haus = wav(1, 16, 16000, werte16({1, 2, 3}));
        for (const auto& [name, inhalt] : {std::pair{u"Haus.wav"_s, haus}, std::pair{u"Bär.wav"_s, haus},
                                           std::pair{u"Maus.wav"_s, QByteArray("kein Ton")}}) {
            QFile f(QDir(aufnahmen).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        QVERIFY(QDir(aufnahmen).mkdir(u"Igel.wav"_s));
        ui::Aufnahmen a;
        a.laden(aufnahmen);
        a.abwarten();
        QVERIFY(a.aufnahme(u"Haus"_s));
        QCOMPARE(a.aufnahme(u"Haus"_s)->pcm, werte16({1, 2, 3}));
        QVERIFY(a.aufnahme(u"Bär"_s));
        QVERIFY(!a.aufnahme(u"Maus"_s));
        QVERIFY(!a.aufnahme(u"Igel"_s));
        QVERIFY(!a.aufnahme(u"haus"_s));
        a.laden(QString());
        QVERIFY(!a.aufnahme(u"Haus"_s));
    }
};

QTEST_GUILESS_MAIN(TestStimme)
#include "tst_stimme.moc"
