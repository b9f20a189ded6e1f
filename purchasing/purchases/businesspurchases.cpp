/*
 * Holds the business rules of purchases. insert and update both go through store. store opens a
 * transaction, checks the figures and lines, derives the payment status and net due, and refuses
 * purchases that name orders of another supplier. It then writes through the mapper, with
 * checkStored run as a step inside the write. checkStored refuses updates that would receive less
 * than was returned, or would owe less than credit notes and payments already took off. Removal is
 * left to PurchaseSettlements, and the finders wrap mapper calls so that failures become errors.
 */
#include "businesspurchases.h"

#include "datamapperacquisition.h"
#include "datamapperacquisitiondetail.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "entitysupplier.h"
#include "itemcodes.h"
#include "money.h"
#include "purchasefigures.h"
#include "purchasesettlements.h"
#include "purchasesfilter.h"
#include "settlingdocuments.h"
#include "sqltransaction.h"

#include <QHash>
#include <QStringList>

#include <memory>

BusinessPurchases::BusinessPurchases(QObject *parent, DataMapperAcquisition *purchaseMapper)
    : PurchaseDocumentBusiness(parent)
    , m_mapper(purchaseMapper)
{
    setDataMapper(purchaseMapper);
    setName(QStringLiteral("Purchases"));
}

QString BusinessPurchases::permissionName(int key) const
{
    // Keys not listed give an empty name.
    switch (static_cast<PERMISSIONS>(key)) {
    case INSERT_PURCHASE:
        return tr("Insert Purchases");
    case UPDATE_PURCHASE:
        return tr("Update Purchases");
    case DELETE_PURCHASE:
        return tr("Delete Purchases");
    case INSERT_PURCHASE_DETAIL:
        return tr("Insert Purchases Detail");
    case UPDATE_PURCHASE_DETAIL:
        return tr("Update Purchases Detail");
    case DELETE_PURCHASE_DETAIL:
        return tr("Delete Purchases Detail");
    }
    return QString();
}

void BusinessPurchases::calculateStatus(EntityAcquisition *purchase)
{
    Money *total = purchase->getGrandTotal();
    const QString currency = total ? total->getCurrency() : QString();
    // A missing other payment becomes zero in the total's currency, owned by the purchase.
    if (!purchase->getOtherPayment())
        purchase->setOtherPayment(Money::fromRaw(0, currency, purchase));
    // Money handed over beyond the grand total was change: the purchase
    // keeps at most its grand total as paid.
    if (total && Money::rawOf(purchase->getAmountPaid()) > Money::rawOf(total))
        purchase->setAmountPaid(Money::fromRaw(Money::rawOf(total), currency, purchase));
    // Example: total 100, amount paid 120, no other payment. The amount paid is cut to 100 and
    // other payment becomes 0. paid is 100 and owed is 0, so the status is FULL_PAID. With 30 paid
    // and 20 other, owed is 50 and the status is PARTIALLY_PAID.
    const qint64 paid = Money::rawOf(purchase->getAmountPaid()) + Money::rawOf(purchase->getOtherPayment());
    const qint64 owed =
        owedOf(Money::rawOf(total), Money::rawOf(purchase->getAmountPaid()), Money::rawOf(purchase->getOtherPayment()));
    if (owed == 0)
        purchase->setStatus(EntityAcquisition::FULL_PAID);
    else if (paid > 0)
        purchase->setStatus(EntityAcquisition::PARTIALLY_PAID);
    else
        purchase->setStatus(EntityAcquisition::UNPAID);
    // The net due is set only when there is a grand total.
    if (total)
        purchase->setNetDue(Money::fromRaw(owed, currency, purchase));
}

qint64 BusinessPurchases::owedOf(qint64 grandTotal, qint64 amountPaid, qint64 otherPayment)
{
    // The amount paid counts only up to the total, and the result never goes below zero. Example:
    // 100, 150, 30 gives 100 - 100 - 30 = -30, which becomes 0.
    return qMax(grandTotal - qMin(amountPaid, grandTotal) - otherPayment, qint64(0));
}

bool BusinessPurchases::insert(HYXEntity *entity)
{
    // false marks a new purchase, and the operation text labels any errors.
    return store(static_cast<EntityAcquisition *>(entity), QStringLiteral("insert"), false);
}

bool BusinessPurchases::update(HYXEntity *entity)
{
    return store(static_cast<EntityAcquisition *>(entity), QStringLiteral("update"), true);
}

