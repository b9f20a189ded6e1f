/*
 * Tests storing purchases through the business object and mapper on a real database, checking the
 * rows they leave behind. Each test runs on a database that init creates fresh, with two stored
 * items, and that cleanup drops, so counters, key numbers and row counts always start from
 * nothing. Purchases are built with PurchasingFixture helpers and passed to BusinessPurchases or
 * DataMapperAcquisition. The tests then check the results with direct SQL and fixture counts
 * rather than through the code under test. The item ids in m_item and m_other are the only state
 * shared across a test's steps.
 */
#include "appcontext.h"
#include "businessinventory.h"
#include "businesspurchaseorder.h"
#include "businesspurchases.h"
#include "datamapperacquisition.h"
#include "datamapperacquisitiondetail.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entitypurchaseorder.h"
#include "entitypurchaseorderdetail.h"
#include "itemsfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasesfilter.h"
#include "purchasingfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using PurchasingFixture::newLine;
using PurchasingFixture::newPurchase;

namespace {

// Looked up in the registry on each call, so every test uses whatever instance
// PurchasingFixture::registerModules installed.
BusinessPurchases *purchases()
{
    return PosBusinessRegistry::instance()->getPurchases();
}

DataMapperAcquisition *mapper()
{
    return PosMapperRegistry::instance()->getAcquisition();
}

// Runs a query expected to yield one value; QVariant::toInt gives 0 for a null or non-numeric
// result, so a missing row reads as 0.
int scalarInt(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

// Reads the keytable counter for a number key: it is 1 before any purchase drew a number and 2
// after one did, so tests use it to see whether a number was drawn or given back.
int nextNumber(const QString &key)
{
    return scalarInt(QStringLiteral("select next_id from keytable where key_name = '%1'").arg(key));
}

// The mapper's find result is cast to EntityAcquisition and owned by the returned pointer; a
// failed find yields an empty pointer, which the callers test before use.
std::unique_ptr<EntityAcquisition> reload(int id)
{
    return std::unique_ptr<EntityAcquisition>(static_cast<EntityAcquisition *>(mapper()->find(id)));
}

}

// Purchases stored through their mapper and business object on the real
// database: numbers, lines, stock-card rows, status and what is owed, the
// searches and the stock they bring.
class TestPurchases : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init before and cleanup after every test slot, once
    // for each data row.
    void initTestCase();
    void init();
    void cleanup();

    void newPurchaseStartsEmpty();
    void insertDrawsNumberAndWritesStockRows();
    void presetNumberKept();
    void failedLineLeavesNothing();
    void updateSavesChangedNewAndRemovedLines();
    void updateMovesStockRowsWithTheHeader();
    // Each _data slot fills a table, and Qt Test runs the slot of the same name once per row,
    // fetching the columns with QFETCH.
    void status_data();
    void status();
    void badFiguresRefused_data();
    void badFiguresRefused();
    void badLinesRefused_data();
    void badLinesRefused();
    void ordersOfAnotherSupplierRefused_data();
    void ordersOfAnotherSupplierRefused();
    void removeTakesStockRowsAlong();
    void removeOfChangedPurchaseRefused();
    void netDueWithoutPayablesTables();
    void netDueCountsCreditNotesAndPayments();
    void netDueOfUnknownPurchaseRefused();
    void clearTransactionsClearsStockRows();
    void search_data();
    void search();
    void pendingBillsOfSupplier();
    void quantities();
    void stockOnHandAgreesWithStockCard();
    void workedStockExample();

private:
    // Ids of the stored items RICE and OIL, set again by init for each test; -1 only before init
    // has run.
    int m_item = -1;
    int m_other = -1;
};

void TestPurchases::initTestCase()
{
    // Registration happens once for the whole run, since the registries outlive the per-test
    // databases.
    PurchasingFixture::registerModules();
}

void TestPurchases::init()
{
    // A fresh database for each test keeps counts such as "one purchase" and key numbers such as
    // "next is 2" independent of test order.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PurchasingFixture::createTables());
    // RICE is stored with 10, which workedStockExample reads back as its opening stock on hand;
    // OIL has none.
    m_item = StockFixture::storeItem(QStringLiteral("RICE"), 10);
    m_other = StockFixture::storeItem(QStringLiteral("OIL"));
    QVERIFY(m_item > 0 && m_other > 0);
}

