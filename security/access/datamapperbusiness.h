#ifndef DATAMAPPERBUSINESS_H
#define DATAMAPPERBUSINESS_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityBusiness;

// Table business: one row per module, named by its business name.
class DataMapperBusiness : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperBusiness(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Exact match, letter case and blanks included.
    EntityBusiness *findByName(const QString &name);

private:
    void initMapping();
};

#endif
