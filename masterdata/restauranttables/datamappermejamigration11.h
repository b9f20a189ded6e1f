#ifndef DATAMAPPERMEJAMIGRATION11_H
#define DATAMAPPERMEJAMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: table codes become up to 20 characters long.
class DataMapperMejaMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperMejaMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