void TestPurchases::cleanup()
{
    // Errors are cleared so an errorString checked by one test cannot hold text left by another.
    purchases()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestPurchases::newPurchaseStartsEmpty()
{
    EntityAcquisition purchase;
    // A new purchase starts UNPAID, applied to a purchase order but not waiting on a bill, with
    // -9999 as the unset order id and no supplier, bank or grand total.
    QCOMPARE(purchase.getStatus(), int(EntityAcquisition::UNPAID));
    QVERIFY(purchase.getIsApplyToPurchaseOrder());
    QVERIFY(!purchase.getIsWaitingOnBill());
    QCOMPARE(purchase.getPurchaseOrderId(), -9999);
    QVERIFY(!purchase.getSupplier() && !purchase.getBank() && !purchase.getGrandTotal());
    QCOMPARE(EntityAcquisition::getKeyName(), QStringLiteral("NB"));

    // The removed lines are the purchase's; its current lines are not.
    QPointer<EntityAcquisitionDetail> current = new EntityAcquisitionDetail;
    QPointer<EntityAcquisitionDetail> removed = new EntityAcquisitionDetail;
    {
        // The holder is destroyed at the end of this block, which shows which of the two lists it
        // deletes.
        EntityAcquisition holder;
        holder.setDetails({current});
        holder.setDeletedDetails({removed});
    }
    // The QPointer still holds the current line, so the holder did not delete it, while the
    // removed line was deleted and its QPointer went null.
    QVERIFY(current);
    QVERIFY(!removed);
    // Deleted here because nothing else owns it once the holder is gone.
    delete current;
}

void TestPurchases::insertDrawsNumberAndWritesStockRows()
{
    // Confirms that the id storeItem returned is the row stored under the code RICE.
    const int menu = scalarInt(QStringLiteral("select id from item where kode = 'RICE'"));
    QCOMPARE(menu, m_item);
    // Two of the three lines are for RICE, so the stock card must show two separate rows of 5 and
    // 1, not one merged row of 6.
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}, {m_other, 2}, {m_item, 1}});
    QVERIFY2(purchases()->insert(purchase.get()), qPrintable(purchases()->errorString()));

    const QString no = PurchasingFixture::number(QStringLiteral("NB"), 1);
    QCOMPARE(purchase->getNo(), no);
    // Drawing number 1 for NB moved the counter on to 2.
    QCOMPARE(nextNumber(QStringLiteral("NB")), 2);
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 3);
    for (EntityAcquisitionDetail *line : purchase->getDetails())
        QCOMPARE(line->getAcquisitionId(), purchase->getId());
    // One stock-card row a line, dated and numbered as the purchase.
    QCOMPARE(PurchasingFixture::stockIn(m_item),
             no + QStringLiteral(" 2025-03-02 in 5, ") + no + QStringLiteral(" 2025-03-02 in 1"));
    QCOMPARE(PurchasingFixture::stockIn(m_other), no + QStringLiteral(" 2025-03-02 in 2"));
    // Only one OIL row has tran_type 1, so the string_agg holds a single price and converts to the
    // 10,000 unit price.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(unit_price_amount::text, ',') from item_history "
                                                 "where tran_type = 1 and item_id = %1")
                                      .arg(m_other))
                 .toDouble(),
             10000.0);

    auto stored = reload(purchase->getId());
    QVERIFY(stored);
    QCOMPARE(stored->getDetails().size(), 3);
    QCOMPARE(stored->getSupplier()->getKode(), QStringLiteral("S1"));
    QCOMPARE(stored->getPurchaseOrderId(), -9999);
    QVERIFY(!stored->getBank());
    // 5 + 2 + 1 = 8 units at 10,000 each give 80,000.
    QCOMPARE(stored->getGrandTotal()->getRawAmount(), qint64(80000));
    // The unset order id -9999 is stored as SQL null, not as a number.
    QVERIFY(TestDatabase::scalar(QStringLiteral("select po_id from acquisition")).isNull());
    // The number is found as stored, whole.
    std::unique_ptr<EntityAcquisition> byNo(purchases()->findByNo(no));
    QVERIFY(byNo);
    QCOMPARE(byNo->getDetails().size(), 3);
    // Dropping the last character finds nothing, so the number is matched exactly, not as a
    // prefix.
    QVERIFY(!std::unique_ptr<EntityAcquisition>(purchases()->findByNo(no.left(no.size() - 1))));
}

void TestPurchases::presetNumberKept()
{
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}});
    // A purchase that already carries a number keeps it, and no number is drawn, so the NB counter
    // stays at 1.
    purchase->setNo(QStringLiteral("NB-OLD-7"));
    QVERIFY2(purchases()->insert(purchase.get()), qPrintable(purchases()->errorString()));
    QCOMPARE(purchase->getNo(), QStringLiteral("NB-OLD-7"));
    QCOMPARE(nextNumber(QStringLiteral("NB")), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from acquisition")).toString(), QStringLiteral("NB-OLD-7"));

    // Two purchases never share a number.
    auto twin = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 1}});
    twin->setNo(QStringLiteral("NB-OLD-7"));
    // The second insert with the same number hits the acquisition_no_unique constraint, whose name
    // reaches the error string, and only the first purchase remains.
    QVERIFY(!purchases()->insert(twin.get()));
    QVERIFY(purchases()->errorString().contains(QStringLiteral("acquisition_no_unique")));
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), 1);
}

