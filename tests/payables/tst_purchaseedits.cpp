#include "appcontext.h"
#include "businesscreditnote.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "datamapperacquisition.h"
#include "entityacquisition.h"
#include "entityacquisitiondetail.h"
#include "entityitem.h"
#include "entityuser.h"
#include "money.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QThread>
#include <QtTest>

#include <memory>

using PayablesFixture::amountsDue;

namespace {

BusinessPurchases *purchases()
{
    return PosBusinessRegistry::instance()->getPurchases();
}

BusinessCreditNote *notes()
{
    return PosBusinessRegistry::instance()->getCreditNote();
}

std::unique_ptr<EntityAcquisition> reload(int id)
{
    return std::unique_ptr<EntityAcquisition>(
        static_cast<EntityAcquisition *>(PosMapperRegistry::instance()->getAcquisition()->find(id)));
}

// A stored purchase of one line of the item, qty at the price each, read
// again with its line ids.
std::unique_ptr<EntityAcquisition> storedPurchase(int itemId, int qty, int priceEach)
{
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{itemId, qty}}, priceEach);
    if (!purchases()->insert(purchase.get()))
        return nullptr;
    return reload(purchase->getId());
}

QString storedQuantities()
{
    return TestDatabase::scalar(QStringLiteral("select string_agg(qty::text, ',' order by id) from acquisition_detail"))
        .toString();
}

QString stockIn()
{
    return TestDatabase::scalar(QStringLiteral("select string_agg(qty_in::text, ',' order by id) from item_history "
                                               "where tran_type = 1"))
        .toString();
}

}

// A stored purchase changed after credit notes and payments took their part
// of it, through its business object on the real database: it may not
// receive less of a line than credit notes returned of it, nor come to owe
// less than what credit notes and payments took off it; the refusal names
// those documents, and nothing of the change is stored. A change made on
// the purchase as it was before a credit note came is refused as stale.
class TestPurchaseEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receivedBelowReturnedRefused_data();
    void receivedBelowReturnedRefused();
    void owingBelowTakenOffRefused_data();
    void owingBelowTakenOffRefused();
    void changeOfAnEarlierReadingRefused();
    void staleSaveNamesWhoseNoteChangedIt();
    void paidBeyondTheTotalOwesNothing();

private:
    int m_item = -1;
};

void TestPurchaseEdits::initTestCase()
{
    PayablesFixture::registerModules();
}

void TestPurchaseEdits::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PayablesFixture::createTables());
    m_item = StockFixture::storeItem(QStringLiteral("RICE"));
    QVERIFY(m_item > 0);
}

void TestPurchaseEdits::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    purchases()->clearErrors();
    notes()->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestPurchaseEdits::receivedBelowReturnedRefused_data()
{
    QTest::addColumn<int>("received");
    QTest::addColumn<bool>("takenOff");
    QTest::addColumn<bool>("refused");

    // 6 received, 2 of them returned.
    QTest::newRow("1, below the 2 returned") << 1 << false << true;
    QTest::newRow("the line taken off the purchase") << 6 << true << true;
    QTest::newRow("2, what was returned") << 2 << false << false;
    QTest::newRow("8, more") << 8 << false << false;
}

void TestPurchaseEdits::receivedBelowReturnedRefused()
{
    QFETCH(int, received);
    QFETCH(bool, takenOff);
    QFETCH(bool, refused);

    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    const QString due = amountsDue(bought->getId());

    auto purchase = reload(bought->getId());
    EntityAcquisitionDetail *line = purchase->getDetails().constFirst();
    line->getItem()->setKode(QStringLiteral("RICE"));
    if (takenOff) {
        purchase->setDetails({});
        purchase->setDeletedDetails({line});
    } else {
        line->setQty(received);
        line->setTotalPrice(Money::fromRaw(50 * received, QStringLiteral("Rp"), line));
    }
    QCOMPARE(purchases()->update(purchase.get()), !refused);
    const QString error = purchases()->errorString();
    if (refused) {
        QVERIFY2(error.contains(
                     QStringLiteral("The quantity received of RICE (%1) cannot be below the 2 returned on %2.")
                         .arg(takenOff ? 0 : received)
                         .arg(note->getNo())),
                 qPrintable(error));
        QCOMPARE(storedQuantities(), QStringLiteral("6"));
        QCOMPARE(stockIn(), QStringLiteral("6"));
        QCOMPARE(amountsDue(bought->getId()), due);
    } else {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(storedQuantities(), QString::number(received));
        QCOMPARE(stockIn(), QString::number(received));
    }
}

void TestPurchaseEdits::owingBelowTakenOffRefused_data()
{
    QTest::addColumn<int>("grandTotal");
    QTest::addColumn<int>("amountPaid");
    QTest::addColumn<bool>("refused");

    // 10 at 50: a payment of 300 and 2 returned (100) took 400 off it.
    QTest::newRow("a grand total below what was taken off") << 350 << 0 << true;
    QTest::newRow("paid at purchase beyond what is left") << 500 << 150 << true;
    QTest::newRow("what was taken off") << 400 << 0 << false;
    QTest::newRow("still owing") << 450 << 40 << false;
}

