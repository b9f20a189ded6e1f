/*
 * Business rules for opening balances over their mapper: one update permission, clearing the
 * transactions, and listing the rows for an item code. Each operation clears the mapper's error
 * first, so only this call's failure is moved onto this object.
 */
#include "businessstokawal.h"

#include "datamapperstokawal.h"
#include "entitypermission.h"
#include "entitystokawal.h"

BusinessStokAwal::BusinessStokAwal(QObject *parent, DataMapperStokAwal *mapper, HYXDataMapper *itemHistoryMapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_itemHistoryMapper(itemHistoryMapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Beginning Balance"));
}

QList<EntityPermission *> *BusinessStokAwal::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(UPDATE_STOK_AWAL, tr("Update Beginning Balance"))};
}

bool BusinessStokAwal::clearTransactions()
{
    m_mapper->clearError();
    const bool cleared = m_mapper->clearTransactions();
    if (m_mapper->hasError())
        addError(QStringLiteral("clearTransactions"), m_mapper->takeError());
    // The mapper's result is returned as is, apart from any error recorded.
    return cleared;
}

QList<EntityStokAwal *> BusinessStokAwal::findAll(const QString &itemCode)
{
    m_mapper->clearError();
    const QList<EntityStokAwal *> rows = m_mapper->findAllByItemCode(itemCode);
    if (m_mapper->hasError())
        addError(QStringLiteral("findall"), m_mapper->takeError());
    return rows;
}
