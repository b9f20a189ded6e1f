/*
 * Exercises the purchase-order business object and its mapper against a real database that init()
 * creates fresh for each test and cleanup() drops. The tests cover number drawing on insert,
 * saving and removing lines, refusal of bad lines and order figures, and the quantities still to
 * come as purchases are received. They also cover the supplier being kept while purchases refer to
 * an order, two terminals saving at once, clearing all transactions, and filtered searches. The
 * anonymous-namespace helpers reach the registry's business object, run single-value queries,
 * reload an order by id and build a purchase received against an order.
 */
#include "appcontext.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "dialogpurchaseorder.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitypermission.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "itemsfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchaseorderfilter.h"
#include "purchasingfixture.h"
#include "purchasingforms.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "twoterminals.h"

#include <QtTest>

#include <functional>
#include <memory>

using PurchasingFixture::newOrder;

namespace {

// Returns the registry's business object; every test goes through this one object, so its error
// list carries over between calls until cleanup() clears it.
BusinessPurchaseOrder *orders()
{
    return PosBusinessRegistry::instance()->getPurchaseOrder();
}

// Runs a one-value query such as a count, a next_id or a version, and hands back the value as int.
int scalarInt(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

std::unique_ptr<EntityPurchaseOrder> reload(int id)
{
    // Reads the stored order back by id through find(), so a check sees what reached the database
    // rather than the in-memory entity; the caller owns the result, and a null from find() gives
    // an empty pointer.
    return std::unique_ptr<EntityPurchaseOrder>(static_cast<EntityPurchaseOrder *>(orders()->find(id)));
}

QDateTime at(int day, int hour = 9, int minute = 0)
{
    // A timestamp on the given day of the one month the tests use, at 09:00 unless an hour and
    // minute are given; search() passes them to put orders at the very edges of a day.
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute));
}

// An unsaved purchase of S1 receiving the order's first line whole: through
// the order and its line, or through its line only.
std::unique_ptr<EntityAcquisition> receiving(EntityPurchaseOrder *order, int itemId, bool throughOrder = true)
{
    // Five of the item, the quantity each caller orders, so the purchase takes the whole first
    // line.
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 4), {{itemId, 5}});
    // With throughOrder false only the line points at the order, the case
    // supplierKeptWhileReceived runs as "line".
    if (throughOrder) {
        purchase->setIsApplyToPurchaseOrder(true);
        purchase->setPurchaseOrderId(order->getId());
    }
    // The order must already be inserted, or its first line has no stored id to point at.
    purchase->getDetails().at(0)->setPurchaseOrderDetailId(order->getDetails().at(0)->getId());
    return purchase;
}

}

// Purchase orders stored through their mapper and business object on the
// real database: numbers, lines, removal, the supplier that purchases
// received against an order keep it to, and the searches.
class TestPurchaseOrders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newOrderStartsEmpty();
    void permissions();
    void insertDrawsNumber();
    void presetNumberReplaced();
    void failedLineLeavesNothing();
    void updateSavesChangedNewAndRemovedLines();
    void badLinesRefused_data();
    void badLinesRefused();
    void badFiguresRefused_data();
    void badFiguresRefused();
    void receivedOverSeveralDeliveries();
    void removeRefusedWhileReceived();
    void removedLineReceivedAgainstRefused();
    void supplierKeptWhileReceived_data();
    void supplierKeptWhileReceived();
    void supplierKeptInTheForm_data();
    void supplierKeptInTheForm();
    void supplierChangeAndReceivingAtOnce_data();
    void supplierChangeAndReceivingAtOnce();
    void removeTakesStoredLines();
    void removeOfChangedOrderRefused();
    void clearTransactions();
    void openOrdersOfSupplier();
    void search_data();
    void search();

private:
    // Id of RICE, stored by init(); -1 until then.
    int m_item = -1;
    // Id of OIL, stored by init() next to RICE.
    int m_other = -1;
};

void TestPurchaseOrders::initTestCase()
{
    // Runs once for the whole run, before any test database exists.
    PurchasingFixture::registerModules();
}

void TestPurchaseOrders::init()
{
    // A new empty database per test, so every count of zero and every first PO number below holds
    // regardless of test order.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PurchasingFixture::createTables());
    m_item = StockFixture::storeItem(QStringLiteral("RICE"));
    m_other = StockFixture::storeItem(QStringLiteral("OIL"));
    QVERIFY(m_item > 0 && m_other > 0);
}

