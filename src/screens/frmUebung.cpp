#include "screens/frmUebung.h"

#include "practice/Aufgabenfolge.h"
#include "practice/Legen.h"
#include "practice/Mischen.h"
#include "practice/Uhr.h"
#include "screens/Farben.h"
#include "screens/frmAnzeige.h"
#include "screens/frmRichtig.h"
#include "shell/Fluss.h"
#include "shell/Formulare.h"
#include "shell/mdlHilfe.h"
#include "state/Variablen.h"
#include "ui/Fensterdienste.h"
#include "ui/Twips.h"
#include "ui/qt/Bild.h"
#include "ui/qt/Knopf.h"
#include "ui/qt/Zeitgeber.h"
#include "ui/qt/Ziehen.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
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

// A transparent label; like the designed ones it wraps its text and writes from the top.
QLabel* beschriftung(QWidget* parent, const QString& text, QRect lage,
                     Qt::Alignment ausrichtung = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(lage);
    label->setAlignment(ausrichtung | Qt::AlignTop);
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
    auto* knopf = new ui::Knopf(text, parent);
    knopf->setGeometry(lage);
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

QRect feldplatz(int i) {
    return ui::twipsRect(1200 + 480 * i, 4920, 495, 495);
}

} // namespace

frmUebung::frmUebung() {
    setObjectName(QStringLiteral("frmUebung"));
    gestalten(QStringLiteral("Morvilo"), 12000, 9000, ui::Rahmen::MitTitel);
    setzeTastenvorschau();
    setWindowIcon(ui::fenstersymbol());
    setFont(sansSerif(8.25));
    ui::setzeFarbe(this, farbe::gelb);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-uebung.svg"));

    Label1 =
        beschriftung(this, QStringLiteral("ZUMIK_Unterrichtssoftware"), ui::twipsRect(360, 0, 4095, 375));
    Label5 = beschriftung(this, QStringLiteral("Für alle Klassen"), ui::twipsRect(360, 960, 2415, 375));
    Label4 = beschriftung(this, ui::slogan, ui::twipsRect(6360, 0, 3255, 375), Qt::AlignRight);
    for (QLabel* kopf : {Label1, Label5, Label4}) {
        kopf->setFont(arial(14.25, true));
        ui::setzeTextfarbe(kopf, farbe::grau);
    }

    for (int k = 0; k < exercise::tastenzahl; ++k) {
        cmdB[k] = new ui::Zugtaste(k, exercise::tastenzeichen.mid(k, 1), this);
        cmdB[k]->setGeometry(tastenplatz(k));
        cmdB[k]->setFont(courier());
        ui::setzeFarbe(cmdB[k], farbe::tastengelb);
    }

    // Under the slots, so it takes no drop.
    Image1 = new ui::Bildfeld(QString(), this);
    Image1->setGeometry(ui::twipsRect(1200, 4440, 9615, 1215));
    for (int i = 0; i < exercise::stellenzahl; ++i) {
        pctZ[i] = new ui::Ablagefeld(i, this);
        pctZ[i]->setGeometry(feldplatz(i));
        pctZ[i]->setFont(courier());
        ui::setzeFarbe(pctZ[i], farbe::weiss);
        connect(pctZ[i], &ui::Ablagefeld::DragDrop, this, &frmUebung::pctZ_DragDrop);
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
    Label2 = beschriftung(
        fraStart,
        QStringLiteral("Wenn du auf Start klickst, wird ganz kurz die Vorgabe eingeblendet. Merk "
                       "sie dir und ziehe mit der Maus die richtigen Buchstaben auf die unteren "
                       "Felder!"),
        ui::twipsRect(240, 360, 6495, 975));
    Label2->setFont(sansSerif(12, true));
    cmdStart = knopf(fraStart, QStringLiteral("START"), ui::twipsRect(2520, 1440, 2415, 615));
    cmdStart->setFont(sansSerif(13.5));
    connect(cmdStart, &QPushButton::clicked, this, &frmUebung::cmdStart_Click);

    fraMeldungen = rahmen(this, QStringLiteral("Meldungen"), ui::twipsRect(840, 5880, 10335, 2175));
    fraMeldungen->hide();
    lblAufgnr = beschriftung(fraMeldungen, QStringLiteral("1. Aufgabe"), ui::twipsRect(240, 360, 3135, 495));
    lblFehler = beschriftung(fraMeldungen, QStringLiteral("0 Fehler"), ui::twipsRect(240, 960, 2775, 495));
    lblGesamtfehler =
        beschriftung(fraMeldungen, QStringLiteral("0 Fehler gesamt"), ui::twipsRect(240, 1560, 3255, 495));
    Frame1 = rahmen(fraMeldungen, QStringLiteral("Hilfe"), ui::twipsRect(2880, 240, 3015, 1695));
    Label3 = beschriftung(Frame1,
                          QStringLiteral("Bei Benutzung dieses Buttons wird ein Buchstabe wieder gelöscht."),
                          ui::twipsRect(120, 240, 2775, 495));
    ui::setzeTextfarbe(Label3, QColor(192, 0, 0));
    cmdAnzeige =
        knopf(Frame1, QStringLiteral("Vorgabe noch einmal anzeigen"), ui::twipsRect(600, 720, 1695, 495));
    connect(cmdAnzeige, &QPushButton::clicked, this, &frmUebung::cmdAnzeige_Click);
    lblHilfsklick = beschriftung(Frame1, QStringLiteral("0 mal benutzt"), ui::twipsRect(360, 1320, 2175, 255),
                                 Qt::AlignHCenter);
    lblZeit = beschriftung(fraMeldungen, QStringLiteral("00:00"), ui::twipsRect(7320, 480, 1335, 495),
                           Qt::AlignHCenter);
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
    lstFehler = new QListWidget(this);
    lstFehler->setGeometry(ui::twipsRect(7800, 240, 4095, 450));
    lstFehler->hide();

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &frmUebung::Timer1_Timer);
    tmrFehler = new QTimer(this);
    connect(tmrFehler, &QTimer::timeout, this, &frmUebung::tmrFehler_Timer);
    tmrAnzeige = new QTimer(this);
    connect(tmrAnzeige, &QTimer::timeout, this, &frmUebung::tmrAnzeige_Timer);

    Form_Load();
}

