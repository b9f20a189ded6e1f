#ifndef DATAMAPPERACCESS_H
#define DATAMAPPERACCESS_H

#include "appdatamapper.h"

#include <QList>

class DataMapperPermission;
class DataMapperUserGroup;
class EntityAccess;

// Table access: the grants of the user groups on the permissions.
class DataMapperAccess : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperAccess(QObject *parent, DataMapperPermission *permissionMapper, DataMapperUserGroup *groupMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    void bindInsertValues(QSqlQuery &query, HYXEntity *entity) override;
    void bindUpdateValues(QSqlQuery &query, HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // The first grant of that group on that permission, or null.
    EntityAccess *findByGroupAndPermission(int groupId, int permissionId);
    QList<EntityAccess *> findByGroup(int groupId);

private:
    void initMapping();
    void bindValues(QSqlQuery &query, HYXEntity *entity);

    DataMapperPermission *m_permissionMapper;
    DataMapperUserGroup *m_groupMapper;
};

#endif
