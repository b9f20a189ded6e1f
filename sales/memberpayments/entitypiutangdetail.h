#ifndef ENTITYPIUTANGDETAIL_H
#define ENTITYPIUTANGDETAIL_H

#include "hyxentity.h"
#include "invoice.h"
#include "money.h"

#include <QPointer>

// One invoice covered by a member payment: what the payment pays on it and
// what was due on it when the payment was made (grand total less what was
// paid on it before: what is still owed is positive). A new line has no
// invoice and no amounts.
class EntityPiutangDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int PiutangId READ getPiutangId WRITE setPiutangId)
    Q_PROPERTY(Invoice *Invoice READ getInvoice WRITE setInvoice)
    Q_PROPERTY(Money *AmountPaid READ getAmountPaid WRITE setAmountPaid)
    Q_PROPERTY(Money *AmountDue READ getAmountDue WRITE setAmountDue)

public:
    Q_INVOKABLE explicit EntityPiutangDetail(QObject *parent = nullptr);

    int getPiutangId() const { return m_piutangId; }
    void setPiutangId(int id) { m_piutangId = id; }
    Invoice *getInvoice() const { return m_invoice; }
    void setInvoice(Invoice *invoice) { m_invoice = invoice; }
    Money *getAmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Money *amount) { m_amountPaid = amount; }
    Money *getAmountDue() const { return m_amountDue; }
    void setAmountDue(Money *amount) { m_amountDue = amount; }

private:
    int m_piutangId = NoValue;
    // Guarded: each may die first with its owner.
    QPointer<Invoice> m_invoice;
    QPointer<Money> m_amountPaid;
    QPointer<Money> m_amountDue;
};

#endif
