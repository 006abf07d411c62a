#pragma once

#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"

#include <QWidget>

class ErgebnisDiagramm;
class ErgebnisFilter;
class ErgebnisModell;
class MatrixModell;
class MatrixSortierung;
class VerlaufDiagramm;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QListWidget;
class QPagedPaintDevice;
class QStandardItemModel;
class QTableView;

// The page "Ergebnisse" of the teachers' room: reads the protocols the children saved and shows
// the table of practices, the class matrix, the error profile of the selected rows, the progress
// of a single child and the words with errors.
// The main window puts aktionen() into its menu and tool bar.
class ErgebnisseSeite : public QWidget {
    Q_OBJECT
public:
    explicit ErgebnisseSeite(QWidget* parent = nullptr);

    // Ordner öffnen…, Klassenordner öffnen, Dateien hinzufügen…, Aktualisieren, Liste leeren, Tabelle
    // exportieren, Drucken, Als PDF speichern, Ganze Klasse zeigen, Übung aus Fehlerwörtern erstellen,
    // Übungen für jedes Kind erstellen…, Übung für diese Gruppe.
    QList<QAction*> aktionen() const;
    // Drucken: the main window's print shortcut follows whether it is enabled.
    QAction* druckAktion() const { return druckAktion_; }

    // How many of the most frequent words "Übung aus Fehlerwörtern erstellen" offers to take
    // when none is selected.
    static constexpr int vorschlagWoerter = 30;

    // Reads the files not read before; a progress dialog appears when that takes a while.
    void einlesen(const QList<protocol::Protokollpfad>& dateien);
    // Files the teacher named, read as named.
    void einlesen(const QStringList& dateien) { einlesen(protocol::benanntePfade(dateien)); }
    const protocol::Klassenauswertung& auswertung() const { return auswertung_; }

    // The rows of the table as they stand (filtered, sorted, grouped or not).
    QList<protocol::Tabellenzeile> sichtbareZeilen() const;
    // The practices the profile and the words are of: the selected rows, or all shown.
    protocol::Auswahl auswahl() const;
    protocol::Auswahl sichtbareUebungen() const;
    // The children chosen in the matrix and the category they are to practise.
    protocol::Gruppe gruppe() const;

    // Where "Übung für diese Gruppe" reads the word bank: the shipped one unless set.
    QString wortschatzordner;

    // The handlers of the actions.
    void ordnerOeffnen();
    // Reads the class's protocol folder (ui::Klassenordner), when one is set.
    void klassenordnerOeffnen();
    // Reads the folder last opened again, with what changed in it, keeping the search and, where
    // the rows are still there, the selection.
    void aktualisieren();
    // Enables "Klassenordner öffnen" when a protocol folder is set.
    void klassenordnerPruefen();
    void dateienHinzufuegen();
    void leeren();
    void ganzeKlasse();
    void tabelleExportieren();
    void drucken();
    void alsPdfSpeichern();
    void uebungAusFehlerwoertern();
    // One exercise file per child of the selection (or of all shown), from its own words.
    void uebungenFuerJedesKind();
    // A new list for the group chosen in the matrix: its own words of its category and words
    // of the bank.
    void uebungFuerGruppe();

signals:
    // The words for a new, unsaved list on the page "Übungen".
    void uebungAusWoertern(const QStringList& woerter);
    // Protocols were read.
    void eingelesen();

private:
    void neuAufbauen();
    void auswahlGeaendert();
    void aktionenPruefen();
    void gruppeGeaendert();
    // Whether the selected rows are one child's: then its progress shows and the child sheet prints.
    bool einKindGewaehlt(const protocol::Auswahl& auswahl) const;
    // Prints the child sheet when the selection is one child's, else the class overview.
    int seitenZeichnen(QPagedPaintDevice& geraet) const;
    // What names the rows across a new reading: the child, or the practice's file.
    QString zeilenschluessel(const QModelIndex& zeile) const;

    protocol::Klassenauswertung auswertung_;
    ErgebnisModell* modell_;
    ErgebnisFilter* filter_;
    QTableView* tabelle_;
    QLineEdit* suche_;
    QCheckBox* jeKind_;
    QLabel* stand_;
    QGroupBox* profilRahmen_;
    ErgebnisDiagramm* diagramm_;
    MatrixModell* matrix_;
    MatrixSortierung* matrixSortierung_;
    QTableView* matrixTabelle_;
    int matrixSortspalte_ = protocol::MatrixKlasse; // a category's first click sorts it downward
    QLabel* gruppenText_;
    QGroupBox* verlaufRahmen_;
    VerlaufDiagramm* verlauf_;
    QStandardItemModel* woerter_;
    QTableView* woerterListe_;
    QListWidget* nichtGelesen_;
    QString ordner_; // the folder last opened: the "nicht gelesen" list names folders within it
    QAction* ordnerAktion_;
    QAction* dateienAktion_;
    QAction* leerenAktion_;
    QAction* klasseAktion_;
    QAction* exportAktion_;
    QAction* druckAktion_;
    QAction* pdfAktion_;
    QAction* uebungAktion_;
    QAction* jedesKindAktion_;
    QAction* gruppenAktion_;
    QAction* klassenordnerAktion_;
    QAction* aktualisierenAktion_;
};
