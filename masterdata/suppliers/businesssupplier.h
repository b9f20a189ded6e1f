#ifndef BUSINESSSUPPLIER_H
#define BUSINESSSUPPLIER_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperSupplier;
class EntitySupplier;

// The suppliers: listing, the lookup box's search, lookup by code and the
// guarded add, edit and delete.
class BusinessSupplier : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { TAMBAH_SUPPLIER = 0, UPDATE_SUPPLIER = 1, DELETE_SUPPLIER = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessSupplier(QObject *parent, DataMapperSupplier *mapper);

    // Suppliers whose code or name contains the filter in any letter case,
    // by name.
    QList<EntitySupplier *> findAll(const QString &filter);
    EntitySupplier *findByCode(const QString &code);
    // Suppliers whose code or name contains the text in any letter case, by
    // name. Files nothing: a failed query gives an empty list.
    QList<EntitySupplier *> search(const QString &filter);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperSupplier *m_mapper;
};

#endif
