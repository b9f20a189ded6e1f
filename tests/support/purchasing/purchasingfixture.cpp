/*
 * Builds the purchasing test data in two layers. It registers the modules and locale, creates the
 * item, stock and purchasing tables through their mappers, and seeds running numbers, suppliers
 * and a payables account by SQL. It then makes unsaved orders and purchases in memory. Their
 * suppliers and items are stubs that carry only an id (and a code for suppliers). Amounts on new
 * documents are multiplied from price and quantity in 64 bits, while sumTotals computes them again
 * from the raw Money values already on the lines. Stored results are read back with SQL through
 * TestDatabase::scalar.
 */
#include "purchasingfixture.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessitem.h"
#include "businesspurchases.h"
#include "datamapperbank.h"
#include "datamapperacquisition.h"
#include "datamapperkey.h"
#include "datamapperpurchaseorder.h"
#include "datamappersupplier.h"
#include "entityacquisitiondetail.h"
#include "entitypurchaseorderdetail.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingmodule.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

namespace PurchasingFixture {

namespace {

// Every amount on a line or header goes through here with its owner given first, so each Money
// sits under the entity it belongs to.
Money *rupiah(qint64 amount, QObject *owner)
{
    return new Money(owner, amount, QStringLiteral("Rp"));
}

// An item with only its id set. Lines point at stored items by id, and every other field stays at
// its default.
EntityItem *itemStub(int itemId, QObject *owner)
{
    auto *item = new EntityItem(owner);
    item->setId(itemId);
    return item;
}

}

EntitySupplier *supplierStub(const QString &code, QObject *owner)
{
    // An empty code gives no supplier at all, so a document can be built with its supplier left
    // unset.
    if (code.isEmpty())
        return nullptr;
    auto *supplier = new EntitySupplier(owner);
    // The id comes from ItemsFixture::idOf by table and code, so the stub refers to a supplier row
    // such as S1 or S2 seeded by createPurchasingTables.
    supplier->setId(ItemsFixture::idOf(QStringLiteral("supplier"), code));
    supplier->setKode(code);
    return supplier;
}

QString storedSupplier(const QString &table, int id)
{
    // Joins the document row to its supplier, so the test sees the code that was actually stored
    // rather than the stub it passed in. The table name and id are formatted straight into the
    // SQL.
    return TestDatabase::scalar(
               QStringLiteral("select s.kode from %1 d inner join supplier s on s.id = d.supplier_id where d.id = %2")
                   .arg(table)
                   .arg(id))
        .toString();
}

void registerModules()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

bool createTables()
{
    // The && short-circuits: when the stock tables fail, the purchasing tables are not attempted.
    return StockFixture::createTables() && createPurchasingTables();
}

int createTablesWithRice()
{
    // -1 covers both failures: tables that could not be made and an item that could not be stored.
    return createTables() ? storeRice(100.0) : -1;
}

int storeRice(double purchasePrice)
{
    auto item = ItemsFixture::newItem(QStringLiteral("RICE"), QStringLiteral("Beras"));
    // Unlike the document amounts built in this file, the purchase price is taken as a double.
    item->setHargaBeli(new Money(item.get(), purchasePrice, QStringLiteral("Rp")));
    // On success the entity carries the id it was given on insert.
    if (!PosBusinessRegistry::instance()->getItem()->insert(item.get()))
        return -1;
    return item->getId();
}

bool createPurchasingTables()
{
    PosMapperRegistry *pos = PosMapperRegistry::instance();
    // The running-number, account and supplier tables are created with CreateIfMissing, while the
    // purchase-order and purchase tables take mode 1.
    const int ifMissing = HYXDataMapper::CreateIfMissing;
    // Each step runs only if the one before succeeded, so the first failure ends the chain. Both
    // running numbers start at 1 and step by 1, so the first document of a key this month is
    // number(key, 1).
    return AppMapperRegistry::instance()->getKey()->createTable(ifMissing) && pos->getBank()->createTable(ifMissing)
        && pos->getSupplier()->createTable(ifMissing) && pos->getPurchaseOrder()->createTable(1)
        && pos->getAcquisition()->createTable(1)
        && TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                             "('2000', 'Accounts Payable', 2, true, 1) on conflict do nothing"))
        && TestDatabase::exec(QStringLiteral(
            "insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) values "
            "('PO', 1, 1, '''PO''MMyy', 'Purchase Order Key', 4, 1), "
            "('NB', 1, 1, '''NB''MMyy', 'Purchases Key', 4, 1) on conflict do nothing"))
        && TestDatabase::exec(QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, version) values "
                                             "('S1', 'Supplier One', '-', '-', '-', 1), "
                                             "('S2', 'Supplier Two', '-', '-', '-', 1)"));
}

