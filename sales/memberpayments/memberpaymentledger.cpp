/*
 * Keeps member payments and the invoices they pay in step. change opens one write for a payment.
 * It locks the payment row and then, in ascending id order, every invoice its stored, current or
 * deleted lines touch, noting each invoice's member-payment sum. It refuses overpayment, writes
 * the payment, and has resumInvoice move each invoice's other payment by the difference between
 * that sum and the new one before committing. updateInvoices runs the same recompute in its own
 * transaction, and unpaidInvoices builds fresh lines for a member's open invoices.
 */
#include "memberpaymentledger.h"

#include "datamapperinvoice.h"
#include "datamapperpenjualaninfo.h"
#include "datamapperpiutang.h"
#include "datamapperpiutangdetail.h"
#include "documentwrite.h"
#include "entitymember.h"
#include "entitypenjualaninfo.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "invoice.h"
#include "money.h"
#include "penjualanfilter.h"
#include "salefigures.h"
#include "salesorders.h"
#include "sqltransaction.h"

#include <QDate>
#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

MemberPaymentLedger::MemberPaymentLedger(HYXBusinessLogic *owner, const SalesMappers &mappers)
    : SalesWork(owner, mappers)
{
}

bool MemberPaymentLedger::change(EntityPiutang *payment, Change change, const QString &operation)
{
    DataMapperPiutangDetail *lineMapper = m_mappers.memberPayments->getDetailMapper();
    m_mappers.memberPayments->clearError();
    DocumentWrite write(m_mappers.memberPayments);
    // When the transaction cannot start, insert and update file the mapper's own error, while
    // removal clears it and files a fixed message instead.
    if (!write.begin()) {
        if (change != Change::Remove)
            return fileError(m_mappers.memberPayments, operation);
        m_mappers.memberPayments->clearError();
        addError(operation, tr("create transaction failed"));
        return false;
    }
    // Refused before anything is written, in the transaction that writes
    // it: against the restaurant's currency as it stays until the commit.
    if (change != Change::Remove && !figuresPass(SaleFigures::ofMemberPayment(payment), operation))
        return false;
    // The callback passed for the payment and for each current line does no work and only reports
    // success.
    const auto nothing = [] { return true; };
    write.row(payment, nothing);
    // The payment's own row first, as every change of it takes it.
    if (payment->getId() != HYXEntity::NoValue && !m_mappers.memberPayments->lockRow(payment->getId()))
        return failWrite(write, m_mappers.memberPayments, m_mappers.memberPayments->takeError(), operation);

    // Every invoice the payment covers now or covered when stored.
    QList<int> invoiceIds;
    // Only lines holding an invoice with an id count; a line without one takes no lock and its
    // invoice is neither checked nor resummed.
    const auto cover = [&invoiceIds](EntityPiutangDetail *line) {
        if (line->getInvoice() && line->getInvoice()->getId() != HYXEntity::NoValue)
            invoiceIds.append(line->getInvoice()->getId());
    };
    QList<EntityPiutangDetail *> stored;
    // The scope guard deletes stored on every return, the early ones included.
    const auto freeStored = qScopeGuard([&] { qDeleteAll(stored); });
    // A new payment has no stored lines. For a stored one they give the invoices it covered before
    // and, in paysAtMostOwed, what it paid on each.
    if (payment->getId() != HYXEntity::NoValue) {
        lineMapper->clearError();
        stored = lineMapper->findByPiutangId(payment->getId());
        if (lineMapper->hasError())
            return failWrite(write, m_mappers.memberPayments, lineMapper->takeError(), operation);
    }
    for (EntityPiutangDetail *line : qAsConst(stored))
        cover(line);
    for (EntityPiutangDetail *line : payment->getDetails()) {
        write.row(line, nothing);
        cover(line);
    }
    for (EntityPiutangDetail *line : payment->getDeletedDetails())
        cover(line);
    // Sorted and deduplicated, so ids 7, 3, 7 become 3, 7 and each invoice is locked and resummed
    // once, in ascending order.
    std::sort(invoiceIds.begin(), invoiceIds.end());
    invoiceIds.erase(std::unique(invoiceIds.begin(), invoiceIds.end()), invoiceIds.end());
    // Stored by an earlier save whose answer was lost: said before what the
    // invoices owe, which that save changed, is looked at.
    const QString refused = SqlTransaction::refusal();
    if (!refused.isEmpty())
        return failWrite(write, m_mappers.memberPayments, refused, operation);

    // In one order, so that two stations never wait for each other's locks.
    QHash<int, qint64> before;
    for (int invoiceId : qAsConst(invoiceIds)) {
        if (!m_mappers.invoices->lockRow(invoiceId))
            return failWrite(write, m_mappers.memberPayments, m_mappers.invoices->takeError(), operation);
        // before[invoiceId] holds the member-payment sum stored for the invoice ahead of this
        // change, read after its row is locked.
        if (!memberPayments(invoiceId, &before[invoiceId], operation))
            return false;
    }
    // Removal only lowers what invoices are paid, so it is not checked.
    if (change != Change::Remove && !paysAtMostOwed(payment, stored, invoiceIds, operation))
        return false;

    switch (change) {
    case Change::Insert:
        if (!m_mappers.memberPayments->insert(payment))
            return failWrite(write, m_mappers.memberPayments, m_mappers.memberPayments->takeError(), operation);
        break;
    case Change::Update:
        if (!m_mappers.memberPayments->update(payment))
            return failWrite(write, m_mappers.memberPayments, m_mappers.memberPayments->takeError(), operation);
        break;
    // The payment mapper removes the header row alone, so each stored line is removed here first.
    // A failing line is filed and the rest are still tried, and the header is removed regardless
    // before that failure is reported.
    case Change::Remove: {
        bool failed = false;
        for (EntityPiutangDetail *line : qAsConst(stored)) {
            lineMapper->clearError();
            if (!lineMapper->remove(line)) {
                fileError(lineMapper, operation);
                failed = true;
            }
        }
        if (!m_mappers.memberPayments->remove(payment))
            return fileError(m_mappers.memberPayments, operation);
        if (failed)
            return false;
        break;
    }
    }

    // Runs after the payment is written, so each invoice's new sum reads the lines as they now
    // stand.
    for (int invoiceId : qAsConst(invoiceIds)) {
        if (!resumInvoice(invoiceId, before.value(invoiceId), payment, operation))
            return false;
    }
    if (!write.commit(QString()))
        return fileError(m_mappers.memberPayments, operation);
    return true;
}

