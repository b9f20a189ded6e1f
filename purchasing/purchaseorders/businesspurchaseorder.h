#ifndef BUSINESSPURCHASEORDER_H
#define BUSINESSPURCHASEORDER_H

#include "hyxentity.h"
#include "purchasedocumentbusiness.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DataMapperAcquisition;
class DataMapperPurchaseOrder;
class EntityAcquisition;
class EntityPurchaseOrder;
class EntityPurchaseOrderDetail;
struct PurchaseOrderFilter;

// The purchase orders: goods ordered from a supplier. An order that goods
// were received against cannot be removed, nor change its supplier, nor can
// a line of it that goods were received against be removed; an order goes
// with its lines.
class BusinessPurchaseOrder : public PurchaseDocumentBusiness
{
    Q_OBJECT

public:
    enum PERMISSIONS {
        INSERT_PO = 0,
        UPDATE_PO = 1,
        DELETE_PO = 2,
        INSERT_PO_DETAIL = 3,
        UPDATE_PO_DETAIL = 4,
        DELETE_PO_DETAIL = 5
    };
    Q_ENUM(PERMISSIONS)

    BusinessPurchaseOrder(QObject *parent, DataMapperPurchaseOrder *orderMapper, DataMapperAcquisition *purchaseMapper);

    // Empties both order tables; the purchases received against orders go
    // with them (their foreign keys), and so do their stock-card rows. All
    // or nothing.
    bool clearTransactions() override;
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    // Refused while a purchase was received against the order; otherwise
    // the order and its stored lines, all or nothing.
    bool remove(HYXEntity *entity) override;

    EntityPurchaseOrder *findByNo(const QString &no);
    // The first purchase received against the order, or null.
    EntityAcquisition *isPurchased(int purchaseOrderId);
    // The supplier's open orders of which something is still to come for
    // the purchase (what the other purchases received counts).
    QList<EntityPurchaseOrder *> findOpenBySupplierId(int supplierId, int exceptPurchaseId = HYXEntity::NoValue);
    // Ordered less what the purchases other than exceptPurchaseId received,
    // by order line id; empty when the read failed (its message filed).
    QHash<int, int> stillToCome(int purchaseOrderId, int exceptPurchaseId);
    // Why the stored order keeps its supplier, naming the purchases received
    // against it; empty when it may change it (a new one may), and when the
    // read failed (its error filed).
    QString supplierKept(const EntityPurchaseOrder *order);
    // Whether all the order's purchases together received every line.
    bool isFullyReceived(int purchaseOrderId);
    QList<EntityPurchaseOrder *> findAll(const PurchaseOrderFilter &filter);
    QList<EntityPurchaseOrderDetail *> findDetailsByPurchaseOrderId(int purchaseOrderId);

protected:
    QString permissionName(int key) const override;

private:
    // The figures and lines a form would refuse, filed under the operation.
    bool check(const EntityPurchaseOrder *order, const QString &operation);
    // A removed line that a purchase received goods against stays: its
    // refusal names the purchase (the database would refuse it anyway).
    bool checkRemovedLines(const EntityPurchaseOrder *order, const QString &operation);
    // The checks and the write of a stored order, in the caller's
    // transaction.
    bool store(EntityPurchaseOrder *order, const QString &operation);
    // The refusal of a change of the order's supplier that the purchases
    // were received against.
    static QString supplierKeptText(const QString &order, const QStringList &purchases);

    DataMapperPurchaseOrder *m_mapper;
    DataMapperAcquisition *m_purchaseMapper;
};

#endif
