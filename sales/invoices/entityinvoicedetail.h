#ifndef ENTITYINVOICEDETAIL_H
#define ENTITYINVOICEDETAIL_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>
#include <QString>

// One line of a sale: the item, quantity, unit price, discount and total.
// The split quantity and split group live only while a payment form splits
// the bill; they are never stored. An item or money value set by a caller
// stays the caller's; those a mapper loads with the line are its children.
class EntityInvoiceDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int InvoiceId READ getInvoiceId WRITE setInvoiceId)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(Money *PriceEach READ getPriceEach WRITE setPriceEach)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(Money *Total READ getTotal WRITE setTotal)

public:
    Q_INVOKABLE explicit EntityInvoiceDetail(QObject *parent = nullptr);

    int getInvoiceId() const { return m_invoiceId; }
    void setInvoiceId(int id) { m_invoiceId = id; }
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    Money *getPriceEach() const { return m_priceEach; }
    void setPriceEach(Money *price) { m_priceEach = price; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *discount) { m_discount = discount; }
    Money *getTotal() const { return m_total; }
    void setTotal(Money *total) { m_total = total; }

    // Moves n of the line's quantity to another bill: the split quantity
    // becomes n, the quantity goes down by n and the total, when there is
    // one, becomes the unit price times the new quantity (a new value, the
    // line's child). The split quantity is the last n, not a running sum.
    void setSplitQty(int n);
    int getSplitQty() const { return m_splitQty; }
    QString getSplitGroup() const { return m_splitGroup; }
    void setSplitGroup(const QString &group) { m_splitGroup = group; }

private:
    int m_invoiceId = NoValue;
    int m_qty = 0;
    // Guarded: each may die first with its owner.
    QPointer<EntityItem> m_item;
    QPointer<Money> m_priceEach;
    QPointer<Money> m_discount;
    QPointer<Money> m_total;
    int m_splitQty = 0;
    QString m_splitGroup;
};

#endif