void TestPurchases::failedLineLeavesNothing()
{
    // Item 999999 is never stored, so the second line fails to insert after the header and first
    // line were written.
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}, {999999, 1}, {m_other, 2}});
    QVERIFY(!purchases()->insert(purchase.get()));
    const QString error = purchases()->errorString();
    QVERIFY2(error.contains(QStringLiteral("error: insert Purchase detail failed.\r\n")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("999999")), qPrintable(error));
    // Everything of the failed insert is undone: header, lines, stock rows and the drawn number,
    // so the counter is back at 1.
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 0);
    QCOMPARE(nextNumber(QStringLiteral("NB")), 1);
    // The object is put back as if never saved, with ids -9999 and an empty number, so the same
    // object can be inserted again.
    QCOMPARE(purchase->getId(), -9999);
    QVERIFY(purchase->getNo().isEmpty());
    for (EntityAcquisitionDetail *line : purchase->getDetails())
        QCOMPARE(line->getId(), -9999);

    // The same purchase saves once the line is mended.
    purchase->getDetails().at(1)->getItem()->setId(m_other);
    QVERIFY2(purchases()->insert(purchase.get()), qPrintable(purchases()->errorString()));
    QCOMPARE(purchase->getNo(), PurchasingFixture::number(QStringLiteral("NB"), 1));
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 3);
}

void TestPurchases::updateSavesChangedNewAndRemovedLines()
{
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}, {m_other, 2}, {m_item, 1}});
    QVERIFY(purchases()->insert(purchase.get()));
    QList<EntityAcquisitionDetail *> lines = purchase->getDetails();
    EntityAcquisitionDetail *changed = lines.at(0);
    // takeAt changes only this copy of the list; the purchase keeps the line until setDetails
    // below.
    EntityAcquisitionDetail *removed = lines.takeAt(1);
    changed->setQty(7);
    EntityAcquisitionDetail *added = newLine(purchase.get(), m_other, 4);
    // Added and taken out again before the save: never stored.
    EntityAcquisitionDetail *neverStored = newLine(purchase.get(), m_other, 9);
    lines.append(added);
    const int removedId = removed->getId();
    purchase->setDetails(lines);
    // The deleted list holds a stored line and one never stored, and update must drop the first
    // without failing on the second.
    purchase->setDeletedDetails({removed, neverStored});
    // Totals are summed again after the quantity change, otherwise update would refuse the
    // subtotal as not matching the lines.
    PurchasingFixture::sumTotals(purchase.get());

    QVERIFY2(purchases()->update(purchase.get()), qPrintable(purchases()->errorString()));
    QVERIFY(added->getId() > 0);
    // Three lines remain: RICE 7 (was 5), RICE 1 untouched, and the added OIL 4, while the removed
    // OIL 2 is gone.
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 3);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from acquisition_detail where id = %1").arg(removedId)), 0);
    const QString no = purchase->getNo();
    QCOMPARE(PurchasingFixture::stockIn(m_item),
             no + QStringLiteral(" 2025-03-02 in 7, ") + no + QStringLiteral(" 2025-03-02 in 1"));
    QCOMPARE(PurchasingFixture::stockIn(m_other), no + QStringLiteral(" 2025-03-02 in 4"));
    // Stock rows hold the line's id in tran_id, so none remains for the removed line.
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from item_history where tran_id = %1").arg(removedId)), 0);

    // Saved again from the same object: versions followed the writes.
    QVERIFY2(purchases()->update(purchase.get()), qPrintable(purchases()->errorString()));
}

void TestPurchases::updateMovesStockRowsWithTheHeader()
{
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}});
    QVERIFY(purchases()->insert(purchase.get()));
    // Only the header date changes, yet the line's stock row must follow it from 2 to 9 March.
    purchase->setPurchaseDate(QDate(2025, 3, 9));
    QVERIFY2(purchases()->update(purchase.get()), qPrintable(purchases()->errorString()));
    QCOMPARE(PurchasingFixture::stockIn(m_item), purchase->getNo() + QStringLiteral(" 2025-03-09 in 5"));
}

void TestPurchases::status_data()
{
    // The first three columns are inputs; status, netDue and storedPaid are what insert must
    // store.
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<int>("amountPaid");
    QTest::addColumn<int>("otherPayment");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("netDue");
    // What the purchase keeps as paid at purchase.
    QTest::addColumn<int>("storedPaid");

    QTest::newRow("nothing paid") << 1000 << 0 << 0 << int(EntityAcquisition::UNPAID) << 1000 << 0;
    // 1,000 − 400 leaves 600 owed, so it is partly paid.
    QTest::newRow("part paid") << 1000 << 400 << 0 << int(EntityAcquisition::PARTIALLY_PAID) << 600 << 400;
    // 600 paid plus 400 of other payments covers 1,000, leaving 0 owed, while only the 600 is kept
    // as paid.
    QTest::newRow("paid with other payments") << 1000 << 600 << 400 << int(EntityAcquisition::FULL_PAID) << 0 << 600;
    // The 200 beyond the total was change.
    QTest::newRow("paid more") << 1000 << 1200 << 0 << int(EntityAcquisition::FULL_PAID) << 0 << 1000;
    // With nothing to pay the purchase counts as fully paid, not unpaid.
    QTest::newRow("nothing to pay") << 0 << 0 << 0 << int(EntityAcquisition::FULL_PAID) << 0 << 0;
}