void TestPurchaseOrders::cleanup()
{
    // Errors from a refused save would otherwise show in the next test's hasErrors() and
    // errorString(), since the business object outlives the test.
    orders()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestPurchaseOrders::newOrderStartsEmpty()
{
    EntityPurchaseOrder order;
    // -9999 is the id a new order carries; failedLineLeavesNothing checks that a rolled-back
    // insert puts it back.
    QCOMPARE(order.getId(), -9999);
    QVERIFY(order.getNo().isEmpty());
    QCOMPARE(order.getStatus(), 0);
    QVERIFY(!order.getSupplier() && !order.getBank());
    QCOMPARE(order.getGrandTotal()->getRawAmount(), qint64(0));
    QCOMPARE(order.getDeposit()->getRawAmount(), qint64(0));
    QCOMPARE(EntityPurchaseOrder::getKeyName(), QStringLiteral("PO"));
    // 0 and 7 count as open while CANCELED and CLOSED do not; openOrdersOfSupplier relies on this
    // over statuses 0 to 7.
    QVERIFY(EntityPurchaseOrder::isOpen(0) && EntityPurchaseOrder::isOpen(7));
    QVERIFY(!EntityPurchaseOrder::isOpen(EntityPurchaseOrder::CANCELED));
    QVERIFY(!EntityPurchaseOrder::isOpen(EntityPurchaseOrder::CLOSED));

    // QPointer turns null when its object is deleted, which shows what the holder's destructor
    // took with it.
    QPointer<EntityPurchaseOrderDetail> current = new EntityPurchaseOrderDetail;
    QPointer<EntityPurchaseOrderDetail> removed = new EntityPurchaseOrderDetail;
    {
        EntityPurchaseOrder holder;
        holder.setDetails({current});
        holder.setDeletedDetails({removed});
    }
    // The current line outlives the order but the deleted one does not, so the test frees the
    // current line itself at the end.
    QVERIFY(current);
    QVERIFY(!removed);
    delete current;
}

void TestPurchaseOrders::permissions()
{
    // Both business objects are checked the same way: six entries whose keys equal their positions
    // and whose names run Insert, Update, Delete for the header, then for the detail.
    for (HYXBusinessLogic *business :
         {static_cast<HYXBusinessLogic *>(orders()),
          static_cast<HYXBusinessLogic *>(PosBusinessRegistry::instance()->getPurchases())}) {
        // The caller owns the list and its entries; the entries are freed with qDeleteAll before
        // the unique_ptr frees the list.
        std::unique_ptr<QList<EntityPermission *>> list(business->permissions());
        QStringList names;
        for (int i = 0; i < list->size(); ++i) {
            QCOMPARE(list->at(i)->getPermissionKey(), i);
            names.append(list->at(i)->getPermissionName());
        }
        qDeleteAll(*list);
        if (business == orders())
            QCOMPARE(names,
                     (QStringList {QStringLiteral("Insert PO"), QStringLiteral("Update PO"),
                                   QStringLiteral("Delete PO"), QStringLiteral("Insert PO Detail"),
                                   QStringLiteral("Update PO Detail"), QStringLiteral("Delete PO Detail")}));
        else
            QCOMPARE(names,
                     (QStringList {QStringLiteral("Insert Purchases"), QStringLiteral("Update Purchases"),
                                   QStringLiteral("Delete Purchases"), QStringLiteral("Insert Purchases Detail"),
                                   QStringLiteral("Update Purchases Detail"),
                                   QStringLiteral("Delete Purchases Detail")}));
    }
}

void TestPurchaseOrders::insertDrawsNumber()
{
    // RICE appears on two lines, so one item may be ordered on more than one line.
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}, {m_other, 2}, {m_item, 1}});
    QVERIFY2(orders()->insert(order.get()), qPrintable(orders()->errorString()));
    // The number is drawn at insert; in a fresh database the first draw is 1.
    QCOMPARE(order->getNo(), PurchasingFixture::number(QStringLiteral("PO"), 1));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from purchase_order_detail where purchase_order_id = %1")
                           .arg(order->getId())),
             3);
    // Ordering moves no stock.
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 0);

    auto stored = reload(order->getId());
    QVERIFY(stored);
    QCOMPARE(stored->getDetails().size(), 3);
    QCOMPARE(stored->getDetails().at(0)->getItem()->getKode(), QStringLiteral("RICE"));
    QCOMPARE(stored->getDetails().at(1)->getTotalPrice()->getRawAmount(), qint64(20000));
    QCOMPARE(stored->getSupplier()->getKode(), QStringLiteral("S1"));
    QCOMPARE(stored->getDate(), at(2));
    QVERIFY(!stored->getBank());
    // findByNo loads the lines as well, unlike findOpenBySupplierId and findAll, whose results
    // carry none.
    std::unique_ptr<EntityPurchaseOrder> byNo(orders()->findByNo(order->getNo()));
    QVERIFY(byNo);
    QCOMPARE(byNo->getDetails().size(), 3);
    // An unknown number gives null, checked through a temporary unique_ptr so nothing leaks.
    QVERIFY(!std::unique_ptr<EntityPurchaseOrder>(orders()->findByNo(QStringLiteral("PO-NONE"))));
    QVERIFY(!orders()->hasErrors());
}

void TestPurchaseOrders::presetNumberReplaced()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    // A number already set on a new order does not survive: insert draws one anyway and the
    // counter still moves.
    order->setNo(QStringLiteral("PO-OLD-3"));
    QVERIFY2(orders()->insert(order.get()), qPrintable(orders()->errorString()));
    QCOMPARE(order->getNo(), PurchasingFixture::number(QStringLiteral("PO"), 1));
    // One draw leaves the counter at 2.
    QCOMPARE(scalarInt(QStringLiteral("select next_id from keytable where key_name = 'PO'")), 2);
    auto twin = newOrder(QStringLiteral("S1"), at(2), {{m_item, 1}});
    // Copying a stored order's number is overwritten too, with the next draw, 2.
    twin->setNo(order->getNo());
    QVERIFY2(orders()->insert(twin.get()), qPrintable(orders()->errorString()));
    QCOMPARE(twin->getNo(), PurchasingFixture::number(QStringLiteral("PO"), 2));
    // Two orders never share a number, whatever wrote it.
    QVERIFY(!TestDatabase::exec(
        QStringLiteral("update purchase_order set no = '%1' where id = %2").arg(order->getNo()).arg(twin->getId())));
}

