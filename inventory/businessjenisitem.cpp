/*
 * Business rules for item types: a single manage permission, plus lookups by code or by filter.
 * Each lookup returns the mapper's result and moves any error the mapper then holds onto this
 * object, under "findByCode" or "findall".
 */
#include "businessjenisitem.h"

#include "datamapperjenisitem.h"
#include "entityjenisitem.h"
#include "entitypermission.h"

BusinessJenisItem::BusinessJenisItem(QObject *parent, DataMapperJenisItem *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Item Type"));
}

QList<EntityPermission *> *BusinessJenisItem::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(MANAGE_JENIS_ITEM, tr("Manage item type"))};
}

EntityJenisItem *BusinessJenisItem::findByCode(const QString &code)
{
    EntityJenisItem *type = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return type;
}

QList<EntityJenisItem *> BusinessJenisItem::findAll(const QString &filter)
{
    // The filter text goes to the mapper's search as given.
    const QList<EntityJenisItem *> types = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findall"), m_mapper->takeError());
    return types;
}
