#pragma once

#include "ui/Klassenordner.h"

#include <QDialog>
#include <array>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

// "Einstellungen": the teacher's own class folders, where the children's program opens exercises
// and saves protocols, and where "Klassenordner öffnen" reads them. A field left empty takes what
// the school set for every user. Below them, how the children practise (ui::Uebungsweise). OK keeps the
// dialog open, with a word, while a folder is not a whole path, is not there or does not answer, and when the
// settings could not be stored.
class KlassenordnerDialog final : public QDialog {
    Q_OBJECT
public:
    explicit KlassenordnerDialog(QWidget* parent = nullptr);

    // By ui::Klassenordner: the exercise folder, then the protocol folder.
    std::array<QLineEdit*, 2> txtOrdner;
    std::array<QPushButton*, 2> cmdWaehlen;
    // How the children practise: the first entry of each takes what the school set.
    QComboBox* cboVorgabe;
    QComboBox* cboAntippen;
    QDialogButtonBox* knoepfe;

    // Keeps the folders, once each field is empty or names a folder.
    void accept() override;

private:
    void waehlen(ui::Klassenordner welcher);
};
