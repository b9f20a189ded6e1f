/*
 * Tests of the sales business object on a fresh database per test: member payments that move an
 * invoice's other payment, net due and status; the refusal of payments that pay more than an
 * invoice still owes; sales a payment holds; failed writes that must leave nothing behind;
 * commission payments; and the clearing of all transactions. Each test stores a dine-in invoice
 * through storeInvoice, builds payments with newPayment or newCommission, hands them to sales(),
 * and then reads the stored amounts back with dueOf or compareDue. The business object comes from
 * a registry and keeps its errors across calls, so init and cleanup both clear them, and several
 * tests check exactly which error lines have built up.
 */
#include "appcontext.h"
#include "businesspenjualan.h"
#include "datamapperinvoice.h"
#include "entityinvoicemakanditempat.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitypenjualaninfo.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "kovarbusinessregistry.h"
#include "posmapperregistry.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Every invoice, member payment and commission in these tests is dated this day.
const QDate kDay(2024, 5, 10);

// The stored amounts of an invoice: other payments, amount due, status.
struct Due
{
    int otherPayment;
    int netDue;
    int status;
};

}

// The sales business object over member payments and the amounts due they
// keep, commission payments, and the clearing of every sale.
class TestSalesPayments : public QObject
{
    Q_OBJECT

private slots:
    // Registers the sales modules once, before any test runs.
    void initTestCase();
    void init();
    void cleanup();

    void memberPaymentsKeepTheAmountDue();
    void noInvoicePaidMoreThanItOwes_data();
    void noInvoicePaidMoreThanItOwes();
    void saleHeldByAPaymentIsNotDeleted_data();
    void saleHeldByAPaymentIsNotDeleted();
    void creditGivenAtTheSaleStays();
    void failedResumStoresNoPayment();
    void removalWithoutTransactionRemovesNothing_data();
    void removalWithoutTransactionRemovesNothing();
    void genericWritesReachThePayments();
    void unpaidInvoicesOfAMember();
    void commissionPaymentRemoval();
    void clearTransactions();
    void clearTransactionsGoesOnPastAFailure();

private:
    // One business object from the registry serves every test, so errors it collected stay on it
    // until something clears them.
    BusinessPenjualan *sales() const { return KovarBusinessRegistry::instance()->getSales(); }
    // A stored dine-in invoice of the member "M2", of the grand total with
    // what was paid at the sale; its id.
    int storeInvoice(int grandTotal, int amountPaid) const;
    // A new payment of the member "M2" with one line per (invoice, amount).
    static std::unique_ptr<EntityPiutang> newPayment(const QList<QPair<int, int>> &lines);
    // The three stored columns of the invoice with that id, each read by a query of its own.
    static Due dueOf(int invoiceId);
    // Fails the calling test at the first of the three amounts that differs.
    static void compareDue(int invoiceId, Due expected);
    // An unsaved commission payment for agent "G2", with a single line at 2.5 percent on the
    // invoice, worth 250; its grand total and amount paid are both 250.
    static std::unique_ptr<EntityKomisiAgen> newCommission(int invoiceId);

    // Menu item stored by init; every dine-in invoice that storeInvoice stores is made of it.
    int m_menuItem = 0;
};

void TestSalesPayments::initTestCase()
{
    SalesFixture::registerModules();
}

void TestSalesPayments::init()
{
    QVERIFY(TestDatabase::createFresh());
    // The lambda builds the security, sales and account tables and stops at the first set that
    // fails, since && short-circuits.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security sales accounts"), [] {
        return SecurityFixture::createTables() && SalesFixture::createTables() && SalesFixture::createAccountTables();
    }));
    m_menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QVERIFY(m_menuItem > 0);
    // Creating the menu item goes through the same shared object, so this clears anything it left
    // before the test body runs.
    sales()->clearErrors();
}

