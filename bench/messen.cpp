// The benchmark: every measurement against a floor measured in the same run, printed as a table.
// Without arguments it measures and prints; "ruhe SECONDS" (an idle practice), "speicher"
// (a full scripted practice), "riesig" (a 2 GB file refused), "fenster" (every window's
// first appearance) and "ergebnisse FOLDER" (the results page reading a folder) are the child
// runs it starts itself; "sortieren" measures only the sorting and filtering of the results.
#include "Einlesen.h"
#include "Messung.h"
#include "Protokolle.h"
#include "TestDienste.h"
#include "Uebungsdateien.h"
#include "exercise/Tastatur.h"
#include "exercise/Uebungsdatei.h"
#include "exercise/Wortliste.h"
#include "flow/Fluss.h"
#include "lehrerzimmer/ErgebnisDruck.h"
#include "lehrerzimmer/ErgebnisModell.h"
#include "lehrerzimmer/ErgebnisseSeite.h"
#include "lehrerzimmer/Hauptfenster.h"
#include "lehrerzimmer/MatrixModell.h"
#include "lehrerzimmer/UebungenSeite.h"
#include "lehrerzimmer/Uebungsdokument.h"
#include "practice/Legen.h"
#include "practice/Mischen.h"
#include "practice/Wertung.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"
#include "protocol/Protokoll.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/Sprecher.h"
#include "ui/Stimme.h"
#include "ui/qt/Pdf.h"
#include "ui/qt/QtFensterdienste.h"
#include "ui/qt/QtSprecher.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <numeric>
#include <optional>
#include <random>

