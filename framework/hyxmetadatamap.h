#ifndef HYXMETADATAMAP_H
#define HYXMETADATAMAP_H

#include <QList>
#include <QObject>
#include <QString>

class HYXColumnMap;

// The description of one mapped table: its name, the six base columns every
// table has, and the mapper's own columns in table order.
class HYXMetaDataMap : public QObject
{
    Q_OBJECT

public:
    // Positions of the base columns in getBaseColumns(), and so in every
    // statement and result built from them.
    enum BaseColumn { IdColumn, CreatedByColumn, CreatedTimeColumn, UpdatedByColumn, UpdatedTimeColumn, VersionColumn };

    explicit HYXMetaDataMap(QObject *parent = nullptr);

    QString getTableName() const { return m_tableName; }
    void setTableName(const QString &name) { m_tableName = name; }

    const QList<HYXColumnMap *> &getColumns() const { return m_columns; }
    const QList<HYXColumnMap *> &getBaseColumns() const { return m_baseColumns; }

    // label: the field as the user knows it, for the messages that refuse
    // a text the column cannot keep (HYXColumnMap::setLabel); every column
    // that keeps text has one.
    HYXColumnMap *addColumn(const QString &column, const QString &type, const QString &property,
                            const char *label = nullptr);
    HYXColumnMap *addBaseColumn(const QString &column, const QString &type, const QString &property);

private:
    HYXColumnMap *makeColumn(const QString &column, const QString &type, const QString &property);

    QString m_tableName;
    QList<HYXColumnMap *> m_columns;
    QList<HYXColumnMap *> m_baseColumns;
};

#endif
