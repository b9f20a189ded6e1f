/*
 * Runs the sales business layer from several threads against one PostgreSQL test database and
 * checks that concurrent work on the same table, order, invoice or commission leaves the outcomes
 * and rows each test expects. raceAfterReading and race start one thread per station, each with
 * its own sales object, and use two semaphores so that every station finishes reading before any
 * of them writes. changeThenRemove fixes an order instead: a Blocker holds a row lock on a
 * connection of its own, a change Station queues behind it, then a removal Station, and only then
 * is the lock released, with pg_stat_activity polled to see who waits. Each test slot runs on a
 * database that init creates fresh and cleanup drops, and it checks both the stations' outcomes
 * and the stored rows through direct queries.
 */
#include "appcontext.h"
#include "businesspenjualan.h"
#include "entitybawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitymeja.h"
#include "kovarmapperregistry.h"
#include "datamapperbawapulang.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicemakanditempat.h"
#include "entitykomisiagen.h"
#include "entitykomisiagendetail.h"
#include "entitymakanditempat.h"
#include "entitymakanditempatdetail.h"
#include "entitymeja.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "money.h"
#include "patientwait.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {

// What one station got from its attempt.
struct Outcome
{
    // The attempt's own return value, so a station that returned false without an error message
    // still counts as refused.
    bool ok = false;
    // The station's sales object's errorString, read on the station's thread after the attempt;
    // the tests expect it empty when ok is true.
    QString errors;
};

