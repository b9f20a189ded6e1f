/*
 * Validates and writes purchase orders through the order mapper, and asks the purchase mapper
 * about goods received against an order or its lines. Insert and update run inside inTransaction.
 * The figure and line checks come first. An update also refuses removed lines that a purchase
 * received against. The mapper then writes the header and lines, with a step that can refuse the
 * write when receivedAgainst names purchases. Remove is refused while any purchase references the
 * order. The read methods wrap each mapper call in callMapper under an operation name, which files
 * a failing mapper's error there.
 */
#include "businesspurchaseorder.h"

#include "datamapperacquisition.h"
#include "datamapperpurchaseorder.h"
#include "datamapperpurchaseorderdetail.h"
#include "entityacquisition.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "purchasefigures.h"
#include "purchaseorderfilter.h"

#include <QHash>
#include <QStringList>

#include <memory>

BusinessPurchaseOrder::BusinessPurchaseOrder(QObject *parent, DataMapperPurchaseOrder *orderMapper,
                                             DataMapperAcquisition *purchaseMapper)
    : PurchaseDocumentBusiness(parent)
    , m_mapper(orderMapper)
    , m_purchaseMapper(purchaseMapper)
{
    setDataMapper(orderMapper);
    setName(QStringLiteral("Purchase Order"));
}

QString BusinessPurchaseOrder::permissionName(int key) const
{
    // Keys outside the six enum values match no case and fall through to an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_PO:
        return tr("Insert PO");
    case UPDATE_PO:
        return tr("Update PO");
    case DELETE_PO:
        return tr("Delete PO");
    case INSERT_PO_DETAIL:
        return tr("Insert PO Detail");
    case UPDATE_PO_DETAIL:
        return tr("Update PO Detail");
    case DELETE_PO_DETAIL:
        return tr("Delete PO Detail");
    }
    return QString();
}

bool BusinessPurchaseOrder::check(const EntityPurchaseOrder *order, const QString &operation)
{
    // Both checks run before their results are combined, so a form sees the line refusals even
    // when the figures already failed; a short-circuit would hide them.
    const bool figures = checkFigures(PurchaseFigures::of(order), operation);
    // The lines' quantity and unit price are read from their "Jumlah" and "Price" properties.
    const bool lines = checkLines(entitiesOf(order->getDetails()), "Jumlah", "Price", operation);
    return figures && lines;
}

bool BusinessPurchaseOrder::insert(HYXEntity *entity)
{
    const QString operation = QStringLiteral("insert");
    return inTransaction(operation, [&] {
        // The && short-circuit means the row is written only once check has passed, inside the
        // same transaction.
        return check(static_cast<EntityPurchaseOrder *>(entity), operation) && HYXBusinessLogic::insert(entity);
    });
}

bool BusinessPurchaseOrder::update(HYXEntity *entity)
{
    const QString operation = QStringLiteral("update");
    // Update goes through store so the checks and the mapper's write share this one transaction.
    return inTransaction(operation, [&] { return store(static_cast<EntityPurchaseOrder *>(entity), operation); });
}

bool BusinessPurchaseOrder::store(EntityPurchaseOrder *order, const QString &operation)
{
    if (!check(order, operation))
        return false;
    // A refused removed line stops the update before any row is written.
    if (!checkRemovedLines(order, operation))
        return false;
    // Once the header's write holds the order's row, which a purchase
    // received against it locks first: the purchases that were received
    // against it keep it their supplier's.
    const PaymentWrite::Step suppliers = [this, order](DocumentWrite &write, QString *error) {
        // When the line writes already failed, the step adds nothing and leaves that failure to
        // the write.
        if (write.linesFailed())
            return true;
        QStringList purchases;
        // An order without a supplier passes NoValue as the supplier id.
        const int supplierId = order->getSupplier() ? order->getSupplier()->getId() : int(HYXEntity::NoValue);
        if (!m_purchaseMapper->receivedAgainst(order->getId(), supplierId, &purchases)) {
            *error = m_purchaseMapper->takeError();
            return false;
        }
        // Nothing found lets the write go on; any purchase named turns into the refusal text, and
        // returning false fails the update.
        if (purchases.isEmpty())
            return true;
        *error = supplierKeptText(order->getNo(), purchases);
        return false;
    };
    return callMapper(m_mapper, operation, [&] { return m_mapper->update(order, suppliers); });
}

QString BusinessPurchaseOrder::supplierKeptText(const QString &order, const QStringList &purchases)
{
    return tr("The supplier of purchase order %1 cannot be changed, as these purchases of its supplier were received "
              "against it: %2.")
        .arg(order, purchases.join(QLatin1String(", ")));
}

