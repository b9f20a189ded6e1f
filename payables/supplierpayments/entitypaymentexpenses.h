/*
 * Declares the expense line of a supplier payment, with Qt properties so its fields can be read
 * and written by name. The payment id ties a stored line to its payment header. The item and the
 * money values are held through guarded pointers, so a getter returns null once the object behind
 * it is destroyed.
 */
#ifndef ENTITYPAYMENTEXPENSES_H
#define ENTITYPAYMENTEXPENSES_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>

// One expense item a supplier payment pays: how many, at what unit price,
// less the line's discount.
class EntityPaymentExpenses : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(Money *UnitPrice READ getUnitPrice WRITE setUnitPrice)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(Money *Amount READ getAmount WRITE setAmount)
    Q_PROPERTY(int PaymentId READ getPaymentId WRITE setPaymentId)

public:
    Q_INVOKABLE explicit EntityPaymentExpenses(QObject *parent = nullptr);

    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    Money *getUnitPrice() const { return m_unitPrice; }
    void setUnitPrice(Money *price) { m_unitPrice = price; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    Money *getAmount() const { return m_amount; }
    void setAmount(Money *amount) { m_amount = amount; }
    int getPaymentId() const { return m_paymentId; }
    void setPaymentId(int id) { m_paymentId = id; }

private:
    int m_qty = 0;
    // NoValue until the line is tied to a stored payment.
    int m_paymentId = NoValue;
    QPointer<EntityItem> m_item;
    QPointer<Money> m_unitPrice;
    QPointer<Money> m_discount;
    // Set by whoever fills the line; nothing here works it out from quantity, price and discount.
    QPointer<Money> m_amount;
};

#endif
