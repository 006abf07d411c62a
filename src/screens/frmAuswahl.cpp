#include "screens/frmAuswahl.h"

#include "exercise/Uebungsdatei.h"
#include "screens/Farben.h"
#include "screens/frmName.h"
#include "shell/Fluss.h"
#include "shell/Formulare.h"
#include "shell/mdlHilfe.h"
#include "state/Variablen.h"
#include "ui/Twips.h"
#include "ui/qt/Bild.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* beschriftung(const QString& text, const QRect& lage, const QFont& schrift, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(lage);
    label->setFont(schrift);
    // Like the designed labels, the text starts at the top, so labels side by side line up.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* knopf(const QString& text, const QRect& lage, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(lage);
    button->setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 9.75));
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmAuswahl::frmAuswahl() {
    gestalten(QStringLiteral("ZUMIK-Morvilo"), 12000, 9000, ui::Rahmen::MitTitel);
    setWindowIcon(ui::fenstersymbol());
    ui::setzeFarbe(this, farbe::gelb);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-auswahl.svg"));
    setzeTastenvorschau();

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
    Label2 =
        beschriftung(QStringLiteral("Übungsdatei:"), ui::twipsRect(240, 600, 1455, 375), normal, fraInfos);
    lblDatei = beschriftung(QStringLiteral("noch kein Übungsdatei geöffnet"),
                            ui::twipsRect(2040, 600, 6015, 735), fett, fraInfos);
    lblDatei->setWordWrap(true);
    Label6 =
        beschriftung(QStringLiteral("Übungsanzahl:"), ui::twipsRect(240, 1200, 1815, 375), normal, fraInfos);
    lblAnzahl = beschriftung(QStringLiteral("0"), ui::twipsRect(2040, 1200, 4335, 375), fett, fraInfos);

    cmdWeiter = knopf(QStringLiteral("Weiter"), ui::twipsRect(9240, 7320, 2175, 735), this);
    cmdWeiter->setEnabled(false);

    lblSprechen = beschriftung(
        QStringLiteral(
            "Hallo, Klicke auf den Button [Übungsdatei öffnen], um eine Übung in den Speicher zu laden. "
            "Im Dialogfenster musst du die Datei suchen und anklicken."),
        ui::twipsRect(4440, 2640, 3135, 1935), normal, this);
    lblSprechen->setWordWrap(true);

    const QFont kopf = ui::schrift(QStringLiteral("Arial"), 14.25, true);
    Label1 = beschriftung(QStringLiteral("ZUMIK-Unterrichtssoftware"), ui::twipsRect(360, 0, 4095, 375), kopf,
                          this);
    Label3 = beschriftung(QStringLiteral("Für alle Klassen"), ui::twipsRect(360, 960, 3015, 615), kopf, this);
    Label4 = beschriftung(ui::slogan, ui::twipsRect(5520, 480, 4455, 495), kopf, this);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (QLabel* label : {Label1, Label3, Label4})
        ui::setzeTextfarbe(label, farbe::grau);

    connect(Command1, &QPushButton::clicked, this, &frmAuswahl::Command1_Click);
    connect(cmdWeiter, &QPushButton::clicked, this, &frmAuswahl::cmdWeiter_Click);

    Form_Load();
}

void frmAuswahl::Form_Load() {
    ui::setzeFarbe(cmdWeiter, farbe::orange);
    ui::setzeFarbe(Command1, farbe::orange);
    ui::setzeFarbe(fraInfos, farbe::hellgelb);
    dlgPfad.startordner = EigeneDateienPfad();
}

void frmAuswahl::Command1_Click() {
    dlgPfad.filter = QStringLiteral("*.mvl|*.mvl");
    dlgPfad.ueberschreibenFragen = false;
    dlgPfad.titel = QStringLiteral("mvl-Datei öffnen");
    const auto wahl = ui::dienste().oeffnen(this, dlgPfad);
    if (!wahl)
        return;

    // The name changes before the read: a file that cannot be read still shows its name.
    variablen().strDatei = wahl->dateiname;
    lblDatei->setText(wahl->dateititel);
    if (!UebungsdateiLesen(variablen().strDatei))
        return;

    lblAnzahl->setText(QString::number(variablen().intAufgabenzahl));
    lblSprechen->setText(QStringLiteral(
        "Gut gemacht! Klicke nun auf den Button [Weiter]! Danach gibst du deinen Namen und die "
        "Klasse ein, wählst die Übungszeit und schon gehts los."));
    cmdWeiter->setEnabled(true);
}

void frmAuswahl::cmdWeiter_Click() {
    ui::dienste().modalZeigen(formulare().Name.laden());
}

void frmAuswahl::Zuruecksetzen() {
    cmdWeiter->setEnabled(false);
    lblDatei->setText(QStringLiteral("noch keine Übungsdatei geöffnet"));
    lblAnzahl->setText(QStringLiteral("0"));
    lblSprechen->setText(QStringLiteral(
        "Klicke auf den Button [Übungsdatei öffnen], um eine andere Übung in den Speicher zu laden. "
        "Im Dialogfenster musst du die Datei suchen und anklicken."));
}

void frmAuswahl::Form_KeyDown(int& KeyCode, int) {
    Hilfetaste(KeyCode, themaWillkommen);
}

void frmAuswahl::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    Beendenabfrage(Cancel, UnloadMode);
}

void AuswahlZuruecksetzen() {
    formulare().Auswahl.laden().Zuruecksetzen();
    formulare().Auswahl.zeigen();
}
