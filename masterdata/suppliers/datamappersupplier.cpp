#include "datamappersupplier.h"

#include "datamapperbank.h"
#include "datamappersuppliermigration11.h"
#include "entitybank.h"
#include "entitysupplier.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperSupplier::DataMapperSupplier(QObject *parent, DataMapperBank *bankMapper)
    : AppDataMapper(parent)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("supplier"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperSupplier::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("supplier"));
    map->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(20) not null UNIQUE"), QStringLiteral("Kode"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(200) not null"), QStringLiteral("Nama"));
    map->addColumn(QStringLiteral("alamat"), QStringLiteral("varchar(500) not null"), QStringLiteral("Alamat"));
    map->addColumn(QStringLiteral("telp"), QStringLiteral("varchar(20) not null"), QStringLiteral("Telp"));
    map->addColumn(QStringLiteral("email"), QStringLiteral("varchar(255) not null"), QStringLiteral("Email"));
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("norek"), QStringLiteral("varchar(20)  null"), QStringLiteral("NoRek"));
    map->addColumn(QStringLiteral("norek_atasnama"), QStringLiteral("varchar(200) null"),
                   QStringLiteral("NoRekAtasNama"));
    map->addColumn(QStringLiteral("notes"), QStringLiteral("varchar(500) null"), QStringLiteral("Notes"));
    addJoin(QStringLiteral("Bank"), m_bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
}

bool DataMapperSupplier::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperSupplier::createEntity()
{
    return new EntitySupplier(getEntityParent());
}

QList<HYXMigration *> DataMapperSupplier::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperSupplierMigration11(nullptr)};
}

HYXEntity *DataMapperSupplier::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    // A row without an account reads as no account.
    static_cast<EntitySupplier *>(entity)->setBank(static_cast<EntityBank *>(m_bankMapper->load(query)));
    return entity;
}

EntitySupplier *DataMapperSupplier::findByCode(const QString &code)
{
    return static_cast<EntitySupplier *>(
        findFirstWhere(QStringLiteral("lower(supplier.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntitySupplier *> DataMapperSupplier::search(const QString &filter)
{
    return searchCodeOrName(filter, filter);
}

QList<EntitySupplier *> DataMapperSupplier::search(HYXPaging *criteria)
{
    const QString kode = criteria ? criteria->valueOf(QStringLiteral("kode")) : QString();
    const QString nama = criteria ? criteria->valueOf(QStringLiteral("nama")) : QString();
    return searchCodeOrName(kode, nama);
}

QList<EntitySupplier *> DataMapperSupplier::searchCodeOrName(const QString &kode, const QString &nama)
{
    HYXPaging paging;
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(supplier.kode) like"), containsPattern(kode.toLower()));
    paging.addWhere(QStringLiteral("lower(supplier.nama) like"), containsPattern(nama.toLower()));
    paging.addOrder(QStringLiteral("supplier.nama"), QStringLiteral("asc"));
    paging.addOrder(QStringLiteral("supplier.id"), QStringLiteral("asc"));
    QList<EntitySupplier *> suppliers;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        suppliers.append(static_cast<EntitySupplier *>(row));
    return suppliers;
}
