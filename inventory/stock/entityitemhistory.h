#ifndef ENTITYITEMHISTORY_H
#define ENTITYITEMHISTORY_H

#include "entityitem.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QPointer>
#include <QString>

// One movement of an item into or out of stock, identified by the pair
// (TransType, IdTrans) of the record that caused it. An item or price set by
// a caller stays the caller's; those a mapper loads with the row are the
// row's children.
class EntityItemHistory : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QDate Date READ getDate WRITE setDate)
    Q_PROPERTY(EntityItem *Item READ getItem WRITE setItem)
    Q_PROPERTY(int QtyIn READ getQtyIn WRITE setQtyIn)
    Q_PROPERTY(int QtyOut READ getQtyOut WRITE setQtyOut)
    Q_PROPERTY(int QtyRemain READ getQtyRemain WRITE setQtyRemain)
    Q_PROPERTY(Money *UnitPrice READ getUnitPrice WRITE setUnitPrice)
    Q_PROPERTY(int TransType READ getTransType WRITE setTransType)
    Q_PROPERTY(int IdTrans READ getIdTrans WRITE setIdTrans)
    Q_PROPERTY(QString No READ getNo WRITE setNo)

public:
    // BEGINING_BALANCE is the stock card's opening row; it is never stored.
    enum TRANS_TYPE { PURCHASE = 1, SALE = 2, ADJUSMENT = 3, CREDIT_NOTE = 4, BEGINING_BALANCE = 5 };
    Q_ENUM(TRANS_TYPE)

    Q_INVOKABLE explicit EntityItemHistory(QObject *parent = nullptr);

    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    EntityItem *getItem() const { return m_item; }
    void setItem(EntityItem *item) { m_item = item; }
    int getQtyIn() const { return m_qtyIn; }
    void setQtyIn(int qty) { m_qtyIn = qty; }
    int getQtyOut() const { return m_qtyOut; }
    void setQtyOut(int qty) { m_qtyOut = qty; }
    int getQtyRemain() const { return m_qtyRemain; }
    void setQtyRemain(int qty) { m_qtyRemain = qty; }
    Money *getUnitPrice() const { return m_unitPrice; }
    void setUnitPrice(Money *price) { m_unitPrice = price; }
    int getTransType() const { return m_transType; }
    void setTransType(int type) { m_transType = type; }
    int getIdTrans() const { return m_idTrans; }
    void setIdTrans(int id) { m_idTrans = id; }
    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }

private:
    QDate m_date;
    // Guarded: each may die first with its owner.
    QPointer<EntityItem> m_item;
    int m_qtyIn = 0;
    int m_qtyOut = 0;
    int m_qtyRemain = 0;
    QPointer<Money> m_unitPrice;
    int m_transType = NoValue;
    int m_idTrans = NoValue;
    QString m_no = QStringLiteral("");
};

#endif
