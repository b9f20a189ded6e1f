/*
 * Business rules for fund transfers: it names the three permissions, passes search and clearing
 * straight to the mapper, and checks the amount before an insert or update. Insert and update run
 * the figure check and then the base store inside inTransaction under the operation's name. A
 * failed check adds an error under that name, and because of the short-circuit && the base store
 * is then not called.
 */
#include "businessaccountingtransaction.h"

#include "datamapperaccountingtransaction.h"
#include "entityaccountingtransaction.h"
#include "figurechecks.h"
#include "money.h"

BusinessAccountingTransaction::BusinessAccountingTransaction(QObject *parent, DataMapperAccountingTransaction *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setName(QStringLiteral("Accounting Transaction"));
    setDataMapper(mapper);
}

QString BusinessAccountingTransaction::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case CREATE_TRANS:
        return tr("Create Accounting Trans");
    case UPDATE_TRANS:
        return tr("Update Accounting Trans");
    case DELETE_TRANS:
        return tr("Delete Accounting Trans");
    }
    // A key outside the three enum values gets an empty name.
    return QString();
}

QList<EntityAccountingTransaction *> BusinessAccountingTransaction::search(const AccountingTransactionFilter &filter)
{
    return callMapper(m_mapper, QStringLiteral("search"), [&] { return m_mapper->search(filter); });
}

bool BusinessAccountingTransaction::clearTransactions()
{
    return callMapper(m_mapper, QStringLiteral("clearTransactions"), [&] { return m_mapper->truncate(false); });
}

bool BusinessAccountingTransaction::insert(HYXEntity *entity)
{
    const QString operation = QStringLiteral("insert");
    return inTransaction(operation, [&] {
        return checkFigures(static_cast<EntityAccountingTransaction *>(entity), operation)
            && HYXBusinessLogic::insert(entity);
    });
}

bool BusinessAccountingTransaction::update(HYXEntity *entity)
{
    const QString operation = QStringLiteral("update");
    return inTransaction(operation, [&] {
        return checkFigures(static_cast<EntityAccountingTransaction *>(entity), operation)
            && HYXBusinessLogic::update(entity);
    });
}

bool BusinessAccountingTransaction::checkFigures(const EntityAccountingTransaction *transfer, const QString &operation)
{
    QString error = FigureChecks::amountError(tr("The amount"), transfer->getAmount());
    // The zero test runs only when FigureChecks found nothing, so at most one error is added; an
    // amount that FigureChecks accepts but whose raw value is 0 gets the "more than 0" error.
    if (error.isEmpty() && Money::rawOf(transfer->getAmount()) == 0)
        error = tr("The amount of a transfer must be more than 0.");
    if (!error.isEmpty())
        addError(operation, error);
    return error.isEmpty();
}
