#include "lehrerzimmer/ErgebnisModell.h"

#include "lehrerzimmer/Ergebnisdokument.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

void ErgebnisModell::setzen(QList<protocol::Tabellenzeile> zeilen, bool jeKind,
                            std::shared_ptr<const void> halt) {
    beginResetModel();
    jeKind_ = jeKind;
    zeilen_ = std::move(zeilen);
    // The old practices go only after the old rows.
    std::swap(halt_, halt);
    endResetModel();
}

QString ErgebnisModell::namenstipp(const protocol::Tabellenzeile& z) const {
    if (z.laeufe.isEmpty())
        return u"Steht in der Klassenliste und hat im Gezeigten noch nicht geübt."_s;
    // The names the child saved under, when one is not the name shown: what was merged.
    const QStringList namen = protocol::geschriebeneNamen(z.laeufe);
    const QString gezeigt = protocol::kindschluessel({z.name, z.klasse});
    const bool zusammengefuehrt = std::ranges::any_of(namen, [&](const QString& kopf) {
        return protocol::kindschluessel(protocol::kopfTeilen(kopf)) != gezeigt;
    });
    if (jeKind_)
        return zusammengefuehrt ? u"Zusammengeführt aus: "_s + namen.join(u", "_s) : QString();
    const QString datei = z.laeufe.constFirst()->datei;
    return zusammengefuehrt ? datei + u"\nGespeichert als „%1“"_s.arg(namen.value(0)) : datei;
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
        return spalte == protocol::Name ? namenstipp(z) : QVariant();
    }
    return {};
}

QVariant ErgebnisModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return protocol::spaltentitel(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ErgebnisFilter::setzeSuche(const QString& suche) {
    if (suche == suche_)
        return;
    suche_ = suche;
    invalidateFilter();
}

bool ErgebnisFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    return !parent.isValid() &&
           Ergebnisdokument::passt(static_cast<const ErgebnisModell*>(sourceModel())->zeile(row), suche_);
}

bool ErgebnisFilter::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const auto* modell = static_cast<const ErgebnisModell*>(sourceModel());
    return protocol::vergleichen(modell->zeile(links.row()), modell->zeile(rechts.row()), links.column()) < 0;
}
