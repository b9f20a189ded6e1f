#ifndef INVOICE_H
#define INVOICE_H

#include "entityagent.h"
#include "entityemployee.h"
#include "entitymember.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

// The header of a sale of any kind (dine-in, fast food, take-away): number,
// date, kind, status, the amounts of the bill and who bought and served.
// Each money field of a new invoice is a zero of the configured currency,
// a child of the invoice; a money value or record set by a caller stays the
// caller's. The agent is read with the invoice and never written back: the
// agent earning a commission is kept in the row of the sale's kind.
class Invoice : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString InvoiceNo READ getInvoiceNo WRITE setInvoiceNo)
    Q_PROPERTY(QDate InvoiceDate READ getInvoiceDate WRITE setInvoiceDate)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)
    Q_PROPERTY(QString InvoiceType READ getInvoiceType WRITE setInvoiceType)
    Q_PROPERTY(int Status READ getStatus WRITE setStatus)
    Q_PROPERTY(Money *Subtotal READ getSubtotal WRITE setSubtotal)
    Q_PROPERTY(double DiscountPerc READ getDiscountPerc WRITE setDiscountPerc)
    Q_PROPERTY(Money *Discount READ getDiscount WRITE setDiscount)
    Q_PROPERTY(double TaxPerc READ getTaxPerc WRITE setTaxPerc)
    Q_PROPERTY(Money *Tax READ getTax WRITE setTax)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(Money *AmountPaid READ getAmountPaid WRITE setAmountPaid)
    Q_PROPERTY(Money *NetDue READ getNetDue WRITE setNetDue)
    Q_PROPERTY(Money *OtherPayment READ getOtherPayment WRITE setOtherPayment)
    Q_PROPERTY(Money *Service READ getService WRITE setService)
    Q_PROPERTY(double ServicePerc READ getServicePerc WRITE setServicePerc)
    Q_PROPERTY(EntityMember *Member READ getMember WRITE setMember)
    Q_PROPERTY(QString Pemesan READ getPemesan WRITE setPemesan)
    Q_PROPERTY(EntityEmployee *Employee READ getEmployee WRITE setEmployee)
    Q_PROPERTY(QString AcctCode READ getAcctCode WRITE setAcctCode)

