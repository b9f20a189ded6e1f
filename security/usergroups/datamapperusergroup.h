#ifndef DATAMAPPERUSERGROUP_H
#define DATAMAPPERUSERGROUP_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityUserGroup;

// Table user_group. The same instance is the join mapper of the users and
// access mappers.
class DataMapperUserGroup : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters a group's name keeps.
    static constexpr int NameLength = 200;

    explicit DataMapperUserGroup(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;

    // Matches the name without regard to case.
    EntityUserGroup *findByName(const QString &name);
    // Groups whose lower-cased name is like %filter%, sorted by name; callers
    // pass the filter lower-cased or empty.
    QList<EntityUserGroup *> search(const QString &filter);

private:
    void initMapping();
};

#endif
