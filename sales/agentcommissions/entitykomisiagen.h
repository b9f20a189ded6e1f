#ifndef ENTITYKOMISIAGEN_H
#define ENTITYKOMISIAGEN_H

#include "entityagent.h"
#include "entitybank.h"
#include "hyxentity.h"
#include "money.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

class EntityKomisiAgenDetail;

// An agent commission payment: one agent paid for the commission earned on
// one or more sales invoices (the lines), numbered from the running number
// "KAG" when first stored. An invoice that stands in a line of any payment
// has its commission paid.
//
// Besides its lines the payment keeps the stored lines taken out of it,
// which the next update deletes. Neither list owns its lines; both getters
// return copies and both setters replace the whole list.
class EntityKomisiAgen : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString No READ getNo WRITE setNo)
    Q_PROPERTY(EntityAgent *Agent READ getAgent WRITE setAgent)
    Q_PROPERTY(QDate PaymentDate READ getPaymentDate WRITE setPaymentDate)
    Q_PROPERTY(Money *GrandTotal READ getGrandTotal WRITE setGrandTotal)
    Q_PROPERTY(Money *AmountPaid READ getAmountPaid WRITE setAmountPaid)
    Q_PROPERTY(Money *NetDue READ getNetDue WRITE setNetDue)
    Q_PROPERTY(EntityBank *Bank READ getBank WRITE setBank)
    Q_PROPERTY(QString NoRef READ getNoRef WRITE setNoRef)
    Q_PROPERTY(QString Note READ getNote WRITE setNote)

public:
    Q_INVOKABLE explicit EntityKomisiAgen(QObject *parent = nullptr);

    // The running number payment numbers are drawn from.
    static QString getKeyName() { return QStringLiteral("KAG"); }

    QString getNo() const { return m_no; }
    void setNo(const QString &no) { m_no = no; }
    EntityAgent *getAgent() const { return m_agent; }
    void setAgent(EntityAgent *agent) { m_agent = agent; }
    QDate getPaymentDate() const { return m_paymentDate; }
    void setPaymentDate(const QDate &date) { m_paymentDate = date; }
    Money *getGrandTotal() const { return m_grandTotal; }
    void setGrandTotal(Money *amount) { m_grandTotal = amount; }
    Money *getAmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Money *amount) { m_amountPaid = amount; }
    Money *getNetDue() const { return m_netDue; }
    void setNetDue(Money *amount) { m_netDue = amount; }
    EntityBank *getBank() const { return m_bank; }
    void setBank(EntityBank *bank) { m_bank = bank; }
    QString getNoRef() const { return m_noRef; }
    void setNoRef(const QString &no) { m_noRef = no; }
    QString getNote() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }

    // NetDue becomes what is still owed to the agent: the grand total less
    // the amount paid, in the grand total's currency (a missing amount
    // counts as zero; an overpayment is negative). The new value is the
    // payment's child; the old one is not deleted, as a form may show it.
    void calculateNetDue();

    QList<EntityKomisiAgenDetail *> getDetails() const { return m_details; }
    void setDetails(const QList<EntityKomisiAgenDetail *> &details) { m_details = details; }
    QList<EntityKomisiAgenDetail *> getRemovedDetails() const { return m_removedDetails; }
    void setRemovedDetails(const QList<EntityKomisiAgenDetail *> &details) { m_removedDetails = details; }

private:
    QString m_no = QStringLiteral("");
    QDate m_paymentDate;
    QString m_noRef;
    QString m_note;
    // Guarded: each may die first with its owner.
    QPointer<EntityAgent> m_agent;
    QPointer<Money> m_grandTotal;
    QPointer<Money> m_amountPaid;
    QPointer<Money> m_netDue;
    QPointer<EntityBank> m_bank;
    QList<EntityKomisiAgenDetail *> m_details;
    QList<EntityKomisiAgenDetail *> m_removedDetails;
};

#endif
