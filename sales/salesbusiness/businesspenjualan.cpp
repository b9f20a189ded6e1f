/*
 * Sales business logic. Each public call either makes one mapper call or hands its work to one of
 * five helpers: order rules, dine-in orders, invoices, the member payment ledger and commission
 * payments. Mapper calls wrapped in callMapper have their error filed under the call's operation
 * name. All helpers are built over the same mapper set and file their errors with this object.
 * create takes the mappers from the two registries. The generic insert, update and remove pass
 * member payments and agent commission payments on to their own methods, checked in that order.
 * clearTransactions empties every sales table and the stock card's sales rows.
 */
#include "businesspenjualan.h"

#include "allkomisiagenfilter.h"
#include "commissionpayments.h"
#include "datamapperallagentcommision.h"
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
#include "datamapperpenjualaninfo.h"
#include "datamapperpiutang.h"
#include "datamapperpiutangdetail.h"
#include "dineinorders.h"
#include "entityallkomisiagen.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitykomisiagen.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitypenjualaninfo.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "entityqueue.h"
#include "entitysalessummaryinfo.h"
#include "entitysolditem.h"
#include "invoice.h"
#include "kovarmapperregistry.h"
#include "memberpaymentledger.h"
#include "penjualanfilter.h"
#include "posmapperregistry.h"
#include "saleinvoices.h"
#include "salesorders.h"
#include "stockcard.h"

namespace {

// Names that errors are filed under. Some are shared: both insertNewOrder overloads use
// kInsertNewOrder, both updateInvoice overloads use kUpdateInvoice, and getUnpaidInvoices files
// under kSearchPenjualan, the same name as the sales search.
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

}

// The braced list fills SalesMappers by position, so its order must follow that struct's fields.
// m_invoices is given m_orders.get(), so m_orders must be declared before m_invoices, and
// m_mappers must be declared before every helper that copies it.
BusinessPenjualan::BusinessPenjualan(QObject *parent, DataMapperMakanDitempat *makanDitempatMapper,
                                     DataMapperInvoiceMakanDitempat *invoiceMakanDitempatMapper,
                                     DataMapperInvoiceFastFood *invoiceFastFoodMapper,
                                     DataMapperBawaPulang *bawaPulangMapper,
                                     DataMapperInvoiceBawaPulang *invoiceBawaPulangMapper,
                                     DataMapperPenjualanInfo *penjualanInfoMapper, DataMapperPiutang *piutangMapper,
                                     DataMapperInvoice *invoiceMapper, DataMapperKomisiAgen *komisiAgenMapper,
                                     DataMapperAllAgentCommision *allAgentCommisionMapper)
    : HYXBusinessLogic(parent)
    , m_mappers {makanDitempatMapper,     invoiceMakanDitempatMapper, invoiceFastFoodMapper, bawaPulangMapper,
                 invoiceBawaPulangMapper, penjualanInfoMapper,        piutangMapper,         invoiceMapper,
                 komisiAgenMapper,        allAgentCommisionMapper}
    , m_orders(new SalesOrders(this, m_mappers))
    , m_dineInOrders(new DineInOrders(this, m_mappers))
    , m_invoices(new SaleInvoices(this, m_mappers, m_orders.get()))
    , m_memberPayments(new MemberPaymentLedger(this, m_mappers))
    , m_commissions(new CommissionPayments(this, m_mappers))
{
    setName(QStringLiteral("Sales"));
}

BusinessPenjualan::~BusinessPenjualan() = default;

// Every mapper comes from KovarMapperRegistry except the invoice header mapper, which comes from
// PosMapperRegistry; the arguments follow the constructor's parameter order.
BusinessPenjualan *BusinessPenjualan::create(QObject *parent)
{
    KovarMapperRegistry *kovar = KovarMapperRegistry::instance();
    return new BusinessPenjualan(parent, kovar->getMakanDitempat(), kovar->getInvoiceMakanDitempat(),
                                 kovar->getInvoiceFastFood(), kovar->getBawaPulang(), kovar->getInvoiceBawaPulang(),
                                 kovar->getPenjualanInfo(), kovar->getPiutang(),
                                 PosMapperRegistry::instance()->getInvoice(), kovar->getKomisiAgen(),
                                 kovar->getAllAgentCommision());
}

// Gives the display name of each permission key. A key outside the enum falls out of the switch
// and gets an empty string.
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

