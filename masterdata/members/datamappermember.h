#ifndef DATAMAPPERMEMBER_H
#define DATAMAPPERMEMBER_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityMember;

// Table member.
class DataMapperMember : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperMember(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // The member whose code matches without regard to case, or null.
    EntityMember *findByCode(const QString &code);
    // Members whose lower-cased code or name is like %filter%, by id. The
    // filter is used as given.
    QList<EntityMember *> search(const QString &filter);

private:
    void initMapping();
};

#endif
