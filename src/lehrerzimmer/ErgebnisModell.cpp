#include "lehrerzimmer/ErgebnisModell.h"

#include <QHash>
#include <QRegularExpression>

void ErgebnisModell::setzen(const QList<protocol::Uebung>& uebungen, bool jeKind) {
    beginResetModel();
    jeKind_ = jeKind;
    zeilen_.clear();
    hinter_.clear();
    if (jeKind) {
        QHash<QString, qsizetype> stelle;
        for (const protocol::Uebung& u : uebungen) {
            const auto it = stelle.constFind(u.protokoll.kind);
            if (it == stelle.cend()) {
                stelle.insert(u.protokoll.kind, hinter_.size());
                hinter_ << protocol::Auswahl{&u};
            } else {
                hinter_[*it] << &u;
            }
        }
        for (const protocol::Auswahl& kind : std::as_const(hinter_))
            zeilen_ << protocol::jeKind(kind).constFirst();
    } else {
        for (const protocol::Uebung& u : uebungen) {
            zeilen_ << protocol::zeile(u);
            hinter_ << protocol::Auswahl{&u};
        }
    }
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
        return spalte == protocol::Kind ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return spalte == protocol::Kind && !jeKind_ ? hinter_.at(index.row()).constFirst()->datei
                                                    : QVariant();
    case sortierRolle:
        switch (spalte) {
        case protocol::Kind:
            return z.kind;
        case protocol::Datum:
            return z.datum;
        case protocol::Uebungszeit:
            return z.zahlen.sekunden;
        case protocol::Aufgaben:
            return z.zahlen.aufgaben;
        case protocol::Fehlerfrei:
            return z.zahlen.fehlerfrei;
        case protocol::MitFehler:
            return z.zahlen.mitFehler;
        case protocol::Fehler:
            return z.zahlen.fehler;
        case protocol::Zusatzanzeigen:
            return z.zahlen.zusatzanzeigen;
        case protocol::FehlerJeAufgabe:
            return z.fehlerJeAufgabe();
        }
    }
    return {};
}

QVariant ErgebnisModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return protocol::spaltentitel(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

ErgebnisFilter::ErgebnisFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ErgebnisModell::sortierRolle);
    setSortLocaleAware(true);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

bool ErgebnisFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    const QRegularExpression& muster = filterRegularExpression();
    for (const int spalte : {protocol::Kind, protocol::Datum}) {
        if (sourceModel()->index(row, spalte, parent).data().toString().contains(muster))
            return true;
    }
    return false;
}
