#pragma once

#include "protocol/Klassenliste.h"
#include "ui/qt/Formular.h"

#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QCompleter;
class QPushButton;

// Name and class before a practice. The class is composed from a grade and a group button
// or typed freely. Shown modally from the selection window; "Zurück" and "Weiter" only
// hide it, so its entries survive until "Abbrechen" unloads it.
class frmName : public ui::Formular {
    Q_OBJECT
public:
    // Shown with the entries of the last practice of this run.
    frmName(const QString& name, const QString& klasse);

    void Form_Load(const QString& name, const QString& klasse);
    void txtName_Change();
    void txtKlasse_Change();
    void klassenstufe_Click(int Index);
    void optKlassengruppe_Click(int Index);
    void subKlasse();
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdAbbrechen_Click();
    // Offers the names of the class list while the child types, from the first letters whatever
    // their case; picking a name fills its class. Any other name can still be typed.
    void setzeKlassenliste(const QList<protocol::Listenkind>& kinder);
    void namensvorschlag_Activated(const QString& name);

    QLabel* Label2;
    std::array<QLabel*, 2> lblName;
    QLineEdit* txtName;
    QLabel* lblKlasse; // the design's lblKlasse(1), the array's only element
    QFrame* fraKlasse1;
    std::array<QPushButton*, 10> klassenstufe;
    QButtonGroup* klassenstufeGruppe;
    QFrame* fraKlasse2;
    std::array<QPushButton*, 10> optKlassengruppe;
    QButtonGroup* klassengruppeGruppe;
    QLabel* Label1;
    QLineEdit* txtKlasse;
    QPushButton* cmdZurueck;
    QPushButton* cmdAbbrechen;
    QPushButton* cmdWeiter;
    QCompleter* namensvorschlag = nullptr; // with a class list only

signals:
    // "Weiter", once this window is hidden: the practice time comes next.
    void weiter(const QString& name, const QString& klasse);
    // "Zurück": the entries are kept; the window is hidden.
    void zurueck(const QString& name, const QString& klasse);
    // "Abbrechen", and a close by the user: the window and its entries are unloaded.
    void abbrechen();

private:
    QList<protocol::Listenkind> klassenliste_;
};
