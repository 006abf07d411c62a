#include "lehrerzimmer/ErgebnisModell.h"

#include <QRegularExpression>

void ErgebnisModell::setzen(const QList<protocol::Uebungsprotokoll>& uebungen, bool jeKind) {
    beginResetModel();
    jeKind_ = jeKind;
    const protocol::Auswahl alle = protocol::alle(uebungen);
    zeilen_ = jeKind ? protocol::jeKind(alle) : protocol::jeUebung(alle);
    endResetModel();
}

int ErgebnisModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int ErgebnisModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : protocol::spaltenzahl;
}

QVariant ErgebnisModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= zeilen_.size())
        return {};
    const protocol::Tabellenzeile& z = zeilen_.at(index.row());
    const int spalte = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return protocol::zelle(z, spalte);
    case Qt::TextAlignmentRole:
        return spalte <= protocol::Datum || spalte == protocol::Notizen
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (spalte == protocol::Notizen && !z.notizen.isEmpty())
            return z.notizen.join(u'\n');
        return spalte == protocol::Name && !jeKind_ ? z.uebungen.constFirst()->datei : QVariant();
    }
    return {};
}

QVariant ErgebnisModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return protocol::spaltentitel(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

ErgebnisFilter::ErgebnisFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

bool ErgebnisFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QRegularExpression& muster = filterRegularExpression();
    for (const int spalte : {protocol::Name, protocol::Klasse, protocol::Datum}) {
        if (sourceModel()->index(row, spalte, parent).data().toString().contains(muster))
            return true;
    }
    return false;
}

bool ErgebnisFilter::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const auto* modell = static_cast<const ErgebnisModell*>(sourceModel());
    return protocol::vergleichen(modell->zeile(links.row()), modell->zeile(rechts.row()), links.column()) < 0;
}