namespace {

using messung::jetztNs;
using messung::medianUs;

// --- Exercise files ---------------------------------------------------------------------

QByteArray verwuerfelt(const QString& klartext) {
    return exercise::verwuerfeln(klartext.toLatin1());
}

QChar buchstabe(int i) {
    return exercise::tastenzeichen.at(i % 52);
}

// The largest file that loads: 32766 stored characters, one letter and a carriage return
// each, so 16383 tasks, the most an exercise can hold.
QByteArray groessteDatei() {
    QString text;
    for (int i = 0; i < exercise::hoechstzeichen / 2; ++i)
        text += buchstabe(i) + QLatin1Char('\r');
    return verwuerfelt(text);
}

// The same size in tasks of 20 letters: 1560 of them and a last one of 6.
QByteArray groessteDateiLangeAufgaben() {
    QString text;
    for (int i = 0; text.size() < exercise::hoechstzeichen; ++i)
        text += text.size() % 21 == 20 ? QChar(u'\r') : buchstabe(i);
    return verwuerfelt(text);
}

// 500 tasks of 19 letters: with one wrong letter each, spelling them takes 10 000 drops.
constexpr int langeAufgaben = 500;
QByteArray langeUebung() {
    QStringList aufgaben;
    for (int a = 0; a < langeAufgaben; ++a) {
        QString aufgabe;
        for (int i = 0; i < 19; ++i)
            aufgabe += buchstabe(a + 7 * i);
        aufgaben << aufgabe;
    }
    return verwuerfelt(aufgaben.join(QStringLiteral("\r\n")));
}

QString ablegen(const QString& ordner, const QString& name, const QByteArray& bytes) {
    const QString pfad = uebungsdateien::schreiben(ordner, name, bytes);
    if (pfad.isEmpty())
        qFatal("cannot write %s", qPrintable(name));
    return pfad;
}

// 1000 protocols of 25 children, 40 error lines each, of as many kinds as the profile knows.
QStringList klassenprotokolle(const QString& ordner) {
    const QStringList fehler{
        QStringLiteral("h (Haus)"),        QStringLiteral(u"Ka (Käse)"),
        QStringLiteral(u"Stras (Straße)"), QStringLiteral("Lid (Lied)"),
        QStringLiteral("Mute (Mutter)"),   QStringLiteral("Zuk (Zucker)"),
        QStringLiteral("far (fahren)"),    QStringLiteral("Hunt (Hund)"),
        QStringLiteral("F (Vogel)"),       QStringLiteral("Der Hund bellt, (Der Hund bellt!)"),
        QStringLiteral("Hx (Haus)"),       QStringLiteral("Schmetterlinx (Schmetterling)")};
    QDir(ordner).mkdir(QStringLiteral("klasse"));
    QStringList pfade;
    for (int i = 0; i < 1000; ++i) {
        protokolle::Werte w;
        w.kind = QStringLiteral("Kind%1 3 b").arg(i % 25);
        w.aufgaben = 40, w.fehlerfrei = 0, w.mitFehler = 40, w.fehler = 40;
        for (int e = 0; e < 40; ++e)
            w.eintraege << fehler.at((i + e) % fehler.size());
        pfade << ablegen(ordner, QStringLiteral("klasse/%1.txt").arg(i), protokolle::windows1252(w));
    }
    return pfade;
}

// Ten protocols just below the largest a protocol may be, of short error lines: about 330 000
// lines each, the most entries per byte a class can hand in. Returns the bytes written.
qint64 grosseProtokolle(const QString& ordner) {
    QDir(ordner).mkdir(QStringLiteral("gross"));
    const QList<QByteArray> zeilen{"Hx (Haus)\r\n", "Zuk (Zucker)\r\n", "Lid (Lied)\r\n", "Hunt (Hund)\r\n",
                                   "so ein Mist\r\n"};
    QByteArray bytes = protokolle::windows1252({});
    for (qsizetype i = 0;
         bytes.size() + zeilen.at(i % zeilen.size()).size() <= protocol::hoechsteProtokollgroesse; ++i)
        bytes += zeilen.at(i % zeilen.size());
    for (int i = 0; i < 10; ++i)
        ablegen(ordner, QStringLiteral("gross/%1.txt").arg(i), bytes);
    return 10 * bytes.size();
}

// The same bytes at the size limit, but every word different: nothing a class repeats can be kept
// once, so each protocol costs what its own lines cost.
qint64 verschiedeneWoerter(const QString& ordner) {
    QDir(ordner).mkdir(QStringLiteral("verschieden"));
    qint64 summe = 0;
    qint64 n = 0;
    for (int i = 0; i < 10; ++i) {
        protokolle::Werte w;
        w.kind = QStringLiteral("Kind%1 3 b").arg(i);
        w.fehler = protocol::hoechstzahl;
        QByteArray bytes = protokolle::windows1252(w);
        for (;; ++n) {
            const QByteArray wort = "W" + QByteArray::number(n, 36) + "ort";
            const QByteArray zeile = wort.first(2) + "x (" + wort + ")\r\n";
            if (bytes.size() + zeile.size() > protocol::hoechsteProtokollgroesse)
                break;
            bytes += zeile;
        }
        ablegen(ordner, QStringLiteral("verschieden/%1.txt").arg(i), bytes);
        summe += bytes.size();
    }
    return summe;
}

void einlesen(const QString& pfad) {
    if (!AufgabenlisteLesen(variablen(), pfad))
        qFatal("cannot read %s", qPrintable(pfad));
}

// --- Windows ----------------------------------------------------------------------------

// Runs the event loop until the window has been painted once after zeigen() (at most 5 s).
void bisGemalt(QWidget& fenster, const std::function<void()>& zeigen) {
    QEventLoop schleife;
    messung::ErstesBild bild(&fenster, [&] { schleife.quit(); });
    QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
    zeigen();
    schleife.exec();
}

void warten(int millisekunden) {
    QEventLoop schleife;
    QTimer::singleShot(millisekunden, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void aufraeumen() {
    formulare().alleEntladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rating window of the scripted practice runs its four ticks at once.
void bewertungDurchlaufen(TestDienste& dienste) {
    dienste.beiModal = [](QDialog& fenster) {
        if (auto* richtig = qobject_cast<frmRichtig*>(&fenster))
            for (int takt = 0; takt < 4; ++takt)
                richtig->Timer1_Timer();
    };
}

// Once the template has gone, the key of a wrong letter on the slot due, then the task letter
// by letter, each drop through the practice window's handler; messen sees every drop.
void aufgabeLegen(frmUebung& u, const std::function<void(bool, const std::function<void()>&)>& messen) {
    u.tmrAnzeige_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString aufgabe = variablen().aktuelleAufgabe();
    const auto taste = [](QChar c) { return static_cast<int>(exercise::tastenzeichen.indexOf(c)); };
    const int falsch = (taste(aufgabe.at(0)) + 1) % exercise::tastenzahl;
    messen(false, [&] { u.pctZ_DragDrop(variablen().intStelle, falsch); });
    for (qsizetype i = 0; i < aufgabe.size(); ++i)
        messen(i + 1 == aufgabe.size(),
               [&] { u.pctZ_DragDrop(variablen().intStelle, taste(aufgabe.at(i))); });
}

// A practice without time limit on the file, in the shown practice window.
frmUebung& uebungOeffnen(const QString& pfad) {
    variablen() = Variablen{};
    einlesen(pfad);
    variablen().strProtokoll = QStringLiteral("Mia 2 a\r\n");
    frmUebung& u = formulare().Uebungsfenster.laden();
    bisGemalt(u, UebungOeffnen);
    return u;
}

// --- The table --------------------------------------------------------------------------

struct Zeile {
    const char* was;
    double wert;
    double boden; // 0: no floor
    const char* einheit;
    const char* ziel;
    std::optional<bool> erfuellt;
};

void drucken(const std::vector<Zeile>& zeilen) {
    std::printf("%-44s %11s %11s %7s  %-16s %s\n", "measurement", "ours", "floor", "ratio", "target", "met");
    for (const Zeile& z : zeilen) {
        char wert[32], boden[32] = "", verhaeltnis[16] = "";
        std::snprintf(wert, sizeof wert, "%.4g %s", z.wert, z.einheit);
        if (z.boden > 0) {
            std::snprintf(boden, sizeof boden, "%.4g %s", z.boden, z.einheit);
            std::snprintf(verhaeltnis, sizeof verhaeltnis, "%.2fx", z.wert / z.boden);
        }
        std::printf("%-44s %11s %11s %7s  %-16s %s\n", z.was, wert, boden, verhaeltnis, z.ziel,
                    z.erfuellt ? (*z.erfuellt ? "yes" : "NO") : "");
    }
}

// --- Child runs -------------------------------------------------------------------------

// The peak memory of a whole practice as a child spells it: start-up window, selection,
// name and class, no time limit, 500 tasks with one wrong letter each, the evaluation.
int speicher(const QString& ordner) {
    TestDienste dienste;
    const QString pfad = ablegen(ordner, QStringLiteral("lang.mvl"), langeUebung());
    bisGemalt(formulare().Begruessung.laden(), [] { formulare().Begruessung.zeigen(); });
    formulare().Begruessung.geladen()->Timer1_Timer();
    frmAuswahl& auswahl = *formulare().Auswahl.geladen();
    warten(50);
    dienste.dateiwahlen = {ui::Dateiwahl{pfad, QStringLiteral("lang.mvl")}};
    auswahl.Command1->click();
    dienste.beiModal = [](QDialog& fenster) {
        if (auto* n = qobject_cast<frmName*>(&fenster)) {
            n->txtName->setText(QStringLiteral("Mia"));
            n->klassenstufe[1]->click();
            n->optKlassengruppe[0]->click();
            n->cmdWeiter->click();
        } else if (auto* z = qobject_cast<frmZeit*>(&fenster)) {
            z->optZeit[9]->click();
            z->cmdweiter->click();
        }
    };
    auswahl.cmdWeiter->click();
    bewertungDurchlaufen(dienste);
    frmUebung& u = *formulare().Uebungsfenster.geladen();
    warten(50);
    u.cmdStart_Click();
    for (int a = 0; a < langeAufgaben; ++a) {
        aufgabeLegen(u, [](bool, const std::function<void()>& ablegen) { ablegen(); });
        QCoreApplication::processEvents();
    }
    if (!formulare().Auswertung.geladen())
        qFatal("the practice did not end in the evaluation");
    warten(200);
    std::printf("%ld\n", messung::spitzenspeicherKb());
    aufraeumen();
    return 0;
}

// A file of the given size without a byte on disk.
QString sparsam(const QString& ordner, qint64 groesse) {
    const QString pfad = ordner + QStringLiteral("/riesig.mvl");
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || !datei.resize(groesse))
        qFatal("cannot make a sparse file of %lld bytes", groesse);
    return pfad;
}

constexpr qint64 zweiGigabyte = qint64(2) * 1024 * 1024 * 1024;

// The peak memory after reading the largest exercise, and after refusing a 2 GB file too.
int riesig(const QString& ordner) {
    TestDienste dienste;
    einlesen(ablegen(ordner, QStringLiteral("gross.mvl"), groessteDatei()));
    const long normal = messung::spitzenspeicherKb();
    if (AufgabenlisteLesen(variablen(), sparsam(ordner, zweiGigabyte)))
        qFatal("a 2 GB file was read");
    std::printf("%ld %ld\n", normal, messung::spitzenspeicherKb());
    return 0;
}

// Each window's first appearance after the start-up window has run its course, from its
// construction to its first paint, and a bare window of the same size with a label.
int fenster(const QString& ordner) {
    TestDienste dienste;
    bewertungDurchlaufen(dienste);
    frmBegruessung& begruessung = formulare().Begruessung.laden();
    bisGemalt(begruessung, [] { formulare().Begruessung.zeigen(); });
    // Most of the start-up's three seconds, then its end by hand, so that the selection
    // window's appearance can be timed.
    warten(2700);
    begruessung.Timer1->stop();
    const auto zeit = [](const std::function<QWidget&()>& laden,
                         const std::function<void(QWidget&)>& zeigen) {
        const std::int64_t anfang = jetztNs();
        QWidget& f = laden();
        bisGemalt(f, [&] { zeigen(f); });
        return static_cast<double>(jetztNs() - anfang) / 1e6;
    };
    std::vector<std::pair<double, QSize>> erste;
    // Times a window's first appearance and keeps its size for the bare window.
    const auto merken = [&](const std::function<QWidget&()>& laden,
                            const std::function<void(QWidget&)>& zeigen) {
        QWidget* f = nullptr;
        const double ms = zeit(
            [&]() -> QWidget& {
                f = &laden();
                return *f;
            },
            zeigen);
        erste.emplace_back(ms, f->size());
    };
    const auto zeigen = [](QWidget& f) { f.show(); };
    merken([]() -> QWidget& { return formulare().Auswahl.laden(); },
           [](QWidget&) { formulare().Begruessung.geladen()->Timer1_Timer(); });
    merken([]() -> QWidget& { return formulare().Name.laden(); }, zeigen);
    formulare().Name.verbergen();
    merken([]() -> QWidget& { return formulare().Zeit.laden(); }, zeigen);
    formulare().Zeit.verbergen();
    einlesen(ablegen(ordner, QStringLiteral("kurz.mvl"), verwuerfelt(QStringLiteral("Haus"))));
    variablen().strProtokoll = QStringLiteral("Mia 2 a\r\n");
    formulare().Auswahl.verbergen();
    merken([]() -> QWidget& { return formulare().Uebungsfenster.laden(); },
           [](QWidget&) { UebungOeffnen(); });
    std::unique_ptr<frmRichtig> richtig;
    merken(
        [&]() -> QWidget& {
            richtig = std::make_unique<frmRichtig>(practice::bewertung(0, 0));
            return *richtig;
        },
        zeigen);
    richtig.reset();
    merken([]() -> QWidget& { return formulare().Auswertung.laden(); }, zeigen);

    for (const auto& [ms, groesse] : erste) {
        std::vector<double> leer;
        for (int i = 0; i < 11; ++i)
            leer.push_back(zeit(
                [&]() -> QWidget& {
                    auto* f = new QWidget;
                    f->setAttribute(Qt::WA_DeleteOnClose);
                    f->resize(groesse);
                    new QLabel(QStringLiteral("Morvilo"), f);
                    return *f;
                },
                zeigen));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        std::printf("%.3f %.3f ", ms, messung::median(leer));
    }
    std::printf("\n");
    aufraeumen();
    return 0;
}

double cpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Counts what is painted while the practice waits: the window itself, the clock label and
// every other control.
class Malzaehler : public QObject {
public:
    Malzaehler(const QWidget* fenster, const QWidget* uhr) : fenster_(fenster), uhr_(uhr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Paint)
            return false;
        if (objekt == fenster_)
            ++fenster;
        else if (objekt == uhr_)
            ++uhr;
        else
            ++andere;
        return false;
    }
    int fenster = 0, uhr = 0, andere = 0;

private:
    const QWidget* fenster_;
    const QWidget* uhr_;
};

// A running practice left alone: CPU seconds, clock ticks and paints over the given seconds.
int ruhe(const QString& ordner, int sekunden) {
    TestDienste dienste;
    frmUebung& u =
        uebungOeffnen(ablegen(ordner, QStringLiteral("kurz.mvl"), verwuerfelt(QStringLiteral("Haus"))));
    u.cmdStart_Click();
    // The template closes itself after 1.4 s.
    warten(2000);
    if (u.Vorgabefenster())
        qFatal("the template window is still shown");
    int takte = 0;
    QObject::connect(u.Timer1, &QTimer::timeout, [&] { ++takte; });
    Malzaehler zaehler(&u, u.lblZeit);
    const double anfang = cpuSekunden();
    warten(sekunden * 1000);
    const double cpu = cpuSekunden() - anfang;
    std::printf("%.4f %d %d %d %d\n", cpu, takte, zaehler.fenster, zaehler.andere, zaehler.uhr);
    aufraeumen();
    return 0;
}

// The peak memory of the results page reading a folder, and before it.
int ergebnisse(const QString& ordner) {
    TestDienste dienste;
    ErgebnisseSeite seite;
    bisGemalt(seite, [&] { seite.show(); });
    const long vorher = messung::spitzenspeicherKb();
    QStringList dateien;
    for (const protocol::Protokollpfad& datei : protocol::protokolldateien(ordner))
        dateien << datei.pfad;
    seite.einlesen(dateien);
    if (!gelesen(seite, 600000))
        qFatal("the results page did not finish reading");
    if (seite.auswertung().laeufe().size() != 10)
        qFatal("the results page read %lld protocols",
               static_cast<long long>(seite.auswertung().laeufe().size()));
    QCoreApplication::processEvents();
    std::printf("%ld %ld\n", vorher, messung::spitzenspeicherKb());
    return 0;
}

// Runs a program of the benchmark and reads the numbers it prints.
QList<double> kind(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + programm, argumente);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(programm), qPrintable(argumente.join(QLatin1Char(' '))));
    QList<double> zahlen;
    for (const QByteArray& z : p.readAllStandardOutput().simplified().split(' '))
        zahlen << z.toDouble();
    return zahlen;
}

