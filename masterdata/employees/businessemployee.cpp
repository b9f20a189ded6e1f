/*
 * Business logic for employees over their mapper. It names the three employee permissions and runs
 * the mapper's lookups through callMapper, each under an operation name.
 */
#include "businessemployee.h"

#include "datamapperemployee.h"
#include "entityemployee.h"

BusinessEmployee::BusinessEmployee(QObject *parent, DataMapperEmployee *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Employee"));
}

QString BusinessEmployee::permissionName(int key) const
{
    // Keys outside the three permissions give an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_EMPLOYEE:
        return tr("Insert Employee");
    case UPDATE_EMPLOYEE:
        return tr("Update Employee");
    case DELETE_EMPLOYEE:
        return tr("Delete Employee");
    }
    return QString();
}

QList<EntityEmployee *> BusinessEmployee::findAll(const QString &filter)
{
    // The filter goes to the mapper's search, which matches it against the code and the name.
    return callMapper(m_mapper, QStringLiteral("findAll"), [&] { return m_mapper->search(filter); });
}

EntityEmployee *BusinessEmployee::findByCode(const QString &code)
{
    return callMapper(m_mapper, QStringLiteral("findByCode"), [&] { return m_mapper->findByCode(code); });
}
