#include "screens/frmUebung.h"

#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "screens/frmAnzeige.h"
#include "screens/frmRichtig.h"
#include "ui/Fensterdienste.h"
#include "ui/Sprecher.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"
#include "ui/qt/Zeitgeber.h"
#include "ui/qt/Ziehen.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

QFont sansSerif(double punkte, bool fett = false) {
    return ui::schrift(QStringLiteral("MS Sans Serif"), punkte, fett);
}
QFont arial(double punkte, bool fett = false) {
    return ui::schrift(QStringLiteral("Arial"), punkte, fett);
}
QFont courier() {
    return ui::schrift(QStringLiteral("Courier New"), 14.25, true);
}

// The practice window's labels wrap their text and write from the top.
QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage,
                     Qt::Alignment ausrichtung = Qt::AlignLeft) {
    QLabel* label = bausatz::beschriftung(parent, text, lage, ausrichtung | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QGroupBox* rahmen(QWidget* parent, const QString& titel, QRect lage) {
    auto* rahmen = new QGroupBox(titel, parent);
    rahmen->setGeometry(lage);
    ui::setzeFarbe(rahmen, farbe::gelb);
    return rahmen;
}

QPushButton* knopf(QWidget* parent, const QString& text, QRect lage) {
    QPushButton* knopf = bausatz::knopf(parent, text, lage, sansSerif(8.25), bausatz::Umbruch::Ja);
    ui::setzeFarbe(knopf, farbe::lachs);
    return knopf;
}

// Keys stand in pairs, 600 twips apart, pairs 1320 apart, 16 keys a row; ".", "!" and ","
// break the rule at the end of the fourth row, with a gap after "ß".
QRect tastenplatz(int k) {
    const int reihe = k / 16;
    const int platz = k % 16;
    int links = 840 + 1320 * (platz / 2) + 600 * (platz % 2);
    if (k == 59)
        links = 9000;
    else if (k == 60)
        links = 10680;
    else if (k == 61)
        links = 9840;
    return ui::twipsRect(links, 1800 + 720 * reihe, 495, 495);
}

// What START leads to, in the words of the practice as the teacher set it.
QString starttext(ui::Uebungsweise weise) {
    QString text =
        weise.vorgabe == ui::Vorgabeart::Hoeren
            ? QStringLiteral("Wenn du auf Start klickst, hörst du die Vorgabe. Merk sie dir und ")
        : weise.vorgabe == ui::Vorgabeart::Beides
            ? QStringLiteral("Wenn du auf Start klickst, hörst du die Vorgabe und siehst sie ganz kurz. "
                             "Merk sie dir und ")
            : QStringLiteral("Wenn du auf Start klickst, wird ganz kurz die Vorgabe eingeblendet. Merk "
                             "sie dir und ");
    return text + (weise.antippen
                       ? QStringLiteral("lege die richtigen Buchstaben auf die unteren Felder: "
                                        "ziehen, erst Buchstabe und dann Feld antippen, oder tippen!")
                       : QStringLiteral("ziehe mit der Maus die richtigen Buchstaben auf die unteren "
                                        "Felder!"));
}

// Told once to a child who cannot hear the word, in words a child reads.
const QString stummText =
    QStringLiteral("Ich kann gerade nichts vorlesen. Schau genau hin: das Wort wird dir "
                   "ganz kurz gezeigt.");

QRect feldplatz(int i) {
    return ui::twipsRect(1200 + 480 * i, 4920, 495, 495);
}

} // namespace

frmUebung::frmUebung(practice::Uebungslauf& lauf, ui::Uebungsweise weise) : lauf_(lauf), weise_(weise) {
    setObjectName(QStringLiteral("frmUebung"));
    gestalten(QStringLiteral("Morvilo"), 12000, 9000, ui::Rahmen::MitTitel);
    setzeHilfethema(themaProgrammablauf);
    setzeBeendenFragen(true);
    setWindowIcon(ui::fenstersymbol());
    setFont(sansSerif(8.25));
    ui::setzeFarbe(this, farbe::gelb);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-uebung.svg"));

    const Qt::Alignment oben = Qt::AlignLeft | Qt::AlignTop;
    Label1 = bausatz::kopfzeile(this, QStringLiteral("ZUMIK_Unterrichtssoftware"),
                                ui::twipsRect(360, 0, 4095, 375), oben);
    Label5 = bausatz::kopfzeile(this, QStringLiteral("Für alle Klassen"), ui::twipsRect(360, 960, 2415, 375),
                                oben);
    Label4 = bausatz::kopfzeile(this, ui::slogan, ui::twipsRect(6360, 0, 3255, 375),
                                Qt::AlignRight | Qt::AlignTop);
    for (QLabel* kopf : {Label1, Label5, Label4})
        kopf->setWordWrap(true);

    for (int k = 0; k < exercise::tastenzahl; ++k) {
        cmdB[k] = new ui::Zugtaste(k, exercise::tastenzeichen.mid(k, 1), this);
        cmdB[k]->setGeometry(tastenplatz(k));
        cmdB[k]->setFont(courier());
        ui::setzeFarbe(cmdB[k], farbe::tastengelb);
        if (weise_.antippen) {
            cmdB[k]->setzeAntippbar(true);
            connect(cmdB[k], &ui::Zugtaste::angetippt, this, &frmUebung::cmdB_Click);
        }
    }

    // Under the slots, so it takes no drop.
    Image1 = new ui::Bildfeld(QString(), this);
    Image1->setGeometry(ui::twipsRect(1200, 4440, 9615, 1215));
    for (int i = 0; i < exercise::stellenzahl; ++i) {
        pctZ[i] = new ui::Ablagefeld(i, exercise::tastenzahl, this);
        pctZ[i]->setGeometry(feldplatz(i));
        pctZ[i]->setFont(courier());
        ui::setzeFarbe(pctZ[i], farbe::weiss);
        connect(pctZ[i], &ui::Ablagefeld::DragDrop, this, &frmUebung::pctZ_DragDrop);
        if (weise_.antippen)
            connect(pctZ[i], &ui::Ablagefeld::angetippt, this, &frmUebung::pctZ_Click);
    }
    // Over the slots: a shown tile covers its slot, so nothing can be dropped there.
    for (int i = 0; i < exercise::stellenzahl; ++i) {
        cmdL[i] = new QPushButton(QStringLiteral("?"), this);
        cmdL[i]->setGeometry(feldplatz(i));
        cmdL[i]->setFont(courier());
        cmdL[i]->setFocusPolicy(Qt::NoFocus);
        ui::setzeFarbe(cmdL[i], farbe::hellgruen);
        cmdL[i]->hide();
    }

    fraStart = rahmen(this, QString(), ui::twipsRect(2520, 5880, 7215, 2415));
    Label2 = beschriftung(fraStart, starttext(weise_), ui::twipsRect(240, 360, 6495, 975));
    Label2->setFont(sansSerif(12, true));
    cmdStart = knopf(fraStart, QStringLiteral("START"), ui::twipsRect(2520, 1440, 2415, 615));
    cmdStart->setFont(sansSerif(13.5));
    connect(cmdStart, &QPushButton::clicked, this, &frmUebung::cmdStart_Click);

    fraMeldungen = rahmen(this, QStringLiteral("Meldungen"), ui::twipsRect(840, 5880, 10335, 2175));
    fraMeldungen->hide();
    // The messages come from the practice, drawn at the end of the construction.
    lblAufgnr = beschriftung(fraMeldungen, QString(), ui::twipsRect(240, 360, 3135, 495));
    lblFehler = beschriftung(fraMeldungen, QString(), ui::twipsRect(240, 960, 2775, 495));
    lblGesamtfehler = beschriftung(fraMeldungen, QString(), ui::twipsRect(240, 1560, 3255, 495));
    Frame1 = rahmen(fraMeldungen, QStringLiteral("Hilfe"), ui::twipsRect(2880, 240, 3015, 1695));
    Label3 = beschriftung(Frame1,
                          QStringLiteral("Bei Benutzung dieses Buttons wird ein Buchstabe wieder gelöscht."),
                          ui::twipsRect(120, 240, 2775, 495));
    ui::setzeTextfarbe(Label3, QColor(192, 0, 0));
    cmdAnzeige =
        knopf(Frame1,
              weise_.vorgabe == ui::Vorgabeart::Hoeren ? QStringLiteral("Vorgabe noch einmal anhören")
                                                       : QStringLiteral("Vorgabe noch einmal anzeigen"),
              ui::twipsRect(600, 720, 1695, 495));
    connect(cmdAnzeige, &QPushButton::clicked, this, &frmUebung::cmdAnzeige_Click);
    lblHilfsklick = beschriftung(Frame1, QString(), ui::twipsRect(360, 1320, 2175, 255), Qt::AlignHCenter);
    lblZeit = beschriftung(fraMeldungen, QString(), ui::twipsRect(7320, 480, 1335, 495), Qt::AlignHCenter);
    lblZeit->setFont(arial(20.25));
    ui::setzeFarbe(lblZeit, farbe::dunkelgrau);
    ui::setzeTextfarbe(lblZeit, QColor(0, 255, 0));
    lblZeitbegrenzung = beschriftung(fraMeldungen, QStringLiteral("Übungszeit:"),
                                     ui::twipsRect(6120, 1320, 4095, 375), Qt::AlignHCenter);
    for (QLabel* meldung : {lblAufgnr, lblFehler, lblGesamtfehler, lblZeitbegrenzung}) {
        meldung->setFont(sansSerif(13.5));
        ui::setzeTextfarbe(meldung, farbe::dunkelgrau);
    }

    cmdAbbrechen = knopf(this, QStringLiteral("Übung abbrechen"), ui::twipsRect(10080, 7920, 1575, 495));
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmUebung::cmdAbbrechen_Click);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmUebung::Timer1_Timer);
    tmrFehler = new QTimer(this);
    connect(tmrFehler, &QTimer::timeout, this, &frmUebung::tmrFehler_Timer);
    tmrAnzeige = new QTimer(this);
    connect(tmrAnzeige, &QTimer::timeout, this, &frmUebung::tmrAnzeige_Timer);

    Form_Load();
    lauf_.setzeAnzeige(this);
}

