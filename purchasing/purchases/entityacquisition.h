#ifndef ENTITYACQUISITION_H
#define ENTITYACQUISITION_H

#include "entitybank.h"
#include "entitysupplier.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

class EntityAcquisitionDetail;

// A purchase: goods received from a supplier with the supplier's bill,
// numbered from the running number "NB" when first stored, with one line
// per item received (free lines, or lines of a purchase order).
//
// Besides its lines the purchase keeps the stored lines taken out of it,
// which the next update deletes; the purchase owns those and deletes them
// with itself. The lines themselves belong to whoever made them. Both
// getters return copies; both setters replace the whole list.
class EntityAcquisition : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QDate PurchaseDate READ getPurchaseDate WRITE setPurchaseDate)
    Q_PROPERTY(QDate DueDate READ getDueDate WRITE setDueDate)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(EntitySupplier *Supplier READ getSupplier WRITE setSupplier)
    Q_PROPERTY(QString No READ getNo WRITE setNo)
    Q_PROPERTY(QString InvoiceNo READ getInvoiceNo WRITE setInvoiceNo)
    Q_PROPERTY(bool IsWaitingOnBill READ getIsWaitingOnBill WRITE setIsWaitingOnBill)
    Q_PROPERTY(bool IsApplyToPurchaseOrder READ getIsApplyToPurchaseOrder WRITE setIsApplyToPurchaseOrder)
    Q_PROPERTY(int PurchaseOrderId READ getPurchaseOrderId WRITE setPurchaseOrderId)
    Q_PROPERTY(Money *Subtotal READ getSubtotal WRITE setSubtotal)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(double TaxPercentage READ getTaxPercentage WRITE setTaxPercentage)
    Q_PROPERTY(Money *Tax READ getTax WRITE setTax)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(Money *AmountPaid READ getAmountPaid WRITE setAmountPaid)
    Q_PROPERTY(Money *NetDue READ getNetDue WRITE setNetDue)
    Q_PROPERTY(Money *OtherPayment READ getOtherPayment WRITE setOtherPayment)
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)

public:
    enum PURCHASE_STATUS { FULL_PAID = 1, UNPAID = 2, PARTIALLY_PAID = 3 };
    Q_ENUM(PURCHASE_STATUS)

    Q_INVOKABLE explicit EntityAcquisition(QObject *parent = nullptr);
    ~EntityAcquisition() override;

    // The running number purchase numbers are drawn from.
    static QString getKeyName() { return QStringLiteral("NB"); }

    QDate getPurchaseDate() const { return m_purchaseDate; }
    void setPurchaseDate(const QDate &date) { m_purchaseDate = date; }
    QDate getDueDate() const { return m_dueDate; }
    void setDueDate(const QDate &date) { m_dueDate = date; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    EntitySupplier *getSupplier() const { return m_supplier; }
    void setSupplier(EntitySupplier *supplier) { m_supplier = supplier; }
    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    QString getInvoiceNo() const { return m_invoiceNo; }
    void setInvoiceNo(const QString &no) { m_invoiceNo = no; }
    bool getIsWaitingOnBill() const { return m_waitingOnBill; }
    void setIsWaitingOnBill(bool waiting) { m_waitingOnBill = waiting; }
    bool getIsApplyToPurchaseOrder() const { return m_applyToPurchaseOrder; }
    void setIsApplyToPurchaseOrder(bool apply) { m_applyToPurchaseOrder = apply; }
    int getPurchaseOrderId() const { return m_purchaseOrderId; }
    void setPurchaseOrderId(int id) { m_purchaseOrderId = id; }
    Money *getSubtotal() const { return m_subtotal; }
    void setSubtotal(Money *amount) { m_subtotal = amount; }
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
    Money *getAmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Money *amount) { m_amountPaid = amount; }
    // What is still owed: grand total less the amount paid with the
    // purchase and the later payments; positive while money is owed.
    Money *getNetDue() const { return m_netDue; }
    void setNetDue(Money *amount) { m_netDue = amount; }
    Money *getOtherPayment() const { return m_otherPayment; }
    void setOtherPayment(Money *amount) { m_otherPayment = amount; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    EntityBank *getBank() const { return m_bank; }
    void setBank(EntityBank *bank) { m_bank = bank; }

    QList<EntityAcquisitionDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityAcquisitionDetail *> &details) { m_details = details; }
    QList<EntityAcquisitionDetail *> getDeletedDetails() const { return m_deletedDetails; }
    // The purchase takes the lines over.
    void setDeletedDetails(const QList<EntityAcquisitionDetail *> &details);

private:
    QDate m_purchaseDate;
    QDate m_dueDate;
    QString m_note;
    QString m_no = QStringLiteral("");
    QString m_invoiceNo;
    bool m_waitingOnBill = false;
    bool m_applyToPurchaseOrder = true;
    int m_purchaseOrderId = NoValue;
    double m_discountPercentage = 0;
    double m_taxPercentage = 0;
    int m_status = UNPAID;
    // Guarded: each may die first with its owner.
    QPointer<EntitySupplier> m_supplier;
    QPointer<EntityBank> m_bank;
    QPointer<Money> m_subtotal;
    QPointer<Money> m_discount;
    QPointer<Money> m_tax;
    QPointer<Money> m_grandTotal;
    QPointer<Money> m_amountPaid;
    QPointer<Money> m_netDue;
    QPointer<Money> m_otherPayment;
    QList<EntityAcquisitionDetail *> m_details;
    QList<EntityAcquisitionDetail *> m_deletedDetails;
};

#endif
