#include "screens/frmAuswertung.h"

#include "protocol/Ausgabe.h"
#include "protocol/Protokoll.h"
#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "ui/Drucker.h"
#include "ui/Fensterdienste.h"
#include "ui/Hintergrund.h"
#include "ui/Klassenordner.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <array>
#include <atomic>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The designed places. A larger window gives the protocol box the room; the buttons keep their
// distance to the lower right corner, beside the lower end of the box as designed.
constexpr QRect protokollLage = ui::twipsRect(360, 1560, 9015, 6855);
constexpr QRect knopfLage(int oben) {
    return ui::twipsRect(9840, oben, 1575, 495);
}
constexpr std::array<int, 4> knopfOben = {5400, 6240, 7080, 7920}; // Drucken, Speichern, Zurück, Beenden

} // namespace

frmAuswertung::frmAuswertung(const Laufergebnis& ergebnis) : name_(ergebnis.name), klasse_(ergebnis.klasse) {
    gestalten(QStringLiteral("Form1"), 12000, 9000, ui::Rahmen::MitTitel);
    // A sizable border, never smaller than designed.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowIcon(ui::fenstersymbol());
    setzeHilfethema(themaProgrammablauf);
    setzeBeendenFragen(true);
    ui::setzeFarbe(this, farbe::hellgruen);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-auswertung.svg"));

    txtProtokoll = new QPlainTextEdit(this);
    txtProtokoll->setGeometry(protokollLage);
    txtProtokoll->setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 8.25));
    txtProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtProtokoll->setTabChangesFocus(true);

    const QFont knopfschrift = ui::schrift(QStringLiteral("MS Sans Serif"), 8.25);
    cmdDrucken = bausatz::knopf(this, QStringLiteral("Drucken"), knopfLage(knopfOben[0]), knopfschrift);
    cmdSpeichern = bausatz::knopf(this, QStringLiteral("Speichern"), knopfLage(knopfOben[1]), knopfschrift);
    cmdAuswahl = bausatz::knopf(this, u"Zurück zur Auswahl"_s, knopfLage(knopfOben[2]), knopfschrift);
    cmdEnde = bausatz::knopf(this, QStringLiteral("Beenden"), knopfLage(knopfOben[3]), knopfschrift);

    Label1 = bausatz::kopfzeile(this, QStringLiteral("ZUMIK_Unterrichtssoftware"),
                                ui::twipsRect(240, 0, 4095, 375));
    Label5 = bausatz::kopfzeile(this, u"Für alle Klassen"_s, ui::twipsRect(240, 960, 2415, 375));
    Label4 = bausatz::kopfzeile(this, ui::slogan, ui::twipsRect(6840, 0, 3255, 375),
                                Qt::AlignRight | Qt::AlignVCenter);

    // The tab order of the design; "Zurück zur Auswahl" has the focus when the window opens.
    setTabOrder(cmdAuswahl, cmdEnde);
    setTabOrder(cmdEnde, cmdSpeichern);
    setTabOrder(cmdSpeichern, cmdDrucken);
    setTabOrder(cmdDrucken, txtProtokoll);
    cmdAuswahl->setFocus();

    connect(cmdDrucken, &QPushButton::clicked, this, &frmAuswertung::cmdDrucken_Click);
    connect(cmdSpeichern, &QPushButton::clicked, this, &frmAuswertung::cmdSpeichern_Click);
    connect(cmdAuswahl, &QPushButton::clicked, this, &frmAuswertung::cmdAuswahl_Click);
    connect(cmdEnde, &QPushButton::clicked, this, &frmAuswertung::cmdEnde_Click);

    Form_Load(ergebnis);
}

void frmAuswertung::Form_Load(const Laufergebnis& ergebnis) {
    for (QPushButton* button : {cmdAuswahl, cmdDrucken, cmdEnde, cmdSpeichern})
        ui::setzeFarbe(button, farbe::orange);
    // Empty when no task was solved.
    txtProtokoll->setPlainText(ProtokollErstellen(ergebnis));
}

void frmAuswertung::resizeEvent(QResizeEvent* ereignis) {
    ui::Formular::resizeEvent(ereignis);
    const QSize mehr = size() - minimumSize();
    txtProtokoll->setGeometry(protokollLage.adjusted(0, 0, mehr.width(), mehr.height()));
    const std::array<QPushButton*, 4> knoepfe = {cmdDrucken, cmdSpeichern, cmdAuswahl, cmdEnde};
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        knoepfe.at(i)->setGeometry(knopfLage(knopfOben.at(i)).translated(mehr.width(), mehr.height()));
}