void frmUebung::Form_Load() {
    Variablen& v = variablen();
    for (QGroupBox* rahmen : {Frame1, fraMeldungen, fraStart})
        ui::setzeFarbe(rahmen, farbe::hellgelb);
    for (QPushButton* knopf : {cmdAbbrechen, cmdAnzeige, cmdStart})
        ui::setzeFarbe(knopf, farbe::orange);
    for (v.intZaehler = 0; v.intZaehler <= exercise::tastenzahl - 1; ++v.intZaehler)
        ui::setzeFarbe(cmdB[v.intZaehler], farbe::orange);
    lblZeitbegrenzung->setText(practice::zeitbegrenzungText(v.intUebungszeit, v.intAufgabenzahl));
}

void frmUebung::cmdStart_Click() {
    Variablen& v = variablen();
    v.intReihenfolge = QList<qint16>(v.intAufgabenzahl + 1);
    fraStart->hide();
    for (QPushButton* kachel : cmdL)
        kachel->hide();
    v.intFehler = 0;
    practice::mischen(v.intReihenfolge, v.intAufgabenzahl, [] { return ui::dienste().zufall(); });
    ++v.intPosition;
    ++v.intAufgabenNr;
    fraMeldungen->show();
    lblAufgnr->setText(practice::aufgabennummer(v.intAufgabenNr));
    aufgabeZeigen();
    v.intStelle = 0;
    v.varMinuten = 0;
    gestartet_ = true;
    ui::setzeIntervall(*Timer1, 1000);
}

void frmUebung::aufgabeZeigen() {
    Variablen& v = variablen();
    const QString aufgabe = v.aktuelleAufgabe();
    for (QPushButton* kachel : cmdL)
        kachel->hide();
    // Tiles after the task keep the captions of earlier tasks; they stay hidden.
    for (int j = 0; j < aufgabe.size() && j < exercise::stellenzahl; ++j)
        cmdL[j]->setText(aufgabe.at(j));
    anzeigeLaden().lblAnzeige->setText(aufgabe);
    v.intAnzeigedauer = practice::anzeigedauer(aufgabe);
    ui::setzeIntervall(*tmrAnzeige, v.intAnzeigedauer);
    anzeige_->zeigen();
}

frmAnzeige* frmUebung::Anzeige() const {
    return anzeige_;
}

frmAnzeige& frmUebung::anzeigeLaden() {
    // A child of the practice window: unloading the practice also closes a template still shown.
    if (!anzeige_)
        anzeige_ = new frmAnzeige(this);
    return *anzeige_;
}

QString frmUebung::kachelText() const {
    QStringList beschriftungen;
    QList<bool> sichtbar;
    for (const QPushButton* kachel : cmdL) {
        beschriftungen << kachel->text();
        sichtbar << !kachel->isHidden();
    }
    return practice::kachelText(beschriftungen, sichtbar);
}

void frmUebung::aufgabeZaehlen() {
    Variablen& v = variablen();
    if (v.intFehlerMarke != 0)
        ++v.intMitFehler;
    else
        ++v.intFehlerfrei;
}

void frmUebung::bewerten() {
    frmRichtig richtig(this);
    ui::dienste().modalZeigen(richtig);
}

