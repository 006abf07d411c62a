#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class Ergebnisdokument;
class QAction;
class QTableView;
class QWidget;

// The commands of the results page that make exercises: a list from the words with errors, one
// for the group chosen in the class matrix (both go to the page "Übungen" as a new, unsaved
// list), and one exercise file per child of the selection.
class Uebungserstellung final : public QObject {
    Q_OBJECT
public:
    // The actions belong to seite, which asks its questions; fehlerwoerter is the page's list of
    // words with errors, wortschatzordner where the group's words come from (the shipped bank
    // when empty), read at each use.
    Uebungserstellung(Ergebnisdokument& dokument, QTableView* fehlerwoerter, const QString& wortschatzordner,
                      QWidget* seite);

    // How many of the most frequent words "Übung aus Fehlerwörtern erstellen" offers to take
    // when none is selected.
    static constexpr int vorschlagWoerter = 30;

    QAction* ausFehlerwoerternAktion;
    QAction* jedesKindAktion;
    QAction* gruppenAktion;

    // Enables the actions for what the page shows.
    void pruefen();

    void uebungAusFehlerwoertern();
    // One exercise file per child of the selection (or of all shown), each in the child's own
    // folder inside the folder chosen.
    void uebungenFuerJedesKind();
    // A new list for the group chosen in the matrix: its own words of its category, filled up
    // from the bank.
    void uebungFuerGruppe();

signals:
    // The words for a new, unsaved list on the page "Übungen".
    void uebungAusWoertern(const QStringList& woerter);

private:
    // The number of words an exercise is to have; empty when the teacher cancels.
    std::optional<int> laengeFragen(const QString& titel, const QString& text, const QString& knopf);

    Ergebnisdokument& dokument_;
    QTableView* fehlerwoerter_;
    const QString& wortschatzordner_;
    QWidget* seite_;
};