QString frmAuswertung::Protokolltext() const {
    // The raw text: the plain text would turn a non-breaking space into a blank.
    return txtProtokoll->document()->toRawText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

void frmAuswertung::cmdDrucken_Click() {
    const QString inhalt = Protokolltext();
    if (inhalt.isEmpty())
        return;
    const std::unique_ptr<ui::Drucker> Printer = ui::dienste().druckerWaehlen(this);
    if (!Printer)
        return;
    // Like a failed save: the child must not leave believing the teacher has the protocol.
    if (!ProtokollDrucken(*Printer, inhalt))
        ui::dienste().hinweis(this, QStringLiteral("Das Protokoll konnte nicht gedruckt werden."),
                              QStringLiteral("Protokoll drucken"));
}

namespace {

const QString speichertitel = QStringLiteral("Protokoll speichern");

// What a write on its thread found; it knows nothing of the window, which may be gone when a
// share that hung answers at last.
struct Ablage {
    ui::Schreibergebnis ergebnis;
    std::optional<ui::Dateikennung> kennung; // of the file written
    bool eigene = false;                     // the file this window saved last, replaced unasked
};

using Ablageweg = frmAuswertung::Ablageweg;

// A protocol created after the child gave up waiting is taken away again: the child was told it
// was not saved and has saved it elsewhere, and the teacher would count it twice.
Ablage ablegen(const QString& ziel, const QByteArray& datei, Ablageweg weg, const QString& letzteDatei,
               std::optional<ui::Dateikennung> letzteKennung, const std::atomic<bool>& aufgegeben) {
    Ablage ablage;
    ablage.eigene = weg == Ablageweg::Gewaehlt && ziel == letzteDatei && letzteKennung &&
                    ui::kennung(ziel) == letzteKennung;
    ablage.ergebnis = weg == Ablageweg::Vorschlag ? ui::dienste().anlegen(ziel, datei, true)
                      : ablage.eigene || weg == Ablageweg::Ersetzen
                          ? ui::dienste().schreiben(ziel, datei)
                          : ui::dienste().anlegen(ziel, datei, false);
    if (ablage.ergebnis)
        ablage.kennung = ui::kennung(ablage.ergebnis.pfad);
    const bool neu = weg != Ablageweg::Ersetzen && !ablage.eigene;
    if (ablage.ergebnis && neu && aufgegeben && ablage.kennung)
        ::unlink(ui::pfadBytes(ablage.ergebnis.pfad).constData());
    return ablage;
}

const ui::Schreibergebnis antwortetNicht(QStringLiteral("Der Klassenordner antwortet nicht."),
                                         ui::Schreibfehler::Unerreichbar);

} // namespace

void frmAuswertung::cmdSpeichern_Click() {
    const QString inhalt = Protokolltext();
    if (inhalt.isEmpty())
        return;
    const QByteArray datei = Protokolldatei(inhalt);
    const QString ordner = ausweichen_ ? EigenerOrdner() : ui::klassenordner(ui::Klassenordner::Protokolle);
    const QString vorschlag =
        ProtokollVorschlag(letzteDatei_, ordner, name_, klasse_, QDateTime::currentDateTime());
    // A name of the child's own is free when the dialog opens; should another child take it
    // meanwhile, the protocol gets the next free one.
    const bool neu = !vorschlag.isEmpty() && vorschlag != letzteDatei_;
    ui::Dateidialog dlgAusgabe;
    dlgAusgabe.filter = QStringLiteral("*.txt (Text)|*.txt");
    dlgAusgabe.titel = speichertitel;
    if (neu) {
        const std::optional<QString> frei = ui::imHintergrund<QString>(
            this, [vorschlag] { return ui::freierName(vorschlag); }, ui::wartetextKind, speichertitel);
        if (!frei) {
            ausweichen(antwortetNicht, datei);
            return;
        }
        dlgAusgabe.startordner = *frei;
    } else {
        dlgAusgabe.startordner = vorschlag;
    }
    // The window asks itself, and only for a file that is not the child's own.
    dlgAusgabe.ueberschreibenFragen = false;
    for (;;) {
        const std::optional<ui::Dateiwahl> wahl = ui::dienste().speichern(this, dlgAusgabe);
        if (!wahl || wahl->dateiname.isEmpty())
            return;
        // The suggestion is numbered from its first name again, as any of them may be taken now.
        const bool vorgeschlagen = neu && wahl->dateiname == dlgAusgabe.startordner;
        if (speichernUnter(vorgeschlagen ? vorschlag : wahl->dateiname, vorgeschlagen, datei))
            return;
        dlgAusgabe.startordner = wahl->dateiname;
    }
}

std::optional<ui::Schreibergebnis> frmAuswertung::ablegenAbwarten(const QString& ziel,
                                                                  const QByteArray& datei, Ablageweg weg) {
    const auto aufgegeben = std::make_shared<std::atomic<bool>>(false);
    const std::optional<Ablage> ablage = ui::imHintergrund<Ablage>(
        this,
        [ziel, datei, weg, letzteDatei = letzteDatei_, letzteKennung = letzteKennung_, aufgegeben] {
            return ablegen(ziel, datei, weg, letzteDatei, letzteKennung, *aufgegeben);
        },
        ui::wartetextKind, speichertitel);
    if (!ablage) {
        *aufgegeben = true;
        return std::nullopt;
    }
    if (ablage->ergebnis) {
        letzteDatei_ = ablage->ergebnis.pfad;
        letzteKennung_ = ablage->kennung;
    }
    eigeneErsetzt_ = ablage->eigene;
    return ablage->ergebnis;
}

bool frmAuswertung::speichernUnter(const QString& ziel, bool vorgeschlagen, const QByteArray& datei) {
    std::optional<ui::Schreibergebnis> ergebnis =
        ablegenAbwarten(ziel, datei, vorgeschlagen ? Ablageweg::Vorschlag : Ablageweg::Gewaehlt);
    if (ergebnis && !*ergebnis && ergebnis->grund == ui::Schreibfehler::Vergeben && !vorgeschlagen &&
        !eigeneErsetzt_) {
        // Another file of the name, perhaps another child's: replaced only when the child says so.
        if (ui::dienste().frage(
                this,
                u"Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?"_s.arg(QFileInfo(ziel).fileName()),
                speichertitel) == ui::Antwort::Nein)
            return false;
        ergebnis = ablegenAbwarten(ziel, datei, Ablageweg::Ersetzen);
    }
    // A failure must not look like success: the child would quit and the protocol be lost.
    if (!ergebnis)
        ausweichen(antwortetNicht, datei);
    else if (!*ergebnis)
        ausweichen(*ergebnis, datei);
    return true;
}

bool frmAuswertung::ausweichen(const ui::Schreibergebnis& fehlschlag, const QByteArray& datei) {
    QString text = u"Das Protokoll konnte nicht gespeichert werden. "_s + Speicherfehler(fehlschlag.grund);
    // The next save starts where saving works, not at the same place again.
    letzteDatei_.clear();
    letzteKennung_.reset();
    const QString eigenerOrdner = EigenerOrdner();
    if (eigenerOrdner.isEmpty() || ausweichen_) {
        ui::dienste().hinweis(this, text, speichertitel);
        return false;
    }
    ausweichen_ = true;
    const QString ordnername = QDir(eigenerOrdner).dirName();
    text += u"\n\nSoll es in deinem eigenen Ordner „%1“ gespeichert werden?"_s.arg(ordnername);
    if (ui::dienste().frage(this, text, speichertitel) == ui::Antwort::Nein)
        return false;
    const std::optional<ui::Schreibergebnis> ergebnis = ablegenAbwarten(
        QDir(eigenerOrdner).filePath(Protokolldateiname(name_, klasse_, QDateTime::currentDateTime())), datei,
        Ablageweg::Vorschlag);
    if (!ergebnis || !*ergebnis) {
        ui::dienste().hinweis(
            this,
            u"Das Protokoll konnte auch dort nicht gespeichert werden. "_s +
                Speicherfehler(ergebnis ? ergebnis->grund : ui::Schreibfehler::Unerreichbar),
            speichertitel);
        return false;
    }
    ui::dienste().hinweis(this,
                          u"Das Protokoll ist jetzt in deinem Ordner „%1“ gespeichert. Es heißt „%2“."_s.arg(
                              ordnername, QFileInfo(ergebnis->pfad).fileName()),
                          speichertitel);
    return true;
}

void frmAuswertung::cmdAuswahl_Click() {
    txtProtokoll->clear();
    emit zurueckZurAuswahl();
}

void frmAuswertung::cmdEnde_Click() {
    ProgrammBeendenFragen();
}
