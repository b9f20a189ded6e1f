/*
 * Describes a table read together with a mapper's own table: the related mapper, the join type,
 * the column on this side, the column it references, the property name and an optional alias. The
 * data mapper keeps these and hands them out through getJoins().
 */
#ifndef HYXJOINMAPPER_H
#define HYXJOINMAPPER_H

#include <QObject>
#include <QString>

class HYXDataMapper;

// A related table read together with a mapper's own table.
class HYXJoinMapper : public QObject
{
    Q_OBJECT

public:
    // The alias defaults to empty; every text is stored as given, without checks.
    HYXJoinMapper(QObject *parent, const QString &propertyName, HYXDataMapper *relatedMapper, const QString &joinType,
                  const QString &columnName, const QString &referencedColumn, const QString &alias = QString());

    HYXDataMapper *getRelatedMapper() const { return m_relatedMapper; }
    void setRelatedMapper(HYXDataMapper *mapper) { m_relatedMapper = mapper; }
    QString getJoinType() const { return m_joinType; }
    void setJoinType(const QString &type) { m_joinType = type; }
    QString getColumnName() const { return m_columnName; }
    void setColumnName(const QString &name) { m_columnName = name; }
    QString getReferencedColumn() const { return m_referencedColumn; }
    void setReferencedColumn(const QString &name) { m_referencedColumn = name; }
    QString getPropertyName() const { return m_propertyName; }
    void setPropertyName(const QString &name) { m_propertyName = name; }
    QString getAlias() const { return m_alias; }
    void setAlias(const QString &alias) { m_alias = alias; }

private:
    // Borrowed, never deleted by this object.
    HYXDataMapper *m_relatedMapper;
    QString m_joinType;
    QString m_columnName;
    QString m_referencedColumn;
    QString m_propertyName;
    // Empty when the constructor got no alias.
    QString m_alias;
};

#endif
