/*
 * Member business logic over DataMapperMember: permissions, listing and lookup by code. Each
 * lookup clears the mapper's error first and afterwards adds any new one to this object's errors.
 * That way a reported error belongs to that call.
 */
#include "businessmember.h"

#include "datamappermember.h"
#include "entitymember.h"
#include "entitypermission.h"

BusinessMember::BusinessMember(QObject *parent, DataMapperMember *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Member"));
}

QList<EntityPermission *> *BusinessMember::permissions()
{
    // Each call returns a new list of new permission objects, with ids from the PERMISSIONS enum.
    return new QList<EntityPermission *>{new EntityPermission(TAMBAH_MEMBER, tr("Insert member")),
                                         new EntityPermission(UPDATE_MEMBER, tr("Update member")),
                                         new EntityPermission(DELETE_MEMBER, tr("Delete member"))};
}

QList<EntityMember *> BusinessMember::findAll(const QString &filter)
{
    // A text left by an earlier failure must not be taken for this one's.
    m_mapper->clearError();
    const QList<EntityMember *> members = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findAll"), m_mapper->takeError());
    return members;
}

EntityMember *BusinessMember::findByCode(const QString &code)
{
    // Cleared for the same reason as in findAll.
    m_mapper->clearError();
    EntityMember *member = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return member;
}
