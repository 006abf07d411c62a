#include "screens/frmAuswertung.h"

#include "protocol/Ausgabe.h"
#include "protocol/Protokoll.h"
#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "ui/Drucker.h"
#include "ui/Fensterdienste.h"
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

frmAuswertung::frmAuswertung(const Uebungsergebnis& ergebnis)
    : name_(ergebnis.name), klasse_(ergebnis.klasse) {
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

void frmAuswertung::Form_Load(const Uebungsergebnis& ergebnis) {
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
    dlgAusgabe.titel = QStringLiteral("Protokoll speichern");
    dlgAusgabe.startordner = neu ? ui::freierName(vorschlag) : vorschlag;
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

bool frmAuswertung::speichernUnter(const QString& ziel, bool vorgeschlagen, const QByteArray& datei) {
    const bool eigene = ziel == letzteDatei_ && letzteKennung_ && ui::kennung(ziel) == letzteKennung_;
    ui::Schreibergebnis ergebnis = vorgeschlagen ? ui::dienste().anlegen(ziel, datei, true)
                                   : eigene      ? ui::dienste().schreiben(ziel, datei)
                                                 : ui::dienste().anlegen(ziel, datei, false);
    if (!ergebnis && ergebnis.grund == ui::Schreibfehler::Vergeben && !vorgeschlagen && !eigene) {
        // Another file of the name, perhaps another child's: replaced only when the child says so.
        if (ui::dienste().frage(
                this,
                u"Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?"_s.arg(QFileInfo(ziel).fileName()),
                QStringLiteral("Protokoll speichern")) == ui::Antwort::Nein)
            return false;
        ergebnis = ui::dienste().schreiben(ziel, datei);
    }
    if (ergebnis) {
        letzteDatei_ = ergebnis.pfad;
        letzteKennung_ = ui::kennung(letzteDatei_);
    } else {
        // A failure must not look like success: the child would quit and the protocol be lost.
        ausweichen(ergebnis, datei);
    }
    return true;
}

bool frmAuswertung::ausweichen(const ui::Schreibergebnis& fehlschlag, const QByteArray& datei) {
    const QString titel = QStringLiteral("Protokoll speichern");
    QString text = u"Das Protokoll konnte nicht gespeichert werden. "_s + Speicherfehler(fehlschlag.grund);
    // The next save starts where saving works, not at the same place again.
    letzteDatei_.clear();
    letzteKennung_.reset();
    const QString eigenerOrdner = EigenerOrdner();
    if (eigenerOrdner.isEmpty() || ausweichen_) {
        ui::dienste().hinweis(this, text, titel);
        return false;
    }
    ausweichen_ = true;
    const QString ordnername = QDir(eigenerOrdner).dirName();
    text += u"\n\nSoll es in deinem eigenen Ordner „%1“ gespeichert werden?"_s.arg(ordnername);
    if (ui::dienste().frage(this, text, titel) == ui::Antwort::Nein)
        return false;
    const ui::Schreibergebnis ergebnis = ui::dienste().anlegen(
        QDir(eigenerOrdner).filePath(Protokolldateiname(name_, klasse_, QDateTime::currentDateTime())), datei,
        true);
    if (!ergebnis) {
        ui::dienste().hinweis(this,
                              u"Das Protokoll konnte auch dort nicht gespeichert werden. "_s +
                                  Speicherfehler(ergebnis.grund),
                              titel);
        return false;
    }
    letzteDatei_ = ergebnis.pfad;
    letzteKennung_ = ui::kennung(letzteDatei_);
    ui::dienste().hinweis(this,
                          u"Das Protokoll ist jetzt in deinem Ordner „%1“ gespeichert. Es heißt „%2“."_s.arg(
                              ordnername, QFileInfo(ergebnis.pfad).fileName()),
                          titel);
    return true;
}

void frmAuswertung::cmdAuswahl_Click() {
    txtProtokoll->clear();
    emit zurueckZurAuswahl();
}

void frmAuswertung::cmdEnde_Click() {
    ProgrammBeendenFragen();
}
