/*
 * Business logic for the running-number rows. It names the one update permission and passes
 * searches and the largest-issued lookup to the key mapper through callMapper.
 */
#include "businesskey.h"

#include "datamapperkey.h"
#include "entitykey.h"

BusinessKey::BusinessKey(QObject *parent, DataMapperKey *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setName(QStringLiteral("KeyTable"));
    setDataMapper(mapper);
}

// Only UPDATE_KEY (2) has a display name; any other key gives an empty string.
QString BusinessKey::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case UPDATE_KEY:
        return QStringLiteral("Update Key");
    }
    return QString();
}

QList<EntityKey *> BusinessKey::findAll(const QString &text)
{
    // The mapper matches on the lower-cased key name and orders the rows by name.
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(text); });
}

bool BusinessKey::largestIssued(const QString &keyName, const QString &format, qint64 *largest)
{
    return callMapper(m_mapper, QStringLiteral("largestIssued"),
                      [&] { return m_mapper->largestIssued(keyName, format, largest); });
}
