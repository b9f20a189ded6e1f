#include "businesskey.h"

#include "datamapperkey.h"
#include "entitykey.h"
#include "entitypermission.h"

BusinessKey::BusinessKey(QObject *parent, DataMapperKey *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setName(QStringLiteral("KeyTable"));
    setDataMapper(mapper);
}

QList<EntityPermission *> *BusinessKey::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(UPDATE_KEY, QStringLiteral("Update Key"))};
}

QList<EntityKey *> BusinessKey::findAll(const QString &text)
{
    const QList<EntityKey *> keys = m_mapper->search(text);
    if (m_mapper->hasError())
        addError(QStringLiteral("findall"), m_mapper->takeError());
    return keys;
}