void TestPurchaseOrders::failedLineLeavesNothing()
{
    // The middle line names an id no stored item has, so its detail insert fails after the header
    // and the RICE line were written.
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}, {999999, 1}, {m_other, 2}});
    QVERIFY(!orders()->insert(order.get()));
    const QString error = orders()->errorString();
    QVERIFY2(error.contains(QStringLiteral("error: insert PO detail failed")), qPrintable(error));
    // Header, lines and the counter draw are all undone together.
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 0);
    QCOMPARE(scalarInt(QStringLiteral("select next_id from keytable where key_name = 'PO'")), 1);
    // The entity's id and number are reset as well, so the same object can be inserted again as
    // new.
    QCOMPARE(order->getId(), -9999);
    QVERIFY(order->getNo().isEmpty());
    // Pointing the bad line at OIL lets the retry pass, and it still draws 1 because the failed
    // draw was rolled back.
    order->getDetails().at(1)->getItem()->setId(m_other);
    QVERIFY2(orders()->insert(order.get()), qPrintable(orders()->errorString()));
    QCOMPARE(order->getNo(), PurchasingFixture::number(QStringLiteral("PO"), 1));
}

void TestPurchaseOrders::updateSavesChangedNewAndRemovedLines()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}, {m_other, 2}});
    QVERIFY(orders()->insert(order.get()));
    const QString no = order->getNo();
    // A copy of the list; editing it changes the order only once it goes back through
    // setDetails().
    QList<EntityPurchaseOrderDetail *> lines = order->getDetails();
    lines.at(0)->setJumlah(9);
    // The stored OIL line leaves the list and goes to the deleted list, so update must remove its
    // row.
    EntityPurchaseOrderDetail *removed = lines.takeAt(1);
    const int removedId = removed->getId();
    // Lines of another unsaved order: the first joins this order as new, the second goes only to
    // the deleted list, so deleting a line that was never stored must not make the update fail.
    auto extra = newOrder(QStringLiteral("S1"), at(2), {{m_other, 4}, {m_other, 6}});
    EntityPurchaseOrderDetail *added = extra->getDetails().at(0);
    EntityPurchaseOrderDetail *neverStored = extra->getDetails().at(1);
    lines.append(added);
    order->setDetails(lines);
    order->setDeletedDetails({removed, neverStored});
    order->setStatus(EntityPurchaseOrder::RELEASED);
    // Totals are summed again because a save compares the sub total and grand total with the
    // lines, as badFiguresRefused shows.
    PurchasingFixture::sumTotals(order.get());
    QVERIFY2(orders()->update(order.get()), qPrintable(orders()->errorString()));
    // Update keeps the number drawn at insert.
    QCOMPARE(order->getNo(), no);
    auto stored = reload(order->getId());
    QCOMPARE(stored->getStatus(), int(EntityPurchaseOrder::RELEASED));
    QCOMPARE(stored->getDetails().size(), 2);
    // The changed quantity of the kept line was written, and the new line came after it.
    QCOMPARE(stored->getDetails().at(0)->getJumlah(), 9);
    QCOMPARE(stored->getDetails().at(1)->getJumlah(), 4);
    // The added line was tied to this order when saved, though it was made on another.
    QCOMPARE(stored->getDetails().at(1)->getPurchaseOrderId(), order->getId());
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from purchase_order_detail where id = %1").arg(removedId)), 0);
    // A second update of the very same object, deleted list still set, must pass as well.
    QVERIFY2(orders()->update(order.get()), qPrintable(orders()->errorString()));
}

void TestPurchaseOrders::badLinesRefused_data()
{
    QTest::addColumn<int>("qty");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("message");

    // Errors are matched as substrings, so the quantity rows stop before the upper limit, which
    // these rows do not fix.
    QTest::newRow("none ordered") << 0 << 1250.0 << 0.0
                                  << QStringLiteral("The quantity of RICE must be a whole number from 1 to ");
    QTest::newRow("negative quantity") << -3 << 1250.0 << 0.0
                                       << QStringLiteral("The quantity of RICE must be a whole number from 1 to ");
    // The refused value is echoed as given, -5 with no thousands formatting.
    QTest::newRow("negative price") << 1 << -5.0 << 0.0
                                    << QStringLiteral("The price of RICE must be an amount of 0 or more, not -5");
    QTest::newRow("negative discount") << 4 << 1250.0 << -10.0
                                       << QStringLiteral(
                                              "The discount of RICE must be an amount of 0 or more, not -10");
    // 10 × 1250 = 12500, shown as 12.500 with a dot between thousands; a discount of 50000 is more
    // than that.
    QTest::newRow("discount above price x quantity")
        << 10 << 1250.0 << 50000.0
        << QStringLiteral("The discount of RICE (50.000) cannot be more than the 12.500 it is taken off.");
}

