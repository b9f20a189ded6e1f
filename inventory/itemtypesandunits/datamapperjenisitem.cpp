/*
 * Maps the jenis_item table, with a unique code and a name. The table is created from the column
 * map, and rows become EntityJenisItem through createEntity. getMigrations supplies the step that
 * widens the code column. There are two queries: an exact code lookup that ignores case, and a
 * contains search over code or name, ordered by name.
 */
#include "datamapperjenisitem.h"

#include "datamapperjenisitemmigration11.h"
#include "entityjenisitem.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperJenisItem::DataMapperJenisItem(QObject *parent)
    : AppDataMapper(parent)
{
    // The mapper registry finds this mapper under this name (see getJenisItem).
    setName(QStringLiteral("jenis item"));
    setMetaDataMap(new HYXMetaDataMap(this));
    getMetaDataMap()->setTableName(QStringLiteral("jenis_item"));
    // The code is unique in the database. CodeLength is 20, the same width Migration11 gives
    // existing tables.
    getMetaDataMap()->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null UNIQUE").arg(CodeLength),
                                QStringLiteral("Kode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The code"));
    getMetaDataMap()->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                                QStringLiteral("Nama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The name"));
}

bool DataMapperJenisItem::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperJenisItem::createEntity()
{
    return new EntityJenisItem(getEntityParent());
}

QList<HYXMigration *> DataMapperJenisItem::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperJenisItemMigration11(nullptr)};
}

EntityJenisItem *DataMapperJenisItem::findByCode(const QString &code)
{
    // Both sides are lower-cased, so "ABC" finds a row stored as "abc"; with more than one match,
    // only the first row is returned.
    return static_cast<EntityJenisItem *>(
        findFirstWhere(QStringLiteral("lower(kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityJenisItem *> DataMapperJenisItem::search(const QString &filter)
{
    const QString pattern = containsPattern(filter);
    HYXPaging paging;
    // MatchAny joins the two conditions with OR, so a match in either the code or the name is
    // enough.
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(kode) like"), pattern);
    paging.addWhere(QStringLiteral("lower(nama) like"), pattern);
    paging.addOrder(QStringLiteral("nama"), QStringLiteral("asc"));
    QList<EntityJenisItem *> types;
    // Rows come from createEntity, so each one is an EntityJenisItem and the static_cast holds.
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        types.append(static_cast<EntityJenisItem *>(row));
    return types;
}
