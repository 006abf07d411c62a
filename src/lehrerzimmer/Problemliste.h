#pragma once

#include "exercise/Listenpruefung.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>

// What the check found, for the list below the editor: the lines that cannot be practised and
// the hints together in line order. The texts are made only for the rows on screen, so a long
// list with many hints costs little on every keystroke.
class Problemliste final : public QAbstractListModel {
    Q_OBJECT
public:
    // The line an entry is about, counted from 1.
    static constexpr int zeilenrolle = Qt::UserRole;

    explicit Problemliste(QObject* parent = nullptr);

    void setzen(const exercise::Listenbefund& befund);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Eintrag {
        bool mangel;
        qsizetype stelle; // in maengel or hinweise
    };
    exercise::Listenbefund befund_;
    QList<Eintrag> eintraege_;
    QIcon fehlerbild_;
    QIcon hinweisbild_;
};
