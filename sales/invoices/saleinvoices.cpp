/*
 * Stores and deletes the invoices of dine-in, take-away and fast-food sales together with the
 * status of the order they bill. saleOf picks the kind's mapper, record and order from the
 * entity's class. save then writes through a DocumentWrite that remembers the record, header and
 * lines for a rollback, checks the figures, locks and rereads the order, compares versions, writes
 * the invoice and lets SalesOrders update the order before committing. remove works in a plain
 * SqlTransaction: it locks the order and then the invoice row, refuses sales held by member or
 * agent commission payments, deletes kind row, lines and header, and keeps a finished order from
 * losing its last billed units.
 */
#include "saleinvoices.h"

#include "datamapperinvoice.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamapperkomisiagen.h"
#include "datamapperpiutang.h"
#include "datamapperpiutangdetail.h"
#include "datamappersalesorder.h"
#include "documentwrite.h"
#include "entitybawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicedetail.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitykomisiagen.h"
#include "entitymakanditempat.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "invoice.h"
#include "salefigures.h"
#include "salerecord.h"
#include "salesorder.h"
#include "sqltransaction.h"

#include <QPointer>
#include <QScopeGuard>

#include <memory>

SaleInvoices::SaleInvoices(HYXBusinessLogic *owner, const SalesMappers &mappers, SalesOrders *orders)
    : SalesWork(owner, mappers)
    , m_orders(orders)
{
}

// Tries the three invoice classes in turn; a fast-food sale has no order, so order stays null and
// kind keeps its default.
SaleInvoices::Sale SaleInvoices::saleOf(HYXEntity *invoice) const
{
    Sale sale;
    if (auto *dine = qobject_cast<EntityInvoiceMakanDitempat *>(invoice)) {
        sale.mapper = m_mappers.dineInSales;
        sale.record = dine;
        sale.order = dine->getMakanDitempat();
        sale.kind = m_orders->dineIn();
    } else if (auto *takeAway = qobject_cast<EntityInvoiceBawaPulang *>(invoice)) {
        sale.mapper = m_mappers.takeAwaySales;
        sale.record = takeAway;
        sale.order = takeAway->getBawaPulang();
        sale.kind = m_orders->takeAway();
        // Only take-away orders are held to one invoice; save checks it for new invoices only.
        sale.oneInvoicePerOrder = true;
    } else if (auto *fastFood = qobject_cast<EntityInvoiceFastFood *>(invoice)) {
        sale.mapper = m_mappers.fastFoodSales;
        sale.record = fastFood;
    }
    // A record whose guarded header pointer is null has nothing to write, so it is reported like
    // an unknown class.
    if (sale.record && !sale.record->getInvoice())
        sale.mapper = nullptr;
    return sale;
}

void SaleInvoices::rememberSale(DocumentWrite &write, SaleRecord *record)
{
    const auto nothing = [] { return true; };
    write.row(record, nothing);
    write.row(record->getInvoice(), nothing);
    // Lines are those in the record's list now; a line added to the record afterwards is not
    // remembered.
    for (EntityInvoiceDetail *line : record->getDetails())
        write.row(line, nothing);
}

