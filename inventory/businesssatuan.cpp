/*
 * Business rules for units: one manage permission, plus lookup by code or by filter. Each returns
 * the mapper's result and moves any error the mapper then holds onto this object.
 */
#include "businesssatuan.h"

#include "datamappersatuan.h"
#include "entitysatuan.h"
#include "entitypermission.h"

BusinessSatuan::BusinessSatuan(QObject *parent, DataMapperSatuan *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Unit"));
}

QList<EntityPermission *> *BusinessSatuan::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(MANAGE_SATUAN, tr("Manage unit"))};
}

EntitySatuan *BusinessSatuan::findByCode(const QString &code)
{
    EntitySatuan *unit = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return unit;
}

QList<EntitySatuan *> BusinessSatuan::findAll(const QString &filter)
{
    // Returns whatever the mapper found, even when an error was recorded.
    const QList<EntitySatuan *> units = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findall"), m_mapper->takeError());
    return units;
}