// Milliseconds from the spawn of a program to its first painted window.
double erstesBild(const QString& programm, QStringList argumente) {
    argumente << QString::number(jetztNs());
    return kind(programm, argumente).value(0);
}

// --- A school year of a whole school ----------------------------------------------------

// 24 classes of 25 children, 50 practices each: 30 000 protocols of 10 error lines, each child
// with misspellings of its own among 40 words.
constexpr int schulkinder = 600;
constexpr int schulprotokolle = 30000;

QStringList schuljahrProtokolle(const QString& ordner) {
    static const char* const woerter[] = {
        "Haus",  "Baum",   "Maus",  "Hund",   "Katze",  "Zucker", "Lied",  "Mutter", "Vogel",   "Straße",
        "Käse",  "fahren", "Bett",  "Sonne",  "Wasser", "Blume",  "Tisch", "Stuhl",  "Fenster", "Schule",
        "Brief", "Apfel",  "Hexe",  "Kuchen", "Nase",   "Regen",  "Wiese", "Fuchs",  "Lampe",   "Mond",
        "Stern", "Brücke", "Zähne", "Tiger",  "Wolke",  "Kiste",  "Hütte", "Ziege",  "Puppe",   "Kamm"};
    constexpr int wortzahl = sizeof woerter / sizeof *woerter;
    QDir(ordner).mkdir(QStringLiteral("schule"));
    QStringList pfade;
    pfade.reserve(schulprotokolle);
    for (int i = 0; i < schulprotokolle; ++i) {
        const int kind = i % schulkinder;
        protokolle::Werte w;
        w.kind =
            QStringLiteral("Kind%1 %2%3").arg(kind).arg(1 + kind / 150).arg(QChar(u'a' + (kind / 25) % 6));
        w.aufgaben = 20, w.fehlerfrei = 10, w.mitFehler = 10, w.fehler = 10;
        // Each of a child's practices took its own time: the same protocol twice counts once.
        w.zeit = QStringLiteral("%1:00").arg(1 + i / schulkinder, 2, 10, QLatin1Char('0'));
        for (int e = 0; e < 10; ++e) {
            const QString wort = QString::fromUtf8(woerter[(kind + e * (1 + i % 3)) % wortzahl]);
            w.eintraege << wort.left(1) + u'x' + QStringLiteral(" (") + wort + u')';
        }
        pfade << ablegen(ordner, QStringLiteral("schule/%1.txt").arg(i), protokolle::windows1252(w));
    }
    return pfade;
}