bool SaleInvoices::save(HYXEntity *invoice, bool isNew, const QString &operation)
{
    const Sale sale = saleOf(invoice);
    if (!sale.mapper) {
        addError(operation, tr("mapper not found"));
        return false;
    }
    Invoice *header = sale.record->getInvoice();
    DataMapperInvoice *mapper = sale.mapper;
    // Cleared first so the error a failure takes or files belongs to this save.
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, operation);
    // Checked in the transaction that writes them: against the restaurant's
    // currency as it stays until the commit.
    if (!figuresPass(SaleFigures::ofSale(header, sale.record->getDetails()), operation))
        return false;
    // The status is derived from the header itself and written with it by insert or update.
    header->setStatus(SalesOrders::invoiceStatus(header));
    rememberSale(write, sale.record);
    // Stored by an earlier save whose answer was lost: said before the
    // order, which that save changed, is looked at.
    const QString refused = SqlTransaction::refusal();
    if (!refused.isEmpty())
        return failWrite(write, mapper, refused, operation);
    // The order follows its sales in memory as well: as it was, unless the
    // sale is stored.
    if (SalesOrder *order = sale.order) {
        // The lambda captures the order's version and status before followSales can change them,
        // and restores them only if the order object still exists when the write ends unstored.
        write.whenNotStored(
            [order = QPointer<SalesOrder>(order), version = order->getVersion(), status = order->getStatus()] {
                if (!order)
                    return;
                order->setVersion(version);
                order->setStatus(status);
            });
    }
    // The order first: payments of one order wait for each other, so each
    // sums what the one before it stored.
    const int orderId = sale.order ? sale.order->getId() : HYXEntity::NoValue;
    std::unique_ptr<SalesOrder> stored;
    if (sale.order) {
        DataMapperSalesOrder *orders = sale.kind.orders;
        // A lock failure goes to failWrite with the order mapper's error.
        if (!orders->lockRow(orderId))
            return failWrite(write, mapper, orders->takeError(), operation);
        // Checked under the order's lock; the other invoice is freed on leaving the block, and the
        // message shows an empty number if it has no header.
        if (isNew && sale.oneInvoicePerOrder) {
            std::unique_ptr<EntityInvoiceBawaPulang> other(m_mappers.takeAwaySales->findByOrderId(orderId));
            if (other) {
                addError(operation,
                         tr("This order already has an invoice: %1")
                             .arg(other->getInvoice() ? other->getInvoice()->getInvoiceNo() : QString()));
                return false;
            }
        }
        // stored is the order as read after the lock; on null, save returns without filing an
        // error here.
        stored = m_orders->stored(sale.kind, orderId, operation);
        if (!stored)
            return false;
        // The invoice was made from the order as the caller holds it: lines
        // or invoices added since would be billed twice or not at all.
        if (stored->getVersion() != sale.order->getVersion()) {
            addError(operation,
                     tr("The order has changed since this invoice was made from it. Close the invoice "
                        "and open it again to bill the order as it is now."));
            return false;
        }
    }
    // isNew alone picks insert or update; the kind's mapper gets the whole entity.
    const bool written = isNew ? mapper->insert(invoice) : mapper->update(invoice);
    if (!written)
        return failWrite(write, mapper, mapper->takeError(), operation);
    // Run after the invoice is written, so followSales sees this invoice's rows inside the same
    // transaction.
    if (sale.order && !m_orders->followSales(sale.kind, stored.get(), sale.order))
        return false;
    if (!write.commit(QString()))
        return fileError(mapper, operation);
    return true;
}