// Runs one attempt per station, each on a thread of its own with its own
// connection and its own sales object, as separate terminals would. Each
// first reads what it needs, then calls allRead(); from there on all of them
// write at the same moment.
using Attempt = std::function<bool(BusinessPenjualan *, int station, const std::function<void()> &allRead)>;
// Builds the Outcome vector at full size before any thread starts, so each thread only writes its
// own index and the vector needs no lock.
QVector<Outcome> raceAfterReading(int stations, const Attempt &attempt)
{
    QVector<Outcome> outcomes(stations);
    // Both semaphores start with no permits. Each station releases read once after its reads and
    // then blocks on go.
    QSemaphore read;
    QSemaphore go;
    const std::function<void()> allRead = [&] {
        read.release();
        go.acquire();
    };
    std::vector<std::unique_ptr<QThread>> threads;
    for (int station = 0; station < stations; ++station) {
        // station is captured by value so each thread keeps its own index; outcomes, attempt and
        // allRead are shared by reference.
        threads.emplace_back(QThread::create([&, station] {
            // A sales object per thread, so each station's errorString reports only its own
            // attempt.
            std::unique_ptr<BusinessPenjualan> sales(BusinessPenjualan::create(nullptr));
            ThreadConnection::database();
            outcomes[station].ok = attempt(sales.get(), station, allRead);
            outcomes[station].errors = sales->errorString();
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    // Returns only when all stations have released read. With 2 stations, read reaches 2, this
    // takes both, and the next line gives go 2 permits, one for each waiting station, so they
    // write together.
    read.acquire(stations);
    go.release(stations);
    for (const auto &thread : threads)
        thread->wait(PatientWait::Ms);
    return outcomes;
}

// One station's attempt, started at once on a thread of its own with its
// own connection and sales object.
class Station
{
public:
    // The thread starts inside the constructor and captures this, so the Station has to stay where
    // it is while it runs; that is why copying is deleted.
    explicit Station(const std::function<bool(BusinessPenjualan *)> &attempt)
    {
        m_thread.reset(QThread::create([this, attempt] {
            std::unique_ptr<BusinessPenjualan> sales(BusinessPenjualan::create(nullptr));
            ok = attempt(sales.get());
            errors = sales->errorString();
            // done is atomic and set after ok and errors, so until() can poll it from the test
            // thread. ok and errors are read only after finish() has returned true.
            done = true;
        }));
        m_thread->start();
    }
    // Waits without a limit, so the thread never writes into fields that are already gone, even
    // after finish() timed out.
    ~Station() { m_thread->wait(); }
    Station(const Station &) = delete;
    Station &operator=(const Station &) = delete;

    // False when the thread is still running after PatientWait::Ms.
    bool finish() { return m_thread->wait(PatientWait::Ms); }

    std::atomic<bool> done {false};
    bool ok = false;
    QString errors;

private:
    std::unique_ptr<QThread> m_thread;
};

// Holds a row lock from a connection of its own until released, so that
// the stations line up behind it in a known order.
class Blocker
{
public:
    // The lock statement is expected to be a "select ... for update" of one row. The lock then
    // lasts until release() commits.
    explicit Blocker(const QString &lockStatement)
    {
        // A clone of the default connection under its own name, so the lock belongs to a session
        // apart from the test's and the stations'.
        QSqlDatabase::cloneDatabase(QLatin1String(QSqlDatabase::defaultConnection), name());
        QSqlDatabase db = QSqlDatabase::database(name());
        QSqlQuery query(db);
        // Locked only when the transaction begins, the statement runs and it returns a row; a
        // missing id makes next() fail, and changeThenRemove then gives up.
        m_locked = db.transaction() && query.exec(lockStatement) && query.next();
    }
    ~Blocker()
    {
        // Commits first, then closes and removes the connection; the handles in release() and on
        // the next line are temporaries, so none are left when removeDatabase runs.
        release();
        QSqlDatabase::database(name(), false).close();
        QSqlDatabase::removeDatabase(name());
    }
    Blocker(const Blocker &) = delete;
    Blocker &operator=(const Blocker &) = delete;

    bool locked() const { return m_locked; }
    void release()
    {
        // Passing false does not open the connection. Commit runs only on an open connection,
        // which ends the transaction and lets go of its row locks.
        QSqlDatabase db = QSqlDatabase::database(name(), false);
        if (db.isOpen())
            db.commit();
    }

private:
    static QString name() { return QStringLiteral("blocker"); }
    bool m_locked = false;
};

// Sessions of the test database waiting for a lock.
int waitingForLocks()
{
    // Counts every session of the current database that waits on a lock. The blocker holds its
    // lock without waiting, so during changeThenRemove the count is the number of stations queued
    // behind it.
    return TestDatabase::scalar(QStringLiteral("select count(*) from pg_stat_activity where datname = "
                                               "current_database() and wait_event_type = 'Lock'"))
        .toInt();
}

// Polls the condition every 10 ms. Returns true as soon as it holds and false once more than
// PatientWait::Ms have passed.
bool until(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > PatientWait::Ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The change starts behind the row lock a third connection takes with
// lockStatement, the removal once the change waits; the lock is let go
// when both wait (or the removal gave up), so the change goes first. False
// when the lock cannot be taken or a station hangs.
bool changeThenRemove(const QString &lockStatement, const std::function<bool(BusinessPenjualan *)> &change,
                      const std::function<bool(BusinessPenjualan *)> &removal, Outcome *changed, Outcome *removed)
{
    // Returns false before any station starts when the row cannot be locked.
    Blocker blocker(lockStatement);
    if (!blocker.locked())
        return false;
    Station first(change);
    // One waiter means the change is now queued on the locked row, so the removal can only line up
    // after it.
    if (!until([] { return waitingForLocks() == 1; }))
        return false;
    Station second(removal);
    // second.done covers a removal that finishes without ever waiting on the lock. Two waiters
    // means both are queued.
    if (!until([&] { return second.done || waitingForLocks() == 2; }))
        return false;
    // Commits the blocker's transaction, which frees the row for the queued change.
    blocker.release();
    // On a hang this returns false, and the Station destructors then still wait for their threads
    // without a limit.
    if (!first.finish() || !second.finish())
        return false;
    *changed = {first.ok, first.errors};
    *removed = {second.ok, second.errors};
    return true;
}

// The sale date used by storeCredit, memberPayment, commission and orderRemovedWhileItIsUpdated;
// the other tests write the same date as a literal.
const QDate kDay(2024, 5, 10);

// Stations that have nothing to read first all write at the same moment.
QVector<Outcome> race(int stations, const std::function<bool(BusinessPenjualan *, int station)> &attempt)
{
    // Calls allRead before anything else, so the stations only line up and then all start writing
    // together.
    return raceAfterReading(stations, [&](BusinessPenjualan *sales, int station, const std::function<void()> &allRead) {
        allRead();
        return attempt(sales, station);
    });
}

}

// Stations working on one order or table at the same moment.
class TestSalesConcurrency : public QObject
{
    Q_OBJECT

private slots:
    // Registers the sales modules once for the whole run.
    void initTestCase();
    // Each test gets a new database with the sales and account tables, and cleanup drops it.
    void init();
    void cleanup();

    void twoWaitersOneTable();
    void twoCashiersOneTakeAwayOrder();
    void twoCashiersOneTable();
    void kitchenStatusDuringAnEdit();
    void eightPayersOnTheSameInvoices_data();
    void eightPayersOnTheSameInvoices();
    void eightPayersOfOneCommission_data();
    void eightPayersOfOneCommission();
    void saleDeletedWhileItsMemberPaymentChanges();
    void orderRemovedWhileItIsUpdated_data();
    void orderRemovedWhileItIsUpdated();
    void commissionRemovedWhileItIsUpdated();

private:
    // A stored dine-in sale of the member "M2" of 100,000 (its stock item
    // on the stock card), unpaid, of the agent given; its invoice id.
    static int storeCredit(int itemId, const QString &agent = QString());
    // An unsaved payment of the member paying the amount on each invoice.
    static std::unique_ptr<EntityPiutang> memberPayment(int memberId, const QList<int> &invoiceIds, int amount);
    // An unsaved commission payment of the agent of 250 on each invoice.
    static std::unique_ptr<EntityKomisiAgen> commission(int agentId, const QList<int> &invoiceIds);
    static int memberM2() { return SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M2")); }
    static int agentG2() { return SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G2")); }
};

void TestSalesConcurrency::initTestCase()
{
    SalesFixture::registerModules();
}

void TestSalesConcurrency::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    QVERIFY(SalesFixture::createAccountTables());
}

void TestSalesConcurrency::cleanup()
{
    // Clears what the app context keeps in memory, so nothing from a dropped database carries over
    // into the next test.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSalesConcurrency::twoWaitersOneTable()
{
    // Several rounds, a free table each, so that a check and insert that
    // could be overtaken would show in one of them.
    constexpr int Rounds = 8;
    // Each round adds its own table with version 1 and the code R0 to R7, so every round races on
    // a table that has no order yet.
    for (int round = 0; round < Rounds; ++round) {
        const QString code = QStringLiteral("R%1").arg(round);
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into meja (kode, nama, version) values ('%1', 'Round %1', 1)").arg(code)));
        const int mejaId = SalesFixture::idOf(QStringLiteral("meja"), code);
        // Both stations build an order for the same table id and code that differ only in pemesan.
        const QVector<Outcome> outcomes = race(2, [&](BusinessPenjualan *sales, int station) {
            EntityMakanDitempat order;
            auto *meja = new EntityMeja(&order);
            meja->setId(mejaId);
            meja->setKode(code);
            order.setMeja(meja);
            order.setTgl(QDate(2024, 5, 10));
            order.setStatus(EntityMakanDitempat::WAITING_FOR_MENU);
            order.setPemesan(QStringLiteral("Waiter %1").arg(station));
            return sales->insertNewOrder(&order);
        });
        int opened = 0;
        for (const Outcome &outcome : outcomes) {
            if (outcome.ok) {
                ++opened;
                QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors));
            } else {
                // The refused station must report exactly this message, including its trailing
                // CRLF.
                QCOMPARE(outcome.errors, QStringLiteral("Meja sudah terisi\r\n"));
            }
        }
        // Exactly one order per table, both in the outcomes and in makan_ditempat.
        QCOMPARE(opened, 1);
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select count(*) from makan_ditempat where meja_id = %1").arg(mejaId))
                     .toInt(),
                 1);
    }
}

void TestSalesConcurrency::twoCashiersOneTakeAwayOrder()
{
    const int menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) {
        EntityBawaPulang order;
        order.setStatus(EntityBawaPulang::WAITING_FOR_MENU);
        order.setTgl(QDate(2024, 5, 10));
        order.setPemesan(QStringLiteral("Guest %1").arg(round));
        // Stored directly through the mapper before the race, so both cashiers bill the same
        // stored order id.
        QVERIFY(KovarMapperRegistry::instance()->getBawaPulang()->insert(&order));
        const int orderId = order.getId();
        const QVector<Outcome> outcomes = race(2, [&](BusinessPenjualan *sales, int) {
            EntityInvoiceBawaPulang sale;
            SalesFixture::fillSale(&sale, QDate(2024, 5, 10), {{menuItem, 1}});
            // The held order carries only the id and is created with the sale as its parent.
            auto *held = new EntityBawaPulang(&sale);
            held->setId(orderId);
            sale.setBawaPulang(held);
            return sales->insertInvoice(&sale);
        });
        int paid = 0;
        for (const Outcome &outcome : outcomes) {
            if (outcome.ok) {
                ++paid;
                QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors));
            } else {
                QVERIFY2(outcome.errors.startsWith(QStringLiteral("This order already has an invoice")),
                         qPrintable(outcome.errors));
            }
        }
        QCOMPARE(paid, 1);
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select count(*) from invoice_bawa_pulang where bawa_pulang_id = %1").arg(orderId))
                     .toInt(),
                 1);
        // The winning invoice leaves the order in the PAID status.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from bawa_pulang where id = %1").arg(orderId))
                     .toInt(),
                 int(EntityBawaPulang::PAID));
    }
    // Every number drawn was used: the refused payments gave theirs back.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRP'")).toInt(),
             Rounds + 1);
}