bool BusinessPurchases::store(EntityAcquisition *purchase, const QString &operation, bool stored)
{
    // The figures are checked in the transaction that writes them: against
    // the restaurant's currency as it stays until the commit.
    SqlTransaction transaction;
    // If begin fails, nothing is checked or written.
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // Both checks run before the test, so both report their errors.
    const bool figures = checkFigures(PurchaseFigures::of(purchase), operation);
    const bool lines = checkLines(entitiesOf(purchase->getDetails()), "Qty", "PriceEach", operation);
    if (!figures || !lines)
        return false;
    // The status is set after the checks pass and before the write, so the stored values include
    // it.
    calculateStatus(purchase);
    // The orders it names are locked before anything is written, as a
    // change of an order's supplier locks them: the two take turns, and
    // the purchase sees the supplier the order has.
    QStringList orders;
    // read turns false when the lookup fails, and then nothing is written.
    bool read = true;
    callMapper(
        m_mapper, operation, [&] { return m_mapper->ordersOfOtherSuppliers(purchase, &orders); }, &read);
    if (!read)
        return false;
    // One error per order number, naming the purchase's supplier code, or empty text when there is
    // no supplier.
    for (const QString &order : qAsConst(orders)) {
        addError(operation,
                 tr("Purchase order %1 is of another supplier than %2.")
                     .arg(order, purchase->getSupplier() ? purchase->getSupplier()->getKode() : QString()));
    }
    if (!orders.isEmpty())
        return false;
    // The mapper runs this step during the write. || skips checkStored once lines have failed.
    const PaymentWrite::Step rules = [this, purchase, stored](DocumentWrite &write, QString *error) {
        // Failed lines end the write anyway, with their own texts.
        return write.linesFailed() || checkStored(purchase, stored, error);
    };
    if (!callMapper(m_mapper, operation,
                    [&] { return stored ? m_mapper->update(purchase, rules) : m_mapper->insert(purchase, rules); }))
        return false;
    // If the commit fails, the failure is reported and false is returned, even though the mapper
    // write succeeded.
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessPurchases::checkStored(EntityAcquisition *purchase, bool stored, QString *error)
{
    QStringList refusals;
    // A new purchase holds nothing yet: the header's write has locked the
    // stored one's row, so what is read now stays until the commit.
    if (stored) {
        // The documents of its supplier that refer to it keep it theirs.
        QStringList holding;
        // With no supplier, NoValue is passed as the supplier id.
        const int supplierId = purchase->getSupplier() ? purchase->getSupplier()->getId() : int(HYXEntity::NoValue);
        if (!SettlingDocuments::referringTo(purchase->getId(), supplierId, &holding, error))
            return false;
        if (!holding.isEmpty())
            refusals << supplierKeptText(purchase->getNo(), holding);
        QHash<int, int> received;
        for (const EntityAcquisitionDetail *line : purchase->getDetails())
            received.insert(line->getId(), line->getQty());
        // A stored line taken off the purchase receives nothing now.
        for (const EntityAcquisitionDetail *line : purchase->getDeletedDetails())
            received.insert(line->getId(), 0);
        // Every new line has the id NoValue and shares that one key. Removing it means only stored
        // lines are looked up.
        received.remove(HYXEntity::NoValue);
        QHash<int, SettlingDocuments::Returned> returned;
        if (!SettlingDocuments::returnedOf(received.keys(), &returned, error))
            return false;
        // Deleted lines are included, so a removed line that had returns is refused as well.
        const QList<EntityAcquisitionDetail *> lines = purchase->getDetails() + purchase->getDeletedDetails();
        QList<const EntityItem *> items;
        for (const EntityAcquisitionDetail *line : lines)
            items.append(line->getItem());
        const ItemCodes codes(items);
        for (const EntityAcquisitionDetail *line : lines) {
            const auto found = returned.constFind(line->getId());
            // Lines with nothing returned, or with at least the returned quantity received, pass.
            // Receiving 3 against 5 returned is refused.
            if (found == returned.constEnd() || received.value(line->getId()) >= found->quantity)
                continue;
            refusals << tr("The quantity received of %1 (%2) cannot be below the %3 returned on %4.")
                            .arg(codes.codeOf(line->getItem()))
                            .arg(received.value(line->getId()))
                            .arg(found->quantity)
                            .arg(found->notes.join(QLatin1String(", ")));
        }
        // What it owes after the change, against what its credit notes and
        // payments took off it.
        QStringList documents;
        double takenAmount = 0;
        if (!SettlingDocuments::takenOffBy(purchase->getId(), &documents, &takenAmount, error))
            return false;
        const QString currency = purchase->getGrandTotal() ? purchase->getGrandTotal()->getCurrency() : QString();
        // The taken amount becomes Money in the purchase's currency so it can be compared in raw
        // units.
        const Money taken(nullptr, takenAmount, currency);
        // Only the amount paid at purchase is subtracted, not other payments. Example: total 100,
        // paid 40, taken 70 gives owed 60, which is below 70, so the update is refused. Nothing
        // taken off never refuses.
        const qint64 owed = Money::rawOf(purchase->getGrandTotal()) - Money::rawOf(purchase->getAmountPaid());
        if (taken.getRawAmount() > 0 && owed < taken.getRawAmount()) {
            // fromRaw is called with no parent here, so unique_ptr deletes the amount.
            const std::unique_ptr<Money> owes(Money::fromRaw(owed, currency));
            refusals << tr("Purchase %1 would owe %2 (its grand total less the amount paid at purchase), less than "
                           "the %3 already taken off it by %4.")
                            .arg(purchase->getNo(), owes->toStringWithDecimals(), taken.toStringWithDecimals(),
                                 documents.join(QLatin1String(", ")));
        }
    }
    *error = refusals.join(QLatin1String("\r\n"));
    return refusals.isEmpty();
}

QString BusinessPurchases::supplierKeptText(const QString &purchase, const QStringList &documents)
{
    return tr("The supplier of purchase %1 cannot be changed, as these documents of its supplier refer to it: %2.")
        .arg(purchase, documents.join(QLatin1String(", ")));
}

QString BusinessPurchases::supplierKept(const EntityAcquisition *purchase)
{
    // A purchase that was never stored has nothing referring to it.
    if (!purchase || purchase->getId() == HYXEntity::NoValue)
        return QString();
    QStringList documents;
    QString error;
    // A failed lookup is recorded as an error, and the result is then built from whatever the
    // documents list holds.
    if (!SettlingDocuments::referringTo(purchase->getId(), HYXEntity::NoValue, &documents, &error))
        addError(QStringLiteral("findall"), error);
    return documents.isEmpty() ? QString() : supplierKeptText(purchase->getNo(), documents);
}

bool BusinessPurchases::remove(HYXEntity *entity)
{
    const QString operation = QStringLiteral("remove");
    // Kept, named by them, while a credit note or a payment refers to it.
    QString refusal;
    // The lambda runs the mapper removal inside removeUnreferenced. The refusal text, which names
    // the referring documents, becomes an error whenever it is set.
    const bool removed = PurchaseSettlements::removeUnreferenced(
        entity->getId(), [&] { return callMapper(m_mapper, operation, [&] { return m_mapper->remove(entity); }); },
        &refusal);
    if (!refusal.isEmpty())
        addError(operation, refusal);
    return removed;
}

bool BusinessPurchases::clearTransactions()
{
    return clearDocuments(m_mapper->getDetailMapper(), false, m_mapper);
}

EntityAcquisition *BusinessPurchases::findByNo(const QString &no)
{
    return callMapper(m_mapper, QStringLiteral("findByNo"), [&] { return m_mapper->findByNo(no); });
}

EntityAcquisition *BusinessPurchases::findHeaderByNo(const QString &no)
{
    // This shares the "findByNo" label with the full lookup above, so errors from either read the
    // same.
    return callMapper(m_mapper, QStringLiteral("findByNo"), [&] { return m_mapper->findHeaderByNo(no); });
}

QList<EntityAcquisition *> BusinessPurchases::findAll(const PurchasesFilter &filter)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}

QList<EntityAcquisitionDetail *> BusinessPurchases::findDetailsByAcquisitionId(int acquisitionId)
{
    DataMapperAcquisitionDetail *lines = m_mapper->getDetailMapper();
    // The detail mapper is reached through the purchase mapper, and its failures are recorded
    // against it.
    return callMapper(lines, QStringLiteral("findall"), [&] { return lines->findByAcquisitionId(acquisitionId); });
}

QList<EntityAcquisition *> BusinessPurchases::getPendingInvoiceBySupplier(EntitySupplier *supplier)
{
    return callMapper(m_mapper, QStringLiteral("getPendingInvoiceBySupplier"),
                      [&] { return m_mapper->getPendingInvoiceBySupplier(supplier); });
}

bool BusinessPurchases::updateNetDue(int acquisitionId)
{
    // One statement: the lines and their stock-card rows stay as stored.
    QString error;
    // Recalculates just this one purchase. A failure records the error text under "updateNetDue".
    if (PurchaseSettlements::resum({acquisitionId}, &error))
        return true;
    addError(QStringLiteral("updateNetDue"), error);
    return false;
}
