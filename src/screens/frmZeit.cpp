#include "screens/frmZeit.h"

#include "practice/Uebungszeit.h"
#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyleFactory>

namespace {

struct Option {
    const char16_t* beschriftung;
    int left, top, width, height;
};

constexpr std::array<Option, 10> optionen{{
    {u"5 min", 1920, 4920, 855, 375},
    {u"10 min", 2760, 4920, 855, 375},
    {u"15 min", 3600, 4920, 855, 375},
    {u"20 min", 4440, 4920, 855, 375},
    {u"25 min", 5280, 4920, 855, 375},
    {u"30 min", 1920, 5280, 855, 375},
    {u"35 min", 2760, 5280, 855, 375},
    {u"40 min", 3600, 5280, 855, 375},
    {u"45 min", 4440, 5280, 855, 375},
    {u"ohne Zeitbegrenzung", 4320, 5760, 1815, 375},
}};

// The option buttons keep the small gap between round mark and caption of the designed ones;
// the wider gap of the application's style would cut "ohne Zeitbegrenzung" off.
class Optionsstil : public QProxyStyle {
public:
    Optionsstil() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Shared by every time window; it lives as long as the application, longer than any button.
QStyle* optionsstil() {
    static QPointer<QStyle> stil;
    if (!stil) {
        stil = new Optionsstil;
        stil->setParent(qApp);
    }
    return stil;
}

} // namespace

frmZeit::frmZeit() {
    gestalten(QString(), 7905, 7665, ui::Rahmen::OhneTitel);
    setWindowIcon(ui::fenstersymbol());
    setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 9.75));
    ui::setzeFarbe(this, farbe::tastengelb);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-zeit.svg"));
    setzeHilfethema(themaProgrammablauf);

    lblZeit =
        bausatz::beschriftung(this, QStringLiteral("Zeit auswählen"), ui::twipsRect(360, 2640, 7215, 495),
                              ui::schrift(QStringLiteral("Arial"), 15.75, true));
    lblZeit->setAlignment(Qt::AlignCenter);
    ui::setzeTextfarbe(lblZeit, farbe::grau);
    const QFont hinweis = ui::schrift(QStringLiteral("Arial"), 9.75);
    Label35 = bausatz::beschriftung(
        this,
        QStringLiteral("Die Aufgaben werden nach dem Zufallsprinzip so oft wiederholt, bis die "
                       "eingestellte Übungsdauer abgelaufen ist."),
        ui::twipsRect(600, 3240, 6735, 615), hinweis);
    Label35->setWordWrap(true);
    Label34 = bausatz::beschriftung(
        this,
        QStringLiteral("Ohne Zeitbegrenzung werden alle Aufgaben nach dem Zufallsprinzip einmal "
                       "gestellt. Danach kann entschieden werden, ob ein weiterer Durchgang "
                       "erfolgen soll."),
        ui::twipsRect(600, 3840, 6735, 855), hinweis);
    Label34->setWordWrap(true);

    Line1 = bausatz::linie(this, 1680, 4680, 6360, 4680);
    Line2 = bausatz::linie(this, 1680, 4680, 1680, 6240);
    Line3 = bausatz::linie(this, 6360, 4680, 6360, 6240);
    Line4 = bausatz::linie(this, 1680, 6240, 6360, 6240);

    // Tab order: "Weiter" first, so that it has the focus when the window opens.
    const QFont knopfschrift = ui::schrift(QStringLiteral("Arial"), 9.75);
    cmdweiter = bausatz::dialogknopf(this, QStringLiteral("Weiter"), ui::twipsRect(5880, 6840, 1215, 495),
                                     knopfschrift, QStringLiteral("Zur Übung"));
    cmdZurueck = bausatz::dialogknopf(this, QStringLiteral("Zurück"), ui::twipsRect(960, 6840, 1215, 495),
                                      knopfschrift, QStringLiteral("Anzahl Aufgaben wählen"));
    cmdAbbrechen =
        bausatz::dialogknopf(this, QStringLiteral("Abbrechen"), ui::twipsRect(3360, 6840, 1215, 495),
                             knopfschrift, QStringLiteral("Zurück zum Anfang"));

    optZeitGruppe = new QButtonGroup(this);
    const QFont optionsschrift = ui::schrift(QStringLiteral("MS Sans Serif"), 8.25);
    for (std::size_t index = 0; index < optionen.size(); ++index) {
        const Option& o = optionen[index];
        auto* option = new QRadioButton(QString::fromUtf16(o.beschriftung), this);
        option->setGeometry(ui::twipsRect(o.left, o.top, o.width, o.height));
        option->setFont(optionsschrift);
        option->setStyle(optionsstil());
        optZeitGruppe->addButton(option, static_cast<int>(index));
        optZeit[index] = option;
    }
    optZeit[2]->setChecked(true);

    Label1 = bausatz::beschriftung(this, QStringLiteral("Freie Zeiteingabe:"),
                                   ui::twipsRect(1920, 6360, 1695, 375), hinweis);
    txtMinuten = new QLineEdit(this);
    txtMinuten->setGeometry(ui::twipsRect(3600, 6360, 615, 375));
    // Only digits reach the box: a typed letter, a pasted sign or fraction is refused whole
    // and the minutes rule does not run. Deleting stays possible.
    txtMinuten->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtMinuten));
    Label2 = bausatz::beschriftung(this, QStringLiteral("Minuten (max. 60)"),
                                   ui::twipsRect(4320, 6360, 2295, 375), hinweis);

    connect(optZeitGruppe, &QButtonGroup::idClicked, this, &frmZeit::optZeit_Click);
    connect(txtMinuten, &QLineEdit::textChanged, this, &frmZeit::txtMinuten_Change);
    connect(cmdweiter, &QPushButton::clicked, this, &frmZeit::cmdweiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &frmZeit::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmZeit::cmdAbbrechen_Click);
    // No question: a close by the user unloads the window like "Abbrechen".
    connect(this, &ui::Formular::vomBenutzerGeschlossen, this, &frmZeit::abbrechen);

    Form_Load();
}

