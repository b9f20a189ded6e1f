#ifndef DATAMAPPERINVOICEMIGRATION11_H
#define DATAMAPPERINVOICEMIGRATION11_H

#include "hyxmigration.h"

// Version 1.1: a sale keeps the guest's name as long as its order does, so
// that every order can be billed.
class DataMapperInvoiceMigration11 : public HYXMigration
{
    Q_OBJECT

public:
    explicit DataMapperInvoiceMigration11(QObject *parent = nullptr);

    bool up() override;
    void down() override;
    QString description() override;
    double version() override;
};

#endif
