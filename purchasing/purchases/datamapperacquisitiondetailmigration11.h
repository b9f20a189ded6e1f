/*
 * Declares that migration; its parent defaults to none, and the mapper creates it with nullptr.
 */
#ifndef DATAMAPPERACQUISITIONDETAILMIGRATION11_H
#define DATAMAPPERACQUISITIONDETAILMIGRATION11_H

#include "purchaseorderlinkmigration.h"

class DataMapperAcquisitionDetailMigration11 : public PurchaseOrderLinkMigration
{
    Q_OBJECT

public:
    explicit DataMapperAcquisitionDetailMigration11(QObject *parent = nullptr);

    QString description() override;
};

#endif