// The floor of reading protocols: their bytes, nothing made of them.
qsizetype protokollbytes(const QStringList& dateien) {
    qsizetype n = 0;
    for (const QString& pfad : dateien) {
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadOnly))
            n += datei.readAll().size();
    }
    return n;
}

protocol::Klassenauswertung protokolleLesen(const QStringList& dateien) {
    protocol::Klassenauswertung k;
    for (const QString& pfad : dateien)
        k.hinzufuegen(pfad);
    return k;
}

// Reading and grouping a school year by child, as the results page shows it, against reading
// the same files' bytes.
void schuljahrLesen(const QStringList& dateien, std::vector<Zeile>& zeilen) {
    volatile qsizetype senke = 0;
    const double bytes = medianUs(
        5, [] {}, [&] { senke = protokollbytes(dateien); });
    const double lesen = medianUs(
        5, [] {},
        [&] { senke = protocol::jeKind(protocol::alle(protokolleLesen(dateien).laeufe())).size(); });
    zeilen.push_back({"read and group 30 000 protocols by child", lesen / 1000, bytes / 1000, "ms", "<=5x",
                      lesen <= 5 * bytes});
}

// One exercise per child of the school from its own misspelled words, against encoding the same
// words as exercise files.
void jedesKindUebung(const protocol::Klassenauswertung& schule, std::vector<Zeile>& zeilen) {
    const protocol::Auswahl alle = protocol::alle(schule.laeufe());
    const QList<protocol::Kinduebung> kinder = protocol::kinduebungen(alle);
    if (kinder.size() != schulkinder)
        qFatal("%lld exercises for %d children", static_cast<long long>(kinder.size()), schulkinder);
    volatile qsizetype senke = 0;
    const double kodieren = medianUs(
        11, [] {},
        [&] {
            qsizetype n = 0;
            for (const protocol::Kinduebung& k : kinder)
                n += exercise::wortlisteKodieren(k.woerter.join(u'\n').toUtf8()).datei.size();
            senke = n;
        });
    const double erstellen = medianUs(
        11, [] {},
        [&] {
            qsizetype n = 0;
            for (const protocol::Kinduebung& k : protocol::kinduebungen(alle))
                n += protocol::kinduebungDatei(k).size();
            senke = n;
        });
    zeilen.push_back({"one exercise per child, 600 children", erstellen / 1000, kodieren / 1000, "ms", "<=5x",
                      erstellen <= 5 * kodieren});
}

// --- The measurements in this process ---------------------------------------------------

// --- Sorting and filtering the results -------------------------------------------------------

using namespace Qt::Literals::StringLiterals;

// The practices of a whole school year, one child each, made in memory: the files' reading is
// measured elsewhere.
QList<protocol::Laufprotokoll> schuljahr(int kinder) {
    const QStringList vornamen{u"Ärne"_s, u"Anna"_s, u"Ömer"_s, u"Zoe"_s,
                               u"Lisa"_s, u"Noah"_s, u"Ayşe"_s, u"Ben"_s};
    const QStringList fehler{u"Hx (Haus)"_s, u"Zuk (Zucker)"_s, u"Lid (Lied)"_s, u"Hunt (Hund)"_s,
                             u"Sone (Sonne)"_s};
    QList<protocol::Laufprotokoll> laeufe;
    laeufe.reserve(kinder);
    const QDateTime anfang(QDate(2026, 9, 1), QTime(8, 0));
    for (int i = 0; i < kinder; ++i) {
        QString nachname;
        for (int n = i; n > 0 || nachname.isEmpty(); n /= 26)
            nachname += QChar(u'a' + n % 26);
        protocol::Protokoll p;
        p.kind = u"%1 %2 %3%4"_s.arg(vornamen.at(i % vornamen.size()), nachname)
                     .arg(1 + i % 4)
                     .arg(QChar(u'a' + i % 3));
        p.uebungszeit = u"05:00"_s;
        p.zahlen.aufgaben = 10 + i % 30;
        for (int f = 0; f < i % 7; ++f)
            p.eintraege << fehler.at((i + f) % fehler.size());
        p.zahlen.fehler = p.eintraege.size();
        laeufe << protocol::laufAus(u"%1.txt"_s.arg(i), anfang.addSecs(i * 60), p);
    }
    return laeufe;
}

