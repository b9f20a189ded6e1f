/*
 * Exercises the supplier-payment business object against a freshly built database for every test.
 * init stores one item and two purchases of supplier S1, A and B, each worth 1,000. The tests
 * store, edit, search and remove payments through the registry's shared object. They then read the
 * raw tables, the TPH key counter and the fixture's amountsDue string to check that each write
 * either lands whole or leaves nothing behind. cleanup clears the shared object's errors and the
 * in-memory context before dropping the database, so nothing carries into the next test. One test
 * runs eight threads, each on its own connection, and checks that only one of them is stored when
 * all pay the same purchase.
 */
#include "appcontext.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "entitypermission.h"
#include "datamapperacquisition.h"
#include "datamapperpayment.h"
#include "datamapperpaymentinvoice.h"
#include "entityacquisition.h"
#include "entitycreditnote.h"
#include "entitypaymentexpenses.h"
#include "entitypaymentinvoices.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "paymentfilter.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using PayablesFixture::amountsDue;
using PayablesFixture::newExpense;
using PayablesFixture::newPayment;

namespace {

// Returns the registry's shared business object; its errors are kept between calls, which is why
// cleanup clears them and each test reads errorString right after the call that failed.
BusinessPayment *payments()
{
    return PosBusinessRegistry::instance()->getPayment();
}

int scalarInt(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

// Reads the counter behind drawn payment numbers: 1 on a fresh database, 2 after one number was
// drawn; a failed insert or a payment arriving with its own number leaves it as it was.
int nextNumber()
{
    return scalarInt(QStringLiteral("select next_id from keytable where key_name = 'TPH'"));
}

// find returns the base entity type and the cast assumes a payment; the caller owns the result, a
// separate object from the one the test inserted.
std::unique_ptr<EntityPayment> reload(int id)
{
    return std::unique_ptr<EntityPayment>(static_cast<EntityPayment *>(payments()->find(id)));
}

// A stored purchase of the supplier worth 1,000 (10 of the item at 100).
int storedPurchase(const QString &supplier, int itemId)
{
    auto purchase = PurchasingFixture::newPurchase(supplier, QDate(2025, 3, 1), {{itemId, 10}}, 100);
    // Gives -1 when the insert fails, so init's check for positive ids stops the test before any
    // payment is tried.
    return PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()) ? purchase->getId() : -1;
}

}

// Supplier payments stored through their business object on the real
// database: numbers, both kinds of lines, the searches and what each
// purchase paid still owes, all in one write.
class TestSupplierPayments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numbers();
    void failedLineLeavesNothing();
    void accountAlwaysStored();
    void amountsDueFollowPayment();
    void expenseLinesOnly();
    void search_data();
    void search();
    void permissionsAndClear();
    void noLineAboveWhatIsOwed();
    void payersOfOnePurchaseTakeTurns();
    void statementsGrowOnlyWithLines();
    void staleUpdateText();
    void refusedPayments_data();
    void refusedPayments();
    void onlyPayingLinesStored();
    void deletingSettledPurchase_data();
    void deletingSettledPurchase();

private:
    // Ids set by init for every test: the stored item and purchases A and B of S1, each owing
    // 1,000; -1 until init runs.
    int m_item = -1;
    int m_a = -1;
    int m_b = -1;
};

void TestSupplierPayments::initTestCase()
{
    // Modules are registered once for the run, while tables and rows are rebuilt in init for each
    // test.
    PayablesFixture::registerModules();
}

void TestSupplierPayments::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PayablesFixture::createTables());
    // The item must exist before the purchases, which buy 10 of it at 100.
    m_item = StockFixture::storeItem(QStringLiteral("RICE"), 10);
    QVERIFY(m_item > 0);
    m_a = storedPurchase(QStringLiteral("S1"), m_item);
    m_b = storedPurchase(QStringLiteral("S1"), m_item);
    QVERIFY(m_a > 0 && m_b > 0);
}