void TestSalesPayments::cleanup()
{
    // Errors are cleared before the database is dropped, so the next test starts with none.
    sales()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestSalesPayments::storeInvoice(int grandTotal, int amountPaid) const
{
    SalesFixture::DineIn sale;
    sale.date = kDay;
    sale.grandTotal = grandTotal;
    sale.amountPaid = amountPaid;
    sale.member = QStringLiteral("M2");
    // Returns the stored invoice's id, which the tests then pass on to payments and queries.
    return SalesFixture::storeDineIn(m_menuItem, sale);
}

std::unique_ptr<EntityPiutang> TestSalesPayments::newPayment(const QList<QPair<int, int>> &lines)
{
    auto payment = std::make_unique<EntityPiutang>();
    payment->setDate(kDay);
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M2"), payment.get());
    payment->setMember(member);
    int total = 0;
    QList<EntityPiutangDetail *> details;
    for (const auto &entry : lines) {
        // Each line is a QObject child of the payment, so it is deleted together with the payment.
        auto *line = new EntityPiutangDetail(payment.get());
        // The invoice as the payment form holds it: read when it was opened.
        auto *invoice = static_cast<Invoice *>(PosMapperRegistry::instance()->getInvoice()->find(entry.first));
        // Making the found invoice a child of the line ties its lifetime to the payment, as a form
        // holding it would.
        invoice->setParent(line);
        line->setInvoice(invoice);
        line->setAmountPaid(new Money(line, entry.second, QStringLiteral("Rp")));
        // The amount due is set equal to the amount paid, so each line shows exactly what it pays.
        line->setAmountDue(new Money(line, entry.second, QStringLiteral("Rp")));
        details.append(line);
        total += entry.second;
    }
    payment->setDetails(details);
    // The grand total is the sum of the lines; for example {{id, 60}, {id, 50}} gives 110.
    payment->setGrandTotal(new Money(payment.get(), total, QStringLiteral("Rp")));
    return payment;
}

Due TestSalesPayments::dueOf(int invoiceId)
{
    // %1 takes the column name and %2 the invoice id.
    const QString sql = QStringLiteral("select %1 from invoice where id = %2");
    return {TestDatabase::scalar(sql.arg(QStringLiteral("other_payment_amount")).arg(invoiceId)).toInt(),
            TestDatabase::scalar(sql.arg(QStringLiteral("net_due_amount")).arg(invoiceId)).toInt(),
            TestDatabase::scalar(sql.arg(QStringLiteral("status")).arg(invoiceId)).toInt()};
}

void TestSalesPayments::compareDue(int invoiceId, Due expected)
{
    const Due stored = dueOf(invoiceId);
    QCOMPARE(stored.otherPayment, expected.otherPayment);
    QCOMPARE(stored.netDue, expected.netDue);
    QCOMPARE(stored.status, expected.status);
}

std::unique_ptr<EntityKomisiAgen> TestSalesPayments::newCommission(int invoiceId)
{
    auto payment = std::make_unique<EntityKomisiAgen>();
    payment->setPaymentDate(kDay);
    auto *agent = SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), QStringLiteral("G2"), payment.get());
    payment->setAgent(agent);
    payment->setGrandTotal(new Money(payment.get(), 250, QStringLiteral("Rp")));
    payment->setAmountPaid(new Money(payment.get(), 250, QStringLiteral("Rp")));
    auto *line = new EntityKomisiAgenDetail(payment.get());
    line->getInvoice()->setId(invoiceId);
    line->setCommisionPerc(2.5);
    line->setCommision(new Money(line, 250, QStringLiteral("Rp")));
    payment->setDetails({line});
    return payment;
}

