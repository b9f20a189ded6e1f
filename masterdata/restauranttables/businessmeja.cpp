/*
 * Business rules for restaurant tables: it names the three permission keys and routes both lookups
 * through callMapper to the mapper it holds from construction.
 */
#include "businessmeja.h"

#include "datamappermeja.h"
#include "entitymeja.h"

BusinessMeja::BusinessMeja(QObject *parent, DataMapperMeja *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Table"));
}

QString BusinessMeja::permissionName(int key) const
{
    // Any key outside the enum falls through to an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_MEJA:
        return QStringLiteral("Add table");
    case UPDATE_MEJA:
        return QStringLiteral("Update table");
    case DELETE_MEJA:
        return QStringLiteral("Delete table");
    }
    return QString();
}

EntityMeja *BusinessMeja::findByCode(const QString &code)
{
    // The lambda captures code by reference, so callMapper must run it before this method returns.
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}

QList<EntityMeja *> BusinessMeja::findAll(const QString &filter)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}
