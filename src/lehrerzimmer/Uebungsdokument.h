#pragma once

#include "exercise/Listenpruefung.h"
#include "lehrerzimmer/Gedaechtnis.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QTextDocument;
class QWidget;
struct Speicherziel;

// The word list the teacher writes, as a document: its text with the editor's undo history,
// the file it belongs to, whether it has changed, and opening, saving, exporting and printing
// it. The main window's actions and the page "Übungen" share one; every line is checked as it
// changes. Dialogs and messages go through the windowing services, owned by the given window.
class Uebungsdokument final : public QObject {
    Q_OBJECT
public:
    explicit Uebungsdokument(QWidget* fenster);

    // The text, one task per line; the editor shows it and keeps its undo history.
    QTextDocument* text() const { return text_; }
    const exercise::Listenbefund& befund() const { return befund_; }
    // The name shown in the title: the file's name, "Unbenannt", or the title of an example.
    QString name() const { return name_; }
    // The exercise file that Speichern writes to; empty when it asks for a name.
    QString pfad() const { return pfad_; }
    bool geaendert() const;

    // Asks Speichern / Verwerfen / Abbrechen when there are unsaved changes; true when the list
    // may be replaced.
    bool sichernFragen();
    // Opens an exercise file or a word list without asking first; false (after a message) when
    // it cannot be read, and then nothing has changed. An installed example opens as a copy.
    bool dateiLaden(const QString& pfad);

public slots:
    void neu();
    void oeffnen();
    // Opens a copy of an installed example, after the unsaved-changes question.
    void beispielOeffnen(const QString& pfad);
    bool speichern();
    bool speichernUnter();
    void exportieren();
    void drucken();
    void alsPdfSpeichern();
    // A new, unsaved list holding exactly these lines, after the unsaved-changes question.
    bool neueListe(const QStringList& aufgaben);
    // The same without the question, for a caller that asked before it let the teacher choose.
    void listeZeigen(const QStringList& aufgaben);

signals:
    // After every check of the list.
    void geprueft();
    // The name in the title changed.
    void nameGeaendert();
    // A whole new text is shown: the editor starts at its top.
    void geladen();
    // A line the teacher has to look at, counted from 1.
    void zeileZeigen(int zeile);
    // A file was opened or saved, for the list of recently opened files.
    void dateiBenutzt(const QString& pfad);

private:
    // The save-as of an export of the list, offering the list's name.
    Speicherziel speicherziel(const QString& filter, const QString& titel, gedaechtnis::Ort ort,
                              const QString& endung) const;
    void pruefen();
    void zeigen(const QString& text, const QString& pfad, const QString& name, bool geaendert);
    bool schreibenNach(const QString& ziel);
    bool speicherbar();
    // The lines that can be practised, for paper and PDF; a message when there is none.
    QStringList druckbareAufgaben();
    void melden(const QString& text);

    QWidget* fenster_;
    QTextDocument* text_;
    exercise::Listenbefund befund_;
    QString pfad_;
    QString name_;
};

// The title the examples menu shows for an installed example ("Wörter mit ß und ss"); a file
// the table does not know shows its name without the ending.
QString beispieltitel(const QString& pfad);
