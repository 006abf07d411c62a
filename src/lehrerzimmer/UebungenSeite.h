#pragma once

#include <QWidget>

class QListView;
class QModelIndex;
class QPlainTextEdit;
class QSplitter;
class Problemliste;
class Uebungsdokument;

// The page "Übungen": the word list document in a plain text editor, one task per line, the
// lines that cannot be practised marked as they are typed and listed below.
class UebungenSeite final : public QWidget {
    Q_OBJECT
public:
    UebungenSeite(Uebungsdokument& dokument, QWidget* parent = nullptr);

    QPlainTextEdit* editor;
    QListView* lstProbleme;
    // Between the editor and the list of problems; the main window remembers it.
    QSplitter* teilung;

public slots:
    // Puts the cursor at the start of a line, counted from 1.
    void zeileAnsteuern(int zeile);

private:
    void geladen();
    void lstProbleme_Activated(const QModelIndex& eintrag);

    Uebungsdokument& dokument_;
    Problemliste* probleme_;
};