// Only member payments and agent commission payments can be inserted this way; qobject_cast gives
// null for any other type, so other entities end with an error under kInsert.
bool BusinessPenjualan::insert(HYXEntity *entity)
{
    if (auto *payment = qobject_cast<EntityPiutang *>(entity))
        return insert(payment);
    if (auto *payment = qobject_cast<EntityKomisiAgen *>(entity))
        return insertCommision(payment);
    addError(kInsert, tr("mapper not found"));
    return false;
}

// Same passing-on as insert, with the error for any other entity filed under kUpdate.
bool BusinessPenjualan::update(HYXEntity *entity)
{
    if (auto *payment = qobject_cast<EntityPiutang *>(entity))
        return updatePiutang(payment);
    if (auto *payment = qobject_cast<EntityKomisiAgen *>(entity))
        return updateCommision(payment);
    addError(kUpdate, tr("mapper not found"));
    return false;
}

// Same passing-on as insert; both kinds go to an overload named remove, and errors for other
// entities are filed under kDelete.
bool BusinessPenjualan::remove(HYXEntity *entity)
{
    if (auto *payment = qobject_cast<EntityPiutang *>(entity))
        return remove(payment);
    if (auto *payment = qobject_cast<EntityKomisiAgen *>(entity))
        return remove(payment);
    addError(kDelete, tr("mapper not found"));
    return false;
}

// Dine-in orders

bool BusinessPenjualan::insertNewOrder(EntityMakanDitempat *order)
{
    // The figure check and the insert run in one transaction, and && runs the insert only when
    // every figure has passed.
    return inTransaction(kInsertNewOrder, [&] {
        return m_orders->orderFiguresPass(order, kInsertNewOrder) && m_dineInOrders->insert(order, kInsertNewOrder);
    });
}

bool BusinessPenjualan::isMejaAvailable(EntityMakanDitempat *order)
{
    return m_dineInOrders->tableFree(order);
}

bool BusinessPenjualan::updateOrder(EntityMakanDitempat *order)
{
    // Both order kinds share SalesOrders::update. The Kind picks the order, line and invoice
    // mappers, and the column used to find the order's invoices.
    return m_orders->update(order, m_orders->dineIn(), kUpdateOrder);
}

bool BusinessPenjualan::removeOrder(EntityMakanDitempat *order)
{
    // Each order kind passes its own refusal text for a paid order.
    return m_orders->remove(order, m_orders->dineIn(), tr("Order sudah dibayar tidak bisa dihapus"), kRemoveOrder);
}

EntityMakanDitempat *BusinessPenjualan::findOrder(int id)
{
    // The mapper's error is cleared first and any error left afterwards is filed under kFindOrder.
    // A null result is not counted as a failure in itself, since only a false bool is.
    return callMapper(m_mappers.dineInOrders, kFindOrder,
                      [&] { return static_cast<EntityMakanDitempat *>(m_mappers.dineInOrders->find(id)); });
}

bool BusinessPenjualan::updateStatusMakanDitempat(EntityMakanDitempat *order)
{
    // A false result from updateStatus is filed under the operation even when the mapper left no
    // error, because callMapper counts a false bool as a failure.
    return callMapper(m_mappers.dineInOrders, kUpdateStatusMakanDitempat,
                      [&] { return m_mappers.dineInOrders->updateStatus(order); });
}

bool BusinessPenjualan::makanDitempatSelesai(EntityMakanDitempat *order)
{
    // Finishing goes through SalesOrders::finish with the dine-in Kind; the take-away path below
    // uses the same method with its own Kind.
    return m_orders->finish(order, m_orders->dineIn(), kMakanDitempatSelesai);
}

QList<EntityMakanDitempat *> BusinessPenjualan::getMakanDitempatList(const MakanDitempatFilter &filter)
{
    // For a list result only the mapper's error state decides whether anything is filed; the list
    // is returned as the mapper gave it.
    return callMapper(m_mappers.dineInOrders, kGetMakanDitempatList,
                      [&] { return m_mappers.dineInOrders->search(filter); });
}

// Take-away orders

bool BusinessPenjualan::insertNewOrder(EntityBawaPulang *order)
{
    // Unlike dine-in, the take-away insert calls the order mapper directly instead of going
    // through a helper, after the same figure check in the same transaction.
    return inTransaction(kInsertNewOrder, [&] {
        return m_orders->orderFiguresPass(order, kInsertNewOrder)
            && callMapper(m_mappers.takeAwayOrders, kInsertNewOrder,
                          [&] { return m_mappers.takeAwayOrders->insert(order); });
    });
}

bool BusinessPenjualan::updateOrder(EntityBawaPulang *order)
{
    return m_orders->update(order, m_orders->takeAway(), kUpdateOrder);
}

