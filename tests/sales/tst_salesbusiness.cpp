/*
 * Tests the sales business object, reached through the business registry, against a database that
 * is made fresh for every test function and every data row. Orders are stored through the sales
 * fixture or through the business itself. Bills are built in memory by helpers that set the
 * amounts paid, and are then passed to the business's inserts, updates and deletes. The outcome is
 * checked by reading the stored tables back with raw queries, not through the business. The
 * business's errors pile up in its error string until they are cleared, which init and cleanup do
 * around each test, so each test sees only its own messages.
 */
#include "appcontext.h"
#include "businesspenjualan.h"
#include "datamapperbawapulang.h"
#include "datamapperinvoicemakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitybawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "stockfixture.h"
#include "entitypermission.h"
#include "entityqueue.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "orderline.h"
#include "posbusinessregistry.h"
#include "businessitem.h"
#include "salesfixture.h"
#include "salesorder.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <algorithm>
#include <limits>

#include <memory>
#include <vector>

namespace {

// One fixed day for every order and sale, so the stored dates never depend on when the tests run.
const QDate kDay(2024, 5, 10);

// Which of the amounts a sale was paid with.
struct Paid
{
    // Cash paid on the bill. Anything above the bill's own total is change, and
    // eachBillCountsAtMostItsTotal checks that this change pays no other bill.
    int amountPaid;
    // The non-cash part of the payment. statusRules shows it is added to the cash when deciding
    // whether a bill is covered.
    int otherPayment;
};

}

// The sales business object over dine-in orders and their invoices: the
// status rules, an order's status following all of its invoices, the table
// check, the kitchen status and the kitchen's queue.
class TestSalesBusiness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAsSales();
    void permissions();
    // Each _data slot fills the rows that the slot of the same name runs; QtTest calls init and
    // cleanup around every single row.
    void statusRules_data();
    void statusRules();
    void splitOrderFollowsAllInvoices();
    void deletingTheOnlyInvoiceLetsTheOrderBeCancelled();
    void finishedOrderStaysFinished();
    void failedStatusWriteLeavesNoInvoice();
    void otherEntitiesAreRefused();
    void tableCheck_data();
    void tableCheck();
    void removeOrder_data();
    void removeOrder();
    void orderWithABillIsNotCancelled_data();
    void orderWithABillIsNotCancelled();
    void finishOrder();
    void kitchenStatus();
    void queueList_data();
    void queueList();
    void deleteSalesWithoutTransactionWritesNothing();
    void takeAwayFollowsItsInvoice_data();
    void takeAwayFollowsItsInvoice();
    void secondTakeAwayInvoiceIsRefused();
    void takeAwayStatusFromInvoiceStatus_data();
    void takeAwayStatusFromInvoiceStatus();
    void takeAwayOrders();
    void queueListsTakeAwayWhateverTheFilter();
    void queueListReadsLinesOnceForAllOrders_data();
    void queueListReadsLinesOnceForAllOrders();
    void fastFoodSaleAndItsDeletion();
    void eachBillCountsAtMostItsTotal_data();
    void eachBillCountsAtMostItsTotal();
    void statusFollowsTheLines_data();
    void statusFollowsTheLines();
    void takeAwayStatusFollowsTheLines();
    void billOfAChangedOrderIsRefused_data();
    void billOfAChangedOrderIsRefused();
    void deletingABillOfAFinishedOrder_data();
    void deletingABillOfAFinishedOrder();

private:
    // Read from the registry on every call, so each test works on whatever object is registered
    // under "Sales".
    BusinessPenjualan *sales() const { return KovarBusinessRegistry::instance()->getSales(); }
    // A stored order on the table with one line of the menu item.
    int storeOrder(const QString &mejaKode) const;
    // A new sale of the order: pieces of the menu item at 10,000 each,
    // paid as given.
    std::unique_ptr<EntityInvoiceMakanDitempat> newSale(int orderId, int pieces, Paid paid) const;
    // Reads the dine-in order's status straight from its table, so the check sees what the
    // business wrote rather than what an object in memory holds.
    static int orderStatus(int orderId);
    // Counts the bills linked to one dine-in order; the tests compare it before and after a write
    // that may be refused.
    static int billCount(int orderId);
    // A stored take-away order of lines of the menu item, one of each
    // quantity.
    int storeTakeAway(const QList<int> &quantities = {1}) const;
    // A take-away sale of one piece of the menu item for a stored order, paid as given; it carries
    // the stored order's id and version.
    std::unique_ptr<EntityInvoiceBawaPulang> newTakeAwaySale(int orderId, Paid paid) const;
    // The take-away counterpart of orderStatus, read from the bawa_pulang table.
    static int takeAwayStatus(int orderId);
    // Replaces both amounts on the header and brings its net due in line with them.
    static void setPaid(Invoice *header, Paid paid);

    // Id of the menu item stored in init. The database is made anew for every test, so the id is
    // read anew each time.
    int m_menuItem = 0;
};

void TestSalesBusiness::initTestCase()
{
    // Runs once before all tests: the modules are registered a single time and the Indonesian
    // locale is shared by every test.
    SalesFixture::registerModules();
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
}

void TestSalesBusiness::init()
{
    // Every test function and data row starts from an empty database with the sales tables, so no
    // rows from one case reach another.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    // The menu item that most sales use. It is a service item, which matters in
    // fastFoodSaleAndItsDeletion, where only the other item leaves a stock history row.
    std::unique_ptr<EntityItem> menu =
        ItemsFixture::newItem(QStringLiteral("NSG"), QStringLiteral("Fried rice"), EntityItem::SERVICE);
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(menu.get()));
    m_menuItem = menu->getId();
    // Errors left from earlier setup are cleared, so an error string checked in a test holds only
    // that test's messages.
    sales()->clearErrors();
}

