#ifndef ENTITYCREDITNOTE_H
#define ENTITYCREDITNOTE_H

#include "entitybank.h"
#include "entitysupplier.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

class EntityCreditNoteDetail;

// Goods sent back to a supplier, numbered from the running number "NR"
// when first stored: free lines, or lines returned against one purchase,
// which the note is then applied to (it takes its amount paid off what
// the purchase still owes, unless it is cancelled).
//
// Besides its lines the note keeps the stored lines taken out of it, which
// the next update deletes; the note owns those and deletes them with
// itself. The lines themselves belong to whoever made them. Both getters
// return copies; both setters replace the whole list.
class EntityCreditNote : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QDate Date READ getDate WRITE setDate)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(EntitySupplier *Supplier READ getSupplier WRITE setSupplier)
    Q_PROPERTY(QString No READ getNo WRITE setNo)
    Q_PROPERTY(bool IsApplyToInvoice READ getIsApplyToInvoice WRITE setIsApplyToInvoice)
    Q_PROPERTY(int AcquisitionId READ getAcquisitionId WRITE setAcquisitionId)
    Q_PROPERTY(Money *Subtotal READ getSubtotal WRITE setSubtotal)
    Q_PROPERTY(double DiscountPercentage READ getDiscountPercentage WRITE setDiscountPercentage)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(Money *AmountPaid READ getAmountPaid WRITE setAmountPaid)
    Q_PROPERTY(Money *Change READ getChange WRITE setChange)
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)

public:
    enum CREDIT_NOTE_STATUS { FULL_PAID = 1, UNPAID = 2, PARTIALLY_PAID = 3, CANCELLED = 4 };
    Q_ENUM(CREDIT_NOTE_STATUS)

    Q_INVOKABLE explicit EntityCreditNote(QObject *parent = nullptr);
    ~EntityCreditNote() override;

    // The running number credit note numbers are drawn from.
    static QString getKeyName() { return QStringLiteral("NR"); }

    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    EntitySupplier *getSupplier() const { return m_supplier; }
    void setSupplier(EntitySupplier *supplier) { m_supplier = supplier; }
    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    bool getIsApplyToInvoice() const { return m_applyToInvoice; }
    void setIsApplyToInvoice(bool apply) { m_applyToInvoice = apply; }
    // The purchase the note is applied to, or NoValue.
    int getAcquisitionId() const { return m_acquisitionId; }
    void setAcquisitionId(int id) { m_acquisitionId = id; }
    Money *getSubtotal() const { return m_subtotal; }
    void setSubtotal(Money *amount) { m_subtotal = amount; }
    double getDiscountPercentage() const { return m_discountPercentage; }
    void setDiscountPercentage(double percentage) { m_discountPercentage = percentage; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    Money *getGrandTotal() const { return m_grandTotal; }
    void setGrandTotal(Money *amount) { m_grandTotal = amount; }
    Money *getAmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Money *amount) { m_amountPaid = amount; }
    Money *getChange() const { return m_change; }
    void setChange(Money *amount) { m_change = amount; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    // The accounts-payable account.
    EntityBank *getBank() const { return m_bank; }
    void setBank(EntityBank *bank) { m_bank = bank; }

    QList<EntityCreditNoteDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityCreditNoteDetail *> &details) { m_details = details; }
    QList<EntityCreditNoteDetail *> getDeletedDetails() const { return m_deletedDetails; }
    // The note takes the lines over.
    void setDeletedDetails(const QList<EntityCreditNoteDetail *> &details);

private:
    QDate m_date;
    QString m_note;
    QString m_no = QStringLiteral("");
    bool m_applyToInvoice = true;
    int m_acquisitionId = NoValue;
    double m_discountPercentage = 0;
    int m_status = UNPAID;
    // Guarded: each may die first with its owner.
    QPointer<EntitySupplier> m_supplier;
    QPointer<EntityBank> m_bank;
    QPointer<Money> m_subtotal;
    QPointer<Money> m_discount;
    QPointer<Money> m_grandTotal;
    QPointer<Money> m_amountPaid;
    QPointer<Money> m_change;
    QList<EntityCreditNoteDetail *> m_details;
    QList<EntityCreditNoteDetail *> m_deletedDetails;
};

#endif
