#include "screens/frmAuswahl.h"

#include "exercise/Uebungsdatei.h"
#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "state/Variablen.h"
#include "ui/Klassenordner.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Like the designed labels, the text starts at the top, so labels side by side line up.
constexpr Qt::Alignment oben = Qt::AlignLeft | Qt::AlignTop;

QPushButton* knopf(const QString& text, const QRect& lage, QWidget* parent) {
    return bausatz::dialogknopf(parent, text, lage, ui::schrift(QStringLiteral("MS Sans Serif"), 9.75));
}

} // namespace

frmAuswahl::frmAuswahl() {
    gestalten(QStringLiteral("ZUMIK-Morvilo"), 12000, 9000, ui::Rahmen::MitTitel);
    setWindowIcon(ui::fenstersymbol());
    ui::setzeFarbe(this, farbe::gelb);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-auswahl.svg"));
    setzeHilfethema(themaWillkommen);
    setzeBeendenFragen(true);

    // Pictures first, so that the labels and buttons stand over them.
    imgSprechblase = new ui::Bildfeld(QStringLiteral(":/bilder/sprechblase.svg"), this);
    imgSprechblase->setGeometry(ui::twipsRect(4200, 2400, 5055, 2415));
    imgOeffnen = new ui::Bildfeld(QStringLiteral(":/bilder/oeffnen.svg"), this);
    imgOeffnen->setGeometry(ui::twipsRect(720, 1920, 3000, 2220));
    Image1 = new ui::Bildfeld(QStringLiteral(":/bilder/kind.svg"), this);
    Image1->setGeometry(ui::twipsRect(8040, 1920, 3585, 4500));

    // Created in tab order: "Übungsdatei öffnen" has the focus at start.
    Command1 = knopf(QStringLiteral("Übungsdatei öffnen"), ui::twipsRect(720, 4560, 3015, 735), this);

    fraInfos = new QGroupBox(QStringLiteral("Informationen"), this);
    fraInfos->setGeometry(ui::twipsRect(720, 6000, 8055, 2055));
    ui::setzeFarbe(fraInfos, farbe::gelb);
    const QFont normal = ui::schrift(QStringLiteral("MS Sans Serif"), 12);
    const QFont fett = ui::schrift(QStringLiteral("MS Sans Serif"), 12, true);
    Label2 = bausatz::beschriftung(fraInfos, QStringLiteral("Übungsdatei:"),
                                   ui::twipsRect(240, 600, 1455, 375), normal, oben);
    lblDatei = bausatz::beschriftung(fraInfos, QStringLiteral("noch kein Übungsdatei geöffnet"),
                                     ui::twipsRect(2040, 600, 6015, 735), fett, oben);
    lblDatei->setWordWrap(true);
    Label6 = bausatz::beschriftung(fraInfos, QStringLiteral("Übungsanzahl:"),
                                   ui::twipsRect(240, 1200, 1815, 375), normal, oben);
    lblAnzahl = bausatz::beschriftung(fraInfos, QStringLiteral("0"), ui::twipsRect(2040, 1200, 4335, 375),
                                      fett, oben);

    cmdWeiter = knopf(QStringLiteral("Weiter"), ui::twipsRect(9240, 7320, 2175, 735), this);
    cmdWeiter->setEnabled(false);

    lblSprechen = bausatz::beschriftung(
        this,
        QStringLiteral(
            "Hallo, Klicke auf den Button [Übungsdatei öffnen], um eine Übung in den Speicher zu laden. "
            "Im Dialogfenster musst du die Datei suchen und anklicken."),
        ui::twipsRect(4440, 2640, 3135, 1935), normal, oben);
    lblSprechen->setWordWrap(true);

    Label1 = bausatz::kopfzeile(this, QStringLiteral("ZUMIK-Unterrichtssoftware"),
                                ui::twipsRect(360, 0, 4095, 375), oben);
    Label3 = bausatz::kopfzeile(this, QStringLiteral("Für alle Klassen"), ui::twipsRect(360, 960, 3015, 615),
                                oben);
    Label4 = bausatz::kopfzeile(this, ui::slogan, ui::twipsRect(5520, 480, 4455, 495),
                                Qt::AlignRight | Qt::AlignTop);

    connect(Command1, &QPushButton::clicked, this, &frmAuswahl::Command1_Click);
    connect(cmdWeiter, &QPushButton::clicked, this, &frmAuswahl::cmdWeiter_Click);

    Form_Load();
}

void frmAuswahl::Form_Load() {
    ui::setzeFarbe(cmdWeiter, farbe::orange);
    ui::setzeFarbe(Command1, farbe::orange);
    ui::setzeFarbe(fraInfos, farbe::hellgelb);
    // Nothing at start waits on the share: the look runs while the child reads, and the dialog
    // asks for its answer.
    dlgPfad.startordner = EigeneDateienPfad();
    ui::klassenordnerVorab(ui::Klassenordner::Uebungen);
}

// The dialog starts in the class folder only when it answers: a dialog opened on a share whose
// server hangs takes many seconds to appear.
void frmAuswahl::startordnerWaehlen() {
    const ui::Klassenordnerstand klasse = ui::klassenordnerStand(ui::Klassenordner::Uebungen);
    dlgPfad.startordner = klasse.stand == ui::Ordnerstand::Da ? klasse.ordner : EigeneDateienPfad();
    if (klasse.stand == ui::Ordnerstand::AntwortetNicht)
        lblSprechen->setText(exercise::ablehnungstext(exercise::Ablehnung::AntwortetNicht));
}

void frmAuswahl::Command1_Click() {
    startordnerWaehlen();
    dlgPfad.filter = QStringLiteral("*.mvl|*.mvl");
    dlgPfad.ueberschreibenFragen = false;
    dlgPfad.titel = QStringLiteral("mvl-Datei öffnen");
    const auto wahl = ui::dienste().oeffnen(this, dlgPfad);
    if (wahl)
        emit dateiGewaehlt(wahl->dateiname, wahl->dateititel);
}

void frmAuswahl::dateiAbgelehnt(exercise::Ablehnung grund) {
    lblSprechen->setText(exercise::ablehnungstext(grund));
}

void frmAuswahl::dateiGelesen(const QString& titel, qint16 aufgabenzahl) {
    lblDatei->setText(titel);
    lblAnzahl->setText(QString::number(aufgabenzahl));
    lblSprechen->setText(QStringLiteral(
        "Gut gemacht! Klicke nun auf den Button [Weiter]! Danach gibst du deinen Namen und die "
        "Klasse ein, wählst die Übungszeit und schon gehts los."));
    cmdWeiter->setEnabled(true);
}

void frmAuswahl::cmdWeiter_Click() {
    emit weiter();
}

void frmAuswahl::Zuruecksetzen() {
    cmdWeiter->setEnabled(false);
    lblDatei->setText(QStringLiteral("noch keine Übungsdatei geöffnet"));
    lblAnzahl->setText(QStringLiteral("0"));
    lblSprechen->setText(QStringLiteral(
        "Klicke auf den Button [Übungsdatei öffnen], um eine andere Übung in den Speicher zu laden. "
        "Im Dialogfenster musst du die Datei suchen und anklicken."));
}