void TestSalesPayments::memberPaymentsKeepTheAmountDue()
{
    const int invoiceId = storeInvoice(100, 0);
    QVERIFY(invoiceId > 0);
    // A total of 100 with nothing paid stores other payment 0, net due 100 and status 2.
    compareDue(invoiceId, {0, 100, 2});

    std::unique_ptr<EntityPiutang> first = newPayment({{invoiceId, 40}});
    QVERIFY2(sales()->insert(first.get()), qPrintable(sales()->errorString()));
    // The payment number is drawn from the keytable row "PIU" that failedResumStoresNoPayment
    // checks.
    QVERIFY(first->getNo().startsWith(QStringLiteral("PIU")));
    // 40 is paid on the 100, so 60 is owed and the status moves to 3.
    compareDue(invoiceId, {40, 60, 3});
    // The form's copy of the invoice shows what was stored, and stays current.
    Invoice *held = first->getDetails().first()->getInvoice();
    QCOMPARE(held->getOtherPayment()->getAmount(), 40.0);
    QCOMPARE(held->getNetDue()->getAmount(), 60.0);
    QCOMPARE(held->getStatus(), int(Invoice::PartlyPaid));

    std::unique_ptr<EntityPiutang> second = newPayment({{invoiceId, 60}});
    QVERIFY2(sales()->insert(second.get()), qPrintable(sales()->errorString()));
    // 40 and 60 together pay the full 100: nothing is owed and the status becomes 1.
    compareDue(invoiceId, {100, 0, 1});

    // The stored lines are summed, not added to what was there.
    second->getDetails().first()->setAmountPaid(new Money(second.get(), 30, QStringLiteral("Rp")));
    second->setGrandTotal(new Money(second.get(), 30, QStringLiteral("Rp")));
    QVERIFY2(sales()->updatePiutang(second.get()), qPrintable(sales()->errorString()));
    // The stored lines are now 40 and 30, giving 70 paid and 30 owed, rather than the 100 already
    // recorded plus 30.
    compareDue(invoiceId, {70, 30, 3});

    QVERIFY2(sales()->remove(second.get()), qPrintable(sales()->errorString()));
    // Removing a payment takes its amount back off the invoice, step by step, until it is back to
    // the state it was stored in.
    compareDue(invoiceId, {40, 60, 3});
    QVERIFY2(sales()->remove(first.get()), qPrintable(sales()->errorString()));
    compareDue(invoiceId, {0, 100, 2});
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from piutang")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from piutang_detail")).toInt(), 0);

    // Bringing the invoice in line again changes nothing that is right.
    std::unique_ptr<EntityPiutang> again = newPayment({{invoiceId, 25}});
    QVERIFY(sales()->insert(again.get()));
    // updateInvoice recomputes the invoice from the 25 stored, which matches what insert already
    // wrote.
    QVERIFY2(sales()->updateInvoice(again.get()), qPrintable(sales()->errorString()));
    compareDue(invoiceId, {25, 75, 3});
}

void TestSalesPayments::noInvoicePaidMoreThanItOwes_data()
{
    QTest::addColumn<QList<int>>("stored");  // payments stored first, each paying this on the invoice
    QTest::addColumn<QList<int>>("paying");  // the lines of the payment saved then
    QTest::addColumn<bool>("editsTheFirst"); // else a new payment
    QTest::addColumn<QString>("refusal");    // what is filed, %1 the invoice's number; empty: stored
    QTest::addColumn<int>("otherPayment");   // stored on the invoice afterwards

    // Builds the refusal text for an invoice owing owed and a payment offering paying; %1 is left
    // open for the invoice number, which is filled in when the test compares.
    const auto meanwhile = [](int owed, int paying) {
        return QStringLiteral("Invoice %1 was already paid meanwhile: it owes ") + QString::number(owed)
            + QStringLiteral(", less than the ") + QString::number(paying) + QStringLiteral(" paid on it here.\r\n");
    };
    // 60 already stored plus 40 comes to exactly 100, so the payment is stored.
    QTest::newRow("what is owed") << QList<int> {60} << QList<int> {40} << false << QString() << 100;
    // 60 stored leaves 40 owed, and 50 is more than that, so it is refused and the invoice stays
    // at 60.
    QTest::newRow("more than owed") << QList<int> {60} << QList<int> {50} << false << meanwhile(40, 50) << 60;
    // Two lines on one invoice are weighed together: 60 + 50 = 110 against 100 owed, so the whole
    // payment is refused.
    QTest::newRow("two lines together") << QList<int>() << QList<int> {60, 50} << false << meanwhile(100, 110) << 0;
    QTest::newRow("nothing owed") << QList<int> {100} << QList<int> {1} << false << meanwhile(0, 1) << 100;
    // A payment of nothing pays nothing, whatever the invoice owes.
    QTest::newRow("nothing paid on a paid invoice")
        << QList<int> {100} << QList<int> {0} << false
        << QStringLiteral("The payment pays nothing: enter an amount paid on an invoice.\r\n") << 100;
    // While editing the first payment its own 60 counts as owed again: 100 - 40 = 60 may be paid,
    // so 60 is stored.
    QTest::newRow("an edit keeps its own amount") << QList<int> {60, 40} << QList<int> {60} << true << QString() << 100;
    // Lowering the first payment to 10 leaves 10 + 40 = 50 paid on the invoice.
    QTest::newRow("an edit lowers it") << QList<int> {60, 40} << QList<int> {10} << true << QString() << 50;
    // Only 60 may be paid by the edit, so 61 is refused and the stored 100 stands.
    QTest::newRow("an edit raises it past what is owed")
        << QList<int> {60, 40} << QList<int> {61} << true << meanwhile(60, 61) << 100;
}

