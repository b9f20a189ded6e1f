#include "businesspenjualan.h"

#include "datamapperbawapulang.h"
#include "datamapperbawapulangdetail.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamapperkomisiagen.h"
#include "datamapperkomisiagendetail.h"
#include "datamappermakanditempat.h"
#include "datamappermakanditempatdetail.h"
#include "datamappermeja.h"
#include "datamapperpenjualaninfo.h"
#include "datamapperallagentcommision.h"
#include "datamapperpiutang.h"
#include "datamapperpiutangdetail.h"
#include "documentwrite.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicedetail.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "entityqueue.h"
#include "entitypenjualaninfo.h"
#include "entityallkomisiagen.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "penjualanfilter.h"
#include "allkomisiagenfilter.h"
#include "invoice.h"
#include "kovarmapperregistry.h"
#include "money.h"
#include "posmapperregistry.h"
#include "sqltransaction.h"
#include "stockcard.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace {

const QString kMeja = QStringLiteral("meja");
const QString kInsert = QStringLiteral("insert");
const QString kUpdate = QStringLiteral("update");
const QString kDelete = QStringLiteral("delete");
const QString kRemove = QStringLiteral("remove");
const QString kInsertNewOrder = QStringLiteral("insertNewOrder");
const QString kUpdateOrder = QStringLiteral("updateOrder");
const QString kRemoveOrder = QStringLiteral("removeOrder");
const QString kFindOrder = QStringLiteral("findOrder");
const QString kFindOrderBawaPulang = QStringLiteral("findOrderBawaPulang");
const QString kUpdateStatusMakanDitempat = QStringLiteral("updateStatusMakanDitempat");
const QString kUpdateStatusBawaPulang = QStringLiteral("updateStatusBawaPulang");
const QString kMakanDitempatSelesai = QStringLiteral("makanDitempatSelesai");
const QString kBawaPulangSelesai = QStringLiteral("bawaPulangSelesai");
const QString kGetMakanDitempatList = QStringLiteral("getMakanDitempatList");
const QString kGetBawaPulangList = QStringLiteral("getBawaPulangList");
const QString kGetFastFoodList = QStringLiteral("getFastFoodList");
const QString kInsertInvoice = QStringLiteral("insertInvoice");
const QString kUpdateInvoice = QStringLiteral("updateInvoice");
const QString kDeleteSales = QStringLiteral("deleteSales");
const QString kSetKitchenStatus = QStringLiteral("setKitchenStatus");
const QString kUpdatePiutang = QStringLiteral("updatePiutang");
const QString kFindPiutang = QStringLiteral("findPiutang");
const QString kSearchPiutang = QStringLiteral("searchPiutang");
const QString kInsertCommision = QStringLiteral("insertCommision");
const QString kUpdateCommision = QStringLiteral("updateCommision");
const QString kGetKomisiAgenByInvoiceId = QStringLiteral("getKomisiAgenByInvoiceId");
const QString kSearchKomisiAgen = QStringLiteral("searchKomisiAgen");
const QString kSearchPendingInvoiceForAgentCommision = QStringLiteral("searchPendingInvoiceForAgentCommision");
const QString kSearchInvoiceForAgentCommision = QStringLiteral("searchInvoiceForAgentCommision");
const QString kSearchPenjualan = QStringLiteral("searchPenjualan");
const QString kGetDailySales = QStringLiteral("getDailySales");
const QString kGetMonthlySales = QStringLiteral("getMonthlySales");
const QString kGetSoldItems = QStringLiteral("getSoldItems");
const QString kClearTransactions = QStringLiteral("clearTransactions");

bool isPaid(int orderStatus)
{
    return orderStatus == SalesOrder::PAID || orderStatus == SalesOrder::PARTIALY_PAID;
}

// The status from what was paid, at the sale and by other means, against
// the grand total.
int paidStatus(Invoice *header, int nothing, int full, int part)
{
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

// The take-away order status an invoice status gives; 0 for none.
int bawaPulangStatusOf(int invoiceStatus)
{
    switch (invoiceStatus) {
    case Invoice::Paid:
        return SalesOrder::PAID;
    case Invoice::Unpaid:
        return SalesOrder::UNPAID;
    case Invoice::PartlyPaid:
        return SalesOrder::PARTIALY_PAID;
    }
    return 0;
}

}

BusinessPenjualan::BusinessPenjualan(QObject *parent, DataMapperMakanDitempat *makanDitempatMapper,
                                     DataMapperInvoiceMakanDitempat *invoiceMakanDitempatMapper,
                                     DataMapperInvoiceFastFood *invoiceFastFoodMapper,
                                     DataMapperBawaPulang *bawaPulangMapper,
                                     DataMapperInvoiceBawaPulang *invoiceBawaPulangMapper,
                                     DataMapperPenjualanInfo *penjualanInfoMapper, DataMapperPiutang *piutangMapper,
                                     DataMapperInvoice *invoiceMapper, DataMapperKomisiAgen *komisiAgenMapper,
                                     DataMapperAllAgentCommision *allAgentCommisionMapper)
    : HYXBusinessLogic(parent)
    , m_makanDitempatMapper(makanDitempatMapper)
    , m_invoiceMakanDitempatMapper(invoiceMakanDitempatMapper)
    , m_invoiceFastFoodMapper(invoiceFastFoodMapper)
    , m_bawaPulangMapper(bawaPulangMapper)
    , m_invoiceBawaPulangMapper(invoiceBawaPulangMapper)
    , m_penjualanInfoMapper(penjualanInfoMapper)
    , m_piutangMapper(piutangMapper)
    , m_invoiceMapper(invoiceMapper)
    , m_komisiAgenMapper(komisiAgenMapper)
    , m_allAgentCommisionMapper(allAgentCommisionMapper)
{
    setName(QStringLiteral("Sales"));
}

BusinessPenjualan *BusinessPenjualan::create(QObject *parent)
{
    KovarMapperRegistry *kovar = KovarMapperRegistry::instance();
    return new BusinessPenjualan(parent, kovar->getMakanDitempat(), kovar->getInvoiceMakanDitempat(),
                                 kovar->getInvoiceFastFood(), kovar->getBawaPulang(), kovar->getInvoiceBawaPulang(),
                                 kovar->getPenjualanInfo(), kovar->getPiutang(),
                                 PosMapperRegistry::instance()->getInvoice(), kovar->getKomisiAgen(),
                                 kovar->getAllAgentCommision());
}

