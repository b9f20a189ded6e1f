#include "datamapperbank.h"

#include "datamapperbankmigration11.h"
#include "entitybank.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"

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
    // Lower-cased here: the account lookup boxes pass the text as typed.
    const QString text = filter.toLower();
    return typed<EntityBank>(findByCodeOrName(text, text, {QStringLiteral("bank.id")}));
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
