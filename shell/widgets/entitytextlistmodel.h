#ifndef ENTITYTEXTLISTMODEL_H
#define ENTITYTEXTLISTMODEL_H

#include "appentitymodel.h"

#include <QList>
#include <QString>

class HYXEntity;

// A list of records shown as one text per row and column,
// cells right-aligned and vertically centred unless a list says otherwise,
// no value for other roles.
class EntityTextListModel : public AppEntityModel
{
    Q_OBJECT

public:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    explicit EntityTextListModel(QObject *parent);

    template<class T> void setRows(const QList<T *> &rows)
    {
        QList<HYXEntity *> entities;
        entities.reserve(rows.size());
        for (T *row : rows)
            entities.append(row);
        setEntities(entities);
    }

    // The text of the row's cell in the column; the row is never null.
    virtual QString displayText(const HYXEntity *row, int column) const = 0;
    // How a column's cells are aligned; none leaves it to the base model.
    virtual Qt::Alignment cellAlignment(int column) const;
};

#endif