frmUebung::~frmUebung() {
    lauf_.setzeAnzeige(nullptr);
}

void frmUebung::Form_Load() {
    for (QGroupBox* rahmen : {Frame1, fraMeldungen, fraStart})
        ui::setzeFarbe(rahmen, farbe::hellgelb);
    for (QPushButton* knopf : {cmdAbbrechen, cmdAnzeige, cmdStart})
        ui::setzeFarbe(knopf, farbe::orange);
    for (ui::Zugtaste* taste : cmdB)
        ui::setzeFarbe(taste, farbe::orange);
}

void frmUebung::startbereitZeigen() {
    fraStart->show();
    fraMeldungen->hide();
    show();
}

void frmUebung::darstellen(const practice::Anzeige& anzeige) {
    for (std::size_t i = 0; i < exercise::stellenzahl; ++i) {
        cmdL[i]->setText(anzeige.kacheln[i]);
        cmdL[i]->setVisible(anzeige.gelegt[i]);
        const QColor grund = anzeige.markiert[i] ? farbe::rot : farbe::weiss;
        if (ui::farbe(pctZ[i]) != grund)
            ui::setzeFarbe(pctZ[i], grund);
    }
    for (std::size_t k = 0; k < exercise::tastenzahl; ++k) {
        if (cmdB[k]->isEnabled() == anzeige.gesperrt[k])
            cmdB[k]->setEnabled(!anzeige.gesperrt[k]);
        if (weise_.antippen) {
            const QColor grund = static_cast<int>(k) == anzeige.gewaehlt ? farbe::hellblau : farbe::orange;
            if (ui::farbe(cmdB[k]) != grund)
                ui::setzeFarbe(cmdB[k], grund);
        }
    }
    lblAufgnr->setText(anzeige.aufgabe);
    lblFehler->setText(anzeige.fehler);
    lblGesamtfehler->setText(anzeige.gesamtfehler);
    lblHilfsklick->setText(anzeige.hilfen);
    lblZeit->setText(anzeige.zeit);
    lblZeitbegrenzung->setText(anzeige.zeitbegrenzung);
}