void TestPurchaseEdits::owingBelowTakenOffRefused()
{
    QFETCH(int, grandTotal);
    QFETCH(int, amountPaid);
    QFETCH(bool, refused);

    auto bought = storedPurchase(m_item, 10, 50);
    QVERIFY(bought);
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{bought->getId(), 300}});
    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    QVERIFY2(payments->insert(payment.get()), qPrintable(payments->errorString()));
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    QCOMPARE(amountsDue(bought->getId()), QStringLiteral("400 100 3"));

    // A discount brings the grand total down.
    auto purchase = reload(bought->getId());
    purchase->setDiscount(Money::fromRaw(500 - grandTotal, QStringLiteral("Rp"), purchase.get()));
    purchase->setGrandTotal(Money::fromRaw(grandTotal, QStringLiteral("Rp"), purchase.get()));
    purchase->setAmountPaid(Money::fromRaw(amountPaid, QStringLiteral("Rp"), purchase.get()));
    QCOMPARE(purchases()->update(purchase.get()), !refused);
    const QString error = purchases()->errorString();
    if (refused) {
        QVERIFY2(error.contains(
                     QStringLiteral("Purchase %1 would owe %2 ").arg(bought->getNo()).arg(grandTotal - amountPaid)),
                 qPrintable(error));
        QVERIFY2(error.contains(
                     QStringLiteral("the 400 already taken off it by credit note %1 (100), payment %2 (300).")
                         .arg(note->getNo(), payment->getNo())),
                 qPrintable(error));
        QCOMPARE(amountsDue(bought->getId()), QStringLiteral("400 100 3"));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount::bigint from acquisition")).toInt(),
                 500);
    } else {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(amountsDue(bought->getId()),
                 QStringLiteral("400 %1 %2")
                     .arg(grandTotal - amountPaid - 400)
                     .arg(grandTotal - amountPaid == 400 ? int(EntityAcquisition::FULL_PAID)
                                                         : int(EntityAcquisition::PARTIALLY_PAID)));
    }
}

void TestPurchaseEdits::changeOfAnEarlierReadingRefused()
{
    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    // The purchase as one terminal read it; another then returns 2 of it.
    auto earlier = reload(bought->getId());
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    QVERIFY2(notes()->insert(note.get()), qPrintable(notes()->errorString()));
    earlier->getDetails().constFirst()->setQty(7);
    QVERIFY(!purchases()->update(earlier.get()));
    QVERIFY(!purchases()->errorString().isEmpty());
    QCOMPARE(storedQuantities(), QStringLiteral("6"));
    QCOMPARE(amountsDue(bought->getId()), QStringLiteral("100 200 3"));
}

// Two terminals: one has the purchase open, the other saves a credit note
// of it (the purchase's amounts are summed again). The first one's save is
// refused as stale and names the user of the other terminal.
void TestPurchaseEdits::staleSaveNamesWhoseNoteChangedIt()
{
    auto bought = storedPurchase(m_item, 6, 50);
    QVERIFY(bought);
    auto earlier = reload(bought->getId());

    EntityUser clerk;
    clerk.setId(41);
    clerk.setUserName(QStringLiteral("gudang"));
    AppContext::instance()->setUser(&clerk);
    auto note = PayablesFixture::newReturn(bought.get(), QDate(2025, 3, 5), {{0, 2}});
    bool stored = false;
    QString errors;
    // The other terminal, on a connection of its own.
    std::unique_ptr<QThread> other(QThread::create([&] {
        BusinessCreditNote business(nullptr, PosMapperRegistry::instance()->getCreditNote());
        stored = business.insert(note.get());
        errors = business.errorString();
    }));
    note->moveToThread(other.get());
    other->start();
    QVERIFY(other->wait(60000));
    QVERIFY2(stored, qPrintable(errors));

    EntityUser owner;
    owner.setId(42);
    owner.setUserName(QStringLiteral("pemilik"));
    AppContext::instance()->setUser(&owner);
    earlier->setNote(QStringLiteral("dicek"));
    QVERIFY(!purchases()->update(earlier.get()));
    const QString refusal = purchases()->errorString();
    QVERIFY2(refusal.contains(QStringLiteral("updated by user id: 41 ")), qPrintable(refusal));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select updatedby from acquisition")).toInt(), 41);
}

// Money handed over beyond a purchase's grand total was change: the
// purchase keeps its grand total as paid and owes nothing, and neither a
// later payment nor a re-sum takes it below that; one an earlier version
// stored as owing less than nothing owes nothing once summed again.
void TestPurchaseEdits::paidBeyondTheTotalOwesNothing()
{
    // 10 at 50, 800 handed over.
    auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), QDate(2025, 3, 1), {{m_item, 10}}, 50, 800);
    QVERIFY2(purchases()->insert(purchase.get()), qPrintable(purchases()->errorString()));
    const int id = purchase->getId();
    const QString paid = QStringLiteral("select amount_paid_amount::bigint from acquisition");
    QCOMPARE(amountsDue(id), QStringLiteral("0 0 %1").arg(int(EntityAcquisition::FULL_PAID)));
    QCOMPARE(TestDatabase::scalar(paid).toInt(), 500);

    BusinessPayment *payments = PosBusinessRegistry::instance()->getPayment();
    auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), QDate(2025, 3, 4), {{id, 100}});
    QVERIFY(!payments->insert(payment.get()));
    const QString refusal = payments->errorString();
    QVERIFY2(refusal.contains(QStringLiteral("still owes 0,")), qPrintable(refusal));
    QVERIFY(purchases()->updateNetDue(id));
    QCOMPARE(amountsDue(id), QStringLiteral("0 0 %1").arg(int(EntityAcquisition::FULL_PAID)));

    QVERIFY(
        TestDatabase::exec(QStringLiteral("update acquisition set amount_paid_amount = 800, net_due_amount = -300")));
    QVERIFY2(purchases()->updateNetDue(id), qPrintable(purchases()->errorString()));
    QCOMPARE(amountsDue(id), QStringLiteral("0 0 %1").arg(int(EntityAcquisition::FULL_PAID)));
}

QTEST_MAIN(TestPurchaseEdits)
#include "tst_purchaseedits.moc"
