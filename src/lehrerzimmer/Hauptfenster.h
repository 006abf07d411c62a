#pragma once

#include <QMainWindow>
#include <QSettings>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class ErgebnisseSeite;
class QTabWidget;
class UebungenSeite;

// The main window of the teachers' room: its pages, the menus and the tool bar that act on
// them, and the status bar with the counts of the list.
class Hauptfenster final : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);

    QTabWidget* seiten;
    UebungenSeite* uebungen;
    ErgebnisseSeite* ergebnisse;

    QAction* aktNeu;
    QAction* aktWortschatz;
    QAction* aktOeffnen;
    QAction* aktSpeichern;
    QAction* aktSpeichernUnter;
    QAction* aktExportieren;
    QAction* aktDrucken;
    QAction* aktBeenden;
    QAction* aktRueckgaengig;
    QAction* aktWiederholen;
    QAction* aktHilfe;
    QMenu* mnuZuletzt;
    QMenu* mnuBeispiele;

    QLabel* lblAufgaben;
    QLabel* lblMaengel;
    QLabel* lblZuLang;

    // Where "Neue Übung aus dem Wortschatz" reads the bank: the shipped one unless set.
    QString wortschatzordner;

    // How many recently opened files the menu keeps.
    static constexpr int zuletztHoechstens = 8;

public slots:
    // A new, unsaved list of exactly these lines on the page "Übungen", after the
    // unsaved-changes question.
    void neueListe(const QStringList& aufgaben);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aktDrucken_Triggered();
    void aktWortschatz_Triggered();
    void titelSetzen();
    void statusSetzen();
    void zuletztMerken(const QString& pfad);
    void mnuZuletzt_AboutToShow();
    void mnuBeispiele_AboutToShow();

    // The program's own settings: nothing but the recently opened files. Kept open, so that
    // opening a file only marks them changed and Qt writes them when the program is idle.
    QSettings einstellungen_;
};
