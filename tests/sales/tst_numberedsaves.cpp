#include "appcontext.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamapperpiutang.h"
#include "entityinvoicemakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymember.h"
#include "entitypiutang.h"
#include "kovarmapperregistry.h"
#include "money.h"
#include "patientwait.h"
#include "salesfixture.h"
#include "sqltransaction.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Tills saving numbered documents at the same moment, each a thread with a
// connection of its own: every number is handed out once and none is
// skipped, also when saves fail, and the running number's row is held only
// at the end of a save, after the document's rows are written.
class TestNumberedSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eightTillsUniqueAndGapFree_data();
    void eightTillsUniqueAndGapFree();
    void numberIsDrawnAfterTheRows();
    void numberIsHeldForTheLastStatementsOnly();
    void numberDrawnWithTheCommit_data();
    void numberDrawnWithTheCommit();

private:
    // Saves one document of the kind on the calling thread, through that
    // thread's connection alone; a failing one has a line of an item that
    // does not exist.
    bool save(const QString &kind, bool failing);

    int m_item = -1;
    int m_order = -1;
    // Read on the test's thread: the fixture's lookups use its connection.
    int m_orderVersion = -1;
    int m_member = -1;
};

namespace {

const QDate kDay = QDate::currentDate();

// Runs the work on each of the threads at once, each with its own
// connection; how many of its calls succeeded, per thread.
QVector<int> onTills(int tills, int saves, const std::function<bool(int till, int n)> &work)
{
    QVector<int> stored(tills, 0);
    QSemaphore ready;
    QSemaphore go;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int till = 0; till < tills; ++till) {
        threads.emplace_back(QThread::create([&, till] {
            ThreadConnection::database();
            ready.release();
            go.acquire();
            for (int n = 0; n < saves; ++n) {
                if (work(till, n))
                    ++stored[till];
            }
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    ready.acquire(tills);
    go.release(tills);
    for (const auto &thread : threads)
        thread->wait(240000);
    return stored;
}

}

void TestNumberedSaves::initTestCase()
{
    SalesFixture::registerModules();
}

void TestNumberedSaves::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    QVERIFY(SalesFixture::createAccountTables());
    m_item = StockFixture::storeItem(QStringLiteral("BRG1"), 1000);
    QVERIFY(m_item > 0);
    m_order = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_item, 1}});
    QVERIFY(m_order > 0);
    m_orderVersion =
        TestDatabase::scalar(QStringLiteral("select version from makan_ditempat where id = %1").arg(m_order)).toInt();
    m_member = SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1"));
    QVERIFY(m_orderVersion > 0 && m_member > 0);
}

void TestNumberedSaves::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

bool TestNumberedSaves::save(const QString &kind, bool failing)
{
    const int item = failing ? 987654 : m_item;
    if (kind == QLatin1String("TRD")) {
        EntityInvoiceMakanDitempat sale;
        auto *order = new EntityMakanDitempat(&sale);
        order->setId(m_order);
        order->setVersion(m_orderVersion);
        sale.setMakanDitempat(order);
        SalesFixture::fillSale(&sale, kDay, {{m_item, 1}, {item, 2}, {m_item, 3}});
        return KovarMapperRegistry::instance()->getInvoiceMakanDitempat()->insert(&sale);
    }
    EntityPiutang payment;
    auto *member = new EntityMember(&payment);
    member->setId(failing ? 987654 : m_member);
    payment.setMember(member);
    payment.setDate(kDay);
    payment.setGrandTotal(new Money(&payment, 1000, QStringLiteral("Rp")));
    return KovarMapperRegistry::instance()->getPiutang()->insert(&payment);
}

void TestNumberedSaves::eightTillsUniqueAndGapFree_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    QTest::newRow("dine-in sales") << "TRD"
                                   << "invoice";
    QTest::newRow("member payments") << "PIU"
                                     << "piutang";
}

