#pragma once

#include "protocol/Klassenauswertung.h"

#include <QWidget>

class ErgebnisDiagramm;
class ErgebnisFilter;
class ErgebnisModell;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPagedPaintDevice;
class QStandardItemModel;
class QTableView;

// The page "Ergebnisse" of the teachers' room: reads the protocols the children saved and shows
// the table of practices, the error profile of the selected rows and the words with errors.
// The main window puts aktionen() into its menu and tool bar.
class ErgebnisseSeite : public QWidget {
    Q_OBJECT
public:
    explicit ErgebnisseSeite(QWidget* parent = nullptr);

    // Ordner öffnen…, Dateien hinzufügen…, Tabelle exportieren, Drucken, Als PDF speichern,
    // Übung aus Fehlerwörtern erstellen.
    QList<QAction*> aktionen() const;
    // Drucken: the main window's print shortcut follows whether it is enabled.
    QAction* druckAktion() const { return druckAktion_; }

    // Reads the files not read before; a progress dialog appears when that takes a while.
    void einlesen(const QStringList& dateien);
    const protocol::Klassenauswertung& auswertung() const { return auswertung_; }

    // The rows of the table as they stand (filtered, sorted, grouped or not).
    QList<protocol::Tabellenzeile> sichtbareZeilen() const;
    // The practices the profile and the words are of: the selected rows, or all shown.
    protocol::Auswahl auswahl() const;
    protocol::Auswahl sichtbareUebungen() const;

    // The handlers of the actions.
    void ordnerOeffnen();
    void dateienHinzufuegen();
    void tabelleExportieren();
    void drucken();
    void alsPdfSpeichern();
    void uebungAusFehlerwoertern();

signals:
    // The words for a new, unsaved list on the page "Übungen".
    void uebungAusWoertern(const QStringList& woerter);
    // Protocols were read.
    void eingelesen();

private:
    void neuAufbauen();
    void auswahlGeaendert();
    void aktionenPruefen();
    // Prints the child sheet when the selection is one child's, else the class overview.
    int seitenZeichnen(QPagedPaintDevice& geraet) const;

    protocol::Klassenauswertung auswertung_;
    ErgebnisModell* modell_;
    ErgebnisFilter* filter_;
    QTableView* tabelle_;
    QLineEdit* suche_;
    QCheckBox* jeKind_;
    QLabel* stand_;
    ErgebnisDiagramm* diagramm_;
    QStandardItemModel* woerter_;
    QTableView* woerterListe_;
    QListWidget* nichtGelesen_;
    QAction* ordnerAktion_;
    QAction* dateienAktion_;
    QAction* exportAktion_;
    QAction* druckAktion_;
    QAction* pdfAktion_;
    QAction* uebungAktion_;
};