void TestSalesBusiness::cleanup()
{
    // Errors and AppContext's in-memory state are dropped before the database itself, so nothing
    // held from this test is seen by the next one.
    sales()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestSalesBusiness::storeOrder(const QString &mejaKode) const
{
    // The fixture stores the order on the given table with one line of one piece and returns its
    // id. Callers check that the id is positive.
    return SalesFixture::storeOrder(mejaKode, kDay, {{m_menuItem, 1}});
}

void TestSalesBusiness::setPaid(Invoice *header, Paid paid)
{
    // Both amounts are built with the header as their first argument. The net due is then
    // recomputed, so the header is consistent before the business derives a status from it.
    header->setAmountPaid(new Money(header, paid.amountPaid, QStringLiteral("Rp")));
    header->setOtherPayment(new Money(header, paid.otherPayment, QStringLiteral("Rp")));
    header->calculateNetDue();
}

std::unique_ptr<EntityInvoiceMakanDitempat> TestSalesBusiness::newSale(int orderId, int pieces, Paid paid) const
{
    // The fixture builds a one-line bill for the order on kDay, and only the payment is set here.
    // At 10,000 a piece, newSale(id, 2, {20000, 0}) gives a bill paid exactly, and {0, 0} gives an
    // unpaid one.
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(orderId, kDay, {{m_menuItem, pieces}});
    setPaid(sale->getInvoice(), paid);
    return sale;
}

int TestSalesBusiness::billCount(int orderId)
{
    return TestDatabase::scalar(
               QStringLiteral("select count(*) from invoice_makan_ditempat where makan_ditempat_id = %1").arg(orderId))
        .toInt();
}

int TestSalesBusiness::orderStatus(int orderId)
{
    return TestDatabase::scalar(QStringLiteral("select status from makan_ditempat where id = %1").arg(orderId)).toInt();
}

int TestSalesBusiness::storeTakeAway(const QList<int> &quantities) const
{
    // One line per quantity given: {1} gives a single piece, and {n, 100 + n, 200 + n} gives three
    // lines.
    QList<SalesFixture::Line> lines;
    for (int qty : quantities)
        lines.append({m_menuItem, qty});
    std::unique_ptr<EntityBawaPulang> order = SalesFixture::newTakeAwayOrder(kDay, lines, QStringLiteral("Budi"));
    // Stored through the business's own insertNewOrder. On refusal it returns -1, which callers
    // catch with a check for a positive id.
    return sales()->insertNewOrder(order.get()) ? order->getId() : -1;
}

std::unique_ptr<EntityInvoiceBawaPulang> TestSalesBusiness::newTakeAwaySale(int orderId, Paid paid) const
{
    // Built by hand rather than by the fixture: one piece of the menu item, under the same
    // customer name the stored take-away order was given.
    auto sale = std::make_unique<EntityInvoiceBawaPulang>();
    SalesFixture::fillSale(sale.get(), kDay, {{m_menuItem, 1}});
    sale->setPemesan(QStringLiteral("Budi"));
    // A fresh order object, constructed with the sale as its parent, stands for the stored order.
    // It carries the stored row's id and the version read from the table, so the sale refers to
    // the order as it is stored now.
    auto *order = new EntityBawaPulang(sale.get());
    order->setId(orderId);
    order->setVersion(
        TestDatabase::scalar(QStringLiteral("select version from bawa_pulang where id = %1").arg(orderId)).toInt());
    sale->setBawaPulang(order);
    setPaid(sale->getInvoice(), paid);
    return sale;
}

int TestSalesBusiness::takeAwayStatus(int orderId)
{
    return TestDatabase::scalar(QStringLiteral("select status from bawa_pulang where id = %1").arg(orderId)).toInt();
}

void TestSalesBusiness::registeredAsSales()
{
    // Sales must be registered directly after Table. The first check makes sure Table is there at
    // all, so the +1 comparison cannot pass by matching -1 + 1 against index 0.
    const QStringList order = KovarBusinessRegistry::registrationOrder();
    QVERIFY(order.indexOf(QStringLiteral("Table")) >= 0);
    QCOMPARE(order.indexOf(QStringLiteral("Sales")), order.indexOf(QStringLiteral("Table")) + 1);
    QVERIFY(sales());
    QCOMPARE(sales()->getName(), QStringLiteral("Sales"));
    QCOMPARE(KovarBusinessRegistry::instance()->get(QStringLiteral("Sales")), sales());
    // The base's own mapper stays unset: its generic writes are not for sales.
    QVERIFY(!sales()->getDataMapper());
}

void TestSalesBusiness::permissions()
{
    // The expected names in key order: a permission's key is its index in this list.
    const QStringList names = {QStringLiteral("Add New Order"),
                               QStringLiteral("Edit an Order"),
                               QStringLiteral("Delete an Order"),
                               QStringLiteral("Save an Invoice"),
                               QStringLiteral("Set Kitchen Status"),
                               QStringLiteral("Pay for an Accounts Receivable"),
                               QStringLiteral("Update an Accounts Receivable"),
                               QStringLiteral("Pay for Agent Commission"),
                               QStringLiteral("Update Agent Commission Payment"),
                               QStringLiteral("Delete a Sales Order"),
                               QStringLiteral("Delete Accounts Receivable"),
                               QStringLiteral("Delete Agent Commission Payment")};
    // The caller owns both the list and its entries. The unique_ptr frees the list, and the scope
    // guard frees the permission objects even when a comparison fails and returns early. The guard
    // is declared after the list, so it runs first, while the list still exists.
    std::unique_ptr<QList<EntityPermission *>> list(sales()->permissions());
    QVERIFY(list);
    const auto freeRows = qScopeGuard([&] { qDeleteAll(*list); });
    QCOMPARE(list->size(), 12);
    for (int key = 0; key < list->size(); ++key) {
        QCOMPARE(list->at(key)->getPermissionKey(), key);
        QCOMPARE(list->at(key)->getPermissionName(), names.at(key));
    }
    // The enum values match the positions above: "Save an Invoice" is at 3 and "Delete Agent
    // Commission Payment" is at 11.
    QCOMPARE(int(BusinessPenjualan::SAVE_INVOICE), 3);
    QCOMPARE(int(BusinessPenjualan::HAPUS_BAYAR_KOMISI), 11);
}

void TestSalesBusiness::statusRules_data()
{
    // The amounts are given as strings and turned into doubles in the test, so a value such as
    // 99.99 reads as a plain number in the row.
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("amountPaid");
    QTest::addColumn<QString>("otherPayment");
    QTest::addColumn<int>("invoiceStatus");
    QTest::addColumn<int>("orderStatus");

    // A bill of nothing (free items, the whole subtotal off) is covered.
    QTest::newRow("nothing paid of nothing") << "0.00"
                                             << "0.00"
                                             << "0.00" << int(Invoice::Paid) << int(SalesOrder::PAID);
    // Paying on a zero total is still just paid; there is no separate status for paying too much.
    QTest::newRow("paid on nothing") << "0.00"
                                     << "5.00"
                                     << "0.00" << int(Invoice::Paid) << int(SalesOrder::PAID);
    // With a positive total and nothing paid at all, both statuses are unpaid.
    QTest::newRow("nothing paid") << "100.00"
                                  << "0.00"
                                  << "0.00" << int(Invoice::Unpaid) << int(SalesOrder::UNPAID);
    QTest::newRow("paid exactly") << "100.00"
                                  << "100.00"
                                  << "0.00" << int(Invoice::Paid) << int(SalesOrder::PAID);
    // Falling one cent short is enough to make the bill partly paid.
    QTest::newRow("one cent short") << "100.00"
                                    << "99.99"
                                    << "0.00" << int(Invoice::PartlyPaid) << int(SalesOrder::PARTIALY_PAID);
    // Paying more than the total, 150.00 on 100.00, counts as paid; the change makes no difference
    // to the status.
    QTest::newRow("paid with change") << "100.00"
                                      << "150.00"
                                      << "0.00" << int(Invoice::Paid) << int(SalesOrder::PAID);
    // The other payment alone covers the bill just as cash would.
    QTest::newRow("other payment alone") << "100.00"
                                         << "0.00"
                                         << "100.00" << int(Invoice::Paid) << int(SalesOrder::PAID);
    // 60.00 cash plus 40.00 other gives 100.00, which covers the 100.00 total.
    QTest::newRow("cash and other payment") << "100.00"
                                            << "60.00"
                                            << "40.00" << int(Invoice::Paid) << int(SalesOrder::PAID);
    // 60.00 plus 39.99 gives 99.99, a cent short of the total, so the bill is partly paid.
    QTest::newRow("cash and other payment a cent short")
        << "100.00"
        << "60.00"
        << "39.99" << int(Invoice::PartlyPaid) << int(SalesOrder::PARTIALY_PAID);
    // 30.00 of other payment on 100.00 is only part of the total.
    QTest::newRow("other payment part") << "100.00"
                                        << "0.00"
                                        << "30.00" << int(Invoice::PartlyPaid) << int(SalesOrder::PARTIALY_PAID);
    QTest::newRow("negative paid") << "100.00"
                                   << "-10.00"
                                   << "0.00" << int(Invoice::PartlyPaid) << int(SalesOrder::PARTIALY_PAID);
}

void TestSalesBusiness::statusRules()
{
    QFETCH(QString, grandTotal);
    QFETCH(QString, amountPaid);
    QFETCH(QString, otherPayment);
    QFETCH(int, invoiceStatus);
    QFETCH(int, orderStatus);

    // A bare header that is never stored: both rules depend only on its three amounts.
    Invoice header;
    header.setGrandTotal(new Money(&header, grandTotal.toDouble(), QStringLiteral("USD")));
    header.setAmountPaid(new Money(&header, amountPaid.toDouble(), QStringLiteral("USD")));
    header.setOtherPayment(new Money(&header, otherPayment.toDouble(), QStringLiteral("USD")));
    // calculateOrderStatus only returns the order's status. The header's own status stays 0 until
    // calculateInvoiceStatus writes it and returns true.
    QCOMPARE(BusinessPenjualan::calculateOrderStatus(&header), orderStatus);
    QCOMPARE(header.getStatus(), 0);
    QVERIFY(BusinessPenjualan::calculateInvoiceStatus(&header));
    QCOMPARE(header.getStatus(), invoiceStatus);
}

void TestSalesBusiness::splitOrderFollowsAllInvoices()
{
    const int orderId = storeOrder(QStringLiteral("A1"));
    QVERIFY(orderId > 0);

    // Two bills of one order: the first paid in full, the second not.
    std::unique_ptr<EntityInvoiceMakanDitempat> first = newSale(orderId, 2, {20000, 0});
    QVERIFY2(sales()->insertInvoice(first.get()), qPrintable(sales()->errorString()));
    // Two pieces at 10,000 each make 20,000, paid exactly, so this first bill and the whole order
    // are paid.
    QCOMPARE(first->getInvoice()->getStatus(), int(Invoice::Paid));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PAID));
    // The order object inside the sale is updated too, not only the stored row.
    QCOMPARE(first->getMakanDitempat()->getStatus(), int(EntityMakanDitempat::PAID));

    std::unique_ptr<EntityInvoiceMakanDitempat> second = newSale(orderId, 1, {0, 0});
    QVERIFY2(sales()->insertInvoice(second.get()), qPrintable(sales()->errorString()));
    QCOMPARE(second->getInvoice()->getStatus(), int(Invoice::Unpaid));
    // Dine-in bill numbers start with TRD.
    QCOMPARE(second->getInvoice()->getInvoiceNo().left(3), QStringLiteral("TRD"));
    // One bill paid and one bill unpaid leave the order partly paid.
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PARTIALY_PAID));

    // Paying the second settles the order; unpaying the first does not
    // make it unpaid, since the second is paid.
    setPaid(second->getInvoice(), {10000, 0});
    QVERIFY2(sales()->updateInvoice(second.get()), qPrintable(sales()->errorString()));
    QCOMPARE(second->getInvoice()->getStatus(), int(Invoice::Paid));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PAID));
    // The first bill as the cashier opens it again, from the order as it is now.
    first.reset(sales()->getInvoiceMakanDitempatByInvoiceId(first->getInvoice()->getId()));
    setPaid(first->getInvoice(), {0, 0});
    QVERIFY2(sales()->updateInvoice(first.get()), qPrintable(sales()->errorString()));
    QCOMPARE(first->getInvoice()->getStatus(), int(Invoice::Unpaid));
    // Now the second bill is paid and the first is unpaid, which is partly paid again.
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PARTIALY_PAID));

    // Deleting the paid one leaves the unpaid one, and its other rows stay.
    QVERIFY2(sales()->deleteSales(second->getInvoice()), qPrintable(sales()->errorString()));
    // With the paid bill gone only the unpaid one is left, so the order becomes unpaid.
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::UNPAID));
    // The caller owns the bills this returns and frees them with qDeleteAll below.
    QList<EntityInvoiceMakanDitempat *> left = sales()->getInvoicesByOrder(first->getMakanDitempat());
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first()->getInvoice()->getId(), first->getInvoice()->getId());
    // The remaining bill keeps its one detail line: deleting a bill removes only its own rows.
    QCOMPARE(left.first()->getDetails().size(), 1);
    qDeleteAll(left);
    QVERIFY(!sales()->hasErrors());
}

