#ifndef ACCOUNTSLISTMODEL_H
#define ACCOUNTSLISTMODEL_H

#include "appentitymodel.h"

#include <QList>
#include <QString>

class HYXEntity;

// The lists of the customer-account screens: one text per row and column,
// every cell right-aligned and vertically centred, no value for other roles.
class AccountsListModel : public AppEntityModel
{
    Q_OBJECT

public:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    explicit AccountsListModel(QObject *parent);

    template<class T> void setRows(const QList<T *> &rows)
    {
        QList<HYXEntity *> entities;
        entities.reserve(rows.size());
        for (T *row : rows)
            entities.append(row);
        setEntities(entities);
    }

    // The text of the row's cell in the column.
    virtual QString displayText(const HYXEntity *row, int column) const = 0;
};

#endif
