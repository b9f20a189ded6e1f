/*
 * Declares the migration that DataMapperJenisItem::getMigrations hands out. Its overrides give the
 * statement to run, the undo step, a description and the version.
 */
#ifndef DATAMAPPERJENISITEMMIGRATION11_H
#define DATAMAPPERJENISITEMMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: item-type codes become up to 20 characters long.
class DataMapperJenisItemMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperJenisItemMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