void TestSalesBusiness::deletingTheOnlyInvoiceLetsTheOrderBeCancelled()
{
    const int orderId = storeOrder(QStringLiteral("A1"));
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, 1, {5000, 0});
    QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    // 5,000 paid on a 10,000 bill leaves the order partly paid.
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PARTIALY_PAID));

    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
    // A partly paid order counts as paid here, and cancelling it is refused with the Indonesian
    // message.
    QVERIFY(!sales()->removeOrder(order.get()));
    QVERIFY(sales()->errorString().contains(QStringLiteral("Order sudah dibayar tidak bisa dihapus")));

    QVERIFY2(sales()->deleteSales(sale->getInvoice()), qPrintable(sales()->errorString()));
    // Deleting the sale removes its header, its lines and its link to the order.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_detail")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_makan_ditempat")).toInt(), 0);
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::UNPAID));

    // Read again before removing: removeOrder decides by the status held in the object it is
    // given, as removeOrder shows, and the earlier copy still says partly paid.
    order.reset(sales()->findOrder(orderId));
    QVERIFY2(sales()->removeOrder(order.get()), qPrintable(sales()->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 0);
}

void TestSalesBusiness::finishedOrderStaysFinished()
{
    const int orderId = storeOrder(QStringLiteral("A1"));
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, 1, {10000, 0});
    QVERIFY(sales()->insertInvoice(sale.get()));
    // Finishing the table is allowed because the order's piece is on a stored bill.
    QVERIFY(sales()->makanDitempatSelesai(sale->getMakanDitempat()));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::DONE));

    // Correcting the bill afterwards does not bring the guests back to the table.
    setPaid(sale->getInvoice(), {0, 0});
    QVERIFY2(sales()->updateInvoice(sale.get()), qPrintable(sales()->errorString()));
    QCOMPARE(sale->getInvoice()->getStatus(), int(Invoice::Unpaid));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::DONE));
    // The open-order list with the default filter no longer shows the finished order.
    QVERIFY(sales()->getMakanDitempatList(MakanDitempatFilter()).isEmpty());
}

void TestSalesBusiness::failedStatusWriteLeavesNoInvoice()
{
    const int orderId = storeOrder(QStringLiteral("A1"));
    // A PostgreSQL trigger that raises an error on every update of the order table, so the
    // business's write of the order status, which comes after the invoice rows, fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("create function refuse_status() returns trigger language plpgsql as "
                                              "$$ begin raise exception 'status refused'; end $$")));
    QVERIFY(TestDatabase::exec(QStringLiteral("create trigger refuse before update on makan_ditempat "
                                              "for each row execute function refuse_status()")));
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, 1, {10000, 0});
    QVERIFY(!sales()->insertInvoice(sale.get()));
    // The error string names the failed status write, not the trigger's own text alone.
    QVERIFY(sales()->errorString().contains(QStringLiteral("update status failed")));
    // All of the insert is rolled back: there are no invoice rows, the TRD counter still reads 1,
    // the sale, its header and its line are back at -9999, and the order keeps its first status.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_makan_ditempat")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRD'")).toInt(), 1);
    QCOMPARE(sale->getId(), -9999);
    QCOMPARE(sale->getInvoice()->getId(), -9999);
    QCOMPARE(sale->getDetails().first()->getId(), -9999);
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::WAITING_FOR_MENU));

    // Once the status can be written, the same objects save.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop trigger refuse on makan_ditempat")));
    // Since the ids were put back, the very same objects are inserted again from scratch, and this
    // time the order is marked paid.
    QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PAID));
}

void TestSalesBusiness::otherEntitiesAreRefused()
{
    // A dine-in order is not an invoice, a null entity is not one either, and "XYZ" names no
    // invoice type. Each of the three calls adds its own "mapper not found" line to the error
    // string.
    EntityMakanDitempat notAnInvoice;
    QVERIFY(!sales()->insertInvoice(&notAnInvoice));
    QVERIFY(!sales()->updateInvoice(static_cast<HYXEntity *>(nullptr)));
    Invoice header;
    header.setInvoiceType(QStringLiteral("XYZ"));
    QVERIFY(!sales()->deleteSales(&header));
    QCOMPARE(sales()->errorString(), QStringLiteral("mapper not found\r\nmapper not found\r\nmapper not found\r\n"));
    // None of the refused calls wrote an invoice row.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 0);
}

