/*
 * Business layer for item types. It sends lookups to DataMapperJenisItem through callMapper,
 * tagging each call with an operation name, and gives the label of its one permission.
 */
#include "businessjenisitem.h"

#include "datamapperjenisitem.h"
#include "entityjenisitem.h"

BusinessJenisItem::BusinessJenisItem(QObject *parent, DataMapperJenisItem *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    // This name is the key that PosBusinessRegistry::getItemType looks up.
    setName(QStringLiteral("Item Type"));
}

QString BusinessJenisItem::permissionName(int key) const
{
    // Any key outside the enum gives an empty label.
    switch (static_cast<PERMISSIONS>(key)) {
    case MANAGE_JENIS_ITEM:
        return tr("Manage item type");
    }
    return QString();
}

EntityJenisItem *BusinessJenisItem::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}

QList<EntityJenisItem *> BusinessJenisItem::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}
