#ifndef DATAMAPPERMEJA_H
#define DATAMAPPERMEJA_H

#include "appdatamapper.h"

#include <QList>
#include <QString>

class EntityMeja;

// Table meja: the restaurant's tables. Dine-in orders refer to a row by id.
class DataMapperMeja : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the code and the name keep.
    static constexpr int CodeLength = 20;
    static constexpr int NameLength = 50;

    explicit DataMapperMeja(QObject *parent = nullptr);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    // Matches the code without regard to case; null when none has it.
    EntityMeja *findByCode(const QString &code);
    // Tables whose lower-cased code or name is like %filter%, by name.
    QList<EntityMeja *> search(const QString &filter);
};

#endif