void TestPurchases::status()
{
    QFETCH(int, grandTotal);
    QFETCH(int, amountPaid);
    QFETCH(int, otherPayment);
    QFETCH(int, status);
    QFETCH(int, netDue);
    QFETCH(int, storedPaid);

    // One unit at the grand total.
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 1}}, grandTotal, amountPaid);
    // The other payment is added after newPurchase, in the same currency Rp.
    purchase->setOtherPayment(new Money(purchase.get(), otherPayment, QStringLiteral("Rp")));
    // Whatever the caller put there.
    purchase->setStatus(EntityAcquisition::PARTIALLY_PAID);
    QVERIFY2(purchases()->insert(purchase.get()), qPrintable(purchases()->errorString()));
    // Insert replaced the PARTIALLY_PAID set above with the status computed from the figures.
    QCOMPARE(purchase->getStatus(), status);
    auto stored = reload(purchase->getId());
    QCOMPARE(stored->getStatus(), status);
    // What is still owed is positive.
    QCOMPARE(stored->getNetDue()->getAmount(), double(netDue));
    QCOMPARE(stored->getAmountPaid()->getAmount(), double(storedPaid));
}

// Figures a form refuses are refused when the purchase comes without one
// (the converter, a script): nothing is stored, new or changed.
void TestPurchases::badFiguresRefused_data()
{
    // setFigure writes the named property with the value, and message is a part of the error text,
    // whose amounts use dots between thousands.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("negative payments") << "AmountPaid" << -300.0
                                       << "The amount paid must be an amount of 0 or more, not -300.";
    QTest::newRow("discount 200 %") << "DiscountPercentage" << 200.0
                                    << "The discount percentage must be a number from 0 to 100, not 200.";
    QTest::newRow("negative tax percentage")
        << "TaxPercentage" << -1.0 << "The tax percentage must be a number from 0 to 100, not -1.";
    // The single line is worth 10,000, so a discount of 10,001 exceeds it by 1.
    QTest::newRow("discount above the subtotal")
        << "Discount" << 10001.0 << "The discount (10.001) cannot be more than the 10.000 it is taken off.";
    // Only the start of these messages is matched, so the value that ends them is not checked.
    QTest::newRow("negative discount") << "Discount" << -5.0 << "The discount must be an amount of 0 or more";
    QTest::newRow("negative tax") << "Tax" << -1.0 << "The tax must be an amount of 0 or more";
    QTest::newRow("negative grand total") << "GrandTotal" << -145.0 << "The grand total must be an amount of 0 or more";
    QTest::newRow("negative other payments")
        << "OtherPayment" << -1.0 << "The other payments must be an amount of 0 or more";
    // Totals no form would store, on a line of 10,000.
    QTest::newRow("grand total of 5,000")
        << "GrandTotal" << 5000.0
        << "The grand total (5.000) must be 10.000, the sub total less the discount plus the tax.";
    // The sub total must equal the sum of the lines, here 1 × 10,000, not 90,000.
    QTest::newRow("sub total of 90,000") << "Subtotal" << 90000.0
                                         << "The sub total (90.000) must be 10.000, the sum of its lines.";
    QTest::newRow("tax left out of the grand total")
        << "Tax" << 1000.0 << "The grand total (10.000) must be 11.000, the sub total less the discount plus the tax.";
}

void TestPurchases::badFiguresRefused()
{
    QFETCH(QString, figure);
    QFETCH(double, value);
    QFETCH(QString, message);

    auto fresh = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 1}});
    PurchasingFixture::setFigure(fresh.get(), figure, value);
    // Tried first on a new purchase, which must leave no acquisition row.
    QVERIFY(!purchases()->insert(fresh.get()));
    QString error = purchases()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), 0);

    auto stored = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 1}});
    QVERIFY2(purchases()->insert(stored.get()), qPrintable(purchases()->errorString()));
    // The version of the stored purchase is kept to show the refused update wrote nothing.
    const int version = scalarInt(QStringLiteral("select version from acquisition"));
    PurchasingFixture::setFigure(stored.get(), figure, value);
    QVERIFY(!purchases()->update(stored.get()));
    error = purchases()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(scalarInt(QStringLiteral("select version from acquisition")), version);
}

void TestPurchases::badLinesRefused_data()
{
    QTest::addColumn<int>("qty");
    QTest::addColumn<int>("price");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("message");
    // Whether the line's item carries only its id, as a caller without a
    // form may give it: it is named by its stored code all the same.
    QTest::addColumn<bool>("idOnly");

    // The upper bound at the end of the message is not part of the match.
    const QString quantity = QStringLiteral("The quantity of RICE must be a whole number from 1 to ");
    QTest::newRow("none received") << 0 << 1000 << 0.0 << quantity << false;
    QTest::newRow("none received of an item given by its id") << 0 << 1000 << 0.0 << quantity << true;
    QTest::newRow("negative receipt") << -3 << 1000 << 0.0 << quantity << false;
    QTest::newRow("negative price") << 2 << -1 << 0.0
                                    << QStringLiteral("The price of RICE must be an amount of 0 or more, not -1.")
                                    << false;
    // 4 x 1,250 raised by 10, and 10 x 1,250 taken down below nothing.
    QTest::newRow("negative discount") << 4 << 1250 << -10.0
                                       << QStringLiteral("The discount of RICE must be an amount of 0 or more, not -10")
                                       << false;
    // 10 × 1,250 = 12,500, well under the 50,000 discount.
    QTest::newRow("discount above price x quantity")
        << 10 << 1250 << 50000.0
        << QStringLiteral("The discount of RICE (50.000) cannot be more than the 12.500 it is taken off.") << false;
}

