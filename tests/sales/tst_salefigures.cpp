/*
 * Data-driven Qt tests call the sales business object directly to insert or update dine-in and
 * take-away orders, and dine-in, take-away and fast-food sales, each carrying one figure set to a
 * bad or boundary value. Each row names a figure and a value; giveLineFigure and giveBillFigure
 * put it on the first line or the bill, and stored() snapshots the nine sales tables just before
 * the tested write. A refused row must file exactly its message and leave that snapshot unchanged,
 * while an accepted row only has to save. init builds a fresh database and stores the item before
 * every row, and cleanup clears the shared sales object's errors and memory and drops the
 * database, so rows share no stored state.
 */
#include "appcontext.h"
#include "businesspenjualan.h"
#include "entitybawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "kovarbusinessregistry.h"
#include "salesfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

// The one date every order and sale in these tests is made on.
const QDate kDay(2024, 5, 10);
// Kinds are compared as strings and also prefix row names; in newSale, any kind other than dine-in
// or take-away becomes fast food.
const QString kDineIn = QStringLiteral("dine-in");
const QString kTakeAway = QStringLiteral("take-away");
const QString kFastFood = QStringLiteral("fast food");

// What the figure of a column of the table is given as: a line's (the
// first, of the item "NSG": 2 pieces at 10,000) or the bill's.
void giveLineFigure(HYXEntity *line, const QString &figure, double value)
{
    // A figure name not listed here, such as a bill figure, leaves the line as it was, so
    // saleFigures can pass every row's figure to both helpers.
    auto *money = new Money(line, value, QStringLiteral("Rp"));
    // The cast to int is exact even for the largest int, since a double holds 2,147,483,647
    // without loss.
    if (figure == QLatin1String("quantity"))
        line->setProperty("Qty", int(value));
    else if (figure == QLatin1String("price"))
        line->setProperty("PriceEach", QVariant::fromValue(money));
    else if (figure == QLatin1String("line discount"))
        line->setProperty("Discount", QVariant::fromValue(money));
    else if (figure == QLatin1String("line total"))
        line->setProperty("Total", QVariant::fromValue(money));
}

// Percentages are set as plain numbers and amounts as Money; a name not listed leaves the header's
// fields, but the totals are still worked out again, so a changed line still reaches the bill.
void giveBillFigure(Invoice *header, const QString &figure, double value)
{
    auto *money = new Money(header, value, QStringLiteral("Rp"));
    if (figure == QLatin1String("discount %"))
        header->setDiscountPerc(value);
    else if (figure == QLatin1String("tax %"))
        header->setTaxPerc(value);
    else if (figure == QLatin1String("service %"))
        header->setServicePerc(value);
    else if (figure == QLatin1String("discount"))
        header->setDiscount(money);
    else if (figure == QLatin1String("tax"))
        header->setTax(money);
    else if (figure == QLatin1String("service"))
        header->setService(money);
    else if (figure == QLatin1String("amount paid"))
        header->setAmountPaid(money);
    else if (figure == QLatin1String("other payment"))
        header->setOtherPayment(money);
    else if (figure == QLatin1String("subtotal"))
        header->setSubtotal(money);
    // As a caller that sums the bill itself, unless it gives the total.
    if (figure == QLatin1String("total"))
        header->setGrandTotal(money);
    else
        header->calculateGrandTotal();
    // Net due is worked out only after the grand total is set or summed, so it follows whichever
    // total the row gave.
    header->calculateNetDue();
}

}

// The sales business object called without a form, as another program or a
// later screen would call it: it refuses the figures the sales forms refuse,
// on orders of both kinds and on invoices of the three kinds, new or stored.
// Each figure that fails is named (a line by its item's code) and nothing is
// written.
class TestSaleFigures : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole test; init and cleanup run around every data row of each test.
    void initTestCase();
    void init();
    void cleanup();

    // Each _data slot fills the rows that QtTest then runs one by one through the slot of the same
    // name.
    void orderFigures_data();
    void orderFigures();
    void saleFigures_data();
    void saleFigures();

private:
    // The registry's one sales object is shared by every row, which is why init and cleanup both
    // clear its errors.
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    // The rows and versions of the sales tables: what a refused write must
    // leave as it was.
    static QString stored();
    // A new sale of the kind of 2 pieces of the item at 10,000, paid in
    // full, made from its stored order (dine-in, take-away).
    std::unique_ptr<SaleRecord> newSale(const QString &kind) const;

    // Id of the stored item "NSG"; it is set again in init because each row starts with a new
    // database.
    int m_menuItem = 0;
};

