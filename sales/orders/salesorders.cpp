/*
 * Carries out cancelling, finishing and updating dine-in and take-away orders, and keeps an
 * order's status in line with its invoices. A Kind bundles one kind's order, line and invoice
 * mappers, the invoice column that names the order and the operation name of status changes, so
 * each operation serves both kinds. Writes run in a DocumentWrite transaction begun before the
 * reads that must stay consistent and committed last. Failures are reported under the operation's
 * name through addError, fileError or failWrite. statusFromSales derives an order's status from
 * its invoices' payment state and any units no invoice bills; followSales stores that status.
 */
#include "salesorders.h"

#include "datamapperbawapulang.h"
#include "datamapperbawapulangdetail.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermakanditempat.h"
#include "datamappermakanditempatdetail.h"
#include "datamapperorderline.h"
#include "datamappersalesorder.h"
#include "documentwrite.h"
#include "invoice.h"
#include "orderline.h"
#include "salefigures.h"
#include "salesorder.h"

#include <QStringList>

namespace {

// The status from what was paid, at the sale and by other means, against
// the grand total.
int paidStatus(Invoice *header, int nothing, int full, int part)
{
    // PartlyPaid falls through to part.
    switch (header->paymentState()) {
    case Invoice::Paid:
        return full;
    case Invoice::Unpaid:
        return nothing;
    case Invoice::PartlyPaid:
        break;
    }
    return part;
}

}

SalesOrders::SalesOrders(HYXBusinessLogic *owner, const SalesMappers &mappers)
    : SalesWork(owner, mappers)
{
}

SalesOrders::Kind SalesOrders::dineIn() const
{
    // The column names the order on its invoices; the last text is the operation that status
    // failures are reported under.
    return {m_mappers.dineInOrders, m_mappers.dineInOrders->getDetailMapper(), m_mappers.dineInSales,
            QStringLiteral("makan_ditempat_id"), QStringLiteral("updateStatusMakanDitempat")};
}

SalesOrders::Kind SalesOrders::takeAway() const
{
    return {m_mappers.takeAwayOrders, m_mappers.takeAwayOrders->getDetailMapper(), m_mappers.takeAwaySales,
            QStringLiteral("bawa_pulang_id"), QStringLiteral("updateStatusBawaPulang")};
}

int SalesOrders::invoiceStatus(Invoice *header)
{
    return paidStatus(header, Invoice::Unpaid, Invoice::Paid, Invoice::PartlyPaid);
}

int SalesOrders::orderStatus(Invoice *header)
{
    return paidStatus(header, SalesOrder::UNPAID, SalesOrder::PAID, SalesOrder::PARTIALY_PAID);
}

bool SalesOrders::isPaid(int orderStatus)
{
    return orderStatus == SalesOrder::PAID || orderStatus == SalesOrder::PARTIALY_PAID;
}

int SalesOrders::takeAwayStatusOf(int invoiceStatus)
{
    switch (invoiceStatus) {
    case Invoice::Paid:
        return SalesOrder::PAID;
    case Invoice::Unpaid:
        return SalesOrder::UNPAID;
    case Invoice::PartlyPaid:
        return SalesOrder::PARTIALY_PAID;
    }
    // 0 for any other value, which matches no order status, as those start at 1.
    return 0;
}

bool SalesOrders::remove(SalesOrder *order, const Kind &kind, const QString &paidText, const QString &operation)
{
    // Checked on the caller's copy, before any transaction is begun.
    if (isPaid(order->getStatus())) {
        addError(operation, paidText);
        return false;
    }
    DataMapperSalesOrder *mapper = kind.orders;
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, operation);
    // The order's row first, as a payment of it locks it: a bill stored
    // meanwhile is seen below.
    if (!mapper->lockRow(order->getId()))
        return failWrite(write, mapper, mapper->takeError(), operation);
    QStringList bills;
    // The invoice numbers that refer to the order; any found keep it from being cancelled.
    if (!kind.sales->numbersByOrder(kind.orderColumn, order->getId(), &bills))
        return failWrite(write, mapper, kind.sales->takeError(), operation);
    if (!bills.isEmpty()) {
        addError(operation,
                 tr("The order cannot be cancelled: it has the bill %1.").arg(bills.join(QLatin1String(", "))));
        return false;
    }
    if (!mapper->remove(order))
        return failWrite(write, mapper, mapper->takeError(), operation);
    if (!write.commit(QString()))
        return fileError(mapper, operation);
    return true;
}

std::unique_ptr<SalesOrder> SalesOrders::stored(const Kind &kind, int orderId, const QString &operation)
{
    kind.orders->clearError();
    std::unique_ptr<HYXEntity> found(kind.orders->find(orderId));
    // A null with the mapper's error set is a read failure; without one the order is gone.
    if (!found) {
        if (kind.orders->hasError())
            fileError(kind.orders, operation);
        else
            addError(operation, tr("The order no longer exists."));
        return nullptr;
    }
    // The caller owns the order read.
    return std::unique_ptr<SalesOrder>(static_cast<SalesOrder *>(found.release()));
}