// Whatever the form offered, a payment never pays an invoice more than the
// stored invoice owes when it is saved: another payment may have paid it
// meanwhile.
void TestSalesPayments::noInvoicePaidMoreThanItOwes()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, paying);
    QFETCH(bool, editsTheFirst);
    QFETCH(QString, refusal);
    QFETCH(int, otherPayment);

    const int invoiceId = storeInvoice(100, 0);
    std::vector<std::unique_ptr<EntityPiutang>> payments;
    // Each stored amount becomes a payment of its own, all saved before the one under test.
    for (int amount : qAsConst(stored)) {
        payments.push_back(newPayment({{invoiceId, amount}}));
        QVERIFY2(sales()->insert(payments.back().get()), qPrintable(sales()->errorString()));
    }
    // The invoice number is read back so that it can fill the refusal text's %1.
    const QString number =
        TestDatabase::scalar(QStringLiteral("select no from invoice where id = %1").arg(invoiceId)).toString();

    bool saved = false;
    std::unique_ptr<EntityPiutang> payment;
    if (editsTheFirst) {
        // The edit changes the line and the grand total together, as newPayment sets them.
        EntityPiutangDetail *line = payments.front()->getDetails().first();
        line->setAmountPaid(new Money(line, paying.first(), QStringLiteral("Rp")));
        payments.front()->setGrandTotal(new Money(payments.front().get(), paying.first(), QStringLiteral("Rp")));
        saved = sales()->updatePiutang(payments.front().get());
    } else {
        QList<QPair<int, int>> lines;
        for (int amount : qAsConst(paying))
            lines.append({invoiceId, amount});
        payment = newPayment(lines);
        saved = sales()->insert(payment.get());
    }
    // A save succeeds exactly when the row expects no refusal.
    QCOMPARE(saved, refusal.isEmpty());
    if (!saved) {
        QCOMPARE(sales()->errorString(), refusal.arg(number));
        // A refused payment adds no payment row beside those stored first.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from piutang")).toInt(), stored.size());
    }
    // Other payment, net due and the sum of payment lines must stay consistent with each other
    // whether the save was kept or refused.
    QCOMPARE(dueOf(invoiceId).otherPayment, otherPayment);
    QCOMPARE(dueOf(invoiceId).netDue, 100 - otherPayment);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select sum(amount_paid_amount) from piutang_detail")).toInt(),
             otherPayment);
}

void TestSalesPayments::saleHeldByAPaymentIsNotDeleted_data()
{
    QTest::addColumn<bool>("commission");
    QTest::newRow("member payment") << false;
    QTest::newRow("commission payment") << true;
}

// The payment holds the sale: deleting the sale is refused in words, not
// with the database's, and works once the payment is gone.
void TestSalesPayments::saleHeldByAPaymentIsNotDeleted()
{
    QFETCH(bool, commission);
    const int invoiceId = storeInvoice(100, 0);
    std::unique_ptr<EntityPiutang> member = newPayment({{invoiceId, 40}});
    // Both kinds of payment are built, but only the one this row names is saved.
    std::unique_ptr<EntityKomisiAgen> agent = newCommission(invoiceId);
    QVERIFY(commission ? sales()->insertCommision(agent.get()) : sales()->insert(member.get()));
    const QString paymentNo = commission ? agent->getNo() : member->getNo();
    // The sale is loaded by its invoice id and is owned here through the unique_ptr.
    std::unique_ptr<EntityInvoiceMakanDitempat> sale(sales()->getInvoiceMakanDitempatByInvoiceId(invoiceId));
    QVERIFY(sale);

    // The refusal text names the sale's number and the number of the payment that holds it.
    QVERIFY(!sales()->deleteSales(sale->getInvoice()));
    const QString holder = commission ? QStringLiteral("the agent commission payment %1 holds it")
                                      : QStringLiteral("the member payment %1 pays it");
    QCOMPARE(sales()->errorString(),
             QStringLiteral("The sale %1 cannot be deleted: %2.\r\n")
                 .arg(sale->getInvoice()->getInvoiceNo(), holder.arg(paymentNo)));
    // The invoice, its line and its dine-in row all remain after the refused delete.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_detail")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_makan_ditempat")).toInt(), 1);

    // Clears the refusal so that a failure in the next delete shows only its own error.
    sales()->clearErrors();
    QVERIFY(commission ? sales()->remove(agent.get()) : sales()->remove(member.get()));
    // The sale is loaded again once the payment holding it has been removed.
    sale.reset(sales()->getInvoiceMakanDitempatByInvoiceId(invoiceId));
    QVERIFY2(sales()->deleteSales(sale->getInvoice()), qPrintable(sales()->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), 0);
}

