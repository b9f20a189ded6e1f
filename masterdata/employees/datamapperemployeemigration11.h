#ifndef DATAMAPPEREMPLOYEEMIGRATION11_H
#define DATAMAPPEREMPLOYEEMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: employee codes become up to 20 characters long.
class DataMapperEmployeeMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperEmployeeMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
