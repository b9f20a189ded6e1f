#ifndef DATAMAPPERSATUANMIGRATION11_H
#define DATAMAPPERSATUANMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: unit codes become up to 20 characters long.
class DataMapperSatuanMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperSatuanMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