// The sale is of 100,000 with nothing paid, so the whole amount is owed; an empty agent stores it
// without one.
int TestSalesConcurrency::storeCredit(int itemId, const QString &agent)
{
    SalesFixture::DineIn credit;
    credit.date = kDay;
    credit.grandTotal = 100000;
    credit.amountPaid = 0;
    credit.member = QStringLiteral("M2");
    credit.agent = agent;
    return SalesFixture::storeDineIn(itemId, credit);
}

std::unique_ptr<EntityPiutang> TestSalesConcurrency::memberPayment(int memberId, const QList<int> &invoiceIds,
                                                                   int amount)
{
    // Each line owes 100,000, matching storeCredit's total, and pays the given amount; the grand
    // total is the amount times the number of invoices, for example 2 × 30,000 = 60,000.
    auto payment = std::make_unique<EntityPiutang>();
    payment->setDate(kDay);
    auto *member = new EntityMember(payment.get());
    member->setId(memberId);
    payment->setMember(member);
    QList<EntityPiutangDetail *> lines;
    for (int invoiceId : invoiceIds) {
        auto *line = new EntityPiutangDetail(payment.get());
        // The invoice holds only the id and is created with the line as its parent.
        auto *invoice = new Invoice(line);
        invoice->setId(invoiceId);
        line->setInvoice(invoice);
        line->setAmountPaid(new Money(line, amount, QStringLiteral("Rp")));
        line->setAmountDue(new Money(line, 100000, QStringLiteral("Rp")));
        lines.append(line);
    }
    payment->setDetails(lines);
    payment->setGrandTotal(new Money(payment.get(), amount * invoiceIds.size(), QStringLiteral("Rp")));
    return payment;
}

