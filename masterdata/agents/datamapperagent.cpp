#include "datamapperagent.h"

#include "datamapperagentmigration11.h"
#include "entityagent.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperAgent::DataMapperAgent(QObject *parent, DataMapperBank *bankMapper)
    : PayeeDataMapper(QStringLiteral("agent"), bankMapper, parent)
{
    getMetaDataMap()->addColumn(QStringLiteral("commision_perc"), QStringLiteral("numeric not NULL"),
                                QStringLiteral("CommisionPerc"));
}

HYXEntity *DataMapperAgent::createEntity()
{
    return new EntityAgent(getEntityParent());
}

QList<HYXMigration *> DataMapperAgent::getMigrations()
{
    return {new DataMapperAgentMigration11(nullptr)};
}

EntityAgent *DataMapperAgent::findByCode(const QString &code)
{
    return static_cast<EntityAgent *>(findContactByCode(code));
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