void TestSupplierPayments::cleanup()
{
    // The registry's object is kept between tests, so a leftover message would otherwise reach the
    // next test's contains() checks.
    payments()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSupplierPayments::numbers()
{
    auto drawn = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}});
    QVERIFY2(payments()->insert(drawn.get()), qPrintable(payments()->errorString()));
    // The first drawn number is TPH number 1, and drawing it moves the counter from 1 to 2.
    QCOMPARE(drawn->getNo(), PurchasingFixture::number(QStringLiteral("TPH"), 1));
    QCOMPARE(nextNumber(), 2);

    // A converted payment keeps its number and draws none.
    auto converted = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_b, 100}});
    converted->setNo(QStringLiteral("OLD-7"));
    QVERIFY2(payments()->insert(converted.get()), qPrintable(payments()->errorString()));
    QCOMPARE(converted->getNo(), QStringLiteral("OLD-7"));
    QCOMPARE(nextNumber(), 2);
    std::unique_ptr<EntityPayment> found(payments()->findByNo(QStringLiteral("OLD-7")));
    QVERIFY(found);
    QCOMPARE(found->getId(), converted->getId());

    auto stored = reload(drawn->getId());
    QVERIFY(stored);
    QCOMPARE(stored->getInvoices().size(), 1);
    // The reloaded line keeps its purchase and the raw amount 100, and the account reloads with
    // code 1020.
    QCOMPARE(stored->getInvoices().constFirst()->getAcquisition()->getId(), m_a);
    QCOMPARE(stored->getInvoices().constFirst()->getAmountPaid()->getRawAmount(), qint64(100));
    QCOMPARE(stored->getBank()->getKode(), QStringLiteral("1020"));
    // The mapper's lookup by purchase returns a list the caller owns; only the drawn payment pays
    // A, since the converted one pays B.
    const QList<EntityPaymentInvoices *> ofA =
        PosMapperRegistry::instance()->getPayment()->getPaymentInvoiceMapper()->findByAcquisitionId(m_a);
    QCOMPARE(ofA.size(), 1);
    qDeleteAll(ofA);
}

void TestSupplierPayments::failedLineLeavesNothing()
{
    // Line A is valid and the second line fails, so the whole insert is undone: no header, no
    // line, the counter still 1, A still owing 1,000, and the entity keeps the id -9999.
    auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}, {777777, 100}});
    QVERIFY(!payments()->insert(payment.get()));
    QVERIFY(payments()->errorString().contains(QStringLiteral("error: insert payment detail:invoice failed.\r\n")));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 0);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment_invoice")), 0);
    QCOMPARE(nextNumber(), 1);
    QCOMPARE(amountsDue(m_a), QStringLiteral("0 1000 2"));
    QCOMPARE(payment->getId(), -9999);

    // A failing expense line fails the payment as well.
    auto expense = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}});
    // Only the expense line is bad here, yet the expected error is the same invoice-detail
    // message.
    expense->setExpenses({newExpense(expense.get(), 888888, 1, 100)});
    PayablesFixture::sumTotal(expense.get());
    QVERIFY(!payments()->insert(expense.get()));
    QVERIFY(payments()->errorString().contains(QStringLiteral("error: insert payment detail:invoice failed.\r\n")));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 0);
    QCOMPARE(amountsDue(m_a), QStringLiteral("0 1000 2"));

    // After a success no earlier error is left behind.
    expense->setExpenses({});
    PayablesFixture::sumTotal(expense.get());
    QVERIFY(payments()->insert(expense.get()));
    QVERIFY(!payments()->hasErrors());
    QVERIFY(!PosMapperRegistry::instance()->getPayment()->hasError());
}

void TestSupplierPayments::accountAlwaysStored()
{
    auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}});
    // Without an account the insert is refused with a message naming the account, and no payment
    // row is written.
    payment->setBank(nullptr);
    QVERIFY(!payments()->insert(payment.get()));
    QVERIFY(payments()->errorString().contains(QStringLiteral("account")));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 0);

    // One older data stored without its account still opens.
    payment->setBank(new EntityBank(payment.get()));
    payment->getBank()->setId(PayablesFixture::accountId(QStringLiteral("1020")));
    QVERIFY(payments()->insert(payment.get()));
    // Nulling bank_id directly stands for a row written without an account; find must still return
    // the payment, with a null bank.
    QVERIFY(TestDatabase::exec(QStringLiteral("update payment set bank_id = null")));
    auto stored = reload(payment->getId());
    QVERIFY(stored);
    QVERIFY(!stored->getBank());
}