std::unique_ptr<EntityKomisiAgen> TestSalesConcurrency::commission(int agentId, const QList<int> &invoiceIds)
{
    // Each line is 250 at 2.5 percent, and both the grand total and the amount paid are 250 times
    // the number of invoices, for example 500 for two.
    auto payment = std::make_unique<EntityKomisiAgen>();
    payment->setPaymentDate(kDay);
    auto *agent = new EntityAgent(payment.get());
    agent->setId(agentId);
    payment->setAgent(agent);
    QList<EntityKomisiAgenDetail *> lines;
    for (int invoiceId : invoiceIds) {
        auto *line = new EntityKomisiAgenDetail(payment.get());
        // Sets the id on the invoice object the detail already returns from getInvoice(), instead
        // of making a new one.
        line->getInvoice()->setId(invoiceId);
        line->setCommisionPerc(2.5);
        line->setCommision(new Money(line, 250, QStringLiteral("Rp")));
        lines.append(line);
    }
    payment->setDetails(lines);
    payment->setGrandTotal(new Money(payment.get(), 250 * invoiceIds.size(), QStringLiteral("Rp")));
    payment->setAmountPaid(new Money(payment.get(), 250 * invoiceIds.size(), QStringLiteral("Rp")));
    return payment;
}

void TestSalesConcurrency::eightPayersOnTheSameInvoices_data()
{
    QTest::addColumn<int>("invoices");
    QTest::addColumn<int>("amount"); // paid on each invoice by every payer
    QTest::addColumn<int>("paid");   // payers that get through

    // Each invoice owes 100,000. In full, only the first of the eight payers fits. At 30,000,
    // three payers bring it to 90,000 and a fourth would make 120,000. At 25,000, four payers
    // bring it to exactly 100,000.
    QTest::newRow("three invoices in full") << 3 << 100000 << 1;
    QTest::newRow("two invoices, 30,000 each time") << 2 << 30000 << 3;
    QTest::newRow("one invoice, 25,000 each time") << 1 << 25000 << 4;
}

