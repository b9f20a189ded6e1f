#ifndef ENTITYFASTFOODDETAIL_H
#define ENTITYFASTFOODDETAIL_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>
#include <QString>

// A line of a fast-food sale while it is being entered; never stored (the
// stored sale's lines are invoice lines). Its note stays with the form.
class EntityFastFoodDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int FastFoodId READ getFastFoodId WRITE setFastFoodId)
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(Money *Total READ getTotal WRITE setTotal)
    Q_PROPERTY(Money *PriceEach READ getPriceEach WRITE setPriceEach)
    Q_PROPERTY(QString Description READ getDescription WRITE setDescription)

public:
    Q_INVOKABLE explicit EntityFastFoodDetail(QObject *parent = nullptr);

    int getFastFoodId() const { return m_fastFoodId; }
    void setFastFoodId(int id) { m_fastFoodId = id; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    Money *getTotal() const { return m_total; }
    void setTotal(Money *total) { m_total = total; }
    Money *getPriceEach() const { return m_priceEach; }
    void setPriceEach(Money *price) { m_priceEach = price; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

private:
    int m_fastFoodId = NoValue;
    // Guarded: each may die first with its owner.
    QPointer<EntityItem> m_item;
    int m_qty = 0;
    QPointer<Money> m_total;
    QPointer<Money> m_priceEach;
    QString m_description = QStringLiteral("");
};

#endif
