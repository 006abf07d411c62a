#include "lehrerzimmer/KlassenordnerDialog.h"

#include "ui/Fensterdienste.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using ui::Klassenordner;

namespace {

constexpr std::array arten = {Klassenordner::Uebungen, Klassenordner::Protokolle};

std::size_t stelle(Klassenordner welcher) {
    return welcher == Klassenordner::Uebungen ? 0 : 1;
}

QString bezeichnung(Klassenordner welcher) {
    return welcher == Klassenordner::Uebungen ? u"Übungsordner"_s : u"Protokollordner"_s;
}

QString vorgabeName(ui::Vorgabeart art) {
    switch (art) {
    case ui::Vorgabeart::Hoeren:
        return u"vorsprechen"_s;
    case ui::Vorgabeart::Beides:
        return u"zeigen und vorsprechen"_s;
    case ui::Vorgabeart::Sehen:
        break;
    }
    return u"zeigen"_s;
}

QString antippenName(bool antippen) {
    return antippen ? u"ziehen, antippen oder tippen"_s : u"ziehen"_s;
}

QString wieDieSchule(const QString& was) {
    return u"wie von der Schule eingestellt (%1)"_s.arg(was);
}

} // namespace

KlassenordnerDialog::KlassenordnerDialog(QWidget* parent)
    : QDialog(parent), knoepfe(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(u"KlassenordnerDialog"_s);
    setWindowTitle(u"Einstellungen"_s);

    auto* erklaerung = new QLabel(
        u"Die Ordner Ihrer Klasse, zum Beispiel auf dem Schulserver: Morvilo öffnet Übungen aus dem "
        u"Übungsordner und speichert die Protokolle der Kinder im Protokollordner. Auf der Seite "
        u"„Ergebnisse“ liest „Klassenordner öffnen“ den Protokollordner.\n"
        u"Ein leeres Feld übernimmt, was die Schule für alle eingestellt hat.\n"
        u"Darunter: ob die Kinder das Wort sehen, hören oder beides, und ob sie Buchstaben außer "
        u"durch Ziehen auch durch Antippen (erst den Buchstaben, dann das Feld) oder mit der "
        u"Tastatur legen können."_s,
        this);
    erklaerung->setWordWrap(true);

    auto* formular = new QFormLayout;
    for (const Klassenordner welcher : arten) {
        auto* feld = new QLineEdit(QDir::toNativeSeparators(ui::eigenerKlassenordner(welcher)), this);
        feld->setObjectName(ui::klassenordnerSchluessel(welcher));
        feld->setClearButtonEnabled(true);
        const QString schule = ui::schulKlassenordner(welcher);
        feld->setPlaceholderText(schule.isEmpty()
                                     ? u"nicht festgelegt"_s
                                     : u"von der Schule: %1"_s.arg(QDir::toNativeSeparators(schule)));
        feld->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
        auto* knopf = new QPushButton(u"Auswählen …"_s, this);
        connect(knopf, &QPushButton::clicked, this, [this, welcher] { waehlen(welcher); });
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(feld, 1);
        zeile->addWidget(knopf);
        formular->addRow(bezeichnung(welcher) + u':', zeile);
        txtOrdner.at(stelle(welcher)) = feld;
        cmdWaehlen.at(stelle(welcher)) = knopf;
    }
    const ui::Uebungsweise schule = ui::schulUebungsweise();
    cboVorgabe = new QComboBox(this);
    cboVorgabe->setObjectName(ui::vorgabeSchluessel);
    cboVorgabe->addItem(wieDieSchule(vorgabeName(schule.vorgabe)));
    for (const ui::Vorgabeart art : {ui::Vorgabeart::Sehen, ui::Vorgabeart::Hoeren, ui::Vorgabeart::Beides})
        cboVorgabe->addItem(vorgabeName(art), QVariant::fromValue(static_cast<int>(art)));
    if (const std::optional<ui::Vorgabeart> eigene = ui::eigeneVorgabeart())
        cboVorgabe->setCurrentIndex(cboVorgabe->findData(static_cast<int>(*eigene)));
    formular->addRow(u"Vorgabe:"_s, cboVorgabe);
    cboAntippen = new QComboBox(this);
    cboAntippen->setObjectName(ui::antippenSchluessel);
    cboAntippen->addItem(wieDieSchule(antippenName(schule.antippen)));
    for (const bool antippen : {false, true})
        cboAntippen->addItem(antippenName(antippen), antippen);
    if (const std::optional<bool> eigenes = ui::eigenesAntippen())
        cboAntippen->setCurrentIndex(cboAntippen->findData(*eigenes));
    formular->addRow(u"Buchstaben legen:"_s, cboAntippen);

    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(erklaerung);
    layout->addLayout(formular);
    layout->addWidget(knoepfe);
}