// Eight terminals pay the same open invoices of a member at once (listed in
// either order): no invoice is paid more than it owes, and the payers that
// came too late are told so.
void TestSalesConcurrency::eightPayersOnTheSameInvoices()
{
    QFETCH(int, invoices);
    QFETCH(int, amount);
    QFETCH(int, paid);

    const int item = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QList<int> ids;
    for (int i = 0; i < invoices; ++i)
        ids.append(storeCredit(item));
    const int member = memberM2();
    // Odd stations list the same invoices in reverse, so the payers take them in opposite orders.
    const QVector<Outcome> outcomes = race(8, [&](BusinessPenjualan *sales, int station) {
        QList<int> listed = ids;
        if (station % 2)
            std::reverse(listed.begin(), listed.end());
        std::unique_ptr<EntityPiutang> payment = memberPayment(member, listed, amount);
        return sales->insert(payment.get());
    });
    int through = 0;
    for (const Outcome &outcome : outcomes) {
        if (outcome.ok) {
            ++through;
            continue;
        }
        // A refused payer must be told that an invoice was already paid meanwhile.
        QVERIFY2(outcome.errors.contains(QStringLiteral(" was already paid meanwhile: it owes ")),
                 qPrintable(outcome.errors));
    }
    QCOMPARE(through, paid);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from piutang")).toInt(), paid);
    for (int id : qAsConst(ids)) {
        const QString of = QStringLiteral(" where id = %1").arg(id);
        // For the 30,000 row: 3 × 30,000 = 90,000 paid on each invoice, leaving a net due of
        // 10,000.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select other_payment_amount from invoice") + of).toInt(),
                 paid * amount);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from invoice") + of).toInt(),
                 100000 - paid * amount);
        // The lines of all stored payments on an invoice add up to exactly what the invoice
        // records as paid.
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select sum(amount_paid_amount) from piutang_detail where invoice_id = %1").arg(id))
                     .toInt(),
                 paid * amount);
    }
}

void TestSalesConcurrency::eightPayersOfOneCommission_data()
{
    QTest::addColumn<int>("invoices");
    QTest::newRow("one invoice") << 1;
    QTest::newRow("two invoices, listed either way") << 2;
}

