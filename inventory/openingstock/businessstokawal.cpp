/*
 * Business rules for opening stock. insert and update each run in a transaction that checks the
 * unit cost first and only then calls the base write, so a refused cost stores nothing.
 * clearTransactions and findAll go to the stock mapper through callMapper.
 */
#include "businessstokawal.h"

#include "datamapperstokawal.h"
#include "entitystokawal.h"
#include "figurechecks.h"

BusinessStokAwal::BusinessStokAwal(QObject *parent, DataMapperStokAwal *mapper, HYXDataMapper *itemHistoryMapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
    , m_itemHistoryMapper(itemHistoryMapper)
{
    setDataMapper(mapper);
    // The same text is the registry key under which the Beginning Balance factory is filed.
    setName(QStringLiteral("Beginning Balance"));
}

QString BusinessStokAwal::permissionName(int key) const
{
    // Only one permission exists; any other key gives an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case UPDATE_STOK_AWAL:
        return tr("Update Beginning Balance");
    }
    return QString();
}

bool BusinessStokAwal::clearTransactions()
{
    return callMapper(m_mapper, QStringLiteral("clearTransactions"), [&] { return m_mapper->clearTransactions(); });
}

bool BusinessStokAwal::insert(HYXEntity *entity)
{
    const QString operation = QStringLiteral("insert");
    return inTransaction(operation, [&] {
        // The && stops at a failed cost check, so the base insert is skipped and the transaction
        // sees false.
        return costPasses(qobject_cast<EntityStokAwal *>(entity), operation) && HYXBusinessLogic::insert(entity);
    });
}

bool BusinessStokAwal::update(HYXEntity *entity)
{
    const QString operation = QStringLiteral("update");
    return inTransaction(operation, [&] {
        return costPasses(qobject_cast<EntityStokAwal *>(entity), operation) && HYXBusinessLogic::update(entity);
    });
}

bool BusinessStokAwal::costPasses(const EntityStokAwal *row, const QString &operation)
{
    // A missing row or missing cost is passed on as null, for FigureChecks to judge like any other
    // value.
    const QString error = FigureChecks::currencyError(tr("The unit cost"), row ? row->getHarga() : nullptr);
    if (error.isEmpty())
        return true;
    // Filed under the caller's operation name, so it reads as an insert or update failure.
    addError(operation, error);
    return false;
}

QList<EntityStokAwal *> BusinessStokAwal::findAll(const QString &itemCode)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->findAllByItemCode(itemCode); });
}
