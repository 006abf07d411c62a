// Takes a screenshot of every window of the program in the states a child meets them, and of the
// teachers' room with a list to mend, for looking at the pictures and the layout at a device
// pixel ratio of 1 and 2. Not a test: it
// writes PNG files into the folder given as its argument and lists labels and buttons whose
// text does not fit.

#include "Einlesen.h"
#include "Protokolle.h"
#include "TestDienste.h"
#include "Uebungsdateien.h"
#include "flow/Fluss.h"
#include "lehrerzimmer/ErgebnisseSeite.h"
#include "lehrerzimmer/Hauptfenster.h"
#include "lehrerzimmer/UebungenSeite.h"
#include "practice/Wertung.h"
#include "protocol/Klassenmatrix.h"
#include "protocol/Wortschatz.h"
#include "screens/frmAnzeige.h"
#include "screens/frmAuswahl.h"
#include "screens/frmAuswertung.h"
#include "screens/frmBegruessung.h"
#include "screens/frmName.h"
#include "screens/frmRichtig.h"
#include "screens/frmUebung.h"
#include "screens/frmZeit.h"
#include "state/Variablen.h"
#include "ui/qt/Formular.h"
#include "ui/qt/Knopf.h"
#include "ui/qt/Ziehen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

QString ziel;
int zuEng = 0;

// Text that needs more room than its control gives it.
void engeMelden(const QWidget& fenster, const QString& name) {
    QTextStream aus(stdout);
    for (const QLabel* label : fenster.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&fenster) || label->text().isEmpty())
            continue;
        const QRect innen = label->contentsRect();
        const QFontMetrics fm(label->font());
        const bool eng = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : fm.horizontalAdvance(label->text()) > innen.width() ||
                                                 fm.height() > innen.height();
        if (eng) {
            aus << name << ": label \"" << label->text() << "\" needs more than " << label->width() << " x "
                << label->height() << "\n";
            ++zuEng;
        }
    }
    for (const QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
        if (!knopf->isVisibleTo(&fenster) || knopf->text().isEmpty())
            continue;
        const QFontMetrics fm(knopf->font());
        QStyleOptionButton option;
        option.initFrom(knopf);
        option.text = knopf->text();
        const bool rund = qobject_cast<const QRadioButton*>(knopf) != nullptr;
        const QRect innen = knopf->style()->subElementRect(
            rund ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, knopf);
        // Command buttons of the practice window wrap their captions.
        const QRect noetig = qobject_cast<const ui::Knopf*>(knopf)
                                 ? fm.boundingRect(innen, Qt::AlignCenter | Qt::TextWordWrap, knopf->text())
                                 : fm.boundingRect(knopf->text());
        if (noetig.width() > innen.width() || noetig.height() > innen.height()) {
            aus << name << ": button \"" << knopf->text() << "\" needs " << noetig.width() << " x "
                << noetig.height() << ", has " << innen.width() << " x " << innen.height() << "\n";
            ++zuEng;
        }
    }
}

void aufnehmen(QWidget& fenster, const QString& name) {
    fenster.show();
    fenster.raise();
    if (!QTest::qWaitForWindowExposed(&fenster))
        QTextStream(stderr) << name << ": window not exposed\n";
    QApplication::processEvents();
    if (!fenster.grab().save(ziel + QLatin1Char('/') + name + QStringLiteral(".png")))
        QTextStream(stderr) << name << ": cannot write the picture\n";
    engeMelden(fenster, name);
}

int taste(const frmUebung& u, QChar zeichen) {
    for (std::size_t i = 0; i < u.cmdB.size(); ++i)
        if (u.cmdB[i]->text() == zeichen)
            return static_cast<int>(i);
    return 0;
}

// Places the next `anzahl` letters of the task on screen.
void legen(frmUebung& u, int anzahl) {
    const qint16 aufgabe = variablen().intAufgabenNr;
    for (int n = 0; n < anzahl && variablen().intAufgabenNr == aufgabe; ++n)
        u.pctZ_DragDrop(variablen().intStelle,
                        taste(u, variablen().aktuelleAufgabe().at(variablen().intStelle)));
}

