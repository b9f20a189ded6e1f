/*
 * Declares the purchase line of a supplier payment, with Qt properties so its fields can be read
 * and written by name. The paid amount decides whether the line counts: EntityPayment::getDetails
 * keeps only lines whose paid amount is not zero.
 */
#ifndef ENTITYPAYMENTINVOICES_H
#define ENTITYPAYMENTINVOICES_H

#include "entityacquisition.h"
#include "hyxentity.h"
#include "money.h"

#include <QPointer>

// One purchase a supplier payment pays, with the part of it paid and what
// it owed when the line was made.
class EntityPaymentInvoices : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(int PaymentId READ getPaymentId WRITE setPaymentId)
    Q_PROPERTY(Money *AmountPaid READ getAmountPaid WRITE setAmountPaid)
    Q_PROPERTY(Money *AmountDue READ getAmountDue WRITE setAmountDue)
    Q_PROPERTY(EntityAcquisition *Acquisition READ getAcquisition WRITE setAcquisition)

public:
    Q_INVOKABLE explicit EntityPaymentInvoices(QObject *parent = nullptr);

    int getPaymentId() const { return m_paymentId; }
    void setPaymentId(int id) { m_paymentId = id; }
    Money *getAmountPaid() const { return m_amountPaid; }
    void setAmountPaid(Money *amount) { m_amountPaid = amount; }
    Money *getAmountDue() const { return m_amountDue; }
    void setAmountDue(Money *amount) { m_amountDue = amount; }
    EntityAcquisition *getAcquisition() const { return m_acquisition; }
    void setAcquisition(EntityAcquisition *purchase) { m_acquisition = purchase; }

private:
    // NoValue until the line is tied to a stored payment.
    int m_paymentId = NoValue;
    // These are guarded pointers, so each getter yields null once its object is deleted.
    QPointer<Money> m_amountPaid;
    QPointer<Money> m_amountDue;
    QPointer<EntityAcquisition> m_acquisition;
};

#endif
