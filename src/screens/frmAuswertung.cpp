#include "screens/frmAuswertung.h"

#include "protocol/Ausgabe.h"
#include "protocol/Protokoll.h"
#include "screens/Farben.h"
#include "shell/Fluss.h"
#include "shell/Formulare.h"
#include "shell/mdlHilfe.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"
#include "ui/Twips.h"
#include "ui/qt/Bild.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QLabel* kopfzeile(const QString& text, QRect lage, QWidget* fenster) {
    auto* label = new QLabel(text, fenster);
    label->setGeometry(lage);
    label->setFont(ui::schrift(QStringLiteral("Arial"), 14.25, true));
    ui::setzeTextfarbe(label, farbe::grau);
    return label;
}

QPushButton* knopf(const QString& text, QRect lage, QWidget* fenster) {
    auto* button = new QPushButton(text, fenster);
    button->setGeometry(lage);
    button->setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 8.25));
    return button;
}

} // namespace

frmAuswertung::frmAuswertung() {
    gestalten(QStringLiteral("Form1"), 12000, 9000, ui::Rahmen::MitTitel);
    setWindowIcon(ui::fenstersymbol());
    setzeTastenvorschau();
    ui::setzeFarbe(this, farbe::hellgruen);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-auswertung.svg"));

    txtProtokoll = new QPlainTextEdit(this);
    txtProtokoll->setGeometry(ui::twipsRect(360, 1560, 9015, 6855));
    txtProtokoll->setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 8.25));
    txtProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtProtokoll->setTabChangesFocus(true);

    cmdDrucken = knopf(QStringLiteral("Drucken"), ui::twipsRect(9840, 5400, 1575, 495), this);
    cmdSpeichern = knopf(QStringLiteral("Speichern"), ui::twipsRect(9840, 6240, 1575, 495), this);
    cmdAuswahl = knopf(u"Zurück zur Auswahl"_s, ui::twipsRect(9840, 7080, 1575, 495), this);
    cmdEnde = knopf(QStringLiteral("Beenden"), ui::twipsRect(9840, 7920, 1575, 495), this);

    Label1 = kopfzeile(QStringLiteral("ZUMIK_Unterrichtssoftware"), ui::twipsRect(240, 0, 4095, 375), this);
    Label5 = kopfzeile(u"Für alle Klassen"_s, ui::twipsRect(240, 960, 2415, 375), this);
    Label4 = kopfzeile(ui::slogan, ui::twipsRect(6840, 0, 3255, 375), this);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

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

    Form_Load();
}

void frmAuswertung::Form_Load() {
    // The practice window stays loaded: its clock and error list go into the protocol.
    formulare().Uebung.verbergen();

    for (QPushButton* button : {cmdAuswahl, cmdDrucken, cmdEnde, cmdSpeichern})
        ui::setzeFarbe(button, farbe::orange);

    const Variablen& v = variablen();
    if (v.intAufgabenNr > 0)
        txtProtokoll->setPlainText(ProtokollErstellen(v.strProtokoll, UebungZeitanzeige(), v.intAufgabenNr,
                                                      v.intFehlerfrei, v.intMitFehler, v.intGesamtfehler,
                                                      v.intZusatzanzeigen, UebungFehlerliste()));
}

QString frmAuswertung::Protokolltext() const {
    return txtProtokoll->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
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
    ui::Dateidialog dlgAusgabe;
    dlgAusgabe.filter = QStringLiteral("*.txt (Text)|*.txt");
    dlgAusgabe.titel = QStringLiteral("Protokoll speichern");
    dlgAusgabe.startordner = letzteDatei_;
    // Another child's protocol under the same name is not replaced without a question.
    dlgAusgabe.ueberschreibenFragen = true;
    const std::optional<ui::Dateiwahl> wahl = ui::dienste().speichern(this, dlgAusgabe);
    if (!wahl || wahl->dateiname.isEmpty())
        return;
    letzteDatei_ = wahl->dateiname;
    // A failure must not look like success: the child would quit and the protocol be lost.
    if (!ui::dienste().schreiben(wahl->dateiname, Protokolldatei(inhalt)))
        ui::dienste().hinweis(this, QStringLiteral("Das Protokoll konnte nicht gespeichert werden."),
                              QStringLiteral("Protokoll speichern"));
}

void frmAuswertung::cmdAuswahl_Click() {
    formulare().Uebung.entladen();
    txtProtokoll->clear();

    Variablen& v = variablen();
    v.intAufgabenNr = 0;
    v.intPosition = 0;
    v.intFehlerMarke = 0;
    v.intHilfen = 0;
    v.intFehlerfrei = 0;
    v.intMitFehler = 0;
    v.intGesamtfehler = 0;
    v.intZusatzanzeigen = 0;
    v.varSekunden = 0;
    v.varMinuten = 0;
    v.strProtokoll.clear();
    v.intAufgabenzahl = 0;

    AuswahlZuruecksetzen();
    formulare().Auswertung.entladen();
}

void frmAuswertung::cmdEnde_Click() {
    ProgrammBeendenFragen();
}

void frmAuswertung::Form_KeyDown(int& KeyCode, int) {
    Hilfetaste(KeyCode, themaProgrammablauf);
}

void frmAuswertung::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    Beendenabfrage(Cancel, UnloadMode);
}

void AuswertungZeigen() {
    formulare().Auswertung.laden();
    formulare().Auswertung.zeigen();
}
