#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSettings;
class QTabWidget;
class QToolBar;
class Ergebnisdokument;
class ErgebnisseSeite;
class KlassenlistenFenster;
class UebungenSeite;
class Uebungsdokument;

// The main window of the teachers' room: the word list document and its page, the results document
// and its page,
// the menus and a tool bar for each page, and the status bar with the counts of the list. Each
// action is enabled only on the page it acts on.
class Hauptfenster final : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);
    ~Hauptfenster() override;

    Uebungsdokument* dokument;
    Ergebnisdokument* ergebnisdokument;
    QTabWidget* seiten;
    UebungenSeite* uebungen;
    ErgebnisseSeite* ergebnisse;
    // Made when first opened.
    KlassenlistenFenster* klassenliste = nullptr;

    QAction* aktNeu;
    QAction* aktWortschatz;
    QAction* aktOeffnen;
    QAction* aktSpeichern;
    QAction* aktSpeichernUnter;
    QAction* aktExportieren;
    QAction* aktPdf;
    QAction* aktDrucken;
    QAction* aktBeenden;
    QAction* aktRueckgaengig;
    QAction* aktWiederholen;
    QAction* aktKlassenordner;
    // Opens the class list of the protocol folder in a window of its own.
    QAction* aktKlassenliste;
    // Speaks the line with the cursor as the children will hear it.
    QAction* aktAnhoeren;
    QAction* aktHilfe;
    QMenu* mnuZuletzt;
    QMenu* mnuBeispiele;
    QToolBar* tbUebungen;
    QToolBar* tbErgebnisse;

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
    // Drucken, Als PDF speichern and Exportieren act on the page shown.
    void aktDrucken_Triggered();
    void aktPdf_Triggered();
    void aktExportieren_Triggered();
    void aktionenPruefen();
    void aktWortschatz_Triggered();
    void aktKlassenordner_Triggered();
    void aktKlassenliste_Triggered();
    void aktAnhoeren_Triggered();
    void titelSetzen();
    void statusSetzen();
    void zuletztMerken(const QString& pfad);
    void mnuZuletzt_AboutToShow();
    void mnuBeispiele_AboutToShow();
    void fensterWiederherstellen();
    void fensterMerken();

    // The program's own settings: the window and the recently opened files. Kept open, so that
    // opening a file only marks them changed and Qt writes them when the program is idle; none
    // when the file may not be read.
    std::unique_ptr<QSettings> gedaechtnis_;
    // The folder of recordings the speaker was last given.
    QString aufnahmeordner_;
};