void frmUebung::vorgabeZeigen(const practice::Vorgabe& vorgabe) {
    bool zeigen = weise_.vorgabe != ui::Vorgabeart::Hoeren;
    if (weise_.vorgabe != ui::Vorgabeart::Sehen && !ui::sprecher().sprechen(vorgabe.aufgabe)) {
        if (ui::sprecher().zumErstenMalStumm())
            ui::dienste().hinweis(this, stummText, QStringLiteral("Morvilo"));
        zeigen = true;
    }
    if (!zeigen)
        return;
    if (!vorgabefenster_)
        // A child of the practice window: unloading the practice also closes a template still shown.
        vorgabefenster_ = new frmAnzeige(this);
    vorgabefenster_->lblAnzeige->setText(vorgabe.aufgabe);
    vorgabefenster_->zeigen();
    ui::setzeIntervall(*tmrAnzeige, vorgabe.dauer);
}

void frmUebung::bewerten(const practice::Bewertung& bewertung) {
    frmRichtig richtig(bewertung, this);
    ui::dienste().modalZeigen(richtig);
}

void frmUebung::beendet(const Laufergebnis& ergebnis) {
    emit uebungBeendet(ergebnis);
}

frmAnzeige* frmUebung::Vorgabefenster() const {
    return vorgabefenster_;
}

