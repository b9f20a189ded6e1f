/*
 * Declares the version 1.1 migration of table bank, with the up, down, description and version
 * hooks its base class calls.
 */
#ifndef DATAMAPPERBANKMIGRATION11_H
#define DATAMAPPERBANKMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: account codes grow to 20 characters.
class DataMapperBankMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperBankMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
