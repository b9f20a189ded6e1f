/*
 * Saves and removes agent commission payments, each inside one transaction. save checks the
 * payment's figures, locks the stored header, then locks each distinct invoice of its lines in
 * ascending id order. It refuses the save when another payment already holds a line for any of
 * those invoices, and only then inserts or updates the header. remove locks the header, deletes
 * every stored line and then the header, and commits only when all of these succeeded.
 */
#include "commissionpayments.h"

#include "datamapperinvoice.h"
#include "datamapperkomisiagen.h"
#include "datamapperkomisiagendetail.h"
#include "documentwrite.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "invoice.h"
#include "salefigures.h"
#include "sqltransaction.h"

#include <QScopeGuard>

#include <algorithm>
#include <memory>

CommissionPayments::CommissionPayments(HYXBusinessLogic *owner, const SalesMappers &mappers)
    : SalesWork(owner, mappers)
{
}

bool CommissionPayments::save(EntityKomisiAgen *payment, bool isNew, const QString &operation)
{
    DataMapperKomisiAgenDetail *lineMapper = m_mappers.commissions->getDetailMapper();
    m_mappers.commissions->clearError();
    DocumentWrite write(m_mappers.commissions);
    if (!write.begin())
        return fileError(m_mappers.commissions, operation);
    // Checked in the transaction that writes them: against the restaurant's
    // currency as it stays until the commit.
    if (!figuresPass(SaleFigures::ofCommissionPayment(payment), operation))
        return false;
    // The header and each line are registered with the write through a callback that writes
    // nothing; the actual writing is the insert or update further down.
    const auto nothing = [] { return true; };
    write.row(payment, nothing);
    // The payment's own row first, as its removal takes it.
    if (!isNew && !m_mappers.commissions->lockRow(payment->getId()))
        return failWrite(write, m_mappers.commissions, m_mappers.commissions->takeError(), operation);
    QList<int> invoiceIds;
    for (EntityKomisiAgenDetail *line : payment->getDetails()) {
        write.row(line, nothing);
        if (line->getInvoice() && line->getInvoice()->getId() != HYXEntity::NoValue)
            invoiceIds.append(line->getInvoice()->getId());
    }
    // Sorting and then dropping neighbouring duplicates turns, for example, invoice ids 7, 3, 7
    // into 3, 7. Each invoice is then locked once, and always in ascending order.
    std::sort(invoiceIds.begin(), invoiceIds.end());
    invoiceIds.erase(std::unique(invoiceIds.begin(), invoiceIds.end()), invoiceIds.end());
    // In one order, so that two stations never wait for each other's locks;
    // a station paying the same invoice waits here and then finds it held.
    for (int invoiceId : qAsConst(invoiceIds)) {
        if (!m_mappers.invoices->lockRow(invoiceId))
            return failWrite(write, m_mappers.commissions, m_mappers.invoices->takeError(), operation);
        lineMapper->clearError();
        // The line found holding the invoice is owned here and freed on every path out of the loop
        // body.
        const std::unique_ptr<EntityKomisiAgenDetail> held(lineMapper->findByInvoiceId(invoiceId));
        if (lineMapper->hasError())
            return failWrite(write, m_mappers.commissions, lineMapper->takeError(), operation);
        // There is no conflict when no line holds the invoice yet, or when the line that holds it
        // belongs to this same payment.
        if (!held || held->getKomisiAgenID() == payment->getId())
            continue;
        m_mappers.commissions->clearError();
        // The other payment is read only for the number in the message; if it cannot be found,
        // that number shows empty.
        const std::unique_ptr<HYXEntity> other(m_mappers.commissions->find(held->getKomisiAgenID()));
        addError(operation,
                 tr("The commission on invoice %1 is already paid with %2.")
                     .arg(held->getInvoice() ? held->getInvoice()->getInvoiceNo() : QString(),
                          other ? static_cast<EntityKomisiAgen *>(other.get())->getNo() : QString()));
        return false;
    }
    const bool written = isNew ? m_mappers.commissions->insert(payment) : m_mappers.commissions->update(payment);
    if (!written)
        return failWrite(write, m_mappers.commissions, m_mappers.commissions->takeError(), operation);
    // Passing an empty text means a failing commit is reported through the mapper's own error.
    if (!write.commit(QString()))
        return fileError(m_mappers.commissions, operation);
    return true;
}

bool CommissionPayments::remove(EntityKomisiAgen *payment, const QString &operation)
{
    // A plain transaction is used here, since nothing is numbered or version-checked on removal.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, tr("create transaction failed"));
        return false;
    }
    // The header before the lines, as an update of the payment takes them.
    m_mappers.commissions->clearError();
    if (!m_mappers.commissions->lockRow(payment->getId()))
        return fileError(m_mappers.commissions, operation);
    DataMapperKomisiAgenDetail *lineMapper = m_mappers.commissions->getDetailMapper();
    lineMapper->clearError();
    // The stored lines are owned here; the guard frees them on every return.
    QList<EntityKomisiAgenDetail *> lines = lineMapper->findByKomisiAgenId(payment->getId());
    const auto freeLines = qScopeGuard([&] { qDeleteAll(lines); });
    bool failed = false;
    if (lineMapper->hasError()) {
        fileError(lineMapper, operation);
        failed = true;
    }
    // A line that fails to go is reported and the loop carries on, so every failure is told. The
    // header is still removed, but the commit is skipped when anything failed.
    for (EntityKomisiAgenDetail *line : qAsConst(lines)) {
        lineMapper->clearError();
        if (!lineMapper->remove(line)) {
            fileError(lineMapper, operation);
            failed = true;
        }
    }
    m_mappers.commissions->clearError();
    if (!m_mappers.commissions->remove(payment))
        return fileError(m_mappers.commissions, operation);
    if (failed)
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}
