#ifndef PROPERTYLISTMODEL_H
#define PROPERTYLISTMODEL_H

#include "hyxentitymodel.h"

#include <QByteArray>
#include <QList>

// A list whose columns show properties of its rows as text (Id, Kode, Nama,
// ...). A model names its columns; the rows are its own entity class.
class PropertyListModel : public HYXEntityModel
{
    Q_OBJECT

public:
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    explicit PropertyListModel(QObject *parent);

    // The header is a source text marked with QT_TR_NOOP in the model.
    void addPropertyColumn(int type, const QString &header, const char *property);
    // A name or a description (addNameColumn).
    void addPropertyNameColumn(const QString &header, const char *property);

    template<class T> void setRows(const QList<T *> &rows)
    {
        QList<HYXEntity *> entities;
        entities.reserve(rows.size());
        for (T *row : rows)
            entities.append(row);
        setEntities(entities);
    }

private:
    QList<QByteArray> m_properties;
};

#endif
