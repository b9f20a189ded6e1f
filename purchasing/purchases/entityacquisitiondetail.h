/*
 * A purchase line whose named Qt properties the mapper and the line dialog read and write. The
 * item and the three money values are guarded pointers the line does not own, so each reads as
 * null once its object is deleted. An order-line id of NoValue marks a free line.
 */
#ifndef ENTITYACQUISITIONDETAIL_H
#define ENTITYACQUISITIONDETAIL_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>

// One line of a purchase: the item received, how many, at what price. A
// line taken from a purchase order names that order's line; a free line
// names none.
class EntityAcquisitionDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int AcquisitionId READ getAcquisitionId WRITE setAcquisitionId)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(int QtyOrdered READ getQtyOrdered WRITE setQtyOrdered)
    Q_PROPERTY(int PurchaseOrderDetailId READ getPurchaseOrderDetailId WRITE setPurchaseOrderDetailId)
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(Money *PriceEach READ getPriceEach WRITE setPriceEach)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(Money *TotalPrice READ getTotalPrice WRITE setTotalPrice)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)

public:
    Q_INVOKABLE explicit EntityAcquisitionDetail(QObject *parent = nullptr);

    int getAcquisitionId() const { return m_acquisitionId; }
    void setAcquisitionId(int id) { m_acquisitionId = id; }
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    int getQtyOrdered() const { return m_qtyOrdered; }
    void setQtyOrdered(int qty) { m_qtyOrdered = qty; }
    int getPurchaseOrderDetailId() const { return m_purchaseOrderDetailId; }
    void setPurchaseOrderDetailId(int id) { m_purchaseOrderDetailId = id; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    Money *getPriceEach() const { return m_priceEach; }
    void setPriceEach(Money *price) { m_priceEach = price; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    Money *getTotalPrice() const { return m_totalPrice; }
    void setTotalPrice(Money *amount) { m_totalPrice = amount; }
    double getDiscountPercentage() const { return m_discountPercentage; }
    void setDiscountPercentage(double percentage) { m_discountPercentage = percentage; }

private:
    // Starts at NoValue and is stored in acquisition_id.
    int m_acquisitionId = NoValue;
    int m_qty = 0;
    // Kept apart from Qty and stored in qty_ordered; DialogPurchaseDetail binds it by the name
    // "QtyOrdered".
    int m_qtyOrdered = 0;
    // NoValue marks a free line: the purchase dialog sorts lines on exactly this value. The mapper
    // stores it in the nullable po_detail_id.
    int m_purchaseOrderDetailId = NoValue;
    double m_discountPercentage = 0;
    // These getters may return null once the item or money object has been deleted elsewhere.
    QPointer<EntityItem> m_item;
    QPointer<Money> m_priceEach;
    QPointer<Money> m_discount;
    QPointer<Money> m_totalPrice;
};

#endif
