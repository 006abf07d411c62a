#pragma once

#include "protocol/Klassenmatrix.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSortFilterProxyModel>
#include <memory>

// The class matrix for the results page: one row per child, one column per category, each cell
// shaded by its step against the class (protocol::matrixstufe), the same step on paper.
class MatrixModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The shade of a fully shaded cell; lighter ones are mixed with white.
    static QColor vollfarbe();
    // The background of a cell of a step (0 to 3), and a text colour that stays readable on it.
    static QColor hintergrund(int stufe);
    static QColor schriftfarbe(int stufe);

    // The rows point into the practices `halt` owns, which the model keeps while it shows them.
    void setzen(QList<protocol::Kindzeile> zeilen, std::shared_ptr<const void> halt);
    const QList<protocol::Kindzeile>& zeilen() const { return zeilen_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<protocol::Kindzeile> zeilen_;
    std::shared_ptr<const void> halt_;
};

// Sorts by any column: rates by value, names in German order.
class MatrixSortierung : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;
};
