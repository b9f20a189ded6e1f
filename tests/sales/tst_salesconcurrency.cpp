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
#include "salesfixture.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What one station got from its attempt.
struct Outcome
{
    bool ok = false;
    QString errors;
};

// Runs one attempt per station, each on a thread of its own with its own
// connection and its own sales object, as separate terminals would. Each
// first reads what it needs, then calls allRead(); from there on all of them
// write at the same moment.
using Attempt = std::function<bool(BusinessPenjualan *, int station, const std::function<void()> &allRead)>;
QVector<Outcome> raceAfterReading(int stations, const Attempt &attempt)
{
    QVector<Outcome> outcomes(stations);
    QSemaphore read;
    QSemaphore go;
    const std::function<void()> allRead = [&] {
        read.release();
        go.acquire();
    };
    std::vector<std::unique_ptr<QThread>> threads;
    for (int station = 0; station < stations; ++station) {
        threads.emplace_back(QThread::create([&, station] {
            std::unique_ptr<BusinessPenjualan> sales(BusinessPenjualan::create(nullptr));
            ThreadConnection::database();
            outcomes[station].ok = attempt(sales.get(), station, allRead);
            outcomes[station].errors = sales->errorString();
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    read.acquire(stations);
    go.release(stations);
    for (const auto &thread : threads)
        thread->wait(120000);
    return outcomes;
}

// Stations that have nothing to read first all write at the same moment.
QVector<Outcome> race(int stations, const std::function<bool(BusinessPenjualan *, int station)> &attempt)
{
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
    void initTestCase();
    void init();
    void cleanup();

    void twoWaitersOneTable();
    void twoCashiersOneTakeAwayOrder();
    void twoCashiersOneTable();
    void kitchenStatusDuringAnEdit();
};

void TestSalesConcurrency::initTestCase()
{
    SalesFixture::registerModules();
}

void TestSalesConcurrency::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
}

void TestSalesConcurrency::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestSalesConcurrency::twoWaitersOneTable()
{
    // Several rounds, a free table each, so that a check and insert that
    // could be overtaken would show in one of them.
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) {
        const QString code = QStringLiteral("R%1").arg(round);
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into meja (kode, nama, version) values ('%1', 'Round %1', 1)").arg(code)));
        const int mejaId = SalesFixture::idOf(QStringLiteral("meja"), code);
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
                QCOMPARE(outcome.errors, QStringLiteral("Meja sudah terisi\r\n"));
            }
        }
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
        QVERIFY(KovarMapperRegistry::instance()->getBawaPulang()->insert(&order));
        const int orderId = order.getId();
        const QVector<Outcome> outcomes = race(2, [&](BusinessPenjualan *sales, int) {
            EntityInvoiceBawaPulang sale;
            SalesFixture::fillSale(&sale, QDate(2024, 5, 10), {{menuItem, 1}});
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
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from bawa_pulang where id = %1").arg(orderId))
                     .toInt(),
                 int(EntityBawaPulang::PAID));
    }
    // Every number drawn was used: the refused payments gave theirs back.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRP'")).toInt(),
             Rounds + 1);
}

void TestSalesConcurrency::twoCashiersOneTable()
{
    const int menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) {
        const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2024, 5, 10), {{menuItem, 3}});
        // Both open the table's bill before either saves it: a bill of
        // everything ordered, paid in full.
        const QVector<Outcome> outcomes =
            raceAfterReading(2, [&](BusinessPenjualan *sales, int, const std::function<void()> &allRead) {
                std::unique_ptr<EntityMakanDitempat> order(sales->findOrder(orderId));
                EntityInvoiceMakanDitempat sale;
                SalesFixture::fillSale(&sale, QDate(2024, 5, 10), {{menuItem, 3}});
                sale.setMakanDitempat(order.get());
                allRead();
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
    std::unique_ptr<EntityMakanDitempat> edited(waiter->findOrder(orderId));
    QVERIFY(edited);

    // The kitchen, on its own terminal, marks both lines while the waiter
    // still edits the order.
    QString errors;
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
    edited->setDetails({riceLine});
    edited->setDeletedDetails({teaLine});
    QVERIFY2(waiter->updateOrder(edited.get()), qPrintable(waiter->errorString()));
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

QTEST_MAIN(TestSalesConcurrency)
#include "tst_salesconcurrency.moc"