void KlassenordnerDialog::waehlen(Klassenordner welcher) {
    QLineEdit* feld = txtOrdner.at(stelle(welcher));
    const QString bisher = feld->text().trimmed();
    const std::optional<QString> ordner = ui::dienste().ordnerWaehlen(
        this, bezeichnung(welcher) + u" wählen"_s,
        bisher.isEmpty() ? ui::klassenordnerOder(welcher, QDir::homePath()) : bisher);
    if (ordner)
        feld->setText(QDir::toNativeSeparators(*ordner));
}

void KlassenordnerDialog::accept() {
    for (const Klassenordner welcher : arten) {
        const QString pfad = txtOrdner.at(stelle(welcher))->text().trimmed();
        // A relative path would count from wherever each program was started.
        if (!pfad.isEmpty() && QDir::isRelativePath(pfad)) {
            ui::dienste().hinweis(
                this,
                u"„%1“ ist kein vollständiger Pfad.\nBitte wählen Sie den Ordner mit "
                u"„Auswählen …“, oder geben Sie den ganzen Pfad an, der mit „/“ beginnt."_s.arg(pfad),
                windowTitle());
            txtOrdner.at(stelle(welcher))->setFocus();
            return;
        }
        const ui::Ordnerstand stand = pfad.isEmpty() ? ui::Ordnerstand::Da : ui::ordnerstand(pfad);
        if (stand != ui::Ordnerstand::Da) {
            ui::dienste().hinweis(
                this,
                stand == ui::Ordnerstand::AntwortetNicht
                    ? u"Der Ordner „%1“ antwortet nicht; vielleicht ist der Server gerade nicht erreichbar.\n"
                      u"Bitte versuchen Sie es später noch einmal, oder lassen Sie das Feld leer."_s.arg(pfad)
                    : u"Den Ordner „%1“ gibt es nicht.\nBitte wählen Sie einen vorhandenen "
                      u"Ordner, oder lassen Sie das Feld leer."_s.arg(pfad),
                windowTitle());
            txtOrdner.at(stelle(welcher))->setFocus();
            return;
        }
    }
    for (const Klassenordner welcher : arten) {
        const QString pfad = txtOrdner.at(stelle(welcher))->text().trimmed();
        // Unless it is stored, the children's program would not see it: the dialog stays open.
        if (const ui::Schreibergebnis gespeichert = ui::setzeEigenenKlassenordner(
                welcher, pfad.isEmpty() ? QString() : QFileInfo(pfad).absoluteFilePath());
            !gespeichert) {
            ui::dienste().hinweis(this, gespeichert.fehler, windowTitle());
            return;
        }
    }
    const QVariant vorgabe = cboVorgabe->currentData();
    const QVariant antippen = cboAntippen->currentData();
    if (const ui::Schreibergebnis gespeichert = ui::setzeEigeneUebungsweise(
            vorgabe.isValid() ? std::optional(static_cast<ui::Vorgabeart>(vorgabe.toInt())) : std::nullopt,
            antippen.isValid() ? std::optional(antippen.toBool()) : std::nullopt);
        !gespeichert) {
        ui::dienste().hinweis(this, gespeichert.fehler, windowTitle());
        return;
    }
    QDialog::accept();
}