QString BusinessPenjualan::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case TAMBAH_PESANAN:
        return QStringLiteral("Add New Order");
    case UBAH_PESANAN:
        return QStringLiteral("Edit an Order");
    case HAPUS_PESANAN:
        return QStringLiteral("Delete an Order");
    case SAVE_INVOICE:
        return QStringLiteral("Save an Invoice");
    case SET_KITCHEN_STATUS:
        return QStringLiteral("Set Kitchen Status");
    case BAYAR_PIUTANG:
        return QStringLiteral("Pay for an Accounts Receivable");
    case UPDATE_PIUTANG:
        return QStringLiteral("Update an Accounts Receivable");
    case BAYAR_KOMISI_AGEN:
        return QStringLiteral("Pay for Agent Commission");
    case UPDATE_BAYAR_KOMISI_AGEN:
        return QStringLiteral("Update Agent Commission Payment");
    case DELETE_SALES:
        return QStringLiteral("Delete a Sales Order");
    case DELETE_PIUTANG:
        return QStringLiteral("Delete Accounts Receivable");
    case HAPUS_BAYAR_KOMISI:
        return QStringLiteral("Delete Agent Commission Payment");
    }
    return QString();
}

bool BusinessPenjualan::fileError(HYXDataMapper *mapper, const QString &operation)
{
    addError(operation, mapper->takeError());
    return false;
}

bool BusinessPenjualan::failWrite(DocumentWrite &write, HYXDataMapper *owner, const QString &text,
                                  const QString &operation)
{
    write.fail(text);
    return fileError(owner, operation);
}

bool BusinessPenjualan::insert(HYXEntity *entity)
{
    if (auto *payment = qobject_cast<EntityPiutang *>(entity))
        return insert(payment);
    if (auto *payment = qobject_cast<EntityKomisiAgen *>(entity))
        return insertCommision(payment);
    addError(kInsert, tr("mapper not found"));
    return false;
}

bool BusinessPenjualan::update(HYXEntity *entity)
{
    if (auto *payment = qobject_cast<EntityPiutang *>(entity))
        return updatePiutang(payment);
    if (auto *payment = qobject_cast<EntityKomisiAgen *>(entity))
        return updateCommision(payment);
    addError(kUpdate, tr("mapper not found"));
    return false;
}

bool BusinessPenjualan::remove(HYXEntity *entity)
{
    if (auto *payment = qobject_cast<EntityPiutang *>(entity))
        return remove(payment);
    if (auto *payment = qobject_cast<EntityKomisiAgen *>(entity))
        return remove(payment);
    addError(kDelete, tr("mapper not found"));
    return false;
}

// Orders of both kinds

BusinessPenjualan::OrderKind BusinessPenjualan::makanDitempatKind() const
{
    return {m_makanDitempatMapper, m_makanDitempatMapper->getDetailMapper(), m_invoiceMakanDitempatMapper,
            QStringLiteral("makan_ditempat_id"), kUpdateStatusMakanDitempat};
}

BusinessPenjualan::OrderKind BusinessPenjualan::bawaPulangKind() const
{
    return {m_bawaPulangMapper, m_bawaPulangMapper->getDetailMapper(), m_invoiceBawaPulangMapper,
            QStringLiteral("bawa_pulang_id"), kUpdateStatusBawaPulang};
}

bool BusinessPenjualan::removeSalesOrder(SalesOrder *order, const OrderKind &kind, const QString &paidText)
{
    if (isPaid(order->getStatus())) {
        addError(kRemoveOrder, paidText);
        return false;
    }
    DataMapperSalesOrder *mapper = kind.orders;
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, kRemoveOrder);
    // The order's row first, as a payment of it locks it: a bill stored
    // meanwhile is seen below.
    if (!mapper->lockRow(order->getId()))
        return failWrite(write, mapper, mapper->takeError(), kRemoveOrder);
    QStringList bills;
    if (!kind.sales->numbersByOrder(kind.orderColumn, order->getId(), &bills))
        return failWrite(write, mapper, kind.sales->takeError(), kRemoveOrder);
    if (!bills.isEmpty()) {
        addError(kRemoveOrder,
                 tr("The order cannot be cancelled: it has the bill %1.").arg(bills.join(QLatin1String(", "))));
        return false;
    }
    if (!mapper->remove(order))
        return failWrite(write, mapper, mapper->takeError(), kRemoveOrder);
    if (!write.commit(QString()))
        return fileError(mapper, kRemoveOrder);
    return true;
}

std::unique_ptr<SalesOrder> BusinessPenjualan::storedOrder(const OrderKind &kind, int orderId, const QString &operation)
{
    kind.orders->clearError();
    std::unique_ptr<HYXEntity> stored(kind.orders->find(orderId));
    if (!stored) {
        if (kind.orders->hasError())
            fileError(kind.orders, operation);
        else
            addError(operation, tr("The order no longer exists."));
        return nullptr;
    }
    return std::unique_ptr<SalesOrder>(static_cast<SalesOrder *>(stored.release()));
}

bool BusinessPenjualan::hasUnbilledUnits(const OrderKind &kind, int orderId, bool *unbilled, const QString &operation)
{
    kind.sales->clearError();
    if (!kind.sales->hasUnbilledUnits(kind.lines->getTableName(), kind.orderColumn, orderId, unbilled))
        return fileError(kind.sales, operation);
    return true;
}

bool BusinessPenjualan::statusFromSales(const OrderKind &kind, const SalesOrder *stored, int *status, int *count,
                                        const QString &operation)
{
    Invoice sums;
    kind.sales->clearError();
    if (!kind.sales->sumsByOrder(kind.orderColumn, stored->getId(), &sums, count))
        return fileError(kind.sales, operation);
    *status = stored->getStatus();
    if (*status == SalesOrder::DONE)
        return true;
    // Nothing billed is nothing paid, though nothing is owed either.
    *status = *count == 0 ? int(SalesOrder::UNPAID) : calculateOrderStatus(&sums);
    // Units that no invoice bills are still to be paid for.
    bool unbilled = false;
    if (*status == SalesOrder::PAID && !hasUnbilledUnits(kind, stored->getId(), &unbilled, operation))
        return false;
    if (unbilled)
        *status = SalesOrder::PARTIALY_PAID;
    return true;
}

