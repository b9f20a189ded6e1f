#include "datamapperagent.h"

#include "datamapperagentmigration11.h"
#include "datamapperbank.h"
#include "entityagent.h"
#include "entitybank.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperAgent::DataMapperAgent(QObject *parent, DataMapperBank *bankMapper)
    : AppDataMapper(parent)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("agent"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperAgent::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("agent"));
    map->addColumn(QStringLiteral("kode"), QStringLiteral("varchar(20) not null UNIQUE"), QStringLiteral("Kode"));
    map->addColumn(QStringLiteral("nama"), QStringLiteral("varchar(200) not null"), QStringLiteral("Nama"));
    map->addColumn(QStringLiteral("alamat"), QStringLiteral("varchar(500) not null"), QStringLiteral("Alamat"));
    map->addColumn(QStringLiteral("telp"), QStringLiteral("varchar(20) not null"), QStringLiteral("Telp"));
    map->addColumn(QStringLiteral("email"), QStringLiteral("varchar(255) not null"), QStringLiteral("Email"));
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("norek"), QStringLiteral("varchar(20)  null"), QStringLiteral("NoRek"));
    map->addColumn(QStringLiteral("norek_atasnama"), QStringLiteral("varchar(200)  null"),
                   QStringLiteral("NoRekAtasNama"));
    map->addColumn(QStringLiteral("notes"), QStringLiteral("varchar(500)  null"), QStringLiteral("Notes"));
    map->addColumn(QStringLiteral("commision_perc"), QStringLiteral("numeric not NULL"),
                   QStringLiteral("CommisionPerc"));
    addJoin(QStringLiteral("Bank"), m_bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
}

bool DataMapperAgent::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperAgent::createEntity()
{
    return new EntityAgent(getEntityParent());
}

QList<HYXMigration *> DataMapperAgent::getMigrations()
{
    return {new DataMapperAgentMigration11(nullptr)};
}

HYXEntity *DataMapperAgent::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    // A row without an account reads as no account.
    static_cast<EntityAgent *>(entity)->setBank(static_cast<EntityBank *>(m_bankMapper->load(query)));
    return entity;
}

EntityAgent *DataMapperAgent::findByCode(const QString &code)
{
    return static_cast<EntityAgent *>(
        findFirstWhere(QStringLiteral("lower(agent.kode) = :code"), {{QStringLiteral(":code"), code.toLower()}}));
}

QList<EntityAgent *> DataMapperAgent::search(const QString &filter)
{
    const QString pattern = containsPattern(filter);
    HYXPaging paging;
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(agent.kode) like"), pattern);
    paging.addWhere(QStringLiteral("lower(agent.nama) like"), pattern);
    QList<EntityAgent *> agents;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        agents.append(static_cast<EntityAgent *>(row));
    return agents;
}
