#ifndef ENTITYSTOCKTAKE_H
#define ENTITYSTOCKTAKE_H

#include "entityitem.h"
#include "hyxentity.h"

#include <QDate>
#include <QPointer>
#include <QString>

// A stock take (inventory adjustment): on StockTakeDate the item's quantity
// went from QtyBefore by QtyAdj to Qty, booked against the account whose code
// is SourceAcctCode. An item set by a caller stays the caller's; one a mapper
// loads with the row is the row's child.
class EntityStockTake : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QDate StockTakeDate READ getStockTakeDate WRITE setStockTakeDate)
    Q_PROPERTY(int Qty READ getQty WRITE setQty)
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(QString Reason READ getReason WRITE setReason)
    Q_PROPERTY(int QtyBefore READ getQtyBefore WRITE setQtyBefore)
    Q_PROPERTY(int QtyAdj READ getQtyAdj WRITE setQtyAdj)
    Q_PROPERTY(QString SourceAcctCode READ getSourceAcctCode WRITE setSourceAcctCode)

public:
    Q_INVOKABLE explicit EntityStockTake(QObject *parent = nullptr);

    QDate getStockTakeDate() const { return m_stockTakeDate; }
    void setStockTakeDate(const QDate &date) { m_stockTakeDate = date; }
    int getQty() const { return m_qty; }
    void setQty(int qty) { m_qty = qty; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    QString getReason() const { return m_reason; }
    void setReason(const QString &reason) { m_reason = reason; }
    int getQtyBefore() const { return m_qtyBefore; }
    void setQtyBefore(int qty) { m_qtyBefore = qty; }
    int getQtyAdj() const { return m_qtyAdj; }
    void setQtyAdj(int qty) { m_qtyAdj = qty; }
    QString getSourceAcctCode() const { return m_sourceAcctCode; }
    // Its column is NOT NULL: an empty code is stored as one, not as NULL.
    void setSourceAcctCode(const QString &code) { m_sourceAcctCode = code.isNull() ? QStringLiteral("") : code; }

private:
    QDate m_stockTakeDate;
    int m_qty = 0;
    // Guarded: the item may die first with its owner.
    QPointer<EntityItem> m_item;
    QString m_reason = QStringLiteral("");
    int m_qtyBefore = 0;
    int m_qtyAdj = 0;
    QString m_sourceAcctCode = QStringLiteral("");
};

#endif