bool BusinessPenjualan::removeOrder(EntityBawaPulang *order)
{
    return m_orders->remove(order, m_orders->takeAway(), tr("This order is already paid"), kRemoveOrder);
}

EntityBawaPulang *BusinessPenjualan::findOrderBawaPulang(int id)
{
    return callMapper(m_mappers.takeAwayOrders, kFindOrderBawaPulang,
                      [&] { return static_cast<EntityBawaPulang *>(m_mappers.takeAwayOrders->find(id)); });
}

bool BusinessPenjualan::updateStatusBawaPulang(EntityInvoiceBawaPulang *invoice)
{
    EntityBawaPulang *order = invoice->getBawaPulang();
    // A take-away invoice whose order is gone is refused before anything is written.
    if (!order) {
        addError(kUpdateStatusBawaPulang, tr("The order no longer exists."));
        return false;
    }
    // An invoice status with no take-away match gives 0. The order then keeps the status it has,
    // but it is still written below.
    const int status = SalesOrders::takeAwayStatusOf(invoice->getInvoice()->getStatus());
    if (status != 0)
        order->setStatus(status);
    return callMapper(m_mappers.takeAwayOrders, kUpdateStatusBawaPulang,
                      [&] { return m_mappers.takeAwayOrders->updateStatus(order); });
}

bool BusinessPenjualan::bawaPulangSelesai(EntityBawaPulang *order)
{
    return m_orders->finish(order, m_orders->takeAway(), kBawaPulangSelesai);
}

QList<EntityBawaPulang *> BusinessPenjualan::getBawaPulangList(const BawaPulangFilter &filter)
{
    return callMapper(m_mappers.takeAwayOrders, kGetBawaPulangList,
                      [&] { return m_mappers.takeAwayOrders->search(filter); });
}

// Invoices

bool BusinessPenjualan::calculateInvoiceStatus(Invoice *header)
{
    // Works out the status from the header's amounts and sets it on the header. Nothing is stored,
    // so this always returns true.
    header->setStatus(SalesOrders::invoiceStatus(header));
    return true;
}

int BusinessPenjualan::calculateOrderStatus(Invoice *header)
{
    // Only works out the status; the header is left as it is.
    return SalesOrders::orderStatus(header);
}

bool BusinessPenjualan::insertInvoice(HYXEntity *invoice)
{
    // Insert and update share SaleInvoices::save; the flag says which one it is.
    return m_invoices->save(invoice, true, kInsertInvoice);
}

bool BusinessPenjualan::updateInvoice(HYXEntity *invoice)
{
    return m_invoices->save(invoice, false, kUpdateInvoice);
}

bool BusinessPenjualan::deleteSales(Invoice *header)
{
    return m_invoices->remove(header, kDeleteSales);
}

QList<EntityInvoiceMakanDitempat *> BusinessPenjualan::getInvoicesByOrder(EntityMakanDitempat *order)
{
    // These invoice lookups call the mappers directly, without callMapper, so any error stays on
    // the mapper and is not filed here.
    return m_mappers.dineInSales->findByOrderId(order->getId());
}

EntityInvoiceMakanDitempat *BusinessPenjualan::findInvoiceMakanDitempat(int id)
{
    return static_cast<EntityInvoiceMakanDitempat *>(m_mappers.dineInSales->find(id));
}

EntityInvoiceMakanDitempat *BusinessPenjualan::getInvoiceMakanDitempatByInvoiceId(int invoiceId)
{
    return m_mappers.dineInSales->findByInvoiceId(invoiceId);
}

EntityInvoiceFastFood *BusinessPenjualan::findInvoiceFastFood(int id)
{
    auto *sale = static_cast<EntityInvoiceFastFood *>(m_mappers.fastFoodSales->find(id));
    // The mapper's error is cleared instead of filed, so a fast-food sale that is not found gives
    // just a null result, with no error left behind.
    m_mappers.fastFoodSales->clearError();
    return sale;
}

EntityInvoiceFastFood *BusinessPenjualan::getInvoiceFastFoodByInvoiceId(int invoiceId)
{
    return m_mappers.fastFoodSales->findByInvoiceId(invoiceId);
}

EntityInvoiceBawaPulang *BusinessPenjualan::getInvoiceByOrder(EntityBawaPulang *order)
{
    return m_mappers.takeAwaySales->findByOrderId(order->getId());
}

EntityInvoiceBawaPulang *BusinessPenjualan::findInvoiceBawaPulang(int id)
{
    return static_cast<EntityInvoiceBawaPulang *>(m_mappers.takeAwaySales->find(id));
}