// A null header gets the same message as an unknown kind.
bool SaleInvoices::remove(Invoice *header, const QString &operation)
{
    if (!header) {
        addError(operation, tr("mapper not found"));
        return false;
    }
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, tr("create transaction failed"));
        return false;
    }
    const int invoiceId = header->getId();
    const QString type = header->getInvoiceType();
    DataMapperInvoice *kindMapper = nullptr;
    std::unique_ptr<SaleRecord> record;
    SalesOrder *order = nullptr;
    SalesOrders::Kind kind;
    // The kind comes from the stored invoice type code, not the entity's class; each branch loads
    // the kind's row by invoice id, which may be missing.
    if (type == EntityInvoiceMakanDitempat::getInvoiceTypeCode()) {
        kindMapper = m_mappers.dineInSales;
        auto *dine = m_mappers.dineInSales->findByInvoiceId(invoiceId);
        record.reset(dine);
        // order comes from the loaded row, so it is null when no row was found and the order
        // checks are skipped.
        order = dine ? dine->getMakanDitempat() : nullptr;
        kind = m_orders->dineIn();
    } else if (type == EntityInvoiceBawaPulang::getInvoiceTypeCode()) {
        kindMapper = m_mappers.takeAwaySales;
        auto *takeAway = m_mappers.takeAwaySales->findByInvoiceId(invoiceId);
        record.reset(takeAway);
        order = takeAway ? takeAway->getBawaPulang() : nullptr;
        kind = m_orders->takeAway();
    } else if (type == EntityInvoiceFastFood::getInvoiceTypeCode()) {
        kindMapper = m_mappers.fastFoodSales;
        // Fast food has no order: order stays null and kind its default.
        record.reset(m_mappers.fastFoodSales->findByInvoiceId(invoiceId));
    } else {
        addError(operation, tr("mapper not found"));
        return false;
    }

    // failed lets every row deletion be tried and its error filed; the method then stops once the
    // header is gone, before the order is touched.
    bool failed = false;
    const auto removeRow = [&](HYXDataMapper *mapper, HYXEntity *row) {
        mapper->clearError();
        if (!mapper->remove(row)) {
            fileError(mapper, operation);
            failed = true;
        }
    };
    const int orderId = order ? order->getId() : HYXEntity::NoValue;
    std::unique_ptr<SalesOrder> stored;
    if (order) {
        // The order's row is locked first, as in save, and reread under the lock.
        if (!kind.orders->lockRow(orderId))
            return fileError(kind.orders, operation);
        stored = m_orders->stored(kind, orderId, operation);
        if (!stored)
            return false;
    }
    // The invoice's row before its lines, as a member payment locks it
    // before it writes the amounts due: the two never wait for each other.
    if (!m_mappers.invoices->lockRow(invoiceId))
        return fileError(m_mappers.invoices, operation);
    if (!paidOnlyHere(header, operation))
        return false;
    // Skipped when the kind row is missing; the lines and header are still removed.
    if (record)
        removeRow(kindMapper, record.get());

    // Lines are read by invoice id rather than from the kind row, so they go even when that row is
    // missing; the guard frees them on every return.
    DataMapperInvoiceDetail *lineMapper = m_mappers.invoices->getDetailMapper();
    lineMapper->clearError();
    QList<EntityInvoiceDetail *> lines = lineMapper->findByInvoiceId(invoiceId);
    const auto freeLines = qScopeGuard([&] { qDeleteAll(lines); });
    // A failed read is filed, and the lines that were read are still deleted.
    if (lineMapper->hasError()) {
        fileError(lineMapper, operation);
        failed = true;
    }
    for (EntityInvoiceDetail *line : qAsConst(lines))
        removeRow(lineMapper, line);

    m_mappers.invoices->clearError();
    // The header goes last, after its kind row and lines.
    if (!m_mappers.invoices->remove(header))
        return fileError(m_mappers.invoices, operation);
    if (failed)
        return false;
    if (stored && stored->getStatus() == SalesOrder::DONE) {
        // A finished order is on no screen but its invoices: without one, or
        // with units on none, its sale would be one nobody sees.
        Invoice sums;
        int left = 0;
        kind.sales->clearError();
        if (!kind.sales->sumsByOrder(kind.orderColumn, orderId, &sums, &left))
            return fileError(kind.sales, operation);
        // left == 0 means no invoice of the order remains, which alone is refused; otherwise
        // hasUnbilledUnits decides. Example: left 2 with every unit on one of them passes.
        bool unbilled = left == 0;
        if (!unbilled && !m_orders->hasUnbilledUnits(kind, orderId, &unbilled, operation))
            return false;
        if (unbilled) {
            addError(operation,
                     tr("This invoice belongs to a finished order whose items would then be on no "
                        "invoice. Change the invoice instead of deleting it."));
            return false;
        }
    }
    // Called with no sale, so the order's status follows only the invoices left.
    if (stored && !m_orders->followSales(kind, stored.get(), nullptr))
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

// Only the first paying line is named, so with several member payments one number shows; it is
// empty if that payment is not found.
bool SaleInvoices::paidOnlyHere(Invoice *header, const QString &operation)
{
    const int invoiceId = header->getId();
    DataMapperPiutangDetail *memberLines = m_mappers.memberPayments->getDetailMapper();
    memberLines->clearError();
    QList<EntityPiutangDetail *> paid = memberLines->findByInvoiceId(invoiceId);
    const auto freePaid = qScopeGuard([&] { qDeleteAll(paid); });
    if (memberLines->hasError())
        return fileError(memberLines, operation);
    if (!paid.isEmpty()) {
        m_mappers.memberPayments->clearError();
        std::unique_ptr<HYXEntity> payment(m_mappers.memberPayments->find(paid.first()->getPiutangId()));
        const QString number = payment ? static_cast<EntityPiutang *>(payment.get())->getNo() : QString();
        addError(operation,
                 tr("The sale %1 cannot be deleted: the member payment %2 pays it.")
                     .arg(header->getInvoiceNo(), number));
        return false;
    }
    // Reached only when no member payment holds the sale.
    m_mappers.commissions->clearError();
    std::unique_ptr<EntityKomisiAgen> commission(m_mappers.commissions->getKomisiAgenByInvoiceId(invoiceId));
    if (m_mappers.commissions->hasError())
        return fileError(m_mappers.commissions, operation);
    if (commission) {
        addError(operation,
                 tr("The sale %1 cannot be deleted: the agent commission payment %2 holds it.")
                     .arg(header->getInvoiceNo(), commission->getNo()));
        return false;
    }
    return true;
}