bool BusinessPenjualan::followOrderStatus(const OrderKind &kind, SalesOrder *stored, SalesOrder *held)
{
    int status = 0;
    int count = 0;
    if (!statusFromSales(kind, stored, &status, &count, kind.statusOperation))
        return false;
    const int version = stored->getVersion();
    stored->setStatus(status);
    if (!kind.orders->updateStatus(stored))
        return fileError(kind.orders, kind.statusOperation);
    // The caller's copy was the stored one: it stays current.
    if (held && held->getVersion() == version)
        held->setVersion(stored->getVersion());
    if (held)
        held->setStatus(status);
    return true;
}

bool BusinessPenjualan::finishOrder(SalesOrder *order, const OrderKind &kind, const QString &operation)
{
    std::unique_ptr<SalesOrder> fresh = storedOrder(kind, order->getId(), operation);
    if (!fresh)
        return false;
    // Finished, the order leaves every screen but its invoices: what none
    // of them bills would never be paid.
    bool unbilled = false;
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

bool BusinessPenjualan::updateSalesOrder(SalesOrder *order, const OrderKind &kind)
{
    DataMapperSalesOrder *mapper = kind.orders;
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, kUpdateOrder);
    for (OrderLine *line : order->lines())
        write.row(line, [] { return true; });
    if (!write.row(order, [&] { return mapper->update(order); }))
        return failWrite(write, mapper, mapper->takeError(), kUpdateOrder);
    // The update holds the order's row: its status follows its invoices
    // again, so lines that none of them bills keep it from being paid.
    std::unique_ptr<SalesOrder> stored = storedOrder(kind, order->getId(), kUpdateOrder);
    if (!stored)
        return false;
    int status = 0;
    int count = 0;
    if (!statusFromSales(kind, stored.get(), &status, &count, kUpdateOrder))
        return false;
    if (count > 0 && status != stored->getStatus() && !followOrderStatus(kind, stored.get(), order))
        return false;
    if (!write.commit(QString()))
        return fileError(mapper, kUpdateOrder);
    return true;
}

// Dine-in orders

bool BusinessPenjualan::insertNewOrder(EntityMakanDitempat *order)
{
    DocumentWrite write(m_makanDitempatMapper);
    m_makanDitempatMapper->clearError();
    if (!write.begin())
        return fileError(m_makanDitempatMapper, kInsertNewOrder);
    // Whoever locks the table first opens it; the other waits and then
    // finds it taken.
    if (EntityMeja *meja = order->getMeja()) {
        DataMapperMeja *tables = m_makanDitempatMapper->getMejaMapper();
        if (!tables->lockRow(meja->getId()))
            return failWrite(write, m_makanDitempatMapper, tables->takeError(), kInsertNewOrder);
    }
    if (!isMejaAvailable(order))
        return false;
    for (EntityMakanDitempatDetail *line : order->getDetails())
        write.row(line, [] { return true; });
    if (!write.row(order, [&] { return m_makanDitempatMapper->insert(order); }))
        return failWrite(write, m_makanDitempatMapper, m_makanDitempatMapper->takeError(), kInsertNewOrder);
    if (!write.commit(QString()))
        return fileError(m_makanDitempatMapper, kInsertNewOrder);
    return true;
}

bool BusinessPenjualan::isMejaAvailable(EntityMakanDitempat *order)
{
    EntityMeja *meja = order->getMeja();
    if (!meja)
        return true;
    MakanDitempatFilter filter;
    filter.text = meja->getKode().toLower();
    QList<EntityMakanDitempat *> open = getMakanDitempatList(filter);
    const auto freeOpen = qScopeGuard([&] { qDeleteAll(open); });
    for (EntityMakanDitempat *other : qAsConst(open)) {
        if (!other->getMeja() || other->getMeja()->getId() != meja->getId())
            continue;
        if (order->getId() == HYXEntity::NoValue || order->getId() != other->getId()) {
            addError(kMeja, tr("Meja sudah terisi"));
            return false;
        }
    }
    return true;
}

bool BusinessPenjualan::updateOrder(EntityMakanDitempat *order)
{
    return updateSalesOrder(order, makanDitempatKind());
}

bool BusinessPenjualan::removeOrder(EntityMakanDitempat *order)
{
    return removeSalesOrder(order, makanDitempatKind(), tr("Order sudah dibayar tidak bisa dihapus"));
}

EntityMakanDitempat *BusinessPenjualan::findOrder(int id)
{
    return callMapper(m_makanDitempatMapper, kFindOrder,
                      [&] { return static_cast<EntityMakanDitempat *>(m_makanDitempatMapper->find(id)); });
}

bool BusinessPenjualan::updateStatusMakanDitempat(EntityMakanDitempat *order)
{
    return callMapper(m_makanDitempatMapper, kUpdateStatusMakanDitempat,
                      [&] { return m_makanDitempatMapper->updateStatus(order); });
}

bool BusinessPenjualan::makanDitempatSelesai(EntityMakanDitempat *order)
{
    return finishOrder(order, makanDitempatKind(), kMakanDitempatSelesai);
}

QList<EntityMakanDitempat *> BusinessPenjualan::getMakanDitempatList(const MakanDitempatFilter &filter)
{
    return callMapper(m_makanDitempatMapper, kGetMakanDitempatList,
                      [&] { return m_makanDitempatMapper->search(filter); });
}

// Take-away orders

bool BusinessPenjualan::insertNewOrder(EntityBawaPulang *order)
{
    return callMapper(m_bawaPulangMapper, kInsertNewOrder, [&] { return m_bawaPulangMapper->insert(order); });
}

bool BusinessPenjualan::updateOrder(EntityBawaPulang *order)
{
    return updateSalesOrder(order, bawaPulangKind());
}

bool BusinessPenjualan::removeOrder(EntityBawaPulang *order)
{
    return removeSalesOrder(order, bawaPulangKind(), tr("This order is already paid"));
}

EntityBawaPulang *BusinessPenjualan::findOrderBawaPulang(int id)
{
    return callMapper(m_bawaPulangMapper, kFindOrderBawaPulang,
                      [&] { return static_cast<EntityBawaPulang *>(m_bawaPulangMapper->find(id)); });
}

bool BusinessPenjualan::updateStatusBawaPulang(EntityInvoiceBawaPulang *invoice)
{
    EntityBawaPulang *order = invoice->getBawaPulang();
    if (!order) {
        addError(kUpdateStatusBawaPulang, tr("The order no longer exists."));
        return false;
    }
    const int status = bawaPulangStatusOf(invoice->getInvoice()->getStatus());
    if (status != 0)
        order->setStatus(status);
    return callMapper(m_bawaPulangMapper, kUpdateStatusBawaPulang,
                      [&] { return m_bawaPulangMapper->updateStatus(order); });
}