bool SalesOrders::hasUnbilledUnits(const Kind &kind, int orderId, bool *unbilled, const QString &operation)
{
    kind.sales->clearError();
    if (!kind.sales->hasUnbilledUnits(kind.lines->getTableName(), kind.orderColumn, orderId, unbilled))
        return fileError(kind.sales, operation);
    return true;
}

bool SalesOrders::statusFromSales(const Kind &kind, const SalesOrder *stored, int *status, int *count,
                                  const QString &operation)
{
    Invoice sums;
    kind.sales->clearError();
    if (!kind.sales->sumsByOrder(kind.orderColumn, stored->getId(), &sums, count))
        return fileError(kind.sales, operation);
    *status = stored->getStatus();
    // A finished order keeps DONE whatever its invoices say.
    if (*status == SalesOrder::DONE)
        return true;
    // Nothing billed is nothing paid, though nothing is owed either.
    *status = *count == 0 ? int(SalesOrder::UNPAID) : orderStatus(&sums);
    // Units that no invoice bills are still to be paid for.
    bool unbilled = false;
    // The unbilled lookup runs only for a PAID order; if it fails, the error is reported and false
    // returned. E.g. invoices paid in full while one line's units are on none gives PARTIALY_PAID.
    if (*status == SalesOrder::PAID && !hasUnbilledUnits(kind, stored->getId(), &unbilled, operation))
        return false;
    if (unbilled)
        *status = SalesOrder::PARTIALY_PAID;
    return true;
}

bool SalesOrders::followSales(const Kind &kind, SalesOrder *stored, SalesOrder *held)
{
    int status = 0;
    int count = 0;
    if (!statusFromSales(kind, stored, &status, &count, kind.statusOperation))
        return false;
    // The version as read, before updateStatus stores the status.
    const int version = stored->getVersion();
    stored->setStatus(status);
    if (!kind.orders->updateStatus(stored))
        return fileError(kind.orders, kind.statusOperation);
    // The caller's copy was the stored one: it stays current.
    if (held && held->getVersion() == version)
        held->setVersion(stored->getVersion());
    // The caller's status is set even when its copy was stale.
    if (held)
        held->setStatus(status);
    return true;
}

bool SalesOrders::finish(SalesOrder *order, const Kind &kind, const QString &operation)
{
    std::unique_ptr<SalesOrder> fresh = stored(kind, order->getId(), operation);
    if (!fresh)
        return false;
    // Finished, the order leaves every screen but its invoices: what none
    // of them bills would never be paid.
    bool unbilled = false;
    // An order with units that no invoice bills cannot be finished.
    if (!hasUnbilledUnits(kind, fresh->getId(), &unbilled, operation))
        return false;
    if (unbilled) {
        addError(operation, tr("Items of this order are on no invoice yet: save the invoice with them first."));
        return false;
    }
    const int version = fresh->getVersion();
    fresh->setStatus(SalesOrder::DONE);
    // Stored as read: lines added meanwhile make it stale.
    if (!callMapper(kind.orders, operation, [&] { return kind.orders->updateStatus(fresh.get()); }))
        return false;
    // The caller's copy was the stored one: it stays current.
    if (order->getVersion() == version)
        order->setVersion(fresh->getVersion());
    order->setStatus(SalesOrder::DONE);
    return true;
}

bool SalesOrders::orderFiguresPass(const SalesOrder *order, const QString &operation)
{
    return figuresPass(SaleFigures::ofOrder(order), operation);
}

bool SalesOrders::update(SalesOrder *order, const Kind &kind, const QString &operation)
{
    DataMapperSalesOrder *mapper = kind.orders;
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, operation);
    // Checked in the transaction that writes them: against the restaurant's
    // currency as it stays until the commit.
    if (!orderFiguresPass(order, operation))
        return false;
    // Every line goes through write.row with nothing of its own to write, ahead of the order,
    // whose update writes its lines.
    for (OrderLine *line : order->lines())
        write.row(line, [] { return true; });
    if (!write.row(order, [&] { return mapper->update(order); }))
        return failWrite(write, mapper, mapper->takeError(), operation);
    // The update holds the order's row: its status follows its invoices
    // again, so lines that none of them bills keep it from being paid.
    std::unique_ptr<SalesOrder> now = stored(kind, order->getId(), operation);
    if (!now)
        return false;
    int status = 0;
    int count = 0;
    if (!statusFromSales(kind, now.get(), &status, &count, operation))
        return false;
    // The status is rewritten only when the order has invoices and the status derived from them
    // differs; failures are reported under the kind's status operation.
    if (count > 0 && status != now->getStatus() && !followSales(kind, now.get(), order))
        return false;
    if (!write.commit(QString()))
        return fileError(mapper, operation);
    return true;
}

bool SalesOrders::setKitchenStatus(OrderLine *line, const QString &status, DataMapperOrderLine *mapper,
                                   const QString &operation)
{
    // The line's own status changes only once the mapper has stored the new text.
    if (!callMapper(mapper, operation, [&] { return mapper->writeKitchenStatus(line->getId(), status); }))
        return false;
    line->setKitchenStatus(status);
    return true;
}