void TestPurchaseOrders::badLinesRefused()
{
    QFETCH(int, qty);
    QFETCH(double, price);
    QFETCH(double, discount);
    QFETCH(QString, message);

    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, qty}});
    EntityPurchaseOrderDetail *line = order->getDetails().at(0);
    // The code the error message names.
    line->getItem()->setKode(QStringLiteral("RICE"));
    // Price and discount are made with the line as parent, so they go when the line goes.
    line->setPrice(new Money(line, price, QStringLiteral("Rp")));
    line->setDiscount(new Money(line, discount, QStringLiteral("Rp")));
    QVERIFY(!orders()->insert(order.get()));
    QString error = orders()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    // The refused insert left no header row behind.
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order")), 0);

    // The same bad line must be refused on update too, added to an order that was stored valid.
    auto stored = newOrder(QStringLiteral("S1"), at(2), {{m_other, 1}});
    QVERIFY2(orders()->insert(stored.get()), qPrintable(orders()->errorString()));
    // Given to the stored order before it joins that order's lines.
    line->setParent(stored.get());
    stored->setDetails(stored->getDetails() << line);
    QVERIFY(!orders()->update(stored.get()));
    error = orders()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    // Only the valid order's own line is stored; the refused update wrote none.
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 1);
}

// An order's figures a form refuses are refused without one: a discount of
// 200 % (a grand total of -145), a deposit of -50 or above the total.
void TestPurchaseOrders::badFiguresRefused_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");

    // Each figure is named as PurchasingFixture::setFigure takes it; every other figure stays as
    // newOrder left it.
    QTest::newRow("discount 200 %") << "DiscountPercentage" << 200.0
                                    << "The discount percentage must be a number from 0 to 100, not 200.";
    QTest::newRow("tax percentage above 100")
        << "TaxPercentage" << 100.5 << "The tax percentage must be a number from 0 to 100, not 100.5.";
    QTest::newRow("negative grand total")
        << "GrandTotal" << -145.0 << "The grand total must be an amount of 0 or more, not -145.";
    QTest::newRow("negative deposit") << "Deposit" << -50.0 << "The deposit must be an amount of 0 or more, not -50.";
    // Five RICE make a grand total of 50.000, so 50.001 is one more than the deposit may be.
    QTest::newRow("deposit above the total")
        << "Deposit" << 50001.0 << "The deposit (50.001) cannot be more than the grand total (50.000).";
    QTest::newRow("discount above the subtotal") << "Discount" << 50001.0 << "cannot be more than the 50.000";
    QTest::newRow("negative tax") << "Tax" << -1.0 << "The tax must be an amount of 0 or more, not -1.";
    // With no discount or tax the grand total must equal the sub total, 50.000.
    QTest::newRow("grand total of 5,000 on lines of 50,000")
        << "GrandTotal" << 5000.0
        << "The grand total (5.000) must be 50.000, the sub total less the discount plus the tax.";
    // The sub total must equal the sum of the lines, 50.000 for five RICE.
    QTest::newRow("sub total of 90,000 on lines of 50,000")
        << "SubTotal" << 90000.0 << "The sub total (90.000) must be 50.000, the sum of its lines.";
}

void TestPurchaseOrders::badFiguresRefused()
{
    QFETCH(QString, figure);
    QFETCH(double, value);
    QFETCH(QString, message);

    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    PurchasingFixture::setFigure(order.get(), figure, value);
    // Refused on insert before anything is written, as the header count shows.
    QVERIFY(!orders()->insert(order.get()));
    QString error = orders()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order")), 0);

    // A second, valid order, stored and then given the same bad figure, so update is checked the
    // same way.
    auto stored = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    QVERIFY2(orders()->insert(stored.get()), qPrintable(orders()->errorString()));
    PurchasingFixture::setFigure(stored.get(), figure, value);
    QVERIFY(!orders()->update(stored.get()));
    error = orders()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    // The refused update left the stored version at 1, the value after insert.
    QCOMPARE(scalarInt(QStringLiteral("select version from purchase_order")), 1);
}