void TestSaleFigures::initTestCase()
{
    // Modules are registered once, before any row touches the database.
    SalesFixture::registerModules();
    // Figures read as the restaurant's screens show them.
    QLocale::setDefault(QLocale(QStringLiteral("id_ID")));
}

void TestSaleFigures::init()
{
    // Any failing step here stops the row before a figure is tried.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("sales"), [] { return SalesFixture::createTables(); }));
    // An id of 0 or less means the item was not stored.
    m_menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QVERIFY(m_menuItem > 0);
    // Errors from the setup writes are dropped so errorString later holds only the tested write's
    // messages.
    sales()->clearErrors();
}

void TestSaleFigures::cleanup()
{
    // Errors and memory are cleared before the database goes, so nothing refers to dropped rows.
    sales()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QString TestSaleFigures::stored()
{
    // Each table gives "count:sum of versions", for example "1:1" for one row at version 1, and
    // "0:0" when empty, because coalesce turns the empty sum into 0; an insert changes a count and
    // a raised version changes a sum.
    QStringList rows;
    for (const char *table : {"makan_ditempat", "makan_ditempat_detail", "bawa_pulang", "bawa_pulang_detail", "invoice",
                              "invoice_detail", "invoice_makan_ditempat", "invoice_bawa_pulang", "invoice_fast_food"}) {
        rows << TestDatabase::scalar(
                    QStringLiteral("select count(*) || ':' || coalesce(sum(version), 0) from %1").arg(table))
                    .toString();
    }
    return rows.join(QLatin1Char(' '));
}

std::unique_ptr<SaleRecord> TestSaleFigures::newSale(const QString &kind) const
{
    // The one line every sale is built from.
    const QList<SalesFixture::Line> lines {{m_menuItem, 2}};
    std::unique_ptr<SaleRecord> sale;
    if (kind == kDineIn) {
        // Dine-in: the order is stored through the fixture and the sale is made from its id.
        const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, lines);
        sale = SalesFixture::newSale(orderId, kDay, lines);
    } else if (kind == kTakeAway) {
        // Take-away: the order is stored through the sales object itself; if that fails the
        // function returns null, which saleFigures stops on.
        std::unique_ptr<EntityBawaPulang> order = SalesFixture::newTakeAwayOrder(kDay, lines);
        if (!sales()->insertNewOrder(order.get()))
            return nullptr;
        auto takeAway = std::make_unique<EntityInvoiceBawaPulang>();
        SalesFixture::fillSale(takeAway.get(), kDay, lines);
        takeAway->setPemesan(order->getPemesan());
        // The sale gets its own order object carrying only the stored order's id and version,
        // since the order built above is destroyed when this function returns.
        auto *held = new EntityBawaPulang(takeAway.get());
        held->setId(order->getId());
        held->setVersion(order->getVersion());
        takeAway->setBawaPulang(held);
        sale = std::move(takeAway);
    } else {
        // Fast food has no order; the sale stands alone.
        auto fastFood = std::make_unique<EntityInvoiceFastFood>();
        SalesFixture::fillSale(fastFood.get(), kDay, lines);
        sale = std::move(fastFood);
    }
    // The item code is set so that every message names the line as "NSG".
    sale->getDetails().first()->getItem()->setKode(QStringLiteral("NSG"));
    return sale;
}

void TestSaleFigures::orderFigures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("value");
    // What is filed; empty where the order is stored.
    QTest::addColumn<QString>("message");

    // %1 is filled by arg, so arg(-3) yields "not -3.".
    const QString quantity =
        QStringLiteral("The quantity of NSG must be a whole number from 1 to 2.147.483.647, not %1.\r\n");
    // Two kinds, new and edited, times six rows: 24 rows named like "dine-in new: free".
    for (const QString &kind : {kDineIn, kTakeAway}) {
        for (bool edit : {false, true}) {
            const QByteArray row = (kind + (edit ? QStringLiteral(" edited: ") : QStringLiteral(" new: "))).toUtf8();
            QTest::newRow(row + "-3 units") << kind << edit << "quantity" << -3.0 << quantity.arg(-3);
            QTest::newRow(row + "no unit") << kind << edit << "quantity" << 0.0 << quantity.arg(0);
            QTest::newRow(row + "a negative price")
                << kind << edit << "price" << -1.0
                << QStringLiteral("The price of NSG must be an amount of 0 or more, not -1.\r\n");
            QTest::newRow(row + "a negative total")
                << kind << edit << "line total" << -20000.0
                << QStringLiteral("The total of NSG must be an amount of 0 or more, not -20.000.\r\n");
            // The largest int is accepted, so the upper bound is inclusive.
            QTest::newRow(row + "the most units")
                << kind << edit << "quantity" << double(std::numeric_limits<int>::max()) << QString();
            // A price of 0 is accepted, so the lower bound is inclusive.
            QTest::newRow(row + "free") << kind << edit << "price" << 0.0 << QString();
        }
    }
}

