#include "lehrerzimmer/Problemliste.h"

#include <QApplication>
#include <QStyle>

Problemliste::Problemliste(QObject* parent)
    : QAbstractListModel(parent),
      fehlerbild_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      hinweisbild_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)) {}

void Problemliste::setzen(const exercise::Listenbefund& befund) {
    beginResetModel();
    befund_ = befund;
    eintraege_.clear();
    eintraege_.reserve(befund_.maengel.size() + befund_.hinweise.size());
    qsizetype m = 0, h = 0;
    while (m < befund_.maengel.size() || h < befund_.hinweise.size()) {
        const bool mangel =
            h == befund_.hinweise.size() ||
            (m < befund_.maengel.size() && befund_.maengel.at(m).zeile <= befund_.hinweise.at(h).zeile);
        eintraege_.append({mangel, mangel ? m++ : h++});
    }
    endResetModel();
}

int Problemliste::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(eintraege_.size());
}

QVariant Problemliste::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= eintraege_.size())
        return {};
    const Eintrag& e = eintraege_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return e.mangel ? exercise::meldung(befund_.maengel.at(e.stelle))
                        : exercise::meldung(befund_.hinweise.at(e.stelle));
    case Qt::DecorationRole:
        return e.mangel ? fehlerbild_ : hinweisbild_;
    case zeilenrolle:
        return e.mangel ? befund_.maengel.at(e.stelle).zeile : befund_.hinweise.at(e.stelle).zeile;
    default:
        return {};
    }
}
