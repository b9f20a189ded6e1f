/*
 * Member business object that hands lookups to the member mapper through callMapper, giving an
 * operation name with each call, and labels the three member permissions.
 */
#include "businessmember.h"

#include "datamappermember.h"
#include "entitymember.h"

BusinessMember::BusinessMember(QObject *parent, DataMapperMember *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Member"));
}

QString BusinessMember::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_MEMBER:
        return tr("Insert member");
    case UPDATE_MEMBER:
        return tr("Update member");
    case DELETE_MEMBER:
        return tr("Delete member");
    }
    // A key outside the enum gets an empty label.
    return QString();
}

QList<EntityMember *> BusinessMember::findAll(const QString &filter)
{
    // The filter goes to the mapper's search, which matches it against both code and name.
    return callMapper(m_mapper, QStringLiteral("findAll"), [&] { return m_mapper->search(filter); });
}

EntityMember *BusinessMember::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}