void frmZeit::Form_Load() {
    ui::setzeFarbe(cmdAbbrechen, farbe::orangeDialog);
    ui::setzeFarbe(cmdweiter, farbe::orangeDialog);
    ui::setzeFarbe(cmdZurueck, farbe::orangeDialog);
    txtMinuten->setText(QStringLiteral("15"));
    for (QRadioButton* option : optZeit) {
        ui::setzeFarbe(option, QColor(251, 254, 135));
        option->setAutoFillBackground(true);
    }
}

void frmZeit::optZeit_Click(int Index) {
    anwenden(OptionGeklickt(Index));
}

void frmZeit::txtMinuten_Change() {
    anwenden(Minutenregel(txtMinuten->text(), optZeitGruppe->checkedId()));
}

// The rule has decided: the window only shows it. Writing the box does not run the rule again.
void frmZeit::anwenden(const Zeitwahl& wahl) {
    if (txtMinuten->text() != wahl.text) {
        const QSignalBlocker still(txtMinuten);
        txtMinuten->setText(wahl.text);
    }
    if (wahl.option != keineOption) {
        optZeit.at(static_cast<std::size_t>(wahl.option))->setChecked(true);
    } else if (QAbstractButton* gewaehlt = optZeitGruppe->checkedButton()) {
        // An exclusive group keeps its selected option; clearing it leaves none selected.
        optZeitGruppe->setExclusive(false);
        gewaehlt->setChecked(false);
        optZeitGruppe->setExclusive(true);
    }
    cmdweiter->setEnabled(wahl.weiter);
    uebungszeit_ = wahl.uebungszeit;
    emit uebungszeitGewaehlt(uebungszeit_);
}

void frmZeit::cmdweiter_Click() {
    // Hiding ends this window's modal display; the practice window comes up once every
    // dialog is gone.
    hide();
    emit weiter();
}

void frmZeit::cmdZurueck_Click() {
    hide();
    emit zurueck();
}

void frmZeit::cmdAbbrechen_Click() {
    emit abbrechen();
}
