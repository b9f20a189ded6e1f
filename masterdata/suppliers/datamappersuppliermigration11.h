#ifndef DATAMAPPERSUPPLIERMIGRATION11_H
#define DATAMAPPERSUPPLIERMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: supplier codes hold up to 20 characters and are unique.
class DataMapperSupplierMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperSupplierMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
