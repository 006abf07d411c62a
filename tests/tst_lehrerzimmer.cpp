#include "Dateigrenze.h"
#include "Einlesen.h"
#include "Frist.h"
#include "HaengendeAblage.h"
#include "Pdftext.h"
#include "Protokolle.h"
#include "Rohordner.h"
#include "TestDienste.h"
#include "TestSprecher.h"
#include "Testeinstellungen.h"
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "lehrerzimmer/ErgebnisseSeite.h"
#include "lehrerzimmer/Gedaechtnis.h"
#include "lehrerzimmer/Hauptfenster.h"
#include "lehrerzimmer/KlassenordnerDialog.h"
#include "lehrerzimmer/UebungenSeite.h"
#include "lehrerzimmer/Uebungsdokument.h"
#include "lehrerzimmer/WortschatzDialog.h"
#include "protocol/Fehlerarten.h"
#include "protocol/Klassenmatrix.h"
#include "protocol/Wortschatz.h"
#include "ui/Dateien.h"
#include "ui/Einstellungsdatei.h"
#include "ui/qt/Deutsch.h"
#include "ui/qt/QtFensterdienste.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QUndoStack>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using Sichern = ui::Fensterdienste::Sichern;

namespace {

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(missing)");
}

bool ablegen(const QString& pfad, const QByteArray& bytes) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

// The exercise file the tool writes for a word list.
QByteArray werkzeugKodiert(const QString& ordner, const QString& text) {
    const QString txt = ordner + u"/werkzeug.txt"_s;
    const QString mvl = ordner + u"/werkzeug.mvl"_s;
    if (!ablegen(txt, text.toUtf8()))
        return {};
    QProcess prozess;
    prozess.start(QStringLiteral(MORVILO_MVL), {u"encode"_s, txt, mvl});
    if (!prozess.waitForFinished(30000) || prozess.exitCode() != 0)
        return {};
    return inhalt(mvl);
}

// The lines of the editor marked with the red wavy underline, counted from 1.
QList<int> markierteZeilen(const QPlainTextEdit& editor) {
    QList<int> zeilen;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& f : b.layout()->formats())
            if (f.format.underlineStyle() == QTextCharFormat::WaveUnderline) {
                zeilen << b.blockNumber() + 1;
                break;
            }
    return zeilen;
}

// A dialog's file types as the dialog shows them, each with its pattern once.
bool dateitypenEinfach(const QString& filter) {
    static const QRegularExpression einmal(u"^[^()]+ \\([^()]+\\)$"_s);
    const QStringList typen = ui::namensfilter(filter);
    return !typen.isEmpty() && std::all_of(typen.begin(), typen.end(),
                                           [](const QString& t) { return einmal.match(t).hasMatch(); });
}

QStringList eintraege(const QListView& liste) {
    QStringList texte;
    for (int i = 0; i < liste.model()->rowCount(); ++i)
        texte << liste.model()->index(i, 0).data().toString();
    return texte;
}

} // namespace

class TestLehrerzimmer : public QObject {
    Q_OBJECT

    Testeinstellungen einstellungen;
    std::optional<TestDienste> dienste;
    std::optional<Rohordner> ordner;
    std::unique_ptr<Hauptfenster> fenster;

    UebungenSeite& seite() { return *fenster->uebungen; }
    QPlainTextEdit& editor() { return *fenster->uebungen->editor; }
    QString pfad(const QString& name) const { return ordner->filePath(name); }
    ui::Dateiwahl wahl(const QString& name) const { return {pfad(name), name}; }
    // Typed, as a teacher does, so that the document counts as changed.
    void tippen(const QString& text) {
        editor().setFocus();
        const QStringList zeilen = text.split(u'\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(&editor(), Qt::Key_Return);
            QTest::keyClicks(&editor(), zeilen.at(i));
        }
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        QSettings(u"Morvilo"_s, u"Lehrerzimmer"_s).clear();
        dienste.emplace();
        ordner.emplace();
        fenster = std::make_unique<Hauptfenster>();
    }
    void cleanup() {
        fenster.reset();
        dienste.reset();
        ordner.reset();
    }