void TestSalesBusiness::tableCheck_data()
{
    // storedOn is the table of the stored order, and checkedOn is the table of the order being
    // checked. sameOrder gives the checked order the stored order's id.
    QTest::addColumn<QString>("storedOn");
    QTest::addColumn<QString>("checkedOn");
    QTest::addColumn<bool>("sameOrder");
    QTest::addColumn<bool>("available");

    // A new order on a table that already has an open order is refused.
    QTest::newRow("new order on a taken table") << "VIP-A"
                                                << "VIP-A" << false << false;
    QTest::newRow("new order on another table") << "VIP-A"
                                                << "B2" << false << true;
    QTest::newRow("the order on its own table") << "VIP-A"
                                                << "VIP-A" << true << true;
    // The lower-case code "a1" is matched exactly as it is stored, so that table counts as taken.
    QTest::newRow("lower-case code") << "a1"
                                     << "a1" << false << false;
}

void TestSalesBusiness::tableCheck()
{
    QFETCH(QString, storedOn);
    QFETCH(QString, checkedOn);
    QFETCH(bool, sameOrder);
    QFETCH(bool, available);

    // The two table rows the data rows refer to by code.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values ('VIP-A', 'Vip', 1), "
                                              "('a1', 'Small', 1)")));
    const int storedId = storeOrder(storedOn);
    QVERIFY(storedId > 0);
    std::unique_ptr<EntityMakanDitempat> order = SalesFixture::newOrder(checkedOn, kDay, {{m_menuItem, 1}});
    // With the stored id, the check treats the order as the one already on that table and lets it
    // stay there.
    if (sameOrder)
        order->setId(storedId);
    QCOMPARE(sales()->isMejaAvailable(order.get()), available);
    // The message is set exactly when the table is refused. Because init clears errors, the string
    // is empty otherwise.
    QCOMPARE(sales()->errorString(), available ? QString() : QStringLiteral("Meja sudah terisi\r\n"));

    // Only new orders go on to be inserted.
    if (sameOrder)
        return;
    // insertNewOrder runs the same check. A refused order keeps its -9999 id and adds no row.
    QCOMPARE(sales()->insertNewOrder(order.get()), available);
    QCOMPARE(order->getId() != -9999, available);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), available ? 2 : 1);
}

void TestSalesBusiness::removeOrder_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("message");

    // Orders still waiting for their menu, or unpaid with no bill, can be cancelled.
    QTest::newRow("waiting for the menu") << int(EntityMakanDitempat::WAITING_FOR_MENU) << true << QString();
    QTest::newRow("unpaid without invoice") << int(EntityMakanDitempat::UNPAID) << true << QString();
    // Any payment, full or partial, blocks cancelling with the Indonesian message.
    QTest::newRow("fully paid") << int(EntityMakanDitempat::PAID) << false
                                << "Order sudah dibayar tidak bisa dihapus\r\n";
    QTest::newRow("partly paid") << int(EntityMakanDitempat::PARTIALY_PAID) << false
                                 << "Order sudah dibayar tidak bisa dihapus\r\n";
}

void TestSalesBusiness::removeOrder()
{
    QFETCH(int, status);
    QFETCH(bool, removed);
    QFETCH(QString, message);

    const int orderId = storeOrder(QStringLiteral("A1"));
    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
    // The status is set on the copy only, while the stored row keeps its own. The outcome
    // therefore shows that removeOrder reads the status of the object it is given.
    order->setStatus(status);
    QCOMPARE(sales()->removeOrder(order.get()), removed);
    if (!message.isEmpty())
        QCOMPARE(sales()->errorString(), message);
    // A removed order takes its single detail line with it; a refused one leaves both rows in
    // place.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), removed ? 0 : 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat_detail")).toInt(),
             removed ? 0 : 1);
}

void TestSalesBusiness::orderWithABillIsNotCancelled_data()
{
    QTest::addColumn<bool>("takeAway");
    QTest::newRow("dine-in") << false;
    QTest::newRow("take-away") << true;
}

// An unpaid bill leaves the order unpaid; cancelling it would take the bill
// with it, and is refused in words, not with the database's.
void TestSalesBusiness::orderWithABillIsNotCancelled()
{
    QFETCH(bool, takeAway);
    std::unique_ptr<SalesOrder> order;
    QString number;
    if (takeAway) {
        const int orderId = storeTakeAway();
        std::unique_ptr<EntityInvoiceBawaPulang> sale = newTakeAwaySale(orderId, {0, 0});
        QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
        number = sale->getInvoice()->getInvoiceNo();
        order.reset(sales()->findOrderBawaPulang(orderId));
    } else {
        const int orderId = storeOrder(QStringLiteral("A1"));
        std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, 1, {0, 0});
        QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
        number = sale->getInvoice()->getInvoiceNo();
        order.reset(sales()->findOrder(orderId));
    }
    QVERIFY(order);
    QCOMPARE(order->getStatus(), int(SalesOrder::UNPAID));

    // The cast selects the removeOrder overload that matches the order's kind.
    const bool removed = takeAway ? sales()->removeOrder(static_cast<EntityBawaPulang *>(order.get()))
                                  : sales()->removeOrder(static_cast<EntityMakanDitempat *>(order.get()));
    QVERIFY(!removed);
    // The refusal names the blocking bill by its invoice number.
    QCOMPARE(sales()->errorString(),
             QStringLiteral("The order cannot be cancelled: it has the bill %1.\r\n").arg(number));
    // For both kinds, the order, its line and the bill all stay stored.
    const QString table = takeAway ? QStringLiteral("bawa_pulang") : QStringLiteral("makan_ditempat");
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1_detail").arg(table)).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 1);
}

void TestSalesBusiness::finishOrder()
{
    const int orderId = storeOrder(QStringLiteral("A1"));
    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
    // Not while its item is on no invoice.
    QVERIFY(!sales()->makanDitempatSelesai(order.get()));
    QCOMPARE(sales()->errorString(),
             QStringLiteral("Items of this order are on no invoice yet: save the invoice with them first.\r\n"));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::WAITING_FOR_MENU));
    // The sale is a temporary object; insertInvoice has finished with it before it is freed at the
    // end of the statement.
    QVERIFY2(sales()->insertInvoice(newSale(orderId, 1, {10000, 0}).get()), qPrintable(sales()->errorString()));
    // Unsaved changes of the caller's copy are not written.
    order->setPemesan(QStringLiteral("Changed"));
    // Finishing works on the copy even though its name was changed, and it sets DONE on the copy
    // as well as on the stored row.
    QVERIFY(sales()->makanDitempatSelesai(order.get()));
    QCOMPARE(order->getStatus(), int(EntityMakanDitempat::DONE));
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::DONE));
    // Only the status is written; the stored name is still the one the fixture gave.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select pemesan from makan_ditempat")).toString(),
             QStringLiteral("Guest"));

    // A finished table takes a new order.
    std::unique_ptr<EntityMakanDitempat> next = SalesFixture::newOrder(QStringLiteral("A1"), kDay, {});
    // A new order on A1 is accepted once the earlier order on that table is done.
    QVERIFY(sales()->insertNewOrder(next.get()));

    // An order deleted meanwhile is not written again.
    std::unique_ptr<EntityMakanDitempat> gone = SalesFixture::newOrder(QStringLiteral("B2"), kDay, {});
    // An id 100 past the newest order matches no stored row, so there is nothing to finish.
    gone->setId(next->getId() + 100);
    QVERIFY(!sales()->makanDitempatSelesai(gone.get()));
    QVERIFY(sales()->hasErrors());
    // The refused call added no row and left both stored orders in place.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat")).toInt(), 2);
}