// 10 and 20 ordered, received over two purchases: what is still to come of
// each line is what the other purchases left, the order is offered until
// all of it came and counts as received only then; more than ordered is
// taken.
void TestPurchaseOrders::receivedOverSeveralDeliveries()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 10}, {m_other, 20}});
    QVERIFY(orders()->insert(order.get()));
    const int rice = order->getDetails().at(0)->getId();
    const int oil = order->getDetails().at(1)->getId();
    const int supplier = ItemsFixture::idOf(QStringLiteral("supplier"), QStringLiteral("S1"));
    // True only when the supplier's open orders, with the given purchase's receipts left out, are
    // exactly this one order.
    const auto offered = [&](int exceptPurchase) {
        const QList<EntityPurchaseOrder *> open = orders()->findOpenBySupplierId(supplier, exceptPurchase);
        const bool found = open.size() == 1 && open.constFirst()->getId() == order->getId();
        qDeleteAll(open);
        return found;
    };
    // qty of RICE, qty of OIL (0: the line left out of the delivery).
    const auto receive = [&](int riceQty, int oilQty) {
        QList<PurchasingFixture::Line> lines;
        if (riceQty)
            lines << PurchasingFixture::Line {m_item, riceQty};
        if (oilQty)
            lines << PurchasingFixture::Line {m_other, oilQty};
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 4), lines);
        // Only the order id is set, not the apply flag; each line points at the order line of its
        // item.
        purchase->setPurchaseOrderId(order->getId());
        for (EntityAcquisitionDetail *line : purchase->getDetails())
            line->setPurchaseOrderDetailId(line->getItem()->getId() == m_item ? rice : oil);
        // The stored purchase's id, or -1 when the purchase is refused.
        return PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()) ? purchase->getId() : -1;
    };
    // NoValue leaves no purchase out; before any receipt every line has its whole quantity to
    // come.
    QCOMPARE(orders()->stillToCome(order->getId(), HYXEntity::NoValue), (QHash<int, int> {{rice, 10}, {oil, 20}}));

    const int first = receive(6, 0);
    QVERIFY(first > 0);
    // 10 - 6 leaves 4 RICE; OIL was not in this delivery.
    QCOMPARE(orders()->stillToCome(order->getId(), HYXEntity::NoValue), (QHash<int, int> {{rice, 4}, {oil, 20}}));
    // The purchase itself counts as still to come while it is changed.
    QCOMPARE(orders()->stillToCome(order->getId(), first), (QHash<int, int> {{rice, 10}, {oil, 20}}));
    // Not received while any line still has some to come, here 4 RICE and 20 OIL.
    QVERIFY(!orders()->isFullyReceived(order->getId()));
    QVERIFY(offered(HYXEntity::NoValue));

    // 5 more RICE makes 11 against 10 ordered, and 20 OIL closes that line.
    const int second = receive(5, 20);
    QVERIFY(second > 0);
    // The over-delivery shows as -1 rather than being cut to 0.
    QCOMPARE(orders()->stillToCome(order->getId(), HYXEntity::NoValue), (QHash<int, int> {{rice, -1}, {oil, 0}}));
    // Counts as fully received with -1 and 0 left.
    QVERIFY(orders()->isFullyReceived(order->getId()));
    QVERIFY(!offered(HYXEntity::NoValue));
    // Leaving out the second purchase puts its 5 RICE and 20 OIL back, so that purchase can still
    // pick the order while it is changed.
    QVERIFY(offered(second));
    QVERIFY(!orders()->hasErrors());
}

void TestPurchaseOrders::removeRefusedWhileReceived()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    QVERIFY(orders()->insert(order.get()));
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 4), {{m_item, 5}});
    purchase->setPurchaseOrderId(order->getId());
    purchase->getDetails().at(0)->setPurchaseOrderDetailId(order->getDetails().at(0)->getId());
    QVERIFY2(PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()),
             qPrintable(PosBusinessRegistry::instance()->getPurchases()->errorString()));

    // isPurchased returns a purchase received against the order, or null, and the caller owns it.
    std::unique_ptr<EntityAcquisition> received(orders()->isPurchased(order->getId()));
    QVERIFY(received);
    QCOMPARE(received->getId(), purchase->getId());
    // The purchase is linked only through its order id and line id, with no apply flag, and still
    // blocks the removal.
    QVERIFY(!orders()->remove(order.get()));
    // The whole message is compared, trailing CR LF included.
    QCOMPARE(orders()->errorString(),
             QStringLiteral("There is already purchase transaction using this PO, please delete it first: "
                            "Purchase No: %1\r\n")
                 .arg(purchase->getNo()));
    // The refused removal left the header and its line stored.
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 1);
}

// A line that goods were received against stays with its order: taking it
// off is refused before the database would refuse it, naming the purchase
// and the line's item; a line nothing came of may go.
void TestPurchaseOrders::removedLineReceivedAgainstRefused()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}, {m_other, 2}});
    QVERIFY(orders()->insert(order.get()));
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 4), {{m_item, 3}});
    purchase->setPurchaseOrderId(order->getId());
    purchase->getDetails().at(0)->setPurchaseOrderDetailId(order->getDetails().at(0)->getId());
    QVERIFY2(PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()),
             qPrintable(PosBusinessRegistry::instance()->getPurchases()->errorString()));

    const QList<EntityPurchaseOrderDetail *> lines = order->getDetails();
    // RICE, of which 3 came, moves to the deleted list while OIL stays.
    order->setDetails({lines.at(1)});
    order->setDeletedDetails({lines.at(0)});
    PurchasingFixture::sumTotals(order.get());
    // Refused even though OIL is kept and the totals are summed again for it.
    QVERIFY(!orders()->update(order.get()));
    QCOMPARE(orders()->errorString(),
             QStringLiteral("The line of RICE cannot be deleted: purchase %1 received goods against it. Take the line "
                            "off that purchase first.\r\n")
                 .arg(purchase->getNo()));
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 2);
    // Refused before anything was written: the version is still 1.
    QCOMPARE(reload(order->getId())->getVersion(), 1);

    // The line of which nothing came goes.
    order->setDetails({lines.at(0)});
    order->setDeletedDetails({lines.at(1)});
    // Totals summed again for the RICE line that stays.
    PurchasingFixture::sumTotals(order.get());
    QVERIFY2(orders()->update(order.get()), qPrintable(orders()->errorString()));
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 1);
}