void frmUebung::cmdStart_Click() {
    // The keys go to the window itself, where Enter and Space do nothing; hiding START with the
    // focus on it would hand the focus on to "Übung abbrechen".
    setFocus();
    fraStart->hide();
    fraMeldungen->show();
    lauf_.starten();
    ui::setzeIntervall(*Timer1, 1000);
}

void frmUebung::pctZ_DragDrop(int Index, int Taste) {
    gelegt(lauf_.ablegen(Index, Taste));
}

void frmUebung::cmdB_Click(int Index) {
    lauf_.tasteAntippen(Index);
}

void frmUebung::pctZ_Click(int Index) {
    gelegt(lauf_.feldAntippen(Index));
}

void frmUebung::keyPressEvent(QKeyEvent* ereignis) {
    if (!weise_.antippen) {
        ui::Formular::keyPressEvent(ereignis);
        return;
    }
    if (ereignis->key() == Qt::Key_Escape) {
        lauf_.loslassen();
        return;
    }
    if (ereignis->text().size() == 1)
        gelegt(lauf_.tippen(ereignis->text().at(0)));
    else
        ui::Formular::keyPressEvent(ereignis);
}

void frmUebung::gelegt(practice::Urteil urteil) {
    if (urteil == practice::Urteil::Falsch)
        ui::setzeIntervall(*tmrFehler, 1000);
}

void frmUebung::tmrFehler_Timer() {
    lauf_.fehlermarkeAus();
    ui::setzeIntervall(*tmrFehler, 0);
}

void frmUebung::cmdAnzeige_Click() {
    lauf_.hilfe();
}

void frmUebung::tmrAnzeige_Timer() {
    if (frmAnzeige* anzeige = vorgabefenster_.data()) {
        vorgabefenster_.clear();
        anzeige->hide();
        anzeige->deleteLater();
    }
    ui::setzeIntervall(*tmrAnzeige, 0);
}

void frmUebung::Timer1_Timer() {
    lauf_.uhrTakt();
}

void frmUebung::cmdAbbrechen_Click() {
    if (ui::dienste().frage(this, QStringLiteral("Soll die Übung wirklich beendet werden?"),
                            QStringLiteral("Sicherheitsabfrage")) == ui::Antwort::Ja)
        lauf_.abbrechen();
}
