#ifndef BUSINESSMEJA_H
#define BUSINESSMEJA_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperMeja;
class EntityMeja;

// The restaurant's tables; business name "Table".
class BusinessMeja : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { TAMBAH_MEJA = 0, UPDATE_MEJA = 1, DELETE_MEJA = 2 };
    Q_ENUM(PERMISSIONS)

    // The mapper stays the mapper registry's.
    BusinessMeja(QObject *parent, DataMapperMeja *mapper);

    // Null, with nothing filed, when no table has the code.
    EntityMeja *findByCode(const QString &code);
    QList<EntityMeja *> findAll(const QString &filter);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperMeja *m_mapper;
};

#endif
