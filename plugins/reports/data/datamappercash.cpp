/*
 * Reads cash and bank accounts for the report plug-in straight from the bank table: one account by
 * code, or all of them ordered by code.
 */
#include "datamappercash.h"

#include <QSqlQuery>
#include <QVariant>

namespace reportpack {

DataMapperCash::DataMapperCash(QObject *parent)
    : SimpleMapper(parent)
{
}

EntityCashAccount *DataMapperCash::findByCode(const QString &code)
{
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select id,kode,nama,account_type from bank where kode = :code"));
    query.bindValue(QStringLiteral(":code"), code);
    // A failed query is shown to the user and gives null; an unknown code gives null with no
    // message.
    if (!query.exec()) {
        showError(query);
        return nullptr;
    }
    if (!query.next())
        return nullptr;
    return accountOf(query);
}

QList<EntityCashAccount *> DataMapperCash::findAll()
{
    QList<EntityCashAccount *> accounts;
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select kode,nama,account_type from bank order by kode"));
    if (!query.exec()) {
        showError(query);
        return accounts;
    }
    while (query.next())
        accounts.append(accountOf(query));
    return accounts;
}

QObject *DataMapperCash::createEntity(QSqlQuery &)
{
    return nullptr;
}

EntityCashAccount *DataMapperCash::accountOf(QSqlQuery &query)
{
    // Only code and name are set. The account is a child of the mapper, so it lives as long as the
    // mapper.
    auto *account = new EntityCashAccount(this);
    account->setKode(query.value(QStringLiteral("kode")).toString());
    account->setNama(query.value(QStringLiteral("nama")).toString());
    return account;
}

}
