#ifndef DATAMAPPERJENISITEM_H
#define DATAMAPPERJENISITEM_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityJenisItem;

// Table jenis_item: item types. Items refer to a row by id (item.jenis).
class DataMapperJenisItem : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the code and the name keep.
    static constexpr int CodeLength = 20;
    static constexpr int NameLength = 200;

    explicit DataMapperJenisItem(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Matches the code without regard to case; null when none has it.
    EntityJenisItem *findByCode(const QString &code);
    // Item types whose lower-cased code or name is like %filter%, by name.
    // The filter is used as given; callers lower-case it.
    QList<EntityJenisItem *> search(const QString &filter);
};

#endif
