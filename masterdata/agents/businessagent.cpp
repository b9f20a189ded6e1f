/*
 * Agent business logic over DataMapperAgent. Each lookup runs through callMapper, tagged with its
 * operation name, and the three permission keys get readable, translated names.
 */
#include "businessagent.h"

#include "datamapperagent.h"
#include "entityagent.h"

BusinessAgent::BusinessAgent(QObject *parent, DataMapperAgent *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Agent"));
}

QString BusinessAgent::permissionName(int key) const
{
    // A key outside the enum falls past the switch and gets an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_AGENT:
        return tr("Insert agent");
    case UPDATE_AGENT:
        return tr("Update agent");
    case DELETE_AGENT:
        return tr("Delete agent");
    }
    return QString();
}

QList<EntityAgent *> BusinessAgent::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("findAll"), [&] { return m_mapper->search(filter); });
}

EntityAgent *BusinessAgent::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}
