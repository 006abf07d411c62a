#include "Dateigrenze.h"
#include "Frist.h"
#include "HaengendeAblage.h"
#include "TestDienste.h"
#include "Testeinstellungen.h"
#include "flow/Fluss.h"
#include "practice/Uebungslauf.h"
#include "protocol/Protokoll.h"
#include "screens/frmAuswertung.h"
#include "state/Variablen.h"
#include "ui/Dateien.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The end of a practice by Lisa of class 3 b: 12 tasks, 3 of them with errors.
void lisasUebung() {
    Variablen& v = variablen();
    v.strName = u"Lisa"_s;
    v.strKlasse = u"3 b"_s;
    v.strProtokoll = u"Lisa 3 b\r\n"_s;
    v.intUebungszeit = 10;
    v.intAufgabenNr = 12;
    v.intFehlerfrei = 9;
    v.intMitFehler = 3;
    v.intGesamtfehler = 4;
    v.intZusatzanzeigen = 2;
}

// As the box shows it; the practice window's clock reads "00:00" here.
const QString lisasProtokoll =
    u"Lisa 3 b\n\nÜbungszeit: 00:00\n\nAufgabenanzahl: 12\n\n- davon fehlerfrei: 9\n"
    u"- davon mit Fehler: 3\n\nGesamtfehler: 4\n\nZahl der Zusatzanzeigen: 2\n\n"_s;

QByteArray dateiinhalt(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// The pages of a PDF file as pdftotext reads them; empty when it cannot.
QStringList pdfSeiten(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(u"pdftotext"_s), {pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The words of a PDF file with their boxes in points, as pdftotext -bbox reads them.
struct Wort {
    int seite;
    double links;
    double oben;
    double unten;
    QString text;
};

QList<Wort> pdfWoerter(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(u"pdftotext"_s), {u"-bbox"_s, pdf, u"-"_s});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression muster(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Wort> woerter;
    int seite = 0;
    for (auto it = muster.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).isEmpty())
            ++seite;
        else
            woerter.append({seite, m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble(), m.captured(4)});
    }
    return woerter;
}

} // namespace

Q_DECLARE_METATYPE(ui::Klassenordner)

class TestAuswertung : public QObject {
    Q_OBJECT

    std::optional<TestDienste> dienste;
    std::optional<QTemporaryDir> ordner;
    Testeinstellungen einstellungen;

    // The save dialog as the window asks for it, and the moments before and after.
    struct Speichern {
        ui::Dateidialog dialog;
        QDateTime vorher;
        QDateTime nachher;
    };
    Speichern speichernDialog() {
        const qsizetype bisher = dienste->dateidialoge.size();
        Speichern s;
        s.vorher = QDateTime::currentDateTime();
        fenster().cmdSpeichern_Click();
        s.nachher = QDateTime::currentDateTime();
        formulare().Auswertung.entladen();
        s.dialog = dienste->dateidialoge.value(bisher);
        return s;
    }

    frmAuswertung& fenster() {
        AuswertungZeigen(formulare().uebungslauf().ergebnis());
        return *formulare().Auswertung.geladen();
    }
    QString pfad(const QString& name) const { return ordner->filePath(name); }

    // The child's own folder, in a home of the test's.
    QTemporaryDir zuhause;
    QString dokumente() const { return zuhause.filePath(u"Documents"_s); }

