/*
 * Adds application rules to the framework mapper. Loaded entities are parented to the row being
 * loaded or to the context's per-thread parent. Inserts and updates stamp the current user's id
 * before handing the work to the base class. Money is read from a currency column and an amount
 * column, and code-or-name lookups build a lower-cased LIKE condition on the mapper's table.
 */
#include "appdatamapper.h"

#include "appcontext.h"
#include "entityuser.h"
#include "hyxentity.h"
#include "hyxlogger.h"
#include "money.h"
#include "sqltext.h"

#include <QSqlQuery>

AppDataMapper::AppDataMapper(QObject *parent)
    : HYXDataMapper(parent)
{
}

QObject *AppDataMapper::getEntityParent()
{
    // While a row loads, what it loads is the row's (the rule in
    // hyxdatamapper.h).
    if (QObject *row = loadingOwner())
        return row;
    return AppContext::instance()->getEntityParent();
}

Money *AppDataMapper::readMoney(const QSqlQuery &query, const QString &currencyColumn, const QString &amountColumn,
                                QObject *parent)
{
    const QVariant currency = value(query, currencyColumn);
    // If either column is null there is no Money. For example, an amount of 12.5 with a null
    // currency reads as nullptr, not as an amount without a currency.
    if (currency.isNull())
        return nullptr;
    const QVariant amount = value(query, amountColumn);
    if (amount.isNull())
        return nullptr;
    return new Money(parent, amount.toDouble(), currency.toString());
}

void AppDataMapper::writeLog(const QString &text)
{
    if (HYXLogger *logger = AppContext::instance()->getLogger())
        logger->write(text);
}

int AppDataMapper::currentUserId()
{
    const EntityUser *user = AppContext::instance()->getUser();
    // With no logged-in user the write is stamped with NoValue.
    return user ? user->getId() : HYXEntity::NoValue;
}

bool AppDataMapper::insert(HYXEntity *entity)
{
    entity->setCreatedBy(currentUserId());
    return HYXDataMapper::insert(entity);
}

bool AppDataMapper::insertRows(const QList<HYXEntity *> &entities)
{
    // The user is read once and stamped on every row before the batch is handed on.
    const int user = currentUserId();
    for (HYXEntity *entity : entities)
        entity->setCreatedBy(user);
    return HYXDataMapper::insertRows(entities);
}

bool AppDataMapper::update(HYXEntity *entity)
{
    entity->setUpdatedBy(currentUserId());
    return HYXDataMapper::update(entity);
}

QList<HYXEntity *> AppDataMapper::findByCodeOrName(const QString &code, const QString &name, const QStringList &then)
{
    const QString table = getTableName();
    // For a table t the condition reads lower(t.kode) like :kode or lower(t.nama) like :nama, and
    // both columns are qualified by the table name.
    return findLookup({QLatin1String("lower(") + table + QLatin1String(".kode) like :kode or lower(") + table
                       + QLatin1String(".nama) like :nama")},
                      {{QStringLiteral(":kode"), containsPattern(code)},
                       {QStringLiteral(":nama"), containsPattern(name)}},
                      table + QLatin1String(".kode"), code, then);
}