void TestPurchaseOrders::supplierKeptWhileReceived_data()
{
    QTest::addColumn<QString>("received");
    // An empty value stores no purchase; "order" links it through the order and its line, "line"
    // only through the line.
    QTest::newRow("nothing received") << "";
    QTest::newRow("a purchase received against it") << "order";
    QTest::newRow("a purchase line received against its line") << "line";
}

// An order of S1 changes to S2: refused, naming the purchases of S1 that
// were received against it, while there is one; nothing changes.
void TestPurchaseOrders::supplierKeptWhileReceived()
{
    QFETCH(QString, received);

    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    QVERIFY(orders()->insert(order.get()));
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    // The purchase is built in every row but stored only when something is received.
    auto purchase = receiving(order.get(), m_item, received == QLatin1String("order"));
    if (!received.isEmpty())
        QVERIFY2(purchases->insert(purchase.get()), qPrintable(purchases->errorString()));
    auto stored = reload(order->getId());
    // A stub supplier S2, parented to the reloaded order.
    stored->setSupplier(PurchasingFixture::supplierStub(QStringLiteral("S2"), stored.get()));
    const bool changed = orders()->update(stored.get());
    const QString error = orders()->errorString();
    if (received.isEmpty()) {
        QVERIFY2(changed, qPrintable(error));
        // Without any purchase the change to S2 goes through.
        QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("purchase_order"), order->getId()),
                 QStringLiteral("S2"));
        return;
    }
    QVERIFY(!changed);
    // Both links, through the order or only through a line, give the same refusal naming the order
    // and the purchase.
    QVERIFY2(error.contains(QStringLiteral("The supplier of purchase order %1 cannot be changed, as these purchases "
                                           "of its supplier were received against it: %2.")
                                .arg(order->getNo(), purchase->getNo())),
             qPrintable(error));
    QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("purchase_order"), order->getId()), QStringLiteral("S1"));
    // The refusal touched no row: the version is still 1.
    QCOMPARE(scalarInt(QStringLiteral("select version from purchase_order")), 1);
}

void TestPurchaseOrders::supplierKeptInTheForm_data()
{
    QTest::addColumn<bool>("received");
    QTest::newRow("nothing received") << false;
    QTest::newRow("a purchase received against it") << true;
}

// The clerk picks S2 in the order form: with a purchase of S1 received
// against the order the form says so and shows S1 again, and OK keeps S1;
// without, the order is saved for S2.
void TestPurchaseOrders::supplierKeptInTheForm()
{
    QFETCH(bool, received);

    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    QVERIFY(orders()->insert(order.get()));
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    // Built through the order in both rows, stored only when received.
    auto purchase = receiving(order.get(), m_item);
    if (received)
        QVERIFY2(purchases->insert(purchase.get()), qPrintable(purchases->errorString()));
    // On the accounts-payable account, as the form stores an order.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update purchase_order set bank_id = (select id from bank where kode = '2000')")));
    // The form gets the order as loaded by its number.
    DialogPurchaseOrder form;
    form.setEntity(orders()->findByNo(order->getNo()));
    form.show();
    Form::activate(&form);
    // Records the message boxes shown while it lives; the rows check its texts and count.
    MessageBoxAnswers answers;
    // Picks S2 through the supplier look-up, as a clerk would.
    PurchasingForms::lookUp(&form, "txtSupplier", QStringLiteral("S2"));
    if (received) {
        QCOMPARE(answers.texts(),
                 QStringList {QStringLiteral("Warning: The supplier of purchase order %1 cannot be changed, as these "
                                             "purchases of its supplier were received against it: %2.")
                                  .arg(order->getNo(), purchase->getNo())});
        // The form puts S1 back in both the code and the name field.
        QCOMPARE(Form::text(&form, "txtSupplier"), QStringLiteral("S1"));
        QCOMPARE(Form::text(&form, "txtSupplierName"), QStringLiteral("Supplier One"));
    } else {
        QCOMPARE(answers.count(), 0);
        // No warning, and the form shows S2's name.
        QCOMPARE(Form::text(&form, "txtSupplierName"), QStringLiteral("Supplier Two"));
    }
    // OK saves the order shown, with S1 or S2.
    Form::press(&form, QDialogButtonBox::Ok);
    // OK closes the form only when it saved; any messages collected are shown if it did not.
    QVERIFY2(!form.isVisible(), qPrintable(answers.texts().join(QLatin1Char('\n'))));
    QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("purchase_order"), order->getId()),
             received ? QStringLiteral("S1") : QStringLiteral("S2"));
}

void TestPurchaseOrders::supplierChangeAndReceivingAtOnce_data()
{
    QTest::addColumn<bool>("changeFirst");
    QTest::newRow("the order changed to S2 first") << true;
    QTest::newRow("S1's purchase received first") << false;
}