void TestSupplierPayments::amountsDueFollowPayment()
{
    // Another payment of A stays counted through every step.
    auto other = newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{m_a, 50}});
    QVERIFY(payments()->insert(other.get()));
    // A is paid 50 of 1,000, leaving 950; across these checks the third field is 2 with nothing
    // paid, 3 when part is paid and 1 when nothing is owed.
    QCOMPARE(amountsDue(m_a), QStringLiteral("50 950 3"));

    auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 300}, {m_b, 1000}});
    // The expense is 3 at 12,500 less a discount of 2,500: 37,500 - 2,500 = 35,000, the amount the
    // row is checked to hold.
    payment->setExpenses({newExpense(payment.get(), m_item, 3, 12500, 2500)});
    PayablesFixture::sumTotal(payment.get());
    QVERIFY2(payments()->insert(payment.get()), qPrintable(payments()->errorString()));
    // A now has 50 + 300 = 350 paid and 650 owed; B is paid in full, 1,000 and 0.
    QCOMPARE(amountsDue(m_a), QStringLiteral("350 650 3"));
    QCOMPARE(amountsDue(m_b), QStringLiteral("1000 0 1"));
    QCOMPARE(scalarInt(QStringLiteral("select amount_amount::int from payment_expense")), 35000);

    // Edited: less on B, the expense line taken out.
    auto stored = reload(payment->getId());
    // The test takes index 1 as B's line, matching the insert order; B drops from 1,000 to 400.
    stored->getInvoices().at(1)->setAmountPaid(Money::fromRaw(400, QStringLiteral("Rp"), stored.get()));
    // The expense is handed over as deleted and cleared from the live list; the count below shows
    // its row gone.
    stored->setDeletedExpenses(stored->getExpenses());
    stored->setExpenses({});
    PayablesFixture::sumTotal(stored.get());
    QVERIFY2(payments()->update(stored.get()), qPrintable(payments()->errorString()));
    // A is untouched by the edit, and B now owes 1,000 - 400 = 600.
    QCOMPARE(amountsDue(m_a), QStringLiteral("350 650 3"));
    QCOMPARE(amountsDue(m_b), QStringLiteral("400 600 3"));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment_expense")), 0);

    stored = reload(payment->getId());
    // Removing the payment gives back only its own part: A returns to the 50 of the other payment,
    // B to nothing paid, and the other payment stays.
    QVERIFY2(payments()->remove(stored.get()), qPrintable(payments()->errorString()));
    QCOMPARE(amountsDue(m_a), QStringLiteral("50 950 3"));
    QCOMPARE(amountsDue(m_b), QStringLiteral("0 1000 2"));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 1);
}

void TestSupplierPayments::expenseLinesOnly()
{
    // A payment of S2 with no purchase line is accepted when it has an expense line; its total, 2
    // x 100 = 200, is set by hand.
    auto payment = newPayment(QStringLiteral("S2"), QDate(2025, 3, 5), {});
    payment->setExpenses({newExpense(payment.get(), m_item, 2, 100)});
    payment->setGrandTotal(Money::fromRaw(200, QStringLiteral("Rp"), payment.get()));
    QVERIFY2(payments()->insert(payment.get()), qPrintable(payments()->errorString()));
    auto stored = reload(payment->getId());
    QCOMPARE(stored->getExpenses().size(), 1);
    QCOMPARE(stored->getExpenses().constFirst()->getItem()->getId(), m_item);
    // A payment of S2 leaves S1's purchase A as it was.
    QCOMPARE(amountsDue(m_a), QStringLiteral("0 1000 2"));
    // Expenses move no stock.
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from item_history where tran_type not in (1, 5)")), 0);
}

void TestSupplierPayments::search_data()
{
    // Each row runs against the three payments search() stores: cash of S1 on 5 March paying A,
    // check CK-9 of S1 on 6 March paying B, and an electronic S2 payment on 7 March with check
    // number TR-1 and only an expense line.
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<int>("searchIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");

    // Type 0 and searchIn 0 apply no filter, and an empty from date does not narrow the range, so
    // both of the first rows find all three.
    QTest::newRow("all") << QDate(2025, 3, 1) << 0 << QString() << 0 << QString() << 3;
    QTest::newRow("no from date") << QDate() << 0 << QString() << 0 << QString() << 3;
    QTest::newRow("type") << QDate() << int(EntityPayment::CHECK) << QString() << 0 << QString() << 1;
    // The supplier code s2 matches S2 in lower case, the number text tph matches every drawn
    // number, and the supplier text s1 matches the two S1 payments.
    QTest::newRow("supplier") << QDate() << 0 << QStringLiteral("s2") << 0 << QString() << 1;
    QTest::newRow("number lower case") << QDate() << 0 << QString() << 1 << QStringLiteral("tph") << 3;
    QTest::newRow("supplier text") << QDate() << 0 << QString() << 2 << QStringLiteral("s1") << 2;
    QTest::newRow("check number") << QDate() << 0 << QString() << 3 << QStringLiteral("ck-9") << 1;
    // A check-number search with empty text finds the two payments that carry a check number and
    // not the cash one.
    QTest::newRow("any check number") << QDate() << 0 << QString() << 3 << QString() << 2;
}

