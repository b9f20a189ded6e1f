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
// Its objects are created in the order of registrationOrder(); a module adds
// the factories of its classes with addFactory before the first instance().
class AppMapperRegistry : public HYXMapperRegistry
{
    Q_OBJECT

public:
    static AppMapperRegistry *instance();
    static void addFactory(const QString &name, Factory factory);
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
    static QHash<QString, Factory> &factories();
};

#endif