EntityInvoiceBawaPulang *BusinessPenjualan::getInvoiceBawaPulangByInvoiceId(int invoiceId)
{
    return m_mappers.takeAwaySales->findByInvoiceId(invoiceId);
}

QList<EntityInvoiceFastFood *> BusinessPenjualan::getFastFoodList(const FastFoodFilter &filter)
{
    return callMapper(m_mappers.fastFoodSales, kGetFastFoodList,
                      [&] { return m_mappers.fastFoodSales->search(filter); });
}

// Kitchen

bool BusinessPenjualan::setKitchenStatus(EntityMakanDitempatDetail *line, const QString &status)
{
    // Each order kind passes the line mapper of its own order mapper, so a line is written to the
    // table of its own kind.
    return m_orders->setKitchenStatus(line, status, m_mappers.dineInOrders->getDetailMapper(), kSetKitchenStatus);
}

bool BusinessPenjualan::setKitchenStatus(EntityBawaPulangDetail *line, const QString &status)
{
    return m_orders->setKitchenStatus(line, status, m_mappers.takeAwayOrders->getDetailMapper(), kSetKitchenStatus);
}

QList<EntityQueue *> BusinessPenjualan::getQueueList(const QString &filter)
{
    QList<EntityQueue *> rows;
    // Each order becomes a new queue row, tagged with its kind and given the order's creation time
    // as its queue time.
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
    // All dine-in rows come before all take-away rows; within each kind the search's own order is
    // kept.
    for (EntityMakanDitempat *order : getMakanDitempatList(dineIn))
        append(order, EntityQueue::MakanDitempat);
    BawaPulangFilter takeAway;
    // The take-away search gets the text exactly as typed, in its text2 field.
    takeAway.text2 = filter;
    for (EntityBawaPulang *order : getBawaPulangList(takeAway))
        append(order, EntityQueue::BawaPulang);
    return rows;
}

// Member payments

bool BusinessPenjualan::insert(EntityPiutang *payment)
{
    // Insert, update and remove of a member payment all go through MemberPaymentLedger::change,
    // and the Change value says which one it is.
    return m_memberPayments->change(payment, MemberPaymentLedger::Change::Insert, kInsert);
}

bool BusinessPenjualan::updatePiutang(EntityPiutang *payment)
{
    return m_memberPayments->change(payment, MemberPaymentLedger::Change::Update, kUpdatePiutang);
}

bool BusinessPenjualan::remove(EntityPiutang *payment)
{
    return m_memberPayments->change(payment, MemberPaymentLedger::Change::Remove, kRemove);
}

EntityPiutang *BusinessPenjualan::findPiutang(int id)
{
    return callMapper(m_mappers.memberPayments, kFindPiutang,
                      [&] { return static_cast<EntityPiutang *>(m_mappers.memberPayments->find(id)); });
}

QList<EntityPiutang *> BusinessPenjualan::searchPiutang(const PiutangFilter &filter)
{
    return callMapper(m_mappers.memberPayments, kSearchPiutang,
                      [&] { return m_mappers.memberPayments->search(filter); });
}

bool BusinessPenjualan::updateInvoice(EntityPiutang *payment)
{
    // Errors are filed under kUpdateInvoice, the same name as the invoice update above.
    return m_memberPayments->updateInvoices(payment, kUpdateInvoice);
}

QList<EntityPiutangDetail *> BusinessPenjualan::getUnpaidInvoices(EntityMember *member)
{
    // Errors of the unpaid-invoice search are filed under the sales search's name.
    return m_memberPayments->unpaidInvoices(member, kSearchPenjualan);
}

// Agent commission payments

bool BusinessPenjualan::insertCommision(EntityKomisiAgen *payment)
{
    // Insert and update of a commission payment share CommissionPayments::save; the flag says
    // which one it is.
    return m_commissions->save(payment, true, kInsertCommision);
}

bool BusinessPenjualan::updateCommision(EntityKomisiAgen *payment)
{
    return m_commissions->save(payment, false, kUpdateCommision);
}

bool BusinessPenjualan::remove(EntityKomisiAgen *payment)
{
    return m_commissions->remove(payment, kRemove);
}

EntityKomisiAgen *BusinessPenjualan::findKomisiAgen(int id)
{
    auto *payment = static_cast<EntityKomisiAgen *>(m_mappers.commissions->find(id));
    // As with fast-food sales, the error is cleared instead of filed, so a payment that is not
    // found gives just null.
    m_mappers.commissions->clearError();
    return payment;
}