void TestPurchases::badLinesRefused()
{
    QFETCH(int, qty);
    QFETCH(int, price);
    QFETCH(double, discount);
    QFETCH(QString, message);
    QFETCH(bool, idOnly);

    // Builds a RICE line with this row's quantity, price and discount; with idOnly the item keeps
    // only its id, yet the message still names it RICE.
    const auto spoilt = [&](EntityAcquisition *purchase) {
        EntityAcquisitionDetail *line = newLine(purchase, m_item, qty, price);
        if (!idOnly)
            line->getItem()->setKode(QStringLiteral("RICE"));
        // The discount is parented to the line it belongs to.
        line->setDiscount(new Money(line, discount, QStringLiteral("Rp")));
        return line;
    };
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_other, 1}});
    QVERIFY(purchases()->insert(purchase.get()));
    // The bad line is appended to a copy of the lines, and the copy is set back on the stored
    // purchase.
    purchase->setDetails(purchase->getDetails() << spoilt(purchase.get()));
    QVERIFY(!purchases()->update(purchase.get()));
    const QString error = purchases()->errorString();
    QVERIFY2(error.contains(message), qPrintable(error));
    // The refused update left the stored OIL line alone and wrote no RICE stock row.
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 1);
    QCOMPARE(PurchasingFixture::stockIn(m_item), QString());

    // A purchase with the bad line as its only line must be refused on insert too; the one
    // acquisition counted is the purchase stored above.
    auto fresh = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {});
    fresh->setDetails({spoilt(fresh.get())});
    QVERIFY(!purchases()->insert(fresh.get()));
    QVERIFY(purchases()->errorString().contains(message));
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), 1);
}

// A purchase names only its own supplier's orders: through its order, or
// through an order line one of its lines was received against.
void TestPurchases::ordersOfAnotherSupplierRefused_data()
{
    // orderOf names the supplier of the order, byLine chooses naming it through a line instead of
    // the header, and refused is the expected outcome.
    QTest::addColumn<QString>("orderOf");
    QTest::addColumn<bool>("byLine");
    QTest::addColumn<bool>("refused");

    QTest::newRow("its own supplier's order") << "S1" << false << false;
    QTest::newRow("another supplier's order") << "S2" << false << true;
    QTest::newRow("a line of another supplier's order") << "S2" << true << true;
}

void TestPurchases::ordersOfAnotherSupplierRefused()
{
    QFETCH(QString, orderOf);
    QFETCH(bool, byLine);
    QFETCH(bool, refused);

    // The order, of 5 RICE on 1 March, is stored first so that it and its lines have ids to point
    // at.
    auto order = PurchasingFixture::newOrder(orderOf, QDateTime(QDate(2025, 3, 1), QTime(9, 0)), {{m_item, 5}});
    BusinessPurchaseOrder *orders = PosBusinessRegistry::instance()->getPurchaseOrder();
    QVERIFY2(orders->insert(order.get()), qPrintable(orders->errorString()));
    // Names the order either through the purchase's first line, by the order's first line id, or
    // through the header's order id.
    const auto naming = [&](EntityAcquisition *purchase) {
        if (byLine)
            purchase->getDetails().constFirst()->setPurchaseOrderDetailId(order->getDetails().constFirst()->getId());
        else
            purchase->setPurchaseOrderId(order->getId());
    };
    const QString message = QStringLiteral("Purchase order %1 is of another supplier than S1.").arg(order->getNo());

    auto fresh = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}});
    naming(fresh.get());
    // The insert succeeds exactly when the row is not expected to be refused.
    QCOMPARE(purchases()->insert(fresh.get()), !refused);
    QString error = purchases()->errorString();
    QCOMPARE(error.contains(message), refused);
    // Refused, nothing of it stays: no number drawn, no stock.
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), refused ? 0 : 1);
    QCOMPARE(nextNumber(QStringLiteral("NB")), refused ? 1 : 2);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), refused ? 0 : 1);

    // A second purchase is stored without an order and names it only afterwards, so the same check
    // is met on update.
    auto stored = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 3), {{m_item, 5}});
    QVERIFY2(purchases()->insert(stored.get()), qPrintable(purchases()->errorString()));
    naming(stored.get());
    QCOMPARE(purchases()->update(stored.get()), !refused);
    error = purchases()->errorString();
    QCOMPARE(error.contains(message), refused);
    // Counts the purchases that name an order through the header or a line: both of them when
    // accepted, neither when refused.
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from acquisition where po_id is not null or id in (select "
                                      "acquisition_id from acquisition_detail where po_detail_id is not null)")),
             refused ? 0 : 2);
}

