#include "datamapperbank.h"

#include "datamapperbankmigration11.h"
#include "entitybank.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperBank::DataMapperBank(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("bank"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperBank::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("bank"));
    map->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null UNIQUE").arg(CodeLength),
                   QStringLiteral("Kode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The code"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                   QStringLiteral("Nama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The name"));
    map->addColumn(QStringLiteral("account_type"), QStringLiteral("integer not null"), QStringLiteral("AccountType"));
    map->addColumn(QStringLiteral("active"), QStringLiteral("boolean not null"), QStringLiteral("Active"));
}

bool DataMapperBank::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperBank::createEntity()
{
    return new EntityBank(getEntityParent());
}

QList<HYXMigration *> DataMapperBank::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperBankMigration11(nullptr)};
}

QList<EntityBank *> DataMapperBank::search(const QString &filter)
{
    // Compared with lower-cased columns, so the filter is too: the account
    // lookup boxes pass the text as typed.
    const QString pattern = containsPattern(filter.toLower());
    HYXPaging paging;
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(bank.kode) like"), pattern);
    paging.addWhere(QStringLiteral("lower(bank.nama) like"), pattern);
    paging.addOrder(QStringLiteral("bank.id"), QStringLiteral("asc"));
    QList<EntityBank *> accounts;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        accounts.append(static_cast<EntityBank *>(row));
    return accounts;
}

EntityBank *DataMapperBank::findByCode(const QString &code)
{
    // A query whose only criterion is empty is refused; no account has an empty code.
    if (code.isEmpty())
        return nullptr;
    HYXPaging paging;
    paging.addWhere(QStringLiteral("lower(bank.kode) ="), code.toLower());
    const QList<HYXEntity *> rows = findAll(&paging);
    if (rows.isEmpty())
        return nullptr;
    return static_cast<EntityBank *>(rows.first());
}