void TestSupplierPayments::search()
{
    QFETCH(QDate, from);
    QFETCH(int, type);
    QFETCH(QString, supplier);
    QFETCH(int, searchIn);
    QFETCH(QString, text);
    QFETCH(int, found);

    auto cash = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 10}});
    auto check = newPayment(QStringLiteral("S1"), QDate(2025, 3, 6), {{m_b, 10}});
    check->setPaymentType(EntityPayment::CHECK);
    check->setCheckNo(QStringLiteral("CK-9"));
    auto transfer = newPayment(QStringLiteral("S2"), QDate(2025, 3, 7), {});
    transfer->setExpenses({newExpense(transfer.get(), m_item, 1, 10)});
    transfer->setGrandTotal(Money::fromRaw(10, QStringLiteral("Rp"), transfer.get()));
    transfer->setPaymentType(EntityPayment::ELECTRONIC);
    transfer->setCheckNo(QStringLiteral("TR-1"));
    // All three are stored in every row, so each case searches the same data; a failed insert
    // reports its own error.
    for (EntityPayment *payment : {cash.get(), check.get(), transfer.get()})
        QVERIFY2(payments()->insert(payment), qPrintable(payments()->errorString()));

    PaymentFilter filter;
    filter.fromDate = from;
    // The to date covers all three dates, so only the from date varies between rows.
    filter.toDate = QDate(2025, 3, 31);
    filter.paymentType = type;
    filter.supplierCode = supplier;
    filter.searchIn = searchIn;
    filter.searchText = text;
    // findall returns entities the caller owns, freed below, and must leave no error behind.
    const QList<EntityPayment *> result = payments()->findall(filter);
    QVERIFY(!payments()->hasErrors());
    QCOMPARE(result.size(), found);
    qDeleteAll(result);
}

void TestSupplierPayments::permissionsAndClear()
{
    // The caller owns both the list and its entries: the entries are freed by qDeleteAll and the
    // list by the unique_ptr.
    std::unique_ptr<QList<EntityPermission *>> permissions(payments()->permissions());
    QCOMPARE(permissions->size(), 3);
    qDeleteAll(*permissions);
    auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 10}});
    payment->setExpenses({newExpense(payment.get(), m_item, 2, 100)});
    PayablesFixture::sumTotal(payment.get());
    QVERIFY(payments()->insert(payment.get()));
    // clearTransactions removes the stored payment together with its expense line, leaving both
    // tables empty.
    QVERIFY2(payments()->clearTransactions(), qPrintable(payments()->errorString()));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 0);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment_expense")), 0);
}

// A line pays at most what its purchase owes when the payment is stored;
// an edit counts the payment's own stored part as owed, and nothing below 0
// is paid.
void TestSupplierPayments::noLineAboveWhatIsOwed()
{
    auto first = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 600}});
    QVERIFY2(payments()->insert(first.get()), qPrintable(payments()->errorString()));
    auto second = newPayment(QStringLiteral("S1"), QDate(2025, 3, 6), {{m_a, 600}});
    // A owes 1,000 - 600 = 400, so a second payment of 600 is refused and the first stays alone.
    QVERIFY(!payments()->insert(second.get()));
    // As a clerk reads it: the purchase, what it still owes, what this
    // payment tried to pay.
    const QString refusal = payments()->errorString();
    QVERIFY2(refusal.contains(QStringLiteral("Purchase %1 still owes 400, so this payment cannot pay 600 on it.")
                                  .arg(PurchasingFixture::number(QStringLiteral("NB"), 1))),
             qPrintable(refusal));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 1);
    QCOMPARE(amountsDue(m_a), QStringLiteral("600 400 3"));

    auto stored = reload(first->getId());
    // Editing the first payment to 1,000 is allowed because its own stored 600 counts as owed: 400
    // + 600 = 1,000 is the ceiling, and A ends fully paid.
    stored->getInvoices().at(0)->setAmountPaid(Money::fromRaw(1000, QStringLiteral("Rp"), stored.get()));
    PayablesFixture::sumTotal(stored.get());
    QVERIFY2(payments()->update(stored.get()), qPrintable(payments()->errorString()));
    QCOMPARE(amountsDue(m_a), QStringLiteral("1000 0 1"));

    // A negative amount is refused as well; the errors are then cleared, and B is untouched.
    auto negative = newPayment(QStringLiteral("S1"), QDate(2025, 3, 6), {{m_b, -5}});
    QVERIFY(!payments()->insert(negative.get()));
    payments()->clearErrors();
    QCOMPARE(amountsDue(m_b), QStringLiteral("0 1000 2"));
}

