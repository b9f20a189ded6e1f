/*
 * Business object for accounts. Searches and code lookups go through the account data mapper by
 * way of callMapper. Each named default-account getter calls findByCode with one fixed code.
 * permissionName gives the display text for each of the three permissions.
 */
#include "businessbank.h"

#include "datamapperbank.h"
#include "entitybank.h"

BusinessBank::BusinessBank(QObject *parent, DataMapperBank *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Bank"));
}

QString BusinessBank::permissionName(int key) const
{
    // A key outside the enum falls out of the switch and gets an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_BANK:
        return tr("Insert bank");
    case UPDATE_BANK:
        return tr("Update bank");
    case DELETE_BANK:
        return tr("Delete bank");
    }
    return QString();
}

QList<EntityBank *> BusinessBank::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("findAll"), [&] { return m_mapper->search(filter); });
}

EntityBank *BusinessBank::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}

EntityBank *BusinessBank::getSalesAccount()
{
    // This and every getter below return null when no account has its code, just as findByCode
    // does.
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
    return findByCode(QStringLiteral("1010"));
}

EntityBank *BusinessBank::getAccountReceivable()
{
    return findByCode(QStringLiteral("1100"));
}

EntityBank *BusinessBank::getCommissionExpense()
{
    return findByCode(QStringLiteral("6650"));
}
