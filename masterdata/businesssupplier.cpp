/*
 * Supplier business logic that forwards lookups to a supplier data mapper, names itself "Supplier"
 * and offers three permissions. findAll and findByCode clear the mapper's error first, then copy
 * any new mapper error into this object's own errors under the calling method's name. search
 * instead builds paging criteria that match the filter against both the code and name columns, and
 * it records no error of its own.
 */
#include "businesssupplier.h"

#include "datamappersupplier.h"
#include "entitypermission.h"
#include "entitysupplier.h"
#include "hyxpaging.h"

BusinessSupplier::BusinessSupplier(QObject *parent, DataMapperSupplier *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Supplier"));
}

QList<EntityPermission *> *BusinessSupplier::permissions()
{
    // The list and each permission are created afresh on every call, and no parent is passed to
    // any of them.
    return new QList<EntityPermission *>{new EntityPermission(TAMBAH_SUPPLIER, tr("Insert supplier")),
                                         new EntityPermission(UPDATE_SUPPLIER, tr("Update supplier")),
                                         new EntityPermission(DELETE_SUPPLIER, tr("Delete supplier"))};
}

QList<EntitySupplier *> BusinessSupplier::findAll(const QString &filter)
{
    // A text left by an earlier failure must not be taken for this one's.
    m_mapper->clearError();
    const QList<EntitySupplier *> suppliers = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findAll"), m_mapper->takeError());
    return suppliers;
}

EntitySupplier *BusinessSupplier::findByCode(const QString &code)
{
    m_mapper->clearError();
    EntitySupplier *supplier = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return supplier;
}

QList<EntitySupplier *> BusinessSupplier::search(const QString &filter)
{
    // Both conditions take the same filter text; how they are combined is left to HYXPaging.
    HYXPaging criteria;
    criteria.addWhere(QStringLiteral("kode"), filter);
    criteria.addWhere(QStringLiteral("nama"), filter);
    return m_mapper->search(&criteria);
}
