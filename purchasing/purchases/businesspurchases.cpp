#include "businesspurchases.h"

#include "datamapperacquisition.h"
#include "datamapperacquisitiondetail.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "purchasesettlements.h"
#include "purchasesfilter.h"

BusinessPurchases::BusinessPurchases(QObject *parent, DataMapperAcquisition *purchaseMapper)
    : PurchaseDocumentBusiness(parent)
    , m_mapper(purchaseMapper)
{
    setDataMapper(purchaseMapper);
    setName(QStringLiteral("Purchases"));
}

QString BusinessPurchases::permissionName(int key) const
{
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
    if (!purchase->getOtherPayment())
        purchase->setOtherPayment(Money::fromRaw(0, currency, purchase));
    const qint64 paid = Money::rawOf(purchase->getAmountPaid()) + Money::rawOf(purchase->getOtherPayment());
    const qint64 remaining = Money::rawOf(total) - paid;
    if (remaining <= 0)
        purchase->setStatus(EntityAcquisition::FULL_PAID);
    else if (paid > 0)
        purchase->setStatus(EntityAcquisition::PARTIALLY_PAID);
    else
        purchase->setStatus(EntityAcquisition::UNPAID);
    if (total)
        purchase->setNetDue(Money::fromRaw(remaining, currency, purchase));
}

bool BusinessPurchases::insert(HYXEntity *entity)
{
    auto *purchase = static_cast<EntityAcquisition *>(entity);
    if (!checkLines(entitiesOf(purchase->getDetails()), "Qty", "PriceEach", QStringLiteral("insert")))
        return false;
    calculateStatus(purchase);
    return callMapper(m_mapper, QStringLiteral("insert"), [&] { return m_mapper->insert(purchase); });
}

bool BusinessPurchases::update(HYXEntity *entity)
{
    auto *purchase = static_cast<EntityAcquisition *>(entity);
    if (!checkLines(entitiesOf(purchase->getDetails()), "Qty", "PriceEach", QStringLiteral("update")))
        return false;
    calculateStatus(purchase);
    return callMapper(m_mapper, QStringLiteral("update"), [&] { return m_mapper->update(purchase); });
}

bool BusinessPurchases::remove(HYXEntity *entity)
{
    const QString operation = QStringLiteral("remove");
    // Kept, named by them, while a credit note or a payment refers to it.
    QString refusal;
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
    return callMapper(m_mapper, QStringLiteral("findByNo"), [&] { return m_mapper->findHeaderByNo(no); });
}

QList<EntityAcquisition *> BusinessPurchases::findAll(const PurchasesFilter &filter)
{
    return callMapper(m_mapper, QStringLiteral("findall"), [&] { return m_mapper->search(filter); });
}

QList<EntityAcquisitionDetail *> BusinessPurchases::findDetailsByAcquisitionId(int acquisitionId)
{
    DataMapperAcquisitionDetail *lines = m_mapper->getDetailMapper();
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
    if (PurchaseSettlements::resum({acquisitionId}, &error))
        return true;
    addError(QStringLiteral("updateNetDue"), error);
    return false;
}