void TestPurchases::removeTakesStockRowsAlong()
{
    // A purchase of another date is kept to show that remove takes only the removed purchase's
    // lines and stock rows.
    auto kept = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{m_item, 3}});
    QVERIFY(purchases()->insert(kept.get()));
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}, {m_other, 2}});
    QVERIFY(purchases()->insert(purchase.get()));
    // The lines removed are those stored, whatever the purchase holds.
    purchase->setDetails({});
    QVERIFY2(purchases()->remove(purchase.get()), qPrintable(purchases()->errorString()));
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 1);
    QCOMPARE(PurchasingFixture::stockIn(m_item), kept->getNo() + QStringLiteral(" 2025-03-01 in 3"));
    QCOMPARE(PurchasingFixture::stockIn(m_other), QString());
}

void TestPurchases::removeOfChangedPurchaseRefused()
{
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}});
    QVERIFY(purchases()->insert(purchase.get()));
    // Another terminal changed it since.
    QVERIFY(TestDatabase::exec(QStringLiteral("update acquisition set version = version + 1")));
    QVERIFY(!purchases()->remove(purchase.get()));
    QVERIFY(!purchases()->errorString().isEmpty());
    // The refused remove deleted neither the line nor its stock row.
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 1);
}

void TestPurchases::netDueWithoutPayablesTables()
{
    // The fourth argument is the unit price, so 5 × 10,000 = 50,000, of which 20,000 is paid,
    // leaving 30,000 owed.
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}}, 10000, 20000);
    QVERIFY(purchases()->insert(purchase.get()));
    // A fresh database has no credit_note or payment_invoice table, as the next test creates them,
    // and updateNetDue must still succeed without them.
    QVERIFY2(purchases()->updateNetDue(purchase->getId()), qPrintable(purchases()->errorString()));
    auto stored = reload(purchase->getId());
    // With no such tables the other payments are 0, and they keep the currency Rp.
    QCOMPARE(stored->getOtherPayment()->getRawAmount(), qint64(0));
    QCOMPARE(stored->getOtherPayment()->getCurrency(), QStringLiteral("Rp"));
    QCOMPARE(stored->getNetDue()->getAmount(), 30000.0);
    QCOMPARE(stored->getStatus(), int(EntityAcquisition::PARTIALLY_PAID));
    QCOMPARE(PurchasingFixture::stockIn(m_item), purchase->getNo() + QStringLiteral(" 2025-03-02 in 5"));
}

void TestPurchases::netDueCountsCreditNotesAndPayments()
{
    // 5 × 10,000 = 50,000, with 10,000 paid at purchase.
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}}, 10000, 10000);
    QVERIFY(purchases()->insert(purchase.get()));
    const int id = purchase->getId();
    // Just enough columns for updateNetDue to read credit notes and payments against a purchase.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table credit_note (id bigserial primary key, acquisition_id "
                                              "integer, status integer not null, grandtotal_amount numeric, "
                                              "amount_paid_amount numeric)")));
    QVERIFY(TestDatabase::exec(QStringLiteral("create table payment_invoice (id bigserial primary key, "
                                              "acquisition_id integer, amount_paid_amount numeric)")));
    // A cancelled credit note takes nothing off; another purchase's nothing.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into credit_note (acquisition_id, status, grandtotal_amount, "
                                              "amount_paid_amount) values (%1, 1, 5000, 5000), (%1, 4, 7000, 7000), "
                                              "(%1 + 1, 1, 900, 900)")
                                   .arg(id)));
    // The payment with a null purchase id belongs to no purchase and must not count.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into payment_invoice (acquisition_id, amount_paid_amount) "
                                              "values (%1, 15000), (%1, 2000), (null, 800)")
                                   .arg(id)));
    QVERIFY2(purchases()->updateNetDue(id), qPrintable(purchases()->errorString()));
    auto stored = reload(id);
    // Other payments are 5,000 of credit note plus 15,000 and 2,000 of payments: 22,000.
    QCOMPARE(stored->getOtherPayment()->getAmount(), 22000.0);
    // 50,000 − 10,000 − 22,000 = 18,000 still owed.
    QCOMPARE(stored->getNetDue()->getAmount(), 18000.0);
    QCOMPARE(stored->getStatus(), int(EntityAcquisition::PARTIALLY_PAID));

    // A further 18,000 paid brings what is owed to 0 and the status to fully paid.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into payment_invoice (acquisition_id, amount_paid_amount) "
                                              "values (%1, 18000)")
                                   .arg(id)));
    QVERIFY(purchases()->updateNetDue(id));
    stored = reload(id);
    QCOMPARE(stored->getNetDue()->getAmount(), 0.0);
    QCOMPARE(stored->getStatus(), int(EntityAcquisition::FULL_PAID));
}

void TestPurchases::netDueOfUnknownPurchaseRefused()
{
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 2), {{m_item, 5}});
    QVERIFY(purchases()->insert(purchase.get()));
    // Summing versions over all rows shows that the refused call changed no purchase.
    const int versions = scalarInt(QStringLiteral("select sum(version) from acquisition"));
    // No purchase has this id, and the error must name the id.
    QVERIFY(!purchases()->updateNetDue(purchase->getId() + 100));
    QVERIFY(purchases()->errorString().contains(QString::number(purchase->getId() + 100)));
    QCOMPARE(scalarInt(QStringLiteral("select sum(version) from acquisition")), versions);
}

