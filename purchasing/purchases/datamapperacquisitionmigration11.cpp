/*
 * Migration for acquisition: passes PurchaseOrderLinkMigration the table, its po_id column and the
 * purchase_order table it refers to.
 */
#include "datamapperacquisitionmigration11.h"

DataMapperAcquisitionMigration11::DataMapperAcquisitionMigration11(QObject *parent)
    : PurchaseOrderLinkMigration(parent, QStringLiteral("acquisition"), QStringLiteral("po_id"),
                                 QStringLiteral("purchase_order"))
{
}

QString DataMapperAcquisitionMigration11::description()
{
    return tr("add constraint foreign key po_id with table purchase_order");
}
