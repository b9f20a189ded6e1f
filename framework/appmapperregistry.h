#ifndef APPMAPPERREGISTRY_H
#define APPMAPPERREGISTRY_H

#include "hyxmapperregistry.h"

class DataMapperAppConfig;
class DataMapperHistory;
class DataMapperKey;
class DataMapperUserGroup;
class DataMapperBusiness;
class DataMapperPermission;
class DataMapperAccess;
class DataMapperUser;

// Mappers of the application layer: configuration, history, running numbers, users and security.
// A module adds the factory of each of its classes at the class's place with
// addFactory before the first instance(); registrationOrder() names what was
// added in the order the objects are built.
class AppMapperRegistry : public HYXMapperRegistry
{
    Q_OBJECT

public:
    static AppMapperRegistry *instance();
    static void addFactory(const QString &name, int place, Factory factory);
    static QStringList registrationOrder();

    DataMapperAppConfig *getAppConfig() const;
    DataMapperHistory *getHistory() const;
    DataMapperKey *getKey() const;
    DataMapperUserGroup *getUserGroup() const;
    DataMapperBusiness *getBusiness() const;
    DataMapperPermission *getPermission() const;
    DataMapperAccess *getAccess() const;
    DataMapperUser *getUser() const;

private:
    explicit AppMapperRegistry(QObject *parent);
    static Factories &factories();
};

#endif