void frmUebung::subKontrolle() {
    Variablen& v = variablen();
    if (!practice::aufgabeFertig(kachelText(), v.aktuelleAufgabe()))
        return;

    if (practice::zeitAbgelaufen(v.intUebungszeit, v.varMinuten)) {
        aufgabeZaehlen();
        bewerten();
        AuswertungZeigen();
        return;
    }

    aufgabeZaehlen();
    ++v.intPosition;
    ++v.intAufgabenNr;
    v.intFehlerMarke = 0;
    v.intStelle = 0;
    lblFehler->setText(QStringLiteral("0 Fehler"));
    lblHilfsklick->setText(QStringLiteral("0 mal benutzt"));

    if (v.intPosition <= v.intAufgabenzahl) {
        lblAufgnr->setText(practice::aufgabennummer(v.intAufgabenNr));
        bewerten();
        aufgabeZeigen();
        v.intFehler = 0;
        v.intHilfen = 0;
        return;
    }

    if (v.intUebungszeit == 0) {
        bewerten();
        // Advanced above for a task that does not follow.
        --v.intAufgabenNr;
        AuswertungZeigen();
        return;
    }

    bewerten();
    const QString geloest = v.strAufgabe.value(v.intReihenfolge.value(v.intPosition - 1));
    v.intPosition = 0;
    practice::neuenDurchgangMischen(v.intReihenfolge, v.strAufgabe, v.intAufgabenzahl, geloest,
                                    [] { return ui::dienste().zufall(); });
    ++v.intPosition;
    lblAufgnr->setText(practice::aufgabennummer(v.intAufgabenNr));
    aufgabeZeigen();
    v.intFehler = 0;
    v.intHilfen = 0;
}

void frmUebung::pctZ_DragDrop(int Index, int Taste) {
    Variablen& v = variablen();
    const QString aufgabe = v.aktuelleAufgabe();
    const QString buchstabe = cmdB[Taste]->text();
    switch (practice::urteil(cmdL[Index]->text(), buchstabe, Index, v.intStelle, gestartet_)) {
    case practice::Urteil::Ignoriert:
        return;
    case practice::Urteil::Richtig:
        for (ui::Zugtaste* taste : cmdB)
            taste->setEnabled(true);
        cmdL[Index]->show();
        v.intStelle = static_cast<qint16>(practice::stelleVor(aufgabe, v.intStelle));
        subKontrolle();
        return;
    case practice::Urteil::Falsch:
        cmdB[Taste]->setEnabled(false);
        ui::setzeFarbe(pctZ[Index], farbe::rot);
        ui::setzeIntervall(*tmrFehler, 1000);
        ++v.intFehler;
        ++v.intFehlerMarke;
        ++v.intGesamtfehler;
        lblFehler->setText(QString::number(v.intFehler) + QStringLiteral(" Fehler"));
        lblGesamtfehler->setText(QString::number(v.intGesamtfehler) + QStringLiteral(" Fehler gesamt"));
        lstFehler->addItem(practice::fehlereintrag(aufgabe, Index, buchstabe));
        return;
    }
}

void frmUebung::tmrFehler_Timer() {
    for (ui::Ablagefeld* feld : pctZ)
        ui::setzeFarbe(feld, farbe::weiss);
    ui::setzeIntervall(*tmrFehler, 0);
}

void frmUebung::cmdAnzeige_Click() {
    Variablen& v = variablen();
    const QString aufgabe = v.aktuelleAufgabe();
    ++v.intZusatzanzeigen;
    ++v.intHilfen;
    lblHilfsklick->setText(QString::number(v.intHilfen) + QStringLiteral(" mal benutzt"));
    v.intStelle = static_cast<qint16>(practice::stelleZurueck(aufgabe, v.intStelle));
    // Only a task longer than the slot row can leave the position beyond the last tile.
    if (v.intStelle < exercise::stellenzahl)
        cmdL[v.intStelle]->hide();
    anzeigeLaden().lblAnzeige->setText(aufgabe);
    anzeige_->zeigen();
    ui::setzeIntervall(*tmrAnzeige, v.intAnzeigedauer);
}

void frmUebung::tmrAnzeige_Timer() {
    if (frmAnzeige* anzeige = anzeige_.data()) {
        anzeige_.clear();
        anzeige->hide();
        anzeige->deleteLater();
    }
    ui::setzeIntervall(*tmrAnzeige, 0);
}

void frmUebung::Timer1_Timer() {
    Variablen& v = variablen();
    practice::uhrTakt(v.varMinuten, v.varSekunden);
    lblZeit->setText(practice::zeitanzeige(v.varMinuten, v.varSekunden));
}

void frmUebung::cmdAbbrechen_Click() {
    const int antwort = ui::dienste().frage(this, QStringLiteral("Soll die Übung wirklich beendet werden?"),
                                            QStringLiteral("Sicherheitsabfrage"));
    if (antwort != ui::Ja)
        return;
    // The task on screen is not solved.
    --variablen().intAufgabenNr;
    AuswertungZeigen();
}

void frmUebung::Form_KeyDown(int& KeyCode, int) {
    Hilfetaste(KeyCode, themaProgrammablauf);
}

void frmUebung::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    Beendenabfrage(Cancel, UnloadMode);
}

void UebungOeffnen() {
    frmUebung& f = formulare().Uebung.laden();
    f.fraStart->show();
    f.fraMeldungen->hide();
    f.show();
}

QString UebungZeitanzeige() {
    const frmUebung* f = formulare().Uebung.geladen();
    return f ? f->lblZeit->text() : QStringLiteral("00:00");
}

QStringList UebungFehlerliste() {
    QStringList eintraege;
    if (const frmUebung* f = formulare().Uebung.geladen())
        for (int i = 0; i < f->lstFehler->count(); ++i)
            eintraege << f->lstFehler->item(i)->text();
    return eintraege;
}
