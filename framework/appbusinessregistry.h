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
// Its objects are created in the order of registrationOrder(); a module adds
// the factories of its classes with addFactory before the first instance().
class AppBusinessRegistry : public HYXBusinessRegistry
{
    Q_OBJECT

public:
    static AppBusinessRegistry *instance();
    static void addFactory(const QString &name, Factory factory);
    static QStringList registrationOrder();

    BusinessConfiguration *getConfiguration() const;
    BusinessPermission *getPermission() const;
    BusinessUserAccess *getUserAccess() const;
    BusinessUser *getUser() const;
    BusinessKey *getKeyTable() const;
    BusinessUserGroup *getUserGroup() const;

private:
    explicit AppBusinessRegistry(QObject *parent);
    static QHash<QString, Factory> &factories();
};

#endif
