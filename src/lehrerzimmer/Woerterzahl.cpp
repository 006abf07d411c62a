#include "lehrerzimmer/Woerterzahl.h"

#include "ui/Fensterdienste.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

std::optional<int> woerterzahlFragen(QWidget* besitzer, const Zahlfrage& z) {
    QDialog fenster(besitzer);
    fenster.setObjectName(u"Woerterzahl"_s);
    fenster.setWindowTitle(z.titel);
    auto* frage = new QLabel(z.text, &fenster);
    frage->setWordWrap(true);
    auto* anzahl = new QSpinBox(&fenster);
    anzahl->setObjectName(u"Anzahl"_s);
    anzahl->setRange(1, z.hoechstens);
    anzahl->setValue(std::min(z.vorschlag, z.hoechstens));
    anzahl->setSuffix(u" Wörter"_s);
    frage->setBuddy(anzahl);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenster);
    knoepfe->button(QDialogButtonBox::Ok)->setText(z.knopf);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &fenster, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(frage);
    layout->addWidget(anzahl);
    layout->addWidget(knoepfe);
    ui::dienste().modalZeigen(fenster);
    if (fenster.result() != QDialog::Accepted)
        return std::nullopt;
    return anzahl->value();
}
