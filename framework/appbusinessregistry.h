#ifndef APPBUSINESSREGISTRY_H
#define APPBUSINESSREGISTRY_H

#include "hyxbusinessregistry.h"

class BusinessConfiguration;
class BusinessPermission;
class BusinessUserAccess;
class BusinessUser;
class BusinessKey;
class BusinessUserGroup;

// Business objects of the application layer.
// A module adds the factory of each of its classes at the class's place with
// addFactory before the first instance(); registrationOrder() names what was
// added in the order the objects are built.
class AppBusinessRegistry : public HYXBusinessRegistry
{
    Q_OBJECT

public:
    static AppBusinessRegistry *instance();
    static void addFactory(const QString &name, int place, Factory factory);
    static QStringList registrationOrder();

    BusinessConfiguration *getConfiguration() const;
    BusinessPermission *getPermission() const;
    BusinessUserAccess *getUserAccess() const;
    BusinessUser *getUser() const;
    BusinessKey *getKeyTable() const;
    BusinessUserGroup *getUserGroup() const;

private:
    explicit AppBusinessRegistry(QObject *parent);
    static Factories &factories();
};

#endif
