/*
 * Builds the column list of one table. The constructor adds the six base columns that every table
 * shares, and a mapper adds its own columns with addColumn. Both kinds are created by makeColumn
 * as children of this map, so they live as long as it does.
 */
#include "hyxmetadatamap.h"

#include "hyxcolumnmap.h"

HYXMetaDataMap::HYXMetaDataMap(QObject *parent)
    : QObject(parent)
{
    // In BaseColumn order.
    addBaseColumn(QStringLiteral("id"), QStringLiteral("bigserial primary key"), QStringLiteral("Id"));
    addBaseColumn(QStringLiteral("createdBy"), QStringLiteral("integer  default NULL"), QStringLiteral("CreatedBy"));
    addBaseColumn(QStringLiteral("createdTime"), QStringLiteral("timestamp default NULL"),
                  QStringLiteral("CreatedTime"));
    addBaseColumn(QStringLiteral("updatedBy"), QStringLiteral("integer default NULL"), QStringLiteral("UpdatedBy"));
    addBaseColumn(QStringLiteral("updatedTime"), QStringLiteral("timestamp default NULL"),
                  QStringLiteral("UpdatedTime"));
    addBaseColumn(QStringLiteral("version"), QStringLiteral("integer default NULL"), QStringLiteral("Version"));
}

HYXColumnMap *HYXMetaDataMap::makeColumn(const QString &column, const QString &type, const QString &property)
{
    auto map = new HYXColumnMap(this);
    map->setColumnName(column);
    map->setColumnType(type);
    map->setPropertyName(property);
    return map;
}

HYXColumnMap *HYXMetaDataMap::addColumn(const QString &column, const QString &type, const QString &property,
                                        const char *label)
{
    HYXColumnMap *map = makeColumn(column, type, property);
    // Only columns added here carry a label; base columns never get one, and the default null
    // label is passed on unchanged.
    map->setLabel(label);
    m_columns.append(map);
    return map;
}

HYXColumnMap *HYXMetaDataMap::addBaseColumn(const QString &column, const QString &type, const QString &property)
{
    HYXColumnMap *map = makeColumn(column, type, property);
    // Base columns go only into m_baseColumns, so getColumns() never lists them.
    m_baseColumns.append(map);
    return map;
}