bool BusinessPenjualan::bawaPulangSelesai(EntityBawaPulang *order)
{
    return finishOrder(order, bawaPulangKind(), kBawaPulangSelesai);
}

QList<EntityBawaPulang *> BusinessPenjualan::getBawaPulangList(const BawaPulangFilter &filter)
{
    return callMapper(m_bawaPulangMapper, kGetBawaPulangList, [&] { return m_bawaPulangMapper->search(filter); });
}

// Invoices

bool BusinessPenjualan::calculateInvoiceStatus(Invoice *header)
{
    header->setStatus(paidStatus(header, Invoice::Unpaid, Invoice::Paid, Invoice::PartlyPaid));
    return true;
}

int BusinessPenjualan::calculateOrderStatus(Invoice *header)
{
    return paidStatus(header, SalesOrder::UNPAID, SalesOrder::PAID, SalesOrder::PARTIALY_PAID);
}

BusinessPenjualan::Sale BusinessPenjualan::saleOf(HYXEntity *invoice) const
{
    Sale sale;
    if (auto *dine = qobject_cast<EntityInvoiceMakanDitempat *>(invoice)) {
        sale.mapper = m_invoiceMakanDitempatMapper;
        sale.record = dine;
        sale.order = dine->getMakanDitempat();
        sale.kind = makanDitempatKind();
    } else if (auto *takeAway = qobject_cast<EntityInvoiceBawaPulang *>(invoice)) {
        sale.mapper = m_invoiceBawaPulangMapper;
        sale.record = takeAway;
        sale.order = takeAway->getBawaPulang();
        sale.kind = bawaPulangKind();
        sale.oneInvoicePerOrder = true;
    } else if (auto *fastFood = qobject_cast<EntityInvoiceFastFood *>(invoice)) {
        sale.mapper = m_invoiceFastFoodMapper;
        sale.record = fastFood;
    }
    if (sale.record && !sale.record->getInvoice())
        sale.mapper = nullptr;
    return sale;
}

void BusinessPenjualan::rememberSale(DocumentWrite &write, SaleRecord *record)
{
    const auto nothing = [] { return true; };
    write.row(record, nothing);
    write.row(record->getInvoice(), nothing);
    for (EntityInvoiceDetail *line : record->getDetails())
        write.row(line, nothing);
}

bool BusinessPenjualan::insertInvoice(HYXEntity *invoice)
{
    return saveInvoice(invoice, true, kInsertInvoice);
}

bool BusinessPenjualan::updateInvoice(HYXEntity *invoice)
{
    return saveInvoice(invoice, false, kUpdateInvoice);
}

bool BusinessPenjualan::saveInvoice(HYXEntity *invoice, bool isNew, const QString &operation)
{
    const Sale sale = saleOf(invoice);
    if (!sale.mapper) {
        addError(operation, tr("mapper not found"));
        return false;
    }
    calculateInvoiceStatus(sale.record->getInvoice());
    DataMapperInvoice *mapper = sale.mapper;
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, operation);
    rememberSale(write, sale.record);
    // The order first: payments of one order wait for each other, so each
    // sums what the one before it stored.
    const int orderId = sale.order ? sale.order->getId() : HYXEntity::NoValue;
    std::unique_ptr<SalesOrder> stored;
    if (sale.order) {
        DataMapperSalesOrder *orders = sale.kind.orders;
        if (!orders->lockRow(orderId))
            return failWrite(write, mapper, orders->takeError(), operation);
        if (isNew && sale.oneInvoicePerOrder) {
            std::unique_ptr<EntityInvoiceBawaPulang> other(m_invoiceBawaPulangMapper->findByOrderId(orderId));
            if (other) {
                addError(operation,
                         tr("This order already has an invoice: %1")
                             .arg(other->getInvoice() ? other->getInvoice()->getInvoiceNo() : QString()));
                return false;
            }
        }
        stored = storedOrder(sale.kind, orderId, operation);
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
    const bool written = isNew ? mapper->insert(invoice) : mapper->update(invoice);
    if (!written)
        return failWrite(write, mapper, mapper->takeError(), operation);
    if (sale.order && !followOrderStatus(sale.kind, stored.get(), sale.order))
        return false;
    if (!write.commit(QString()))
        return fileError(mapper, operation);
    return true;
}

