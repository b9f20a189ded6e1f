/*
 * Declares the order-line entity. Its Qt properties expose the item, order id, quantity, prices
 * and discount to code that works by property name, and every accessor stores or returns its field
 * unchanged.
 */
#ifndef ENTITYPURCHASEORDERDETAIL_H
#define ENTITYPURCHASEORDERDETAIL_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>

// One line of a purchase order: the item ordered, how many, at what price.
class EntityPurchaseOrderDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(int PurchaseOrderId READ getPurchaseOrderId WRITE setPurchaseOrderId)
    Q_PROPERTY(int Jumlah READ getJumlah WRITE setJumlah)
    Q_PROPERTY(Money *Price READ getPrice WRITE setPrice)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(Money *TotalPrice READ getTotalPrice WRITE setTotalPrice)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)

public:
    Q_INVOKABLE explicit EntityPurchaseOrderDetail(QObject *parent = nullptr);

    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    int getPurchaseOrderId() const { return m_purchaseOrderId; }
    void setPurchaseOrderId(int id) { m_purchaseOrderId = id; }
    int getJumlah() const { return m_jumlah; }
    void setJumlah(int jumlah) { m_jumlah = jumlah; }
    Money *getPrice() const { return m_price; }
    void setPrice(Money *price) { m_price = price; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    Money *getTotalPrice() const { return m_totalPrice; }
    void setTotalPrice(Money *amount) { m_totalPrice = amount; }
    double getDiscountPercentage() const { return m_discountPercentage; }
    void setDiscountPercentage(double percentage) { m_discountPercentage = percentage; }

private:
    // Starts at NoValue rather than zero.
    int m_purchaseOrderId = NoValue;
    // Starts at zero.
    int m_jumlah = 0;
    double m_discountPercentage = 0;
    // These are guarded and not owned: each getter returns null once the object is destroyed. The
    // constructor creates no Money objects, so price, discount and total price stay null until
    // they are set.
    QPointer<EntityItem> m_item;
    QPointer<Money> m_price;
    QPointer<Money> m_discount;
    QPointer<Money> m_totalPrice;
};

#endif