std::unique_ptr<EntityPurchaseOrder> newOrder(const QString &supplierCode, const QDateTime &date,
                                              const QList<Line> &lines, int priceEach)
{
    auto order = std::make_unique<EntityPurchaseOrder>();
    order->setDate(date);
    // The ship date is always three days after the order date.
    order->setShipDate(date.addDays(3));
    order->setSupplier(supplierStub(supplierCode, order.get()));
    order->setStatus(EntityPurchaseOrder::NEW);
    QList<EntityPurchaseOrderDetail *> details;
    // The total is kept in qint64, and priceEach is cast before multiplying. For example, 10000
    // each for lines of 3 and 2 gives line totals of 30000 and 20000 and a total of 50000.
    qint64 total = 0;
    for (const Line &entry : lines) {
        auto *line = new EntityPurchaseOrderDetail(order.get());
        line->setItem(itemStub(entry.first, line));
        line->setJumlah(entry.second);
        line->setPrice(rupiah(priceEach, line));
        // Line discounts start at zero, so each line total is just price times quantity.
        line->setDiscount(rupiah(0, line));
        line->setTotalPrice(rupiah(qint64(priceEach) * entry.second, line));
        total += qint64(priceEach) * entry.second;
        details.append(line);
    }
    order->setDetails(details);
    // No header discount or tax is set here, so the sub total and grand total are the same sum.
    order->setSubTotal(rupiah(total, order.get()));
    order->setGrandTotal(rupiah(total, order.get()));
    return order;
}

void setFigure(QObject *document, const QString &figure, double value)
{
    // The figure is used as a Qt property name. A name the document does not declare becomes a
    // dynamic property instead of failing.
    const QByteArray name = figure.toLatin1();
    // A name ending in "Percentage" keeps the plain number. Any other figure becomes a rupiah
    // Money owned by the document; for example, 2500 becomes 2500 rupiah.
    if (figure.endsWith(QLatin1String("Percentage")))
        document->setProperty(name.constData(), value);
    else
        document->setProperty(name.constData(), QVariant::fromValue(new Money(document, value, QStringLiteral("Rp"))));
}

namespace {

// The line totals made again, and what they sum to.
template<typename Line>
qint64 sumLines(const QList<Line *> &lines, int (Line::*qty)() const, Money *(Line::*price)() const)
{
    qint64 sum = 0;
    for (Line *line : lines) {
        // Raw price times quantity, less the raw line discount. For example, a raw price of 10000,
        // quantity 3 and discount 500 give 29500.
        const qint64 total = Money::rawOf((line->*price)()) * (line->*qty)() - Money::rawOf(line->getDiscount());
        // Each line total is replaced, so the lines and the header agree after an edit.
        line->setTotalPrice(Money::fromRaw(total, QStringLiteral("Rp"), line));
        sum += total;
    }
    return sum;
}

}

void sumTotals(EntityAcquisition *purchase)
{
    const qint64 subtotal =
        sumLines(purchase->getDetails(), &EntityAcquisitionDetail::getQty, &EntityAcquisitionDetail::getPriceEach);
    purchase->setSubtotal(Money::fromRaw(subtotal, QStringLiteral("Rp"), purchase));
    // The grand total is the subtotal less the header discount plus the header tax, all in raw
    // units. For example, 50000 - 5000 + 4500 gives 49500.
    purchase->setGrandTotal(
        Money::fromRaw(subtotal - Money::rawOf(purchase->getDiscount()) + Money::rawOf(purchase->getTax()),
                       QStringLiteral("Rp"), purchase));
}

