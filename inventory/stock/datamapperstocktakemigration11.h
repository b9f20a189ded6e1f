#ifndef DATAMAPPERSTOCKTAKEMIGRATION11_H
#define DATAMAPPERSTOCKTAKEMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: stock takes take account codes of up to 20 characters.
class DataMapperStockTakeMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperStockTakeMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
