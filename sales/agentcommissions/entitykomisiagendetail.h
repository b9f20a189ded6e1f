#ifndef ENTITYKOMISIAGENDETAIL_H
#define ENTITYKOMISIAGENDETAIL_H

#include "hyxentity.h"
#include "invoice.h"
#include "money.h"

#include <QPointer>

// One invoice of an agent commission payment: the commission percentage
// and amount earned on it. A new line holds an empty invoice and a zero
// commission of its own; only the invoice's id is stored.
class EntityKomisiAgenDetail : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int KomisiAgenID READ getKomisiAgenID WRITE setKomisiAgenID)
    Q_PROPERTY(Invoice *Invoice READ getInvoice WRITE setInvoice)
    Q_PROPERTY(Money *Commision READ getCommision WRITE setCommision)
    Q_PROPERTY(double CommisionPerc READ getCommisionPerc WRITE setCommisionPerc)

public:
    Q_INVOKABLE explicit EntityKomisiAgenDetail(QObject *parent = nullptr);

    int getKomisiAgenID() const { return m_komisiAgenId; }
    void setKomisiAgenID(int id) { m_komisiAgenId = id; }
    Invoice *getInvoice() const { return m_invoice; }
    void setInvoice(Invoice *invoice) { m_invoice = invoice; }
    Money *getCommision() const { return m_commision; }
    void setCommision(Money *amount) { m_commision = amount; }
    double getCommisionPerc() const { return m_commisionPerc; }
    void setCommisionPerc(double perc) { m_commisionPerc = perc; }

private:
    int m_komisiAgenId = NoValue;
    double m_commisionPerc = 0;
    // Guarded: each may die first with its owner.
    QPointer<Invoice> m_invoice;
    QPointer<Money> m_commision;
};

#endif
