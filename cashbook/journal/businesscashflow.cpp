#include "businesscashflow.h"

#include "cashbookrows.h"
#include "datamappercashflow.h"
#include "entitycashflow.h"

BusinessCashFlow::BusinessCashFlow(QObject *parent, DataMapperCashFlow *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setName(QStringLiteral("Journal Transaction"));
    setDataMapper(mapper);
}

QString BusinessCashFlow::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_CASH_FLOW:
        return tr("Insert Journal Transaction");
    case UPDATE_CASH_FLOW:
        return tr("Update Journal Transaction");
    case DELETE_CASH_FLOW:
        return tr("Delete Journal Transaction");
    }
    return QString();
}

EntityCashFlow *BusinessCashFlow::getByTransNo(const QString &transNo)
{
    return callMapper(m_mapper, QStringLiteral("getByTransNo"), [&] { return m_mapper->getByTransNo(transNo); });
}

QList<EntityCashFlow *> BusinessCashFlow::search(const CashFlowFilter &filter, CashBookTotals *totals)
{
    return callMapper(m_mapper, QStringLiteral("search"), [&] { return m_mapper->search(filter, totals); });
}

bool BusinessCashFlow::clearTransactions()
{
    return callMapper(m_mapper, QStringLiteral("clearTransactions"), [&] { return m_mapper->truncate(true); });
}