bool BusinessPenjualan::deleteSales(Invoice *header)
{
    if (!header) {
        addError(kDeleteSales, tr("mapper not found"));
        return false;
    }
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(kDeleteSales, tr("create transaction failed"));
        return false;
    }
    const int invoiceId = header->getId();
    const QString type = header->getInvoiceType();
    DataMapperInvoice *kindMapper = nullptr;
    std::unique_ptr<SaleRecord> record;
    SalesOrder *order = nullptr;
    OrderKind kind;
    if (type == EntityInvoiceMakanDitempat::getInvoiceTypeCode()) {
        kindMapper = m_invoiceMakanDitempatMapper;
        auto *dine = m_invoiceMakanDitempatMapper->findByInvoiceId(invoiceId);
        record.reset(dine);
        order = dine ? dine->getMakanDitempat() : nullptr;
        kind = makanDitempatKind();
    } else if (type == EntityInvoiceBawaPulang::getInvoiceTypeCode()) {
        kindMapper = m_invoiceBawaPulangMapper;
        auto *takeAway = m_invoiceBawaPulangMapper->findByInvoiceId(invoiceId);
        record.reset(takeAway);
        order = takeAway ? takeAway->getBawaPulang() : nullptr;
        kind = bawaPulangKind();
    } else if (type == EntityInvoiceFastFood::getInvoiceTypeCode()) {
        kindMapper = m_invoiceFastFoodMapper;
        record.reset(m_invoiceFastFoodMapper->findByInvoiceId(invoiceId));
    } else {
        addError(kDeleteSales, tr("mapper not found"));
        return false;
    }

    bool failed = false;
    const auto removeRow = [&](HYXDataMapper *mapper, HYXEntity *row) {
        mapper->clearError();
        if (!mapper->remove(row)) {
            fileError(mapper, kDeleteSales);
            failed = true;
        }
    };
    const int orderId = order ? order->getId() : HYXEntity::NoValue;
    std::unique_ptr<SalesOrder> stored;
    if (order) {
        if (!kind.orders->lockRow(orderId))
            return fileError(kind.orders, kDeleteSales);
        stored = storedOrder(kind, orderId, kDeleteSales);
        if (!stored)
            return false;
    }
    // The invoice's row before its lines, as a member payment locks it
    // before it writes the amounts due: the two never wait for each other.
    if (!m_invoiceMapper->lockRow(invoiceId))
        return fileError(m_invoiceMapper, kDeleteSales);
    if (!salePaidOnlyHere(header))
        return false;
    if (record)
        removeRow(kindMapper, record.get());

    DataMapperInvoiceDetail *lineMapper = m_invoiceMapper->getDetailMapper();
    lineMapper->clearError();
    QList<EntityInvoiceDetail *> lines = lineMapper->findByInvoiceId(invoiceId);
    const auto freeLines = qScopeGuard([&] { qDeleteAll(lines); });
    if (lineMapper->hasError()) {
        fileError(lineMapper, kDeleteSales);
        failed = true;
    }
    for (EntityInvoiceDetail *line : qAsConst(lines))
        removeRow(lineMapper, line);

    m_invoiceMapper->clearError();
    if (!m_invoiceMapper->remove(header))
        return fileError(m_invoiceMapper, kDeleteSales);
    if (failed)
        return false;
    if (stored && stored->getStatus() == SalesOrder::DONE) {
        // A finished order is on no screen but its invoices: without one, or
        // with units on none, its sale would be one nobody sees.
        Invoice sums;
        int left = 0;
        kind.sales->clearError();
        if (!kind.sales->sumsByOrder(kind.orderColumn, orderId, &sums, &left))
            return fileError(kind.sales, kDeleteSales);
        bool unbilled = left == 0;
        if (!unbilled && !hasUnbilledUnits(kind, orderId, &unbilled, kDeleteSales))
            return false;
        if (unbilled) {
            addError(kDeleteSales,
                     tr("This invoice belongs to a finished order whose items would then be on no "
                        "invoice. Change the invoice instead of deleting it."));
            return false;
        }
    }
    if (stored && !followOrderStatus(kind, stored.get(), nullptr))
        return false;
    if (!transaction.commit()) {
        addError(kDeleteSales, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessPenjualan::salePaidOnlyHere(Invoice *header)
{
    const int invoiceId = header->getId();
    DataMapperPiutangDetail *memberLines = m_piutangMapper->getDetailMapper();
    memberLines->clearError();
    QList<EntityPiutangDetail *> paid = memberLines->findByInvoiceId(invoiceId);
    const auto freePaid = qScopeGuard([&] { qDeleteAll(paid); });
    if (memberLines->hasError())
        return fileError(memberLines, kDeleteSales);
    if (!paid.isEmpty()) {
        m_piutangMapper->clearError();
        std::unique_ptr<HYXEntity> payment(m_piutangMapper->find(paid.first()->getPiutangId()));
        const QString number = payment ? static_cast<EntityPiutang *>(payment.get())->getNo() : QString();
        addError(kDeleteSales,
                 tr("The sale %1 cannot be deleted: the member payment %2 pays it.")
                     .arg(header->getInvoiceNo(), number));
        return false;
    }
    m_komisiAgenMapper->clearError();
    std::unique_ptr<EntityKomisiAgen> commission(m_komisiAgenMapper->getKomisiAgenByInvoiceId(invoiceId));
    if (m_komisiAgenMapper->hasError())
        return fileError(m_komisiAgenMapper, kDeleteSales);
    if (commission) {
        addError(kDeleteSales,
                 tr("The sale %1 cannot be deleted: the agent commission payment %2 holds it.")
                     .arg(header->getInvoiceNo(), commission->getNo()));
        return false;
    }
    return true;
}

QList<EntityInvoiceMakanDitempat *> BusinessPenjualan::getInvoicesByOrder(EntityMakanDitempat *order)
{
    return m_invoiceMakanDitempatMapper->findByOrderId(order->getId());
}

EntityInvoiceMakanDitempat *BusinessPenjualan::findInvoiceMakanDitempat(int id)
{
    return static_cast<EntityInvoiceMakanDitempat *>(m_invoiceMakanDitempatMapper->find(id));
}

EntityInvoiceMakanDitempat *BusinessPenjualan::getInvoiceMakanDitempatByInvoiceId(int invoiceId)
{
    return m_invoiceMakanDitempatMapper->findByInvoiceId(invoiceId);
}

EntityInvoiceFastFood *BusinessPenjualan::findInvoiceFastFood(int id)
{
    auto *sale = static_cast<EntityInvoiceFastFood *>(m_invoiceFastFoodMapper->find(id));
    m_invoiceFastFoodMapper->clearError();
    return sale;
}

EntityInvoiceFastFood *BusinessPenjualan::getInvoiceFastFoodByInvoiceId(int invoiceId)
{
    return m_invoiceFastFoodMapper->findByInvoiceId(invoiceId);
}

EntityInvoiceBawaPulang *BusinessPenjualan::getInvoiceByOrder(EntityBawaPulang *order)
{
    return m_invoiceBawaPulangMapper->findByOrderId(order->getId());
}

EntityInvoiceBawaPulang *BusinessPenjualan::findInvoiceBawaPulang(int id)
{
    return static_cast<EntityInvoiceBawaPulang *>(m_invoiceBawaPulangMapper->find(id));
}

EntityInvoiceBawaPulang *BusinessPenjualan::getInvoiceBawaPulangByInvoiceId(int invoiceId)
{
    return m_invoiceBawaPulangMapper->findByInvoiceId(invoiceId);
}

QList<EntityInvoiceFastFood *> BusinessPenjualan::getFastFoodList(const FastFoodFilter &filter)
{
    return callMapper(m_invoiceFastFoodMapper, kGetFastFoodList,
                      [&] { return m_invoiceFastFoodMapper->search(filter); });
}

// Kitchen

bool BusinessPenjualan::setLineKitchenStatus(OrderLine *line, const QString &status, DataMapperOrderLine *mapper)
{
    if (!callMapper(mapper, kSetKitchenStatus, [&] { return mapper->writeKitchenStatus(line->getId(), status); }))
        return false;
    line->setKitchenStatus(status);
    return true;
}

bool BusinessPenjualan::setKitchenStatus(EntityMakanDitempatDetail *line, const QString &status)
{
    return setLineKitchenStatus(line, status, m_makanDitempatMapper->getDetailMapper());
}

bool BusinessPenjualan::setKitchenStatus(EntityBawaPulangDetail *line, const QString &status)
{
    return setLineKitchenStatus(line, status, m_bawaPulangMapper->getDetailMapper());
}

QList<EntityQueue *> BusinessPenjualan::getQueueList(const QString &filter)
{
    QList<EntityQueue *> rows;
    const auto append = [&rows](SalesOrder *order, int type) {
        auto *row = new EntityQueue;
        row->setType(type);
        row->setOrder(order);
        row->setOrderTime(order->getCreatedTime());
        rows.append(row);
    };
    // The search compares with lower-cased codes and names, so a filter
    // typed in capitals finds its table too.
    MakanDitempatFilter dineIn;
    dineIn.text = filter.toLower();
    for (EntityMakanDitempat *order : getMakanDitempatList(dineIn))
        append(order, EntityQueue::MakanDitempat);
    BawaPulangFilter takeAway;
    takeAway.text2 = filter;
    for (EntityBawaPulang *order : getBawaPulangList(takeAway))
        append(order, EntityQueue::BawaPulang);
    return rows;
}

// Member payments

bool BusinessPenjualan::insert(EntityPiutang *payment)
{
    return changePiutang(payment, PaymentChange::Insert, kInsert);
}

bool BusinessPenjualan::updatePiutang(EntityPiutang *payment)
{
    return changePiutang(payment, PaymentChange::Update, kUpdatePiutang);
}

bool BusinessPenjualan::remove(EntityPiutang *payment)
{
    return changePiutang(payment, PaymentChange::Remove, kRemove);
}

EntityPiutang *BusinessPenjualan::findPiutang(int id)
{
    return callMapper(m_piutangMapper, kFindPiutang,
                      [&] { return static_cast<EntityPiutang *>(m_piutangMapper->find(id)); });
}

QList<EntityPiutang *> BusinessPenjualan::searchPiutang(const PiutangFilter &filter)
{
    return callMapper(m_piutangMapper, kSearchPiutang, [&] { return m_piutangMapper->search(filter); });
}

bool BusinessPenjualan::memberPayments(int invoiceId, qint64 *sum, const QString &operation)
{
    DataMapperPiutangDetail *lines = m_piutangMapper->getDetailMapper();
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

bool BusinessPenjualan::resumInvoice(int invoiceId, qint64 before, EntityPiutang *payment)
{
    qint64 now = 0;
    if (!memberPayments(invoiceId, &now, kUpdateInvoice))
        return false;
    m_invoiceMapper->clearError();
    std::unique_ptr<HYXEntity> stored(m_invoiceMapper->find(invoiceId));
    if (!stored) {
        if (m_invoiceMapper->hasError())
            return fileError(m_invoiceMapper, kUpdateInvoice);
        addError(kUpdateInvoice, tr("The invoice no longer exists."));
        return false;
    }
    auto *invoice = static_cast<Invoice *>(stored.get());
    const int version = invoice->getVersion();
    // Other payments are the credit given at the sale and the member
    // payments: only the latter change here.
    Money *other = invoice->getOtherPayment();
    Money *total = invoice->getGrandTotal();
    const QString currency = other ? other->getCurrency() : (total ? total->getCurrency() : QString());
    const qint64 otherRaw = Money::rawOf(other) - before + now;
    invoice->setOtherPayment(Money::fromRaw(otherRaw, currency, invoice));
    invoice->calculateNetDue();
    calculateInvoiceStatus(invoice);
    if (!m_invoiceMapper->update(invoice))
        return fileError(m_invoiceMapper, kUpdateInvoice);

    const QList<EntityPiutangDetail *> lines = payment->getDetails();
    for (EntityPiutangDetail *line : lines) {
        Invoice *held = line->getInvoice();
        if (!held || held->getId() != invoiceId)
            continue;
        held->setOtherPayment(Money::fromRaw(otherRaw, currency, held));
        held->calculateNetDue();
        held->setStatus(invoice->getStatus());
        if (held->getVersion() == version)
            held->setVersion(invoice->getVersion());
    }
    return true;
}

bool BusinessPenjualan::changePiutang(EntityPiutang *payment, PaymentChange change, const QString &operation)
{
    DataMapperPiutangDetail *lineMapper = m_piutangMapper->getDetailMapper();
    m_piutangMapper->clearError();
    DocumentWrite write(m_piutangMapper);
    if (!write.begin()) {
        if (change != PaymentChange::Remove)
            return fileError(m_piutangMapper, operation);
        m_piutangMapper->clearError();
        addError(operation, tr("create transaction failed"));
        return false;
    }
    const auto nothing = [] { return true; };
    write.row(payment, nothing);
    // The payment's own row first, as every change of it takes it.
    if (payment->getId() != HYXEntity::NoValue && !m_piutangMapper->lockRow(payment->getId()))
        return failWrite(write, m_piutangMapper, m_piutangMapper->takeError(), operation);

    // Every invoice the payment covers now or covered when stored.
    QList<int> invoiceIds;
    const auto cover = [&invoiceIds](EntityPiutangDetail *line) {
        if (line->getInvoice() && line->getInvoice()->getId() != HYXEntity::NoValue)
            invoiceIds.append(line->getInvoice()->getId());
    };
    QList<EntityPiutangDetail *> stored;
    const auto freeStored = qScopeGuard([&] { qDeleteAll(stored); });
    if (payment->getId() != HYXEntity::NoValue) {
        lineMapper->clearError();
        stored = lineMapper->findByPiutangId(payment->getId());
        if (lineMapper->hasError())
            return failWrite(write, m_piutangMapper, lineMapper->takeError(), operation);
    }
    for (EntityPiutangDetail *line : qAsConst(stored))
        cover(line);
    for (EntityPiutangDetail *line : payment->getDetails()) {
        write.row(line, nothing);
        cover(line);
    }
    for (EntityPiutangDetail *line : payment->getDeletedDetails())
        cover(line);
    std::sort(invoiceIds.begin(), invoiceIds.end());
    invoiceIds.erase(std::unique(invoiceIds.begin(), invoiceIds.end()), invoiceIds.end());

    // In one order, so that two stations never wait for each other's locks.
    QHash<int, qint64> before;
    for (int invoiceId : qAsConst(invoiceIds)) {
        if (!m_invoiceMapper->lockRow(invoiceId))
            return failWrite(write, m_piutangMapper, m_invoiceMapper->takeError(), operation);
        if (!memberPayments(invoiceId, &before[invoiceId], operation))
            return false;
    }
    if (change != PaymentChange::Remove && !paysAtMostOwed(payment, stored, invoiceIds, operation))
        return false;

    switch (change) {
    case PaymentChange::Insert:
        if (!m_piutangMapper->insert(payment))
            return failWrite(write, m_piutangMapper, m_piutangMapper->takeError(), operation);
        break;
    case PaymentChange::Update:
        if (!m_piutangMapper->update(payment))
            return failWrite(write, m_piutangMapper, m_piutangMapper->takeError(), operation);
        break;
    case PaymentChange::Remove: {
        bool failed = false;
        for (EntityPiutangDetail *line : qAsConst(stored)) {
            lineMapper->clearError();
            if (!lineMapper->remove(line)) {
                fileError(lineMapper, operation);
                failed = true;
            }
        }
        if (!m_piutangMapper->remove(payment))
            return fileError(m_piutangMapper, operation);
        if (failed)
            return false;
        break;
    }
    }

    for (int invoiceId : qAsConst(invoiceIds)) {
        if (!resumInvoice(invoiceId, before.value(invoiceId), payment))
            return false;
    }
    if (!write.commit(QString()))
        return fileError(m_piutangMapper, operation);
    return true;
}

bool BusinessPenjualan::paysAtMostOwed(EntityPiutang *payment, const QList<EntityPiutangDetail *> &stored,
                                       const QList<int> &invoiceIds, const QString &operation)
{
    const auto invoiceOf = [](const EntityPiutangDetail *line) {
        return line->getInvoice() ? line->getInvoice()->getId() : HYXEntity::NoValue;
    };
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
        m_invoiceMapper->clearError();
        std::unique_ptr<HYXEntity> found(m_invoiceMapper->find(invoiceId));
        if (!found) {
            if (m_invoiceMapper->hasError())
                return fileError(m_invoiceMapper, operation);
            addError(operation, tr("The invoice no longer exists."));
            return false;
        }
        auto *invoice = static_cast<Invoice *>(found.get());
        // What it owes besides what this payment paid on it when stored.
        const qint64 owed = invoice->owedRaw() + before;
        if (paying <= owed)
            continue;
        const QString currency = invoice->currency();
        const std::unique_ptr<Money> owedMoney(Money::fromRaw(std::max<qint64>(owed, 0), currency));
        const std::unique_ptr<Money> payingMoney(Money::fromRaw(paying, currency));
        addError(operation,
                 tr("Invoice %1 was already paid meanwhile: it owes %2, less than the %3 paid on it here.")
                     .arg(invoice->getInvoiceNo(), owedMoney->toString(), payingMoney->toString()));
        return false;
    }
    return true;
}

bool BusinessPenjualan::updateInvoice(EntityPiutang *payment)
{
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(kUpdateInvoice, transaction.errorText());
        return false;
    }
    QList<int> invoiceIds;
    for (EntityPiutangDetail *line : payment->getDetails()) {
        if (line->getInvoice() && !invoiceIds.contains(line->getInvoice()->getId()))
            invoiceIds.append(line->getInvoice()->getId());
    }
    std::sort(invoiceIds.begin(), invoiceIds.end());
    for (int invoiceId : qAsConst(invoiceIds)) {
        qint64 now = 0;
        if (!m_invoiceMapper->lockRow(invoiceId))
            return fileError(m_invoiceMapper, kUpdateInvoice);
        if (!memberPayments(invoiceId, &now, kUpdateInvoice) || !resumInvoice(invoiceId, now, payment))
            return false;
    }
    if (!transaction.commit()) {
        addError(kUpdateInvoice, transaction.errorText());
        return false;
    }
    return true;
}

QList<EntityPiutangDetail *> BusinessPenjualan::getUnpaidInvoices(EntityMember *member)
{
    QList<EntityPiutangDetail *> lines;
    if (!member)
        return lines;
    PenjualanFilter filter;
    const QDate today = QDate::currentDate();
    filter.setFromDate(today.addYears(-100));
    filter.setToDate(today);
    filter.setStatus(PenjualanFilter::NOT_FULLY_PAID);
    filter.setMemberId(member->getId());
    bool ok = false;
    const QList<EntityPenjualanInfo *> rows = callMapper(
        m_penjualanInfoMapper, kSearchPenjualan, [&] { return m_penjualanInfoMapper->search(filter); }, &ok);
    // A failed search gives no lines; an error some earlier call left does
    // not take this one's.
    if (!ok) {
        qDeleteAll(rows);
        return lines;
    }
    for (EntityPenjualanInfo *row : rows) {
        Invoice *invoice = row->getInvoice();
        auto *line = new EntityPiutangDetail(row);
        line->setInvoice(invoice);
        const QString currency = invoice->currency();
        line->setAmountPaid(new Money(line, 0, currency));
        line->setAmountDue(Money::fromRaw(invoice->owedRaw(), currency, line));
        lines.append(line);
    }
    return lines;
}

// Agent commission payments

bool BusinessPenjualan::insertCommision(EntityKomisiAgen *payment)
{
    return changeCommision(payment, true, kInsertCommision);
}

bool BusinessPenjualan::updateCommision(EntityKomisiAgen *payment)
{
    return changeCommision(payment, false, kUpdateCommision);
}

bool BusinessPenjualan::changeCommision(EntityKomisiAgen *payment, bool isNew, const QString &operation)
{
    DataMapperKomisiAgenDetail *lineMapper = m_komisiAgenMapper->getDetailMapper();
    m_komisiAgenMapper->clearError();
    DocumentWrite write(m_komisiAgenMapper);
    if (!write.begin())
        return fileError(m_komisiAgenMapper, operation);
    const auto nothing = [] { return true; };
    write.row(payment, nothing);
    // The payment's own row first, as its removal takes it.
    if (!isNew && !m_komisiAgenMapper->lockRow(payment->getId()))
        return failWrite(write, m_komisiAgenMapper, m_komisiAgenMapper->takeError(), operation);
    QList<int> invoiceIds;
    for (EntityKomisiAgenDetail *line : payment->getDetails()) {
        write.row(line, nothing);
        if (line->getInvoice() && line->getInvoice()->getId() != HYXEntity::NoValue)
            invoiceIds.append(line->getInvoice()->getId());
    }
    std::sort(invoiceIds.begin(), invoiceIds.end());
    invoiceIds.erase(std::unique(invoiceIds.begin(), invoiceIds.end()), invoiceIds.end());
    // In one order, so that two stations never wait for each other's locks;
    // a station paying the same invoice waits here and then finds it held.
    for (int invoiceId : qAsConst(invoiceIds)) {
        if (!m_invoiceMapper->lockRow(invoiceId))
            return failWrite(write, m_komisiAgenMapper, m_invoiceMapper->takeError(), operation);
        lineMapper->clearError();
        const std::unique_ptr<EntityKomisiAgenDetail> held(lineMapper->findByInvoiceId(invoiceId));
        if (lineMapper->hasError())
            return failWrite(write, m_komisiAgenMapper, lineMapper->takeError(), operation);
        if (!held || held->getKomisiAgenID() == payment->getId())
            continue;
        m_komisiAgenMapper->clearError();
        const std::unique_ptr<HYXEntity> other(m_komisiAgenMapper->find(held->getKomisiAgenID()));
        addError(operation,
                 tr("The commission on invoice %1 is already paid with %2.")
                     .arg(held->getInvoice() ? held->getInvoice()->getInvoiceNo() : QString(),
                          other ? static_cast<EntityKomisiAgen *>(other.get())->getNo() : QString()));
        return false;
    }
    const bool written = isNew ? m_komisiAgenMapper->insert(payment) : m_komisiAgenMapper->update(payment);
    if (!written)
        return failWrite(write, m_komisiAgenMapper, m_komisiAgenMapper->takeError(), operation);
    if (!write.commit(QString()))
        return fileError(m_komisiAgenMapper, operation);
    return true;
}

bool BusinessPenjualan::remove(EntityKomisiAgen *payment)
{
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(kRemove, tr("create transaction failed"));
        return false;
    }
    // The header before the lines, as an update of the payment takes them.
    m_komisiAgenMapper->clearError();
    if (!m_komisiAgenMapper->lockRow(payment->getId()))
        return fileError(m_komisiAgenMapper, kRemove);
    DataMapperKomisiAgenDetail *lineMapper = m_komisiAgenMapper->getDetailMapper();
    lineMapper->clearError();
    QList<EntityKomisiAgenDetail *> lines = lineMapper->findByKomisiAgenId(payment->getId());
    const auto freeLines = qScopeGuard([&] { qDeleteAll(lines); });
    bool failed = false;
    if (lineMapper->hasError()) {
        fileError(lineMapper, kRemove);
        failed = true;
    }
    for (EntityKomisiAgenDetail *line : qAsConst(lines)) {
        lineMapper->clearError();
        if (!lineMapper->remove(line)) {
            fileError(lineMapper, kRemove);
            failed = true;
        }
    }
    m_komisiAgenMapper->clearError();
    if (!m_komisiAgenMapper->remove(payment))
        return fileError(m_komisiAgenMapper, kRemove);
    if (failed)
        return false;
    if (!transaction.commit()) {
        addError(kRemove, transaction.errorText());
        return false;
    }
    return true;
}

