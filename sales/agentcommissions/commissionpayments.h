#ifndef COMMISSIONPAYMENTS_H
#define COMMISSIONPAYMENTS_H

#include "saleswork.h"

#include <QCoreApplication>
#include <QString>

class EntityKomisiAgen;

// The agent commission payments, for BusinessPenjualan. An invoice's
// commission is paid once: a payment holding an invoice that another
// payment holds is refused.
class CommissionPayments : public SalesWork
{
    Q_DECLARE_TR_FUNCTIONS(BusinessPenjualan)

public:
    CommissionPayments(HYXBusinessLogic *owner, const SalesMappers &mappers);

    // The invoices locked in id order, and none held by another payment.
    bool save(EntityKomisiAgen *payment, bool isNew, const QString &operation);
    // The payment and its lines in one transaction.
    bool remove(EntityKomisiAgen *payment, const QString &operation);
};

#endif