void sumTotals(EntityPurchaseOrder *order)
{
    // Same arithmetic as for purchases, using the order's quantity and price getters.
    const qint64 subtotal =
        sumLines(order->getDetails(), &EntityPurchaseOrderDetail::getJumlah, &EntityPurchaseOrderDetail::getPrice);
    order->setSubTotal(Money::fromRaw(subtotal, QStringLiteral("Rp"), order));
    order->setGrandTotal(Money::fromRaw(subtotal - Money::rawOf(order->getDiscount()) + Money::rawOf(order->getTax()),
                                        QStringLiteral("Rp"), order));
}

EntityAcquisitionDetail *newLine(EntityAcquisition *purchase, int itemId, int qty, int priceEach)
{
    auto *line = new EntityAcquisitionDetail(purchase);
    line->setItem(itemStub(itemId, line));
    line->setQty(qty);
    // The ordered and received quantities are set alike.
    line->setQtyOrdered(qty);
    line->setPriceEach(rupiah(priceEach, line));
    line->setDiscount(rupiah(0, line));
    line->setTotalPrice(rupiah(qint64(priceEach) * qty, line));
    return line;
}

std::unique_ptr<EntityAcquisition> newPurchase(const QString &supplierCode, const QDate &date, const QList<Line> &lines,
                                               int priceEach, int amountPaid)
{
    auto purchase = std::make_unique<EntityAcquisition>();
    purchase->setPurchaseDate(date);
    // QDate::addMonths clamps to the last day of a shorter month.
    purchase->setDueDate(date.addMonths(1));
    purchase->setSupplier(supplierStub(supplierCode, purchase.get()));
    // The invoice number depends only on the date, so two purchases on the same day share "INV-"
    // plus MMdd.
    purchase->setInvoiceNo(QStringLiteral("INV-") + date.toString(QStringLiteral("MMdd")));
    purchase->setIsApplyToPurchaseOrder(false);
    QList<EntityAcquisitionDetail *> details;
    qint64 total = 0;
    for (const Line &entry : lines) {
        details.append(newLine(purchase.get(), entry.first, entry.second, priceEach));
        total += qint64(priceEach) * entry.second;
    }
    purchase->setDetails(details);
    purchase->setSubtotal(rupiah(total, purchase.get()));
    // Header discount and tax start at zero, so the grand total equals the subtotal until they are
    // changed.
    purchase->setDiscount(rupiah(0, purchase.get()));
    purchase->setTax(rupiah(0, purchase.get()));
    purchase->setGrandTotal(rupiah(total, purchase.get()));
    purchase->setAmountPaid(rupiah(amountPaid, purchase.get()));
    return purchase;
}

int storePurchase(int itemId, const QDate &date, int qty)
{
    // Always supplier S1, with one line at the default 10000 each and nothing paid.
    std::unique_ptr<EntityAcquisition> purchase = newPurchase(QStringLiteral("S1"), date, {{itemId, qty}});
    if (!PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()))
        return -1;
    return purchase->getId();
}

bool purchase(int itemId, const QDate &date, int qty)
{
    // Only a positive id counts as stored.
    return storePurchase(itemId, date, qty) > 0;
}

QString number(const QString &key, int counter)
{
    // The counter is padded to four digits after the current month's MMyy. For example, key "NB"
    // with counter 12 gives "NB", then MMyy, then "0012".
    return key + QDate::currentDate().toString(QStringLiteral("MMyy"))
        + QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0'));
}

QString stockIn(int itemId)
{
    // Rows of tran_type 1 for the item, joined with ", " in tran_id order, each as number, date
    // formatted YYYY-MM-DD, "in" and quantity. When there are no rows, string_agg yields NULL.
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(no || ' ' || to_char(trans_date, 'YYYY-MM-DD') || ' in ' || qty_in, "
                              "', ' order by tran_id) from item_history where tran_type = 1 and item_id = %1")
                   .arg(itemId))
        .toString();
}

}
