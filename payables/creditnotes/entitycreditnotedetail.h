#ifndef ENTITYCREDITNOTEDETAIL_H
#define ENTITYCREDITNOTEDETAIL_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>

// One line of a credit note: the item sent back and how many. A line
// returned against a purchase names that purchase's line and carries its
// quantity received, price and discount; a free line names none.
class EntityCreditNoteDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int CreditNoteId READ getCreditNoteId WRITE setCreditNoteId)
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(int QtyReturned READ getQtyReturned WRITE setQtyReturned)
    Q_PROPERTY(int AcquisitionDetailId READ getAcquisitionDetailId WRITE setAcquisitionDetailId)
    Q_PROPERTY(Money *PriceEach READ getPriceEach WRITE setPriceEach)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(Money *TotalPrice READ getTotalPrice WRITE setTotalPrice)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)

public:
    Q_INVOKABLE explicit EntityCreditNoteDetail(QObject *parent = nullptr);

    int getCreditNoteId() const { return m_creditNoteId; }
    void setCreditNoteId(int id) { m_creditNoteId = id; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    // The quantity received on the purchase line; of a free line, the
    // quantity it returns.
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    int getQtyReturned() const { return m_qtyReturned; }
    void setQtyReturned(int qty) { m_qtyReturned = qty; }
    // The purchase line returned against, or NoValue for a free line.
    int getAcquisitionDetailId() const { return m_acquisitionDetailId; }
    void setAcquisitionDetailId(int id) { m_acquisitionDetailId = id; }
    Money *getPriceEach() const { return m_priceEach; }
    void setPriceEach(Money *price) { m_priceEach = price; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    Money *getTotalPrice() const { return m_totalPrice; }
    void setTotalPrice(Money *amount) { m_totalPrice = amount; }
    double getDiscountPercentage() const { return m_discountPercentage; }
    void setDiscountPercentage(double percentage) { m_discountPercentage = percentage; }

private:
    int m_creditNoteId = NoValue;
    int m_qty = 0;
    int m_qtyReturned = 0;
    int m_acquisitionDetailId = NoValue;
    double m_discountPercentage = 0;
    QPointer<EntityItem> m_item;
    // A new line's are zero amounts of the line's own.
    QPointer<Money> m_priceEach;
    QPointer<Money> m_totalPrice;
    QPointer<Money> m_discount;
};

#endif
