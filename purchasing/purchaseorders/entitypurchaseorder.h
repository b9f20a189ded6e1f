#ifndef ENTITYPURCHASEORDER_H
#define ENTITYPURCHASEORDER_H

#include "entitybank.h"
#include "entitysupplier.h"
#include "hyxentity.h"
#include "money.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

class EntityPurchaseOrderDetail;

// A purchase order: goods ordered from a supplier before they arrive,
// numbered from the running number "PO" when first stored, with one line
// per item ordered.
//
// Besides its lines the order keeps the stored lines taken out of it, which
// the next update deletes; the order owns those and deletes them with
// itself. The lines themselves belong to whoever made them.
class EntityPurchaseOrder : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString No READ getNo WRITE setNo)
    Q_PROPERTY(QDateTime Date READ getDate WRITE setDate)
    Q_PROPERTY(EntitySupplier *Supplier READ getSupplier WRITE setSupplier)
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(QDateTime ShipDate READ getShipDate WRITE setShipDate)
    Q_PROPERTY(Money *Deposit READ getDeposit WRITE setDeposit)
    Q_PROPERTY(Money *SubTotal READ getSubTotal WRITE setSubTotal)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(double TaxPercentage READ getTaxPercentage WRITE setTaxPercentage)
    Q_PROPERTY(Money *Tax READ getTax WRITE setTax)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)
    Q_PROPERTY(QString NoRek READ getNoRek WRITE setNoRek)

public:
    // An order is open unless it is cancelled or closed.
    enum POSTATUS { NEW = 1, RELEASED = 2, RECEIVED = 3, CHANGE_ORDER = 4, CANCELED = 5, CLOSED = 6 };
    Q_ENUM(POSTATUS)

    Q_INVOKABLE explicit EntityPurchaseOrder(QObject *parent = nullptr);
    ~EntityPurchaseOrder() override;

    // The running number order numbers are drawn from.
    static QString getKeyName() { return QStringLiteral("PO"); }

    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    QDateTime getDate() const { return m_date; }
    void setDate(const QDateTime &date) { m_date = date; }
    EntitySupplier *getSupplier() const { return m_supplier; }
    void setSupplier(EntitySupplier *supplier) { m_supplier = supplier; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    QDateTime getShipDate() const { return m_shipDate; }
    void setShipDate(const QDateTime &date) { m_shipDate = date; }
    Money *getDeposit() const { return m_deposit; }
    void setDeposit(Money *amount) { m_deposit = amount; }
    Money *getSubTotal() const { return m_subTotal; }
    void setSubTotal(Money *amount) { m_subTotal = amount; }
    double getDiscountPercentage() const { return m_discountPercentage; }
    void setDiscountPercentage(double percentage) { m_discountPercentage = percentage; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    double getTaxPercentage() const { return m_taxPercentage; }
    void setTaxPercentage(double percentage) { m_taxPercentage = percentage; }
    Money *getTax() const { return m_tax; }
    void setTax(Money *amount) { m_tax = amount; }
    Money *getGrandTotal() const { return m_grandTotal; }
    void setGrandTotal(Money *amount) { m_grandTotal = amount; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    EntityBank *getBank() const { return m_bank; }
    void setBank(EntityBank *bank) { m_bank = bank; }
    QString getNoRek() const { return m_noRek; }
    void setNoRek(const QString &noRek) { m_noRek = noRek; }

    // Neither cancelled nor closed.
    static bool isOpen(int status) { return status != CANCELED && status != CLOSED; }

    QList<EntityPurchaseOrderDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityPurchaseOrderDetail *> &details) { m_details = details; }
    QList<EntityPurchaseOrderDetail *> getDeletedDetails() const { return m_deletedDetails; }
    // The order takes the lines over.
    void setDeletedDetails(const QList<EntityPurchaseOrderDetail *> &details);

private:
    QString m_no = QStringLiteral("");
    QDateTime m_date;
    QDateTime m_shipDate;
    int m_status = 0;
    double m_discountPercentage = 0;
    double m_taxPercentage = 0;
    QString m_note;
    QString m_noRek;
    // Guarded: each may die first with its owner.
    QPointer<EntitySupplier> m_supplier;
    QPointer<EntityBank> m_bank;
    QPointer<Money> m_deposit;
    QPointer<Money> m_subTotal;
    QPointer<Money> m_discount;
    QPointer<Money> m_tax;
    QPointer<Money> m_grandTotal;
    QList<EntityPurchaseOrderDetail *> m_details;
    QList<EntityPurchaseOrderDetail *> m_deletedDetails;
};

#endif
