#include "lehrerzimmer/WortschatzDialog.h"

#include "protocol/Fehlerarten.h"
#include "ui/Anzahl.h"
#include "ui/Fensterdienste.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>
#include <utility>

namespace {

// A stretch of words beyond any practice; the bank's own size caps the choice anyway.
constexpr int hoechstens = 200;

QString woerterText(qsizetype n) {
    return ui::anzahl(n, QStringLiteral("Wort"), QStringLiteral("Wörter"));
}

} // namespace

WortschatzDialog::WortschatzDialog(QList<protocol::Bankwort> bank, QWidget* parent)
    : QDialog(parent), lstArten(new QListWidget(this)), cboStufe(new QComboBox(this)),
      spnAnzahl(new QSpinBox(this)), cmdAuslosen(new QPushButton(QStringLiteral("Neu &mischen"), this)),
      lstWoerter(new QListWidget(this)), lblWoerter(new QLabel(this)),
      knoepfe(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      bank_(std::move(bank)),
      // Seeded through the services, so that a test knows which words are drawn.
      zufall_(static_cast<quint32>(ui::dienste().zufall() * std::numeric_limits<quint32>::max())) {
    setObjectName(QStringLiteral("WortschatzDialog"));
    setWindowTitle(QStringLiteral("Neue Übung aus dem Wortschatz"));

    for (const qsizetype art : protocol::wortschatzarten()) {
        auto* zeile = new QListWidgetItem(protocol::fehlerartName(art), lstArten);
        zeile->setData(Qt::UserRole, art);
        zeile->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        zeile->setCheckState(Qt::Unchecked);
    }
    for (const protocol::Stufe s : protocol::stufen)
        cboStufe->addItem(QStringLiteral("Klasse %1").arg(protocol::stufenName(s)), static_cast<int>(s));
    spnAnzahl->setRange(1, hoechstens);
    spnAnzahl->setValue(vorgabe);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ü&bernehmen"));

    auto* wahl = new QFormLayout;
    wahl->addRow(QStringLiteral("&Fehlerarten:"), lstArten);
    wahl->addRow(QStringLiteral("&Klassenstufe:"), cboStufe);
    wahl->addRow(QStringLiteral("A&nzahl:"), spnAnzahl);
    auto* vorschau = new QVBoxLayout;
    vorschau->addWidget(lblWoerter);
    vorschau->addWidget(lstWoerter);
    vorschau->addWidget(cmdAuslosen, 0, Qt::AlignLeft);
    auto* seiten = new QHBoxLayout;
    seiten->addLayout(wahl, 3);
    seiten->addLayout(vorschau, 2);
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(seiten);
    ganz->addWidget(knoepfe);

    connect(lstArten, &QListWidget::itemChanged, this, &WortschatzDialog::auslosen);
    connect(cboStufe, &QComboBox::currentIndexChanged, this, &WortschatzDialog::auslosen);
    connect(spnAnzahl, &QSpinBox::valueChanged, this, &WortschatzDialog::auslosen);
    connect(cmdAuslosen, &QPushButton::clicked, this, &WortschatzDialog::auslosen);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auslosen();
}

QStringList WortschatzDialog::woerter() const {
    QStringList liste;
    for (int i = 0; i < lstWoerter->count(); ++i)
        liste << lstWoerter->item(i)->text();
    return liste;
}

void WortschatzDialog::auslosen() {
    spnAnzahl->setSuffix(spnAnzahl->value() == 1 ? QStringLiteral(" Wort") : QStringLiteral(" Wörter"));
    QList<qsizetype> arten;
    for (int i = 0; i < lstArten->count(); ++i) {
        if (lstArten->item(i)->checkState() == Qt::Checked)
            arten << lstArten->item(i)->data(Qt::UserRole).value<qsizetype>();
    }
    const auto stufe = static_cast<protocol::Stufe>(cboStufe->currentData().toInt());
    // No category chosen is no choice: the dialog does not fall back to the whole bank.
    const QList<protocol::Bankwort> auswahl =
        arten.isEmpty() ? QList<protocol::Bankwort>{} : protocol::wortschatzFiltern(bank_, arten, stufe);
    // Words that only sound as if they had the spelling come in beside those that have it.
    const QList<protocol::Bankwort> ausgelost =
        protocol::auslosenMitKontrast(auswahl, spnAnzahl->value(), zufall_);

    lstWoerter->clear();
    for (const protocol::Bankwort& w : ausgelost) {
        auto* zeile = new QListWidgetItem(w.wort, lstWoerter);
        zeile->setToolTip(protocol::fehlerartName(w.fehlerart));
    }
    if (arten.isEmpty())
        lblWoerter->setText(QStringLiteral("Bitte wählen Sie mindestens eine Fehlerart."));
    else if (ausgelost.size() < spnAnzahl->value())
        lblWoerter->setText(QStringLiteral("Alle %1 der Auswahl:").arg(woerterText(ausgelost.size())));
    else
        lblWoerter->setText(woerterText(ausgelost.size()) + QLatin1Char(':'));
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(!ausgelost.isEmpty());
    cmdAuslosen->setEnabled(!ausgelost.isEmpty() && ausgelost.size() < auswahl.size());
}