void TestSalesPayments::creditGivenAtTheSaleStays()
{
    // 100, of which 10 paid in cash and 20 on credit at the sale: 70 owed.
    const int invoiceId = storeInvoice(100, 10);
    // Writes the credit straight into the table: other payment 20, net due 70, status 3.
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set other_payment_amount = 20, net_due_amount = 70, "
                                              "status = 3 where id = %1")
                                   .arg(invoiceId)));
    std::unique_ptr<EntityPiutang> payment = newPayment({{invoiceId, 30}});
    QVERIFY2(sales()->insert(payment.get()), qPrintable(sales()->errorString()));
    // 20 + 30 = 50 paid, and 70 - 30 = 40 still owed.
    compareDue(invoiceId, {50, 40, 3});

    std::unique_ptr<EntityPiutang> rest = newPayment({{invoiceId, 40}});
    QVERIFY2(sales()->insert(rest.get()), qPrintable(sales()->errorString()));
    // 50 + 40 = 90 paid, with 0 owed and status 1.
    compareDue(invoiceId, {90, 0, 1});

    QVERIFY(sales()->remove(payment.get()));
    QVERIFY(sales()->remove(rest.get()));
    // Removing both payments takes off only their 70, so the credit of 20 given at the sale stays
    // on the invoice.
    compareDue(invoiceId, {20, 70, 3});
}

void TestSalesPayments::failedResumStoresNoPayment()
{
    const int invoiceId = storeInvoice(100, 0);
    // The trigger raises an error on any update of an invoice row, so the invoice update the
    // payment insert makes fails.
    QVERIFY(TestDatabase::exec(QStringLiteral("create function refuse_invoice() returns trigger language plpgsql as "
                                              "$$ begin raise exception 'invoice refused'; end $$")));
    QVERIFY(TestDatabase::exec(QStringLiteral("create trigger refuse before update on invoice "
                                              "for each row execute function refuse_invoice()")));
    std::unique_ptr<EntityPiutang> payment = newPayment({{invoiceId, 40}});
    QVERIFY(!sales()->insert(payment.get()));
    QVERIFY(sales()->errorString().contains(QStringLiteral("invoice refused")));
    // After the failure the payment and its lines are back at id -9999, as if never saved.
    QCOMPARE(payment->getId(), -9999);
    QCOMPARE(payment->getDetails().first()->getId(), -9999);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from piutang")).toInt(), 0);
    // The payment numbering in keytable has not moved, so the failure used up no number.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'PIU'")).toInt(), 1);
    compareDue(invoiceId, {0, 100, 2});

    QVERIFY(TestDatabase::exec(QStringLiteral("drop trigger refuse on invoice")));
    // The same object, saved again once the trigger is gone, is stored whole.
    QVERIFY2(sales()->insert(payment.get()), qPrintable(sales()->errorString()));
    compareDue(invoiceId, {40, 60, 3});
}

void TestSalesPayments::removalWithoutTransactionRemovesNothing_data()
{
    QTest::addColumn<bool>("commission");
    QTest::newRow("member payment") << false;
    QTest::newRow("commission payment") << true;
}

void TestSalesPayments::removalWithoutTransactionRemovesNothing()
{
    QFETCH(bool, commission);
    const int invoiceId = storeInvoice(100, 0);
    std::unique_ptr<EntityPiutang> member = newPayment({{invoiceId, 40}});
    std::unique_ptr<EntityKomisiAgen> agent = newCommission(invoiceId);
    QVERIFY(commission ? sales()->insertCommision(agent.get()) : sales()->insert(member.get()));
    {
        // Closing the default connection and pointing it at port 1 makes the remove's attempt to
        // begin a transaction fail; the block releases this handle afterwards.
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        db.setPort(1);
    }
    QVERIFY(!(commission ? sales()->remove(agent.get()) : sales()->remove(member.get())));
    // The remove stops at the transaction, with this as its only error line.
    QCOMPARE(sales()->errorString(), QStringLiteral("create transaction failed\r\n"));
    {
        // Passing false fetches the connection without opening it, so the right port can be set
        // back before it reopens.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        db.setPort(TestDatabase::port());
        QVERIFY(db.open());
    }
    const QString table = commission ? QStringLiteral("komisi_agen") : QStringLiteral("piutang");
    // The payment and its line both remain, since nothing was removed.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1_detail").arg(table)).toInt(), 1);
    if (!commission)
        compareDue(invoiceId, {40, 60, 3});
}