// Eight terminals, each on its own connection, pay the whole of one
// purchase at the same moment: one payment is stored, the purchase is paid
// once and owes nothing, the others are refused.
void TestSupplierPayments::payersOfOnePurchaseTakeTurns()
{
    const int terminals = 8;
    // Results go by index into vectors sized before any thread starts, so each thread writes only
    // its own slot.
    QVector<bool> stored(terminals);
    QVector<QString> errors(terminals);
    // ready counts the threads that reached the gate, and go then releases them all at once, so
    // the inserts overlap instead of running one after another.
    QSemaphore ready;
    QSemaphore go;
    // This vector hides the payments() helper inside this method, and the lambda indexes it; it
    // outlives the threads because they are waited for below.
    std::vector<std::unique_ptr<EntityPayment>> payments;
    for (int terminal = 0; terminal < terminals; ++terminal)
        payments.push_back(newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 1000}}));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int terminal = 0; terminal < terminals; ++terminal) {
        threads.emplace_back(QThread::create([&, terminal] {
            // Each thread opens its own connection and builds its own business object on the
            // shared mapper, so one thread's errors never mix with another's.
            ThreadConnection::database();
            BusinessPayment business(nullptr, PosMapperRegistry::instance()->getPayment());
            EntityPayment *payment = payments[terminal].get();
            ready.release();
            go.acquire();
            stored[terminal] = business.insert(payment);
            errors[terminal] = business.errorString();
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    // Waits until all eight threads are ready before releasing any of them.
    ready.acquire(terminals);
    go.release(terminals);
    for (const auto &thread : threads)
        QVERIFY(thread->wait(PatientWait::Ms));
    // Exactly one insert succeeds; every other one must be refused with the still-owes-0 text
    // carrying the full amount as Money formats it.
    QCOMPARE(int(std::count(stored.cbegin(), stored.cend(), true)), 1);
    const std::unique_ptr<Money> whole(Money::fromRaw(1000, QStringLiteral("Rp")));
    const QString refusal =
        QStringLiteral("still owes 0, so this payment cannot pay %1 on it.").arg(whole->toStringWithDecimals());
    for (int terminal = 0; terminal < terminals; ++terminal) {
        if (!stored.at(terminal))
            QVERIFY2(errors.at(terminal).contains(refusal), qPrintable(errors.at(terminal)));
    }
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 1);
    QCOMPARE(amountsDue(m_a), QStringLiteral("1000 0 1"));
}

// A payment's round trips grow by its lines alone: what the purchases owe,
// their re-sum and the tables it needs are one statement each, prepared
// once per connection, however many purchases it pays.
void TestSupplierPayments::statementsGrowOnlyWithLines()
{
    const int third = storedPurchase(QStringLiteral("S1"), m_item);
    QVERIFY(third > 0);
    // The statements are prepared by the first payment.
    auto first = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}});
    QVERIFY2(payments()->insert(first.get()), qPrintable(payments()->errorString()));
    // Counts the statements committed during one insert; it returns -1 if the insert or any
    // statement fails, so a failure cannot pass as a small count.
    const auto statementsOf = [](EntityPayment *payment) {
        const StockFixture::StatementCount before = StockFixture::StatementCount::now();
        const bool stored = payments()->insert(payment);
        const StockFixture::StatementCount after = StockFixture::StatementCount::now();
        return stored && after.failed == before.failed ? after.committed - before.committed : qint64(-1);
    };
    auto one = newPayment(QStringLiteral("S1"), QDate(2025, 3, 6), {{m_b, 100}});
    auto three = newPayment(QStringLiteral("S1"), QDate(2025, 3, 6), {{m_a, 100}, {m_b, 100}, {third, 100}});
    // Begin, the restaurant's currency (its lock taken), what the purchases
    // owe (locked), the header, each line, the tables there, the re-sum, the
    // number drawn into the header in one statement, commit.
    QCOMPARE(statementsOf(one.get()), qint64(8 + 1));
    QCOMPARE(statementsOf(three.get()), qint64(8 + 3));
    // A gets 100 from the first payment and 100 from three, B gets 100 from one and 100 from
    // three, and the third purchase gets 100 from three alone.
    QCOMPARE(amountsDue(m_a), QStringLiteral("200 800 3"));
    QCOMPARE(amountsDue(m_b), QStringLiteral("200 800 3"));
    QCOMPARE(amountsDue(third), QStringLiteral("100 900 3"));
}