// Drops a wrong letter on the slot that is due: the slot turns red.
void falsch(frmUebung& u) {
    const QChar richtig = variablen().aktuelleAufgabe().at(variablen().intStelle);
    u.pctZ_DragDrop(variablen().intStelle, taste(u, richtig == QLatin1Char('x') ? u'y' : u'x'));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui::schriftenEinrichten();
    TestDienste dienste;

    frmBegruessung begruessung;
    begruessung.Timer1->stop();
    aufnehmen(begruessung, QStringLiteral("01-begruessung"));
    begruessung.hide();

    frmAuswahl& auswahl = formulare().Auswahl.laden();
    aufnehmen(auswahl, QStringLiteral("02-auswahl"));
    QTemporaryDir ordner;
    const QString datei = uebungsdateien::schreiben(
        ordner.path(), QStringLiteral("grundwortschatz-1-2.mvl"),
        uebungsdateien::verwuerfelt("Sonne\r\nFahrrad\r\nSchule\r\nguten Morgen\r\nBlumenwiese"));
    dienste.dateiwahlen.push_back(ui::Dateiwahl{datei, QStringLiteral("grundwortschatz-1-2.mvl")});
    auswahl.Command1_Click();
    aufnehmen(auswahl, QStringLiteral("03-auswahl-geladen"));

    frmName& name = formulare().Name.laden();
    name.txtName->setText(QStringLiteral("Lena Schröder"));
    name.klassenstufe[2]->click();
    name.optKlassengruppe[1]->click();
    aufnehmen(name, QStringLiteral("04-name"));
    name.cmdWeiter_Click();

    frmZeit& zeit = formulare().Zeit.laden();
    aufnehmen(zeit, QStringLiteral("05-zeit"));
    zeit.hide();
    auswahl.hide();

    UebungOeffnen();
    frmUebung& uebung = *formulare().Uebungsfenster.geladen();
    aufnehmen(uebung, QStringLiteral("06-uebung-start"));

    // The first task solved with one wrong letter; the rating window counts its ticks at once.
    dienste.beiModal = [](QDialog& fenster) {
        if (auto* richtig = qobject_cast<frmRichtig*>(&fenster))
            for (int takt = 0; takt < 4; ++takt)
                richtig->Timer1_Timer();
    };
    uebung.cmdStart_Click();
    aufnehmen(*uebung.Vorgabefenster(), QStringLiteral("08-anzeige"));
    uebung.tmrAnzeige_Timer();
    falsch(uebung);
    uebung.tmrFehler_Timer();
    legen(uebung, 20);
    uebung.tmrAnzeige_Timer();

    // The second task half placed, a wrong letter just dropped, the clock at 01:15.
    legen(uebung, 3);
    uebung.cmdAnzeige_Click();
    uebung.tmrAnzeige_Timer();
    legen(uebung, 1);
    falsch(uebung);
    for (int s = 0; s < 75; ++s)
        uebung.Timer1_Timer();
    aufnehmen(uebung, QStringLiteral("07-uebung-aufgabe"));

    {
        frmRichtig richtig(practice::bewertung(variablen().intFehler, variablen().intHilfen), &uebung);
        richtig.Timer1->stop();
        for (int takt = 0; takt < 3; ++takt)
            richtig.Timer1_Timer();
        aufnehmen(richtig, QStringLiteral("09-richtig"));
    }

    dienste.antworten.push_back(ui::Antwort::Ja);
    uebung.cmdAbbrechen_Click();
    aufnehmen(*formulare().Auswertung.geladen(), QStringLiteral("10-auswertung"));

    Hauptfenster lehrerzimmer;
    lehrerzimmer.uebungen->editor->setPlainText(
        QStringLiteral("Haus\nE-Mail\n Baum\nBaum\nHaus\nDonaudampfschifffahrt\nGuten Morgen!"));
    aufnehmen(lehrerzimmer, QStringLiteral("11-lehrerzimmer"));

    // The results page with the protocols of three children.
    const QString klasse = ordner.filePath(QStringLiteral("klasse"));
    QDir().mkpath(klasse);
    const QList<std::pair<QString, QStringList>> kinder{
        {QStringLiteral("Lisa 3 b"),
         {QStringLiteral("h (Haus)"), QStringLiteral("Ka (Käse)"), QStringLiteral("Lid (Lied)")}},
        {QStringLiteral("Tom 3 b"), {QStringLiteral("Mute (Mutter)"), QStringLiteral("Zuk (Zucker)")}},
        {QStringLiteral("Ayşe 3 b"), {QStringLiteral("Hunt (Hund)"), QStringLiteral("Stras (Straße)")}}};
    for (const auto& [kind, eintraege] : kinder) {
        protokolle::Werte w;
        w.kind = kind;
        w.mitFehler = static_cast<qint16>(eintraege.size());
        w.fehlerfrei = static_cast<qint16>(w.aufgaben - w.mitFehler);
        w.fehler = static_cast<qint16>(eintraege.size());
        w.eintraege = eintraege;
        protokolle::ablegen(klasse + u'/' + kind + QStringLiteral(".txt"), protokolle::windows1252(w));
    }
    dienste.ordnerwahlen.push_back(klasse);
    lehrerzimmer.seiten->setCurrentWidget(lehrerzimmer.ergebnisse);
    lehrerzimmer.ergebnisse->ordnerOeffnen();
    if (!gelesen(*lehrerzimmer.ergebnisse))
        qFatal("the results page did not read the class");
    // A group chosen in the class matrix: the children with errors of one category.
    auto* matrix = lehrerzimmer.ergebnisse->findChild<QTableView*>(QStringLiteral("Klassenmatrix"));
    matrix->selectColumn(protocol::MatrixErsteArt +
                         static_cast<int>(protocol::fehlerartNachName(u"Umlaute")));
    aufnehmen(lehrerzimmer, QStringLiteral("12-ergebnisse"));
    // One child chosen in the table: its progress shows.
    lehrerzimmer.ergebnisse->findChild<QTableView*>(QStringLiteral("Uebungen"))->selectRow(0);
    aufnehmen(lehrerzimmer, QStringLiteral("13-ergebnisse-kind"));

    QTextStream(stdout) << (zuEng == 0 ? "every text fits\n" : "") << "screenshots in " << ziel << "\n";
    formulare().alleEntladen();
    return 0;
}