// One terminal changes an order of S1 to S2 while another receives S1's
// purchase against it: the one that waits for the other's lock on the
// order sees what it stored and is refused, so the purchase and its order
// stay one supplier's.
void TestPurchaseOrders::supplierChangeAndReceivingAtOnce()
{
    QFETCH(bool, changeFirst);

    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    QVERIFY(orders()->insert(order.get()));
    // A second copy of the order to change to S2, while order itself stays S1 for building the
    // purchase.
    auto changed = reload(order->getId());
    // Its own, so that it can go to the other terminal's thread.
    changed->setParent(nullptr);
    // The stub is parented to the copy, so it travels with it.
    changed->setSupplier(PurchasingFixture::supplierStub(QStringLiteral("S2"), changed.get()));
    auto purchase = receiving(order.get(), m_item);
    // Each saves through its own business object, on the terminal it runs on.
    PosMapperRegistry *mappers = PosMapperRegistry::instance();
    const std::function<bool(QString *)> change = [&](QString *errors) {
        // Built here on the registry's shared mappers, so each save keeps its own errors apart
        // from the registry's business object.
        BusinessPurchaseOrder business(nullptr, mappers->getPurchaseOrder(), mappers->getAcquisition());
        const bool ok = business.update(changed.get());
        *errors = business.errorString();
        return ok;
    };
    const std::function<bool(QString *)> receive = [&](QString *errors) {
        BusinessPurchases business(nullptr, mappers->getAcquisition());
        const bool ok = business.insert(purchase.get());
        *errors = business.errorString();
        return ok;
    };
    // Set by the second save; the test needs it false.
    bool secondStored = true;
    QString errors;
    // The first save is passed with the entity it stores and the second runs as the lambda; the
    // outcome reports whether the first stored and committed and whether the second waited for it.
    const TwoTerminals::AtOnce outcome =
        TwoTerminals::saveAtOnce(changeFirst ? change : receive,
                                 changeFirst ? static_cast<QObject *>(changed.get()) : purchase.get(),
                                 [&] { secondStored = (changeFirst ? receive : change)(&errors); });
    QVERIFY2(outcome.theirsStored, qPrintable(outcome.theirErrors));
    QVERIFY(outcome.theirsCommitted);
    QVERIFY(outcome.waitedForTheirs);
    QVERIFY2(!secondStored, "both were stored");
    // Each order of events has its own refusal: a purchase of S1 against an order now of S2, or
    // changing the supplier of an order S1's purchase was received against.
    const QString refusal = changeFirst
        ? QStringLiteral("Purchase order %1 is of another supplier than S1.").arg(order->getNo())
        : QStringLiteral("The supplier of purchase order %1 cannot be changed").arg(order->getNo());
    QVERIFY2(errors.contains(refusal), qPrintable(errors));
    QCOMPARE(PurchasingFixture::storedSupplier(QStringLiteral("purchase_order"), order->getId()),
             changeFirst ? QStringLiteral("S2") : QStringLiteral("S1"));
    // The purchase is stored only when it won the race.
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), changeFirst ? 0 : 1);
}

void TestPurchaseOrders::removeTakesStoredLines()
{
    // An order whose line must survive, so removal takes only the removed order's lines.
    auto kept = newOrder(QStringLiteral("S1"), at(1), {{m_item, 1}});
    QVERIFY(orders()->insert(kept.get()));
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}, {m_other, 2}});
    QVERIFY(orders()->insert(order.get()));
    QVERIFY(!std::unique_ptr<EntityAcquisition>(orders()->isPurchased(order->getId())));
    // With the in-memory lines emptied both stored lines still go, so remove goes by what is
    // stored.
    order->setDetails({});
    QVERIFY2(orders()->remove(order.get()), qPrintable(orders()->errorString()));
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 1);
}

void TestPurchaseOrders::removeOfChangedOrderRefused()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}, {m_other, 2}});
    QVERIFY(orders()->insert(order.get()));
    // Raising the stored version leaves the entity's version stale, so remove is refused and both
    // lines stay.
    QVERIFY(TestDatabase::exec(QStringLiteral("update purchase_order set version = version + 1")));
    QVERIFY(!orders()->remove(order.get()));
    QVERIFY(!orders()->errorString().isEmpty());
    QCOMPARE(ItemsFixture::count(QStringLiteral("purchase_order_detail")), 2);
}

void TestPurchaseOrders::clearTransactions()
{
    auto order = newOrder(QStringLiteral("S1"), at(2), {{m_item, 5}});
    QVERIFY(orders()->insert(order.get()));
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 4), {{m_item, 5}});
    // Linked by order id only, with no line link.
    purchase->setPurchaseOrderId(order->getId());
    QVERIFY(PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()));
    // A stock-card row for RICE on a day before the purchase; it is the one row left afterwards.
    QVERIFY(StockFixture::movement(m_item, QDate(2025, 3, 3), 3, 1, 0, 0));
    // Empties orders, their lines, purchases and their lines in one call.
    QVERIFY2(orders()->clearTransactions(), qPrintable(orders()->errorString()));
    for (const QString &table : {QStringLiteral("purchase_order"), QStringLiteral("purchase_order_detail"),
                                 QStringLiteral("acquisition"), QStringLiteral("acquisition_detail")})
        QCOMPARE(ItemsFixture::count(table), 0);
    // The purchases that went with the orders took their stock-card rows.
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 1);
}

