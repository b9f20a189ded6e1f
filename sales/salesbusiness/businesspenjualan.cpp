#include "businesspenjualan.h"

#include "datamapperinvoice.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermakanditempat.h"
#include "datamappermakanditempatdetail.h"
#include "datamappermeja.h"
#include "documentwrite.h"
#include "entityinvoicedetail.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entityqueue.h"
#include "invoice.h"
#include "kovarmapperregistry.h"
#include "money.h"
#include "posmapperregistry.h"
#include "sqltransaction.h"

#include <QScopeGuard>

#include <memory>

namespace {

const QString kMeja = QStringLiteral("meja");
const QString kInsertNewOrder = QStringLiteral("insertNewOrder");
const QString kUpdateOrder = QStringLiteral("updateOrder");
const QString kRemoveOrder = QStringLiteral("removeOrder");
const QString kFindOrder = QStringLiteral("findOrder");
const QString kUpdateStatusMakanDitempat = QStringLiteral("updateStatusMakanDitempat");
const QString kMakanDitempatSelesai = QStringLiteral("makanDitempatSelesai");
const QString kGetMakanDitempatList = QStringLiteral("getMakanDitempatList");
const QString kInsertInvoice = QStringLiteral("insertInvoice");
const QString kUpdateInvoice = QStringLiteral("updateInvoice");
const QString kDeleteSales = QStringLiteral("deleteSales");
const QString kSetKitchenStatus = QStringLiteral("setKitchenStatus");

// The column of the dine-in sales that names their order.
const QString kMakanDitempatColumn = QStringLiteral("makan_ditempat_id");

bool isPaid(int orderStatus)
{
    return orderStatus == EntityMakanDitempat::PAID || orderStatus == EntityMakanDitempat::PARTIALY_PAID;
}

// Paid at the sale and by other means, in the currency of what was paid.
std::unique_ptr<Money> paidOf(Invoice *header)
{
    Money *paid = header->getAmountPaid();
    Money *other = header->getOtherPayment();
    const qint64 raw = (paid ? paid->getRawAmount() : 0) + (other ? other->getRawAmount() : 0);
    const QString currency = paid ? paid->getCurrency() : (other ? other->getCurrency() : QString());
    return std::unique_ptr<Money>(Money::fromRaw(raw, currency));
}

// The order status from what was paid against the grand total.
int paidStatus(Invoice *header, int nothing, int full, int part)
{
    const std::unique_ptr<Money> paid = paidOf(header);
    if (paid->getRawAmount() == 0)
        return nothing;
    Money *total = header->getGrandTotal();
    if (paid->compare(total) >= 0)
        return full;
    if (total && total->compare(paid.get()) > 0)
        return part;
    return nothing;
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
    return new BusinessPenjualan(parent, kovar->getMakanDitempat(), kovar->getInvoiceMakanDitempat(), nullptr, nullptr,
                                 nullptr, nullptr, nullptr, PosMapperRegistry::instance()->getInvoice(), nullptr,
                                 nullptr);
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
    return callMapper(m_makanDitempatMapper, kUpdateOrder, [&] { return m_makanDitempatMapper->update(order); });
}

bool BusinessPenjualan::removeOrder(EntityMakanDitempat *order)
{
    if (isPaid(order->getStatus())) {
        addError(kRemoveOrder, tr("Order sudah dibayar tidak bisa dihapus"));
        return false;
    }
    return callMapper(m_makanDitempatMapper, kRemoveOrder, [&] { return m_makanDitempatMapper->remove(order); });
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
    m_makanDitempatMapper->clearError();
    std::unique_ptr<HYXEntity> stored(m_makanDitempatMapper->find(order->getId()));
    if (!stored) {
        if (m_makanDitempatMapper->hasError())
            return fileError(m_makanDitempatMapper, kMakanDitempatSelesai);
        addError(kMakanDitempatSelesai, tr("The order no longer exists."));
        return false;
    }
    auto *fresh = static_cast<EntityMakanDitempat *>(stored.get());
    fresh->setStatus(EntityMakanDitempat::DONE);
    if (!callMapper(m_makanDitempatMapper, kMakanDitempatSelesai,
                    [&] { return m_makanDitempatMapper->updateStatus(fresh); }))
        return false;
    order->setStatus(EntityMakanDitempat::DONE);
    return true;
}

QList<EntityMakanDitempat *> BusinessPenjualan::getMakanDitempatList(const MakanDitempatFilter &filter)
{
    return callMapper(m_makanDitempatMapper, kGetMakanDitempatList,
                      [&] { return m_makanDitempatMapper->search(filter); });
}

// Invoices

bool BusinessPenjualan::calculateInvoiceStatus(Invoice *header)
{
    header->setStatus(paidStatus(header, 2, 1, 3));
    return true;
}

int BusinessPenjualan::calculateOrderStatus(Invoice *header)
{
    return paidStatus(header, EntityMakanDitempat::UNPAID, EntityMakanDitempat::PAID,
                      EntityMakanDitempat::PARTIALY_PAID);
}

BusinessPenjualan::Sale BusinessPenjualan::saleOf(HYXEntity *invoice) const
{
    Sale sale;
    if (auto *dine = qobject_cast<EntityInvoiceMakanDitempat *>(invoice)) {
        sale.mapper = m_invoiceMakanDitempatMapper;
        sale.header = dine->getInvoice();
        sale.makanDitempat = dine->getMakanDitempat();
    }
    if (sale.mapper && !sale.header)
        sale.mapper = nullptr;
    return sale;
}

void BusinessPenjualan::rememberSale(DocumentWrite &write, HYXEntity *invoice, const Sale &sale)
{
    const auto nothing = [] { return true; };
    write.row(invoice, nothing);
    write.row(sale.header, nothing);
    if (auto *dine = qobject_cast<EntityInvoiceMakanDitempat *>(invoice)) {
        for (EntityInvoiceDetail *line : dine->getDetails())
            write.row(line, nothing);
    }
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
    const Sale sale = invoice ? saleOf(invoice) : Sale();
    if (!sale.mapper) {
        addError(operation, tr("mapper not found"));
        return false;
    }
    calculateInvoiceStatus(sale.header);
    DataMapperInvoice *mapper = sale.mapper;
    mapper->clearError();
    DocumentWrite write(mapper);
    if (!write.begin())
        return fileError(mapper, operation);
    rememberSale(write, invoice, sale);
    // The order first: payments of one order wait for each other, so each
    // sums what the one before it stored.
    const int orderId = sale.makanDitempat ? sale.makanDitempat->getId() : HYXEntity::NoValue;
    if (sale.makanDitempat && !m_makanDitempatMapper->lockRow(orderId))
        return failWrite(write, mapper, m_makanDitempatMapper->takeError(), operation);
    const bool written = isNew ? mapper->insert(invoice) : mapper->update(invoice);
    if (!written)
        return failWrite(write, mapper, mapper->takeError(), operation);
    if (sale.makanDitempat && !followMakanDitempatStatus(orderId, sale.makanDitempat))
        return false;
    if (!write.commit(QString()))
        return fileError(mapper, operation);
    return true;
}

bool BusinessPenjualan::followMakanDitempatStatus(int orderId, EntityMakanDitempat *held)
{
    m_makanDitempatMapper->clearError();
    std::unique_ptr<HYXEntity> stored(m_makanDitempatMapper->find(orderId));
    if (!stored) {
        if (m_makanDitempatMapper->hasError())
            return fileError(m_makanDitempatMapper, kUpdateStatusMakanDitempat);
        addError(kUpdateStatusMakanDitempat, tr("The order no longer exists."));
        return false;
    }
    auto *order = static_cast<EntityMakanDitempat *>(stored.get());
    int status = order->getStatus();
    if (status != EntityMakanDitempat::DONE) {
        Invoice sums;
        if (!m_invoiceMakanDitempatMapper->sumsByOrder(kMakanDitempatColumn, orderId, &sums))
            return fileError(m_invoiceMakanDitempatMapper, kUpdateStatusMakanDitempat);
        status = calculateOrderStatus(&sums);
    }
    if (status != order->getStatus()) {
        const int version = order->getVersion();
        order->setStatus(status);
        if (!m_makanDitempatMapper->updateStatus(order))
            return fileError(m_makanDitempatMapper, kUpdateStatusMakanDitempat);
        // The caller's copy was the stored one: it stays current.
        if (held && held->getVersion() == version)
            held->setVersion(order->getVersion());
    }
    if (held)
        held->setStatus(status);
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
    bool failed = false;
    const auto removeRow = [&](HYXDataMapper *mapper, HYXEntity *row) {
        mapper->clearError();
        if (!mapper->remove(row)) {
            fileError(mapper, kDeleteSales);
            failed = true;
        }
    };

    int makanDitempatId = HYXEntity::NoValue;
    const QString type = header->getInvoiceType();
    if (type == EntityInvoiceMakanDitempat::getInvoiceTypeCode()) {
        std::unique_ptr<EntityInvoiceMakanDitempat> sale(m_invoiceMakanDitempatMapper->findByInvoiceId(invoiceId));
        if (sale) {
            if (EntityMakanDitempat *order = sale->getMakanDitempat()) {
                makanDitempatId = order->getId();
                if (!m_makanDitempatMapper->lockRow(makanDitempatId)) {
                    fileError(m_makanDitempatMapper, kDeleteSales);
                    return false;
                }
            }
            removeRow(m_invoiceMakanDitempatMapper, sale.get());
        }
    } else {
        addError(kDeleteSales, tr("mapper not found"));
        return false;
    }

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
    if (!m_invoiceMapper->remove(header)) {
        fileError(m_invoiceMapper, kDeleteSales);
        return false;
    }
    if (failed)
        return false;
    if (makanDitempatId != HYXEntity::NoValue && !followMakanDitempatStatus(makanDitempatId, nullptr))
        return false;
    if (!transaction.commit()) {
        addError(kDeleteSales, transaction.errorText());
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

// Kitchen

bool BusinessPenjualan::setKitchenStatus(EntityMakanDitempatDetail *line, const QString &status)
{
    DataMapperMakanDitempatDetail *lines = m_makanDitempatMapper->getDetailMapper();
    lines->clearError();
    std::unique_ptr<HYXEntity> stored(lines->find(line->getId()));
    if (!stored) {
        if (lines->hasError())
            return fileError(lines, kSetKitchenStatus);
        addError(kSetKitchenStatus, tr("The order line no longer exists."));
        return false;
    }
    auto *fresh = static_cast<EntityMakanDitempatDetail *>(stored.get());
    fresh->setKitchenStatus(status);
    if (!callMapper(lines, kSetKitchenStatus, [&] { return lines->update(fresh); }))
        return false;
    line->setKitchenStatus(status);
    return true;
}

QList<EntityQueue *> BusinessPenjualan::getQueueList(const QString &filter)
{
    QList<EntityQueue *> rows;
    // The search compares with lower-cased codes and names, so a filter
    // typed in capitals finds its table too.
    MakanDitempatFilter dineIn;
    dineIn.text = filter.toLower();
    for (EntityMakanDitempat *order : getMakanDitempatList(dineIn)) {
        auto *row = new EntityQueue;
        row->setType(EntityQueue::MakanDitempat);
        row->setOrder(order);
        row->setOrderTime(order->getCreatedTime());
        rows.append(row);
    }
    return rows;
}

bool BusinessPenjualan::clearTransactions()
{
    return true;
}
