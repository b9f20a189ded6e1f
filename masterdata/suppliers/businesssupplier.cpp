/*
 * Business rules for suppliers: translated permission names, and three lookups that each end in
 * either the mapper's code-or-name query or its code lookup.
 */
#include "businesssupplier.h"

#include "datamappersupplier.h"
#include "entitysupplier.h"
#include "hyxpaging.h"

BusinessSupplier::BusinessSupplier(QObject *parent, DataMapperSupplier *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Supplier"));
}

QString BusinessSupplier::permissionName(int key) const
{
    // Keys outside the enum give an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_SUPPLIER:
        return tr("Insert supplier");
    case UPDATE_SUPPLIER:
        return tr("Update supplier");
    case DELETE_SUPPLIER:
        return tr("Delete supplier");
    }
    return QString();
}

QList<EntitySupplier *> BusinessSupplier::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("findAll"), [&] { return m_mapper->search(filter); });
}

EntitySupplier *BusinessSupplier::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}

QList<EntitySupplier *> BusinessSupplier::search(const QString &filter)
{
    HYXPaging criteria;
    criteria.addWhere(QStringLiteral("kode"), filter);
    criteria.addWhere(QStringLiteral("nama"), filter);
    // The filter goes in under "kode" and "nama", the names the mapper reads back. The mapper is
    // called directly here, not through callMapper.
    return m_mapper->search(&criteria);
}
