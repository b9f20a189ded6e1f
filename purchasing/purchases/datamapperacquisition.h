#ifndef DATAMAPPERACQUISITION_H
#define DATAMAPPERACQUISITION_H

#include "appdatamapper.h"
#include "paymentwrite.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DataMapperAcquisitionDetail;
class DataMapperBank;
class DataMapperItem;
class DataMapperKey;
class DataMapperPurchaseOrder;
class DataMapperSupplier;
class EntityAcquisition;
class EntityAcquisitionDetail;
class EntityItem;
class EntitySupplier;
struct PurchasesFilter;

// Table acquisition: purchases, each read with its supplier and its
// accounts-payable account; its line mapper keeps acquisition_detail and
// the stock-card rows of the lines. A purchase is written with its lines in
// one transaction, all or nothing; a new purchase without a number draws
// its "NB" number inside it. Removing a purchase removes its lines and
// their stock-card rows with it.
class DataMapperAcquisition : public AppDataMapper
{
    Q_OBJECT

public:
    DataMapperAcquisition(QObject *parent, DataMapperSupplier *supplierMapper, DataMapperKey *keyMapper,
                          DataMapperItem *itemMapper, DataMapperBank *bankMapper,
                          DataMapperPurchaseOrder *purchaseOrderMapper);

    // The purchase with its lines, or null.
    HYXEntity *find(int id) override;
    bool insert(HYXEntity *entity) override;
    // The header (version-checked, number kept), its lines (new ones
    // inserted, stored ones updated) and the stored removed lines deleted.
    bool update(HYXEntity *entity) override;
    // The stored lines (whatever the purchase holds in memory) and the
    // header, version-checked.
    bool remove(HYXEntity *entity) override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;
    // Both tables, the headers' first; both are always tried.
    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    // Those of both tables.
    QList<HYXMigration *> getMigrations() override;

    // alongside runs inside the purchase's transaction once its rows are
    // written (PaymentWrite::Step).
    bool insert(EntityAcquisition *purchase, const PaymentWrite::Step &alongside = {});
    bool update(EntityAcquisition *purchase, const PaymentWrite::Step &alongside = {});

    // The numbers of the purchase orders of another supplier that the
    // purchase or its lines name, read with every order it names locked
    // (for share) until the caller's transaction ends; false with the
    // mapper's error set when the read fails.
    bool ordersOfOtherSuppliers(const EntityAcquisition *purchase, QStringList *numbers);
    // What was received against an order line.
    struct Receipt
    {
        // The code of the line's item, the numbers of the purchases.
        QString itemCode;
        QStringList purchases;
    };
    // The receipts against each of the order lines that had any, by order
    // line id, the purchases in number order; false with the mapper's error
    // set when the read fails.
    bool receiptsOfOrderLines(const QList<int> &orderLines, QHash<int, Receipt> *receipts);
    // The numbers of the purchases received against the order (by the
    // purchase or its lines) of a supplier other than exceptSupplierId
    // (NoValue: of any); false with the mapper's error set when the read
    // fails.
    bool receivedAgainst(int purchaseOrderId, int exceptSupplierId, QStringList *numbers);

    // The purchase of that number (exactly as stored), with its lines, or null.
    EntityAcquisition *findByNo(const QString &no);
    // The same without its lines, for a document that only names it.
    EntityAcquisition *findHeaderByNo(const QString &no);
    QList<EntityAcquisitionDetail *> findDetailsByAcquisitionId(int acquisitionId);
    // The purchases of the filter, without their lines: oldest first, or a
    // page of them newest first when the filter has paged criteria.
    QList<EntityAcquisition *> search(const PurchasesFilter &filter);
    // The supplier's purchases not fully paid, the earliest due first.
    QList<EntityAcquisition *> getPendingInvoiceBySupplier(EntitySupplier *supplier);
    // The first purchase received against the order, or null.
    EntityAcquisition *findByPurchaseOrderId(int purchaseOrderId);
    // The quantity of the item received up to the end of the date, or
    // between the two dates (both included); 0 when none.
    int getQuantityAcq(const QDate &date, EntityItem *item);
    int getQuantityAcq(const QDate &startDate, const QDate &endDate, EntityItem *item);

    DataMapperAcquisitionDetail *getDetailMapper() const { return m_detailMapper; }
    DataMapperBank *getBankMapper() const { return m_bankMapper; }

private:
    // The stored lines made the purchase's; a failed read is this mapper's error.
    void loadLines(EntityAcquisition *purchase);

    DataMapperSupplier *m_supplierMapper;
    DataMapperKey *m_keyMapper;
    DataMapperBank *m_bankMapper;
    DataMapperAcquisitionDetail *m_detailMapper;
};

#endif
