#ifndef DATAMAPPERSATUAN_H
#define DATAMAPPERSATUAN_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntitySatuan;

// Table satuan: units of measure. Items refer to a row by id (item.satuan).
class DataMapperSatuan : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the code and the name keep.
    static constexpr int CodeLength = 20;
    static constexpr int NameLength = 200;

    explicit DataMapperSatuan(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Matches the code without regard to case; null when none has it.
    EntitySatuan *findByCode(const QString &code);
    // Units whose lower-cased code or name is like %filter%, by name.
    // The filter is used as given; callers lower-case it.
    QList<EntitySatuan *> search(const QString &filter);
};

#endif