// Eight clerks pay an agent's commission on the same invoices at once (or
// from forms loaded before another's save): it is paid once.
void TestSalesConcurrency::eightPayersOfOneCommission()
{
    QFETCH(int, invoices);
    const int item = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QList<int> ids;
    for (int i = 0; i < invoices; ++i)
        ids.append(storeCredit(item, QStringLiteral("G2")));
    const int agent = agentG2();
    // As with the member payments, odd stations list the invoices in reverse.
    const QVector<Outcome> outcomes = race(8, [&](BusinessPenjualan *sales, int station) {
        QList<int> listed = ids;
        if (station % 2)
            std::reverse(listed.begin(), listed.end());
        std::unique_ptr<EntityKomisiAgen> payment = commission(agent, listed);
        return sales->insertCommision(payment.get());
    });
    int through = 0;
    for (const Outcome &outcome : outcomes) {
        if (outcome.ok) {
            ++through;
            continue;
        }
        // A refused clerk must be pointed to the invoice and to the KAG payment that already holds
        // its commission.
        QVERIFY2(outcome.errors.startsWith(QStringLiteral("The commission on invoice ")), qPrintable(outcome.errors));
        QVERIFY2(outcome.errors.contains(QStringLiteral(" is already paid with KAG")), qPrintable(outcome.errors));
    }
    // Exactly one clerk gets through, whether there are one or two invoices.
    QCOMPARE(through, 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen")).toInt(), 1);
    // The one stored payment has a line per invoice, so the two-invoice row expects 2 detail rows.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen_detail")).toInt(), invoices);
    // The refused payments gave their numbers back.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'KAG'")).toInt(), 2);
}

// A clerk deletes a sale while another changes the member payment on it:
// both lock the sale's header first, so neither waits for the other's lines.
// The change goes through; the deletion is refused, since the payment holds
// the sale.
void TestSalesConcurrency::saleDeletedWhileItsMemberPaymentChanges()
{
    const int item = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    // The sale uses a stock item stored with 10 on the stock card, so deleting it would touch
    // stock.
    const int invoiceId = storeCredit(item);
    std::unique_ptr<EntityPiutang> stored = memberPayment(memberM2(), {invoiceId}, 40000);
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    QVERIFY2(sales->insert(stored.get()), qPrintable(sales->errorString()));
    // A stored member payment of 40,000 now holds the sale; the change below raises it.
    const int paymentId = stored->getId();

    Outcome change;
    Outcome removal;
    QVERIFY(changeThenRemove(
        QStringLiteral("select id from invoice where id = %1 for update").arg(invoiceId),
        [paymentId](BusinessPenjualan *own) {
            // The change loads the stored payment on its own sales object and raises its single
            // line and the grand total from 40,000 to 50,000.
            std::unique_ptr<EntityPiutang> payment(own->findPiutang(paymentId));
            if (!payment || payment->getDetails().isEmpty())
                return false;
            EntityPiutangDetail *line = payment->getDetails().first();
            line->setAmountPaid(new Money(line, 50000, QStringLiteral("Rp")));
            payment->setGrandTotal(new Money(payment.get(), 50000, QStringLiteral("Rp")));
            return own->updatePiutang(payment.get());
        },
        [invoiceId](BusinessPenjualan *own) {
            // The removal finds the sale by its invoice id and gives up with false when none is
            // found.
            std::unique_ptr<EntityInvoiceMakanDitempat> sale(own->getInvoiceMakanDitempatByInvoiceId(invoiceId));
            return sale && own->deleteSales(sale->getInvoice());
        },
        &change, &removal));

    QVERIFY2(change.ok, qPrintable(change.errors));
    QVERIFY(!removal.ok);
    QVERIFY2(removal.errors.contains(QStringLiteral("cannot be deleted: the member payment")),
             qPrintable(removal.errors));
    // 50,000 shows that the change was stored and was not rolled back by the refused deletion.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select other_payment_amount from invoice where id = %1").arg(invoiceId))
                 .toInt(),
             50000);
    // The refused deletion removed neither the sale's line nor the history row of type 2 counted
    // on the next line.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice_detail")).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history where tran_type = 2")).toInt(), 1);
}

void TestSalesConcurrency::orderRemovedWhileItIsUpdated_data()
{
    QTest::addColumn<bool>("takeAway");
    QTest::newRow("dine-in") << false;
    QTest::newRow("take-away") << true;
}