// Re-sorting and filtering the results page's table and its class matrix, each against a bare
// QSortFilterProxyModel over the same rows' texts.
void sortierenUndFiltern(std::vector<Zeile>& zeilen) {
    constexpr int kinder = 30000;
    const QList<protocol::Laufprotokoll> laeufe = schuljahr(kinder);
    // The practices outlive both models here, so they need nobody to hold them.
    ErgebnisModell tabelle;
    tabelle.setzen(protocol::jeKind(protocol::alle(laeufe)), true, nullptr);
    ErgebnisFilter tabellenFilter;
    tabellenFilter.setSourceModel(&tabelle);
    MatrixModell matrix;
    matrix.setzen(protocol::klassenmatrix(protocol::alle(laeufe)), nullptr);
    MatrixSortierung matrixSortierung;
    matrixSortierung.setSourceModel(&matrix);
    QStandardItemModel texte(kinder, 3);
    for (int r = 0; r < kinder; ++r)
        for (int s : {protocol::Name, protocol::Klasse, protocol::Datum})
            texte.setItem(r, s, new QStandardItem(protocol::zelle(tabelle.zeile(r), s)));
    QSortFilterProxyModel nackt;
    nackt.setSourceModel(&texte);
    nackt.setFilterKeyColumn(-1);

    // A proxy sorts only the rows somebody asked for: each side asks for its first row, or it
    // would sort nothing.
    const auto sortieren = [](QSortFilterProxyModel& proxy, int spalte) {
        return medianUs(
            7,
            [&] {
                proxy.sort(-1);
                proxy.index(0, 0);
            },
            [&] {
                proxy.sort(spalte, Qt::AscendingOrder);
                proxy.index(0, 0);
            });
    };
    const auto filtern = [](QSortFilterProxyModel& proxy) {
        return medianUs(
            7,
            [&] {
                proxy.setFilterFixedString({});
                proxy.index(0, 0);
            },
            [&] {
                proxy.setFilterFixedString(u"an"_s);
                proxy.index(0, 0);
            });
    };
    const double boden = sortieren(nackt, protocol::Name);
    const double tabelleSortiert = sortieren(tabellenFilter, protocol::Name);
    zeilen.push_back({"results table: re-sort 30000 children by name", tabelleSortiert, boden, "us", "<=3x",
                      tabelleSortiert <= 3 * boden});
    const double matrixSortiert = sortieren(
        matrixSortierung, protocol::MatrixErsteArt + static_cast<int>(protocol::fehlerartNachName(u"ie"_s)));
    zeilen.push_back({"class matrix: re-sort 30000 children by ie", matrixSortiert, boden, "us", "<=3x",
                      matrixSortiert <= 3 * boden});
    tabellenFilter.sort(-1);
    nackt.sort(-1);
    const double filterBoden = filtern(nackt);
    const double tabelleGefiltert = filtern(tabellenFilter);
    zeilen.push_back({"results table: filter 30000 children", tabelleGefiltert, filterBoden, "us", "<=3x",
                      tabelleGefiltert <= 3 * filterBoden});
}

int sortierenAllein() {
    std::vector<Zeile> zeilen;
    sortierenUndFiltern(zeilen);
    drucken(zeilen);
    return 0;
}

// The class matrix of a school year as the results page makes it, its rows made of the practices
// and sorted by a category, against a bare QSortFilterProxyModel sorting the same practices by
// name; and the class overview carrying that matrix as PDF, against reading the protocols' bytes.
void schulmatrix(const QStringList& dateien, const protocol::Klassenauswertung& schule,
                 std::vector<Zeile>& zeilen) {
    const protocol::Auswahl alle = protocol::alle(schule.laeufe());
    QStandardItemModel texte(static_cast<int>(alle.size()), 1);
    for (int r = 0; r < texte.rowCount(); ++r)
        texte.setItem(r, 0, new QStandardItem(alle.at(r)->name));
    QSortFilterProxyModel nackt;
    nackt.setSourceModel(&texte);
    const double boden = medianUs(
        7,
        [&] {
            nackt.sort(-1);
            nackt.index(0, 0);
        },
        [&] {
            nackt.sort(0, Qt::AscendingOrder);
            nackt.index(0, 0);
        });
    const int spalte =
        protocol::MatrixErsteArt + static_cast<int>(protocol::fehlerartNachName(QStringLiteral("Sonstige")));
    MatrixModell modell;
    MatrixSortierung sortierung;
    sortierung.setSourceModel(&modell);
    const double matrix = medianUs(
        7, [&] { sortierung.sort(-1); },
        [&] {
            modell.setzen(protocol::klassenmatrix(alle), nullptr);
            sortierung.sort(spalte, Qt::DescendingOrder);
            sortierung.index(0, 0);
        });
    if (modell.rowCount() != schulkinder)
        qFatal("%d rows in the matrix of %d children", modell.rowCount(), schulkinder);
    zeilen.push_back({"class matrix: 30 000 practices, 600 children", matrix / 1000, boden / 1000, "ms",
                      "<=3x", matrix <= 3 * boden});

    volatile qsizetype senke = 0;
    const double bytes = medianUs(
        5, [] {}, [&] { senke = protokollbytes(dateien); });
    const double pdf = medianUs(
        5, [] {},
        [&] {
            const std::optional<QByteArray> d = ui::pdfDokument(
                QStringLiteral("Bench"), QMarginsF(15, 15, 15, 15), [&](QPagedPaintDevice& g) {
                    return ergebnisdruck::klassenuebersicht(g, QStringLiteral("Schule"), {},
                                                            protocol::profil(alle), {},
                                                            protocol::klassenmatrix(alle)) > 0;
                });
            if (!d)
                qFatal("the class overview could not be made");
            senke = d->size();
        });
    zeilen.push_back({"  its PDF, against reading the protocols", pdf / 1000, bytes / 1000, "ms", "<=5x",
                      pdf <= 5 * bytes});
}

// The rows of a whole school's year.
void schule(const QString& ordner, std::vector<Zeile>& zeilen) {
    const QStringList dateien = schuljahrProtokolle(ordner);
    schuljahrLesen(dateien, zeilen);
    const protocol::Klassenauswertung gelesen = protokolleLesen(dateien);
    jedesKindUebung(gelesen, zeilen);
    schulmatrix(dateien, gelesen, zeilen);
}

int schuleAllein(const QString& ordner) {
    std::vector<Zeile> zeilen;
    schule(ordner, zeilen);
    drucken(zeilen);
    return 0;
}

