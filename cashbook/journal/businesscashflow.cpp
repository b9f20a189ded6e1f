/*
 * Business logic of journal entries. Lookups, searches and clearing go to the cash-flow mapper
 * through callMapper. Insert and update first check the entry's debit and credit, then store
 * through the inherited logic, both inside one transaction.
 */
#include "businesscashflow.h"

#include "cashbookrows.h"
#include "datamappercashflow.h"
#include "entitycashflow.h"
#include "figurechecks.h"
#include "money.h"

#include <QStringList>

// m_mapper keeps the mapper's own type for its lookups; setDataMapper hands the same mapper to the
// base class, whose insert and update store through it.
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
    // A key that is none of the three permissions has an empty name.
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

bool BusinessCashFlow::insert(HYXEntity *entity)
{
    const QString operation = QStringLiteral("insert");
    // The check and the store run in one transaction, and && stops before the store when a figure
    // fails, so a refused entry writes nothing.
    return inTransaction(operation, [&] {
        return checkFigures(static_cast<EntityCashFlow *>(entity), operation) && HYXBusinessLogic::insert(entity);
    });
}

bool BusinessCashFlow::update(HYXEntity *entity)
{
    const QString operation = QStringLiteral("update");
    return inTransaction(operation, [&] {
        return checkFigures(static_cast<EntityCashFlow *>(entity), operation) && HYXBusinessLogic::update(entity);
    });
}

// Gathers every error before reporting any, so the caller sees all of them at once under the
// operation's name; true only when there are none.
bool BusinessCashFlow::checkFigures(const EntityCashFlow *entry, const QString &operation)
{
    QStringList errors;
    for (const QString &error : {FigureChecks::amountError(tr("The debit"), entry->getDebet()),
                                 FigureChecks::amountError(tr("The credit"), entry->getCredit())}) {
        if (!error.isEmpty())
            errors.append(error);
    }
    // As the form makes it: one side carries the amount, the other 0.
    const qint64 debit = Money::rawOf(entry->getDebet());
    const qint64 credit = Money::rawOf(entry->getCredit());
    // The side rules apply only when both amounts passed their own checks, so an entry gets either
    // amount errors or at most one side error. Example: debit 0 and credit 0 gives the more-than-0
    // message; debit 5 and credit 3 gives the not-both message; debit 5 and credit 0 passes.
    if (errors.isEmpty() && debit == 0 && credit == 0)
        errors.append(tr("The amount of a journal entry must be more than 0."));
    else if (errors.isEmpty() && debit > 0 && credit > 0)
        errors.append(tr("A journal entry is a debit or a credit, not both."));
    for (const QString &error : qAsConst(errors))
        addError(operation, error);
    return errors.isEmpty();
}