void TestSalesPayments::genericWritesReachThePayments()
{
    const int invoiceId = storeInvoice(100, 0);
    std::unique_ptr<EntityPiutang> payment = newPayment({{invoiceId, 40}});
    // Passing the payment as a HYXEntity goes through the generic insert and remove, which must
    // still reach the payment logic and update the invoice.
    QVERIFY2(sales()->insert(static_cast<HYXEntity *>(payment.get())), qPrintable(sales()->errorString()));
    compareDue(invoiceId, {40, 60, 3});
    QVERIFY2(sales()->remove(static_cast<HYXEntity *>(payment.get())), qPrintable(sales()->errorString()));
    compareDue(invoiceId, {0, 100, 2});

    // A member is not a sale, so each of the three generic calls fails and adds its own "mapper
    // not found" line to the errors.
    EntityMember notASale;
    QVERIFY(!sales()->insert(&notASale));
    QVERIFY(!sales()->update(&notASale));
    QVERIFY(!sales()->remove(&notASale));
    QCOMPARE(sales()->errorString(), QStringLiteral("mapper not found\r\nmapper not found\r\nmapper not found\r\n"));
}

void TestSalesPayments::unpaidInvoicesOfAMember()
{
    // 100 with 30 paid at the sale leaves 70 owed.
    const int open = storeInvoice(100, 30);
    // This invoice is fully paid, so it is not among the unpaid ones.
    QVERIFY(storeInvoice(100, 100) > 0);
    // An invoice of member "M1", which must not show up for "M2".
    SalesFixture::DineIn other;
    other.date = kDay;
    other.amountPaid = 0;
    other.member = QStringLiteral("M1");
    QVERIFY(SalesFixture::storeDineIn(m_menuItem, other) > 0);
    // Paying 20 on the open invoice leaves it owing 50.
    std::unique_ptr<EntityPiutang> paid = newPayment({{open, 20}});
    QVERIFY(sales()->insert(paid.get()));

    // An error an earlier call left, not collected by anyone.
    sales()->addError(QStringLiteral("earlier"), QStringLiteral("left over"));
    EntityMember member;
    member.setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M2")));
    const QList<EntityPiutangDetail *> lines = sales()->getUnpaidInvoices(&member);
    QCOMPARE(lines.size(), 1);
    EntityPiutangDetail *line = lines.first();
    QCOMPARE(line->getInvoice()->getId(), open);
    QCOMPARE(line->getAmountPaid()->getRawAmount(), qint64(0));
    // 100 - 30 - 20 = 50 owed, while each offered line starts with an amount paid of 0.
    QCOMPARE(line->getAmountDue()->getAmount(), 50.0);
    // The offered lines are children of an EntityPenjualanInfo.
    QVERIFY(qobject_cast<EntityPenjualanInfo *>(line->parent()));
    QCOMPARE(sales()->errorString(), QStringLiteral("left over\r\n"));

    EntityMember nobody;
    // An id offset from M1's, expected to match no invoice at all.
    nobody.setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")) + 100);
    QVERIFY(sales()->getUnpaidInvoices(&nobody).isEmpty());
    // An empty result is not an error.
    QVERIFY(!sales()->hasErrors());

    // Its own failure does empty it.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice rename column status to state")));
    QVERIFY(sales()->getUnpaidInvoices(&member).isEmpty());
    QVERIFY(sales()->hasErrors());
}