// A spoken task: from START to the word's samples handed to the sound output (here a file,
// so that no sound device is needed), against the voice making the same word alone.
void vorgabeSprechen(const QString& ordner, std::vector<Zeile>& zeilen) {
    TestDienste dienste;
    const QString wort = QStringLiteral("Schmetterling");
    if (!ui::synthetisieren(wort))
        qFatal("the German voice cannot be loaded");
    const double stimme = medianUs(
        21, [] {},
        [&] {
            if (!ui::synthetisieren(wort))
                qFatal("the German voice failed");
        });
    ui::QtSprecher sprecher;
    const QString ton = QDir(ordner).filePath(QStringLiteral("ton.raw"));
    sprecher.setzeAusgabedatei(ton);
    ui::setzeSprecher(&sprecher);
    std::unique_ptr<practice::Uebungslauf> lauf;
    std::unique_ptr<frmUebung> fenster;
    const double gesprochen = medianUs(
        21,
        [&] {
            fenster.reset();
            variablen() = Variablen{};
            variablen().intAufgabenzahl = 1;
            variablen().strAufgabe = {QString(), wort};
            lauf = std::make_unique<practice::Uebungslauf>(variablen(), [] { return 0.99; });
            fenster = std::make_unique<frmUebung>(*lauf, ui::Uebungsweise{ui::Vorgabeart::Hoeren, false});
            QFile::remove(ton);
        },
        [&] { fenster->cmdStart_Click(); });
    if (QFileInfo(ton).size() < 1000)
        qFatal("the spoken task reached no output");
    fenster.reset();
    ui::setzeSprecher(nullptr);
    zeilen.push_back({"spoken task: START to the first samples out", gesprochen, stimme, "us", "<=1.5x",
                      gesprochen <= 1.5 * stimme});
    const QList<double> speicher = kind(QStringLiteral("morvilo-bench"), {QStringLiteral("stimme")});
    zeilen.push_back({"  peak memory with the voice, against without", speicher.value(1) / 1024,
                      speicher.value(0) / 1024, "MB", "<=floor+5 MB",
                      speicher.value(1) <= speicher.value(0) + 5 * 1024});
}

// The peak memory of this process before and after the voice has spoken every example word.
int stimmeSpeicher() {
    const long ohne = messung::spitzenspeicherKb();
    for (const QString& wort :
         {QStringLiteral("Schmetterling"), QStringLiteral("Hütte"), QStringLiteral("Guten Morgen!")})
        if (!ui::synthetisieren(wort))
            qFatal("the German voice cannot be loaded");
    std::printf("%ld %ld\n", ohne, messung::spitzenspeicherKb());
    return 0;
}

void sprechenAllein(const QString& ordner) {
    std::vector<Zeile> zeilen;
    vorgabeSprechen(ordner, zeilen);
    drucken(zeilen);
}

