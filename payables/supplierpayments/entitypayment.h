#ifndef ENTITYPAYMENT_H
#define ENTITYPAYMENT_H

#include "entitybank.h"
#include "entitysupplier.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

class EntityPaymentExpenses;
class EntityPaymentInvoices;

// Money paid to one supplier out of one cash or bank account, numbered
// from the running number "TPH" when first stored without a number: the
// purchase invoices it pays (one line each) and expense items bought
// without a purchase.
//
// The invoice and expense lines belong to whoever made them; the payment
// owns the stored expense lines taken out of it, which the next update
// deletes, and deletes them with itself. The getters return copies; each
// setter replaces the whole list.
class EntityPayment : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int PaymentType READ getPaymentType WRITE setPaymentType)
    Q_PROPERTY(EntitySupplier *Supplier READ getSupplier WRITE setSupplier)
    Q_PROPERTY(QString No READ getNo WRITE setNo)
    Q_PROPERTY(QString CheckNo READ getCheckNo WRITE setCheckNo)
    Q_PROPERTY(QDate Date READ getDate WRITE setDate)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)
    Q_PROPERTY(QString NoRef READ getNoRef WRITE setNoRef)

public:
    enum PAYMENT_TYPE { CASH = 1, ELECTRONIC = 2, CHECK = 3 };
    Q_ENUM(PAYMENT_TYPE)

    Q_INVOKABLE explicit EntityPayment(QObject *parent = nullptr);
    ~EntityPayment() override;

    // The running number payment numbers are drawn from.
    static QString getKeyName() { return QStringLiteral("TPH"); }

    int getPaymentType() const { return m_paymentType; }
    void setPaymentType(int type) { m_paymentType = type; }
    EntitySupplier *getSupplier() const { return m_supplier; }
    void setSupplier(EntitySupplier *supplier) { m_supplier = supplier; }
    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    QString getCheckNo() const { return m_checkNo; }
    void setCheckNo(const QString &no) { m_checkNo = no; }
    QDate getDate() const { return m_date; }
    void setDate(const QDate &date) { m_date = date; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    Money *getGrandTotal() const { return m_grandTotal; }
    void setGrandTotal(Money *amount) { m_grandTotal = amount; }
    // The cash or bank account paid from.
    EntityBank *getBank() const { return m_bank; }
    void setBank(EntityBank *bank) { m_bank = bank; }
    QString getNoRef() const { return m_noRef; }
    void setNoRef(const QString &no) { m_noRef = no; }

    QList<EntityPaymentInvoices *> getInvoices() const { return m_invoices; }
    void setInvoices(const QList<EntityPaymentInvoices *> &lines) { m_invoices = lines; }
    QList<EntityPaymentExpenses *> getExpenses() const { return m_expenses; }
    void setExpenses(const QList<EntityPaymentExpenses *> &lines) { m_expenses = lines; }
    QList<EntityPaymentExpenses *> getDeletedExpenses() const { return m_deletedExpenses; }
    // The payment takes the lines over.
    void setDeletedExpenses(const QList<EntityPaymentExpenses *> &lines);

    // The invoice lines that pay something: the lines the numbered write
    // stores with the header. A line of 0 is no line of the payment.
    QList<EntityPaymentInvoices *> getDetails() const;

private:
    int m_paymentType = CASH;
    QString m_no = QStringLiteral("");
    QString m_checkNo;
    QDate m_date;
    QString m_note;
    QString m_noRef;
    // Guarded: each may die first with its owner.
    QPointer<EntitySupplier> m_supplier;
    QPointer<EntityBank> m_bank;
    QPointer<Money> m_grandTotal;
    QList<EntityPaymentInvoices *> m_invoices;
    QList<EntityPaymentExpenses *> m_expenses;
    QList<EntityPaymentExpenses *> m_deletedExpenses;
};

#endif
