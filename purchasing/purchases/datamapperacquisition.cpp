/*
 * Maps purchases onto table acquisition and its lines onto the line mapper built in the
 * constructor. The constructor registers the columns (each amount as a currency and amount pair)
 * and the joins to supplier, bank and purchase order. loadProperties fills one purchase from a
 * joined row, and find and findByNo then attach the stored lines through loadLines. Inserts,
 * updates and removals go through PaymentWrite, given the line mapper and a callback that stamps
 * each line with the purchase's id. The order checks (ordersOfOtherSuppliers,
 * receiptsOfOrderLines, receivedAgainst) run their own SQL and leave a failure as this mapper's
 * error.
 */
#include "datamapperacquisition.h"

#include "datamapperacquisitiondetail.h"
#include "datamapperacquisitionmigration11.h"
#include "datamapperbank.h"
#include "datamapperpurchaseorder.h"
#include "datamapperpurchaseorderdetail.h"
#include "datamappersupplier.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "hyxmetadatamap.h"
#include "paidbeforemigration.h"
#include "paymentwrite.h"
#include "purchasesfilter.h"
#include "sqltext.h"
#include "stockcard.h"
#include "stockquantities.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

DataMapperAcquisition::DataMapperAcquisition(QObject *parent, DataMapperSupplier *supplierMapper,
                                             DataMapperKey *keyMapper, DataMapperItem *itemMapper,
                                             DataMapperBank *bankMapper, DataMapperPurchaseOrder *purchaseOrderMapper)
    : AppDataMapper(parent)
    , m_supplierMapper(supplierMapper)
    , m_keyMapper(keyMapper)
    , m_bankMapper(bankMapper)
{
    setName(QStringLiteral("acquisition"));
    // The line mapper is built here rather than passed in, from the item mapper, this mapper and
    // the purchase order's line mapper; getDetailMapper hands out this instance.
    m_detailMapper = new DataMapperAcquisitionDetail(this, itemMapper, this, purchaseOrderMapper->getDetailMapper());
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("acquisition"));
    // Each amount becomes two mapped columns; for example "tax" gives tax_currency (varchar(4))
    // mapped to Tax.Currency and tax_amount (numeric) mapped to Tax.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    map->addColumn(QStringLiteral("purchase_date"), QStringLiteral("date not null"), QStringLiteral("PurchaseDate"));
    map->addColumn(QStringLiteral("due_date"), QStringLiteral("date not null"), QStringLiteral("DueDate"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text null"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    // Mapped to the nested Supplier.Id; with the inner join below, a purchase whose supplier row
    // is missing is not returned by any joined read.
    map->addColumn(QStringLiteral("supplier_id"), QStringLiteral("integer not null"), QStringLiteral("Supplier.Id"));
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) not null"), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The purchase number"));
    map->addColumn(QStringLiteral("invoice_no"), QStringLiteral("varchar(100) null"), QStringLiteral("InvoiceNo"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The invoice number"));
    map->addColumn(QStringLiteral("waiting_bill"), QStringLiteral("boolean not NULL"),
                   QStringLiteral("IsWaitingOnBill"));
    map->addColumn(QStringLiteral("apply_to_po"), QStringLiteral("boolean not NULL"),
                   QStringLiteral("IsApplyToPurchaseOrder"));
    // Nullable: a purchase need not be received against an order; the lines can still name order
    // lines of their own.
    map->addColumn(QStringLiteral("po_id"), QStringLiteral("integer null"), QStringLiteral("PurchaseOrderId"));
    money(QStringLiteral("sub_total"), QStringLiteral("Subtotal"));
    map->addColumn(QStringLiteral("disc_perc"), QStringLiteral("numeric not NULL"),
                   QStringLiteral("DiscountPercentage"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    map->addColumn(QStringLiteral("tax_perc"), QStringLiteral("numeric not NULL"), QStringLiteral("TaxPercentage"));
    money(QStringLiteral("tax"), QStringLiteral("Tax"));
    money(QStringLiteral("grandtotal"), QStringLiteral("GrandTotal"));
    money(QStringLiteral("amount_paid"), QStringLiteral("AmountPaid"));
    money(QStringLiteral("net_due"), QStringLiteral("NetDue"));
    money(QStringLiteral("other_payment"), QStringLiteral("OtherPayment"));
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not NULL"), QStringLiteral("Status"));
    // Nullable, like po_id, so the bank and purchase order joins below are left joins and a
    // purchase without either is still read.
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    addJoin(QStringLiteral("Supplier"), supplierMapper, QStringLiteral("inner"), QStringLiteral("supplier_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Bank"), bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("PurchaseOrder"), purchaseOrderMapper, QStringLiteral("left"), QStringLiteral("po_id"),
            QStringLiteral("id"));
}

// The base fills the plain mapped columns first; the supplier and bank are then built from the
// same row by their own mappers, and the amounts are read pairwise.
HYXEntity *DataMapperAcquisition::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *purchase = static_cast<EntityAcquisition *>(entity);
    purchase->setSupplier(static_cast<EntitySupplier *>(m_supplierMapper->load(query)));
    // The row comes from a joined query, so each column is read under its alias; "grandtotal"
    // reads the aliased grandtotal_currency and grandtotal_amount.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), purchase);
    };
    purchase->setSubtotal(money(QStringLiteral("sub_total")));
    purchase->setDiscount(money(QStringLiteral("discount")));
    purchase->setTax(money(QStringLiteral("tax")));
    purchase->setGrandTotal(money(QStringLiteral("grandtotal")));
    purchase->setAmountPaid(money(QStringLiteral("amount_paid")));
    purchase->setNetDue(money(QStringLiteral("net_due")));
    purchase->setOtherPayment(money(QStringLiteral("other_payment")));
    // Built from the left-joined bank columns of the same row, whatever they hold for a purchase
    // with no bank.
    purchase->setBank(static_cast<EntityBank *>(m_bankMapper->load(query)));
    return purchase;
}

void DataMapperAcquisition::loadLines(EntityAcquisition *purchase)
{
    // The lines are the purchase's and go with it.
    purchase->setDetails(
        ownedRows(m_detailMapper, purchase, [&] { return m_detailMapper->findByAcquisitionId(purchase->getId()); }));
}

// A null header passes through without a line read; lines are attached only to a found purchase.
HYXEntity *DataMapperAcquisition::find(int id)
{
    auto *purchase = static_cast<EntityAcquisition *>(AppDataMapper::find(id));
    if (purchase)
        loadLines(purchase);
    return purchase;
}

// The hash is cleared first, so entries from an earlier call never survive, and an empty list
// returns true without a query.
bool DataMapperAcquisition::receiptsOfOrderLines(const QList<int> &orderLines, QHash<int, Receipt> *receipts)
{
    receipts->clear();
    if (orderLines.isEmpty())
        return true;
    // distinct collapses several lines of one purchase against the same order line into one row;
    // the left join keeps an order line without an item, with an empty code; sorting by purchase
    // number puts each Receipt's list in number order.
    return runStatement(
        QStringLiteral("select distinct o.id, i.kode, a.no from purchase_order_detail o join acquisition_detail d on "
                       "d.po_detail_id = o.id join acquisition a on a.id = d.acquisition_id left join item i on i.id = "
                       "o.item_id where o.id = any(cast(:lines as integer[])) order by a.no"),
        [&](QSqlQuery &q) { q.bindValue(QStringLiteral(":lines"), integerArray(orderLines)); },
        [&](QSqlQuery &q) {
            while (q.next()) {
                // operator[] creates the entry on its first row; later rows for the same order
                // line only add a purchase number, the item code being the same each time.
                Receipt &receipt = (*receipts)[q.value(0).toInt()];
                receipt.itemCode = q.value(1).toString();
                receipt.purchases.append(q.value(2).toString());
            }
            return true;
        });
}

EntityAcquisition *DataMapperAcquisition::findByNo(const QString &no)
{
    // Lines are read only when the header was found, as in find.
    EntityAcquisition *purchase = findHeaderByNo(no);
    if (purchase)
        loadLines(purchase);
    return purchase;
}

EntityAcquisition *DataMapperAcquisition::findHeaderByNo(const QString &no)
{
    // An exact match on the stored number; no case folding or trimming is done here.
    return static_cast<EntityAcquisition *>(findOne(QStringLiteral("no"), no));
}

QList<EntityAcquisitionDetail *> DataMapperAcquisition::findDetailsByAcquisitionId(int acquisitionId)
{
    return m_detailMapper->findByAcquisitionId(acquisitionId);
}

namespace {

// The second text, used for a failed line, ends in a line break so several line failures can
// follow one another.
PaymentWrite::Texts purchaseInsertTexts()
{
    return {DataMapperAcquisition::tr("error: insert Purchase failed"),
            DataMapperAcquisition::tr("error: insert Purchase detail failed.") + QLatin1String("\r\n")};
}

PaymentWrite::Texts purchaseUpdateTexts()
{
    return {DataMapperAcquisition::tr("error: update acquisition failed"),
            DataMapperAcquisition::tr("error: update acquisition detail failed") + QLatin1String("\r\n")};
}

}

bool DataMapperAcquisition::insert(HYXEntity *entity)
{
    // Forwards with an empty alongside step.
    return insert(static_cast<EntityAcquisition *>(entity));
}

bool DataMapperAcquisition::insert(EntityAcquisition *purchase, const PaymentWrite::Step &alongside)
{
    // The key mapper and key name serve the number drawing; the line callback runs once the header
    // has its id, so every line is stored under the new purchase.
    return PaymentWrite::insert(
        this, m_keyMapper, EntityAcquisition::getKeyName(), purchase, m_detailMapper,
        [purchase](EntityAcquisitionDetail *line) { line->setAcquisitionId(purchase->getId()); }, purchaseInsertTexts(),
        PaymentWrite::Numbering::KeepPreset,
        // The lines' stock-card rows were written with the provisional number.
        [](int id, QString *error) { return StockCard::redate(DataMapperAcquisitionDetail::stockLines(), id, error); },
        alongside);
}

bool DataMapperAcquisition::update(HYXEntity *entity)
{
    return update(static_cast<EntityAcquisition *>(entity));
}

bool DataMapperAcquisition::update(EntityAcquisition *purchase, const PaymentWrite::Step &alongside)
{
    // Every current line is written again after the header, so its
    // stock-card row takes the header's date and number as stored.
    return PaymentWrite::update(
        this, purchase, purchase->getDeletedDetails(), m_detailMapper,
        [purchase](EntityAcquisitionDetail *line) { line->setAcquisitionId(purchase->getId()); }, purchaseUpdateTexts(),
        alongside);
}

bool DataMapperAcquisition::ordersOfOtherSuppliers(const EntityAcquisition *purchase, QStringList *numbers)
{
    numbers->clear();
    QList<int> orderLines;
    // Only lines that name an order line are collected; their orders are found through
    // purchase_order_detail in the query below.
    for (const EntityAcquisitionDetail *line : purchase->getDetails()) {
        if (line->getPurchaseOrderDetailId() != HYXEntity::NoValue)
            orderLines.append(line->getPurchaseOrderDetailId());
    }
    // With neither a header order nor any order line, nothing is read and nothing is locked.
    if (purchase->getPurchaseOrderId() == HYXEntity::NoValue && orderLines.isEmpty())
        return true;
    // Every order named is locked, whatever its supplier: one whose supplier
    // is being changed is read as that change leaves it.
    QSqlQuery query = newQuery();
    // The second column is true when the order's supplier differs from the purchase's; ordering by
    // id before "for share" takes the locks in one order for every caller.
    query.prepare(QStringLiteral("select o.no, o.supplier_id <> :supplier from purchase_order o where o.id = :order "
                                 "or o.id in (select d.purchase_order_id from purchase_order_detail d where d.id = "
                                 "any(cast(:lines as integer[]))) order by o.id for share"));
    // Without a supplier NoValue is bound, so every named order whose supplier_id differs from it
    // is reported.
    query.bindValue(QStringLiteral(":supplier"),
                    purchase->getSupplier() ? purchase->getSupplier()->getId() : int(HYXEntity::NoValue));
    query.bindValue(QStringLiteral(":order"), purchase->getPurchaseOrderId());
    query.bindValue(QStringLiteral(":lines"), integerArray(orderLines));
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    // Only orders flagged as another supplier's are kept; the others are still locked.
    while (query.next()) {
        if (query.value(1).toBool())
            numbers->append(query.value(0).toString());
    }
    // Sorted by number, whatever order the ids gave.
    numbers->sort();
    return true;
}

bool DataMapperAcquisition::receivedAgainst(int purchaseOrderId, int exceptSupplierId, QStringList *numbers)
{
    numbers->clear();
    QSqlQuery query = newQuery();
    // A purchase counts when its header names the order or any of its lines names one of the
    // order's lines; no rows are locked.
    query.prepare(QStringLiteral("select a.no from acquisition a where a.supplier_id <> :supplier and (a.po_id = "
                                 ":order or a.id in (select d.acquisition_id from acquisition_detail d inner join "
                                 "purchase_order_detail o on o.id = d.po_detail_id where o.purchase_order_id = "
                                 ":order_lines)) order by a.no"));
    query.bindValue(QStringLiteral(":supplier"), exceptSupplierId);
    query.bindValue(QStringLiteral(":order"), purchaseOrderId);
    // The same id is bound under a second placeholder so that each named placeholder appears once
    // in the statement.
    query.bindValue(QStringLiteral(":order_lines"), purchaseOrderId);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    while (query.next())
        numbers->append(query.value(0).toString());
    return true;
}

bool DataMapperAcquisition::remove(HYXEntity *entity)
{
    // The lines to delete are re-read from the store by the purchase's id, not taken from memory.
    return PaymentWrite::remove(this, entity, m_detailMapper,
                                [&] { return m_detailMapper->findByAcquisitionId(entity->getId()); });
}

bool DataMapperAcquisition::createTable(int mode)
{
    // Two purchases never share a number, whatever drew it.
    const bool purchases = createMappedTable(mode)
        && addIndex(QStringLiteral("acquisition_no_unique"), QStringLiteral("no"), true)
        && addIndex(QStringLiteral("acquisition_purchase_date"), QStringLiteral("purchase_date"))
        && addIndex(QStringLiteral("acquisition_supplier"), QStringLiteral("supplier_id"));
    // Run whatever the header table's result was; if it fails, its error is taken only when the
    // header left none, so the first failure is the one kept.
    const bool lines = m_detailMapper->createTable(mode);
    if (!lines && !hasError())
        setError(m_detailMapper->takeError());
    return purchases && lines;
}

HYXEntity *DataMapperAcquisition::createEntity()
{
    // The entity gets the mapper's entity parent.
    return new EntityAcquisition(getEntityParent());
}

QList<HYXMigration *> DataMapperAcquisition::getMigrations()
{
    // The caller deletes them; no parent: an update runs on a worker thread.
    // The line mapper is no registered mapper, so its table's migration
    // runs from here.
    QList<HYXMigration *> migrations {new DataMapperAcquisitionMigration11(nullptr), new PaidBeforeMigration(nullptr)};
    migrations.append(m_detailMapper->getMigrations());
    return migrations;
}

// The "true" seed keeps the joined text valid when no criterion is set.
QList<EntityAcquisition *> DataMapperAcquisition::search(const PurchasesFilter &filter)
{
    QStringList conditions {QStringLiteral("true")};
    Binds binds;
    // Both date bounds are inclusive; an invalid date leaves that side open.
    if (filter.fromDate.isValid()) {
        conditions.append(QStringLiteral("acquisition.purchase_date >= :from"));
        binds.append({QStringLiteral(":from"), filter.fromDate});
    }
    if (filter.toDate.isValid()) {
        conditions.append(QStringLiteral("acquisition.purchase_date <= :to"));
        binds.append({QStringLiteral(":to"), filter.toDate});
    }
    // A status of 0 does not filter.
    if (filter.status != 0) {
        conditions.append(QStringLiteral("acquisition.status = :status"));
        binds.append({QStringLiteral(":status"), filter.status});
    }
    if (!filter.supplierCode.isEmpty()) {
        // The supplier code must match whole, ignoring case.
        conditions.append(QStringLiteral("lower(supplier.kode) = lower(:supplier)"));
        binds.append({QStringLiteral(":supplier"), filter.supplierCode});
    }
    if (!filter.searchText.isEmpty()) {
        const QString pattern = QLatin1Char('%') + filter.searchText.toLower() + QLatin1Char('%');
        // For example, searchIn InvoiceNumber with "Ab" adds lower(acquisition.invoice_no) like
        // '%ab%'; any other searchIn yields an empty column and the text is ignored.
        const QString column = filter.searchIn == PurchasesFilter::Number ? QStringLiteral("acquisition.no")
            : filter.searchIn == PurchasesFilter::SupplierCode            ? QStringLiteral("supplier.kode")
            : filter.searchIn == PurchasesFilter::InvoiceNumber           ? QStringLiteral("acquisition.invoice_no")
                                                                          : QString();
        if (!column.isEmpty()) {
            conditions.append(QStringLiteral("lower(") + column + QLatin1String(") like :text"));
            binds.append({QStringLiteral(":text"), pattern});
        }
    }
    // A set page goes to findPage keyed on date then id; otherwise every match is returned,
    // ordered by date with the id breaking ties.
    if (filter.page)
        return typed<EntityAcquisition>(findPage(conditions, binds, QStringLiteral("acquisition.purchase_date"),
                                                 QStringLiteral("acquisition.id"), filter.page));
    return typed<EntityAcquisition>(
        findWhere(conditions.join(QLatin1String(" and "))
                      + QLatin1String(" order by acquisition.purchase_date, acquisition.id"),
                  binds));
}

QList<EntityAcquisition *> DataMapperAcquisition::getPendingInvoiceBySupplier(EntitySupplier *supplier)
{
    // A null supplier gives an empty list without a query.
    if (!supplier)
        return {};
    // Any status other than FULL_PAID counts; purchases due the same day come in id order.
    return typed<EntityAcquisition>(
        findWhere(QStringLiteral("acquisition.supplier_id = :supplier and acquisition.status <> :paid "
                                 "order by acquisition.due_date asc, acquisition.id"),
                  {{QStringLiteral(":supplier"), supplier->getId()},
                   {QStringLiteral(":paid"), int(EntityAcquisition::FULL_PAID)}}));
}

EntityAcquisition *DataMapperAcquisition::findByPurchaseOrderId(int purchaseOrderId)
{
    // The lowest id wins when several purchases name the order in their header; lines that name
    // the order's lines are not considered.
    return static_cast<EntityAcquisition *>(
        findFirstWhere(QStringLiteral("acquisition.po_id = :order order by acquisition.id"),
                       {{QStringLiteral(":order"), purchaseOrderId}}));
}

int DataMapperAcquisition::getQuantityAcq(const QDate &date, EntityItem *item)
{
    // A null item gives 0 without a read; the count is taken from StockQuantities, not from this
    // table.
    return item ? StockQuantities::purchased(date, item->getId()) : 0;
}

int DataMapperAcquisition::getQuantityAcq(const QDate &startDate, const QDate &endDate, EntityItem *item)
{
    return item ? StockQuantities::purchased(startDate, endDate, item->getId()) : 0;
}