void TestSalesBusiness::kitchenStatus()
{
    // Two lines of the same item, with quantities 1 and 2; the second line is the one changed.
    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_menuItem, 1}, {m_menuItem, 2}});
    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
    EntityMakanDitempatDetail *line = order->getDetails().at(1);
    // Lists each line's kitchen status in id order. So ",Processed" means the first line is
    // untouched and the second one is set.
    const QString column = QStringLiteral("select string_agg(kitchen_status, ',' order by id) from "
                                          "makan_ditempat_detail");

    QVERIFY(sales()->setKitchenStatus(line, QStringLiteral("Processed")));
    // The status is set on the line in hand as well as in the table.
    QCOMPARE(line->getKitchenStatus(), QStringLiteral("Processed"));
    QCOMPARE(TestDatabase::scalar(column).toString(), QStringLiteral(",Processed"));
    // The copy in hand is older than the stored line now; the line is read again.
    QVERIFY2(sales()->setKitchenStatus(line, QStringLiteral("Not Enough Stock")), qPrintable(sales()->errorString()));
    QCOMPARE(TestDatabase::scalar(column).toString(), QStringLiteral(",Not Enough Stock"));

    // The line is deleted underneath the copy. Setting its status then fails and writes no row,
    // leaving only the first line with its empty status.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from makan_ditempat_detail where id = %1").arg(line->getId())));
    QVERIFY(!sales()->setKitchenStatus(line, QStringLiteral("Out of Stock")));
    QVERIFY(sales()->hasErrors());
    QCOMPARE(TestDatabase::scalar(column).toString(), QString());
}

void TestSalesBusiness::queueList_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("tables");

    // An empty filter lists every open dine-in order, A1 before B2.
    QTest::newRow("every open order") << QString() << QStringList {"A1", "B2"};
    // Table codes match whatever the case of the filter.
    QTest::newRow("by code") << "b2" << QStringList {"B2"};
    QTest::newRow("by code in capitals") << "A1" << QStringList {"A1"};
    // A table can also be found by its name; "Garden" finds A1.
    QTest::newRow("by name") << "Garden" << QStringList {"A1"};
    QTest::newRow("no such table") << "Z9" << QStringList();
}

void TestSalesBusiness::queueList()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, tables);

    const int a1 = storeOrder(QStringLiteral("A1"));
    QVERIFY(storeOrder(QStringLiteral("B2")) > 0);
    // A second order on B2 is given a raw status straight in the table. The loop below checks that
    // the queue leaves it out.
    const int done = storeOrder(QStringLiteral("B2"));
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 6 where id = %1").arg(done)));

    QList<EntityQueue *> rows = sales()->getQueueList(filter);
    QStringList found;
    for (EntityQueue *row : qAsConst(rows)) {
        // Dine-in rows have type 1, and every one of them starts as NEW.
        QCOMPARE(row->getType(), 1);
        QCOMPARE(row->getStatus(), int(EntityQueue::NEW));
        auto *order = qobject_cast<EntityMakanDitempat *>(row->getOrder());
        QVERIFY(order);
        QVERIFY(order->getId() != done);
        // The row's time is the order's creation time, and it must be a valid time.
        QCOMPARE(row->getOrderTime(), order->getCreatedTime());
        QVERIFY(row->getOrderTime().isValid());
        QCOMPARE(order->getDetails().size(), 1);
        // Codes are collected in row order, so the comparison below also checks the order the rows
        // come in.
        found << order->getMeja()->getKode();
        if (order->getId() == a1)
            QCOMPARE(found.last(), QStringLiteral("A1"));
    }
    QCOMPARE(found, tables);
    // The rows do not own their orders.
    for (EntityQueue *row : qAsConst(rows)) {
        // A QPointer would turn null if deleting the row also deleted the order. It stays set, so
        // the caller has to delete each order itself.
        QPointer<HYXEntity> order = row->getOrder();
        delete row;
        QVERIFY(order);
        delete order;
    }
    QVERIFY(!sales()->hasErrors());
}

void TestSalesBusiness::deleteSalesWithoutTransactionWritesNothing()
{
    const int orderId = storeOrder(QStringLiteral("A1"));
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, 1, {10000, 0});
    QVERIFY(sales()->insertInvoice(sale.get()));
    {
        // Closes the default connection and points it at port 1, so the business cannot start its
        // transaction. The handle lives only inside this block.
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        db.setPort(1);
    }
    QVERIFY(!sales()->deleteSales(sale->getInvoice()));
    QCOMPARE(sales()->errorString(), QStringLiteral("create transaction failed\r\n"));
    {
        // Passing false stops Qt from opening the connection on lookup. The real port is restored
        // first, and only then is the connection opened.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.setPort(TestDatabase::port());
        QVERIFY(db.open());
    }
    // Nothing of the sale was deleted, and the order is still paid.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_detail")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_makan_ditempat")).toInt(), 1);
    QCOMPARE(orderStatus(orderId), int(EntityMakanDitempat::PAID));
}

void TestSalesBusiness::takeAwayFollowsItsInvoice_data()
{
    QTest::addColumn<int>("amountPaid");
    QTest::addColumn<int>("invoiceStatus");
    QTest::addColumn<int>("orderStatus");

    // The bill is one piece at 10,000: nothing paid is unpaid, 4,000 is partly paid and 10,000
    // covers it.
    QTest::newRow("unpaid") << 0 << int(Invoice::Unpaid) << int(SalesOrder::UNPAID);
    QTest::newRow("partly paid") << 4000 << int(Invoice::PartlyPaid) << int(SalesOrder::PARTIALY_PAID);
    QTest::newRow("paid") << 10000 << int(Invoice::Paid) << int(SalesOrder::PAID);
}