// A header that another terminal changed meanwhile is refused with the
// mapper's own text, and nothing of the edit is stored.
void TestSupplierPayments::staleUpdateText()
{
    auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}});
    QVERIFY2(payments()->insert(payment.get()), qPrintable(payments()->errorString()));
    auto stored = reload(payment->getId());
    // Bumping the version directly makes the loaded copy stale, as if another terminal had saved
    // it meanwhile.
    QVERIFY(TestDatabase::exec(QStringLiteral("update payment set version = version + 1")));
    stored->getInvoices().constFirst()->setAmountPaid(Money::fromRaw(200, QStringLiteral("Rp"), stored.get()));
    PayablesFixture::sumTotal(stored.get());
    QVERIFY(!payments()->update(stored.get()));
    const QString errors = payments()->errorString();
    // The error must carry the invoice-line message and not the header's, and A keeps only its
    // first 100 paid.
    QVERIFY2(errors.contains(QStringLiteral("error: update payment invoice failed")), qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("error: update payment failed")), qPrintable(errors));
    QCOMPARE(amountsDue(m_a), QStringLiteral("100 900 3"));
}

void TestSupplierPayments::refusedPayments_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("message");

    // Each row names a change that refusedPayments applies and a fragment its error must contain.
    QTest::newRow("nothing paid") << "nothing paid"
                                  << "The payment pays nothing";
    QTest::newRow("no line at all") << "no line"
                                    << "The payment pays nothing";
    QTest::newRow("a negative amount paid") << "negative paid"
                                            << "must be an amount of 0 or more";
    QTest::newRow("an expense of 0 units") << "qty 0"
                                           << "The quantity of RICE must be a whole number from 1";
    QTest::newRow("an expense at a negative price") << "price -5"
                                                    << "The price of RICE must be an amount";
    QTest::newRow("an expense discount of -10") << "discount -10"
                                                << "The discount of RICE must be an amount";
    // A line of 4 at 12 is worth 48, so a discount of 500 goes beyond it; only the message's
    // opening is fixed.
    QTest::newRow("an expense discount beyond 4 x 12") << "discount 500"
                                                       << "The discount of RICE (";
    QTest::newRow("a number of 51") << "number"
                                    << "The payment number may hold at most 50 characters";
    QTest::newRow("a check number of 51") << "check"
                                          << "The check number may hold at most 50 characters";
    QTest::newRow("a reference of 21") << "reference"
                                       << "The reference number may hold at most 20 characters";
    QTest::newRow("a description holding a NUL") << "note"
                                                 << "The description may not hold a NUL character";
    QTest::newRow("another supplier's purchase") << "supplier"
                                                 << "is another supplier's";
    QTest::newRow("an expense of 0 units, its item given by its id")
        << "qty 0 by id"
        << "The quantity of RICE must be a whole number from 1";
    // One line of 100 against a header total of 1,000 is refused, with both amounts shown in the
    // message.
    QTest::newRow("a total of 1,000 on a line of 100")
        << "total"
        << "The total of the payment (1.000) must be 100, the sum of its lines.";
}

