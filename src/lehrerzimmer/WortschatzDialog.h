#pragma once

#include "protocol/Wortschatz.h"

#include <QDialog>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Neue Übung aus dem Wortschatz": the teacher chooses categories, a class level and a number,
// sees the words drawn from the bank and takes them into a new list.
class WortschatzDialog final : public QDialog {
    Q_OBJECT
public:
    // The bank is given, so that the dialog shows whatever bank the program found.
    explicit WortschatzDialog(QList<protocol::Bankwort> bank, QWidget* parent = nullptr);

    QListWidget* lstArten;    // one checkable line per category
    QComboBox* cboStufe;      // the class levels
    QSpinBox* spnAnzahl;      // how many words
    QPushButton* cmdAuslosen; // draws other words of the same choice
    QListWidget* lstWoerter;  // the words drawn
    QLabel* lblWoerter;       // how many were drawn, or what is missing
    QDialogButtonBox* knoepfe;

    // The words drawn, in the order shown.
    QStringList woerter() const;

    // The default number of words: a practice of a few minutes.
    static constexpr int vorgabe = 20;

private:
    void auslosen();

    QList<protocol::Bankwort> bank_;
    QRandomGenerator zufall_;
};