void TestSalesBusiness::takeAwayFollowsItsInvoice()
{
    QFETCH(int, amountPaid);
    QFETCH(int, invoiceStatus);
    QFETCH(int, orderStatus);

    const int orderId = storeTakeAway();
    QVERIFY(orderId > 0);
    std::unique_ptr<EntityInvoiceBawaPulang> sale = newTakeAwaySale(orderId, {amountPaid, 0});
    QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    QCOMPARE(sale->getInvoice()->getStatus(), invoiceStatus);
    // Take-away bill numbers start with TRP.
    QCOMPARE(sale->getInvoice()->getInvoiceNo().left(3), QStringLiteral("TRP"));
    QCOMPARE(takeAwayStatus(orderId), orderStatus);
    // The sale's own order object gets the new status as well as the stored row.
    QCOMPARE(sale->getBawaPulang()->getStatus(), orderStatus);

    // Paying the rest later settles it.
    setPaid(sale->getInvoice(), {10000, 0});
    QVERIFY2(sales()->updateInvoice(sale.get()), qPrintable(sales()->errorString()));
    QCOMPARE(takeAwayStatus(orderId), int(SalesOrder::PAID));

    // Without its invoice the order is unpaid again and can be cancelled.
    QVERIFY2(sales()->deleteSales(sale->getInvoice()), qPrintable(sales()->errorString()));
    QCOMPARE(takeAwayStatus(orderId), int(SalesOrder::UNPAID));
    // The order is read afresh, so its status is the unpaid one written when the bill was deleted,
    // and removeOrder allows it.
    std::unique_ptr<EntityBawaPulang> order(sales()->findOrderBawaPulang(orderId));
    QVERIFY(order);
    QVERIFY2(sales()->removeOrder(order.get()), qPrintable(sales()->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from bawa_pulang")).toInt(), 0);
}

void TestSalesBusiness::secondTakeAwayInvoiceIsRefused()
{
    const int orderId = storeTakeAway();
    std::unique_ptr<EntityInvoiceBawaPulang> first = newTakeAwaySale(orderId, {10000, 0});
    QVERIFY(sales()->insertInvoice(first.get()));
    std::unique_ptr<EntityInvoiceBawaPulang> second = newTakeAwaySale(orderId, {10000, 0});
    // A take-away order takes one bill only. The refusal names the bill that is already there, and
    // the second sale keeps its -9999 id.
    QVERIFY(!sales()->insertInvoice(second.get()));
    QVERIFY(sales()->errorString().contains(first->getInvoice()->getInvoiceNo()));
    QCOMPARE(second->getId(), -9999);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 1);
    // The refused sale took no number: the TRP counter moved only for the first sale.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRP'")).toInt(), 2);
}

void TestSalesBusiness::takeAwayStatusFromInvoiceStatus_data()
{
    QTest::addColumn<int>("invoiceStatus");
    QTest::addColumn<int>("orderStatus");

    QTest::newRow("fully paid") << int(Invoice::Paid) << int(SalesOrder::PAID);
    QTest::newRow("unpaid") << int(Invoice::Unpaid) << int(SalesOrder::UNPAID);
    QTest::newRow("partly paid") << int(Invoice::PartlyPaid) << int(SalesOrder::PARTIALY_PAID);
    // An invoice status the mapping does not know leaves the take-away order waiting for its menu.
    QTest::newRow("no such status") << 9 << int(SalesOrder::WAITING_FOR_MENU);
}

void TestSalesBusiness::takeAwayStatusFromInvoiceStatus()
{
    QFETCH(int, invoiceStatus);
    QFETCH(int, orderStatus);

    const int orderId = storeTakeAway();
    std::unique_ptr<EntityInvoiceBawaPulang> sale = newTakeAwaySale(orderId, {0, 0});
    // The sale's order is replaced by the stored one read afresh. The invoice status is then set
    // by hand, so the amounts are not used to compute it.
    sale->setBawaPulang(sales()->findOrderBawaPulang(orderId));
    std::unique_ptr<EntityBawaPulang> order(sale->getBawaPulang());
    sale->getInvoice()->setStatus(invoiceStatus);
    QVERIFY2(sales()->updateStatusBawaPulang(sale.get()), qPrintable(sales()->errorString()));
    QCOMPARE(takeAwayStatus(orderId), orderStatus);
}

void TestSalesBusiness::takeAwayOrders()
{
    const int orderId = storeTakeAway();
    std::unique_ptr<EntityBawaPulang> order(sales()->findOrderBawaPulang(orderId));
    QVERIFY(order);
    QCOMPARE(order->getDetails().size(), 1);

    order->setStatus(SalesOrder::PARTIALY_PAID);
    // The status is set on the copy only. A partly paid take-away order is refused with the
    // take-away message in English.
    QVERIFY(!sales()->removeOrder(order.get()));
    QCOMPARE(sales()->errorString(), QStringLiteral("This order is already paid\r\n"));

    order->setPemesan(QStringLiteral("Sari"));
    // updateOrder writes the changed customer name to the stored row.
    QVERIFY2(sales()->updateOrder(order.get()), qPrintable(sales()->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select pemesan from bawa_pulang")).toString(),
             QStringLiteral("Sari"));

    EntityBawaPulangDetail *line = order->getDetails().first();
    // Take-away lines take a kitchen status too, and it is stored in bawa_pulang_detail.
    QVERIFY(sales()->setKitchenStatus(line, QStringLiteral("Out of Stock")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select kitchen_status from bawa_pulang_detail")).toString(),
             QStringLiteral("Out of Stock"));

    // Like the dine-in case, finishing waits until the pieces are on a stored bill.
    QVERIFY(!sales()->bawaPulangSelesai(order.get()));
    QCOMPARE(sales()->errorString(),
             QStringLiteral("Items of this order are on no invoice yet: save the invoice with them first.\r\n"));
    QVERIFY2(sales()->insertInvoice(newTakeAwaySale(orderId, {0, 0}).get()), qPrintable(sales()->errorString()));
    QVERIFY(sales()->bawaPulangSelesai(order.get()));
    QCOMPARE(takeAwayStatus(orderId), int(SalesOrder::DONE));
    // Once it is done, the take-away order leaves the open list.
    QVERIFY(sales()->getBawaPulangList(BawaPulangFilter()).isEmpty());
    QVERIFY(!sales()->hasErrors());
}

void TestSalesBusiness::queueListsTakeAwayWhateverTheFilter()
{
    QVERIFY(storeOrder(QStringLiteral("A1")) > 0);
    const int takeAway = storeTakeAway();
    // A filter that matches no table still returns the take-away order, because the filter only
    // narrows the dine-in orders.
    QList<EntityQueue *> rows = sales()->getQueueList(QStringLiteral("no such table"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first()->getType(), 2);
    QCOMPARE(rows.first()->getOrder()->getId(), takeAway);
    // The order is deleted first, then the row, since rows do not own their orders.
    delete rows.first()->getOrder();
    qDeleteAll(rows);

    rows = sales()->getQueueList(QString());
    QCOMPARE(rows.size(), 2);
    // Dine-in rows come before take-away rows.
    QCOMPARE(rows.at(0)->getType(), 1);
    QCOMPARE(rows.at(1)->getType(), 2);
    for (EntityQueue *row : qAsConst(rows))
        delete row->getOrder();
    qDeleteAll(rows);
}

void TestSalesBusiness::queueListReadsLinesOnceForAllOrders_data()
{
    QTest::addColumn<int>("type"); // the queue's type of the orders stored

    QTest::newRow("dine-in") << 1;
    QTest::newRow("take-away") << 2;
}

void TestSalesBusiness::queueListReadsLinesOnceForAllOrders()
{
    QFETCH(int, type);

    // Order n has three lines of quantities n, 100 + n and 200 + n, so a
    // line handed to the wrong order or out of place shows.
    const auto store = [&](int n) {
        if (type == 1)
            return SalesFixture::storeOrder(QStringLiteral("A1"), kDay,
                                            {{m_menuItem, n}, {m_menuItem, 100 + n}, {m_menuItem, 200 + n}});
        return storeTakeAway({n, 100 + n, 200 + n});
    };
    // The statements of one refresh of the queue (one earlier refresh has
    // prepared them), and the orders it shows, checked line by line.
    const auto refreshOnce = [&](int expectedOrders) {
        // Each trial starts from the same point: in-memory state is cleared, and an uncounted
        // refresh runs first, whose rows and orders are freed at once.
        AppContext::instance()->clearMemory();
        QList<EntityQueue *> warmUp = sales()->getQueueList(QString());
        for (EntityQueue *row : qAsConst(warmUp))
            delete row->getOrder();
        qDeleteAll(warmUp);
        // Snapshots of the database's statement statistics; the difference in committed statements
        // belongs to the refresh between them.
        const StockFixture::StatementCount before = StockFixture::StatementCount::now();
        QList<EntityQueue *> rows = sales()->getQueueList(QString());
        const StockFixture::StatementCount after = StockFixture::StatementCount::now();
        // The checks sit in a void lambda that is called at once. On failure QCOMPARE and QVERIFY
        // return from the function they are in, so a failure leaves only this lambda, the rows are
        // still freed below, and refreshOnce still returns a count.
        [&] {
            // No statement failed during the counted refresh.
            QCOMPARE(after.failed, before.failed);
            QCOMPARE(rows.size(), expectedOrders);
            for (int n = 1; n <= rows.size(); ++n) {
                QCOMPARE(rows.at(n - 1)->getType(), type);
                auto *order = qobject_cast<SalesOrder *>(rows.at(n - 1)->getOrder());
                QVERIFY(order);
                QStringList quantities;
                for (OrderLine *line : order->lines()) {
                    // Each line belongs to its own order as its parent and carries that order's
                    // id, so no line was handed to another order.
                    QCOMPARE(line->parent(), order);
                    QCOMPARE(line->getOrderId(), order->getId());
                    QVERIFY(line->getItem());
                    QCOMPARE(line->getItem()->getId(), m_menuItem);
                    quantities << QString::number(line->getQty());
                }
                // Order n's quantities in line order; for n = 3 they are "3", "103", "203".
                QCOMPARE(quantities,
                         (QStringList {QString::number(n), QString::number(100 + n), QString::number(200 + n)}));
            }
        }();
        for (EntityQueue *row : qAsConst(rows))
            delete row->getOrder();
        qDeleteAll(rows);
        return after.committed - before.committed;
    };
    // Another session's commits can reach the statistics late, and only ever
    // add to the count: the least of three refreshes is the list's own.
    const auto refresh = [&](int expectedOrders) {
        // Starts at the largest qint64, so the first trial's count always becomes the least.
        qint64 least = std::numeric_limits<qint64>::max();
        // Trials stop once a check has failed, since the counts would then mean nothing.
        for (int trial = 0; trial < 3 && !QTest::currentTestFailed(); ++trial)
            least = std::min(least, refreshOnce(expectedOrders));
        return least;
    };

    QVERIFY(store(1) > 0);
    const qint64 one = refresh(1);
    // A failure inside the lambdas only left the lambdas, so the test is ended here.
    if (QTest::currentTestFailed())
        return;
    // Eight more orders, numbered 2 to 9 so their quantities differ from order 1's.
    for (int n = 2; n <= 9; ++n)
        QVERIFY(store(n) > 0);
    const qint64 nine = refresh(9);
    if (QTest::currentTestFailed())
        return;
    // Eight more orders read in the same statements: none per order.
    QCOMPARE(nine, one);
    QVERIFY(!sales()->hasErrors());
}

void TestSalesBusiness::fastFoodSaleAndItsDeletion()
{
    // A stock item beside the service menu item, so the sale touches stock.
    const int stockItem = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    EntityInvoiceFastFood sale;
    SalesFixture::fillSale(&sale, kDay, {{stockItem, 2}, {m_menuItem, 1}});
    setPaid(sale.getInvoice(), {10000, 0});
    QVERIFY2(sales()->insertInvoice(&sale), qPrintable(sales()->errorString()));
    // Fast-food bill numbers start with TRF.
    QCOMPARE(sale.getInvoice()->getInvoiceNo().left(3), QStringLiteral("TRF"));
    // The 10,000 paid covers less than the sale's total, so the bill is partly paid.
    QCOMPARE(sale.getInvoice()->getStatus(), int(Invoice::PartlyPaid));
    // The sale has two lines but writes one item history row of type 2: the menu item is a service
    // item.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history where tran_type = 2")).toInt(), 1);

    // The stored sale is read back by its invoice id and again by its own id; both find it, and it
    // holds both lines.
    std::unique_ptr<EntityInvoiceFastFood> stored(sales()->getInvoiceFastFoodByInvoiceId(sale.getInvoice()->getId()));
    QVERIFY(stored);
    QCOMPARE(stored->getDetails().size(), 2);
    std::unique_ptr<EntityInvoiceFastFood> byId(sales()->findInvoiceFastFood(stored->getId()));
    QVERIFY(byId);
    QVERIFY2(sales()->deleteSales(stored->getInvoice()), qPrintable(sales()->errorString()));
    for (const QString &table :
         {QStringLiteral("invoice"), QStringLiteral("invoice_detail"), QStringLiteral("invoice_fast_food")})
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    // Deleting the sale also removes its stock history row.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history where tran_type = 2")).toInt(), 0);
}

void TestSalesBusiness::eachBillCountsAtMostItsTotal_data()
{
    // Bills of one order, each of pieces at 10,000 and paid as given; the
    // order holds exactly the pieces billed.
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<QList<int>>("paid");
    QTest::addColumn<int>("status");

    // Seven pieces come to 70,000 and are paid with 100,000. The 30,000 of change does not cover
    // the second bill's 20,000, so the order is partly paid.
    QTest::newRow("change on one bill pays no other")
        << QList<int> {7, 2} << QList<int> {100000, 0} << int(SalesOrder::PARTIALY_PAID);
    QTest::newRow("first paid, second unpaid")
        << QList<int> {2, 1} << QList<int> {20000, 0} << int(SalesOrder::PARTIALY_PAID);
    // The second bill, 20,000, is paid with 100,000, while the first, 70,000, is unpaid, so the
    // order is partly paid.
    QTest::newRow("change on the second, first unpaid")
        << QList<int> {7, 2} << QList<int> {0, 100000} << int(SalesOrder::PARTIALY_PAID);
    // 100,000 covers 70,000 and 20,000 covers 20,000, so both bills are paid and so is the order.
    QTest::newRow("both paid, one with change")
        << QList<int> {7, 2} << QList<int> {100000, 20000} << int(SalesOrder::PAID);
    QTest::newRow("nothing paid") << QList<int> {7, 2} << QList<int> {0, 0} << int(SalesOrder::UNPAID);
    // A single bill paid with change is simply paid.
    QTest::newRow("one bill paid with change") << QList<int> {7} << QList<int> {100000} << int(SalesOrder::PAID);
}

void TestSalesBusiness::eachBillCountsAtMostItsTotal()
{
    QFETCH(QList<int>, pieces);
    QFETCH(QList<int>, paid);
    QFETCH(int, status);

    // The order holds one line of all the pieces billed, for example 7 + 2 = 9.
    int ordered = 0;
    for (int each : pieces)
        ordered += each;
    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_menuItem, ordered}});
    for (int bill = 0; bill < pieces.size(); ++bill) {
        // Each bill is saved in turn, and each saves the order's status anew from all of its
        // bills.
        std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, pieces.at(bill), {paid.at(bill), 0});
        QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    }
    QCOMPARE(orderStatus(orderId), status);
}