bool MemberPaymentLedger::paysAtMostOwed(EntityPiutang *payment, const QList<EntityPiutangDetail *> &stored,
                                         const QList<int> &invoiceIds, const QString &operation)
{
    const auto invoiceOf = [](const EntityPiutangDetail *line) {
        return line->getInvoice() ? line->getInvoice()->getId() : HYXEntity::NoValue;
    };
    // Per invoice, what the stored lines paid and what the current lines pay, in minor units. A
    // line without an invoice gathers under NoValue, which invoiceIds never holds, so it is never
    // checked.
    QHash<int, qint64> storedHere;
    for (const EntityPiutangDetail *line : stored)
        storedHere[invoiceOf(line)] += Money::rawOf(line->getAmountPaid());
    QHash<int, qint64> paidHere;
    for (const EntityPiutangDetail *line : payment->getDetails())
        paidHere[invoiceOf(line)] += Money::rawOf(line->getAmountPaid());
    for (int invoiceId : invoiceIds) {
        const qint64 paying = paidHere.value(invoiceId);
        const qint64 before = storedHere.value(invoiceId);
        // Paying no more on it than this payment did takes nothing from anyone.
        if (paying <= before)
            continue;
        m_mappers.invoices->clearError();
        // The invoice is read from its stored row, not from the payment's copy, while its row is
        // locked.
        std::unique_ptr<HYXEntity> found(m_mappers.invoices->find(invoiceId));
        if (!found) {
            if (m_mappers.invoices->hasError())
                return fileError(m_mappers.invoices, operation);
            addError(operation, tr("The invoice no longer exists."));
            return false;
        }
        auto *invoice = static_cast<Invoice *>(found.get());
        // What it owes besides what this payment paid on it when stored.
        const qint64 owed = invoice->owedRaw() + before;
        if (paying <= owed)
            continue;
        const QString currency = invoice->currency();
        // A negative owed is shown as zero in the message.
        const std::unique_ptr<Money> owedMoney(Money::fromRaw(std::max<qint64>(owed, 0), currency));
        const std::unique_ptr<Money> payingMoney(Money::fromRaw(paying, currency));
        addError(operation,
                 tr("Invoice %1 was already paid meanwhile: it owes %2, less than the %3 paid on it here.")
                     .arg(invoice->getInvoiceNo(), owedMoney->toString(), payingMoney->toString()));
        return false;
    }
    return true;
}

