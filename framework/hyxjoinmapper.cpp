/*
 * Builds one join description, storing each constructor argument unchanged in its field.
 */
#include "hyxjoinmapper.h"

// The related mapper is only pointed to; this object never deletes it, while the Qt parent deletes
// this object.
HYXJoinMapper::HYXJoinMapper(QObject *parent, const QString &propertyName, HYXDataMapper *relatedMapper,
                             const QString &joinType, const QString &columnName, const QString &referencedColumn,
                             const QString &alias)
    : QObject(parent)
    , m_relatedMapper(relatedMapper)
    , m_joinType(joinType)
    , m_columnName(columnName)
    , m_referencedColumn(referencedColumn)
    , m_propertyName(propertyName)
    , m_alias(alias)
{
}