void TestSalesBusiness::statusFollowsTheLines_data()
{
    // An order of two pieces billed on one bill paid as given; then the
    // waiter changes the order.
    QTest::addColumn<int>("paid");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("unbilled");

    // After full payment, an added line or an extra piece is on no bill, so the order drops to
    // partly paid. A note or one piece fewer leaves every piece billed, so it stays paid.
    QTest::newRow("paid, a line added") << 20000 << "add" << int(SalesOrder::PARTIALY_PAID) << true;
    QTest::newRow("paid, a piece more") << 20000 << "more" << int(SalesOrder::PARTIALY_PAID) << true;
    QTest::newRow("paid, a note") << 20000 << "note" << int(SalesOrder::PAID) << false;
    QTest::newRow("paid, a piece less") << 20000 << "less" << int(SalesOrder::PAID) << false;
    QTest::newRow("partly paid, a line added") << 5000 << "add" << int(SalesOrder::PARTIALY_PAID) << true;
    // An unpaid order stays unpaid when a line is added; its status does not move up to partly
    // paid.
    QTest::newRow("unpaid, a line added") << 0 << "add" << int(SalesOrder::UNPAID) << true;
}

void TestSalesBusiness::statusFollowsTheLines()
{
    QFETCH(int, paid);
    QFETCH(QString, change);
    QFETCH(int, status);
    QFETCH(bool, unbilled);

    // A second menu item, used for the added line.
    const int tea = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_menuItem, 2}});
    QVERIFY2(sales()->insertInvoice(newSale(orderId, 2, {paid, 0}).get()), qPrintable(sales()->errorString()));

    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
    EntityMakanDitempatDetail *rice = order->getDetails().first();
    // The change named by the row is made to the copy in hand before it is saved.
    if (change == QLatin1String("add"))
        SalesFixture::addLine<EntityMakanDitempatDetail>(order.get(), tea, 1);
    else if (change == QLatin1String("more"))
        rice->setQty(3);
    else if (change == QLatin1String("less"))
        rice->setQty(1);
    else
        rice->setDescription(QStringLiteral("no chili"));
    QVERIFY2(sales()->updateOrder(order.get()), qPrintable(sales()->errorString()));
    QCOMPARE(orderStatus(orderId), status);
    // The copy passed to updateOrder gets the new status as well.
    QCOMPARE(order->getStatus(), status);

    // The order as held stays current, and the table is ended only with
    // every piece on a bill.
    QCOMPARE(sales()->makanDitempatSelesai(order.get()), !unbilled);
    // The open list still shows the order whenever finishing was refused.
    if (unbilled) {
        QVERIFY(sales()->errorString().startsWith(QStringLiteral("Items of this order are on no invoice yet")));
        QVERIFY(!sales()->getMakanDitempatList(MakanDitempatFilter()).isEmpty());
    } else {
        QCOMPARE(orderStatus(orderId), int(SalesOrder::DONE));
    }
}