    // The names in a folder, hidden ones included, and what each holds.
    static QStringList dateienMitInhalt(const QString& ordner) {
        QStringList liste;
        for (const QString& name :
             QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            liste << name + u": "_s + QString::fromLatin1(dateiinhalt(QDir(ordner).filePath(name)).left(8));
        return liste;
    }

private slots:
    void initTestCase() {
        qputenv("HOME", QFile::encodeName(zuhause.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(zuhause.filePath(u".config"_s)));
        QVERIFY(QDir().mkpath(dokumente()));
    }

    void init() {
        variablen() = Variablen{};
        Testeinstellungen::leeren();
        dienste.emplace();
        ordner.emplace();
    }
    void cleanup() {
        formulare().Auswertung.entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dienste.reset();
        ordner.reset();
    }

    void protocolAfterFinishedPractice() {
        lisasUebung();
        frmAuswertung& f = fenster();
        QVERIFY(f.isVisible());
        QVERIFY(!f.isModal());
        QCOMPARE(f.windowTitle(), u"Form1"_s);
        QCOMPARE(f.txtProtokoll->toPlainText(), lisasProtokoll);
        QCOMPARE(f.focusWidget(), f.cmdAuswahl);
        for (const QPushButton* button : {f.cmdAuswahl, f.cmdDrucken, f.cmdEnde, f.cmdSpeichern})
            QCOMPARE(ui::farbe(button), QColor(247, 185, 66));
    }

    // At its designed size everything stands where the tables put it; a larger window gives the
    // protocol box the room and keeps the buttons at the lower right; it cannot be smaller.
    void resizable_data() {
        QTest::addColumn<QSize>("aenderung");
        QTest::addColumn<QSize>("mehr");
        QTest::newRow("designed") << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("wider") << QSize(240, 0) << QSize(240, 0);
        QTest::newRow("taller") << QSize(0, 130) << QSize(0, 130);
        QTest::newRow("larger") << QSize(320, 200) << QSize(320, 200);
        QTest::newRow("not smaller") << QSize(-200, -100) << QSize(0, 0);
        QTest::newRow("narrower but taller") << QSize(-50, 60) << QSize(0, 60);
    }
    void resizable() {
        QFETCH(QSize, aenderung);
        QFETCH(QSize, mehr);
        frmAuswertung& f = fenster();
        QCOMPARE(f.size(), QSize(800, 600));
        f.resize(f.size() + aenderung);
        QCOMPARE(f.size(), QSize(800, 600) + mehr);
        QCOMPARE(f.txtProtokoll->geometry(),
                 ui::twipsRect(360, 1560, 9015, 6855).adjusted(0, 0, mehr.width(), mehr.height()));
        const QList<QPair<QPushButton*, int>> knoepfe = {
            {f.cmdDrucken, 5400}, {f.cmdSpeichern, 6240}, {f.cmdAuswahl, 7080}, {f.cmdEnde, 7920}};
        for (const auto& [knopf, oben] : knoepfe)
            QCOMPARE(knopf->geometry(),
                     ui::twipsRect(9840, oben, 1575, 495).translated(mehr.width(), mehr.height()));
        QCOMPARE(f.Label1->geometry(), ui::twipsRect(240, 0, 4095, 375));
        QCOMPARE(f.Label5->geometry(), ui::twipsRect(240, 960, 2415, 375));
        QCOMPARE(f.Label4->geometry(), ui::twipsRect(6840, 0, 3255, 375));
    }

    void noTaskSolved_data() {
        QTest::addColumn<int>("aufgabenNr");
        QTest::newRow("aborted during the first task") << 0;
        QTest::newRow("aborted before START") << -1;
    }
    void noTaskSolved() {
        QFETCH(int, aufgabenNr);
        lisasUebung();
        variablen().intAufgabenNr = static_cast<qint16>(aufgabenNr);
        frmAuswertung& f = fenster();
        QVERIFY(f.txtProtokoll->toPlainText().isEmpty());

        // An empty box opens neither dialog.
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"p.txt"_s), u"p.txt"_s}};
        f.cmdSpeichern_Click();
        f.cmdDrucken_Click();
        QVERIFY(dienste->dateidialoge.isEmpty());
        QVERIFY(dienste->drucke.empty());
        QVERIFY(QDir(ordner->path()).isEmpty());
    }

    void saveWritesTheBox() {
        lisasUebung();
        frmAuswertung& f = fenster();
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"lisa.txt"_s), u"lisa.txt"_s}};
        f.cmdSpeichern_Click();

        QCOMPARE(dienste->dateidialoge.size(), 1);
        const ui::Dateidialog& dialog = dienste->dateidialoge.first();
        QCOMPARE(dialog.filter, u"*.txt (Text)|*.txt"_s);
        QCOMPARE(dialog.titel, u"Protokoll speichern"_s);
        // The window asks itself, and only for another's file.
        QVERIFY(!dialog.ueberschreibenFragen);
        QCOMPARE(dateiinhalt(pfad(u"lisa.txt"_s)),
                 QByteArray("Lisa 3 b\r\n\r\n\xDC"
                            "bungszeit: 00:00\r\n\r\nAufgabenanzahl: 12\r\n\r\n- davon fehlerfrei: 9\r\n"
                            "- davon mit Fehler: 3\r\n\r\nGesamtfehler: 4\r\n\r\nZahl der Zusatzanzeigen: "
                            "2\r\n\r\n\r\n"));
        QVERIFY(dienste->hinweise.isEmpty());
    }

    void saveTakesEdits() {
        lisasUebung();
        frmAuswertung& f = fenster();
        f.txtProtokoll->moveCursor(QTextCursor::End);
        f.txtProtokoll->insertPlainText(u"Gut gemacht, Łukasz!"_s);
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"lisa.txt"_s), u"lisa.txt"_s}};
        f.cmdSpeichern_Click();
        const QByteArray datei = dateiinhalt(pfad(u"lisa.txt"_s));
        QVERIFY(datei.startsWith("\xEF\xBB\xBFLisa 3 b\r\n\r\n\xC3\x9C"));
        QVERIFY(datei.endsWith("Zusatzanzeigen: 2\r\n\r\nGut gemacht, \xC5\x81ukasz!\r\n"));
    }

    void saveKeepsEveryCharacter() {
        frmAuswertung& f = fenster();
        f.txtProtokoll->setPlainText(u"Lisa\u00A03 b\nZeile\u00A0zwei"_s);
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"lisa.txt"_s), u"lisa.txt"_s}};
        f.cmdSpeichern_Click();
        QCOMPARE(dateiinhalt(pfad(u"lisa.txt"_s)), QByteArray("Lisa\xA0"
                                                              "3 b\r\nZeile\xA0zwei\r\n"));
    }

    void nameWithoutExtensionKept() {
        lisasUebung();
        frmAuswertung& f = fenster();
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"lisa"_s), u"lisa"_s}};
        f.cmdSpeichern_Click();
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{u"lisa"_s});
    }

    void secondSaveReplacesFirst() {
        lisasUebung();
        frmAuswertung& f = fenster();
        const ui::Dateiwahl wahl{pfad(u"lisa.txt"_s), u"lisa.txt"_s};
        dienste->dateiwahlen = {wahl, wahl};
        f.cmdSpeichern_Click();
        f.txtProtokoll->setPlainText(u"Lisa 3 b"_s);
        f.cmdSpeichern_Click();
        QCOMPARE(dateiinhalt(wahl.dateiname), QByteArray("Lisa 3 b\r\n"));
        // The dialog opens again at the file chosen before.
        QCOMPARE(dienste->dateidialoge.at(1).startordner, wahl.dateiname);
    }

    // With the class's protocol folder set, the save dialog suggests "<Name> <Klasse> <date
    // time>.txt" there; without one, or with one that is no folder, the window asks for the very
    // dialog it asks for with no setting.
    void saveDialogInClassFolder_data() {
        QTest::addColumn<ui::Klassenordner>("welcher");
        QTest::addColumn<QString>("gesetzt"); // within the test's folder
        QTest::addColumn<bool>("dort");
        QTest::newRow("the protocol folder") << ui::Klassenordner::Protokolle << u"klasse"_s << true;
        QTest::newRow("only the exercise folder") << ui::Klassenordner::Uebungen << u"klasse"_s << false;
        QTest::newRow("a folder that does not exist") << ui::Klassenordner::Protokolle << u"fehlt"_s << false;
        QTest::newRow("a file, not a folder") << ui::Klassenordner::Protokolle << u"datei"_s << false;
    }
    void saveDialogInClassFolder() {
        QFETCH(ui::Klassenordner, welcher);
        QFETCH(QString, gesetzt);
        QFETCH(bool, dort);
        lisasUebung();
        QVERIFY(QDir(ordner->path()).mkpath(u"klasse"_s));
        schreibeDatei(pfad(u"datei"_s), "x");
        const Speichern ohne = speichernDialog();
        QCOMPARE(ohne.dialog.startordner, QString());

        Testeinstellungen::schule(welcher, pfad(gesetzt));
        const Speichern mit = speichernDialog();
        if (dort) {
            // The minute may turn while the window saves.
            QStringList vorschlaege;
            for (const QDateTime& zeit : {mit.vorher, mit.nachher})
                vorschlaege << pfad(u"klasse/Lisa 3 b "_s + zeit.toString(u"yyyy-MM-dd HH-mm"_s) + u".txt"_s);
            QVERIFY2(vorschlaege.contains(mit.dialog.startordner), qPrintable(mit.dialog.startordner));
        } else {
            QCOMPARE(mit.dialog.startordner, ohne.dialog.startordner);
        }
        QCOMPARE(mit.dialog.filter, ohne.dialog.filter);
        QCOMPARE(mit.dialog.titel, ohne.dialog.titel);
        QCOMPARE(mit.dialog.ueberschreibenFragen, ohne.dialog.ueberschreibenFragen);
    }

    // After a save the dialog opens at that file again, class folder or not.
    void secondSaveStartsAtFirstInClassFolder() {
        lisasUebung();
        QVERIFY(QDir(ordner->path()).mkpath(u"klasse"_s));
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, pfad(u"klasse"_s));
        frmAuswertung& f = fenster();
        const ui::Dateiwahl wahl{pfad(u"lisa.txt"_s), u"lisa.txt"_s};
        dienste->dateiwahlen = {wahl, wahl};
        f.cmdSpeichern_Click();
        f.cmdSpeichern_Click();
        QVERIFY(dienste->dateidialoge.at(0).startordner.startsWith(pfad(u"klasse/Lisa 3 b "_s)));
        QCOMPARE(dienste->dateidialoge.at(1).startordner, wahl.dateiname);
    }

    void cancelSavesNothing() {
        lisasUebung();
        frmAuswertung& f = fenster();
        f.cmdSpeichern_Click();
        QCOMPARE(dienste->dateidialoge.size(), 1);
        QVERIFY(QDir(ordner->path()).isEmpty());
        QVERIFY(dienste->hinweise.isEmpty());
    }

    void failedWriteKeepsOldFile_data() {
        QTest::addColumn<bool>("dateiZuGross");
        QTest::newRow("the services report a failure") << false;
        QTest::newRow("the disk takes no more bytes") << true;
    }
    void failedWriteKeepsOldFile() {
        QFETCH(bool, dateiZuGross);
        lisasUebung();
        frmAuswertung& f = fenster();
        const QString datei = pfad(u"tom.txt"_s);
        schreibeDatei(datei, "Tom 4a\r\n");
        f.txtProtokoll->setPlainText(QString(5000, u'x'));
        dienste->schreibenScheitert = !dateiZuGross;
        dienste->dateiwahlen = {ui::Dateiwahl{datei, u"tom.txt"_s}};
        // Replace Tom's file when asked; do not save in the own folder.
        dienste->antworten = {ui::Antwort::Nein};
        if (dateiZuGross)
            dienste->antworten.push_front(ui::Antwort::Ja);
        {
            std::optional<Dateigrenze> grenze;
            if (dateiZuGross)
                grenze.emplace(1024);
            f.cmdSpeichern_Click();
        }
        QCOMPARE(dateiinhalt(datei), QByteArray("Tom 4a\r\n"));
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"tom.txt"_s});
        // The question to replace comes first when the write itself notices the file.
        QCOMPARE(dienste->fragen.size(), dateiZuGross ? 2 : 1);
        QCOMPARE(dienste->fragen.last().text,
                 u"Das Protokoll konnte nicht gespeichert werden. "_s +
                     (dateiZuGross ? u"Der Speicher ist voll."_s
                                   : u"Der Computer konnte die Datei nicht schreiben."_s) +
                     u"\n\nSoll es in deinem eigenen Ordner „Documents“ gespeichert werden?"_s);
        QVERIFY(dienste->hinweise.isEmpty());
        QCOMPARE(f.txtProtokoll->toPlainText(), QString(5000, u'x'));
    }

    // Two children of one name and class saving in the same minute, on two PCs: the suggested
    // name is free when the dialog opens, and a name taken meanwhile gives the next free one.
    // No file of another child is replaced, no question asked, and nothing else is left.
    void suggestedNameNeverReplaces_data() {
        QTest::addColumn<int>("vorher");     // names taken before the dialog: "…", "… (2)", …
        QTest::addColumn<int>("dazwischen"); // names taken after it, before the write
        QTest::addColumn<int>("nummer");     // of the name the protocol gets
        QTest::newRow("free") << 0 << 0 << 1;
        QTest::newRow("taken before the dialog") << 1 << 0 << 2;
        QTest::newRow("taken while the dialog is open") << 0 << 1 << 2;
        QTest::newRow("two taken before, one meanwhile") << 2 << 1 << 4;
    }
    void suggestedNameNeverReplaces() {
        QFETCH(int, vorher);
        QFETCH(int, dazwischen);
        QFETCH(int, nummer);
        lisasUebung();
        const QString klasse = pfad(u"klasse"_s);
        QVERIFY(QDir().mkpath(klasse));
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, klasse);
        // For this minute and the next, should it turn while the window saves.
        const QDateTime jetzt = QDateTime::currentDateTime();
        for (const QDateTime& zeit : {jetzt, jetzt.addSecs(60)})
            for (int n = 1; n <= vorher; ++n)
                schreibeDatei(ui::nummerierterName(klasse + u"/Lisa 3 b "_s +
                                                       zeit.toString(u"yyyy-MM-dd HH-mm"_s) + u".txt"_s,
                                                   n),
                              "Anderes Kind");
        QString basis;
        dienste->vorDemSchreiben = [&](const QString& ziel) {
            basis = ziel;
            basis.remove(QRegularExpression(u" \\(\\d+\\)(?=\\.txt$)"_s));
            for (int n = vorher + 1; n <= vorher + dazwischen; ++n)
                schreibeDatei(ui::nummerierterName(basis, n), "Anderes Kind");
        };
        dienste->dateiwahlen = {TestDienste::vorschlagAnnehmen()};
        fenster().cmdSpeichern_Click();

        QVERIFY(dienste->fragen.isEmpty());
        QVERIFY(dienste->hinweise.isEmpty());
        QCOMPARE(dienste->dateidialoge.size(), 1);
        QCOMPARE(dienste->dateidialoge.at(0).startordner, ui::nummerierterName(basis, vorher + 1));
        QVERIFY(dateiinhalt(ui::nummerierterName(basis, nummer)).startsWith("Lisa 3 b\r\n"));
        QStringList andere;
        for (const QString& eintrag : dateienMitInhalt(klasse))
            if (!eintrag.endsWith(u": Lisa 3 b"_s))
                andere << eintrag;
        QCOMPARE(andere.size(), 2 * vorher + dazwischen);
        for (const QString& eintrag : std::as_const(andere))
            QVERIFY2(eintrag.endsWith(u": Anderes "_s), qPrintable(eintrag));
        QCOMPARE(QDir(klasse).entryList(QDir::Files | QDir::Hidden).size(), 2 * vorher + dazwischen + 1);
    }

    // A file the child chooses that is not its own is replaced only after a question; "Nein"
    // opens the dialog again.
    void otherFileReplacedOnlyWhenAsked_data() {
        QTest::addColumn<bool>("ersetzen");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void otherFileReplacedOnlyWhenAsked() {
        QFETCH(bool, ersetzen);
        lisasUebung();
        const QString tom = pfad(u"tom.txt"_s);
        schreibeDatei(tom, "Tom 4a\r\n");
        dienste->dateiwahlen = {ui::Dateiwahl{tom, u"tom.txt"_s}};
        dienste->antworten = {ersetzen ? ui::Antwort::Ja : ui::Antwort::Nein};
        fenster().cmdSpeichern_Click();
        QCOMPARE(dienste->fragen.size(), 1);
        QCOMPARE(dienste->fragen.at(0).text,
                 u"Die Datei „tom.txt“ gibt es schon.\nSoll sie ersetzt werden?"_s);
        QCOMPARE(dateiinhalt(tom).startsWith("Lisa"), ersetzen);
        QCOMPARE(dienste->dateidialoge.size(), ersetzen ? 1 : 2);
        if (!ersetzen)
            QCOMPARE(dienste->dateidialoge.at(1).startordner, tom);
    }

    // When the class folder fails, the child is told why in its words and offered its own
    // folder; the next "Speichern" starts there, not at the same dead place.
    void failedSaveOffersOwnFolder_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<bool>("annehmen");
        QTest::newRow("the server has gone, saved at home")
            << u"weg"_s << u"Der Ordner ist gerade nicht erreichbar."_s << true;
        QTest::newRow("the server has gone, not saved")
            << u"weg"_s << u"Der Ordner ist gerade nicht erreichbar."_s << false;
        // Nobody, not even the administrator, creates files there.
        QTest::newRow("no permission")
            << u"gesperrt"_s << u"In diesem Ordner darfst du nicht speichern."_s << true;
        QTest::newRow("the disk is full") << u"voll"_s << u"Der Speicher ist voll."_s << false;
    }
    void failedSaveOffersOwnFolder() {
        QFETCH(QString, fall);
        QFETCH(QString, grund);
        QFETCH(bool, annehmen);
        lisasUebung();
        const QString klasse = fall == u"gesperrt"_s ? u"/sys"_s : pfad(u"klasse"_s);
        QVERIFY(QDir().mkpath(klasse));
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, klasse);
        if (fall == u"weg"_s)
            dienste->vorDemSchreiben = [&](const QString&) { QDir(klasse).removeRecursively(); };
        dienste->dateiwahlen = {TestDienste::vorschlagAnnehmen()};
        dienste->antworten = {annehmen ? ui::Antwort::Ja : ui::Antwort::Nein};
        frmAuswertung& f = fenster();
        {
            std::optional<Dateigrenze> grenze;
            if (fall == u"voll"_s) {
                f.txtProtokoll->setPlainText(QString(5000, u'x'));
                grenze.emplace(1024);
            }
            f.cmdSpeichern_Click();
        }
        dienste->vorDemSchreiben = nullptr;
        QCOMPARE(dienste->fragen.size(), 1);
        QCOMPARE(dienste->fragen.at(0).text,
                 u"Das Protokoll konnte nicht gespeichert werden. "_s + grund +
                     u"\n\nSoll es in deinem eigenen Ordner „Documents“ gespeichert werden?"_s);
        const QStringList daheim = QDir(dokumente()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(daheim.size(), annehmen ? 1 : 0);
        if (annehmen) {
            QVERIFY(daheim.at(0).startsWith(u"Lisa 3 b "_s));
            QCOMPARE(
                dienste->hinweise,
                QStringList{
                    u"Das Protokoll ist jetzt in deinem Ordner „Documents“ gespeichert. Es heißt „%1“."_s.arg(
                        daheim.at(0))});
        }
        if (QFileInfo(klasse).isDir() && klasse != u"/sys"_s)
            QCOMPARE(QDir(klasse).entryList(QDir::Files | QDir::Hidden), QStringList());

        // The next save starts in the child's own folder.
        dienste->dateiwahlen.clear();
        f.cmdSpeichern_Click();
        QCOMPARE(dienste->dateidialoge.size(), 2);
        QVERIFY2(dienste->dateidialoge.at(1).startordner.startsWith(dokumente() + u"/Lisa 3 b "_s),
                 qPrintable(dienste->dateidialoge.at(1).startordner));
        for (const QString& name : daheim)
            QFile::remove(QDir(dokumente()).filePath(name));
    }

    // The class share hangs while the protocol is written: the window stays alive and says why it
    // waits. When the child stops waiting, it is told why in its words and offered its own folder;
    // the write that comes through later leaves no second protocol in the class folder.
    void saveOnShareThatHangs() {
        lisasUebung();
        const QString klasse = pfad(u"klasse"_s);
        QVERIFY(QDir().mkpath(klasse));
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, klasse);
        dienste->dateiwahlen = {TestDienste::vorschlagAnnehmen()};
        dienste->antworten = {ui::Antwort::Ja};
        frmAuswertung& f = fenster();
        {
            HaengendeAblage ablage(*dienste, klasse);
            QVERIFY2(mitFrist([&] { ablage.freigeben(); }, [&] { f.cmdSpeichern_Click(); }),
                     "the window waited for the share");
            QCOMPARE(ablage.abgebrochen(), 1);
        }
        QVERIFY(!dienste->fortschritte.empty());
        QCOMPARE(dienste->fortschritte.front().text, ui::wartetextKind);
        QCOMPARE(dienste->fragen.size(), 1);
        QCOMPARE(dienste->fragen.at(0).text,
                 u"Das Protokoll konnte nicht gespeichert werden. Der Ordner ist gerade nicht erreichbar."
                 u"\n\nSoll es in deinem eigenen Ordner „Documents“ gespeichert werden?"_s);
        const QStringList daheim = QDir(dokumente()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(daheim.size(), 1);
        QVERIFY(daheim.at(0).startsWith(u"Lisa 3 b "_s));
        QCOMPARE(dateiinhalt(QDir(dokumente()).filePath(daheim.at(0))).left(8), QByteArray("Lisa 3 b"));
        QCOMPARE(QDir(klasse).entryList(QDir::Files | QDir::Hidden), QStringList());
        QFile::remove(QDir(dokumente()).filePath(daheim.at(0)));
    }

    void printToPdf() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        lisasUebung();
        frmAuswertung& f = fenster();
        f.txtProtokoll->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.txtProtokoll, u"Gut gemacht!"_s);
        dienste->druckPdf = pfad(u"lisa.pdf"_s);
        f.cmdDrucken_Click();

        const QStringList seiten = pdfSeiten(dienste->druckPdf);
        QCOMPARE(seiten.size(), 1);
        QCOMPARE(seiten.first().split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{u"Lisa 3 b"_s, u"Übungszeit: 00:00"_s, u"Aufgabenanzahl: 12"_s,
                              u"- davon fehlerfrei: 9"_s, u"- davon mit Fehler: 3"_s, u"Gesamtfehler: 4"_s,
                              u"Zahl der Zusatzanzeigen: 2"_s, u"Gut gemacht!"_s}));
    }

    void longProtocolContinuesOnPageTwo() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        lisasUebung();
        frmAuswertung& f = fenster();
        QStringList zeilen;
        for (int i = 1; i <= 80; ++i)
            zeilen << u"Zeile %1"_s.arg(i);
        f.txtProtokoll->setPlainText(zeilen.join(u'\n'));
        dienste->druckPdf = pfad(u"lang.pdf"_s);
        f.cmdDrucken_Click();

        const QStringList seiten = pdfSeiten(dienste->druckPdf);
        QCOMPARE(seiten.size(), 2);
        const QStringList erste = seiten.at(0).split(u'\n', Qt::SkipEmptyParts);
        const QStringList zweite = seiten.at(1).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(erste + zweite, zeilen);
        // 11 point lines between y = 20 and 270 of a 297 mm page: somewhat over fifty.
        QVERIFY2(erste.size() > 50 && erste.size() < 60, qPrintable(QString::number(erste.size())));

        // Every line starts at the same left margin, page 2 from its top, in 11 point.
        const QList<Wort> woerter = pdfWoerter(dienste->druckPdf);
        QList<Wort> anfaenge;
        for (const Wort& w : woerter)
            if (w.text == u"Zeile")
                anfaenge << w;
        QCOMPARE(anfaenge.size(), 80);
        for (const Wort& w : anfaenge) {
            QCOMPARE(w.links, anfaenge.first().links);
            QVERIFY2(w.unten - w.oben > 10 && w.unten - w.oben < 14, "Arial 11 point");
        }
        const Wort& obenAufSeite2 = anfaenge.at(erste.size());
        QCOMPARE(obenAufSeite2.seite, 2);
        // 20 units of a page that holds 297 of them down its printable area.
        QVERIFY(anfaenge.first().oben - obenAufSeite2.oben > 50);
        QVERIFY(anfaenge.first().oben - obenAufSeite2.oben < 60);
    }

    void printNameOutsideWindows1252() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        lisasUebung();
        variablen().strProtokoll = u"Ayşe Yılmaz 3 b\r\n"_s;
        frmAuswertung& f = fenster();
        f.txtProtokoll->setPlainText(
            ProtokollErstellen({variablen().strProtokoll, u"00:00"_s, 1, 1, 0, 0, 0, {}}));
        dienste->druckPdf = pfad(u"ayse.pdf"_s);
        f.cmdDrucken_Click();
        const QStringList seiten = pdfSeiten(dienste->druckPdf);
        QCOMPARE(seiten.size(), 1);
        QCOMPARE(seiten.first().split(u'\n').first(), u"Ayşe Yılmaz 3 b"_s);
        QVERIFY(dienste->hinweise.isEmpty());
    }

    void printFailureReported_data() {
        QTest::addColumn<bool>("echterDrucker");
        QTest::newRow("the PDF file cannot be created") << true;
        QTest::newRow("the printer refuses the document") << false;
    }
    void printFailureReported() {
        QFETCH(bool, echterDrucker);
        lisasUebung();
        frmAuswertung& f = fenster();
        if (echterDrucker)
            dienste->druckPdf = pfad(u"fehlt/lisa.pdf"_s);
        else
            dienste->druckScheitert = true;
        f.cmdDrucken_Click();
        QCOMPARE(dienste->hinweise, QStringList{u"Das Protokoll konnte nicht gedruckt werden."_s});
        QCOMPARE(dienste->hinweistitel, QStringList{u"Protokoll drucken"_s});
        QCOMPARE(f.txtProtokoll->toPlainText(), lisasProtokoll);
    }

    void cancelPrintsNothing() {
        lisasUebung();
        frmAuswertung& f = fenster();
        dienste->druckAbbrechen = true;
        dienste->druckPdf = pfad(u"lisa.pdf"_s);
        f.cmdDrucken_Click();
        QVERIFY(QDir(ordner->path()).isEmpty());
        QVERIFY(dienste->hinweise.isEmpty());
    }

    void printHandsOverTheLines() {
        lisasUebung();
        frmAuswertung& f = fenster();
        f.cmdDrucken_Click();
        QCOMPARE(dienste->drucke.size(), 1u);
        const TestDienste::Druck& druck = dienste->drucke.front();
        QVERIFY(druck.beendet);
        QCOMPARE(druck.seiten.size(), 1);
        QVERIFY(druck.seiten.first().startsWith(u"Lisa 3 b\r\r\u00DCbungszeit: 00:00\r\r"_s));
        QCOMPARE(druck.anfaenge.first(), QPointF(25, 20));
    }

    void printKeepsEveryCharacter() {
        frmAuswertung& f = fenster();
        f.txtProtokoll->setPlainText(u"Lisa\u00A03 b\nSuper"_s);
        f.cmdDrucken_Click();
        QCOMPARE(dienste->drucke.size(), 1u);
        QCOMPARE(dienste->drucke.front().seiten, QStringList{u"Lisa\u00A03 b\rSuper"_s});
    }

    void backToSelection() {
        lisasUebung();
        Variablen& v = variablen();
        v.strDatei = u"/home/lisa/Tiere.mvl"_s;
        v.intAufgabenzahl = 3;
        v.strAufgabe = {QString(), u"Haus"_s, u"Maus"_s, u"Fuß"_s};
        v.intReihenfolge = {0, 2, 3, 1};
        v.intPosition = 3;
        v.intStelle = 2;
        v.intAnzeigedauer = 1400;
        v.intFehler = 1;
        v.intFehlerMarke = 1;
        v.intHilfen = 2;
        v.varSekunden = 35;
        v.varMinuten = 7;
        Variablen erwartet = v;
        erwartet.intAufgabenNr = 0;
        erwartet.intPosition = 0;
        erwartet.intFehlerMarke = 0;
        erwartet.intHilfen = 0;
        erwartet.intFehlerfrei = 0;
        erwartet.intMitFehler = 0;
        erwartet.intGesamtfehler = 0;
        erwartet.intZusatzanzeigen = 0;
        erwartet.varSekunden = 0;
        erwartet.varMinuten = 0;
        erwartet.strProtokoll.clear();
        erwartet.intAufgabenzahl = 0;

        frmAuswertung& f = fenster();
        f.cmdAuswahl_Click();
        QVERIFY(variablen() == erwartet);
        QVERIFY(f.txtProtokoll->toPlainText().isEmpty());
        QVERIFY(!f.isVisible());
        QVERIFY(dienste->fragen.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!formulare().Auswertung.geladen());
    }

    void quit_data() {
        QTest::addColumn<ui::Antwort>("antwort");
        QTest::addColumn<int>("ende");
        QTest::newRow("Ja ends the program") << ui::Antwort::Ja << 1;
        QTest::newRow("Nein keeps the edited protocol") << ui::Antwort::Nein << 0;
    }
    void quit() {
        QFETCH(ui::Antwort, antwort);
        QFETCH(int, ende);
        lisasUebung();
        frmAuswertung& f = fenster();
        f.txtProtokoll->setPlainText(u"Lisa 3 b\nSuper!"_s);
        dienste->antworten = {antwort};
        f.cmdEnde->click();
        QCOMPARE(dienste->endeAufrufe, ende);
        QCOMPARE(dienste->fragen.size(), 1);
        QCOMPARE(dienste->fragen.first().text, u"Soll das Programm wirklich beendet werden?"_s);
        QCOMPARE(dienste->fragen.first().titel, u"Sicherheitsabfrage"_s);
        QCOMPARE(f.txtProtokoll->toPlainText(), u"Lisa 3 b\nSuper!"_s);
        QVERIFY(formulare().Auswertung.geladen());
    }
};

QTEST_MAIN(TestAuswertung)
#include "tst_auswertung.moc"
