/*
 * Account business logic over DataMapperBank. It lists accounts and finds them by code, adding
 * mapper errors to its own error list. It also offers getters for the default accounts by their
 * fixed codes. These are the codes the install seeds file, so a getter returns null if that
 * account's code was changed or no account has it.
 */
#include "businessbank.h"

#include "datamapperbank.h"
#include "entitybank.h"
#include "entitypermission.h"

BusinessBank::BusinessBank(QObject *parent, DataMapperBank *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Bank"));
}

QList<EntityPermission *> *BusinessBank::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(TAMBAH_BANK, tr("Insert bank")),
                                         new EntityPermission(UPDATE_BANK, tr("Update bank")),
                                         new EntityPermission(DELETE_BANK, tr("Delete bank"))};
}

QList<EntityBank *> BusinessBank::findAll(const QString &filter)
{
    const QList<EntityBank *> accounts = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findAll"), m_mapper->takeError());
    return accounts;
}

EntityBank *BusinessBank::findByCode(const QString &code)
{
    EntityBank *account = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return account;
}

EntityBank *BusinessBank::getSalesAccount()
{
    // 4050 is the seeded Sales of Materials account.
    return findByCode(QStringLiteral("4050"));
}

EntityBank *BusinessBank::getInventoryAccount()
{
    return findByCode(QStringLiteral("1200"));
}

EntityBank *BusinessBank::getCostOfSales()
{
    return findByCode(QStringLiteral("5000"));
}

EntityBank *BusinessBank::getAccountsPayable()
{
    return findByCode(QStringLiteral("2000"));
}

EntityBank *BusinessBank::getCheckingAccount()
{
    return findByCode(QStringLiteral("1020"));
}

EntityBank *BusinessBank::getCashOnHand()
{
    // 1010 is the seeded Cash on Hand account.
    return findByCode(QStringLiteral("1010"));
}

EntityBank *BusinessBank::getAccountReceivable()
{
    return findByCode(QStringLiteral("1100"));
}

EntityBank *BusinessBank::getCommissionExpense()
{
    // 6650 is the seeded Commissions and Fees Expense account.
    return findByCode(QStringLiteral("6650"));
}