void TestNumberedSaves::eightTillsUniqueAndGapFree()
{
    QFETCH(QString, kind);
    QFETCH(QString, table);
    constexpr int Tills = 8;
    constexpr int Saves = 12;
    // Every fourth save of a till fails after its rows were written.
    const QVector<int> stored = onTills(Tills, Saves, [&](int, int n) { return save(kind, n % 4 == 3); });
    int total = 0;
    for (int count : stored) {
        QCOMPARE(count, Saves - Saves / 4);
        total += count;
    }
    QStringList expected;
    for (int n = 1; n <= total; ++n)
        expected.append(SalesFixture::saleNumber(kind, n));
    QStringList numbers;
    QSqlQuery query(QSqlDatabase::database());
    QVERIFY(query.exec(QStringLiteral("select no from %1 order by no").arg(table)));
    while (query.next())
        numbers.append(query.value(0).toString());
    QCOMPARE(numbers, expected);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = '%1'").arg(kind))
                 .toInt(),
             total + 1);
    if (kind == QLatin1String("TRD")) {
        // The stock-card rows carry the number their sale was given.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history h join invoice_detail d on "
                                                     "d.id = h.tran_id join invoice i on i.id = d.invoice_id where "
                                                     "h.tran_type = 2 and h.no = i.no"))
                     .toInt(),
                 total * 3);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history")).toInt(), total * 3);
    }
}

// A till that finds the running number's row taken has already written its
// sale's rows; it waits only for the number.
void TestNumberedSaves::numberIsDrawnAfterTheRows()
{
    QSqlDatabase holder = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), QStringLiteral("number holder"));
    QVERIFY(holder.open());
    {
        QSqlQuery hold(holder);
        QVERIFY(holder.transaction());
        QVERIFY(hold.exec(QStringLiteral("select next_id from keytable where key_name = 'TRD' for update")));
        QVERIFY(hold.exec(QStringLiteral("select pg_backend_pid()")) && hold.next());
        const int holderPid = hold.value(0).toInt();

        std::atomic<int> tillPid {0};
        std::atomic<bool> saved {false};
        std::unique_ptr<QThread> till(QThread::create([&] {
            QSqlQuery pid(ThreadConnection::database());
            if (pid.exec(QStringLiteral("select pg_backend_pid()")) && pid.next())
                tillPid = pid.value(0).toInt();
            saved = save(QStringLiteral("TRD"), false);
        }));
        till->start();
        // A failed check still lets the till finish before it goes.
        const auto release = qScopeGuard([&] {
            if (!saved) {
                holder.rollback();
                till->wait(PatientWait::Ms);
            }
        });
        // The till waits for the row the holder keeps, the only one it locks.
        const QString waiting = QStringLiteral("select count(*) from pg_stat_activity where pid = %1 and "
                                               "wait_event_type = 'Lock' and %2 = any(pg_blocking_pids(pid))");
        QTRY_VERIFY_WITH_TIMEOUT(tillPid != 0 && TestDatabase::scalar(waiting.arg(tillPid).arg(holderPid)).toInt() == 1,
                                 PatientWait::Ms);
        // By then it has written its header, lines and stock-card rows.
        const QString holds = QStringLiteral("select string_agg(c.relname, ',' order by c.relname) from pg_locks l "
                                             "join pg_class c on c.oid = l.relation where l.pid = %1 and l.mode = "
                                             "'RowExclusiveLock' and c.relname in ('invoice', "
                                             "'invoice_makan_ditempat', 'invoice_detail', 'item_history')");
        QCOMPARE(TestDatabase::scalar(holds.arg(tillPid)).toString(),
                 QStringLiteral("invoice,invoice_detail,invoice_makan_ditempat,item_history"));
        QVERIFY(!saved);
        holder.rollback();
        QVERIFY(till->wait(PatientWait::Ms));
        QVERIFY(saved);
    }
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("number holder"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from invoice")).toString(),
             SalesFixture::saleNumber(QStringLiteral("TRD"), 1));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history where no = '%1'")
                                      .arg(SalesFixture::saleNumber(QStringLiteral("TRD"), 1)))
                 .toInt(),
             3);
}

