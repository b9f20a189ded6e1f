#ifndef DATAMAPPERPURCHASEORDER_H
#define DATAMAPPERPURCHASEORDER_H

#include "appdatamapper.h"
#include "hyxentity.h"
#include "paymentwrite.h"

#include <QHash>
#include <QList>
#include <QString>

class DataMapperBank;
class DataMapperItem;
class DataMapperKey;
class DataMapperPurchaseOrderDetail;
class DataMapperSupplier;
class EntityPurchaseOrder;
class EntityPurchaseOrderDetail;
struct PurchaseOrderFilter;

// Table purchase_order: purchase orders, each read with its supplier and
// its accounts-payable account; its line mapper keeps purchase_order_detail.
// An order is written with its lines in one transaction, all or nothing; a
// new order draws its "PO" number inside it, whatever number it held.
class DataMapperPurchaseOrder : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperPurchaseOrder(QObject *parent, DataMapperSupplier *supplierMapper, DataMapperBank *bankMapper,
                            DataMapperKey *keyMapper, DataMapperItem *itemMapper);

    // The order with its lines, or null.
    HYXEntity *find(int id) override;
    bool insert(HYXEntity *entity) override;
    // The header (version-checked, number kept), its lines (new ones
    // inserted, stored ones updated) and the stored removed lines deleted.
    bool update(HYXEntity *entity) override;
    // alongside runs inside the order's transaction once its rows are
    // written (PaymentWrite::Step).
    bool update(EntityPurchaseOrder *order, const PaymentWrite::Step &alongside = {});
    // The stored lines (whatever the order holds in memory) and the header,
    // version-checked.
    bool remove(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the headers' first; both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    QList<HYXMigration *> getMigrations() override;

    DataMapperPurchaseOrderDetail *getDetailMapper() const { return m_detailMapper; }

    QList<EntityPurchaseOrderDetail *> findDetailsByPurchaseOrderId(int purchaseOrderId);
    // The order of that number, with its lines, or null.
    EntityPurchaseOrder *findByNo(const QString &no);
    // The orders of the filter, without their lines: oldest first, or a
    // page of them newest first when the filter has paged criteria.
    QList<EntityPurchaseOrder *> search(const PurchaseOrderFilter &filter);
    // The supplier's orders that are neither cancelled nor closed and of
    // which something is still to come (beyond what the purchases other
    // than exceptPurchaseId received), without their lines, oldest first.
    QList<EntityPurchaseOrder *> findOpenBySupplierId(int supplierId, int exceptPurchaseId = HYXEntity::NoValue);
    // What is still to come of each line of the order, by line id: ordered
    // less what the purchases other than exceptPurchaseId received (below 0
    // when more came). False with the error set when the read fails.
    bool stillToCome(int purchaseOrderId, int exceptPurchaseId, QHash<int, int> *quantities);
    // Whether the order's purchases together received all of every line;
    // false with the error set when the read fails.
    bool isFullyReceived(int purchaseOrderId, bool *received);

private:
    // The index of the orders by date, which every range of them (the cash
    // book's too) reads.
    bool addDateIndex();
    // The stored lines made the order's; a failed read is this mapper's error.
    void loadLines(EntityPurchaseOrder *order);

    DataMapperSupplier *m_supplierMapper;
    DataMapperBank *m_bankMapper;
    DataMapperKey *m_keyMapper;
    DataMapperPurchaseOrderDetail *m_detailMapper;
};

#endif
