#ifndef BUSINESSUSER_H
#define BUSINESSUSER_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class BusinessUserAccess;
class DataMapperUser;
class EntityUser;

// The users and the login check.
class BusinessUser : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { CREATE_USER = 0, UPDATE_USER = 1, DELETE_USER = 2 };
    Q_ENUM(PERMISSIONS)

    BusinessUser(QObject *parent, DataMapperUser *mapper, BusinessUserAccess *access);

    // Null when no user has exactly that name (nothing is filed: a free
    // name is no failure) or when the lookup fails (the driver's text is
    // filed under "username").
    EntityUser *findByUsername(const QString &username);
    // On success the context holds a copy of the user and its group's grants.
    bool login(const QString &username, const QString &password);
    // Records the currency of the configured locale with the new user.
    bool insert(HYXEntity *entity) override;
    QList<EntityUser *> findAll(const QString &filter);
    QList<QSharedPointer<EntityUser>> findAllShared(const QString &filter);

protected:
    QString permissionName(int key) const override;

private:
    DataMapperUser *m_mapper;
    BusinessUserAccess *m_access;
};

#endif
