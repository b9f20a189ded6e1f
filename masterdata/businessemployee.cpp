/*
 * Employee business logic over DataMapperEmployee: a fixed three-entry permission list, plus
 * listing and lookup by code. Any error the mapper reports after a call is added to this object's
 * errors, tagged findAll or findByCode.
 */
#include "businessemployee.h"

#include "datamapperemployee.h"
#include "entityemployee.h"
#include "entitypermission.h"

BusinessEmployee::BusinessEmployee(QObject *parent, DataMapperEmployee *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setDataMapper(mapper);
    setName(QStringLiteral("Employee"));
}

QList<EntityPermission *> *BusinessEmployee::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(TAMBAH_EMPLOYEE, tr("Insert Employee")),
                                         new EntityPermission(UPDATE_EMPLOYEE, tr("Update Employee")),
                                         new EntityPermission(DELETE_EMPLOYEE, tr("Delete Employee"))};
}

QList<EntityEmployee *> BusinessEmployee::findAll(const QString &filter)
{
    const QList<EntityEmployee *> employees = m_mapper->search(filter);
    if (m_mapper->hasError())
        addError(QStringLiteral("findAll"), m_mapper->takeError());
    return employees;
}

EntityEmployee *BusinessEmployee::findByCode(const QString &code)
{
    // A null result can mean that no employee has the code or that the query failed; the error
    // list tells the two apart.
    EntityEmployee *employee = m_mapper->findByCode(code);
    if (m_mapper->hasError())
        addError(QStringLiteral("findByCode"), m_mapper->takeError());
    return employee;
}
