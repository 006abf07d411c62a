#include "screens/frmName.h"

#include "protocol/Kinder.h"
#include "screens/Bausatz.h"
#include "screens/Farben.h"
#include "ui/Twips.h"
#include "ui/mdlHilfe.h"
#include "ui/qt/Bild.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <functional>

namespace {

QLabel* beschriftung(const QString& text, const QRect& lage, const QFont& schrift, QColor farbe,
                     QWidget* parent) {
    QLabel* label = bausatz::beschriftung(parent, text, lage, schrift);
    ui::setzeTextfarbe(label, farbe);
    return label;
}

QLineEdit* eingabefeld(const QRect& lage, const QString& tipp, QWidget* parent) {
    auto* feld = new QLineEdit(parent);
    feld->setGeometry(lage);
    feld->setFont(ui::schrift(QStringLiteral("MS Sans Serif"), 9.75));
    feld->setToolTip(tipp);
    return feld;
}

// A frame without border holding one row of ten option buttons drawn as push buttons.
QFrame* klassenrahmen(const QRect& lage, std::array<QPushButton*, 10>& reihe, QButtonGroup*& gruppe,
                      const std::function<QString(int)>& beschriftungVon, QWidget* parent) {
    auto* rahmen = new QFrame(parent);
    rahmen->setGeometry(lage);
    rahmen->setToolTip(QStringLiteral("Auswahl der Klasse durch Anklicken der Schalter"));
    ui::setzeFarbe(rahmen, farbe::tastengelb);
    gruppe = new QButtonGroup(rahmen);
    gruppe->setExclusive(true);
    for (int index = 0; index < 10; ++index) {
        auto* button = new QPushButton(beschriftungVon(index), rahmen);
        button->setGeometry(ui::twipsRect(120 + 480 * index, 240, 400, 400));
        button->setCheckable(true);
        button->setAutoDefault(false);
        ui::setzeFarbe(button, farbe::tastengelb);
        ui::setzeTextfarbe(button, Qt::black);
        gruppe->addButton(button, index);
        reihe[static_cast<std::size_t>(index)] = button;
    }
    return rahmen;
}

} // namespace

frmName::frmName(const QString& name, const QString& klasse) {
    gestalten(QString(), 7905, 7665, ui::Rahmen::OhneTitel);
    setWindowIcon(ui::fenstersymbol());
    ui::setzeFarbe(this, farbe::gelb);
    setzeHintergrund(QStringLiteral(":/bilder/hintergrund-name.svg"));
    setzeHilfethema(themaProgrammablauf);

    Label2 = beschriftung(QStringLiteral("Name und Klasse eingeben"), ui::twipsRect(2160, 2640, 4335, 375),
                          ui::schrift(QStringLiteral("Arial"), 14.25, true), farbe::grau, this);
    lblName[1] =
        beschriftung(QStringLiteral("Eine Eingabe in beide Felder ist für die eindeutige Zuordnung des "
                                    "Protokolls unbedingt erforderlich!"),
                     ui::twipsRect(840, 3360, 5895, 615), ui::schrift(QStringLiteral("Arial"), 11.25),
                     farbe::dunkelgrau, this);
    lblName[1]->setWordWrap(true);
    lblName[0] = beschriftung(QStringLiteral("Name:"), ui::twipsRect(840, 4080, 1215, 375),
                              ui::schrift(QStringLiteral("Arial"), 14.25, true), farbe::dunkelgrau, this);
    lblKlasse = beschriftung(QStringLiteral("Klasse:"), ui::twipsRect(840, 4800, 1215, 375),
                             ui::schrift(QStringLiteral("Arial"), 14.25, true), Qt::black, this);
    Label1 = beschriftung(QStringLiteral("Freie Eingabe:"), ui::twipsRect(3960, 6150, 1575, 255),
                          ui::schrift(QStringLiteral("Arial"), 11.25), Qt::black, this);

    // Created first: the window starts its tab order, and so its focus, with "Weiter".
    const QFont knopfschrift = ui::schrift(QStringLiteral("Arial"), 9.75);
    cmdWeiter = bausatz::dialogknopf(this, QStringLiteral("Weiter"), ui::twipsRect(5880, 6600, 1215, 495),
                                     knopfschrift, QStringLiteral("Aufgaben auswählen"));
    cmdWeiter->setEnabled(false);
    txtName = eingabefeld(ui::twipsRect(2400, 4080, 4695, 375), QStringLiteral("Hier name eingeben"), this);
    txtKlasse = eingabefeld(
        ui::twipsRect(5520, 6120, 1575, 375),
        QStringLiteral("Bezeichnung der Klasse kann hier frei über tastatur eingetippt werden"), this);
    fraKlasse1 = klassenrahmen(
        ui::twipsRect(2280, 4560, 5055, 735), klassenstufe, klassenstufeGruppe,
        [](int index) { return QString::number(index + 1); }, this);
    fraKlasse2 = klassenrahmen(
        ui::twipsRect(2280, 5280, 4935, 735), optKlassengruppe, klassengruppeGruppe,
        [](int index) { return QString(QLatin1Char(static_cast<char>('a' + index))); }, this);

    cmdZurueck = bausatz::dialogknopf(this, QStringLiteral("Zurück"), ui::twipsRect(960, 6600, 1215, 495),
                                      knopfschrift, QStringLiteral("Zurück zur Startseite"));
    cmdAbbrechen =
        bausatz::dialogknopf(this, QStringLiteral("Abbrechen"), ui::twipsRect(3240, 6600, 1215, 495),
                             knopfschrift, QStringLiteral("Names- und Klasseneingabe verlassen"));

    // Tab order: "Weiter", name, class, "Zurück", "Abbrechen", then the grades and groups
    // from the right.
    QList<QWidget*> reihenfolge{cmdWeiter, txtName, txtKlasse, cmdZurueck, cmdAbbrechen};
    for (auto it = klassenstufe.rbegin(); it != klassenstufe.rend(); ++it)
        reihenfolge << *it;
    for (auto it = optKlassengruppe.rbegin(); it != optKlassengruppe.rend(); ++it)
        reihenfolge << *it;
    for (qsizetype i = 0; i + 1 < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge.at(i), reihenfolge.at(i + 1));

    connect(txtName, &QLineEdit::textChanged, this, &frmName::txtName_Change);
    connect(txtKlasse, &QLineEdit::textChanged, this, &frmName::txtKlasse_Change);
    connect(klassenstufeGruppe, &QButtonGroup::idClicked, this, &frmName::klassenstufe_Click);
    connect(klassengruppeGruppe, &QButtonGroup::idClicked, this, &frmName::optKlassengruppe_Click);
    connect(cmdWeiter, &QPushButton::clicked, this, &frmName::cmdWeiter_Click);
    connect(cmdZurueck, &QPushButton::clicked, this, &frmName::cmdZurueck_Click);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmName::cmdAbbrechen_Click);
    // No question: a close by the user unloads the window like "Abbrechen".
    connect(this, &ui::Formular::vomBenutzerGeschlossen, this, &frmName::abbrechen);

    Form_Load(name, klasse);
}