void TestSalesPayments::commissionPaymentRemoval()
{
    // A fully paid invoice of 10000, for the commission to sit on.
    const int invoiceId = storeInvoice(10000, 10000);
    std::unique_ptr<EntityKomisiAgen> payment = newCommission(invoiceId);
    QVERIFY2(sales()->insertCommision(payment.get()), qPrintable(sales()->errorString()));
    // The commission is found both by its invoice and by its own id, with its one line.
    std::unique_ptr<EntityKomisiAgen> found(sales()->getKomisiAgenByInvoiceId(invoiceId));
    QVERIFY(found);
    QCOMPARE(found->getId(), payment->getId());
    std::unique_ptr<EntityKomisiAgen> byId(sales()->findKomisiAgen(payment->getId()));
    QVERIFY(byId);
    QCOMPARE(byId->getDetails().size(), 1);
    QVERIFY2(sales()->remove(payment.get()), qPrintable(sales()->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen_detail")).toInt(), 0);
    // Once removed, it is no longer found by id, and no error was recorded.
    QVERIFY(!sales()->findKomisiAgen(payment->getId()));
    QVERIFY(!sales()->hasErrors());
}

void TestSalesPayments::clearTransactions()
{
    // On empty tables it has nothing to do.
    QVERIFY2(sales()->clearTransactions(), qPrintable(sales()->errorString()));

    // A stock item with a stock take of 8 and a sale of 2 gives the stock card rows of both kinds.
    const int stockItem = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    QVERIFY(StockFixture::stockTake(stockItem, kDay, 8));
    QVERIFY(SalesFixture::sale(stockItem, kDay, 2));
    const int invoiceId = storeInvoice(100, 0);
    std::unique_ptr<EntityPiutang> member = newPayment({{invoiceId, 40}});
    QVERIFY(sales()->insert(member.get()));
    std::unique_ptr<EntityKomisiAgen> agent = newCommission(invoiceId);
    QVERIFY(sales()->insertCommision(agent.get()));
    // How many stock card rows there are before the clearing, for comparison afterwards.
    const int history = TestDatabase::scalar(QStringLiteral("select count(*) from item_history")).toInt();

    QVERIFY2(sales()->clearTransactions(), qPrintable(sales()->errorString()));
    const QStringList tables = {QStringLiteral("invoice_detail"),
                                QStringLiteral("invoice_makan_ditempat"),
                                QStringLiteral("invoice_fast_food"),
                                QStringLiteral("invoice_bawa_pulang"),
                                QStringLiteral("invoice"),
                                QStringLiteral("makan_ditempat_detail"),
                                QStringLiteral("makan_ditempat"),
                                QStringLiteral("bawa_pulang_detail"),
                                QStringLiteral("bawa_pulang"),
                                QStringLiteral("komisi_agen_detail"),
                                QStringLiteral("komisi_agen"),
                                QStringLiteral("piutang_detail"),
                                QStringLiteral("piutang")};
    for (const QString &table : tables)
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    // The stock card keeps the stock take and loses the sale.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history where tran_type = 2")).toInt(), 0);
    // Exactly one row is gone, so the stock take's row remains.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history")).toInt(), history - 1);
    // Master data and running numbers stay: the next sale continues the numbers.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from meja")).toInt(), 2);
    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_menuItem, 1}});
    std::unique_ptr<EntityInvoiceMakanDitempat> next = SalesFixture::newSale(orderId, kDay, {{m_menuItem, 1}});
    QVERIFY2(sales()->insertInvoice(next.get()), qPrintable(sales()->errorString()));
    // Two sales were numbered before the clearing, so the next one takes the third number rather
    // than starting over.
    QVERIFY2(next->getInvoice()->getInvoiceNo().endsWith(QStringLiteral("0003")),
             qPrintable(next->getInvoice()->getInvoiceNo()));
}

void TestSalesPayments::clearTransactionsGoesOnPastAFailure()
{
    const int invoiceId = storeInvoice(100, 0);
    std::unique_ptr<EntityPiutang> member = newPayment({{invoiceId, 40}});
    QVERIFY(sales()->insert(member.get()));
    // Dropping this table makes one step of the clearing fail.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table komisi_agen_detail")));
    QVERIFY(!sales()->clearTransactions());
    const QString errors = sales()->errorString();
    // Exactly one error line, naming the missing table.
    QCOMPARE(errors.count(QStringLiteral("\r\n")), 1);
    QVERIFY2(errors.contains(QStringLiteral("komisi_agen_detail")), qPrintable(errors));
    // The remaining tables are still emptied, so the clearing went on past the failed step.
    for (const QString &table : {QStringLiteral("invoice"), QStringLiteral("piutang"), QStringLiteral("piutang_detail"),
                                 QStringLiteral("makan_ditempat")})
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
}

QTEST_MAIN(TestSalesPayments)
#include "tst_salespayments.moc"
