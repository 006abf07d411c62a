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
    ui::Dateidialog dlgAusgabe;
    dlgAusgabe.filter = QStringLiteral("*.txt (Text)|*.txt");
    dlgAusgabe.titel = QStringLiteral("Protokoll speichern");
    dlgAusgabe.startordner =
        ProtokollVorschlag(letzteDatei_, ui::klassenordner(ui::Klassenordner::Protokolle), name_, klasse_,
                           QDateTime::currentDateTime());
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
    txtProtokoll->clear();
    emit zurueckZurAuswahl();
}

void frmAuswertung::cmdEnde_Click() {
    ProgrammBeendenFragen();
}
