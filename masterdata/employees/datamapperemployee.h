#ifndef DATAMAPPEREMPLOYEE_H
#define DATAMAPPEREMPLOYEE_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityEmployee;

// Table employee. The sales invoices join it through this mapper.
class DataMapperEmployee : public AppDataMapper
{
    Q_OBJECT

public:
    explicit DataMapperEmployee(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Matches the code without regard to case; null when none has it.
    EntityEmployee *findByCode(const QString &code);
    // Employees whose lower-cased code or name is like %filter%, by id. The
    // filter is used as given.
    QList<EntityEmployee *> search(const QString &filter);
};

#endif
