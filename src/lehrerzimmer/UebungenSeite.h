#pragma once

#include "exercise/Listenpruefung.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QListView;
class QModelIndex;
class QPlainTextEdit;
class Problemliste;
class Zeilenmarkierung;

// The page "Übungen": a word list in a plain text editor, one task per line, every line checked
// as it is typed, and the lines that cannot be practised listed below it. It reads and writes
// exercise files and word lists through the windowing services.
class UebungenSeite final : public QWidget {
    Q_OBJECT
public:
    explicit UebungenSeite(QWidget* parent = nullptr);

    QPlainTextEdit* editor;
    QListView* lstProbleme;

    const exercise::Listenbefund& befund() const { return befund_; }
    // The name shown in the title: the file's name, or "Unbenannt".
    QString name() const { return name_; }
    // The exercise file that Speichern writes to; empty when it asks for a name.
    QString pfad() const { return pfad_; }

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
    // A new, unsaved list holding exactly these lines, after the unsaved-changes question.
    bool neueListe(const QStringList& aufgaben);
    // Puts the cursor at the start of a line, counted from 1.
    void zeileAnsteuern(int zeile);

signals:
    // After every check of the list: the counts of the status bar.
    void geprueft();
    // The name in the title changed.
    void nameGeaendert();
    // A file was opened or saved, for the list of recently opened files.
    void dateiBenutzt(const QString& pfad);

private:
    void pruefen();
    void zeigen(const QString& text, const QString& pfad, const QString& name, bool geaendert);
    bool schreibenNach(const QString& ziel);
    bool speicherbar();
    void lstProbleme_Activated(const QModelIndex& eintrag);

    Problemliste* probleme_;
    Zeilenmarkierung* markierung_;
    exercise::Listenbefund befund_;
    QString pfad_;
    QString name_;
    QString ordner_; // where the file dialogs start: the folder of the last file
};
