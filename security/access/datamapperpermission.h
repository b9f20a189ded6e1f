#ifndef DATAMAPPERPERMISSION_H
#define DATAMAPPERPERMISSION_H

#include "appdatamapper.h"

class DataMapperBusiness;
class EntityPermission;

// Table permissions, read together with the module each belongs to.
class DataMapperPermission : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperPermission(QObject *parent, DataMapperBusiness *businessMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    void bindInsertValues(QSqlQuery &query, HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    QList<HYXMigration *> getMigrations() override;

    // The permission of the module with that id and that key, or null; a
    // failing statement is not reported.
    EntityPermission *findByKey(int businessId, int key);
    // The permissions the group holds a grant on, each with its module, in
    // one statement.
    QList<EntityPermission *> findByGroup(int groupId);

    DataMapperBusiness *getBusinessMapper() const { return m_businessMapper; }

private:
    void initMapping();

    DataMapperBusiness *m_businessMapper;
};

#endif
