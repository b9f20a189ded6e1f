#ifndef ORDERLINE_H
#define ORDERLINE_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>
#include <QString>

// One menu or stock item ordered on an order of any kind (dine-in,
// take-away): quantity, unit price, line total, the guest's note for the
// kitchen, the line status and the kitchen's status text. Each kind names
// the id of its order as a property of its own. A new line is NEW, so that
// a line stored with a new order has a status. An item or money value set
// by a caller stays the caller's; those a mapper loads with the line are
// its children.
class OrderLine : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(Money *Total READ getTotal WRITE setTotal)
    Q_PROPERTY(Money *PriceEach READ getPriceEach WRITE setPriceEach)
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(QString Description READ getDescription WRITE setDescription)
    Q_PROPERTY(QString KitchenStatus READ getKitchenStatus WRITE setKitchenStatus)

public:
    enum MENU_ITEM_STATUS { NEW = 1, OUT_OF_STOCK = 2, IN_PROGRESS = 3, UPDATED = 4 };
    Q_ENUM(MENU_ITEM_STATUS)

    // The id of the order the line belongs to.
    int getOrderId() const { return m_orderId; }
    void setOrderId(int id) { m_orderId = id; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    Money *getTotal() const { return m_total; }
    void setTotal(Money *total) { m_total = total; }
    Money *getPriceEach() const { return m_priceEach; }
    void setPriceEach(Money *price) { m_priceEach = price; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    QString getKitchenStatus() const { return m_kitchenStatus; }
    void setKitchenStatus(const QString &status) { m_kitchenStatus = status; }

    // A new line of the same kind, a child of this one, with what an edit
    // is compared by: ids, item, quantity, note and times.
    OrderLine *copyForComparison();

protected:
    explicit OrderLine(QObject *parent);

private:
    int m_orderId = NoValue;
    // Guarded: each may die first with its owner.
    QPointer<EntityItem> m_item;
    int m_qty = 0;
    QPointer<Money> m_total;
    QPointer<Money> m_priceEach;
    int m_status = NEW;
    QString m_description = QStringLiteral("");
    QString m_kitchenStatus = QStringLiteral("");
};

#endif