// What a form would refuse is refused when a payment is given to the
// business object without one: before the write, naming the field, and
// nothing is stored.
void TestSupplierPayments::refusedPayments()
{
    QFETCH(QString, given);
    QFETCH(QString, message);

    // Every case starts from one line of 100 on A, except nothing paid, which uses 0, and
    // supplier, where S2 pays S1's purchase.
    auto payment = newPayment(given == QLatin1String("supplier") ? QStringLiteral("S2") : QStringLiteral("S1"),
                              QDate(2025, 3, 5), {{m_a, given == QLatin1String("nothing paid") ? 0 : 100}});
    // Replaces the expense list with one line on the stored item. The code RICE is set so the
    // message can name the item, except in the by-id case, whose expected message still names RICE
    // from the id alone.
    const auto expense = [&](int qty, qint64 price, qint64 discount) {
        EntityPaymentExpenses *line = newExpense(payment.get(), m_item, qty, price, discount);
        if (given != QLatin1String("qty 0 by id"))
            line->getItem()->setKode(QStringLiteral("RICE"));
        payment->setExpenses({line});
    };
    // With no lines and a total of 0, the expected message is the same one a single line of 0
    // gives.
    if (given == QLatin1String("no line")) {
        payment->setInvoices({});
        payment->setGrandTotal(Money::fromRaw(0, QStringLiteral("Rp"), payment.get()));
    } else if (given == QLatin1String("negative paid")) {
        payment->getInvoices().constFirst()->setAmountPaid(Money::fromRaw(-5, QStringLiteral("Rp"), payment.get()));
    } else if (given == QLatin1String("qty 0") || given == QLatin1String("qty 0 by id")) {
        expense(0, 100, 0);
    } else if (given == QLatin1String("total")) {
        payment->setGrandTotal(Money::fromRaw(1000, QStringLiteral("Rp"), payment.get()));

    } else if (given == QLatin1String("price -5")) {
        expense(1, -5, 0);
    } else if (given == QLatin1String("discount -10")) {
        expense(4, 12, -10);
    } else if (given == QLatin1String("discount 500")) {
        expense(4, 12, 500);
    } else if (given == QLatin1String("number")) {
        // 51 characters, one more than the 50 allowed; the reference case uses 21 against 20.
        payment->setNo(QString(51, QLatin1Char('7')));
    } else if (given == QLatin1String("check")) {
        payment->setCheckNo(QString(51, QLatin1Char('C')));
    } else if (given == QLatin1String("reference")) {
        payment->setNoRef(QString(21, QLatin1Char('R')));
    } else if (given == QLatin1String("note")) {
        payment->setNote(QStringLiteral("paid") + QChar(0) + QStringLiteral("cash"));
    }
    // Every case must be refused with no payment row written, no number drawn and A unchanged.
    QVERIFY(!payments()->insert(payment.get()));
    const QString errors = payments()->errorString();
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment")), 0);
    QCOMPARE(nextNumber(), 1);
    QCOMPARE(amountsDue(m_a), QStringLiteral("0 1000 2"));
}

// A purchase paid nothing is no line of the payment: never stored, and a
// stored line set to nothing goes.
void TestSupplierPayments::onlyPayingLinesStored()
{
    // The line of 0 on B is dropped at insert: one row is stored and none holds 0.
    auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 300}, {m_b, 0}});
    QVERIFY2(payments()->insert(payment.get()), qPrintable(payments()->errorString()));
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment_invoice")), 1);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from payment_invoice where amount_paid_amount = 0")), 0);

    // Edited: A paid nothing, B 100.
    auto stored = reload(payment->getId());
    QCOMPARE(stored->getInvoices().size(), 1);
    // A's line is set to 0 and a new line of 100 on B, owing 1,000, is added; the total of 100 is
    // set by hand.
    stored->getInvoices().constFirst()->setAmountPaid(Money::fromRaw(0, QStringLiteral("Rp"), stored.get()));
    auto *onB = new EntityPaymentInvoices(stored.get());
    auto *purchaseB = new EntityAcquisition(onB);
    purchaseB->setId(m_b);
    onB->setAcquisition(purchaseB);
    onB->setAmountPaid(Money::fromRaw(100, QStringLiteral("Rp"), onB));
    onB->setAmountDue(Money::fromRaw(1000, QStringLiteral("Rp"), onB));
    stored->setInvoices({stored->getInvoices().constFirst(), onB});
    stored->setGrandTotal(Money::fromRaw(100, QStringLiteral("Rp"), stored.get()));
    QVERIFY2(payments()->update(stored.get()), qPrintable(payments()->errorString()));
    // After the update only B's line remains, with 100, so the zeroed line on A was deleted.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(acquisition_id || ' ' || "
                                                 "amount_paid_amount::bigint, ', ') from payment_invoice"))
                 .toString(),
             QStringLiteral("%1 100").arg(m_b));
    // A is back to nothing paid, and B owes 1,000 - 100 = 900.
    QCOMPARE(amountsDue(m_a), QStringLiteral("0 1000 2"));
    QCOMPARE(amountsDue(m_b), QStringLiteral("100 900 3"));
    // Saved again, the line that went is not looked for.
    QVERIFY2(payments()->update(stored.get()), qPrintable(payments()->errorString()));

    // Deleting a purchase that no payment pays any more is not refused.
    auto purchase = std::unique_ptr<HYXEntity>(PosBusinessRegistry::instance()->getPurchases()->find(m_a));
    // With no payment line left on A, deleting the purchase succeeds.
    QVERIFY(purchase);
    QVERIFY2(PosBusinessRegistry::instance()->getPurchases()->remove(purchase.get()),
             qPrintable(PosBusinessRegistry::instance()->getPurchases()->errorString()));
}

