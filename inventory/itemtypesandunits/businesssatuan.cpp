/*
 * Business layer for units. It sends lookups to DataMapperSatuan through callMapper, tagging each
 * call with an operation name, and gives the label of its one permission.
 */
#include "businesssatuan.h"

#include "datamappersatuan.h"
#include "entitysatuan.h"

BusinessSatuan::BusinessSatuan(QObject *parent, DataMapperSatuan *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    // This name is the key that PosBusinessRegistry::getUnit looks up.
    setName(QStringLiteral("Unit"));
}

QString BusinessSatuan::permissionName(int key) const
{
    // Any key outside the enum gives an empty label.
    switch (static_cast<PERMISSIONS>(key)) {
    case MANAGE_SATUAN:
        return tr("Manage unit");
    }
    return QString();
}

EntitySatuan *BusinessSatuan::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}

QList<EntitySatuan *> BusinessSatuan::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}
