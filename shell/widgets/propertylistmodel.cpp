/*
 * Shows each row entity's properties as text, one property per column. The add methods append to
 * m_properties in the same order as the base model adds columns, so column n reads the nth
 * registered property; setRows hands typed rows to the base as plain entities.
 */
#include "propertylistmodel.h"

#include "hyxentity.h"

PropertyListModel::PropertyListModel(QObject *parent)
    : HYXEntityModel(parent)
{
}

void PropertyListModel::addPropertyColumn(int type, const QString &header, const char *property)
{
    addColumn(type, header);
    m_properties.append(property);
}

void PropertyListModel::addPropertyNameColumn(const QString &header, const char *property)
{
    addNameColumn(header);
    m_properties.append(property);
}

QVariant PropertyListModel::data(const QModelIndex &index, int role) const
{
    // Only display text is served; any other role, or a column past the registered properties,
    // gives an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.column() >= m_properties.size())
        return QVariant();
    const HYXEntity *row = entityAt(index.row());
    if (!row)
        return QVariant();
    return row->property(m_properties.at(index.column()).constData()).toString();
}