EntityKomisiAgen *BusinessPenjualan::findKomisiAgen(int id)
{
    auto *payment = static_cast<EntityKomisiAgen *>(m_komisiAgenMapper->find(id));
    m_komisiAgenMapper->clearError();
    return payment;
}

EntityKomisiAgen *BusinessPenjualan::getKomisiAgenByInvoiceId(int invoiceId)
{
    return callMapper(m_komisiAgenMapper, kGetKomisiAgenByInvoiceId,
                      [&] { return m_komisiAgenMapper->getKomisiAgenByInvoiceId(invoiceId); });
}

QList<EntityKomisiAgen *> BusinessPenjualan::searchKomisiAgen(const KomisiAgenFilter &filter)
{
    return callMapper(m_komisiAgenMapper, kSearchKomisiAgen, [&] { return m_komisiAgenMapper->search(filter); });
}

QList<EntityPenjualanInfo *> BusinessPenjualan::searchPendingInvoiceForAgentCommision(int agentId)
{
    return callMapper(m_penjualanInfoMapper, kSearchPendingInvoiceForAgentCommision,
                      [&] { return m_penjualanInfoMapper->searchPendingInvoiceForAgentCommision(agentId); });
}

QList<EntityAllKomisiAgen *> BusinessPenjualan::searchInvoiceForAgentCommision(const AllKomisiAgenFilter &filter)
{
    return callMapper(m_allAgentCommisionMapper, kSearchInvoiceForAgentCommision,
                      [&] { return m_allAgentCommisionMapper->search(filter); });
}