EntityKomisiAgen *BusinessPenjualan::getKomisiAgenByInvoiceId(int invoiceId)
{
    return callMapper(m_mappers.commissions, kGetKomisiAgenByInvoiceId,
                      [&] { return m_mappers.commissions->getKomisiAgenByInvoiceId(invoiceId); });
}

QList<EntityKomisiAgen *> BusinessPenjualan::searchKomisiAgen(const KomisiAgenFilter &filter)
{
    return callMapper(m_mappers.commissions, kSearchKomisiAgen, [&] { return m_mappers.commissions->search(filter); });
}

QList<EntityPenjualanInfo *> BusinessPenjualan::searchPendingInvoiceForAgentCommision(int agentId)
{
    // The pending invoices for an agent come from the sales list mapper, not from the commission
    // mapper.
    return callMapper(m_mappers.salesList, kSearchPendingInvoiceForAgentCommision,
                      [&] { return m_mappers.salesList->searchPendingInvoiceForAgentCommision(agentId); });
}

QList<EntityAllKomisiAgen *> BusinessPenjualan::searchInvoiceForAgentCommision(const AllKomisiAgenFilter &filter)
{
    return callMapper(m_mappers.allCommissions, kSearchInvoiceForAgentCommision,
                      [&] { return m_mappers.allCommissions->search(filter); });
}

// Sales list and figures

QList<EntityPenjualanInfo *> BusinessPenjualan::searchPenjualan(const PenjualanFilter &filter)
{
    return callMapper(m_mappers.salesList, kSearchPenjualan, [&] { return m_mappers.salesList->search(filter); });
}

QList<EntitySalesSummaryInfo *> BusinessPenjualan::getDailySales(const QDate &start, const QDate &end, int userId)
{
    // The date range and user id go to the mapper as given; the daily and monthly figures differ
    // only in which mapper call is made.
    return callMapper(m_mappers.salesList, kGetDailySales,
                      [&] { return m_mappers.salesList->getDailySales(start, end, userId); });
}

QList<EntitySalesSummaryInfo *> BusinessPenjualan::getMonthlySales(const QDate &start, const QDate &end, int userId)
{
    return callMapper(m_mappers.salesList, kGetMonthlySales,
                      [&] { return m_mappers.salesList->getMonthlySales(start, end, userId); });
}

QList<EntitySoldItem *> BusinessPenjualan::getSoldItems(const QDate &start, const QDate &end, const QString &itemType,
                                                        const QString &orderBy, const QString &direction)
{
    // The item type, sort column and direction reach the mapper as given, without checks here.
    return callMapper(m_mappers.salesList, kGetSoldItems,
                      [&] { return m_mappers.salesList->getSoldItems(start, end, itemType, orderBy, direction); });
}

// Clearing

bool BusinessPenjualan::clearTransactions()
{
    // Lines before their headers; the first alone without CASCADE.
    const QList<HYXDataMapper *> tables = {m_mappers.invoices->getDetailMapper(),
                                           m_mappers.dineInSales,
                                           m_mappers.fastFoodSales,
                                           m_mappers.takeAwaySales,
                                           m_mappers.invoices,
                                           m_mappers.dineInOrders->getDetailMapper(),
                                           m_mappers.dineInOrders,
                                           m_mappers.takeAwayOrders->getDetailMapper(),
                                           m_mappers.takeAwayOrders,
                                           m_mappers.commissions->getDetailMapper(),
                                           m_mappers.commissions,
                                           m_mappers.memberPayments->getDetailMapper(),
                                           m_mappers.memberPayments};
    // cleared collects failures without stopping the loop, so every table is still tried after one
    // of them fails.
    bool cleared = true;
    bool first = true;
    for (HYXDataMapper *table : tables) {
        // The error is cleared before each table, so takeError gives only this table's failure.
        table->clearError();
        // first is true only on the first pass, so truncate(false) runs once, for the invoice
        // lines, and truncate(true) runs for every later table; the flag is reset after each
        // table, whatever the result.
        if (!table->truncate(!first)) {
            addError(kClearTransactions, table->takeError());
            cleared = false;
        }
        first = false;
    }
    // The stock card keeps no rows of sales that are gone.
    QString error;
    // The stock card is cleared of the invoice stock lines even when a table failed, and its error
    // text comes back through the out parameter.
    if (!StockCard::clear(DataMapperInvoiceDetail::stockLines(), &error)) {
        addError(kClearTransactions, error);
        cleared = false;
    }
    // True only when every table and the stock card were cleared; each failure has already been
    // filed under kClearTransactions.
    return cleared;
}
