#pragma once

#include "lehrerzimmer/Ergebnisdokument.h"
#include "lehrerzimmer/Protokolleinlesen.h"
#include "protocol/Klassenauswertung.h"
#include "protocol/Klassenmatrix.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

namespace ui {
class Fortschrittsanzeige;
}

class ErgebnisDiagramm;
class ErgebnisFilter;
class ErgebnisModell;
class MatrixModell;
class MatrixSortierung;
class Uebungserstellung;
class VerlaufDiagramm;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QListWidget;
class QStandardItemModel;
class QTableView;

// The page "Ergebnisse" of the teachers' room, a view of an Ergebnisdokument: the table of
// practices, the class matrix, the error profile of the chosen rows, the progress of a single child
// and the words with errors. It holds no practice of its own: it hands what the teacher does to
// the document and draws what the document says. The main window puts aktionen() into its menu
// and tool bar and sends Drucken, Als PDF speichern and Exportieren here while the page is shown.
class ErgebnisseSeite : public QWidget {
    Q_OBJECT
public:
    // Shows a document that outlives the page.
    explicit ErgebnisseSeite(Ergebnisdokument& dokument, QWidget* parent = nullptr);
    // With a document of its own.
    explicit ErgebnisseSeite(QWidget* parent = nullptr);
    ~ErgebnisseSeite() override;

    // Ordner öffnen …, Klassenordner öffnen, Dateien hinzufügen …, Aktualisieren, Liste leeren,
    // Ganze Klasse zeigen, Übung aus Fehlerwörtern erstellen, Übungen für jedes Kind erstellen …,
    // Übung für diese Gruppe.
    QList<QAction*> aktionen() const;
    Ergebnisdokument& dokument() const { return dokument_; }

    // Reads the files not read before. Every reading runs on a thread of its own while the page
    // shows what it has; a progress dialog with "Abbrechen" appears when it takes a while, and the
    // results take the place of the shown ones when it is done. While one runs, the actions that
    // read or clear are disabled and a further request is refused.
    void einlesen(const QStringList& dateien);
    bool liest() const;
    const protocol::Klassenauswertung& auswertung() const;
    // What reads on that thread: protocol::einlesen, or a test's stand-in.
    Protokolleinlesen::Leser leser = protocol::einlesen;

    // The rows of the table as they stand (filtered, sorted, grouped or not).
    QList<protocol::Tabellenzeile> sichtbareZeilen() const;
    // The practices the profile and the words are of: the selected rows, or all shown.
    protocol::Auswahl auswahl() const;
    // "Fehlerprofil: ganze Klasse", "Fehlerprofil: Suche „Lisa“ (2 Übungen)", …
    QString profiltitel() const;
    // Whether there is a row to print, save as PDF or export.
    bool druckbar() const;

    // The day the periods "diese Woche", "letzte vier Wochen" and "seit …" end with.
    std::function<QDate()> heute = [] { return QDate::currentDate(); };

    // Where "Übung für diese Gruppe" reads the word bank: the shipped one unless set.
    QString wortschatzordner;

    // The handlers of the actions.
    void ordnerOeffnen();
    // Reads the class's protocol folder (ui::Klassenordner), when one is set and can be reached
    // now: it is looked for at every click, so that a server back again is found.
    void klassenordnerOeffnen();
    // Reads the folders opened again, with what changed in them, keeping the search and, where
    // the rows are still there, the selection. Of a folder that cannot be reached now the last
    // results stay, and the page says so.
    void aktualisieren();
    // Enables "Klassenordner öffnen" when a protocol folder is set, reachable or not.
    void klassenordnerPruefen();
    void dateienHinzufuegen();
    void leeren();
    void ganzeKlasse();
    // Asks which child of the class list, or which other child read, the chosen child's practices
    // belong to, and keeps the answer in the folder's merged names.
    void namenZuordnen();
    // The main window's Exportieren, Drucken and Als PDF speichern on this page.
    void tabelleExportieren();
    void drucken();
    void alsPdfSpeichern();

signals:
    // The words for a new, unsaved list on the page "Übungen".
    void uebungAusWoertern(const QStringList& woerter);
    // Protocols were read.
    void eingelesen();

private:
    using Lesart = Ergebnisdokument::Lesart;
    // Starts a reading unless one runs.
    void lesenLassen(protocol::Leseauftrag auftrag, Lesart art);
    void gelesen(const protocol::Leseergebnis& ergebnis, Lesart art);
    // Abbrechen: the shown results stay as they were.
    void lesenAbbrechen();
    // Draws what the document holds now.
    void zeigen();
    void zeilenZeigen();
    void auswahlZeigen();
    // The child's progress in all errors or in the category chosen above the chart.
    void verlaufZeigen();
    void zeilenGewaehlt();
    void zellenGewaehlt();
    void aktionenPruefen();
    void zeitraumGewaehlt();
    void klassenZeigen();

    Ergebnisdokument& dokument_;
    int zeilennummer_ = -1;  // of the rows shown
    int auswahlnummer_ = -1; // of the profile, matrix and words shown
    bool abgleich_ =
        false; // while the widgets take the document's state, their signals are not the teacher's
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
    QSpinBox* gruppengroesse_;
    QComboBox* verlaufArt_;
    QGroupBox* verlaufRahmen_;
    VerlaufDiagramm* verlauf_;
    QStandardItemModel* woerter_;
    QTableView* woerterListe_;
    QListWidget* nichtGelesen_;
    std::unique_ptr<ui::Fortschrittsanzeige> anzeige_;
    bool klassenordnerGesetzt_ = false;
    QAction* ordnerAktion_;
    QAction* dateienAktion_;
    QAction* leerenAktion_;
    QAction* klasseAktion_;
    Uebungserstellung* erstellung_; // Übung aus Fehlerwörtern, für jedes Kind, für diese Gruppe
    QAction* klassenordnerAktion_;
    QAction* aktualisierenAktion_;
    QAction* zuordnenAktion_;
    QAction* zuordnungZurueckAktion_;
    QAction* zuordnungWiederAktion_;
    QComboBox* zeitraumWahl_;
    QDateEdit* seit_;
    QComboBox* klassenWahl_;
    QLabel* ueberschrift_;
    QGroupBox* matrixRahmen_;
};
