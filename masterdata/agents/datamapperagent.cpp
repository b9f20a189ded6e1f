/*
 * Maps the agent table through PayeeDataMapper, which is given the account mapper so each agent's
 * linked account can be read. It also adds the required numeric commission column, bound to the
 * CommisionPerc property.
 */
#include "datamapperagent.h"

#include "datamapperagentmigration11.h"
#include "entityagent.h"
#include "hyxmetadatamap.h"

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
    // Only the version 1.1 migration is listed, and it is created with no parent.
    return {new DataMapperAgentMigration11(nullptr)};
}

EntityAgent *DataMapperAgent::findByCode(const QString &code)
{
    return static_cast<EntityAgent *>(findContactByCode(code));
}

QList<EntityAgent *> DataMapperAgent::search(const QString &filter)
{
    return typed<EntityAgent>(findByCodeOrName(filter, filter, {QStringLiteral("agent.kode")}));
}
