#ifndef DATAMAPPERPERMISSIONMIGRATION11_H
#define DATAMAPPERPERMISSIONMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: permission names become unique, and the printer permission
// gets its final name.
class DataMapperPermissionMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperPermissionMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