QString BusinessPurchaseOrder::supplierKept(const EntityPurchaseOrder *order)
{
    // A null or never-stored order can have nothing received against it, so no read is made.
    if (!order || order->getId() == HYXEntity::NoValue)
        return QString();
    QStringList purchases;
    // The result of callMapper is not used. A failed read leaves purchases empty, so the method
    // returns an empty text, as it does when a change is allowed.
    callMapper(m_purchaseMapper, QStringLiteral("isPurchased"),
               [&] { return m_purchaseMapper->receivedAgainst(order->getId(), HYXEntity::NoValue, &purchases); });
    return purchases.isEmpty() ? QString() : supplierKeptText(order->getNo(), purchases);
}

bool BusinessPurchaseOrder::checkRemovedLines(const EntityPurchaseOrder *order, const QString &operation)
{
    QList<int> removed;
    for (const EntityPurchaseOrderDetail *line : order->getDeletedDetails()) {
        // Only stored lines, those with an id, can have receipts; a line added and removed in
        // memory never reached the database.
        if (line->getId() != HYXEntity::NoValue)
            removed.append(line->getId());
    }
    QHash<int, DataMapperAcquisition::Receipt> receipts;
    bool read = false;
    callMapper(
        m_purchaseMapper, operation, [&] { return m_purchaseMapper->receiptsOfOrderLines(removed, &receipts); }, &read);
    // A failed read refuses the update; callMapper has filed the read error under the operation.
    if (!read)
        return false;
    for (const int line : qAsConst(removed)) {
        const auto receipt = receipts.constFind(line);
        if (receipt == receipts.constEnd())
            continue;
        addError(operation,
                 tr("The line of %1 cannot be deleted: purchase %2 received goods against it. Take the "
                    "line off that purchase first.")
                     .arg(receipt->itemCode, receipt->purchases.join(QLatin1String(", "))));
    }
    // Any receipt read refuses the update.
    return receipts.isEmpty();
}

bool BusinessPurchaseOrder::remove(HYXEntity *entity)
{
    const QString operation = QStringLiteral("remove");
    // The unique_ptr deletes the found purchase when the method returns; only its number is needed
    // for the message.
    std::unique_ptr<EntityAcquisition> purchase(isPurchased(entity->getId()));
    if (purchase) {
        addError(operation,
                 tr("There is already purchase transaction using this PO, please delete it first: "
                    "Purchase No: %1")
                     .arg(purchase->getNo()));
        return false;
    }
    return callMapper(m_mapper, operation, [&] { return m_mapper->remove(entity); });
}

bool BusinessPurchaseOrder::clearTransactions()
{
    // The purchases received against orders go with their lines.
    return clearDocuments(m_mapper->getDetailMapper(), true, m_mapper);
}

EntityPurchaseOrder *BusinessPurchaseOrder::findByNo(const QString &no)
{
    return callMapper(m_mapper, QStringLiteral("findByNo"), [&] { return m_mapper->findByNo(no); });
}

EntityAcquisition *BusinessPurchaseOrder::isPurchased(int purchaseOrderId)
{
    return callMapper(m_purchaseMapper, QStringLiteral("isPurchased"),
                      [&] { return m_purchaseMapper->findByPurchaseOrderId(purchaseOrderId); });
}

QList<EntityPurchaseOrder *> BusinessPurchaseOrder::findOpenBySupplierId(int supplierId, int exceptPurchaseId)
{
    return callMapper(m_mapper, QStringLiteral("findall"),
                      [&] { return m_mapper->findOpenBySupplierId(supplierId, exceptPurchaseId); });
}

QHash<int, int> BusinessPurchaseOrder::stillToCome(int purchaseOrderId, int exceptPurchaseId)
{
    QHash<int, int> quantities;
    callMapper(m_mapper, QStringLiteral("findall"),
               [&] { return m_mapper->stillToCome(purchaseOrderId, exceptPurchaseId, &quantities); });
    return quantities;
}

bool BusinessPurchaseOrder::isFullyReceived(int purchaseOrderId)
{
    bool received = false;
    // A failed read and a partly received order both give false.
    const bool read = callMapper(m_mapper, QStringLiteral("findall"),
                                 [&] { return m_mapper->isFullyReceived(purchaseOrderId, &received); });
    return read && received;
}

QList<EntityPurchaseOrder *> BusinessPurchaseOrder::findAll(const PurchaseOrderFilter &filter)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}

QList<EntityPurchaseOrderDetail *> BusinessPurchaseOrder::findDetailsByPurchaseOrderId(int purchaseOrderId)
{
    // The lines are read through the detail mapper alone, without loading the order's header.
    DataMapperPurchaseOrderDetail *lines = m_mapper->getDetailMapper();
    return callMapper(lines, QStringLiteral("findall"), [&] { return lines->findByPurchaseOrderId(purchaseOrderId); });
}