public:
    Q_INVOKABLE explicit Invoice(QObject *parent = nullptr);

    QString getInvoiceNo() const { return m_invoiceNo; }
    void setInvoiceNo(const QString &no) { m_invoiceNo = notNull(no); }
    QDate getInvoiceDate() const { return m_invoiceDate; }
    void setInvoiceDate(const QDate &date) { m_invoiceDate = date; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    QString getInvoiceType() const { return m_invoiceType; }
    void setInvoiceType(const QString &type) { m_invoiceType = notNull(type); }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }
    // The stored status values: how much of the bill is paid.
    enum Status { Paid = 1, Unpaid = 2, PartlyPaid = 3 };
    // The status as the lists show it; empty for any other value.
    static QString statusText(int status);
    Money *getSubtotal() const { return m_subtotal; }
    void setSubtotal(Money *amount) { m_subtotal = amount; }
    double getDiscountPerc() const { return m_discountPerc; }
    void setDiscountPerc(double perc) { m_discountPerc = perc; }
    Money *getDiscount() const { return m_discount; }
    void setDiscount(Money *amount) { m_discount = amount; }
    double getTaxPerc() const { return m_taxPerc; }
    void setTaxPerc(double perc) { m_taxPerc = perc; }
    Money *getTax() const { return m_tax; }
    void setTax(Money *amount) { m_tax = amount; }
    Money *getGrandTotal() const { return m_grandTotal; }
    void setGrandTotal(Money *amount) { m_grandTotal = amount; }
    Money *getAmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Money *amount) { m_amountPaid = amount; }
    Money *getNetDue() const { return m_netDue; }
    void setNetDue(Money *amount) { m_netDue = amount; }
    Money *getOtherPayment() const { return m_otherPayment; }
    void setOtherPayment(Money *amount) { m_otherPayment = amount; }
    Money *getService() const { return m_service; }
    void setService(Money *amount) { m_service = amount; }
    double getServicePerc() const { return m_servicePerc; }
    void setServicePerc(double perc) { m_servicePerc = perc; }
    EntityMember *getMember() const { return m_member; }
    void setMember(EntityMember *member) { m_member = member; }
    QString getPemesan() const { return m_pemesan; }
    void setPemesan(const QString &name) { m_pemesan = name; }
    EntityEmployee *getEmployee() const { return m_employee; }
    void setEmployee(EntityEmployee *employee) { m_employee = employee; }
    QString getAcctCode() const { return m_acctCode; }
    void setAcctCode(const QString &code) { m_acctCode = notNull(code); }
    EntityAgent *getAgent() const { return m_agent; }
    void setAgent(EntityAgent *agent) { m_agent = agent; }

    // The bill's currency: the grand total's (empty, the locale's, without one).
    QString currency() const;
    // What is still owed in minor units: the grand total less the amount
    // paid and the other payments (a missing amount counts as zero). Below
    // zero it is the change given back.
    qint64 owedRaw() const;
    static qint64 owedOf(qint64 grandTotal, qint64 paid, qint64 otherPayment);
    // NetDue becomes what is still owed, in the bill's currency. The new
    // value is the invoice's child; the old one is not deleted, as a form
    // may still show it.
    void calculateNetDue();
    // GrandTotal becomes subtotal - discount + tax + service, in the
    // subtotal's currency, the invoice's child.
    void calculateGrandTotal();
    // The lines changed: the subtotal becomes the given one (which the
    // invoice takes as its child). Each of discount, tax and service that
    // was given as a percentage of the old subtotal follows the new one; one
    // given as an amount keeps it, and its percentage follows. Then the
    // grand total and what is still owed.
    void changeSubtotal(Money *subtotal);

    // Fully paid once what was paid at the sale and by other means covers
    // the grand total (a bill of nothing is covered), unpaid while nothing
    // was paid, partially paid in between.
    Status paymentState() const;

    // The sum of the line totals (null ones skipped), in the first line's
    // currency; without a line, zero in the given currency. Parentless.
    // Null, with *error saying why, when a line is of a currency whose minor
    // units do not add to the first one's (DocumentTotals::subtotalOf).
    static Money *subtotalOf(const QList<Money *> &lineTotals, const QString &currency = QString(),
                             QString *error = nullptr);
    // The bill's total from its parts, in minor units.
    static qint64 grandTotalOf(qint64 subtotal, qint64 discount, qint64 tax, qint64 service);
    // What a percentage of the subtotal comes to, rounded to the minor unit
    // (a half goes up), in the subtotal's currency; a parentless value.
    static Money *percentageAmount(const Money *subtotal, double percent);
    // The percentage an amount is of the subtotal, to three decimals: a
    // remainder above 0.49 of a thousandth goes up. 0 when the subtotal is
    // 0 (there is no percentage of nothing).
    static double percentOf(double amount, double subtotal);
    // Whether the amount is what the percentage of the subtotal comes to,
    // that is, whether it follows the percentage (an amount given as such
    // leaves a percentage of three decimals, which rarely gives it back).
    static bool followsPercentage(const Money *amount, double percent, const Money *subtotal);

private:
    // Their columns are NOT NULL: an empty text is stored as one, not as NULL.
    static QString notNull(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

    QString m_invoiceNo = QStringLiteral("");
    QDate m_invoiceDate;
    QString m_note;
    QString m_invoiceType = QStringLiteral("");
    int m_status = 0;
    double m_discountPerc = 0;
    double m_taxPerc = 0;
    double m_servicePerc = 0;
    QString m_pemesan;
    QString m_acctCode = QStringLiteral("");
    // Guarded: each may die first with its owner.
    QPointer<Money> m_subtotal;
    QPointer<Money> m_discount;
    QPointer<Money> m_tax;
    QPointer<Money> m_grandTotal;
    QPointer<Money> m_amountPaid;
    QPointer<Money> m_netDue;
    QPointer<Money> m_otherPayment;
    QPointer<Money> m_service;
    QPointer<EntityMember> m_member;
    QPointer<EntityEmployee> m_employee;
    QPointer<EntityAgent> m_agent;
};

#endif