// A waiter changes an order while another cancels it: both take the order's
// row before its lines, so the cancellation waits and then removes the
// order as changed.
void TestSalesConcurrency::orderRemovedWhileItIsUpdated()
{
    QFETCH(bool, takeAway);
    const int item = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    int orderId = -1;
    // A take-away order is stored through the mapper and a dine-in order on table A1 through the
    // fixture; both have two lines, of qty 1 and 2.
    if (takeAway) {
        std::unique_ptr<EntityBawaPulang> order = SalesFixture::newTakeAwayOrder(kDay, {{item, 1}, {item, 2}});
        QVERIFY(KovarMapperRegistry::instance()->getBawaPulang()->insert(order.get()));
        orderId = order->getId();
    } else {
        orderId = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{item, 1}, {item, 2}});
    }
    const QString table = takeAway ? QStringLiteral("bawa_pulang") : QStringLiteral("makan_ditempat");
    // Returns the order type that matches takeAway, so the static_casts below always name the type
    // that was found.
    const auto find = [takeAway, orderId](BusinessPenjualan *own) -> SalesOrder * {
        if (takeAway)
            return own->findOrderBawaPulang(orderId);
        return own->findOrder(orderId);
    };

    Outcome change;
    Outcome removal;
    QVERIFY(changeThenRemove(
        QStringLiteral("select id from %1 where id = %2 for update").arg(table).arg(orderId),
        [&](BusinessPenjualan *own) {
            std::unique_ptr<SalesOrder> order(find(own));
            if (!order)
                return false;
            // Raises every line by one, so the quantities go from 1 and 2 to 2 and 3.
            for (OrderLine *line : order->lines())
                line->setQty(line->getQty() + 1);
            return takeAway ? own->updateOrder(static_cast<EntityBawaPulang *>(order.get()))
                            : own->updateOrder(static_cast<EntityMakanDitempat *>(order.get()));
        },
        [&](BusinessPenjualan *own) {
            std::unique_ptr<SalesOrder> order(find(own));
            if (!order)
                return false;
            return takeAway ? own->removeOrder(static_cast<EntityBawaPulang *>(order.get()))
                            : own->removeOrder(static_cast<EntityMakanDitempat *>(order.get()));
        },
        &change, &removal));

    QVERIFY2(change.ok, qPrintable(change.errors));
    QVERIFY2(removal.ok, qPrintable(removal.errors));
    // Both the header and the lines are gone, even though the change was saved first.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1_detail").arg(table)).toInt(), 0);
}

// A clerk changes a commission payment while another deletes it: the
// deletion waits for the change and is then refused as stale, without a
// deadlock.
void TestSalesConcurrency::commissionRemovedWhileItIsUpdated()
{
    const int item = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    const int invoiceId = storeCredit(item, QStringLiteral("G2"));
    std::unique_ptr<EntityKomisiAgen> stored = commission(agentG2(), {invoiceId});
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    QVERIFY2(sales->insertCommision(stored.get()), qPrintable(sales->errorString()));
    const int paymentId = stored->getId();

    Outcome change;
    Outcome removal;
    // Locks the stored commission payment's row, which the change and the removal both have to
    // take.
    QVERIFY(changeThenRemove(
        QStringLiteral("select id from komisi_agen where id = %1 for update").arg(paymentId),
        [paymentId](BusinessPenjualan *own) {
            std::unique_ptr<EntityKomisiAgen> payment(own->findKomisiAgen(paymentId));
            if (!payment || payment->getDetails().isEmpty())
                return false;
            EntityKomisiAgenDetail *line = payment->getDetails().first();
            // The only line goes from 250 to 300, and the grand total and amount paid follow.
            line->setCommision(new Money(line, 300, QStringLiteral("Rp")));
            payment->setGrandTotal(new Money(payment.get(), 300, QStringLiteral("Rp")));
            payment->setAmountPaid(new Money(payment.get(), 300, QStringLiteral("Rp")));
            return own->updateCommision(payment.get());
        },
        [paymentId](BusinessPenjualan *own) {
            std::unique_ptr<EntityKomisiAgen> payment(own->findKomisiAgen(paymentId));
            return payment && own->remove(payment.get());
        },
        &change, &removal));

    QVERIFY2(change.ok, qPrintable(change.errors));
    QVERIFY(!removal.ok);
    // The removal loaded the payment before the change was saved, so it is refused as out of date.
    QVERIFY2(removal.errors.contains(QStringLiteral("has been updated")), qPrintable(removal.errors));
    // The changed amount is stored and the payment still exists.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select commision_amount from komisi_agen_detail")).toInt(), 300);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen")).toInt(), 1);
}