void TestSalesBusiness::takeAwayStatusFollowsTheLines()
{
    const int orderId = storeTakeAway();
    std::unique_ptr<EntityInvoiceBawaPulang> sale = newTakeAwaySale(orderId, {10000, 0});
    QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    QCOMPARE(takeAwayStatus(orderId), int(SalesOrder::PAID));

    // The order form stores a changed order waiting for its menu.
    std::unique_ptr<EntityBawaPulang> order(sales()->findOrderBawaPulang(orderId));
    // Two pieces, while the stored bill has only one.
    order->getDetails().first()->setQty(2);
    order->setStatus(SalesOrder::WAITING_FOR_MENU);
    QVERIFY2(sales()->updateOrder(order.get()), qPrintable(sales()->errorString()));
    // The business sets the status from the bill, not from the form's WAITING_FOR_MENU: one of two
    // pieces billed makes it partly paid.
    QCOMPARE(takeAwayStatus(orderId), int(SalesOrder::PARTIALY_PAID));
    QVERIFY(!sales()->bawaPulangSelesai(order.get()));
    // The refusal's error is cleared, so later failure messages show only their own errors.
    sales()->clearErrors();

    // Its bill again, with both pieces and paid in full, settles it.
    std::unique_ptr<EntityInvoiceBawaPulang> stored(sales()->getInvoiceByOrder(order.get()));
    // The bill is changed to two pieces: a line total of 20,000, a subtotal and grand total of
    // 20,000, and 20,000 paid.
    EntityInvoiceDetail *both = stored->getDetails().first();
    both->setQty(2);
    both->setTotal(new Money(both, 20000, QStringLiteral("Rp")));
    setPaid(stored->getInvoice(), {20000, 0});
    stored->getInvoice()->setSubtotal(new Money(stored->getInvoice(), 20000, QStringLiteral("Rp")));
    stored->getInvoice()->setGrandTotal(new Money(stored->getInvoice(), 20000, QStringLiteral("Rp")));
    QVERIFY2(sales()->updateInvoice(stored.get()), qPrintable(sales()->errorString()));
    QCOMPARE(takeAwayStatus(orderId), int(SalesOrder::PAID));
    QVERIFY2(sales()->bawaPulangSelesai(order.get()), qPrintable(sales()->errorString()));
}

void TestSalesBusiness::billOfAChangedOrderIsRefused_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("stored");

    QTest::newRow("nothing") << "" << true;
    QTest::newRow("a line added") << "line" << false;
    QTest::newRow("another bill stored") << "bill" << false;
    QTest::newRow("a bill deleted") << "delete" << false;
    QTest::newRow("the kitchen's status") << "kitchen" << true;
}

void TestSalesBusiness::billOfAChangedOrderIsRefused()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, stored);

    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_menuItem, 3}});
    // A one-piece bill that the rows store at different times.
    std::unique_ptr<EntityInvoiceMakanDitempat> other = newSale(orderId, 1, {10000, 0});
    // For "delete", the other bill is stored before the cashier's bill is made, so deleting it
    // afterwards counts as a change since then.
    if (meanwhile == QLatin1String("delete"))
        QVERIFY2(sales()->insertInvoice(other.get()), qPrintable(sales()->errorString()));
    // The cashier's bill, made from the order as it is now.
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(orderId, 2, {20000, 0});

    std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
    if (meanwhile == QLatin1String("line")) {
        SalesFixture::addLine<EntityMakanDitempatDetail>(order.get(), m_menuItem, 1);
        QVERIFY(sales()->updateOrder(order.get()));
    } else if (meanwhile == QLatin1String("bill")) {
        QVERIFY(sales()->insertInvoice(other.get()));
    } else if (meanwhile == QLatin1String("delete")) {
        QVERIFY(sales()->deleteSales(other->getInvoice()));
    } else if (meanwhile == QLatin1String("kitchen")) {
        QVERIFY(sales()->setKitchenStatus(order->getDetails().first(), QStringLiteral("Processed")));
    }
    // The count is taken after the change, so it already includes any bill stored meanwhile.
    const int invoices = billCount(orderId);

    // Another bill stored or deleted, or a line added, refuses the cashier's bill. A kitchen
    // status change does not.
    QCOMPARE(sales()->insertInvoice(sale.get()), stored);
    QCOMPARE(billCount(orderId), invoices + (stored ? 1 : 0));
    if (!stored) {
        QCOMPARE(sales()->errorString(),
                 QStringLiteral("The order has changed since this invoice was made from it. Close the invoice and "
                                "open it again to bill the order as it is now.\r\n"));
        QCOMPARE(sale->getId(), -9999);
        // No header holding the refused bill's 20,000 payment was stored.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice where amount_paid_amount = 20000"))
                     .toInt(),
                 0);
    }
}

void TestSalesBusiness::deletingABillOfAFinishedOrder_data()
{
    // Bills of pieces of an order of three, paid in full; the table is then
    // finished, or not, and the first bill deleted.
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("deleted");

    QTest::newRow("the only bill of a finished table") << QList<int> {3} << true << false;
    QTest::newRow("one of two bills of a finished table") << QList<int> {2, 1} << true << false;
    QTest::newRow("the only bill of an open table") << QList<int> {3} << false << true;
    QTest::newRow("a bill beside one of everything") << QList<int> {1, 3} << true << true;
}

void TestSalesBusiness::deletingABillOfAFinishedOrder()
{
    QFETCH(QList<int>, pieces);
    QFETCH(bool, finished);
    QFETCH(bool, deleted);

    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_menuItem, 3}});
    std::vector<std::unique_ptr<EntityInvoiceMakanDitempat>> bills;
    for (int each : pieces) {
        // Each bill is paid in full at 10,000 a piece.
        bills.push_back(newSale(orderId, each, {each * 10000, 0}));
        QVERIFY2(sales()->insertInvoice(bills.back().get()), qPrintable(sales()->errorString()));
    }
    if (finished)
        QVERIFY2(sales()->makanDitempatSelesai(bills.back()->getMakanDitempat()), qPrintable(sales()->errorString()));
    // The status before the delete, compared below when the delete is refused.
    const int before = orderStatus(orderId);

    // Deleting is refused only when the order is finished and its pieces would no longer all be on
    // bills. {2, 1} would leave 1 of 3 billed, while {1, 3} keeps all 3 on the second bill.
    QCOMPARE(sales()->deleteSales(bills.front()->getInvoice()), deleted);
    QCOMPARE(billCount(orderId), pieces.size() - (deleted ? 1 : 0));
    if (!deleted) {
        QCOMPARE(sales()->errorString(),
                 QStringLiteral("This invoice belongs to a finished order whose items would then be on no invoice. "
                                "Change the invoice instead of deleting it.\r\n"));
        QCOMPARE(orderStatus(orderId), before);
        // Each bill has one line, so the number of detail rows equals the number of bills.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_detail")).toInt(), pieces.size());
    }
    // A finished order stays finished.
    if (finished)
        QCOMPARE(orderStatus(orderId), int(SalesOrder::DONE));

    // The take-away order's only bill likewise.
    if (pieces.size() == 1 && finished) {
        const int takeAway = storeTakeAway();
        std::unique_ptr<EntityInvoiceBawaPulang> sale = newTakeAwaySale(takeAway, {10000, 0});
        QVERIFY(sales()->insertInvoice(sale.get()));
        QVERIFY(sales()->bawaPulangSelesai(sale->getBawaPulang()));
        QVERIFY(!sales()->deleteSales(sale->getInvoice()));
        QVERIFY(sales()->errorString().startsWith(QStringLiteral("This invoice belongs to a finished order")));
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select count(*) from invoice_bawa_pulang where bawa_pulang_id = %1").arg(takeAway))
                     .toInt(),
                 1);
    }
}

// QTEST_MAIN gives the program its main, which runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSalesBusiness)
#include "tst_salesbusiness.moc"