bool MemberPaymentLedger::updateInvoices(EntityPiutang *payment, const QString &operation)
{
    // This is its own transaction, separate from change's write.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // Only the current lines' invoices, each once, sorted into the same ascending lock order
    // change uses.
    QList<int> invoiceIds;
    for (EntityPiutangDetail *line : payment->getDetails()) {
        if (line->getInvoice() && !invoiceIds.contains(line->getInvoice()->getId()))
            invoiceIds.append(line->getInvoice()->getId());
    }
    std::sort(invoiceIds.begin(), invoiceIds.end());
    for (int invoiceId : qAsConst(invoiceIds)) {
        qint64 now = 0;
        if (!m_mappers.invoices->lockRow(invoiceId))
            return fileError(m_mappers.invoices, operation);
        // now is passed as before, so resumInvoice applies only what changed between its own read
        // of the sum and this one; net due, status and the payment's copies are recomputed either
        // way.
        if (!memberPayments(invoiceId, &now, operation) || !resumInvoice(invoiceId, now, payment, operation))
            return false;
    }
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

QList<EntityPiutangDetail *> MemberPaymentLedger::unpaidInvoices(EntityMember *member, const QString &operation)
{
    QList<EntityPiutangDetail *> lines;
    if (!member)
        return lines;
    PenjualanFilter filter;
    const QDate today = QDate::currentDate();
    // A hundred years back to today takes in the member's open invoices up to today, but none
    // dated later.
    filter.setFromDate(today.addYears(-100));
    filter.setToDate(today);
    filter.setStatus(PenjualanFilter::NOT_FULLY_PAID);
    filter.setMemberId(member->getId());
    bool ok = false;
    const QList<EntityPenjualanInfo *> rows = callMapper(
        m_mappers.salesList, operation, [&] { return m_mappers.salesList->search(filter); }, &ok);
    // A failed search gives no lines; an error some earlier call left does
    // not take this one's.
    if (!ok) {
        qDeleteAll(rows);
        return lines;
    }
    for (EntityPenjualanInfo *row : rows) {
        Invoice *invoice = row->getInvoice();
        // Each row becomes its line's parent and is not deleted here, so deleting a row deletes
        // its line. The line pays zero so far and is owed what its invoice still owes, both in the
        // invoice's currency.
        auto *line = new EntityPiutangDetail(row);
        line->setInvoice(invoice);
        const QString currency = invoice->currency();
        line->setAmountPaid(new Money(line, 0, currency));
        line->setAmountDue(Money::fromRaw(invoice->owedRaw(), currency, line));
        lines.append(line);
    }
    return lines;
}

bool MemberPaymentLedger::memberPayments(int invoiceId, qint64 *sum, const QString &operation)
{
    DataMapperPiutangDetail *lines = m_mappers.memberPayments->getDetailMapper();
    lines->clearError();
    const QList<EntityPiutangDetail *> stored = lines->findByInvoiceId(invoiceId);
    *sum = 0;
    for (EntityPiutangDetail *line : stored)
        *sum += Money::rawOf(line->getAmountPaid());
    qDeleteAll(stored);
    if (lines->hasError())
        return fileError(lines, operation);
    return true;
}

bool MemberPaymentLedger::resumInvoice(int invoiceId, qint64 before, EntityPiutang *payment, const QString &operation)
{
    qint64 now = 0;
    if (!memberPayments(invoiceId, &now, operation))
        return false;
    m_mappers.invoices->clearError();
    // Read after memberPayments, so the update below starts from the stored row and its current
    // version.
    std::unique_ptr<HYXEntity> stored(m_mappers.invoices->find(invoiceId));
    if (!stored) {
        if (m_mappers.invoices->hasError())
            return fileError(m_mappers.invoices, operation);
        addError(operation, tr("The invoice no longer exists."));
        return false;
    }
    auto *invoice = static_cast<Invoice *>(stored.get());
    const int version = invoice->getVersion();
    // Other payments are the credit given at the sale and the member
    // payments: only the latter change here.
    Money *other = invoice->getOtherPayment();
    Money *total = invoice->getGrandTotal();
    // The currency comes from the other payment, else from the grand total, else it is empty.
    const QString currency = other ? other->getCurrency() : (total ? total->getCurrency() : QString());
    // Only the member-payment share moves. For example, an other payment of 50000 with 20000 of
    // member payments before and 35000 now gives 65000.
    const qint64 otherRaw = Money::rawOf(other) - before + now;
    invoice->setOtherPayment(Money::fromRaw(otherRaw, currency, invoice));
    invoice->calculateNetDue();
    invoice->setStatus(SalesOrders::invoiceStatus(invoice));
    if (!m_mappers.invoices->update(invoice))
        return fileError(m_mappers.invoices, operation);

    const QList<EntityPiutangDetail *> lines = payment->getDetails();
    for (EntityPiutangDetail *line : lines) {
        Invoice *held = line->getInvoice();
        if (!held || held->getId() != invoiceId)
            continue;
        held->setOtherPayment(Money::fromRaw(otherRaw, currency, held));
        held->calculateNetDue();
        held->setStatus(invoice->getStatus());
        // A copy read at the version just replaced takes the new one; a copy at any other version
        // keeps its own.
        if (held->getVersion() == version)
            held->setVersion(invoice->getVersion());
    }
    return true;
}
