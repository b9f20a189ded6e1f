#include "appcontext.h"
#include "businessinventory.h"
#include "documentsfixture.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "installerfixture.h"
#include "installmode.h"
#include "posbusinessregistry.h"
#include "stockquantities.h"
#include "testdatabase.h"

#include <QDate>
#include <QtTest>

namespace {

const QDate Day(2024, 3, 11);

int itemId(const QString &kode)
{
    return TestDatabase::scalar(QStringLiteral("select id from item where kode = '%1'").arg(kode)).toInt();
}

// What the documents say is on hand at the end of the date: the latest
// stock take on or before it (else the opening stock), and what purchases,
// sales and credit notes moved from that take's date on.
int onHandByDocuments(int item, const QDate &date)
{
    const QString take = TestDatabase::scalar(QStringLiteral("select tanggal || '|' || qty from stock_take where "
                                                             "item_id = %1 and tanggal <= '%2' order by tanggal desc, "
                                                             "id desc limit 1")
                                                  .arg(item)
                                                  .arg(date.toString(Qt::ISODate)))
                             .toString();
    if (take.isEmpty()) {
        const int opening =
            TestDatabase::scalar(
                QStringLiteral("select coalesce(sum(jumlah), 0) from stok_awal where item_id = %1").arg(item))
                .toInt();
        return opening + StockQuantities::purchased(date, item) - StockQuantities::sold(date, item)
            - StockQuantities::returned(date, item);
    }
    const QDate taken = QDate::fromString(take.section(QLatin1Char('|'), 0, 0), Qt::ISODate);
    return take.section(QLatin1Char('|'), 1).toInt() + StockQuantities::purchased(taken, date, item)
        - StockQuantities::sold(taken, date, item) - StockQuantities::returned(taken, date, item);
}

// The days and items on which stock on hand and the documents part.
QStringList disagreements()
{
    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    QStringList days;
    for (const QString &kode : {QStringLiteral("aym"), QStringLiteral("ns")}) {
        EntityItem item;
        item.setId(itemId(kode));
        for (QDate date = Day.addDays(-1); date <= Day.addDays(2); date = date.addDays(1)) {
            const int onHand = inventory->getQtyOnHand(&item, date);
            const int documents = onHandByDocuments(item.getId(), date);
            if (onHand != documents)
                days << QStringLiteral("%1 %2: on hand %3, documents %4")
                            .arg(kode, date.toString(Qt::ISODate))
                            .arg(onHand)
                            .arg(documents);
        }
    }
    return days;
}

const QString SaleRows =
    QStringLiteral("select count(*) from item_history where tran_type = %1").arg(int(EntityItemHistory::SALE));

}

// A database the previous version kept: its stock card holds the rows of
// purchases, credit notes and stock takes, never of sales, and its stock on
// hand was summed from the documents. After the update stock on hand at
// every date is what the documents say again.
class TestUpdateStockCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void salesMoveStockAfterTheUpdate();
};

void TestUpdateStockCard::initTestCase()
{
    DocumentsFixture::registerModules();
    QVERIFY(TestDatabase::createFresh());
    InstallerFixture::install(InstallMode::Fresh);
    QString error;
    QVERIFY2(DocumentsFixture::storeEveryKind(Day, &error), qPrintable(error));
}

void TestUpdateStockCard::cleanupTestCase()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestUpdateStockCard::salesMoveStockAfterTheUpdate()
{
    const int saleLines = InstallerFixture::count(
        QStringLiteral("select count(*) from invoice_detail d join item i on i.id = d.item_id where i.item_type = 1"));
    QVERIFY(saleLines >= 6);
    QVERIFY(InstallerFixture::count(QStringLiteral("select count(*) from credit_note_detail")) > 0);
    QVERIFY(InstallerFixture::count(QStringLiteral("select count(*) from stock_take")) > 0);
    QCOMPARE(disagreements(), QStringList());

    // As the previous version stored it.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("delete from item_history where tran_type = %1").arg(int(EntityItemHistory::SALE))));
    QVERIFY(InstallerFixture::asEarlierVersion());
    QVERIFY(!disagreements().isEmpty());
    const int otherRows = InstallerFixture::count(QStringLiteral("select count(*) from item_history"));

    const InstallerFixture::Lines lines = InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::statusesAt(lines, 100).size(), 1);
    for (const auto &line : lines)
        QVERIFY2(!line.second.contains(QStringLiteral(" error: ")), qPrintable(line.second));

    QCOMPARE(disagreements(), QStringList());
    QCOMPARE(InstallerFixture::count(SaleRows), saleLines);
    QCOMPARE(InstallerFixture::count(QStringLiteral("select count(*) from item_history")), otherRows + saleLines);
    // Each row dated and numbered as its sale.
    QCOMPARE(InstallerFixture::count(
                 QStringLiteral("select count(*) from item_history h join invoice_detail d on d.id = h.tran_id join "
                                "invoice v on v.id = d.invoice_id where h.tran_type = %1 and h.trans_date = "
                                "v.invoice_date and h.no = v.no and h.qty_out = d.qty and h.qty_in = 0")
                     .arg(int(EntityItemHistory::SALE))),
             saleLines);

    // Once: an update that runs again writes none of them twice.
    QVERIFY(TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
    InstallerFixture::install(InstallMode::Update);
    QCOMPARE(InstallerFixture::count(SaleRows), saleLines);
    QCOMPARE(disagreements(), QStringList());
}

QTEST_MAIN(TestUpdateStockCard)
#include "tst_updatestockcard.moc"