void frmName::Form_Load(const QString& name, const QString& klasse) {
    if (!name.isEmpty())
        txtName->setText(name);
    if (!klasse.isEmpty())
        txtKlasse->setText(klasse);
    ui::setzeFarbe(cmdAbbrechen, farbe::orangeDialog);
    ui::setzeFarbe(cmdWeiter, farbe::orangeDialog);
    ui::setzeFarbe(cmdZurueck, farbe::orangeDialog);
}

// Only the name decides: an empty class does not hold the learner back.
void frmName::txtName_Change() {
    cmdWeiter->setEnabled(!txtName->text().isEmpty());
}

void frmName::txtKlasse_Change() {
    txtName_Change();
}

void frmName::klassenstufe_Click(int) {
    subKlasse();
}

void frmName::optKlassengruppe_Click(int) {
    subKlasse();
}

void frmName::subKlasse() {
    QString stufe;
    QString gruppe;
    for (std::size_t index = 0; index < 10; ++index) {
        if (klassenstufe[index]->isChecked())
            stufe = klassenstufe[index]->text();
        if (optKlassengruppe[index]->isChecked())
            gruppe = optKlassengruppe[index]->text();
    }
    txtKlasse->setText(stufe + QLatin1Char(' ') + gruppe);
}

void frmName::cmdWeiter_Click() {
    // Hidden first, so that this window's modal display has ended once the time window closes.
    hide();
    emit weiter(txtName->text(), txtKlasse->text());
}

void frmName::cmdZurueck_Click() {
    emit zurueck(txtName->text(), txtKlasse->text());
    hide();
}

void frmName::cmdAbbrechen_Click() {
    emit abbrechen();
}

void frmName::setzeKlassenliste(const QList<protocol::Listenkind>& kinder) {
    klassenliste_ = kinder;
    QStringList namen;
    for (const protocol::Listenkind& kind : kinder)
        if (!namen.contains(kind.name))
            namen << kind.name;
    protocol::deutschSortieren(namen);
    if (!namensvorschlag) {
        namensvorschlag = new QCompleter(this);
        namensvorschlag->setCaseSensitivity(Qt::CaseInsensitive);
        namensvorschlag->setCompletionMode(QCompleter::PopupCompletion);
        namensvorschlag->setModel(new QStringListModel(namensvorschlag));
        txtName->setCompleter(namensvorschlag);
        connect(namensvorschlag, qOverload<const QString&>(&QCompleter::activated), this,
                &frmName::namensvorschlag_Activated);
    }
    static_cast<QStringListModel*>(namensvorschlag->model())->setStringList(namen);
}

// Of a name in two classes the class is left to the child.
void frmName::namensvorschlag_Activated(const QString& name) {
    QString klasse;
    int gefunden = 0;
    for (const protocol::Listenkind& kind : std::as_const(klassenliste_))
        if (kind.name == name) {
            klasse = kind.klasse;
            ++gefunden;
        }
    if (gefunden == 1 && !klasse.isEmpty())
        txtKlasse->setText(klasse);
}