// The running number's row is locked from the statement that draws the
// number until the commit, so every other till waits that long: drawing it,
// storing it in the header and its stock-card rows, and the commit are the
// last statements of a sale, and no more than those.
void TestNumberedSaves::numberIsHeldForTheLastStatementsOnly()
{
    // The statements are prepared by the first sale.
    QVERIFY(save(QStringLiteral("TRD"), false));
    const StockFixture::StatementCount before = StockFixture::StatementCount::now();
    QVERIFY(save(QStringLiteral("TRD"), false));
    const StockFixture::StatementCount after = StockFixture::StatementCount::now();
    QCOMPARE(after.failed, before.failed);
    // Begin, the header, the dine-in row, the three lines in one statement
    // and their stock-card rows in another; then the number's three: a
    // savepoint, the number drawn and stored with the stock-card rows in one
    // statement, and the commit, sent together: the till waits for the
    // server once for them, so the number's row is not held while the
    // answer travels to the till and the commit back.
    QCOMPARE(after.committed - before.committed, 1 + 2 + 2 + 3);
    QCOMPARE(after.roundTrips - before.roundTrips, 1 + 2 + 2 + 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(no, ',' order by no) from invoice")).toString(),
             SalesFixture::saleNumber(QStringLiteral("TRD"), 1) + QLatin1Char(',')
                 + SalesFixture::saleNumber(QStringLiteral("TRD"), 2));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history h join invoice i on i.no = h.no "
                                                 "and i.invoice_date = h.trans_date"))
                 .toInt(),
             6);
}

void TestNumberedSaves::numberDrawnWithTheCommit_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("prefix"); // of the stored sale's number
    QTest::addColumn<int>("refused");

    // The first sale has taught the till the running number's format.
    QTest::newRow("nothing changed") << "" << true << "" << 0;
    // Another station changed the format since: the draw sent with the
    // commit finds no row and is refused, and the number is drawn again in
    // the new format before the commit.
    QTest::newRow("format changed") << "update keytable set format = 'N-' || format where key_name = 'TRD'" << true
                                    << "N-" << 1;
    // No number left: the sale is not stored, the counter stays.
    QTest::newRow("counter at its largest")
        << "update keytable set next_id = 2147483647, increment_by = 1 where key_name = 'TRD'" << false << "" << 1;
    // Inside a transaction of the caller's, the commit is the caller's: its
    // rollback leaves nothing.
    QTest::newRow("within the caller's transaction") << "outer" << false << "" << 0;
}

void TestNumberedSaves::numberDrawnWithTheCommit()
{
    QFETCH(QString, change);
    QFETCH(bool, stored);
    QFETCH(QString, prefix);
    QFETCH(int, refused);
    QVERIFY(save(QStringLiteral("TRD"), false));
    const QString counter = QStringLiteral("select next_id from keytable where key_name = 'TRD'");
    if (!change.isEmpty() && change != QLatin1String("outer"))
        QVERIFY(TestDatabase::exec(change));
    const int next = TestDatabase::scalar(counter).toInt();
    const StockFixture::StatementCount before = StockFixture::StatementCount::now();
    if (change == QLatin1String("outer")) {
        SqlTransaction outer;
        QVERIFY(outer.begin());
        QVERIFY(save(QStringLiteral("TRD"), false));
        outer.rollback();
    } else {
        QCOMPARE(save(QStringLiteral("TRD"), false), stored);
    }
    const StockFixture::StatementCount after = StockFixture::StatementCount::now();
    QCOMPARE(after.failed - before.failed, qint64(refused));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from invoice")).toInt(), stored ? 2 : 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history")).toInt(), stored ? 6 : 3);
    QCOMPARE(TestDatabase::scalar(counter).toInt(), stored ? next + 1 : next);
    if (stored) {
        const QString expected = SalesFixture::saleNumber(QStringLiteral("TRD"), 2);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from invoice order by id desc limit 1")).toString(),
                 prefix + expected);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history h join invoice i on i.no = "
                                                     "h.no and i.invoice_date = h.trans_date"))
                     .toInt(),
                 6);
    }
    // The connection goes on: the next sale is stored (while numbers last).
    if (!change.contains(QLatin1String("next_id")))
        QVERIFY(save(QStringLiteral("TRD"), false));
}

QTEST_MAIN(TestNumberedSaves)
#include "tst_numberedsaves.moc"