void TestPurchaseOrders::openOrdersOfSupplier()
{
    QList<int> open;
    // One order per status 0 to 7, each on its own day, so insert order and date order agree.
    for (int status = 0; status <= 7; ++status) {
        auto order = newOrder(QStringLiteral("S1"), at(1 + status), {{m_item, 1}});
        order->setStatus(status);
        QVERIFY(orders()->insert(order.get()));
        if (EntityPurchaseOrder::isOpen(status))
            open.append(order->getId());
    }
    // An order of another supplier must not appear.
    auto other = newOrder(QStringLiteral("S2"), at(2), {{m_item, 1}});
    QVERIFY(orders()->insert(other.get()));
    const QList<EntityPurchaseOrder *> found =
        orders()->findOpenBySupplierId(ItemsFixture::idOf(QStringLiteral("supplier"), QStringLiteral("S1")));
    QList<int> got;
    for (EntityPurchaseOrder *order : found) {
        got.append(order->getId());
        // Orders found for a supplier carry no lines.
        QVERIFY(order->getDetails().isEmpty());
    }
    qDeleteAll(found);
    // Compared in order: the open ones, in the order they were stored.
    QCOMPARE(got, open);
}

void TestPurchaseOrders::search_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("searchIn");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QList<int>>("days");

    // The orders at 00:00 on the first day and 23:30 on the last day are inside; the one a minute
    // before the range and the one at the midnight after it are not.
    QTest::newRow("whole boundary days") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QString() << 0 << QString()
                                         << QList<int> {1, 15, 31};
    // A to-date covers its whole day, so 23:30 on it is found.
    QTest::newRow("one day, late in it") << QDate(2025, 3, 31) << QDate(2025, 3, 31) << 0 << QString() << 0 << QString()
                                         << QList<int> {31};
    // Status 0 filters nothing, as the rows above find NEW and RELEASED alike; RELEASED picks the
    // one order on day 15.
    QTest::newRow("status") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << int(EntityPurchaseOrder::RELEASED)
                            << QString() << 0 << QString() << QList<int> {15};
    // The supplier code matches in lower case.
    QTest::newRow("supplier") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QString() << 0 << QStringLiteral("s2")
                              << QList<int> {15};
    // The number matches in lower case, and every order's number has the key in it.
    QTest::newRow("number in lower case") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("po")
                                          << int(PurchaseOrderFilter::Number) << QString() << QList<int> {1, 15, 31};
    // Orders are numbered in the order of rows[], so the second, on day 15, draws 2.
    QTest::newRow("number digits") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("0002")
                                   << int(PurchaseOrderFilter::Number) << QString() << QList<int> {15};
    // S1 contains "1" and S2 does not.
    QTest::newRow("supplier code part") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("1")
                                        << int(PurchaseOrderFilter::SupplierCode) << QString() << QList<int> {1, 31};
    // With searchIn 3 the text "zzz" leaves out nothing, so all three orders in the range come
    // back.
    QTest::newRow("nowhere") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("zzz") << 3 << QString()
                             << QList<int> {1, 15, 31};
}

void TestPurchaseOrders::search()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, searchIn);
    QFETCH(QString, supplier);
    QFETCH(QList<int>, days);

    // Five orders on S1 and S2, stored in this order: midnight on the first day, mid-month, 23:30
    // on the last day, one minute before the range and the midnight after it.
    const struct
    {
        QString supplier;
        QDateTime date;
        int status;
    } rows[] = {{QStringLiteral("S1"), at(1, 0, 0), EntityPurchaseOrder::NEW},
                {QStringLiteral("S2"), at(15), EntityPurchaseOrder::RELEASED},
                {QStringLiteral("S1"), at(31, 23, 30), EntityPurchaseOrder::NEW},
                {QStringLiteral("S1"), QDateTime(QDate(2025, 2, 28), QTime(23, 59)), EntityPurchaseOrder::NEW},
                {QStringLiteral("S1"), QDateTime(QDate(2025, 4, 1), QTime(0, 0)), EntityPurchaseOrder::NEW}};
    for (const auto &row : rows) {
        auto order = newOrder(row.supplier, row.date, {{m_item, 1}});
        order->setStatus(row.status);
        // Stored in this order, so numbers 1 to 5 follow the rows.
        QVERIFY(orders()->insert(order.get()));
    }
    PurchaseOrderFilter filter;
    filter.fromDate = from;
    filter.toDate = to;
    filter.status = status;
    filter.searchText = text;
    filter.searchIn = searchIn;
    filter.supplierCode = supplier;
    // Everything the filter sets must match, and the search must add no error.
    const QList<EntityPurchaseOrder *> found = orders()->findAll(filter);
    QVERIFY(!orders()->hasErrors());
    QList<int> got;
    for (EntityPurchaseOrder *order : found) {
        // Orders are told apart by their day; an edge order wrongly found still shows as an extra
        // entry.
        got.append(order->getDate().date().day());
        // Search results carry no lines.
        QVERIFY(order->getDetails().isEmpty());
    }
    qDeleteAll(found);
    // Compared in order, so results must come back by date.
    QCOMPARE(got, days);
}

QTEST_MAIN(TestPurchaseOrders)
#include "tst_purchaseorders.moc"
