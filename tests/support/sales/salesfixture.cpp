/*
 * Builds the restaurant-sales test data. It registers the modules and locale, creates the sales
 * tables through TestDatabase::fromTemplate, and seeds tables, a member, an employee, an agent and
 * running numbers. newOrder, newTakeAwayOrder and newSale make unsaved entities whose references
 * are stubs holding ids; fillSale and fillHeader complete a sale's invoice header. The store
 * functions insert these through the mappers and return the new ids or -1. Every line is priced at
 * 10,000 rupiah a piece, so totals follow from piece counts. onOtherStation runs work on its own
 * thread with its own sales business object.
 */
#include "salesfixture.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "datamapperagent.h"
#include "datamapperemployee.h"
#include "datamapperinvoice.h"
#include "datamapperbawapulang.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicefastfood.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamapperkey.h"
#include "datamapperkomisiagen.h"
#include "datamappermakanditempat.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "datamapperpiutang.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "inventorymodule.h"
#include "entitymeja.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "money.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QThread>

#include <memory>

namespace SalesFixture {

namespace {

EntityItem *itemStub(int itemId, QObject *owner)
{
    auto *item = new EntityItem(owner);
    item->setId(itemId);
    return item;
}

// 10,000 rupiah per piece, in 64 bits. For example, 3 pieces give 30000, and 0 gives the zero
// amount used for discounts and the like.
Money *price(int pieces, QObject *owner)
{
    return new Money(owner, qint64(10000) * pieces, QStringLiteral("Rp"));
}

}

void registerModules()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

bool createTables()
{
    // The tables are built by the lambda handed to TestDatabase::fromTemplate under the name
    // "sales", not called directly.
    return TestDatabase::fromTemplate(QStringLiteral("sales"),
                                      [] { return StockFixture::createTables() && createSalesTables(); });
}

bool createSalesTables()
{
    PosMapperRegistry *pos = PosMapperRegistry::instance();
    KovarMapperRegistry *kovar = KovarMapperRegistry::instance();
    const int ifMissing = HYXDataMapper::CreateIfMissing;
    // Keys, employees, members, agents and tables are made only where missing; the order, invoice,
    // credit and commission tables take mode 1. The chain stops at the first failure. The seeded
    // codes A1, B2, M1, E1 and G1 are what the store functions look up.
    return AppMapperRegistry::instance()->getKey()->createTable(ifMissing) && pos->getEmployee()->createTable(ifMissing)
        && pos->getMember()->createTable(ifMissing) && pos->getAgent()->createTable(ifMissing)
        && kovar->getMeja()->createTable(ifMissing) && pos->getInvoice()->createTable(1)
        && kovar->getMakanDitempat()->createTable(1) && kovar->getInvoiceMakanDitempat()->createTable(1)
        && kovar->getInvoiceFastFood()->createTable(1) && kovar->getBawaPulang()->createTable(1)
        && kovar->getInvoiceBawaPulang()->createTable(1)
        // A sale's deletion asks whether a payment holds it.
        && kovar->getPiutang()->createTable(1) && kovar->getKomisiAgen()->createTable(1)
        && TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                             "('1010', 'Cash on Hand', 1, true, 1) on conflict do nothing"))
        && TestDatabase::exec(QStringLiteral(
            "insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) values "
            "('TRD', 1, 1, '''TRD''MMyy', 'Dine Invoice Key', 4, 1), "
            "('TRF', 1, 1, '''TRF''MMyy', 'Fast Food Invoice Key', 4, 1), "
            "('TRP', 1, 1, '''TRP''MMyy', 'Take Away Food Invoice Key', 4, 1) on conflict do nothing"))
        && TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values "
                                             "('A1', 'Garden', 1), ('B2', 'Terrace', 1)"))
        && TestDatabase::exec(QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, "
                                             "version) values ('M1', 'Member One', '-', '-', 5, 1)"))
        && TestDatabase::exec(QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values "
                                             "('E1', 'Waiter One', '-', '-', '-', 1)"))
        && TestDatabase::exec(QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, "
                                             "version) values ('G1', 'Agent One', '-', '-', '-', 10, 1)"));
}

