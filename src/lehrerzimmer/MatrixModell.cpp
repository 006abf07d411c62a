#include "lehrerzimmer/MatrixModell.h"

#include <algorithm>

namespace {

// How strongly each step is shaded: apart enough to be told at a glance, on screen and on grey paper.
constexpr double staerken[] = {0.0, 0.18, 0.5, 1.0};
// From this step on the text turns white.
constexpr int weisseSchriftAb = protocol::StufeWeit;

double staerke(int stufe) {
    return staerken[std::clamp(stufe, 0, 3)];
}

int ueberblenden(int hell, int voll, double staerke) {
    return static_cast<int>(hell + (voll - hell) * staerke + 0.5);
}

} // namespace

QColor MatrixModell::vollfarbe() {
    return {178, 34, 34};
}

QColor MatrixModell::hintergrund(int stufe) {
    const QColor voll = vollfarbe();
    const double s = staerke(stufe);
    return {ueberblenden(255, voll.red(), s), ueberblenden(255, voll.green(), s),
            ueberblenden(255, voll.blue(), s)};
}

QColor MatrixModell::schriftfarbe(int stufe) {
    return stufe >= weisseSchriftAb ? QColor(Qt::white) : QColor(Qt::black);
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
    const int stufe = art >= 0 ? z.stufe(art).value_or(protocol::StufeKeine) : protocol::StufeKeine;
    switch (role) {
    case Qt::DisplayRole:
        return protocol::matrixtext(z, spalte);
    case Qt::ToolTipRole:
        return art >= 0 ? QVariant(protocol::matrixtipp(z, spalte)) : QVariant();
    case Qt::BackgroundRole:
        return stufe > 0 ? QVariant(hintergrund(stufe)) : QVariant();
    case Qt::ForegroundRole:
        return stufe > 0 ? QVariant(schriftfarbe(stufe)) : QVariant();
    case Qt::UserRole: // the step, for tests and the printout; empty without a task
        return art >= 0 && z.stufe(art) ? QVariant(*z.stufe(art)) : QVariant();
    case Qt::TextAlignmentRole:
        return spalte <= protocol::MatrixKlasse ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant MatrixModell::headerData(int section, Qt::Orientation orientation, int role) const {
    // Short headings keep every category in view; the full name is the tooltip's.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return protocol::matrixkurztitel(section, true);
    // The child's name stays in sight when the teacher scrolls to the categories on the right.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < zeilen_.size())
        return zeilen_.at(section).kind.name;
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && protocol::artDerSpalte(section) >= 0)
        return QStringLiteral("%1: Fehler je %2 Aufgaben; ein Klick sortiert danach und bildet eine Gruppe "
                              "der Kinder deutlich über der Klasse")
            .arg(protocol::matrixtitel(section))
            .arg(protocol::matrixAufgaben);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool MatrixSortierung::lessThan(const QModelIndex& links, const QModelIndex& rechts) const {
    const auto* modell = static_cast<const MatrixModell*>(sourceModel());
    return protocol::matrixVergleichen(modell->zeilen().at(links.row()), modell->zeilen().at(rechts.row()),
                                       links.column()) < 0;
}