void TestSaleFigures::orderFigures()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, figure);
    QFETCH(double, value);
    QFETCH(QString, message);

    const QList<SalesFixture::Line> lines {{m_menuItem, 2}};
    std::unique_ptr<SalesOrder> order;
    std::function<bool()> insert;
    std::function<bool()> update;
    if (kind == kDineIn) {
        std::unique_ptr<EntityMakanDitempat> dineIn = SalesFixture::newOrder(QStringLiteral("A1"), kDay, lines);
        // The lambdas keep raw pointers to the concrete entity, so the matching insertNewOrder and
        // updateOrder are called while order holds it through its base type; order owns it to the
        // end of the slot.
        insert = [held = dineIn.get()] { return sales()->insertNewOrder(held); };
        update = [held = dineIn.get()] { return sales()->updateOrder(held); };
        order = std::move(dineIn);
    } else {
        std::unique_ptr<EntityBawaPulang> takeAway = SalesFixture::newTakeAwayOrder(kDay, lines);
        insert = [held = takeAway.get()] { return sales()->insertNewOrder(held); };
        update = [held = takeAway.get()] { return sales()->updateOrder(held); };
        order = std::move(takeAway);
    }
    OrderLine *line = order->lines().first();
    line->getItem()->setKode(QStringLiteral("NSG"));
    // Edited rows first store the order with good figures, so the update is the only write that
    // meets the bad figure.
    if (edit)
        QVERIFY2(insert(), qPrintable(sales()->errorString()));

    giveLineFigure(line, figure, value);
    // The snapshot is taken after any setup write, so only the tested write is compared.
    const QString before = stored();
    const bool saved = edit ? update() : insert();
    const QString filed = sales()->errorString();
    // An empty message means the write must succeed; no snapshot is compared then.
    if (message.isEmpty()) {
        QVERIFY2(saved, qPrintable(filed));
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(filed, message);
    // A refused write must leave every count and version sum as it was.
    QCOMPARE(stored(), before);
}