void TestSalesConcurrency::twoCashiersOneTable()
{
    const int menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) {
        // Each round stores a new order on table A1 with 3 of the menu item.
        const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2024, 5, 10), {{menuItem, 3}});
        // Both open the table's bill before either saves it: a bill of
        // everything ordered, paid in full.
        const QVector<Outcome> outcomes =
            raceAfterReading(2, [&](BusinessPenjualan *sales, int, const std::function<void()> &allRead) {
                // Each station loads the order and fills its bill before allRead, so both read the
                // same state before either one writes.
                std::unique_ptr<EntityMakanDitempat> order(sales->findOrder(orderId));
                EntityInvoiceMakanDitempat sale;
                SalesFixture::fillSale(&sale, QDate(2024, 5, 10), {{menuItem, 3}});
                sale.setMakanDitempat(order.get());
                allRead();
                // A missing order returns false without trying to insert.
                return order && sales->insertInvoice(&sale);
            });
        int billed = 0;
        for (const Outcome &outcome : outcomes) {
            if (outcome.ok) {
                ++billed;
                QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors));
            } else {
                QVERIFY2(outcome.errors.startsWith(QStringLiteral("The order has changed since this invoice was made")),
                         qPrintable(outcome.errors));
            }
        }
        QCOMPARE(billed, 1);
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select count(*) from invoice_makan_ditempat where makan_ditempat_id = %1")
                         .arg(orderId))
                     .toInt(),
                 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat where id = %1").arg(orderId))
                     .toInt(),
                 int(EntityMakanDitempat::PAID));
        // Moves the paid order on to DONE before the next round stores another order on table A1.
        QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = %1 where id = %2")
                                       .arg(EntityMakanDitempat::DONE)
                                       .arg(orderId)));
    }
    // The refused bills gave their numbers back.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRD'")).toInt(),
             Rounds + 1);
}

void TestSalesConcurrency::kitchenStatusDuringAnEdit()
{
    const int rice = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    const int tea = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
    const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2024, 5, 10), {{rice, 2}, {tea, 1}});
    std::unique_ptr<BusinessPenjualan> waiter(BusinessPenjualan::create(nullptr));
    // The waiter's copy is loaded before the kitchen's changes, so its lines still show the state
    // from before them.
    std::unique_ptr<EntityMakanDitempat> edited(waiter->findOrder(orderId));
    QVERIFY(edited);

    // The kitchen, on its own terminal, marks both lines while the waiter
    // still edits the order.
    QString errors;
    // Runs the kitchen's work on another station; on failure, errors receives that station's error
    // text.
    QVERIFY2(SalesFixture::onOtherStation(
                 [&](BusinessPenjualan *kitchen) {
                     std::unique_ptr<EntityMakanDitempat> order(kitchen->findOrder(orderId));
                     if (!order)
                         return false;
                     bool ok = true;
                     for (EntityMakanDitempatDetail *line : order->getDetails())
                         ok = kitchen->setKitchenStatus(line, QStringLiteral("Processed")) && ok;
                     return ok;
                 },
                 &errors),
             qPrintable(errors));

    // The waiter changes the rice and drops the tea.
    EntityMakanDitempatDetail *riceLine = edited->getDetails().at(0);
    EntityMakanDitempatDetail *teaLine = edited->getDetails().at(1);
    riceLine->setQty(3);
    riceLine->setDescription(QStringLiteral("no chili"));
    // The saved order keeps only the rice line, and the tea line is listed for deletion.
    edited->setDetails({riceLine});
    edited->setDeletedDetails({teaLine});
    QVERIFY2(waiter->updateOrder(edited.get()), qPrintable(waiter->errorString()));
    // Qty and description come from the waiter, while the kitchen status set after the waiter
    // loaded the order is kept.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select qty || ' ' || description || ' ' || kitchen_status from makan_ditempat_detail"))
                 .toString(),
             QStringLiteral("3 no chili Processed"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from makan_ditempat_detail")).toInt(), 1);
    // Saved again, it is not stale either.
    edited->setDeletedDetails({});
    riceLine->setQty(4);
    QVERIFY2(waiter->updateOrder(edited.get()), qPrintable(waiter->errorString()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select qty from makan_ditempat_detail")).toInt(), 4);
}

// Builds main, which creates the application object and runs every private slot of the class, with
// init and cleanup around each test.
QTEST_MAIN(TestSalesConcurrency)
#include "tst_salesconcurrency.moc"
