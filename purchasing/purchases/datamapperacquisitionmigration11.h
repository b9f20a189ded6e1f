/*
 * Declares the acquisition po_id migration, which adds only a description to
 * PurchaseOrderLinkMigration.
 */
#ifndef DATAMAPPERACQUISITIONMIGRATION11_H
#define DATAMAPPERACQUISITIONMIGRATION11_H

#include "purchaseorderlinkmigration.h"

class DataMapperAcquisitionMigration11 : public PurchaseOrderLinkMigration
{
    Q_OBJECT

public:
    explicit DataMapperAcquisitionMigration11(QObject *parent = nullptr);

    QString description() override;
};

#endif