int idOf(const QString &table, const QString &kode)
{
    return ItemsFixture::idOf(table, kode);
}

int storeMenuItem(const QString &kode, const QString &nama, const QString &jenis)
{
    // An empty name becomes "Menu " plus the code, for example "Menu NSG".
    std::unique_ptr<EntityItem> item =
        ItemsFixture::newItem(kode, nama.isEmpty() ? QStringLiteral("Menu ") + kode : nama, EntityItem::SERVICE, jenis);
    return PosBusinessRegistry::instance()->getItem()->insert(item.get()) ? item->getId() : -1;
}

std::unique_ptr<EntityMakanDitempat> newOrder(const QString &mejaKode, const QDate &date, const QList<Line> &lines)
{
    auto order = std::make_unique<EntityMakanDitempat>();
    // The table stub carries the id found by its code, and the code itself.
    auto *meja = new EntityMeja(order.get());
    meja->setId(idOf(QStringLiteral("meja"), mejaKode));
    meja->setKode(mejaKode);
    order->setMeja(meja);
    order->setTgl(date);
    // Every new dine-in order starts waiting for its menu, ordered by "Guest".
    order->setStatus(EntityMakanDitempat::WAITING_FOR_MENU);
    order->setPemesan(QStringLiteral("Guest"));
    QList<EntityMakanDitempatDetail *> details;
    for (const Line &entry : lines) {
        auto *line = new EntityMakanDitempatDetail(order.get());
        line->setItem(itemStub(entry.first, line));
        line->setQty(entry.second);
        line->setPriceEach(price(1, line));
        // Line totals are 10,000 times the quantity; the order header gets no total here.
        line->setTotal(price(entry.second, line));
        details.append(line);
    }
    order->setDetails(details);
    return order;
}

std::unique_ptr<EntityBawaPulang> newTakeAwayOrder(const QDate &date, const QList<Line> &lines, const QString &guest)
{
    // Like newOrder but with no table, and the guest name comes from the caller.
    auto order = std::make_unique<EntityBawaPulang>();
    order->setTgl(date);
    order->setStatus(EntityBawaPulang::WAITING_FOR_MENU);
    order->setPemesan(guest);
    QList<EntityBawaPulangDetail *> details;
    for (const Line &entry : lines) {
        auto *line = new EntityBawaPulangDetail(order.get());
        line->setItem(itemStub(entry.first, line));
        line->setQty(entry.second);
        line->setPriceEach(price(1, line));
        line->setTotal(price(entry.second, line));
        details.append(line);
    }
    order->setDetails(details);
    return order;
}

int storeOrder(const QString &mejaKode, const QDate &date, const QList<Line> &lines)
{
    std::unique_ptr<EntityMakanDitempat> order = newOrder(mejaKode, date, lines);
    // Inserted directly through the dine-in mapper; on success the entity holds its new id.
    if (!KovarMapperRegistry::instance()->getMakanDitempat()->insert(order.get()))
        return -1;
    return order->getId();
}

int orderVersion(int orderId)
{
    const QVariant version =
        TestDatabase::scalar(QStringLiteral("select version from makan_ditempat where id = %1").arg(orderId));
    // A missing row gives an invalid value, which maps to HYXEntity::NoValue.
    return version.isValid() ? version.toInt() : HYXEntity::NoValue;
}

std::unique_ptr<EntityInvoiceMakanDitempat> newSale(int orderId, const QDate &date, const QList<Line> &lines)
{
    // The sale is made from the order as it is stored now.
    return newSale(orderId, orderVersion(orderId), date, lines);
}

std::unique_ptr<EntityInvoiceMakanDitempat> newSale(int orderId, int orderVersion, const QDate &date,
                                                    const QList<Line> &lines)
{
    auto sale = std::make_unique<EntityInvoiceMakanDitempat>();
    // The order stub is owned by the sale. Its version is set only when one is given, so NoValue
    // leaves the stub's default.
    auto *order = new EntityMakanDitempat(sale.get());
    order->setId(orderId);
    if (orderVersion != HYXEntity::NoValue)
        order->setVersion(orderVersion);
    sale->setMakanDitempat(order);
    fillSale(sale.get(), date, lines);
    return sale;
}

