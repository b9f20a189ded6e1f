#ifndef MEMBERPAYMENTLEDGER_H
#define MEMBERPAYMENTLEDGER_H

#include "saleswork.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class EntityMember;
class EntityPiutang;
class EntityPiutangDetail;

// The member payments and what the invoices they cover still owe, for
// BusinessPenjualan. The payment and the amounts due of every invoice it
// covers (or covered) are written in one transaction. What an invoice still
// owes is its grand total less what was paid at the sale, the credit given
// at the sale and every member payment on it; a payment that would pay an
// invoice more than that is refused.
class MemberPaymentLedger : public SalesWork
{
    Q_DECLARE_TR_FUNCTIONS(BusinessPenjualan)

public:
    enum class Change { Insert, Update, Remove };

    MemberPaymentLedger(HYXBusinessLogic *owner, const SalesMappers &mappers);

    bool change(EntityPiutang *payment, Change change, const QString &operation);
    // The invoices of the payment's lines brought in line with the stored
    // member payments.
    bool updateInvoices(EntityPiutang *payment, const QString &operation);
    // One new payment line per invoice of the member not yet fully paid,
    // each a child of the sales-list row it was read with and owed what its
    // invoice still owes. Only this search's own failure empties it.
    QList<EntityPiutangDetail *> unpaidInvoices(EntityMember *member, const QString &operation);

private:
    // Inside the payment's transaction, with the invoices locked: false, with
    // the error filed, when the payment raises what it pays on an invoice
    // above what the stored invoice still owes (stored, what the payment
    // stored before).
    bool paysAtMostOwed(EntityPiutang *payment, const QList<EntityPiutangDetail *> &stored,
                        const QList<int> &invoiceIds, const QString &operation);
    // What the member payments stored for the invoice add up to, in minor
    // units; false with the error filed when they cannot be read.
    bool memberPayments(int invoiceId, qint64 *sum, const QString &operation);
    // The stored invoice's other payments, amount due and status again:
    // the member payments go from before to now, whatever else it held
    // stays. The payment's copies of the invoice take the new values.
    bool resumInvoice(int invoiceId, qint64 before, EntityPiutang *payment, const QString &operation);
};

#endif