void TestPurchases::clearTransactionsClearsStockRows()
{
    QVERIFY(PurchasingFixture::storePurchase(m_item, QDate(2025, 3, 2), 5) > 0);
    // A stock movement that is not a purchase stays in item_history after purchases are cleared.
    QVERIFY(StockFixture::movement(m_item, QDate(2025, 3, 3), 3, 1, 0, 0));
    QVERIFY2(purchases()->clearTransactions(), qPrintable(purchases()->errorString()));
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("acquisition_detail")), 0);
    // Only the purchases' rows go.
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 1);
}

void TestPurchases::search_data()
{
    // A status of 0 and an empty supplier apply no filter, and searchIn picks the field the text
    // is looked for in.
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("searchIn");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QStringList>("invoices");

    const QStringList all {QStringLiteral("INV-0301"), QStringLiteral("INV-0315"), QStringLiteral("INV-0331")};
    // Both ends of the date range are included, so purchases on 1 and 31 March are found while
    // those on 28 February and 1 April are not.
    QTest::newRow("both boundary days") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QString() << 0 << QString()
                                        << all;
    QTest::newRow("inside") << QDate(2025, 3, 2) << QDate(2025, 3, 30) << 0 << QString() << 0 << QString()
                            << QStringList {QStringLiteral("INV-0315")};
    QTest::newRow("status") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << int(EntityAcquisition::FULL_PAID) << QString()
                            << 0 << QString() << QStringList {QStringLiteral("INV-0331")};
    // Supplier codes match regardless of case.
    QTest::newRow("supplier in any case") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QString() << 0
                                          << QStringLiteral("s2") << QStringList {QStringLiteral("INV-0315")};
    QTest::newRow("number in lower case") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("nb")
                                          << int(PurchasesFilter::Number) << QString() << all;
    // The 15 March purchase was inserted second, so its number ends in 0002.
    QTest::newRow("number digits") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("0002")
                                   << int(PurchasesFilter::Number) << QString()
                                   << QStringList {QStringLiteral("INV-0315")};
    // Only the 1 and 31 March purchases belong to S1 among those in March.
    QTest::newRow("supplier code part") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("S1")
                                        << int(PurchasesFilter::SupplierCode) << QString()
                                        << QStringList {QStringLiteral("INV-0301"), QStringLiteral("INV-0331")};
    // Invoice numbers are matched regardless of case.
    QTest::newRow("invoice number") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("inv-03")
                                    << int(PurchasesFilter::InvoiceNumber) << QString() << all;
    // With searchIn 7 the text "zzz" filters nothing out, and all three March purchases are found.
    QTest::newRow("nowhere") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << 0 << QStringLiteral("zzz") << 7 << QString()
                             << all;
}

void TestPurchases::search()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, searchIn);
    QFETCH(QString, supplier);
    QFETCH(QStringList, invoices);

    // Five purchases of 1 RICE at 10,000; only the 31 March one is paid in full.
    const struct
    {
        QString supplier;
        QDate date;
        int paid;
    } rows[] = {{QStringLiteral("S1"), QDate(2025, 3, 1), 0},
                {QStringLiteral("S2"), QDate(2025, 3, 15), 0},
                {QStringLiteral("S1"), QDate(2025, 3, 31), 10000},
                {QStringLiteral("S1"), QDate(2025, 2, 28), 0},
                {QStringLiteral("S1"), QDate(2025, 4, 1), 0}};
    for (const auto &row : rows) {
        auto purchase = newPurchase(row.supplier, row.date, {{m_item, 1}}, 10000, row.paid);
        QVERIFY(purchases()->insert(purchase.get()));
    }

    PurchasesFilter filter;
    filter.fromDate = from;
    filter.toDate = to;
    filter.status = status;
    filter.searchText = text;
    filter.searchIn = searchIn;
    filter.supplierCode = supplier;
    // The results are owned by the caller and deleted after their invoice numbers are read.
    const QList<EntityAcquisition *> found = purchases()->findAll(filter);
    QVERIFY(!purchases()->hasErrors());
    QStringList got;
    for (EntityAcquisition *purchase : found) {
        got.append(purchase->getInvoiceNo());
        // The search loads headers only, without lines.
        QVERIFY(purchase->getDetails().isEmpty());
    }
    qDeleteAll(found);
    // The list is compared in order, so the found order matters as well as the set.
    QCOMPARE(got, invoices);
}

