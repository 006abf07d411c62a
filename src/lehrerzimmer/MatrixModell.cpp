#include "lehrerzimmer/MatrixModell.h"

namespace {

// From this shade on the text turns white.
constexpr double weisseSchriftAb = 0.55;

int ueberblenden(int hell, int voll, double staerke) {
    return static_cast<int>(hell + (voll - hell) * staerke + 0.5);
}

} // namespace

QColor MatrixModell::vollfarbe() {
    return {178, 34, 34};
}

QColor MatrixModell::hintergrund(double staerke) {
    const QColor voll = vollfarbe();
    return {ueberblenden(255, voll.red(), staerke), ueberblenden(255, voll.green(), staerke),
            ueberblenden(255, voll.blue(), staerke)};
}

QColor MatrixModell::schriftfarbe(double staerke) {
    return staerke >= weisseSchriftAb ? QColor(Qt::white) : QColor(Qt::black);
}

void MatrixModell::setzen(QList<protocol::Kindzeile> zeilen, std::shared_ptr<const void> halt) {
    beginResetModel();
    zeilen_ = std::move(zeilen);
    std::swap(halt_, halt);
    endResetModel();
}

int MatrixModell::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int MatrixModell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : protocol::matrixspaltenzahl();
}

QVariant MatrixModell::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= zeilen_.size())
        return {};
    const protocol::Kindzeile& z = zeilen_.at(index.row());
    const int spalte = index.column();
    const qsizetype art = protocol::artDerSpalte(spalte);
    // Unshaded cells keep the view's own colours, so a dark theme stays dark.
    const double staerke = art >= 0 ? protocol::schattierung(z.jeZehn(art)) : 0.0;
    switch (role) {
    case Qt::DisplayRole:
        return protocol::matrixtext(z, spalte);
    case Qt::ToolTipRole:
        return art >= 0 ? QVariant(protocol::matrixtipp(z, spalte)) : QVariant();
    case Qt::BackgroundRole:
        return staerke > 0 ? QVariant(hintergrund(staerke)) : QVariant();
    case Qt::ForegroundRole:
        return staerke > 0 ? QVariant(schriftfarbe(staerke)) : QVariant();
    case Qt::TextAlignmentRole:
        return spalte <= protocol::MatrixKlasse ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant MatrixModell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return protocol::matrixtitel(section);
    // The child's name stays in sight when the teacher scrolls to the categories on the right.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < zeilen_.size())
        return zeilen_.at(section).kind.name;
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && protocol::artDerSpalte(section) >= 0)
        return QStringLiteral("Fehler je %1 Aufgaben; ein Klick sortiert danach und wählt die Kinder mit "
                              "solchen Fehlern als Gruppe")
            .arg(protocol::matrixAufgaben);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool MatrixSortierung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const auto* modell = static_cast<const MatrixModell*>(sourceModel());
    return protocol::matrixVergleichen(modell->zeilen().at(links.row()), modell->zeilen().at(rechts.row()),
                                       links.column()) < 0;
}