bool onOtherStation(const std::function<bool(BusinessPenjualan *)> &work, QString *errors)
{
    bool ok = false;
    QString filed;
    // ok and filed are captured by reference and read only after wait() returns, when the thread
    // has finished writing them.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        // The business object is created with a null parent inside the thread and is destroyed
        // there by its unique_ptr.
        std::unique_ptr<BusinessPenjualan> sales(BusinessPenjualan::create(nullptr));
        ok = work(sales.get());
        filed = sales->errorString();
    }));
    thread->start();
    thread->wait();
    // A null errors pointer means the caller does not want the message.
    if (errors)
        *errors = filed;
    return ok;
}

void fillSale(SaleRecord *sale, const QDate &date, const QList<Line> &lines)
{
    Invoice *header = sale->getInvoice();
    header->setInvoiceDate(date);
    header->setAcctCode(QStringLiteral("1010"));
    // Every filled sale is paid in full into account 1010, the one seeded as Cash on Hand.
    header->setStatus(Invoice::Paid);
    int pieces = 0;
    QList<EntityInvoiceDetail *> details;
    for (const Line &entry : lines) {
        auto *line = new EntityInvoiceDetail(sale);
        line->setItem(itemStub(entry.first, line));
        line->setQty(entry.second);
        line->setPriceEach(price(1, line));
        line->setTotal(price(entry.second, line));
        // The piece count drives the header amounts. For example, lines of 2 and 3 give 5 pieces,
        // and 50000 for subtotal, grand total and amount paid.
        pieces += entry.second;
        details.append(line);
    }
    sale->setDetails(details);
    header->setSubtotal(price(pieces, header));
    header->setGrandTotal(price(pieces, header));
    header->setAmountPaid(price(pieces, header));
    // Discount, tax, other payment and service are each set to zero through member-function
    // pointers, so calculateNetDue works on a complete header.
    for (auto set : {&Invoice::setDiscount, &Invoice::setTax, &Invoice::setOtherPayment, &Invoice::setService})
        (header->*set)(price(0, header));
    header->calculateNetDue();
}

bool createAccountTables()
{
    KovarMapperRegistry *kovar = KovarMapperRegistry::instance();
    // Adds the running numbers PIU and KAG, a member M2 with no discount and an agent G2 at 2.5,
    // next to the M1 and G1 seeded by createSalesTables.
    return kovar->getPiutang()->createTable(1) && kovar->getKomisiAgen()->createTable(1)
        && TestDatabase::exec(
               QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, no_zero, "
                              "version) values ('PIU', 1, 1, '''PIU''MMyy', 'Credit Key', 4, 1), "
                              "('KAG', 1, 1, '''KAG''MMyy', 'Agent Commission Key', 4, 1)"))
        && TestDatabase::exec(QStringLiteral("insert into member (kode, nama, alamat, telp, discount_percentage, "
                                             "version) values ('M2', 'Member Two', '-', '-', 0, 1)"))
        && TestDatabase::exec(QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, "
                                             "version) values ('G2', 'Agent Two', '-', '-', '-', 2.5, 1)"));
}

namespace {

// The sale's amounts, payment state and guest on its header.
void fillHeader(SaleRecord *sale, const DineIn &values)
{
    Invoice *header = sale->getInvoice();
    header->setPemesan(values.guest);
    header->setGrandTotal(new Money(header, values.grandTotal, QStringLiteral("Rp")));
    header->setAmountPaid(new Money(header, values.amountPaid, QStringLiteral("Rp")));
    // Status follows the payment. Paid in full or more is Paid, nothing paid is Unpaid, and
    // anything between is PartlyPaid; for example, 4000 paid of 10000 is PartlyPaid. A grand total
    // of 0 with 0 paid is Paid, because the first test wins.
    header->setStatus(values.amountPaid >= values.grandTotal
                          ? Invoice::Paid
                          : (values.amountPaid == 0 ? Invoice::Unpaid : Invoice::PartlyPaid));
    header->calculateNetDue();
}

}