    void savesTheToolsBytesAndReopens_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("aufgaben");
        QTest::newRow("words") << u"Haus\nBaum\nMaus"_s << QStringList{u"Haus"_s, u"Baum"_s, u"Maus"_s};
        QTest::newRow("umlauts, ß and phrases")
            << u"Guten Morgen!\nÄpfel, Birnen.\nStraße"_s
            << QStringList{u"Guten Morgen!"_s, u"Äpfel, Birnen."_s, u"Straße"_s};
        QTest::newRow("empty lines and a closing line feed")
            << u"\nHaus\n\nBaum\n"_s << QStringList{u"Haus"_s, u"Baum"_s};
        QTest::newRow("a task twice and a trailing space")
            << u"Haus \nHaus "_s << QStringList{u"Haus "_s, u"Haus "_s};
    }
    void savesTheToolsBytesAndReopens() {
        QFETCH(QString, text);
        QFETCH(QStringList, aufgaben);
        tippen(u"x"_s);
        editor().setPlainText(text);
        dienste->dateiwahlen = {wahl(u"liste.mvl"_s)};
        fenster->aktSpeichern->trigger();

        QCOMPARE(inhalt(pfad(u"liste.mvl"_s)), werkzeugKodiert(ordner->path(), text));
        QCOMPARE(dienste->hinweise, QStringList{});
        QVERIFY(!fenster->isWindowModified());
        QCOMPARE(fenster->windowTitle(), u"liste.mvl[*] – Morvilo Lehrerzimmer"_s);
        QCOMPARE(exercise::aufgabenLesen(inhalt(pfad(u"liste.mvl"_s))).aufgaben, aufgaben);

        // Saving again writes to the same file without a dialog.
        editor().moveCursor(QTextCursor::End);
        tippen(u"\nIgel"_s);
        QVERIFY(fenster->isWindowModified());
        fenster->aktSpeichern->trigger();
        QCOMPARE(dienste->dateidialoge.size(), 1);
        QCOMPARE(exercise::aufgabenLesen(inhalt(pfad(u"liste.mvl"_s))).aufgaben,
                 aufgaben + QStringList{u"Igel"_s});

        editor().clear();
        QVERIFY(fenster->dokument->dateiLaden(pfad(u"liste.mvl"_s)));
        QCOMPARE(editor().toPlainText(), (aufgaben + QStringList{u"Igel"_s}).join(u'\n'));
        QVERIFY(!fenster->isWindowModified());
        QCOMPARE(fenster->focusWidget(), &editor());
    }

    // A share that hangs while the word list is read or written: the window stays alive and says
    // why it waits; once the teacher stops waiting, they are told, and nothing counts as saved.
    void wordListOnShareThatHangs_data() {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("meldung");
        const QString spaeter = u"Der Klassenordner antwortet nicht. Antwortet er wieder, wird die Datei "
                                u"vielleicht noch gespeichert. Bitte speichern Sie sie sicherheitshalber in "
                                u"einem anderen Ordner."_s;
        QTest::newRow("opening")
            << u"öffnen"_s
            << u"„liste.mvl“ kann nicht geöffnet werden.\nDer Klassenordner antwortet nicht."_s;
        QTest::newRow("saving") << u"speichern"_s
                                << u"Die Übung konnte nicht als „neu.mvl“ gespeichert werden.\n"_s + spaeter;
        QTest::newRow("exporting") << u"exportieren"_s
                                   << u"Die Wortliste konnte nicht als „neu.txt“ gespeichert werden.\n"_s +
                                          spaeter;
    }
    void wordListOnShareThatHangs() {
        QFETCH(QString, aktion);
        QFETCH(QString, meldung);
        ablegen(pfad(u"liste.mvl"_s), exercise::verwuerfeln("Haus\r\nBaum"));
        tippen(u"Igel"_s);
        {
            HaengendeAblage ablage(*dienste, ordner->path());
            QVERIFY2(mitFrist([&] { ablage.freigeben(); },
                              [&] {
                                  if (aktion == u"öffnen"_s) {
                                      QVERIFY(!fenster->dokument->dateiLaden(pfad(u"liste.mvl"_s)));
                                  } else if (aktion == u"speichern"_s) {
                                      dienste->dateiwahlen = {wahl(u"neu.mvl"_s)};
                                      fenster->aktSpeichern->trigger();
                                  } else {
                                      dienste->dateiwahlen = {wahl(u"neu.txt"_s)};
                                      fenster->aktExportieren->trigger();
                                  }
                              }),
                     "the window waited for the share");
            QCOMPARE(ablage.abgebrochen(), 1);
        }
        QCOMPARE(dienste->fortschritte.size(), 1u);
        QCOMPARE(dienste->fortschritte.front().text,
                 u"Der Klassenordner antwortet nicht. Sie können warten oder „Abbrechen“ wählen."_s);
        QCOMPARE(dienste->hinweise, QStringList{meldung});
        QCOMPARE(editor().toPlainText(), u"Igel"_s);
        QVERIFY(fenster->isWindowModified());
    }

    void openingReportsSkippedLines() {
        ablegen(pfad(u"alt.mvl"_s), exercise::verwuerfeln("Haus\r\nE-Mail\r\n Baum\r\nBaum"));
        QVERIFY(fenster->dokument->dateiLaden(pfad(u"alt.mvl"_s)));
        QCOMPARE(editor().toPlainText(), u"Haus\nBaum"_s);
        QCOMPARE(dienste->hinweise,
                 QStringList{
                     u"Das Programm lässt 2 Zeilen dieser Datei aus; sie stehen deshalb nicht in der Liste:\n"
                     "Zeile 2 „E-Mail“: Das Zeichen „-“ gibt es auf der Buchstabentastatur nicht.\n"
                     "Zeile 3 „ Baum“: Die Zeile beginnt mit einem Leerzeichen."_s});
        QCOMPARE(fenster->windowTitle(), u"alt.mvl[*] – Morvilo Lehrerzimmer"_s);
        QVERIFY(!fenster->isWindowModified());
    }

    // "Anhören" speaks the line with the cursor, with the recordings beside the list; without a
    // sound output the teacher is told why.
    void listenToALine_data() {
        QTest::addColumn<bool>("stumm");
        QTest::newRow("sound") << false;
        QTest::newRow("no sound") << true;
    }
    void listenToALine() {
        QFETCH(bool, stumm);
        TestSprecher sprecher(stumm);
        ablegen(pfad(u"Tiere.mvl"_s), exercise::wortlisteKodieren("Haus\nHütte\nBär\n").datei);
        QVERIFY(fenster->dokument->dateiLaden(pfad(u"Tiere.mvl"_s)));
        QCOMPARE(fenster->aktAnhoeren->shortcut(), QKeySequence(u"Ctrl+Shift+H"_s));
        QTextCursor cursor = editor().textCursor();
        cursor.setPosition(editor().document()->findBlockByNumber(1).position() + 3);
        editor().setTextCursor(cursor);
        fenster->aktAnhoeren->trigger();
        editor().moveCursor(QTextCursor::End);
        editor().insertPlainText(u"\n  "_s);
        fenster->aktAnhoeren->trigger();
        QCOMPARE(sprecher.gesprochen, QStringList{u"Hütte"_s});
        QCOMPARE(sprecher.aufnahmeordner, pfad(u"Tiere Aufnahmen"_s));
        QCOMPARE(
            dienste->hinweise,
            stumm ? QStringList{u"„Hütte“ kann nicht vorgesprochen werden: An diesem Computer ist keine "
                                u"Tonausgabe eingerichtet, oder die deutsche Stimme (Paket espeak-ng-data) "
                                u"fehlt."_s}
                  : QStringList());
    }

    void openingAWordList() {
        ablegen(pfad(u"woerter.txt"_s), "\xEF\xBB\xBFHaus\r\nStra\xC3\x9F"
                                        "e\r\n");
        QVERIFY(fenster->dokument->dateiLaden(pfad(u"woerter.txt"_s)));
        QCOMPARE(editor().toPlainText(), u"Haus\nStraße\n"_s);
        QCOMPARE(fenster->lblAufgaben->text(), u"2 Aufgaben"_s);
        // A word list is not overwritten by an exercise file: saving asks for a name.
        dienste->dateiwahlen = {wahl(u"woerter.mvl"_s)};
        fenster->aktSpeichern->trigger();
        QCOMPARE(dienste->dateidialoge.size(), 1);
        QCOMPARE(dienste->dateidialoge.constFirst().startordner, pfad(u"woerter.mvl"_s));
        QCOMPARE(exercise::aufgabenLesen(inhalt(pfad(u"woerter.mvl"_s))).aufgaben,
                 (QStringList{u"Haus"_s, u"Straße"_s}));
        QCOMPARE(inhalt(pfad(u"woerter.txt"_s)), QByteArray("\xEF\xBB\xBFHaus\r\nStra\xC3\x9F"
                                                            "e\r\n"));
    }

    void refusesAFileItCannotRead_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no such file
        QTest::addColumn<QString>("grund");
        QTest::newRow("too large")
            << QByteArray(exercise::hoechstzeichen + 1, 'C')
            << u"Die Datei ist zu groß für eine Übungsdatei: 32767 Zeichen, höchstens 32766."_s;
        QTest::newRow("not an exercise file")
            << QByteArray("PK\x01\x02", 4) << u"Die Datei ist keine Übungsdatei."_s;
        QTest::newRow("no task to practise") << exercise::verwuerfeln("E-Mail\r\n3 Hasen")
                                             << u"Die Datei enthält keine Aufgabe, die geübt werden kann."_s;
        QTest::newRow("missing") << QByteArray() << u"Die Datei gibt es nicht."_s;
    }
    void refusesAFileItCannotRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, grund);
        if (!bytes.isEmpty())
            ablegen(pfad(u"kaputt.mvl"_s), bytes);
        tippen(u"Meine Liste"_s);
        dienste->dateiwahlen = {wahl(u"kaputt.mvl"_s)};
        dienste->sichernAntworten = {Sichern::Verwerfen};
        fenster->aktOeffnen->trigger();
        QCOMPARE(dienste->hinweise, QStringList{u"„kaputt.mvl“ kann nicht geöffnet werden.\n"_s + grund});
        QCOMPARE(editor().toPlainText(), u"Meine Liste"_s);
        QCOMPARE(fenster->windowTitle(), u"Unbenannt[*] – Morvilo Lehrerzimmer"_s);
        QVERIFY(fenster->isWindowModified());
    }

    // Whatever the chosen name leads to, opening answers at once with its own reason.
    void refusesWhatIsNoFile_data() {
        QTest::addColumn<QString>("name"); // in the folder, or absolute
        QTest::addColumn<QString>("grund");
        QTest::newRow("a named pipe")
            << u"rohr.txt"_s << u"Das ist keine Datei, sondern eine benannte Pipe (FIFO)."_s;
        QTest::newRow("a link to a pipe")
            << u"verweis.mvl"_s << u"Das ist keine Datei, sondern eine benannte Pipe (FIFO)."_s;
        QTest::newRow("a device") << u"/dev/zero"_s << u"Das ist keine Datei, sondern ein Gerät."_s;
        QTest::newRow("a folder") << u"unter"_s << u"Das ist keine Datei, sondern ein Ordner."_s;
        QTest::newRow("a sparse gigabyte") << u"riesig.txt"_s << u"Die Datei ist zu groß für eine Übung."_s;
    }
    void refusesWhatIsNoFile() {
        QFETCH(QString, name);
        QFETCH(QString, grund);
        const QString rohr = pfad(u"rohr.txt"_s);
        QVERIFY(rohrAnlegen(rohr));
        QVERIFY(QFile::link(rohr, pfad(u"verweis.mvl"_s)));
        QVERIFY(QDir(ordner->path()).mkdir(u"unter"_s));
        QFile riesig(pfad(u"riesig.txt"_s));
        QVERIFY(riesig.open(QIODevice::WriteOnly) && riesig.resize(qint64(1) << 30));
        riesig.close();
        const QString ziel = name.startsWith(u'/') ? name : pfad(name);
        dienste->dateiwahlen = {ui::Dateiwahl{ziel, QFileInfo(ziel).fileName()}};
        QVERIFY2(mitFrist({rohr}, [&] { fenster->aktOeffnen->trigger(); }), "opening blocked");
        QCOMPARE(
            dienste->hinweise,
            QStringList{u"„%1“ kann nicht geöffnet werden.\n"_s.arg(QFileInfo(ziel).fileName()) + grund});
    }

    // A file whose name is no UTF-8 opens by the path the dialog gives for it.
    void opensANameThatIsNoUtf8() {
        const QByteArray roh = QFile::encodeName(ordner->path()) + "/liste\xFF.txt";
        const int fd = ::open(roh.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "Haus\nMaus\n", 10), ssize_t(10));
        ::close(fd);
        const QString gezeigt = ordner->path() + u"/liste\uFFFD.txt"_s;
        dienste->dateiwahlen = {ui::Dateiwahl{ui::gewaehlterPfad(gezeigt), u"liste.txt"_s}};
        fenster->aktOeffnen->trigger();
        QVERIFY2(dienste->hinweise.isEmpty(), qPrintable(dienste->hinweise.join(u'\n')));
        QCOMPARE(editor().toPlainText(), u"Haus\nMaus\n"_s);
    }

    void refusesToSave_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<int>("cursorzeile");
        QTest::newRow("a line without keys")
            << u"Haus\nBaum\nE-Mail\nMaus\n3 Hasen"_s
            << u"Zeile 3 kann nicht geübt werden: Das Zeichen „-“ gibt es auf der Buchstabentastatur nicht.\n"
               "Bitte verbessern oder löschen Sie die Zeile."_s
            << 3;
        QTest::newRow("no task") << u"\n\n"_s << u"Die Liste enthält noch keine Aufgabe."_s << 1;
        QTest::newRow("too long")
            << QStringList(1490, u"Donaudampfschifffahr"_s).join(u'\n')
            << u"Die Liste ist zu lang: 32778 Zeichen, in eine Übungsdatei passen höchstens 32766."_s << 1;
    }
    void refusesToSave() {
        QFETCH(QString, text);
        QFETCH(QString, grund);
        QFETCH(int, cursorzeile);
        // A list that was saved before keeps its file as it was.
        tippen(u"Igel"_s);
        dienste->dateiwahlen = {wahl(u"liste.mvl"_s)};
        fenster->aktSpeichern->trigger();
        const QByteArray vorher = inhalt(pfad(u"liste.mvl"_s));

        editor().setPlainText(text);
        editor().moveCursor(QTextCursor::Start);
        for (QAction* aktion : {fenster->aktSpeichern, fenster->aktSpeichernUnter}) {
            dienste->hinweise.clear();
            aktion->trigger();
            QCOMPARE(dienste->hinweise, QStringList{u"Die Übung wurde nicht gespeichert.\n"_s + grund});
            QCOMPARE(editor().textCursor().blockNumber() + 1, cursorzeile);
        }
        QCOMPARE(dienste->dateidialoge.size(), 1);
        QCOMPARE(inhalt(pfad(u"liste.mvl"_s)), vorher);
    }

    // A save that fails says why and leaves an existing file as it was.
    void failedSaveSaysWhy_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("grund");
        QTest::newRow("the services report a failure")
            << u"dienste"_s << u"Auf dem Datenträger ist nicht genug Platz."_s;
        QTest::newRow("the disk takes no more bytes")
            << u"voll"_s << u"Auf dem Datenträger ist nicht genug Platz."_s;
        QTest::newRow("the folder is gone") << u"weg"_s << u"Den Ordner „%1/weg“ gibt es nicht."_s;
        // Nobody, not even the administrator, creates files there.
        QTest::newRow("no permission") << u"gesperrt"_s << u"Im Ordner „/sys“ dürfen Sie nicht speichern."_s;
        // There, but a file system that makes its own names only.
        QTest::newRow("a folder that takes no new file")
            << u"proc"_s << u"Im Ordner „/proc“ können keine Dateien angelegt werden."_s;
    }
    void failedSaveSaysWhy() {
        QFETCH(QString, fall);
        QFETCH(QString, grund);
        grund.replace(u"%1"_s, ordner->path());
        tippen(u"Haus"_s);
        dienste->dateiwahlen = {wahl(u"liste.mvl"_s)};
        fenster->aktSpeichern->trigger();
        const QByteArray vorher = inhalt(pfad(u"liste.mvl"_s));

        editor().setPlainText(QStringList(1000, u"Donaudampfschiff"_s).join(u'\n'));
        editor().moveCursor(QTextCursor::End);
        tippen(u"e"_s);
        dienste->schreibenScheitert = fall == u"dienste"_s;
        QString ziel = u"liste.mvl"_s;
        {
            std::optional<Dateigrenze> grenze;
            if (fall == u"voll"_s)
                grenze.emplace(1024);
            if (fall == u"weg"_s || fall == u"gesperrt"_s || fall == u"proc"_s) {
                const QString anderswo = fall == u"weg"_s        ? pfad(u"weg/liste.mvl"_s)
                                         : fall == u"gesperrt"_s ? u"/sys/liste.mvl"_s
                                                                 : u"/proc/liste.mvl"_s;
                dienste->dateiwahlen = {ui::Dateiwahl{anderswo, u"liste.mvl"_s}};
                fenster->aktSpeichernUnter->trigger();
            } else {
                fenster->aktSpeichern->trigger();
            }
        }
        QCOMPARE(inhalt(pfad(u"liste.mvl"_s)), vorher);
        QCOMPARE(QDir(ordner->path()).entryList(QDir::Files), QStringList{u"liste.mvl"_s});
        QCOMPARE(dienste->hinweise,
                 QStringList{u"Die Übung konnte nicht als „%1“ gespeichert werden.\n%2\n"
                             "Eine vorhandene Datei bleibt, wie sie war."_s.arg(ziel, grund)});
        QVERIFY(fenster->isWindowModified());
        QCOMPARE(fenster->windowTitle(), u"liste.mvl[*] – Morvilo Lehrerzimmer"_s);
    }

    void unsavedChangesQuestion_data() {
        QTest::addColumn<Sichern>("antwort");
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<bool>("weiter");    // the step went on
        QTest::addColumn<bool>("gesichert"); // the list was saved first

        for (const QString& schritt :
             {u"Neu"_s, u"Öffnen"_s, u"Schließen"_s, u"neue Liste"_s, u"Wortschatz"_s}) {
            QTest::addRow("Speichern, %s", qPrintable(schritt))
                << Sichern::Speichern << schritt << true << true;
            QTest::addRow("Verwerfen, %s", qPrintable(schritt))
                << Sichern::Verwerfen << schritt << true << false;
            QTest::addRow("Abbrechen, %s", qPrintable(schritt))
                << Sichern::Abbrechen << schritt << false << false;
        }
    }
    void unsavedChangesQuestion() {
        QFETCH(Sichern, antwort);
        QFETCH(QString, schritt);
        QFETCH(bool, weiter);
        QFETCH(bool, gesichert);
        ablegen(pfad(u"igel.mvl"_s), exercise::verwuerfeln("Igel"));
        fenster->show();
        fenster->seiten->setCurrentIndex(1);
        tippen(u"Haus\nBaum"_s);
        dienste->sichernAntworten = {antwort};
        dienste->dateiwahlen = {wahl(u"neu.mvl"_s), wahl(u"igel.mvl"_s)};
        if (antwort != Sichern::Speichern)
            dienste->dateiwahlen.pop_front();

        QString danach;
        if (schritt == u"Neu"_s) {
            fenster->aktNeu->trigger();
        } else if (schritt == u"Öffnen"_s) {
            fenster->aktOeffnen->trigger();
            danach = u"Igel"_s;
        } else if (schritt == u"Schließen"_s) {
            QCOMPARE(fenster->close(), weiter);
            danach = u"Haus\nBaum"_s;
        } else if (schritt == u"Wortschatz"_s) {
            fenster->wortschatzordner = QStringLiteral(MORVILO_WORTSCHATZ);
            dienste->beiModal = [&](QDialog& d) {
                auto& dialog = dynamic_cast<WortschatzDialog&>(d);
                dialog.lstArten->item(0)->setCheckState(Qt::Checked);
                danach = dialog.woerter().join(u'\n');
                dialog.accept();
            };
            fenster->aktWortschatz->trigger();
            // The question comes before the dialog: cancelled, no dialog at all.
            QCOMPARE(dienste->modal, weiter ? QStringList{u"WortschatzDialog"_s} : QStringList());
            QCOMPARE(danach.count(u'\n'), weiter ? WortschatzDialog::vorgabe - 1 : 0);
        } else {
            fenster->neueListe({u"Hund"_s, u"Katze"_s});
            danach = u"Hund\nKatze"_s;
            QCOMPARE(fenster->seiten->currentWidget() == fenster->uebungen, weiter);
        }

        QCOMPARE(dienste->sichernFragen.size(), 1);
        QCOMPARE(dienste->sichernFragen.constFirst().text,
                 u"Die Übung „Unbenannt“ wurde geändert.\nMöchten Sie die Änderungen speichern?"_s);
        QCOMPARE(editor().toPlainText(), weiter ? danach : u"Haus\nBaum"_s);
        QCOMPARE(inhalt(pfad(u"neu.mvl"_s)),
                 gesichert ? exercise::verwuerfeln("Haus\r\nBaum") : QByteArray("(missing)"));
        // Cancelling shows no file dialog at all.
        QCOMPARE(dienste->dateidialoge.size(),
                 weiter ? static_cast<int>(gesichert) + (schritt == u"Öffnen"_s) : 0);
        // Closing leaves the list as it was; a new list from outside is not saved yet.
        const bool offen = !weiter || schritt == u"neue Liste"_s || schritt == u"Wortschatz"_s ||
                           (schritt == u"Schließen"_s && !gesichert);
        QCOMPARE(fenster->isWindowModified(), offen);
    }

    // The dialog driven as a widget over a bank of its own: what is drawn follows the choice.
    void wordBankDialog_data() {
        QTest::addColumn<QStringList>("arten");
        QTest::addColumn<int>("stufe"); // index of the level box
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("woerterJeArt"); // "Art: n" for every category drawn from
        QTest::addColumn<QString>("ueberschrift");
        QTest::newRow("nothing chosen")
            << QStringList() << 0 << 20 << QStringList() << u"Bitte wählen Sie mindestens eine Fehlerart."_s;
        QTest::newRow("two categories share the number")
            << QStringList{u"ie"_s, u"Umlaute"_s} << 0 << 4 << QStringList{u"Umlaute: 2"_s, u"ie: 2"_s}
            << u"4 Wörter:"_s;
        QTest::newRow("one word") << QStringList{u"ie"_s} << 0 << 1 << QStringList{u"ie: 1"_s}
                                  << u"1 Wort:"_s;
        QTest::newRow("more than the choice has")
            << QStringList{u"ie"_s, u"Dehnungs-h"_s} << 0 << 20 << QStringList{u"ie: 5"_s, u"Dehnungs-h: 2"_s}
            << u"Alle 7 Wörter der Auswahl:"_s;
        QTest::newRow("the other level") << QStringList{u"ie"_s, u"Umlaute"_s} << 1 << 20
                                         << QStringList{u"ie: 2"_s} << u"Alle 2 Wörter der Auswahl:"_s;
    }
    void wordBankDialog() {
        QFETCH(QStringList, arten);
        QFETCH(int, stufe);
        QFETCH(int, anzahl);
        QFETCH(QStringList, woerterJeArt);
        QFETCH(QString, ueberschrift);
        protocol::Wortschatz bank = protocol::wortschatzLesen(
            "[ie]\nTier\nBiene\nLied\nSieb\nZiel\n[Umlaute]\nBär\nTür\nÖl\n[Dehnungs-h]\nUhr\nKuh\n",
            protocol::Stufe::Klasse12, u"a.txt"_s);
        bank.woerter << protocol::wortschatzLesen("[ie]\nRevier\nTurnier\n", protocol::Stufe::Klasse34,
                                                  u"b.txt"_s)
                            .woerter;
        WortschatzDialog dialog(bank.woerter);
        dialog.cboStufe->setCurrentIndex(stufe);
        dialog.spnAnzahl->setValue(anzahl);
        for (const QString& art : arten)
            dialog.lstArten->findItems(art, Qt::MatchExactly).constFirst()->setCheckState(Qt::Checked);

        QMap<QString, int> gezaehlt;
        for (int i = 0; i < dialog.lstWoerter->count(); ++i)
            ++gezaehlt[dialog.lstWoerter->item(i)->toolTip()];
        QStringList jeArt;
        for (int i = 0; i < dialog.lstArten->count(); ++i) {
            const QString art = dialog.lstArten->item(i)->text();
            if (gezaehlt.contains(art))
                jeArt << u"%1: %2"_s.arg(art).arg(gezaehlt.value(art));
        }
        QCOMPARE(jeArt, woerterJeArt);
        QCOMPARE(dialog.lblWoerter->text(), ueberschrift);
        QCOMPARE(dialog.spnAnzahl->text(), anzahl == 1 ? u"1 Wort"_s : u"%1 Wörter"_s.arg(anzahl));
        QCOMPARE(dialog.knoepfe->button(QDialogButtonBox::Ok)->isEnabled(), !woerterJeArt.isEmpty());
        for (const QString& wort : dialog.woerter())
            QVERIFY2(stufe == 0 || wort == u"Revier"_s || wort == u"Turnier"_s, qPrintable(wort));
        // Other words only while the choice has more than are shown.
        QCOMPARE(dialog.cmdAuslosen->isEnabled(),
                 !woerterJeArt.isEmpty() && !ueberschrift.startsWith(u"Alle"_s));
    }

    void wordBankDialogWithoutBank() {
        fenster->wortschatzordner = ordner->path();
        fenster->aktWortschatz->trigger();
        QCOMPARE(dienste->modal, QStringList());
        QCOMPARE(dienste->hinweise, QStringList{u"Der mitgelieferte Wortschatz wurde nicht gefunden.\n"
                                                "Bitte installieren Sie Morvilo neu."_s});
        QCOMPARE(editor().toPlainText(), QString());
    }

    void wordBankDialogCancelled() {
        tippen(u"Haus"_s);
        dienste->sichernAntworten = {Sichern::Verwerfen};
        fenster->wortschatzordner = QStringLiteral(MORVILO_WORTSCHATZ);
        dienste->beiModal = [](QDialog& d) { d.reject(); };
        fenster->aktWortschatz->trigger();
        QCOMPARE(dienste->modal, QStringList{u"WortschatzDialog"_s});
        QCOMPARE(editor().toPlainText(), u"Haus"_s);
        QVERIFY(fenster->isWindowModified());
    }

    // "Einstellungen": the teacher's own class folders. A field left empty takes the school's,
    // a folder that is not there is refused with a word, and a cancel keeps what was set.
    void classFolderDialog_data() {
        QTest::addColumn<QString>("uebungen"); // typed, within the test's folder; "" empty
        QTest::addColumn<QString>("protokolle");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("eigeneUebungen"); // afterwards
        QTest::addColumn<QString>("eigeneProtokolle");
        QTest::addColumn<QString>("protokollordner"); // in force afterwards
        QTest::addColumn<int>("hinweise");
        QTest::newRow("both folders") << u"u"_s << u"p"_s << true << u"u"_s << u"p"_s << u"p"_s << 0;
        QTest::newRow("an empty field takes the school's")
            << u"u"_s << u""_s << true << u"u"_s << u""_s << u"schule"_s << 0;
        QTest::newRow("a folder that is not there")
            << u"u"_s << u"fehlt"_s << true << u"alt"_s << u"alt"_s << u"alt"_s << 1;
        QTest::newRow("cancelled") << u"u"_s << u"p"_s << false << u"alt"_s << u"alt"_s << u"alt"_s << 0;
        QTest::newRow("a relative path")
            << u"u"_s << u"./p"_s << true << u"alt"_s << u"alt"_s << u"alt"_s << 1;
    }
    void classFolderDialog() {
        QFETCH(QString, uebungen);
        QFETCH(QString, protokolle);
        QFETCH(bool, ok);
        QFETCH(QString, eigeneUebungen);
        QFETCH(QString, eigeneProtokolle);
        QFETCH(QString, protokollordner);
        QFETCH(int, hinweise);
        // "./…" is typed as it stands.
        const auto pfadOderLeer = [this](const QString& name) {
            return name.isEmpty() || name.startsWith(u"./"_s) ? name : pfad(name);
        };
        for (const char* name : {"u", "p", "schule", "alt"})
            QVERIFY(QDir(ordner->path()).mkpath(QString::fromLatin1(name)));
        Testeinstellungen::leeren();
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, pfad(u"schule"_s));
        Testeinstellungen::eigen(ui::Klassenordner::Uebungen, pfad(u"alt"_s));
        Testeinstellungen::eigen(ui::Klassenordner::Protokolle, pfad(u"alt"_s));

        QStringList vorher;
        dienste->beiModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<KlassenordnerDialog&>(d);
            for (const QLineEdit* feld : dialog.txtOrdner)
                vorher << feld->text() << feld->placeholderText();
            dialog.txtOrdner[0]->setText(pfadOderLeer(uebungen));
            dialog.txtOrdner[1]->setText(pfadOderLeer(protokolle));
            dialog.knoepfe->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        };
        fenster->aktKlassenordner->trigger();

        QCOMPARE(dienste->modal, QStringList{u"KlassenordnerDialog"_s});
        QCOMPARE(vorher, (QStringList{pfad(u"alt"_s), u"nicht festgelegt"_s, pfad(u"alt"_s),
                                      u"von der Schule: "_s + pfad(u"schule"_s)}));
        QCOMPARE(ui::eigenerKlassenordner(ui::Klassenordner::Uebungen), pfadOderLeer(eigeneUebungen));
        QCOMPARE(ui::eigenerKlassenordner(ui::Klassenordner::Protokolle), pfadOderLeer(eigeneProtokolle));
        QCOMPARE(ui::klassenordner(ui::Klassenordner::Protokolle), pfad(protokollordner));
        QCOMPARE(dienste->hinweise.size(), hinweise);
        if (hinweise > 0)
            QCOMPARE(
                dienste->hinweise.constFirst(),
                protokolle.startsWith(u"./"_s)
                    ? u"„./p“ ist kein vollständiger Pfad.\nBitte wählen Sie den Ordner mit „Auswählen …“, "
                      u"oder geben Sie den ganzen Pfad an, der mit „/“ beginnt."_s
                    : u"Den Ordner „%1“ gibt es nicht.\nBitte wählen Sie einen vorhandenen Ordner, oder "
                      u"lassen Sie das Feld leer."_s.arg(pfad(u"fehlt"_s)));
        Testeinstellungen::leeren();
    }

    // How the children practise: the first entry takes the school's and names it; another one is
    // the teacher's own, read back the next time.
    void classFolderDialogPracticeWay() {
        Testeinstellungen::leeren();
        Testeinstellungen::schulWert(ui::vorgabeSchluessel, u"hoeren"_s);
        QStringList angeboten;
        dienste->beiModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<KlassenordnerDialog&>(d);
            angeboten << dialog.cboVorgabe->currentText() << dialog.cboAntippen->currentText();
            dialog.cboVorgabe->setCurrentIndex(dialog.cboVorgabe->findText(u"zeigen und vorsprechen"_s));
            dialog.cboAntippen->setCurrentIndex(
                dialog.cboAntippen->findText(u"ziehen, antippen oder tippen"_s));
            dialog.knoepfe->button(QDialogButtonBox::Ok)->click();
        };
        fenster->aktKlassenordner->trigger();
        QCOMPARE(angeboten, (QStringList{u"wie von der Schule eingestellt (vorsprechen)"_s,
                                         u"wie von der Schule eingestellt (ziehen)"_s}));
        QCOMPARE(ui::uebungsweise(), (ui::Uebungsweise{ui::Vorgabeart::Beides, true}));

        dienste->beiModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<KlassenordnerDialog&>(d);
            angeboten = {dialog.cboVorgabe->currentText(), dialog.cboAntippen->currentText()};
            dialog.cboVorgabe->setCurrentIndex(0);
            dialog.knoepfe->button(QDialogButtonBox::Ok)->click();
        };
        fenster->aktKlassenordner->trigger();
        QCOMPARE(angeboten, (QStringList{u"zeigen und vorsprechen"_s, u"ziehen, antippen oder tippen"_s}));
        QCOMPARE(ui::uebungsweise(), (ui::Uebungsweise{ui::Vorgabeart::Hoeren, true}));
        Testeinstellungen::leeren();
    }

    // A settings folder that cannot be written (here a file stands where it should be, which
    // holds for root too): the teacher is told why, and the dialog stays open.
    void classFoldersNotStored() {
        QVERIFY(QDir(ordner->path()).mkpath(u"u"_s));
        Testeinstellungen::leeren();
        QFile sperre(pfad(u"keinordner"_s));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        const QString benutzer = ui::eigenerEinstellungsordner();
        const QStringList schule = ui::schulEinstellungsordner();
        ui::setzeEinstellungsordner(pfad(u"keinordner/config"_s), schule);
        const auto zurueck = qScopeGuard([&] { ui::setzeEinstellungsordner(benutzer, schule); });
        bool offen = false;
        dienste->beiModal = [&](QDialog& d) {
            auto& dialog = dynamic_cast<KlassenordnerDialog&>(d);
            dialog.txtOrdner[0]->setText(pfad(u"u"_s));
            dialog.knoepfe->button(QDialogButtonBox::Ok)->click();
            offen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        };
        fenster->aktKlassenordner->trigger();
        QVERIFY(offen);
        QCOMPARE(
            dienste->hinweise,
            QStringList{u"Die Einstellungen konnten nicht in „%1“ gespeichert werden. Bitte prüfen Sie, ob "
                        u"Sie im Ordner „%2“ schreiben dürfen."_s.arg(
                            pfad(u"keinordner/config/Morvilo/Klassenordner.conf"_s),
                            pfad(u"keinordner/config/Morvilo"_s))});
        QCOMPARE(ui::eigenerKlassenordner(ui::Klassenordner::Uebungen), QString());
    }

    // The program's own settings file a named pipe: the window opens at once, with its usual
    // size, and the pipe is neither read nor replaced.
    void ownSettingsFileAPipe() {
        fenster.reset();
        const QString datei = ui::eigeneEinstellungsdatei(u"Morvilo"_s, u"Lehrerzimmer"_s);
        QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
        QFile::remove(datei);
        QVERIFY(rohrAnlegen(datei));
        const auto zurueck = qScopeGuard([&] { QFile::remove(datei); });
        QString start;
        QVERIFY2(mitFrist({datei},
                          [&] {
                              fenster = std::make_unique<Hauptfenster>();
                              start = gedaechtnis::startordner(gedaechtnis::Ort::Tabellen);
                              gedaechtnis::merken(gedaechtnis::Ort::Tabellen, ordner->path());
                              fenster->close();
                              fenster.reset();
                          }),
                 "the settings file blocked");
        QVERIFY(!start.isEmpty());
        QVERIFY(QFileInfo(datei).isReadable() && !QFileInfo(datei).isFile());
        fenster = std::make_unique<Hauptfenster>();
    }

    // A stored size larger than the screen: the window fits the screen.
    void geometryTooLarge() {
        fenster.reset();
        QMainWindow riesig;
        riesig.setGeometry(20, 20, 32767, 32767);
        {
            const std::unique_ptr<QSettings> datei = gedaechtnis::datei();
            QVERIFY(datei);
            datei->setValue(u"fenster/geometrie"_s, riesig.saveGeometry());
        }
        fenster = std::make_unique<Hauptfenster>();
        const QRect frei = fenster->screen()->availableGeometry();
        QVERIFY2(frei.contains(fenster->geometry()), qPrintable(u"%1×%2 at %3,%4"_s.arg(fenster->width())
                                                                    .arg(fenster->height())
                                                                    .arg(fenster->x())
                                                                    .arg(fenster->y())));
    }

    // "Auswählen …" puts the folder chosen into its field, and the results page can open a
    // protocol folder once the dialog has set one.
    void classFolderDialogChoosesFolder() {
        Testeinstellungen::leeren();
        QAction* klassenordner = nullptr;
        for (QAction* a : fenster->ergebnisse->aktionen())
            if (a->text().remove(u'&').replace(u" …"_s, u"…"_s) == u"Klassenordner öffnen"_s)
                klassenordner = a;
        QVERIFY(klassenordner && !klassenordner->isEnabled());
        dienste->ordnerwahlen = {ordner->path()};
        dienste->beiModal = [](QDialog& d) {
            auto& dialog = dynamic_cast<KlassenordnerDialog&>(d);
            dialog.cmdWaehlen[1]->click();
            dialog.knoepfe->button(QDialogButtonBox::Ok)->click();
        };
        fenster->aktKlassenordner->trigger();
        QCOMPARE(dienste->dateidialoge.size(), 1);
        QCOMPARE(dienste->dateidialoge.constFirst().titel, u"Protokollordner wählen"_s);
        QCOMPARE(ui::eigenerKlassenordner(ui::Klassenordner::Protokolle), ordner->path());
        QCOMPARE(ui::eigenerKlassenordner(ui::Klassenordner::Uebungen), QString());
        QVERIFY(klassenordner->isEnabled());
        Testeinstellungen::leeren();
    }

    void statusBarProblemListAndMarks() {
        fenster->show();
        tippen(u"Haus\nE-Mail\n Baum\nBaum\nHaus"_s);
        QCOMPARE(fenster->lblAufgaben->text(), u"3 Aufgaben"_s);
        QCOMPARE(fenster->lblMaengel->text(), u"2 Zeilen können nicht geübt werden"_s);
        QVERIFY(fenster->lblMaengel->isVisible());
        QVERIFY(!fenster->lblZuLang->isVisible());
        QCOMPARE(eintraege(*seite().lstProbleme),
                 (QStringList{u"Zeile 2: Das Zeichen „-“ gibt es auf der Buchstabentastatur nicht."_s,
                              u"Zeile 3: Die Zeile beginnt mit einem Leerzeichen."_s,
                              u"Zeile 5 wiederholt Zeile 1."_s}));
        QCOMPARE(markierteZeilen(editor()), (QList<int>{2, 3}));

        // A double-click on an entry puts the cursor on its line.
        QListView& liste = *seite().lstProbleme;
        const QRect feld = liste.visualRect(liste.model()->index(1, 0));
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, feld.center());
        QTest::mouseDClick(liste.viewport(), Qt::LeftButton, {}, feld.center());
        QCOMPARE(editor().textCursor().blockNumber(), 2);
        QCOMPARE(fenster->focusWidget(), &editor());

        // Mending the line clears its mark and its entry.
        QTest::keyClick(&editor(), Qt::Key_Delete);
        QCOMPARE(markierteZeilen(editor()), QList<int>{2});
        QCOMPARE(fenster->lblAufgaben->text(), u"4 Aufgaben"_s);
        QCOMPARE(fenster->lblMaengel->text(), u"1 Zeile kann nicht geübt werden"_s);
        QCOMPARE(eintraege(liste).size(), 3);

        editor().setPlainText(QStringList(1490, u"Donaudampfschifffahr"_s).join(u'\n'));
        QVERIFY(!fenster->lblMaengel->isVisible());
        QVERIFY(fenster->lblZuLang->isVisible());
        QCOMPARE(fenster->lblZuLang->text(),
                 u"Die Liste ist zu lang: 32778 Zeichen, in eine Übungsdatei passen höchstens 32766."_s);
    }

    void undoAndRedo() {
        tippen(u"Haus"_s);
        QVERIFY(fenster->aktRueckgaengig->isEnabled());
        fenster->aktRueckgaengig->trigger();
        QCOMPARE(editor().toPlainText(), QString());
        QVERIFY(fenster->aktWiederholen->isEnabled());
        fenster->aktWiederholen->trigger();
        QCOMPARE(editor().toPlainText(), u"Haus"_s);
        QCOMPARE(fenster->aktRueckgaengig->shortcut(), QKeySequence(QKeySequence::Undo));
    }

    void printsNumberedTasks() {
        tippen(u"Haus\nE-Mail\nBaum"_s);
        fenster->aktDrucken->trigger();
        QCOMPARE(dienste->drucke.size(), size_t(1));
        const TestDienste::Druck& druck = dienste->drucke.front();
        QVERIFY(druck.beendet);
        QCOMPARE(druck.seiten, QStringList{u"WortlisteUnbenannt1. Haus2. Baum"_s});
    }

    // A file name may hold characters beyond the 16-bit range; they reach the printer whole.
    void printsTheFileNameWhole() {
        ablegen(pfad(u"bienen-🐝.mvl"_s), exercise::verwuerfeln("Biene"));
        QVERIFY(fenster->dokument->dateiLaden(pfad(u"bienen-🐝.mvl"_s)));
        fenster->aktDrucken->trigger();
        QCOMPARE(dienste->drucke.size(), size_t(1));
        const TestDienste::Druck& druck = dienste->drucke.front();
        QCOMPARE(druck.seiten, QStringList{u"Wortlistebienen-🐝.mvl1. Biene"_s});
        QCOMPARE(druck.halbeZeichen, 0);
    }

    // Short words share a page in columns; long ones take a column each.
    void printsColumnsWhenTheyFit() {
        const auto seiten = [this](const QString& aufgabe) {
            editor().setPlainText(QStringList(120, aufgabe).join(u'\n'));
            dienste->drucke.clear();
            fenster->aktDrucken->trigger();
            return dienste->drucke.front().seiten.size();
        };
        const qsizetype kurz = seiten(u"Hut"_s);
        const qsizetype lang = seiten(u"Donaudampfschifffahr"_s);
        QVERIFY2(kurz < lang, qPrintable(u"%1 pages of short tasks, %2 of long ones"_s.arg(kurz).arg(lang)));
    }

    void exportsUtf8() {
        tippen(u"Haus\nÄpfel"_s);
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"woerter"_s), u"woerter"_s}};
        fenster->aktExportieren->trigger();
        QCOMPARE(inhalt(pfad(u"woerter.txt"_s)), QByteArray("Haus\n\xC3\x84pfel\n"));
        QVERIFY(fenster->isWindowModified());
    }

    void helpKeyOpensTheTeachersPage() {
        QCOMPARE(fenster->aktHilfe->shortcut(), QKeySequence(QKeySequence::HelpContents));
        fenster->aktHilfe->trigger();
        fenster->seiten->setCurrentWidget(fenster->ergebnisse);
        fenster->aktHilfe->trigger();
        QCOMPARE(dienste->hilfethemen,
                 (QStringList{u"_Lehrkraefte/lehrerzimmer.htm"_s, u"_Lehrkraefte/ergebnisse.htm"_s}));
    }

    // The real question reads German and each button gives its answer; a zero timer answers it.
    void qtQuestionHasGermanButtons_data() {
        QTest::addColumn<QString>("knopf"); // empty: Escape
        QTest::addColumn<Sichern>("antwort");
        QTest::newRow("Speichern") << u"Speichern"_s << Sichern::Speichern;
        QTest::newRow("Verwerfen") << u"Verwerfen"_s << Sichern::Verwerfen;
        QTest::newRow("Abbrechen") << u"Abbrechen"_s << Sichern::Abbrechen;
        QTest::newRow("Escape") << QString() << Sichern::Abbrechen;
    }
    void qtQuestionHasGermanButtons() {
        QFETCH(QString, knopf);
        QFETCH(Sichern, antwort);
        QTranslator qtDeutsch;
        ui::deutschEinrichten(qtDeutsch);
        ui::QtFensterdienste qt;
        QStringList knoepfe;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* b : box->buttons())
                knoepfe << b->text().remove(u'&');
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(u'&') == knopf)
                    return b->click();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(qt.aenderungenSichern(fenster.get(), u"Geändert."_s, u"Morvilo Lehrerzimmer"_s), antwort);
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{u"Abbrechen"_s, u"Speichern"_s, u"Verwerfen"_s}));
        QApplication::removeTranslator(&qtDeutsch);
    }

    // A group's exercise replaces the list only after the unsaved-changes question.
    void groupExerciseAsksFirst_data() {
        QTest::addColumn<Sichern>("antwort");
        QTest::newRow("discarded") << Sichern::Verwerfen;
        QTest::newRow("cancelled") << Sichern::Abbrechen;
    }
    void groupExerciseAsksFirst() {
        QFETCH(Sichern, antwort);
        // Lisa clearly above her class in ck und tz: a group of her.
        protokolle::Werte lisa;
        lisa.fehler = 3;
        lisa.eintraege = {u"Zuk (Zucker)"_s, u"Zuk (Zucker)"_s, u"Hunt (Hund)"_s};
        protokolle::Werte tom;
        tom.kind = u"Tom 3b"_s;
        tom.mitFehler = 0, tom.fehlerfrei = 12;
        fenster->ergebnisse->einlesen(
            {protokolle::ablegen(pfad(u"lisa.txt"_s), protokolle::windows1252(lisa)),
             protokolle::ablegen(pfad(u"tom.txt"_s), protokolle::windows1252(tom))});
        QVERIFY(gelesen(*fenster->ergebnisse));
        fenster->ergebnisse->wortschatzordner = QStringLiteral(MORVILO_WORTSCHATZ);
        tippen(u"Haus"_s);
        dienste->sichernAntworten = {antwort};
        dienste->beiModal = [](QDialog& d) { d.accept(); }; // the length proposed
        auto* matrix = fenster->ergebnisse->findChild<QTableView*>(u"Klassenmatrix"_s);
        matrix->selectColumn(protocol::MatrixErsteArt +
                             static_cast<int>(protocol::fehlerartNachName(u"ck und tz"_s)));
        for (QAction* a : fenster->ergebnisse->aktionen())
            if (a->text().remove(u'&').replace(u" …"_s, u"…"_s) == u"Übung für diese Gruppe"_s)
                a->trigger();
        QCOMPARE(dienste->sichernFragen.size(), 1);
        const QStringList zeilen = editor().toPlainText().split(u'\n');
        if (antwort == Sichern::Abbrechen) {
            QCOMPARE(zeilen, QStringList{u"Haus"_s});
        } else {
            QCOMPARE(zeilen.constFirst(), u"Zucker"_s);
            QCOMPARE(zeilen.size(), protocol::vorschlagLaenge);
            QVERIFY(fenster->isWindowModified());
        }
    }

    // The results page and the editor meet in the main window: the words of the protocols become
    // a new list, and Ctrl+P prints the page that is shown.
    void resultsPageFeedsTheEditor() {
        protokolle::Werte lisa;
        lisa.mitFehler = 2;
        lisa.fehler = 3;
        lisa.eintraege = {u"Zuk (Zucker)"_s, u"Hunt (Hund)"_s, u"Zuckr (Zucker)"_s};
        protokolle::ablegen(pfad(u"lisa.txt"_s), protokolle::windows1252(lisa));
        fenster->show();
        fenster->seiten->setCurrentWidget(fenster->ergebnisse);
        QVERIFY(!fenster->lblAufgaben->isVisible());
        dienste->ordnerwahlen = {ordner->path()};
        QAction* lesen = nullptr;
        QAction* erstellen = nullptr;
        for (QAction* a : fenster->ergebnisse->aktionen()) {
            if (a->text().remove(u'&').replace(u" …"_s, u"…"_s) == u"Ordner öffnen…"_s)
                lesen = a;
            if (a->text().remove(u'&').replace(u" …"_s, u"…"_s) == u"Übung aus Fehlerwörtern erstellen"_s)
                erstellen = a;
        }
        QVERIFY(lesen && erstellen);
        lesen->trigger();
        QVERIFY(gelesen(*fenster->ergebnisse));

        fenster->aktDrucken->trigger();
        QCOMPARE(dienste->seitendrucke, 1);
        QVERIFY(dienste->drucke.empty());

        erstellen->trigger();
        QCOMPARE(fenster->seiten->currentWidget(), fenster->uebungen);
        QCOMPARE(editor().toPlainText(), u"Zucker\nHund"_s);
        QVERIFY(fenster->isWindowModified());
        QCOMPARE(fenster->lblAufgaben->text(), u"2 Aufgaben"_s);
        QVERIFY(fenster->lblAufgaben->isVisible());
    }

    // Every menu entry has an Alt letter of its own within its menu, "…" stands apart from the word
    // before it, and a command stands in one menu only.
    void menusInOneStyle() {
        QHash<QAction*, QString> menueVon;
        for (QAction* menue : fenster->menuBar()->actions()) {
            QVERIFY2(menue->text().contains(u'&'), qPrintable(menue->text()));
            QSet<QChar> buchstaben;
            for (QAction* a : menue->menu()->actions()) {
                if (a->isSeparator())
                    continue;
                const QString text = a->text();
                const qsizetype marke = text.indexOf(u'&');
                QVERIFY2(marke >= 0 && marke + 1 < text.size(), qPrintable(text));
                const QChar buchstabe = text.at(marke + 1).toLower();
                QVERIFY2(!buchstaben.contains(buchstabe), qPrintable(menue->text() + u": "_s + text));
                buchstaben.insert(buchstabe);
                QVERIFY2(!text.contains(u"..."_s) && (!text.contains(u'…') || text.endsWith(u" …"_s)),
                         qPrintable(text));
                QVERIFY2(!menueVon.contains(a),
                         qPrintable(text + u" in "_s + menueVon.value(a) + u" and "_s + menue->text()));
                menueVon.insert(a, menue->text());
            }
        }
        // The export follows the page it acts on.
        fenster->seiten->setCurrentWidget(fenster->ergebnisse);
        QCOMPARE(fenster->aktExportieren->text(), u"&Tabelle exportieren …"_s);
    }

    // On "Ergebnisse" the word list is out of sight: its keys do nothing there, and each page
    // shows its own tool bar.
    void actionsFollowThePage() {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        tippen(u"Haus\nBaum"_s);
        const QList<QAction*> listenaktionen{fenster->aktSpeichern, fenster->aktSpeichernUnter,
                                             fenster->aktExportieren, fenster->aktPdf,
                                             fenster->aktRueckgaengig};
        for (QAction* a : listenaktionen)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QVERIFY(fenster->tbUebungen->isVisible());
        QVERIFY(!fenster->tbErgebnisse->isVisible());

        fenster->seiten->setCurrentWidget(fenster->ergebnisse);
        for (QAction* a : listenaktionen)
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        // Nothing read yet: nothing to print either.
        QVERIFY(!fenster->aktDrucken->isEnabled());
        QVERIFY(!fenster->tbUebungen->isVisible());
        QVERIFY(fenster->tbErgebnisse->isVisible());
        for (const QKeySequence& taste :
             {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_S),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_P)})
            QTest::keySequence(fenster.get(), taste);
        QCOMPARE(editor().toPlainText(), u"Haus\nBaum"_s);
        QCOMPARE(dienste->dateidialoge.size(), 0);
        QCOMPARE(dienste->seitendrucke, 0);
        QVERIFY(dienste->drucke.empty());

        fenster->seiten->setCurrentWidget(fenster->uebungen);
        QTest::keySequence(fenster.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor().toPlainText(), u"Haus\n"_s);
        QVERIFY(fenster->aktWiederholen->isEnabled());

        // Neu from the results page shows the new list.
        fenster->seiten->setCurrentWidget(fenster->ergebnisse);
        dienste->sichernAntworten = {Sichern::Verwerfen};
        fenster->aktNeu->trigger();
        QCOMPARE(fenster->seiten->currentWidget(), fenster->uebungen);
        QCOMPARE(editor().toPlainText(), QString());
    }

    // On "Ergebnisse" Ctrl+Z and Ctrl+Shift+Z act on what was done there (a merge of names), and
    // leave the word list alone.
    void undoFollowsThePage() {
        struct Schritt : QUndoCommand {
            int* stand;
            explicit Schritt(int* s) : stand(s) {}
            void redo() override { ++*stand; }
            void undo() override { --*stand; }
        };
        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        tippen(u"Haus"_s);
        fenster->seiten->setCurrentWidget(fenster->ergebnisse);
        int stand = 0;
        fenster->ergebnisdokument->rueckgaengig().push(new Schritt(&stand));
        QCOMPARE(stand, 1);
        QVERIFY(fenster->aktRueckgaengig->isEnabled());
        QVERIFY(!fenster->aktWiederholen->isEnabled());
        QTest::keySequence(fenster.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(stand, 0);
        QCOMPARE(editor().toPlainText(), u"Haus"_s);
        QVERIFY(!fenster->aktRueckgaengig->isEnabled());
        QVERIFY(fenster->aktWiederholen->isEnabled());
        QTest::keySequence(fenster.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(stand, 1);

        fenster->seiten->setCurrentWidget(fenster->uebungen);
        QTest::keySequence(fenster.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(stand, 1);
        QCOMPARE(editor().toPlainText(), QString());
    }

    // Each standard action has the platform's keys, or the usual one where the platform gives
    // none, and the key reaches the action.
    void standardShortcuts_data() {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("standard");
        QTest::addColumn<QKeySequence>("ersatz");
        const auto zeile = [](const char* name, QKeySequence::StandardKey taste, const QKeySequence& ersatz) {
            QTest::newRow(name) << QString::fromUtf8(name) << static_cast<int>(taste) << ersatz;
        };
        zeile("Neu", QKeySequence::New, Qt::CTRL | Qt::Key_N);
        zeile("Öffnen", QKeySequence::Open, Qt::CTRL | Qt::Key_O);
        zeile("Speichern", QKeySequence::Save, Qt::CTRL | Qt::Key_S);
        zeile("Speichern unter", QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        zeile("Drucken", QKeySequence::Print, Qt::CTRL | Qt::Key_P);
        zeile("Rückgängig", QKeySequence::Undo, Qt::CTRL | Qt::Key_Z);
        zeile("Wiederherstellen", QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        zeile("Hilfe", QKeySequence::HelpContents, Qt::Key_F1);
        zeile("Beenden", QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);
        zeile("Einstellungen", QKeySequence::Preferences, Qt::CTRL | Qt::Key_Comma);
    }
    void standardShortcuts() {
        QFETCH(QString, aktion);
        QFETCH(int, standard);
        QFETCH(QKeySequence, ersatz);
        const QMap<QString, QAction*> aktionen{{u"Neu"_s, fenster->aktNeu},
                                               {u"Öffnen"_s, fenster->aktOeffnen},
                                               {u"Speichern"_s, fenster->aktSpeichern},
                                               {u"Speichern unter"_s, fenster->aktSpeichernUnter},
                                               {u"Drucken"_s, fenster->aktDrucken},
                                               {u"Rückgängig"_s, fenster->aktRueckgaengig},
                                               {u"Wiederherstellen"_s, fenster->aktWiederholen},
                                               {u"Hilfe"_s, fenster->aktHilfe},
                                               {u"Beenden"_s, fenster->aktBeenden},
                                               {u"Einstellungen"_s, fenster->aktKlassenordner}};
        QAction* a = aktionen.value(aktion);
        QVERIFY(a);
        const QList<QKeySequence> plattform =
            QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard));
        QCOMPARE(a->shortcuts(), plattform.isEmpty() ? QList<QKeySequence>{ersatz} : plattform);

        fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        tippen(u"Haus"_s);
        if (a == fenster->aktWiederholen)
            editor().undo();
        QSignalSpy ausgeloest(a, &QAction::triggered);
        QTest::keySequence(fenster.get(), a->shortcuts().constFirst());
        QCOMPARE(ausgeloest.size(), 1);
    }

    // Both pages report a printout that fails and offer the PDF instead.
    void printFailuresAreReported_data() {
        QTest::addColumn<bool>("ergebnisseite");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("word list")
            << false
            << u"Die Wortliste konnte nicht gedruckt werden.\nBitte prüfen Sie den Drucker, "
               "oder speichern Sie die Liste als PDF."_s;
        QTest::newRow("results") << true
                                 << u"Die Ergebnisse konnten nicht gedruckt werden.\nBitte prüfen Sie den "
                                    "Drucker, oder speichern Sie die Ergebnisse als PDF."_s;
    }
    void printFailuresAreReported() {
        QFETCH(bool, ergebnisseite);
        QFETCH(QString, meldung);
        if (ergebnisseite) {
            protokolle::ablegen(pfad(u"lisa.txt"_s), protokolle::windows1252({}));
            fenster->seiten->setCurrentWidget(fenster->ergebnisse);
            dienste->ordnerwahlen = {ordner->path()};
            fenster->ergebnisse->ordnerOeffnen();
            QVERIFY(gelesen(*fenster->ergebnisse));
            // A printer that cannot open its output, as a printer without paper or connection.
            dienste->druckPdf = pfad(u"weg/ergebnisse.pdf"_s);
        } else {
            tippen(u"Haus"_s);
            dienste->druckScheitert = true;
        }
        QVERIFY(fenster->aktDrucken->isEnabled());
        fenster->aktDrucken->trigger();
        QCOMPARE(dienste->hinweise, QStringList{meldung});
    }

    // The sheet of the word list as a PDF file, for a machine without a printer.
    void savesTheWordListAsPdf() {
        tippen(u"Haus\nE-Mail\nBaum"_s);
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"blatt"_s), u"blatt"_s}};
        fenster->aktPdf->trigger();
        QCOMPARE(dienste->hinweise, QStringList{});
        QVERIFY(inhalt(pfad(u"blatt.pdf"_s)).startsWith("%PDF"));
        const QString text = pdfText(pfad(u"blatt.pdf"_s));
        for (const QString& erwartet : {u"Wortliste"_s, u"Unbenannt"_s, u"1. Haus"_s, u"2. Baum"_s})
            QVERIFY2(text.contains(erwartet), qPrintable(text));
        QCOMPARE(dienste->dateidialoge.constFirst().titel, u"Als PDF speichern"_s);

        dienste->schreibenScheitert = true;
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"blatt.pdf"_s), u"blatt.pdf"_s}};
        fenster->aktPdf->trigger();
        QCOMPARE(dienste->hinweise,
                 QStringList{u"Die Wortliste konnte nicht als „blatt.pdf“ gespeichert werden.\n"_s +
                             dienste->schreibfehler});
    }

    // The real print dialog offers a PDF file when there is no printer to choose.
    void printDialogOffersPdfWithoutPrinter() {
        ui::QtFensterdienste qt;
        std::optional<bool> alsDatei;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            alsDatei = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            dialog->reject();
        });
        QVERIFY(!qt.seitendruckerWaehlen(fenster.get()));
        QVERIFY(alsDatei.has_value());
        QCOMPARE(*alsDatei, QPrinterInfo::availablePrinterNames().isEmpty());
    }

    // Every dialog starts in a folder that exists, the last one used for its kind of file, and
    // names its file types once.
    void dialogsStartWhereTheTeacherWas() {
        const auto letzter = [this] { return dienste->dateidialoge.constLast(); };
        tippen(u"Haus"_s);
        fenster->aktSpeichernUnter->trigger();
        QVERIFY2(QFileInfo(letzter().startordner).isDir(), qPrintable(letzter().startordner));

        QDir(ordner->path()).mkpath(u"uebungen"_s);
        QDir(ordner->path()).mkpath(u"listen"_s);
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"uebungen/haus.mvl"_s), u"haus.mvl"_s}};
        fenster->aktSpeichernUnter->trigger();
        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"listen/haus.txt"_s), u"haus.txt"_s}};
        fenster->aktExportieren->trigger();
        QCOMPARE(inhalt(pfad(u"listen/haus.txt"_s)), QByteArray("Haus\n"));

        // The next time the program runs.
        fenster = std::make_unique<Hauptfenster>();
        fenster->aktOeffnen->trigger();
        QCOMPARE(letzter().startordner, pfad(u"uebungen"_s));
        tippen(u"Baum"_s);
        fenster->aktExportieren->trigger();
        QCOMPARE(letzter().startordner, pfad(u"listen/Unbenannt.txt"_s));
        fenster->aktPdf->trigger();
        fenster->aktSpeichernUnter->trigger();
        QCOMPARE(letzter().startordner, pfad(u"uebungen"_s));
        // The folder of protocols, once chosen, is where the next choice starts.
        dienste->ordnerwahlen = {ordner->path()};
        fenster->ergebnisse->ordnerOeffnen();
        QVERIFY(gelesen(*fenster->ergebnisse));
        fenster->ergebnisse->ordnerOeffnen();
        QVERIFY(gelesen(*fenster->ergebnisse));
        QCOMPARE(letzter().startordner, ordner->path());
        fenster->ergebnisse->dateienHinzufuegen();
        QVERIFY(gelesen(*fenster->ergebnisse));
        fenster->ergebnisse->tabelleExportieren();
        fenster->ergebnisse->alsPdfSpeichern();

        for (const ui::Dateidialog& d : std::as_const(dienste->dateidialoge)) {
            QVERIFY2(d.filter.isEmpty() || dateitypenEinfach(d.filter), qPrintable(d.filter));
            QVERIFY2(QFileInfo(d.startordner).isDir() ||
                         QFileInfo(QFileInfo(d.startordner).absolutePath()).isDir(),
                     qPrintable(d.startordner));
        }
    }

    // On a school network the first dialog of a kind starts in the class folder; the folder the
    // teacher used last still comes first.
    void dialogsStartInTheClassFolder() {
        Testeinstellungen::leeren();
        QVERIFY(QDir(ordner->path()).mkpath(u"schule/uebungen"_s));
        QVERIFY(QDir(ordner->path()).mkpath(u"schule/protokolle"_s));
        Testeinstellungen::schule(ui::Klassenordner::Uebungen, pfad(u"schule/uebungen"_s));
        Testeinstellungen::schule(ui::Klassenordner::Protokolle, pfad(u"schule/protokolle"_s));
        const auto letzter = [this] { return dienste->dateidialoge.constLast().startordner; };

        fenster->aktOeffnen->trigger();
        QCOMPARE(letzter(), pfad(u"schule/uebungen"_s));
        fenster->ergebnisse->dateienHinzufuegen();
        QVERIFY(gelesen(*fenster->ergebnisse));
        QCOMPARE(letzter(), pfad(u"schule/protokolle"_s));

        dienste->dateiwahlen = {ui::Dateiwahl{pfad(u"haus.mvl"_s), u"haus.mvl"_s}};
        tippen(u"Haus"_s);
        fenster->aktSpeichernUnter->trigger();
        fenster->aktOeffnen->trigger();
        QCOMPARE(letzter(), ordner->path());
        Testeinstellungen::leeren();
    }

    // Size, position and splitters come back the next time the program runs.
    void windowRemembersItself() {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        // Within the test screen (800×600), which a stored size never exceeds.
        fenster->resize(760, 540);
        const QSize groesse = fenster->size();
        fenster->uebungen->teilung->setSizes({300, 120});
        auto* teilung = fenster->ergebnisse->findChild<QSplitter*>(u"teilungErgebnisse"_s);
        QVERIFY(teilung);
        teilung->setSizes({200, 400});
        const QList<int> listenteilung = fenster->uebungen->teilung->sizes();
        const QList<int> ergebnisteilung = teilung->sizes();
        QVERIFY(fenster->close());

        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QCOMPARE(fenster->size(), groesse);
        QCOMPARE(fenster->uebungen->teilung->sizes(), listenteilung);
        QCOMPARE(fenster->ergebnisse->findChild<QSplitter*>(u"teilungErgebnisse"_s)->sizes(),
                 ergebnisteilung);
        QVERIFY(fenster->tbUebungen->isVisible());
        QVERIFY(!fenster->tbErgebnisse->isVisible());
    }

    // Counts read as a teacher writes them.
    void countsInGerman_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("no task") << u"aufgaben"_s << 0 << u"0 Aufgaben"_s;
        QTest::newRow("one task") << u"aufgaben"_s << 1 << u"1 Aufgabe"_s;
        QTest::newRow("two tasks") << u"aufgaben"_s << 2 << u"2 Aufgaben"_s;
        QTest::newRow("one line that cannot be practised")
            << u"maengel"_s << 1 << u"1 Zeile kann nicht geübt werden"_s;
        QTest::newRow("two lines that cannot be practised")
            << u"maengel"_s << 2 << u"2 Zeilen können nicht geübt werden"_s;
        QTest::newRow("one line skipped when opening")
            << u"ausgelassen"_s << 1
            << u"Das Programm lässt 1 Zeile dieser Datei aus; sie steht deshalb nicht in der Liste:"_s;
        QTest::newRow("two lines skipped when opening")
            << u"ausgelassen"_s << 2
            << u"Das Programm lässt 2 Zeilen dieser Datei aus; sie stehen deshalb nicht in der Liste:"_s;
        QTest::newRow("one protocol, one other file")
            << u"protokolle"_s << 1 << u"1 Protokoll gelesen, 1 Datei nicht gelesen."_s;
        QTest::newRow("two protocols, one other file")
            << u"protokolle"_s << 2 << u"2 Protokolle gelesen, 1 Datei nicht gelesen."_s;
        QTest::newRow("a protocol saved twice")
            << u"doppelt"_s << 2
            << u"2 Protokolle gelesen, 1 Datei nicht gelesen. 1 Protokoll war doppelt gespeichert und zählt einmal."_s;
    }
    void countsInGerman() {
        QFETCH(QString, text);
        QFETCH(int, anzahl);
        QFETCH(QString, erwartet);
        QString gezeigt;
        if (text == u"aufgaben"_s) {
            tippen(QStringList(anzahl, u"Haus"_s).join(u'\n'));
            gezeigt = fenster->lblAufgaben->text();
        } else if (text == u"maengel"_s) {
            tippen(QStringList(anzahl, u"E-Mail"_s).join(u'\n'));
            gezeigt = fenster->lblMaengel->text();
        } else if (text == u"ausgelassen"_s) {
            const QByteArray zeilen = QByteArrayList(anzahl, "3 Hasen").join("\r\n");
            ablegen(pfad(u"alt.mvl"_s), exercise::verwuerfeln("Haus\r\n" + zeilen));
            QVERIFY(fenster->dokument->dateiLaden(pfad(u"alt.mvl"_s)));
            gezeigt = dienste->hinweise.value(0).section(u'\n', 0, 0);
        } else {
            // Each another protocol; "doppelt" saves the first once more.
            for (int i = 0; i < anzahl; ++i) {
                protokolle::Werte w;
                w.zusatzanzeigen = static_cast<qint16>(i);
                protokolle::ablegen(pfad(u"kind%1.txt"_s.arg(i)), protokolle::windows1252(w));
            }
            if (text == u"doppelt"_s) {
                protokolle::Werte erstes;
                erstes.zusatzanzeigen = 0;
                protokolle::ablegen(pfad(u"kind0 (2).txt"_s), protokolle::windows1252(erstes));
            }
            ablegen(pfad(u"einkauf.txt"_s), "Milch\r\nBrot\r\n");
            dienste->ordnerwahlen = {ordner->path()};
            fenster->ergebnisse->ordnerOeffnen();
            QVERIFY(gelesen(*fenster->ergebnisse));
            gezeigt = fenster->ergebnisse->findChild<QLabel*>(u"Stand"_s)->text();
        }
        QCOMPARE(gezeigt, erwartet);
    }

    // A brand-new list, and one emptied again, have nothing wrong with them.
    void anEmptyListSaysNothingIsWrong() {
        fenster->show();
        QCOMPARE(eintraege(*seite().lstProbleme), QStringList{});
        QVERIFY(!fenster->lblMaengel->isVisible());
        QCOMPARE(fenster->lblAufgaben->text(), u"0 Aufgaben"_s);
        tippen(u"Haus\n"_s);
        editor().selectAll();
        QTest::keyClick(&editor(), Qt::Key_Delete);
        QCOMPARE(eintraege(*seite().lstProbleme), QStringList{});
    }

    // The examples menu names what each example holds.
    void everyExampleHasATitle() {
        QFileInfoList listen =
            QDir(QStringLiteral(MORVILO_BEISPIELE)).entryInfoList({u"*.txt"_s}, QDir::Files);
        listen.removeIf([](const QFileInfo& f) { return f.fileName() == u"CMakeLists.txt"_s; });
        QVERIFY(!listen.isEmpty());
        QSet<QString> titel;
        for (const QFileInfo& liste : listen) {
            const QString t = beispieltitel(liste.completeBaseName() + u".mvl"_s);
            QVERIFY2(t != liste.completeBaseName() && !t.contains(u'-'), qPrintable(t));
            titel.insert(t);
        }
        QCOMPARE(titel.size(), listen.size());
        QCOMPARE(beispieltitel(u"/usr/share/morvilo/examples/woerter-mit-sz-und-ss.mvl"_s),
                 u"Wörter mit ß und ss"_s);
    }

    void remembersRecentFiles() {
        tippen(u"Haus"_s);
        dienste->dateiwahlen = {wahl(u"a.mvl"_s)};
        fenster->aktSpeichernUnter->trigger();
        ablegen(pfad(u"b.mvl"_s), exercise::verwuerfeln("Igel"));
        QVERIFY(fenster->dokument->dateiLaden(pfad(u"b.mvl"_s)));
        emit fenster->mnuZuletzt->aboutToShow();
        QStringList namen;
        for (const QAction* a : fenster->mnuZuletzt->actions())
            namen << a->text();
        QCOMPARE(namen, (QStringList{u"b.mvl"_s, u"a.mvl"_s}));
        fenster->mnuZuletzt->actions().at(1)->trigger();
        QCOMPARE(editor().toPlainText(), u"Haus"_s);
    }
};

QTEST_MAIN(TestLehrerzimmer)
#include "tst_lehrerzimmer.moc"
