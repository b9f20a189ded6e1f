#ifndef BUSINESSEMPLOYEE_H
#define BUSINESSEMPLOYEE_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperEmployee;
class EntityEmployee;

// The serving staff; business name "Employee".
class BusinessEmployee : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { TAMBAH_EMPLOYEE = 0, UPDATE_EMPLOYEE = 1, DELETE_EMPLOYEE = 2 };
    Q_ENUM(PERMISSIONS)

    // The mapper stays the mapper registry's.
    BusinessEmployee(QObject *parent, DataMapperEmployee *mapper);

    QList<EntityEmployee *> findAll(const QString &filter);
    // Null, with nothing filed, when no employee has the code.
    EntityEmployee *findByCode(const QString &code);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperEmployee *m_mapper;
};

#endif