// Sales list and figures

QList<EntityPenjualanInfo *> BusinessPenjualan::searchPenjualan(const PenjualanFilter &filter)
{
    return callMapper(m_penjualanInfoMapper, kSearchPenjualan, [&] { return m_penjualanInfoMapper->search(filter); });
}

QList<EntitySalesSummaryInfo *> BusinessPenjualan::getDailySales(const QDate &start, const QDate &end, int userId)
{
    return callMapper(m_penjualanInfoMapper, kGetDailySales,
                      [&] { return m_penjualanInfoMapper->getDailySales(start, end, userId); });
}

QList<EntitySalesSummaryInfo *> BusinessPenjualan::getMonthlySales(const QDate &start, const QDate &end, int userId)
{
    return callMapper(m_penjualanInfoMapper, kGetMonthlySales,
                      [&] { return m_penjualanInfoMapper->getMonthlySales(start, end, userId); });
}

QList<EntitySoldItem *> BusinessPenjualan::getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                        const QString &orderBy, const QString &direction)
{
    return callMapper(m_penjualanInfoMapper, kGetSoldItems,
                      [&] { return m_penjualanInfoMapper->getSoldItems(start, end, itemType, orderBy, direction); });
}

// Clearing

bool BusinessPenjualan::clearTransactions()
{
    // Lines before their headers; the first alone without CASCADE.
    const QList<HYXDataMapper *> tables = {m_invoiceMapper->getDetailMapper(),
                                           m_invoiceMakanDitempatMapper,
                                           m_invoiceFastFoodMapper,
                                           m_invoiceBawaPulangMapper,
                                           m_invoiceMapper,
                                           m_makanDitempatMapper->getDetailMapper(),
                                           m_makanDitempatMapper,
                                           m_bawaPulangMapper->getDetailMapper(),
                                           m_bawaPulangMapper,
                                           m_komisiAgenMapper->getDetailMapper(),
                                           m_komisiAgenMapper,
                                           m_piutangMapper->getDetailMapper(),
                                           m_piutangMapper};
    bool cleared = true;
    bool first = true;
    for (HYXDataMapper *table : tables) {
        table->clearError();
        if (!table->truncate(!first)) {
            fileError(table, kClearTransactions);
            cleared = false;
        }
        first = false;
    }
    // The stock card keeps no rows of sales that are gone.
    QString error;
    if (!StockCard::clear(DataMapperInvoiceDetail::stockLines(), &error)) {
        addError(kClearTransactions, error);
        cleared = false;
    }
    return cleared;
}
