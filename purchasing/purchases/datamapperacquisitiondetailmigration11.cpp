/*
 * Migration for acquisition_detail: passes PurchaseOrderLinkMigration the table, its po_detail_id
 * column and the purchase_order_detail table it refers to.
 */
#include "datamapperacquisitiondetailmigration11.h"

DataMapperAcquisitionDetailMigration11::DataMapperAcquisitionDetailMigration11(QObject *parent)
    : PurchaseOrderLinkMigration(parent, QStringLiteral("acquisition_detail"), QStringLiteral("po_detail_id"),
                                 QStringLiteral("purchase_order_detail"))
{
}

QString DataMapperAcquisitionDetailMigration11::description()
{
    return tr("add constraint foreign key po_detail_id with table purchase_order_detail");
}