int alles(const QString& ordner, int ruhesekunden) {
    TestDienste dienste;
    std::vector<Zeile> zeilen;

    // Reading the largest exercise file against reading its bytes.
    const QString gross = ablegen(ordner, QStringLiteral("gross.mvl"), groessteDatei());
    volatile qsizetype senke = 0;
    const double bytesLesen = medianUs(
        201, [] {},
        [&] {
            QFile datei(gross);
            if (datei.open(QIODevice::ReadOnly))
                senke = datei.readAll().size();
        });
    const double dateiLesen = medianUs(
        201, [] {}, [&] { einlesen(gross); });
    zeilen.push_back({"read largest exercise, 32766 chars, 16383 tasks", dateiLesen, bytesLesen, "us",
                      "<=20x, <1000 us", dateiLesen <= 20 * bytesLesen && dateiLesen < 1000});
    const QString woerter = ablegen(ordner, QStringLiteral("woerter.mvl"), groessteDateiLangeAufgaben());
    const double woerterLesen = medianUs(
        201, [] {}, [&] { einlesen(woerter); });
    zeilen.push_back({"  the same size in 1561 tasks of 20 letters", woerterLesen, bytesLesen, "us",
                      "<=20x, <1000 us", woerterLesen <= 20 * bytesLesen && woerterLesen < 1000});

    // A 2 GB file is refused by its size: no dearer than reading the largest exercise.
    const QString riesigeDatei = sparsam(ordner, zweiGigabyte);
    const double ablehnen = medianUs(
        201, [] {},
        [&] {
            if (AufgabenlisteLesen(variablen(), riesigeDatei))
                qFatal("a 2 GB file was read");
        });
    zeilen.push_back(
        {"refuse a 2 GB sparse file", ablehnen, dateiLesen, "us", "<=1x", ablehnen <= dateiLesen});
    const QList<double> riesigSpeicher = kind(QStringLiteral("morvilo-bench"), {QStringLiteral("riesig")});
    zeilen.push_back({"  peak memory with it, against without", riesigSpeicher.value(1) / 1024,
                      riesigSpeicher.value(0) / 1024, "MB", "<=floor+1 MB",
                      riesigSpeicher.value(1) <= riesigSpeicher.value(0) + 1024});

    // The teachers' room on that list: opening it in the editor up to its repaint, and one
    // keystroke with the check of the whole list that follows it, both against reading the file.
    {
        Hauptfenster fenster;
        UebungenSeite& seite = *fenster.uebungen;
        bisGemalt(fenster, [&] { fenster.show(); });
        const double oeffnen = medianUs(
            21, [&] { seite.editor->clear(); },
            [&] {
                if (!fenster.dokument->dateiLaden(woerter))
                    qFatal("the teachers' room cannot open %s", qPrintable(woerter));
                seite.editor->viewport()->repaint();
            });
        seite.editor->moveCursor(QTextCursor::End);
        bool getippt = false;
        const double taste = medianUs(
            201,
            [&] {
                if (getippt)
                    QTest::keyClick(seite.editor, Qt::Key_Backspace);
            },
            [&] {
                QTest::keyClick(seite.editor, Qt::Key_A);
                getippt = true;
            });
        if (!seite.editor->document()->lastBlock().text().endsWith(u'a'))
            qFatal("the keystrokes did not reach the editor");
        if (fenster.dokument->befund().aufgabenzahl != 1561)
            qFatal("the editor holds %d tasks", fenster.dokument->befund().aufgabenzahl);
        zeilen.push_back({"teachers' room: one keystroke, 1561 tasks", taste, woerterLesen, "us", "<=2x",
                          taste <= 2 * woerterLesen});
        zeilen.push_back({"teachers' room: open 1561 tasks", oeffnen, woerterLesen, "us", "<=5x",
                          oeffnen <= 5 * woerterLesen});
        // What Qt's own text editor takes for the same 1561 lines, nothing checked or marked.
        QPlainTextEdit roh;
        bisGemalt(roh, [&] { roh.show(); });
        const QString text = seite.editor->toPlainText();
        const double qtText = medianUs(
            21, [&] { roh.clear(); },
            [&] {
                roh.setPlainText(text);
                roh.viewport()->repaint();
            });
        zeilen.push_back({"  of which Qt's editor taking the text", qtText, woerterLesen, "us", "", {}});
    }

    // START on 16383 tasks against a plain shuffle of as many numbers, with the program's own
    // random numbers.
    ui::QtFensterdienste echteDienste;
    ui::setzeDienste(&echteDienste);
    frmUebung& u = uebungOeffnen(gross);
    Variablen& v = variablen();
    if (v.intAufgabenzahl != 16383)
        qFatal("the largest file holds %d tasks", v.intAufgabenzahl);
    QList<qint16> zahlen;
    std::mt19937 zufall(1);
    const double mischenBoden = medianUs(
        101, [] {},
        [&] {
            zahlen = QList<qint16>(v.intAufgabenzahl + 1);
            std::iota(zahlen.begin(), zahlen.end(), qint16{0});
            std::shuffle(zahlen.begin() + 1, zahlen.end(), zufall);
        });
    const double start = medianUs(
        101,
        [&] {
            if (u.Vorgabefenster())
                u.tmrAnzeige_Timer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            v.intPosition = 0;
            v.intAufgabenNr = 0;
            u.fraStart->show();
        },
        [&] { u.cmdStart_Click(); });
    const double mischen = medianUs(
        101, [] {},
        [&] { practice::mischen(zahlen, v.intAufgabenzahl, [] { return ui::dienste().zufall(); }); });
    zeilen.push_back({"START on 16383 tasks (cmdStart_Click)", start, mischenBoden, "us", "<=3x",
                      start <= 3 * mischenBoden});
    zeilen.push_back({"  of which the shuffle (practice::mischen)", mischen, mischenBoden, "us", "", {}});
    aufraeumen();
    ui::setzeDienste(&dienste);

    vorgabeSprechen(ordner, zeilen);

    // 10 000 drops through the practice window's handler, one wrong letter per task.
    const QString lang = ablegen(ordner, QStringLiteral("lang.mvl"), langeUebung());
    frmUebung& l = uebungOeffnen(lang);
    bewertungDurchlaufen(dienste);
    l.cmdStart_Click();
    std::vector<double> alle, fertig;
    for (int a = 0; a < langeAufgaben; ++a)
        aufgabeLegen(l, [&](bool letzter, const std::function<void()>& ablegen) {
            const std::int64_t anfang = jetztNs();
            ablegen();
            const double us = static_cast<double>(jetztNs() - anfang) / 1000.0;
            alle.push_back(us);
            if (letzter)
                fertig.push_back(us);
        });
    if (alle.size() != 10000 || variablen().intGesamtfehler != langeAufgaben ||
        !formulare().Auswertung.geladen())
        qFatal("the practice of 10 000 drops went wrong");
    volatile int urteile = 0;
    const std::int64_t anfang = jetztNs();
    for (int i = 0; i < 10000; ++i)
        urteile = urteile + static_cast<int>(practice::urteil(
                                QString(buchstabe(i)), QString(buchstabe(i / 2)), i % 20, i % 20, true));
    const double urteilUs = static_cast<double>(jetztNs() - anfang) / 1000.0 / 10000;
    const double mittel = std::accumulate(alle.begin(), alle.end(), 0.0) / static_cast<double>(alle.size());
    // "Well under" 0.1 ms: half of it at most.
    const double mitte = messung::median(alle);
    zeilen.push_back(
        {"10 000 drops (pctZ_DragDrop), median", mitte, urteilUs, "us", "well <100 us", mitte <= 50});
    zeilen.push_back({"  mean, 500 of them open the rating", mittel, urteilUs, "us", "", {}});
    zeilen.push_back({"  median drop that opens the rating", messung::median(fertig), 0, "us", "", {}});
    aufraeumen();

    // The protocol with 10 000 error lines against joining those lines.
    QStringList fehler;
    for (int i = 0; i < 10000; ++i)
        fehler << QStringLiteral("Hausaufgab%1 (Hausaufgaben)").arg(buchstabe(i));
    volatile qsizetype laenge = 0;
    const double verbinden = medianUs(
        51, [] {}, [&] { laenge = (fehler.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).size(); });
    const double protokoll = medianUs(
        51, [] {},
        [&] {
            laenge = ProtokollErstellen({QStringLiteral("Mia 2 a\r\n"), QStringLiteral("12:34"), 500, 0, 500,
                                         10000, 0, fehler})
                         .size();
        });
    zeilen.push_back({"protocol with 10 000 error lines", protokoll, verbinden, "us", "", {}});

    // A class's results: reading and profiling 1000 protocols of 40 error lines each against
    // reading the same files' bytes.
    const QStringList klasse = klassenprotokolle(ordner);
    const double klasseBytes = medianUs(
        11, [] {}, [&] { senke = protokollbytes(klasse); });
    const double klasseAuswerten = medianUs(
        11, [] {},
        [&] {
            const protocol::Klassenauswertung k = protokolleLesen(klasse);
            const protocol::Auswahl alle = protocol::alle(k.laeufe());
            senke = protocol::profil(alle).eintraege + protocol::fehlerwoerter(alle).size();
        });
    zeilen.push_back({"read and profile 1000 protocols of 40 errors", klasseAuswerten, klasseBytes, "us",
                      "<=5x", klasseAuswerten <= 5 * klasseBytes});

    schule(ordner, zeilen);

    // A class's hostile worst case: 40 MB of protocols in short lines, read by the tool's JSON
    // report and by the results page, each against its own floor plus 20 times the bytes read.
    {
        const double gelesenMb = static_cast<double>(grosseProtokolle(ordner)) / (1024 * 1024);
        const QString mvl = QStringLiteral(MORVILO_MVL);
        const QString einzeln = ablegen(ordner, QStringLiteral("klein.txt"), protokolle::windows1252({}));
        const double boden = kind(QStringLiteral("messkind"),
                                  {mvl, QStringLiteral("report"), QStringLiteral("--json"), einzeln})
                                 .value(0) /
                             1024;
        const double bericht =
            kind(QStringLiteral("messkind"),
                 {mvl, QStringLiteral("report"), QStringLiteral("--json"), ordner + QStringLiteral("/gross")})
                .value(0) /
            1024;
        zeilen.push_back({"report --json, 10 protocols of 4 MB, peak", bericht, boden, "MB",
                          "<=floor+20x read", bericht <= boden + 20 * gelesenMb});
        const std::int64_t anfang = jetztNs();
        const QList<double> seite = kind(QStringLiteral("morvilo-bench"),
                                         {QStringLiteral("ergebnisse"), ordner + QStringLiteral("/gross")});
        const double seiteMs = static_cast<double>(jetztNs() - anfang) / 1e6;
        const double seiteVorher = seite.value(0) / 1024, seiteSpitze = seite.value(1) / 1024;
        zeilen.push_back({"results page, the same 10 protocols, peak", seiteSpitze, seiteVorher, "MB",
                          "<=floor+20x read", seiteSpitze <= seiteVorher + 20 * gelesenMb});

        // The same against protocols with distinct words; their time against the repeated ones.
        const double verschiedenMb = static_cast<double>(verschiedeneWoerter(ordner)) / (1024 * 1024);
        const QString verschieden = ordner + QStringLiteral("/verschieden");
        const double verschiedenBericht =
            kind(QStringLiteral("messkind"),
                 {mvl, QStringLiteral("report"), QStringLiteral("--json"), verschieden})
                .value(0) /
            1024;
        zeilen.push_back({"report --json, protocols with distinct words", verschiedenBericht, boden, "MB",
                          "<=floor+20x read", verschiedenBericht <= boden + 20 * verschiedenMb});
        const std::int64_t start = jetztNs();
        const QList<double> verschiedenSeite =
            kind(QStringLiteral("morvilo-bench"), {QStringLiteral("ergebnisse"), verschieden});
        const double verschiedenMs = static_cast<double>(jetztNs() - start) / 1e6;
        const double vorher = verschiedenSeite.value(0) / 1024, spitze = verschiedenSeite.value(1) / 1024;
        zeilen.push_back({"results page, protocols with distinct words, peak", spitze, vorher, "MB",
                          "<=floor+20x read", spitze <= vorher + 20 * verschiedenMb});
        zeilen.push_back({"results page, protocols with distinct words, time", verschiedenMs, seiteMs, "ms",
                          "<=3x", verschiedenMs <= 3 * seiteMs});
    }

    // Constructing, showing and painting the practice window against a window with a label;
    // the first time also renders and caches its background picture.
    const auto fensterZeiten = [](int laeufe, const std::function<QWidget*()>& bauen) {
        std::vector<double> ms;
        for (int i = 0; i < laeufe; ++i) {
            const std::int64_t anfang = jetztNs();
            QWidget* fenster = bauen();
            bisGemalt(*fenster, [&] { fenster->show(); });
            ms.push_back(static_cast<double>(jetztNs() - anfang) / 1e6);
            delete fenster;
        }
        return ms;
    };
    const auto uebungsfenster = [] { return new frmUebung(formulare().uebungslauf()); };
    const double erstesMal = fensterZeiten(1, uebungsfenster).front();
    const double leer = messung::median(fensterZeiten(21, [] {
        auto* fenster = new QWidget;
        fenster->resize(800, 600);
        new QLabel(QStringLiteral("Morvilo"), fenster);
        return fenster;
    }));
    const double uebung = messung::median(fensterZeiten(21, uebungsfenster));
    zeilen.push_back({"practice window: construct, show, paint", uebung, leer, "ms", "", {}});
    zeilen.push_back({"  the first time (picture not yet cached)", erstesMal, leer, "ms", "", {}});

    // From the spawn to the first painted start-up window, against a bare Qt program.
    std::vector<double> morvilo, qt;
    for (int i = 0; i < 15; ++i) {
        morvilo.push_back(erstesBild(QStringLiteral("morvilo-probe"), {}));
        qt.push_back(erstesBild(QStringLiteral("qt-leer"), {QStringLiteral("erstesbild")}));
    }
    const double bildMorvilo = messung::median(morvilo), bildQt = messung::median(qt);
    zeilen.push_back({"process start to first painted window", bildMorvilo, bildQt, "ms", "<=1.5x",
                      bildMorvilo <= 1.5 * bildQt});

    // Each window's first appearance after the start-up, in a fresh process, against a bare
    // window of its size.
    const QList<double> erste = kind(QStringLiteral("morvilo-bench"), {QStringLiteral("fenster")});
    static const char* const fensternamen[] = {
        "first appearance: selection", "first appearance: name and class", "first appearance: practice time",
        "first appearance: practice",  "first appearance: rating",         "first appearance: evaluation"};
    for (int i = 0; i < 6; ++i) {
        const double ms = erste.value(2 * i), boden = erste.value(2 * i + 1);
        zeilen.push_back({fensternamen[i], ms, boden, "ms", "<=3x", ms <= 3 * boden});
    }

    // Peak memory of a whole scripted practice against the bare Qt program.
    const double mbPraxis =
        kind(QStringLiteral("morvilo-bench"), {QStringLiteral("speicher")}).value(0) / 1024;
    const double mbQt = kind(QStringLiteral("qt-leer"), {QStringLiteral("speicher")}).value(0) / 1024;
    zeilen.push_back({"peak memory, full practice of 500 tasks", mbPraxis, mbQt, "MB", "<=floor+25 MB",
                      mbPraxis <= mbQt + 25});

    // A practice left alone.
    const QList<double> r =
        kind(QStringLiteral("morvilo-bench"), {QStringLiteral("ruhe"), QString::number(ruhesekunden)});
    static char ruheText[64];
    std::snprintf(ruheText, sizeof ruheText, "idle practice, CPU seconds in %d s", ruhesekunden);
    zeilen.push_back({ruheText, r.value(0), 0, "s", "clock tick only", r.value(0) < 0.01 * ruhesekunden});
    static char malText[128];
    std::snprintf(malText, sizeof malText, "  paints per tick, clock label (window %.0f, other %.0f)",
                  r.value(2), r.value(3));
    zeilen.push_back({malText, r.value(4) / std::max(1.0, r.value(1)), 0, "", "clock only",
                      r.value(1) >= ruhesekunden - 1 && r.value(2) == 0 && r.value(3) == 0});

    sortierenUndFiltern(zeilen);
    drucken(zeilen);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::schriftenEinrichten();
    QTemporaryDir ordner;
    const QStringList argumente = QCoreApplication::arguments().mid(1);
    if (argumente.value(0) == QLatin1String("speicher"))
        return speicher(ordner.path());
    if (argumente.value(0) == QLatin1String("riesig"))
        return riesig(ordner.path());
    if (argumente.value(0) == QLatin1String("fenster"))
        return fenster(ordner.path());
    if (argumente.value(0) == QLatin1String("ergebnisse"))
        return ergebnisse(argumente.value(1));
    if (argumente.value(0) == QLatin1String("sortieren"))
        return sortierenAllein();
    if (argumente.value(0) == QLatin1String("schule"))
        return schuleAllein(ordner.path());
    if (argumente.value(0) == QLatin1String("stimme"))
        return stimmeSpeicher();
    if (argumente.value(0) == QLatin1String("sprechen")) {
        sprechenAllein(ordner.path());
        return 0;
    }
    if (argumente.value(0) == QLatin1String("ruhe"))
        return ruhe(ordner.path(), argumente.value(1).toInt());
    return alles(ordner.path(), argumente.value(0, QStringLiteral("30")).toInt());
}
