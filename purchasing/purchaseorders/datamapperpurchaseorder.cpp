/*
 * Maps purchase orders to the purchase_order table and owns a line mapper for
 * purchase_order_detail. The constructor declares the columns, storing each money value as a
 * currency and amount column pair. It joins the supplier (inner) and the bank (left), so one query
 * reads an order with both, and loadProperties rebuilds them and the money values from that row.
 * find and findByNo attach the stored lines, while search and findOpenBySupplierId return headers
 * only. Writes go through PaymentWrite with the line mapper and a hook that stamps each line with
 * the order's id. One still-to-come expression, shared by three queries, sets each line's ordered
 * quantity against what other purchases received.
 */
#include "datamapperpurchaseorder.h"

#include "datamapperbank.h"
#include "datamapperpurchaseorderdetail.h"
#include "datamappersupplier.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "hyxmetadatamap.h"
#include "indexmigration.h"
#include "paymentwrite.h"
#include "purchaseorderfilter.h"
#include "threadconnection.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

DataMapperPurchaseOrder::DataMapperPurchaseOrder(QObject *parent, DataMapperSupplier *supplierMapper,
                                                 DataMapperBank *bankMapper, DataMapperKey *keyMapper,
                                                 DataMapperItem *itemMapper)
    : AppDataMapper(parent)
    , m_supplierMapper(supplierMapper)
    , m_bankMapper(bankMapper)
    , m_keyMapper(keyMapper)
{
    setName(QStringLiteral("purchase order"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("purchase_order"));
    // Each money property becomes two columns. For example, "deposit" with "Deposit" adds
    // deposit_currency varchar(4) bound to Deposit.Currency and deposit_amount numeric bound to
    // Deposit.Amount.
    const auto money = [map](const QString &column, const QString &property) {
        map->addColumn(column + QLatin1String("_currency"), QStringLiteral("varchar(4) not null"),
                       property + QLatin1String(".Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
        map->addColumn(column + QLatin1String("_amount"), QStringLiteral("numeric not null"),
                       property + QLatin1String(".Amount"));
    };
    map->addColumn(QStringLiteral("no"), QStringLiteral("varchar(50) not null"), QStringLiteral("No"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The order number"));
    map->addColumn(QStringLiteral("purchase_date"), QStringLiteral("timestamp not NULL"), QStringLiteral("Date"));
    map->addColumn(QStringLiteral("supplier_id"), QStringLiteral("integer not NULL"), QStringLiteral("Supplier.Id"));
    map->addColumn(QStringLiteral("status_id"), QStringLiteral("integer not NULL"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("ship_date"), QStringLiteral("timestamp not NULL"), QStringLiteral("ShipDate"));
    money(QStringLiteral("deposit"), QStringLiteral("Deposit"));
    money(QStringLiteral("sub_total"), QStringLiteral("SubTotal"));
    map->addColumn(QStringLiteral("disc_perc"), QStringLiteral("numeric not NULL"),
                   QStringLiteral("DiscountPercentage"));
    money(QStringLiteral("discount"), QStringLiteral("Discount"));
    map->addColumn(QStringLiteral("tax_perc"), QStringLiteral("numeric not NULL"), QStringLiteral("TaxPercentage"));
    money(QStringLiteral("tax"), QStringLiteral("Tax"));
    money(QStringLiteral("grandtotal"), QStringLiteral("GrandTotal"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text NULL"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The description"));
    map->addColumn(QStringLiteral("bank_id"), QStringLiteral("integer null"), QStringLiteral("Bank.Id"));
    map->addColumn(QStringLiteral("norek"), QStringLiteral("varchar(20)  null"), QStringLiteral("NoRek"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The account number"));
    // The inner join skips any order whose supplier row is missing. The left join keeps orders
    // with no bank, whose bank columns come back null.
    addJoin(QStringLiteral("Supplier"), supplierMapper, QStringLiteral("inner"), QStringLiteral("supplier_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Bank"), bankMapper, QStringLiteral("left"), QStringLiteral("bank_id"),
            QStringLiteral("id"));
    // The line mapper gets this mapper both as its parent and as the order mapper it joins back
    // to.
    m_detailMapper = new DataMapperPurchaseOrderDetail(this, itemMapper, this);
}

HYXEntity *DataMapperPurchaseOrder::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base load fills the plain mapped columns first. The supplier and bank are then built by
    // their own mappers from the same joined row.
    HYXDataMapper::loadProperties(query, entity);
    auto *order = static_cast<EntityPurchaseOrder *>(entity);
    order->setSupplier(static_cast<EntitySupplier *>(m_supplierMapper->load(query)));
    // An order read without a bank row gets no setBank call.
    if (auto *account = static_cast<EntityBank *>(m_bankMapper->load(query)))
        order->setBank(account);
    // columnAlias gives the name each column carries in the joined select, so readMoney finds the
    // currency and amount pair of this table.
    const auto money = [&](const QString &column) {
        return readMoney(query, columnAlias(column + QLatin1String("_currency")),
                         columnAlias(column + QLatin1String("_amount")), order);
    };
    order->setGrandTotal(money(QStringLiteral("grandtotal")));
    order->setDeposit(money(QStringLiteral("deposit")));
    order->setSubTotal(money(QStringLiteral("sub_total")));
    order->setDiscount(money(QStringLiteral("discount")));
    order->setTax(money(QStringLiteral("tax")));
    return order;
}

void DataMapperPurchaseOrder::loadLines(EntityPurchaseOrder *order)
{
    // The lines are the order's and go with it.
    order->setDetails(
        ownedRows(m_detailMapper, order, [&] { return m_detailMapper->findByPurchaseOrderId(order->getId()); }));
}

HYXEntity *DataMapperPurchaseOrder::find(int id)
{
    // The lines are loaded only when the header was found; a null passes straight through.
    auto *order = static_cast<EntityPurchaseOrder *>(AppDataMapper::find(id));
    if (order)
        loadLines(order);
    return order;
}

EntityPurchaseOrder *DataMapperPurchaseOrder::findByNo(const QString &no)
{
    auto *order = static_cast<EntityPurchaseOrder *>(findOne(QStringLiteral("no"), no));
    if (order)
        loadLines(order);
    return order;
}

QList<EntityPurchaseOrderDetail *> DataMapperPurchaseOrder::findDetailsByPurchaseOrderId(int purchaseOrderId)
{
    // Unlike loadLines, the lines go to the caller and are not set on any order.
    return m_detailMapper->findByPurchaseOrderId(purchaseOrderId);
}

namespace {

PaymentWrite::Texts purchaseOrderInsertTexts()
{
    // The first text is the header's failure message. The second is the lines' message, which gets
    // a line break appended.
    return {DataMapperPurchaseOrder::tr("error: insert PO failed"),
            DataMapperPurchaseOrder::tr("error: insert PO detail failed") + QLatin1String("\r\n")};
}

PaymentWrite::Texts purchaseOrderUpdateTexts()
{
    return {DataMapperPurchaseOrder::tr("error: update PO failed"),
            DataMapperPurchaseOrder::tr("error: update PO detail failed ") + QLatin1String("\r\n")};
}

}

bool DataMapperPurchaseOrder::insert(HYXEntity *entity)
{
    auto *order = static_cast<EntityPurchaseOrder *>(entity);
    // The hook reads order->getId() each time it runs, not when it is created, so a line stamped
    // after the header's insert gets the new id. AlwaysDraw draws the number through the key
    // mapper under the order's key name.
    return PaymentWrite::insert(
        this, m_keyMapper, EntityPurchaseOrder::getKeyName(), order, m_detailMapper,
        [order](EntityPurchaseOrderDetail *line) { line->setPurchaseOrderId(order->getId()); },
        purchaseOrderInsertTexts(), PaymentWrite::Numbering::AlwaysDraw);
}

bool DataMapperPurchaseOrder::update(HYXEntity *entity)
{
    // The override passes no alongside step.
    return update(static_cast<EntityPurchaseOrder *>(entity));
}

bool DataMapperPurchaseOrder::update(EntityPurchaseOrder *order, const PaymentWrite::Step &alongside)
{
    // The order's deleted details are handed over for deletion, and alongside is passed through to
    // run inside the write.
    return PaymentWrite::update(
        this, order, order->getDeletedDetails(), m_detailMapper,
        [order](EntityPurchaseOrderDetail *line) { line->setPurchaseOrderId(order->getId()); },
        purchaseOrderUpdateTexts(), alongside);
}

bool DataMapperPurchaseOrder::remove(HYXEntity *entity)
{
    // The lines to delete are read from the database by the order's id when the remove runs, not
    // taken from memory.
    return PaymentWrite::remove(this, entity, m_detailMapper,
                                [&] { return m_detailMapper->findByPurchaseOrderId(entity->getId()); });
}

bool DataMapperPurchaseOrder::createTable(int mode)
{
    // Two orders never share a number, whatever drew it.
    const bool orders = createMappedTable(mode)
        && addIndex(QStringLiteral("purchase_order_no_unique"), QStringLiteral("no"), true)
        && addIndex(QStringLiteral("purchase_order_supplier"), QStringLiteral("supplier_id")) && addDateIndex();
    // The line table is tried even when the order table failed. Its error is kept only when none
    // is set yet, so the first failure is the one reported.
    const bool lines = m_detailMapper->createTable(mode);
    if (!lines && !hasError())
        setError(m_detailMapper->takeError());
    return orders && lines;
}

HYXEntity *DataMapperPurchaseOrder::createEntity()
{
    return new EntityPurchaseOrder(getEntityParent());
}

bool DataMapperPurchaseOrder::addDateIndex()
{
    return addIndex(QStringLiteral("purchase_order_purchase_date"), QStringLiteral("purchase_date"));
}

QList<HYXMigration *> DataMapperPurchaseOrder::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {
        new IndexMigration(this, 1.1, tr("index of the purchase orders by date"), [this] { return addDateIndex(); })};
}

QList<EntityPurchaseOrder *> DataMapperPurchaseOrder::search(const PurchaseOrderFilter &filter)
{
    // The leading "true" lets every condition be joined with " and ", even when the filter sets
    // none.
    QStringList conditions {QStringLiteral("true")};
    Binds binds;
    if (filter.fromDate.isValid()) {
        conditions.append(QStringLiteral("purchase_order.purchase_date >= cast(:from as date)"));
        binds.append({QStringLiteral(":from"), dateToString(filter.fromDate)});
    }
    // The whole last day counts, whatever the time of the order.
    if (filter.toDate.isValid()) {
        // Adding a day to the cast date and comparing with "<" counts the whole last day. For a
        // to-date D, a row at any time on D is before midnight at the start of D+1.
        conditions.append(QStringLiteral("purchase_order.purchase_date < cast(:to as date) + 1"));
        binds.append({QStringLiteral(":to"), dateToString(filter.toDate)});
    }
    // A status of 0 applies no status filter.
    if (filter.status != 0) {
        conditions.append(QStringLiteral("purchase_order.status_id = :status"));
        binds.append({QStringLiteral(":status"), filter.status});
    }
    if (!filter.supplierCode.isEmpty()) {
        // The supplier code must match exactly, ignoring case.
        conditions.append(QStringLiteral("lower(supplier.kode) = lower(:supplier)"));
        binds.append({QStringLiteral(":supplier"), filter.supplierCode});
    }
    if (!filter.searchText.isEmpty()) {
        // Both sides are lowercased and the text is wrapped in "%", so the search is a
        // case-insensitive substring match: "ab" becomes "%ab%". A searchIn other than Number or
        // SupplierCode adds no condition.
        const QString pattern = QLatin1Char('%') + filter.searchText.toLower() + QLatin1Char('%');
        if (filter.searchIn == PurchaseOrderFilter::Number) {
            conditions.append(QStringLiteral("lower(purchase_order.no) like :text"));
            binds.append({QStringLiteral(":text"), pattern});
        } else if (filter.searchIn == PurchaseOrderFilter::SupplierCode) {
            conditions.append(QStringLiteral("lower(supplier.kode) like :text"));
            binds.append({QStringLiteral(":text"), pattern});
        }
    }
    // With a page set, findPage sorts by date with id as the second key. Otherwise the whole list
    // is ordered oldest first, with id breaking ties between equal dates.
    if (filter.page)
        return typed<EntityPurchaseOrder>(findPage(conditions, binds, QStringLiteral("purchase_order.purchase_date"),
                                                   QStringLiteral("purchase_order.id"), filter.page));
    return typed<EntityPurchaseOrder>(
        findWhere(conditions.join(QLatin1String(" and "))
                      + QLatin1String(" order by purchase_order.purchase_date, purchase_order.id"),
                  binds));
}

namespace {

// What is still to come of the order line d: ordered less what the
// purchases other than :purchase received of it.
QString stillToComeOfLine()
{
    // coalesce counts a line that no other purchase received as fully still to come. For example,
    // ordered 10 with other purchases receiving 4 and 3 gives 3. Leaving out :purchase keeps the
    // purchase being edited from counting against its own quantities.
    return QStringLiteral("d.jumlah - coalesce((select sum(a.qty) from acquisition_detail a where a.po_detail_id = "
                          "d.id and a.acquisition_id <> :purchase), 0)");
}

}

QList<EntityPurchaseOrder *> DataMapperPurchaseOrder::findOpenBySupplierId(int supplierId, int exceptPurchaseId)
{
    // An order is open when its status is neither closed nor cancelled and at least one of its
    // lines has a positive quantity still to come.
    return typed<EntityPurchaseOrder>(
        findWhere(QStringLiteral("purchase_order.supplier_id = :supplier and purchase_order.status_id <> :closed and "
                                 "purchase_order.status_id <> :cancelled and exists (select 1 from "
                                 "purchase_order_detail d where d.purchase_order_id = purchase_order.id and ")
                      + stillToComeOfLine()
                      + QLatin1String(" > 0) order by purchase_order.purchase_date, purchase_order.id"),
                  {{QStringLiteral(":supplier"), supplierId},
                   {QStringLiteral(":closed"), int(EntityPurchaseOrder::CLOSED)},
                   {QStringLiteral(":cancelled"), int(EntityPurchaseOrder::CANCELED)},
                   {QStringLiteral(":purchase"), exceptPurchaseId}}));
}

bool DataMapperPurchaseOrder::stillToCome(int purchaseOrderId, int exceptPurchaseId, QHash<int, int> *quantities)
{
    // Clearing first means a failed read leaves the hash empty.
    quantities->clear();
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("select d.id, ") + stillToComeOfLine()
                  + QLatin1String(" from purchase_order_detail d where d.purchase_order_id = :order"));
    // Both the expression's :purchase and the order's :order must be bound.
    query.bindValue(QStringLiteral(":purchase"), exceptPurchaseId);
    query.bindValue(QStringLiteral(":order"), purchaseOrderId);
    if (!query.exec()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    while (query.next())
        quantities->insert(query.value(0).toInt(), query.value(1).toInt());
    return true;
}

bool DataMapperPurchaseOrder::isFullyReceived(int purchaseOrderId, bool *received)
{
    *received = false;
    QSqlQuery query = newQuery();
    // "not exists" is true when no line has anything left; an order with no lines also counts as
    // fully received.
    query.prepare(QStringLiteral("select not exists (select 1 from purchase_order_detail d where "
                                 "d.purchase_order_id = :order and ")
                  + stillToComeOfLine() + QLatin1String(" > 0)"));
    query.bindValue(QStringLiteral(":order"), purchaseOrderId);
    // NoValue stands for no purchase to leave out, so the receipts of the stored purchases all
    // count.
    query.bindValue(QStringLiteral(":purchase"), int(HYXEntity::NoValue));
    // A query that runs but returns no row is also an error, and received stays false.
    if (!query.exec() || !query.next()) {
        setError(ThreadConnection::errorText(query));
        return false;
    }
    *received = query.value(0).toBool();
    return true;
}
