#ifndef ENTITYALLKOMISIAGEN_H
#define ENTITYALLKOMISIAGEN_H

#include "entityagent.h"
#include "hyxentity.h"
#include "invoice.h"
#include "money.h"

#include <QPointer>

// One sales invoice that earns its agent a commission: the invoice, the
// agent, the commission at the agent's present percentage and whether a
// commission payment holds the invoice (1 paid, 2 unpaid). A new row holds
// no invoice, agent or commission. What a mapper reads with a row is its
// child and goes with it.
class EntityAllKomisiAgen : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(Money *Commision READ getCommision WRITE setCommision)

public:
    enum { PAID = 1, UNPAID = 2 };

    Q_INVOKABLE explicit EntityAllKomisiAgen(QObject *parent = nullptr);

    EntityAgent *getAgent() const { return m_agent; }
    void setAgent(EntityAgent *agent) { m_agent = agent; }
    Money *getCommision() const { return m_commision; }
    void setCommision(Money *amount) { m_commision = amount; }
    Invoice *getInvoice() const { return m_invoice; }
    void setInvoice(Invoice *invoice) { m_invoice = invoice; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }

private:
    int m_status = UNPAID;
    // Guarded: each may die first with its owner.
    QPointer<EntityAgent> m_agent;
    QPointer<Money> m_commision;
    QPointer<Invoice> m_invoice;
};

#endif
