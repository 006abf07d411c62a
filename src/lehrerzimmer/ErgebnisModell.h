#pragma once

#include "protocol/Klassenauswertung.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <memory>

// The table of practices for the results page: one row per protocol, or one summary row per
// child. Each row knows the practices behind it, so a selection gives the profile's practices.
class ErgebnisModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows point into the practices `halt` owns, which the model keeps while it shows them.
    void setzen(QList<protocol::Tabellenzeile> zeilen, bool jeKind, std::shared_ptr<const void> halt);
    bool jeKind() const { return jeKind_; }

    const protocol::Tabellenzeile& zeile(int row) const { return zeilen_.at(row); }
    const protocol::Auswahl& laeufeDerZeile(int row) const { return zeilen_.at(row).laeufe; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The file of a practice; the names a child's practices were saved under when they were
    // merged; that a child of the class list has not practised.
    QString namenstipp(const protocol::Tabellenzeile& z) const;

    QList<protocol::Tabellenzeile> zeilen_;
    bool jeKind_ = false;
    std::shared_ptr<const void> halt_;
};

// Sorts by value in German order and keeps the rows whose child, class or date holds the typed
// text.
class ErgebnisFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setzeSuche(const QString& suche);
    const QString& suche() const { return suche_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;

private:
    QString suche_;
};