void TestSupplierPayments::deletingSettledPurchase_data()
{
    QTest::addColumn<QString>("settledBy");
    QTest::addColumn<QString>("refusal");

    // %1 receives the number of the payment or credit note that blocks the delete.
    QTest::newRow("a payment") << "payment"
                               << "cannot be deleted: payment %1 pays it.";
    QTest::newRow("a credit note") << "note"
                                   << "cannot be deleted: credit note %1 returns goods of it.";
    // A cancelled credit note still blocks the delete, with the same text.
    QTest::newRow("a cancelled credit note") << "cancelled"
                                             << "cannot be deleted: credit note %1 returns goods of it.";
}

// A purchase that a payment or a credit note refers to is refused before
// the delete, naming that document, and everything stays.
void TestSupplierPayments::deletingSettledPurchase()
{
    QFETCH(QString, settledBy);
    QFETCH(QString, refusal);

    QString number;
    if (settledBy == QLatin1String("payment")) {
        auto payment = newPayment(QStringLiteral("S1"), QDate(2025, 3, 5), {{m_a, 100}});
        QVERIFY2(payments()->insert(payment.get()), qPrintable(payments()->errorString()));
        number = payment->getNo();
    } else {
        std::unique_ptr<EntityAcquisition> purchase(
            static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(m_a)));
        // A return on purchase A, stored through the credit-note business object and cancelled
        // first in the cancelled row.
        auto note = PayablesFixture::newReturn(purchase.get(), QDate(2025, 3, 5), {{0, 1}});
        if (settledBy == QLatin1String("cancelled"))
            note->setStatus(EntityCreditNote::CANCELLED);
        BusinessCreditNote *notes = PosBusinessRegistry::instance()->getCreditNote();
        QVERIFY2(notes->insert(note.get()), qPrintable(notes->errorString()));
        number = note->getNo();
    }
    // amountsDue is taken before the refused delete and compared afterwards.
    const QString due = amountsDue(m_a);
    BusinessPurchases *purchases = PosBusinessRegistry::instance()->getPurchases();
    std::unique_ptr<HYXEntity> purchase(purchases->find(m_a));
    QVERIFY(purchase);
    QVERIFY(!purchases->remove(purchase.get()));
    const QString errors = purchases->errorString();
    // The message names NB purchase number 1 and the blocking document; without fkey in the text,
    // the refusal is not a database foreign-key error.
    QVERIFY2(errors.contains(QStringLiteral("Purchase %1 ").arg(PurchasingFixture::number(QStringLiteral("NB"), 1))
                             + refusal.arg(number)),
             qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("fkey")), qPrintable(errors));
    // The purchase and its single detail row both stay.
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from acquisition where id = %1").arg(m_a)), 1);
    QCOMPARE(scalarInt(QStringLiteral("select count(*) from acquisition_detail where acquisition_id = %1").arg(m_a)),
             1);
    QCOMPARE(amountsDue(m_a), due);
}

QTEST_MAIN(TestSupplierPayments)
#include "tst_supplierpayments.moc"