void TestPurchases::pendingBillsOfSupplier()
{
    // The 5 March bill is fully paid and the 2 March one is S2's, so neither is pending for S1.
    const struct
    {
        QString supplier;
        QDate date;
        int paid;
    } rows[] = {{QStringLiteral("S1"), QDate(2025, 3, 10), 0},
                {QStringLiteral("S1"), QDate(2025, 3, 1), 4000},
                {QStringLiteral("S1"), QDate(2025, 3, 5), 10000},
                {QStringLiteral("S2"), QDate(2025, 3, 2), 0},
                {QStringLiteral("S1"), QDate(2025, 3, 10), 0}};
    QList<int> ids;
    for (const auto &row : rows) {
        auto purchase = newPurchase(row.supplier, row.date, {{m_item, 1}}, 10000, row.paid);
        QVERIFY(purchases()->insert(purchase.get()));
        ids.append(purchase->getId());
    }
    EntitySupplier supplier;
    supplier.setId(ItemsFixture::idOf(QStringLiteral("supplier"), QStringLiteral("S1")));
    const QList<EntityAcquisition *> bills = purchases()->getPendingInvoiceBySupplier(&supplier);
    QList<int> got;
    for (EntityAcquisition *bill : bills)
        got.append(bill->getId());
    qDeleteAll(bills);
    // Pending bills come sorted by date, the 1 March one first, and the two of 10 March in the
    // order they were inserted.
    QCOMPARE(got, (QList<int> {ids.at(1), ids.at(0), ids.at(4)}));
    // A null supplier gives an empty list rather than failing.
    QVERIFY(purchases()->getPendingInvoiceBySupplier(nullptr).isEmpty());
}

void TestPurchases::quantities()
{
    // Purchases of 2, 3 and 4 RICE on 1, 5 and 9 March.
    for (const auto &entry :
         {qMakePair(QDate(2025, 3, 1), 2), qMakePair(QDate(2025, 3, 5), 3), qMakePair(QDate(2025, 3, 9), 4)})
        QVERIFY(PurchasingFixture::storePurchase(m_item, entry.first, entry.second) > 0);
    // Two lines of the item in one purchase both count.
    auto twice = newPurchase(QStringLiteral("S2"), QDate(2025, 3, 5), {{m_item, 10}, {m_item, 20}});
    QVERIFY(purchases()->insert(twice.get()));
    EntityItem item;
    item.setId(m_item);
    QCOMPARE(mapper()->getQuantityAcq(QDate(2025, 2, 28), &item), 0);
    QCOMPARE(mapper()->getQuantityAcq(QDate(2025, 3, 1), &item), 2);
    // On 5 March 3 + 10 + 20 = 35.
    QCOMPARE(mapper()->getQuantityAcq(QDate(2025, 3, 5), &item), 35);
    // The range includes both ends: 35 on 5 March plus 4 on 9 March gives 37.
    QCOMPARE(mapper()->getQuantityAcq(QDate(2025, 3, 5), QDate(2025, 3, 9), &item), 37);
    QCOMPARE(mapper()->getQuantityAcq(QDate(2025, 3, 6), QDate(2025, 3, 8), &item), 0);
    // A null item gives 0.
    QCOMPARE(mapper()->getQuantityAcq(QDate(2025, 3, 9), nullptr), 0);
}

void TestPurchases::stockOnHandAgreesWithStockCard()
{
    const QDate first(2025, 3, 1);
    const QDate last(2025, 3, 10);
    auto purchase = newPurchase(QStringLiteral("S1"), QDate(2025, 3, 3), {{m_item, 5}, {m_item, 2}});
    QVERIFY(purchases()->insert(purchase.get()));
    // The stock card must agree with stock on hand from 1 to 10 March after each step: insert,
    // update, remove and clear.
    QCOMPARE(StockFixture::stockCardDisagreements(m_item, first, last), QStringList());

    QList<EntityAcquisitionDetail *> lines = purchase->getDetails();
    lines.at(0)->setQty(8);
    // The update changes a quantity, moves the date and drops a line at once.
    purchase->setPurchaseDate(QDate(2025, 3, 6));
    purchase->setDeletedDetails({lines.takeAt(1)});
    purchase->setDetails(lines);
    PurchasingFixture::sumTotals(purchase.get());
    QVERIFY(purchases()->update(purchase.get()));
    QCOMPARE(StockFixture::stockCardDisagreements(m_item, first, last), QStringList());

    QVERIFY(purchases()->remove(purchase.get()));
    QCOMPARE(StockFixture::stockCardDisagreements(m_item, first, last), QStringList());

    QVERIFY(PurchasingFixture::storePurchase(m_item, QDate(2025, 3, 4), 6) > 0);
    QVERIFY(purchases()->clearTransactions());
    QCOMPARE(StockFixture::stockCardDisagreements(m_item, first, last), QStringList());
}

void TestPurchases::workedStockExample()
{
    // Opening stock 10, a purchase of 5 on 2 March.
    QVERIFY(PurchasingFixture::storePurchase(m_item, QDate(2016, 3, 2), 5) > 0);
    // The item's stock on hand is read through the inventory business object.
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    EntityItem item;
    item.setId(m_item);
    QCOMPARE(inventory->getQtyOnHand(&item, QDate(2016, 3, 1)), 10);
    // The purchase counts on its own date: 10 the day before, 10 + 5 = 15 on 2 March.
    QCOMPARE(inventory->getQtyOnHand(&item, QDate(2016, 3, 2)), 15);
}

// Builds main, which creates the application and runs every private slot of TestPurchases.
QTEST_MAIN(TestPurchases)
#include "tst_purchases.moc"
