#pragma once

#include "protocol/Klassenliste.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class QUndoStack;
class QWidget;

// The class list the teacher edits, as a document and the table model of its one view: the
// children in the order of the file, the file it belongs to, what was read from it (so that a
// save never overwrites what another PC saved meanwhile) and every edit as a step of its undo
// stack. Dialogs and messages go through the windowing services, owned by the given window.
class Klassenlistendokument final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { Name, Klasse, Spalten };

    explicit Klassenlistendokument(QWidget* fenster);

    QUndoStack* verlauf() const { return verlauf_; }
    const QList<protocol::Listenkind>& kinder() const { return kinder_; }
    // The Klassenliste.txt written by Speichern; empty before one is opened.
    QString pfad() const { return pfad_; }
    // The folder of the list, for the title: "Klassenliste im Ordner „Protokolle“".
    QString titel() const;
    bool geaendert() const;

    // Asks Speichern / Verwerfen / Abbrechen when there are unsaved changes; true when the list
    // may be replaced.
    bool sichernFragen();
    // Reads a class list without asking first, off the window's thread; a file that is not there
    // gives an empty list that Speichern creates. False (after a message) when it cannot be read,
    // and then nothing has changed; lines that cannot be taken are listed.
    bool dateiLaden(const QString& pfad);

    // Each of these is one step back for "Rückgängig". A child that cannot be one, or is one
    // already on the list, is refused with a message; false then.
    bool hinzufuegen(const QString& name, const QString& klasse);
    // Adds the children of a list pasted from a spreadsheet (protocol::listeAusEinfuegung); those
    // already on the list and the lines refused are listed. The number of children added.
    int einfuegen(const QString& text);
    void entfernen(QList<int> zeilen);
    void sortieren();

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Renaming in place: checked as hinzufuegen checks.
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;

public slots:
    // Opens the class list of the class's protocol folder, after the unsaved-changes question.
    void klassenordnerOeffnen();
    // Opens a Klassenliste.txt the teacher chooses, after the unsaved-changes question.
    void oeffnen();
    bool speichern();

signals:
    // A list was opened or saved under another name.
    void pfadGeaendert();

private:
    friend class Listenschritt;
    // Shows neu in the table with as few changes to the view as it takes.
    void setzen(const QList<protocol::Listenkind>& neu);
    void schritt(const QList<protocol::Listenkind>& neu, const QString& text);
    // Where the child of this key stands, other than at ausser; -1 when nowhere.
    int stelle(const protocol::Listenkind& kind, int ausser = -1) const;
    void melden(const QString& text);

    QWidget* fenster_;
    QUndoStack* verlauf_;
    QList<protocol::Listenkind> kinder_;
    QString pfad_;
    protocol::Listenstand stand_;
};
