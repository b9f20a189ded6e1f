/*
 * Maps the satuan table, with a unique name and a code. The table is created from the column map,
 * and rows become EntitySatuan through createEntity. getMigrations supplies the step that widens
 * the code column. There are two queries: an exact code lookup that ignores case, and a contains
 * search over code or name, ordered by name.
 */
#include "datamappersatuan.h"

#include "datamappersatuanmigration11.h"
#include "entitysatuan.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperSatuan::DataMapperSatuan(QObject *parent)
    : AppDataMapper(parent)
{
    // The mapper registry finds this mapper under this name (see getSatuan).
    setName(QStringLiteral("satuan"));
    setMetaDataMap(new HYXMetaDataMap(this));
    getMetaDataMap()->setTableName(QStringLiteral("satuan"));
    // Here the name is the unique column, unlike jenis_item where the code is; the code column
    // takes duplicates.
    getMetaDataMap()->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(%1) not null UNIQUE").arg(NameLength),
                                QStringLiteral("Nama"), QT_TRANSLATE_NOOP("HYXColumnMap", "The name"));
    getMetaDataMap()->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(%1) not null").arg(CodeLength),
                                QStringLiteral("Kode"), QT_TRANSLATE_NOOP("HYXColumnMap", "The code"));
}

bool DataMapperSatuan::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperSatuan::createEntity()
{
    return new EntitySatuan(getEntityParent());
}

QList<HYXMigration *> DataMapperSatuan::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperSatuanMigration11(nullptr)};
}

EntitySatuan *DataMapperSatuan::findByCode(const QString &code)
{
    // Both sides are lower-cased; codes may repeat, so only the first matching row is returned.
    return static_cast<EntitySatuan *>(
        findFirstWhere(QStringLiteral("lower(kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntitySatuan *> DataMapperSatuan::search(const QString &filter)
{
    const QString pattern = containsPattern(filter);
    HYXPaging paging;
    // MatchAny joins the two conditions with OR, so a match in either the code or the name is
    // enough.
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(kode) like"), pattern);
    paging.addWhere(QStringLiteral("lower(nama) like"), pattern);
    paging.addOrder(QStringLiteral("nama"), QStringLiteral("asc"));
    QList<EntitySatuan *> units;
    // Rows come from createEntity, so each one is an EntitySatuan and the static_cast holds.
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        units.append(static_cast<EntitySatuan *>(row));
    return units;
}
