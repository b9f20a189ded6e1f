#ifndef BUSINESSMEMBER_H
#define BUSINESSMEMBER_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperMember;
class EntityMember;

// The members: listing, lookup by code and the guarded add, edit and delete.
class BusinessMember : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { TAMBAH_MEMBER = 0, UPDATE_MEMBER = 1, DELETE_MEMBER = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessMember(QObject *parent, DataMapperMember *mapper);

    // Members whose code or name contains the filter; the columns are
    // compared lower-cased, the filter as given.
    QList<EntityMember *> findAll(const QString &filter);
    EntityMember *findByCode(const QString &code);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperMember *m_mapper;
};

#endif