int storeDineIn(int itemId, const DineIn &values)
{
    // The dine-in order is stored first, with no lines and a member stub. The sale then refers to
    // it by id and sells one piece of the item.
    std::unique_ptr<EntityMakanDitempat> order = newOrder(values.meja, values.date, {});
    order->setMember(stubOf<EntityMember>(QStringLiteral("member"), values.member, order.get()));
    if (!KovarMapperRegistry::instance()->getMakanDitempat()->insert(order.get()))
        return -1;
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(order->getId(), values.date, {{itemId, 1}});
    Invoice *header = sale->getInvoice();
    // The sale's header takes the order's member object itself, so both point at one stub.
    header->setMember(order->getMember());
    // fillHeader runs after newSale, so the given grand total and paid amount replace the 10,000
    // that fillSale set.
    fillHeader(sale.get(), values);
    sale->setEmployee(stubOf<EntityEmployee>(QStringLiteral("employee"), values.employee, sale.get()));
    sale->setAgent(stubOf<EntityAgent>(QStringLiteral("agent"), values.agent, sale.get()));
    if (!KovarMapperRegistry::instance()->getInvoiceMakanDitempat()->insert(sale.get()))
        return -1;
    // The invoice header's id is returned.
    return header->getId();
}

int storeFastFood(int itemId, const DineIn &values)
{
    // The sale lives on the stack and its stubs are its children. No order row is stored for fast
    // food.
    EntityInvoiceFastFood sale;
    fillSale(&sale, values.date, {{itemId, 1}});
    fillHeader(&sale, values);
    sale.setPemesan(values.guest);
    sale.setMember(stubOf<EntityMember>(QStringLiteral("member"), values.member, &sale));
    sale.setEmployee(stubOf<EntityEmployee>(QStringLiteral("employee"), values.employee, &sale));
    sale.setAgent(stubOf<EntityAgent>(QStringLiteral("agent"), values.agent, &sale));
    return KovarMapperRegistry::instance()->getInvoiceFastFood()->insert(&sale) ? sale.getInvoice()->getId() : -1;
}

int storeTakeAway(int itemId, const DineIn &values)
{
    EntityInvoiceBawaPulang sale;
    // Released from its unique_ptr and re-parented to the sale, so the sale owns the order from
    // here on and frees it when it leaves scope.
    EntityBawaPulang *order = newTakeAwayOrder(values.date, {{itemId, 1}}, values.guest).release();
    order->setParent(&sale);
    // The order is stored already marked done, before the sale that refers to it.
    order->setStatus(EntityBawaPulang::DONE);
    order->setMember(stubOf<EntityMember>(QStringLiteral("member"), values.member, order));
    if (!KovarMapperRegistry::instance()->getBawaPulang()->insert(order))
        return -1;
    fillSale(&sale, values.date, {{itemId, 1}});
    fillHeader(&sale, values);
    sale.setBawaPulang(order);
    sale.setMember(order->getMember());
    sale.setPemesan(values.guest);
    return KovarMapperRegistry::instance()->getInvoiceBawaPulang()->insert(&sale) ? sale.getInvoice()->getId() : -1;
}

bool sale(int itemId, const QDate &date, int qty)
{
    // Each call stores a fresh empty order at table A1, so two sales never share an order.
    const int orderId = storeOrder(QStringLiteral("A1"), date, {});
    if (orderId < 0)
        return false;
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, date, {{itemId, qty}});
    // Only whether the insert succeeded is returned, not the sale's id.
    return KovarMapperRegistry::instance()->getInvoiceMakanDitempat()->insert(sale.get());
}

QString saleNumber(const QString &key, int counter)
{
    // Same form as the purchasing numbers. For example, "TRD" with counter 3 gives "TRD", then
    // this month's MMyy, then "0003".
    return key + QDate::currentDate().toString(QStringLiteral("MMyy"))
        + QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0'));
}

QString saleStockOut(int itemId)
{
    // Rows of tran_type 2 for the item, in id order, each as number, "out" and quantity. For
    // example, sales of 2 and 1 give two entries ending "out 2" and "out 1". With no rows the
    // aggregate is NULL.
    return TestDatabase::scalar(QStringLiteral("select string_agg(no || ' out ' || qty_out, ', ' order by id) from "
                                               "item_history where tran_type = 2 and item_id = %1")
                                    .arg(itemId))
        .toString();
}

}
