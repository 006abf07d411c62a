#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Klassenlistendokument;

// "Klassenliste": a window of its own beside the main window, where the teacher keeps the list of
// the class's children. Fields to add a child above a table that renames in place; Einfügen takes
// a list copied from a spreadsheet; every edit can be taken back. Closing it with unsaved changes
// asks first.
class KlassenlistenFenster final : public QMainWindow {
    Q_OBJECT
public:
    explicit KlassenlistenFenster(QWidget* parent = nullptr);
    ~KlassenlistenFenster() override;

    Klassenlistendokument* dokument;
    QLineEdit* txtName;
    QLineEdit* txtKlasse;
    QPushButton* cmdHinzufuegen;
    QTableView* tblKinder;
    QLabel* lblAnzahl;

    QAction* aktKlassenordner;
    QAction* aktOeffnen;
    QAction* aktSpeichern;
    QAction* aktSchliessen;
    QAction* aktRueckgaengig;
    QAction* aktWiederholen;
    QAction* aktEinfuegen;
    QAction* aktEntfernen;
    QAction* aktSortieren;
    QAction* aktHilfe;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void cmdHinzufuegen_Click();
    void aktEinfuegen_Triggered();
    void aktEntfernen_Triggered();
    void anzeigen();
};
