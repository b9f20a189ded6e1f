/*
 * Declares the version 1.1 migration of table business, whose down step undoes nothing.
 */
#ifndef DATAMAPPERBUSINESSMIGRATION11_H
#define DATAMAPPERBUSINESSMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: module names become unique.
class DataMapperBusinessMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperBusinessMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