void TestSaleFigures::saleFigures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("value");
    // What is filed; empty where the sale is stored.
    QTest::addColumn<QString>("message");

    const QString quantity =
        QStringLiteral("The quantity of NSG must be a whole number from 1 to 2.147.483.647, not %1.\r\n");
    // The subtotal is 2 x 10,000 = 20,000, so a discount of 50,000 is above it.
    const QString aboveSubtotal =
        QStringLiteral("The discount (50.000) cannot be more than the 20.000 it is taken off.\r\n");

    // Every figure of a new dine-in bill.
    QTest::newRow("-3 units") << kDineIn << false << "quantity" << -3.0 << quantity.arg(-3);
    QTest::newRow("no unit") << kDineIn << false << "quantity" << 0.0 << quantity.arg(0);
    QTest::newRow("a negative price") << kDineIn << false << "price" << -10000.0
                                      << QStringLiteral(
                                             "The price of NSG must be an amount of 0 or more, not -10.000.\r\n");
    QTest::newRow("a negative line discount")
        << kDineIn << false << "line discount" << -10.0
        << QStringLiteral("The discount of NSG must be an amount of 0 or more, not -10.\r\n");
    // The line is 2 x 10,000 = 20,000, so a discount of 20,001 is over by one, while exactly
    // 20,000 is accepted two rows below.
    QTest::newRow("a line discount above quantity x price")
        << kDineIn << false << "line discount" << 20001.0
        << QStringLiteral("The discount of NSG (20.001) cannot be more than the 20.000 it is taken off.\r\n");
    QTest::newRow("a line discount of the whole line") << kDineIn << false << "line discount" << 20000.0 << QString();
    QTest::newRow("a negative line total")
        << kDineIn << false << "line total" << -1.0
        << QStringLiteral("The total of NSG must be an amount of 0 or more, not -1.\r\n");
    // Percentages run from 0 to 100 inclusive: 200 and 101 are refused, 100 is accepted.
    QTest::newRow("a discount of 200 %") << kDineIn << false << "discount %" << 200.0
                                         << QStringLiteral(
                                                "The discount percentage must be a number from 0 to 100, not 200.\r\n");
    QTest::newRow("a discount of 100 %") << kDineIn << false << "discount %" << 100.0 << QString();
    QTest::newRow("a tax of -1 %") << kDineIn << false << "tax %" << -1.0
                                   << QStringLiteral("The tax percentage must be a number from 0 to 100, not -1.\r\n");
    QTest::newRow("a service of 101 %") << kDineIn << false << "service %" << 101.0
                                        << QStringLiteral(
                                               "The service percentage must be a number from 0 to 100, not 101.\r\n");
    // A bill discount may equal the subtotal but not exceed it.
    QTest::newRow("a discount above the subtotal") << kDineIn << false << "discount" << 50000.0 << aboveSubtotal;
    QTest::newRow("a negative discount") << kDineIn << false << "discount" << -5000.0
                                         << QStringLiteral(
                                                "The discount must be an amount of 0 or more, not -5.000.\r\n");
    QTest::newRow("the whole subtotal off") << kDineIn << false << "discount" << 20000.0 << QString();
    QTest::newRow("a negative tax") << kDineIn << false << "tax" << -100.0
                                    << QStringLiteral("The tax must be an amount of 0 or more, not -100.\r\n");
    QTest::newRow("a negative service") << kDineIn << false << "service" << -100.0
                                        << QStringLiteral("The service must be an amount of 0 or more, not -100.\r\n");
    QTest::newRow("a negative amount paid")
        << kDineIn << false << "amount paid" << -20.0
        << QStringLiteral("The amount paid must be an amount of 0 or more, not -20.\r\n");
    QTest::newRow("a negative other payment")
        << kDineIn << false << "other payment" << -1.0
        << QStringLiteral("The other payment must be an amount of 0 or more, not -1.\r\n");

    // Every way in refuses them: each kind of bill, new and edited.
    for (const QString &kind : {kDineIn, kTakeAway, kFastFood}) {
        for (bool edit : {false, true}) {
            // New dine-in rows are already listed above under plain names, so this pair is skipped
            // and row names stay unique; the five other combinations add 20 rows.
            if (kind == kDineIn && !edit)
                continue;
            const QByteArray row = (kind + (edit ? QStringLiteral(" edited: ") : QStringLiteral(" new: "))).toUtf8();
            QTest::newRow(row + "-3 units") << kind << edit << "quantity" << -3.0 << quantity.arg(-3);
            QTest::newRow(row + "a discount above the subtotal")
                << kind << edit << "discount" << 50000.0 << aboveSubtotal;
            // Totals that are not the lines' (2 x 10,000).
            QTest::newRow(row + "a total of 5,000")
                << kind << edit << "total" << 5000.0
                << QStringLiteral("The total (5.000) must be 20.000, the subtotal less the discount plus the tax and "
                                  "the service.\r\n");
            // The subtotal is set against lines that sum to 2 x 10,000 = 20,000.
            QTest::newRow(row + "a subtotal of 90,000")
                << kind << edit << "subtotal" << 90000.0
                << QStringLiteral("The subtotal (90.000) must be 20.000, the sum of its lines.\r\n");
        }
    }
}

void TestSaleFigures::saleFigures()
{
    QFETCH(QString, kind);
    QFETCH(bool, edit);
    QFETCH(QString, figure);
    QFETCH(double, value);
    QFETCH(QString, message);

    std::unique_ptr<SaleRecord> sale = newSale(kind);
    // Null here means the take-away order could not be stored.
    QVERIFY(sale);
    // Edited rows insert a good sale first, so the update is the write under test.
    if (edit)
        QVERIFY2(sales()->insertInvoice(sale.get()), qPrintable(sales()->errorString()));
    // Both helpers get the same figure: the one that knows the name sets it, and the bill's totals
    // are worked out again either way.
    giveLineFigure(sale->getDetails().first(), figure, value);
    giveBillFigure(sale->getInvoice(), figure, value);

    const QString before = stored();
    // An edited row updates the same object that was inserted above.
    const bool saved = edit ? sales()->updateInvoice(sale.get()) : sales()->insertInvoice(sale.get());
    const QString filed = sales()->errorString();
    if (message.isEmpty()) {
        QVERIFY2(saved, qPrintable(filed));
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(filed, message);
    QCOMPARE(stored(), before);
}

// QTEST_MAIN provides main, and the moc include is needed because this Q_OBJECT class is declared
// in the .cpp file.
QTEST_MAIN(TestSaleFigures)
#include "tst_salefigures.moc"
