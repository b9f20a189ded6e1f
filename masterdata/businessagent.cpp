/*
 * Agent business logic over DataMapperAgent. It builds the permission list and forwards lookups to
 * the mapper, adding any mapper error to this object's errors under the operation name.
 */
#include "businessagent.h"

#include "datamapperagent.h"
#include "entityagent.h"
#include "entitypermission.h"

BusinessAgent::BusinessAgent(QObject *parent, DataMapperAgent *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Agent"));
}

QList<EntityPermission *> *BusinessAgent::permissions()
{
    // Each call allocates a new list and new entries, with ids from the PERMISSIONS enum and
    // translated labels.
    return new QList<EntityPermission *>{new EntityPermission(TAMBAH_AGENT, tr("Insert agent")),
                                         new EntityPermission(UPDATE_AGENT, tr("Update agent")),
                                         new EntityPermission(DELETE_AGENT, tr("Delete agent"))};
}

QList<EntityAgent *> BusinessAgent::findAll(const QString &filter)
{
    // A text left by an earlier failure must not be taken for this one's.
    m_mapper->clearError();
    const QList<EntityAgent *> agents = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findAll"), m_mapper->takeError());
    return agents;
}

EntityAgent *BusinessAgent::findByCode(const QString &code)
{
    m_mapper->clearError();
    // Cleared for the same reason as in findAll, so a null result with no error means no agent has
    // the code.
    EntityAgent *agent = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return agent;
}
