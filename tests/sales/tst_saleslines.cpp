#include "appcontext.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicemakanditempat.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entityitemhistory.h"
#include "entitymakanditempat.h"
#include "kovarmapperregistry.h"
#include "money.h"
#include "salesfixture.h"
#include "sqltransaction.h"
#include "stockcard.h"
#include "stockfixture.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QtTest>

#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <memory>
#include <vector>

using SalesFixture::Line;

// A sale's lines written together: each line's id finds that line's item,
// quantity and price, the stock card holds what writing line by line gave
// (a row for each stock item's line, none for a menu item's), a line the
// server refuses fails the whole sale, and two tills saving at once keep
// both sales whole.
class TestSalesLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linesAndStockCard_data();
    void linesAndStockCard();
    void refusedLineFailsTheSale_data();
    void refusedLineFailsTheSale();
    void twoTillsAtOnce();

private:
    DataMapperInvoiceMakanDitempat *sales() const { return KovarMapperRegistry::instance()->getInvoiceMakanDitempat(); }
    // An unsaved sale of the order with count lines, no two alike: stock and
    // menu items by turns, each line its own quantity and price (the till's
    // prices apart from another till's).
    std::unique_ptr<EntityInvoiceMakanDitempat> newSale(int count, int till = 0) const;
    // "item x qty" of the stored line of the id at that price; empty when
    // there is no such line.
    static QString storedLine(int lineId, qint64 price);
    static qint64 priceOf(int line, int till) { return 1000 + line * 125 + till * 100000; }
    // The sale stock-card rows as they are stored, but for their ids and
    // times, in the order written.
    static QString cardRows();
    static int count(const QString &table)
    {
        return TestDatabase::scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }

    QList<int> m_items;
    int m_order = -1;
    int m_orderVersion = -1;
};

namespace {
const QDate kDay = QDate::currentDate();
}

void TestSalesLines::initTestCase()
{
    SalesFixture::registerModules();
}

void TestSalesLines::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    m_items = {StockFixture::storeItem(QStringLiteral("RICE"), 500),
               SalesFixture::storeMenuItem(QStringLiteral("M1")),
               StockFixture::storeItem(QStringLiteral("TEA"), 500),
               SalesFixture::storeMenuItem(QStringLiteral("M2")),
               StockFixture::storeItem(QStringLiteral("EGG"), 500),
               StockFixture::storeItem(QStringLiteral("SODA"), 500),
               SalesFixture::storeMenuItem(QStringLiteral("M3"))};
    QVERIFY(!m_items.contains(-1));
    m_order = SalesFixture::storeOrder(QStringLiteral("A1"), kDay, {{m_items.first(), 1}});
    QVERIFY(m_order > 0);
    m_orderVersion =
        TestDatabase::scalar(QStringLiteral("select version from makan_ditempat where id = %1").arg(m_order)).toInt();
    QVERIFY(m_orderVersion > 0);
}

void TestSalesLines::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

std::unique_ptr<EntityInvoiceMakanDitempat> TestSalesLines::newSale(int count, int till) const
{
    auto sale = std::make_unique<EntityInvoiceMakanDitempat>();
    auto *order = new EntityMakanDitempat(sale.get());
    order->setId(m_order);
    order->setVersion(m_orderVersion);
    sale->setMakanDitempat(order);
    QList<Line> entries;
    for (int i = 0; i < count; ++i)
        entries.append({m_items.at(i % m_items.size()), i % 4 + 1});
    SalesFixture::fillSale(sale.get(), kDay, entries);
    const QList<EntityInvoiceDetail *> lines = sale->getDetails();
    for (int i = 0; i < lines.size(); ++i) {
        EntityInvoiceDetail *line = lines.at(i);
        line->setPriceEach(new Money(line, double(priceOf(i, till)), QStringLiteral("Rp")));
        line->setTotal(new Money(line, double(priceOf(i, till) * line->getQty()), QStringLiteral("Rp")));
    }
    return sale;
}

QString TestSalesLines::storedLine(int lineId, qint64 price)
{
    return TestDatabase::scalar(QStringLiteral("select item_id || ' x ' || qty from invoice_detail where id = %1 and "
                                               "price_each_amount = %2")
                                    .arg(lineId)
                                    .arg(price))
        .toString();
}

QString TestSalesLines::cardRows()
{
    return TestDatabase::scalar(QStringLiteral("select string_agg((to_jsonb(h) - 'id' - 'createdtime')::text, ' ' "
                                               "order by h.id) from item_history h where h.tran_type = %1")
                                    .arg(int(EntityItemHistory::SALE)))
        .toString();
}

void TestSalesLines::linesAndStockCard_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("a few lines") << 3;
    QTest::newRow("a full statement of lines") << 16;
    QTest::newRow("more lines than one statement takes") << 37;
}

void TestSalesLines::linesAndStockCard()
{
    QFETCH(int, lines);
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(lines);
    QVERIFY2(sales()->insert(sale.get()), qPrintable(sales()->errorText()));
    const int invoiceId = sale->getInvoice()->getId();

    // Each id finds its own line, and the ids follow the bill's order.
    int previous = 0;
    const QList<EntityInvoiceDetail *> written = sale->getDetails();
    for (int i = 0; i < written.size(); ++i) {
        const EntityInvoiceDetail *line = written.at(i);
        QVERIFY(line->getId() > previous);
        previous = line->getId();
        QCOMPARE(line->getVersion(), 1);
        QCOMPARE(storedLine(line->getId(), priceOf(i, 0)),
                 QStringLiteral("%1 x %2").arg(line->getItem()->getId()).arg(line->getQty()));
    }
    QCOMPARE(count(QStringLiteral("invoice_detail where invoice_id = %1").arg(invoiceId)), lines);

    // The stock card against the lines, both ways: a row for each line of a
    // stock item, with its item, quantity out, price, number and date, and
    // no row else (none for a menu item's line).
    const QString stockLines = QStringLiteral(
        "select coalesce(string_agg(d.id || ':' || d.item_id || ':0:' || d.qty || ':' || d.price_each_amount || ':' || "
        "i.no || ':' || cast(i.invoice_date as date), ',' order by d.id), '') from invoice_detail d join invoice i on "
        "i.id = "
        "d.invoice_id join item on item.id = d.item_id where item.item_type = %1");
    const QString card = QStringLiteral(
        "select coalesce(string_agg(h.tran_id || ':' || h.item_id || ':' || h.qty_in || ':' || h.qty_out || ':' || "
        "h.unit_price_amount || ':' || h.no || ':' || cast(h.trans_date as date), ',' order by h.tran_id), '') from "
        "item_history "
        "h where h.tran_type = %1");
    QCOMPARE(TestDatabase::scalar(card.arg(int(EntityItemHistory::SALE))).toString(),
             TestDatabase::scalar(stockLines.arg(int(EntityItem::INVENTORY))).toString());
    const int menuLines = count(QStringLiteral("invoice_detail d join item on item.id = d.item_id where "
                                               "item.item_type <> %1")
                                    .arg(int(EntityItem::INVENTORY)));
    QVERIFY(menuLines > 0);
    QCOMPARE(count(QStringLiteral("item_history")), lines - menuLines);

    // The same rows as writing each line's row after the other gives.
    const QString together = cardRows();
    SqlTransaction transaction;
    QVERIFY(transaction.begin());
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from item_history")));
    for (const EntityInvoiceDetail *line : written) {
        QString error;
        QVERIFY2(StockCard::writeLine(DataMapperInvoiceDetail::stockLines(), line->getId(), HYXEntity::NoValue, &error),
                 qPrintable(error));
    }
    const QString oneByOne = cardRows();
    transaction.rollback();
    QVERIFY(!together.isEmpty());
    QCOMPARE(together, oneByOne);
}

void TestSalesLines::refusedLineFailsTheSale_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("unknown item, first line") << 10 << 0 << "item"
                                              << "violates foreign key constraint";
    QTest::newRow("unknown item, amid the lines") << 10 << 5 << "item"
                                                  << "violates foreign key constraint";
    QTest::newRow("no quantity, last line") << 10 << 9 << "qty"
                                            << "violates not-null constraint";
    QTest::newRow("unknown item, in the second statement") << 37 << 20 << "item"
                                                           << "violates foreign key constraint";
    QTest::newRow("no quantity, in the last statement") << 37 << 36 << "qty"
                                                        << "violates not-null constraint";
}

// Nothing of the sale stays, its number is not used up, and its objects look
// unsaved, so that saving it again, mended, stores it whole.
void TestSalesLines::refusedLineFailsTheSale()
{
    QFETCH(int, lines);
    QFETCH(int, refused);
    QFETCH(QString, fault);
    QFETCH(QString, reason);

    std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(lines);
    EntityInvoiceDetail *bad = sale->getDetails().at(refused);
    const int item = bad->getItem()->getId();
    const int qty = bad->getQty();
    if (fault == QLatin1String("item"))
        bad->getItem()->setId(987654);
    else
        bad->setQty(HYXEntity::NoValue);

    QVERIFY(!sales()->insert(sale.get()));
    const QString error = sales()->takeError();
    QVERIFY2(error.startsWith(QLatin1String("error: insert dine invoice detail failed.\r\n")), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    for (const QString &table : {QStringLiteral("invoice"), QStringLiteral("invoice_makan_ditempat"),
                                 QStringLiteral("invoice_detail"), QStringLiteral("item_history")})
        QCOMPARE(count(table), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRD'")).toInt(), 1);
    QCOMPARE(sale->getId(), -9999);
    QCOMPARE(sale->getInvoice()->getId(), -9999);
    for (const EntityInvoiceDetail *line : sale->getDetails())
        QCOMPARE(line->getId(), -9999);

    bad->getItem()->setId(item);
    bad->setQty(qty);
    QVERIFY2(sales()->insert(sale.get()), qPrintable(sales()->errorText()));
    QCOMPARE(count(QStringLiteral("invoice_detail")), lines);
    for (int i = 0; i < lines; ++i) {
        const EntityInvoiceDetail *line = sale->getDetails().at(i);
        QCOMPARE(storedLine(line->getId(), priceOf(i, 0)),
                 QStringLiteral("%1 x %2").arg(line->getItem()->getId()).arg(line->getQty()));
    }
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from invoice")).toString(),
             SalesFixture::saleNumber(QStringLiteral("TRD"), 1));
}

// Two tills, each a connection of its own, save sales larger than one
// statement at the same moment: every line's id finds that till's line,
// every sale is whole with its stock-card rows, and no number is given twice.
void TestSalesLines::twoTillsAtOnce()
{
    constexpr int Tills = 2;
    constexpr int Sales = 15;
    constexpr int Lines = 20;
    QVector<QStringList> mismatches(Tills);
    QVector<QStringList> failures(Tills);
    QVector<QList<int>> lineIds(Tills);
    QVector<QStringList> expected(Tills);
    QVector<QStringList> numbers(Tills);
    QSemaphore ready;
    QSemaphore go;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int till = 0; till < Tills; ++till) {
        threads.emplace_back(QThread::create([&, till] {
            ThreadConnection::database();
            ready.release();
            go.acquire();
            for (int s = 0; s < Sales; ++s) {
                std::unique_ptr<EntityInvoiceMakanDitempat> sale = newSale(Lines, till + 1);
                if (!sales()->insert(sale.get())) {
                    failures[till].append(sales()->takeError());
                    continue;
                }
                numbers[till].append(sale->getInvoice()->getInvoiceNo());
                const QList<EntityInvoiceDetail *> lines = sale->getDetails();
                for (int i = 0; i < lines.size(); ++i) {
                    lineIds[till].append(lines.at(i)->getId());
                    expected[till].append(QStringLiteral("%1 x %2 at %3")
                                              .arg(lines.at(i)->getItem()->getId())
                                              .arg(lines.at(i)->getQty())
                                              .arg(priceOf(i, till + 1)));
                }
            }
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    ready.acquire(Tills);
    go.release(Tills);
    for (const auto &thread : threads)
        QVERIFY(thread->wait(240000));

    QSet<QString> allNumbers;
    for (int till = 0; till < Tills; ++till) {
        QVERIFY2(failures[till].isEmpty(), qPrintable(failures[till].join(QLatin1Char('\n'))));
        QCOMPARE(numbers[till].size(), Sales);
        for (const QString &number : qAsConst(numbers[till]))
            allNumbers.insert(number);
        QStringList stored;
        for (int id : qAsConst(lineIds[till])) {
            stored.append(TestDatabase::scalar(QStringLiteral("select item_id || ' x ' || qty || ' at ' || "
                                                              "price_each_amount::bigint from invoice_detail where "
                                                              "id = %1")
                                                   .arg(id))
                              .toString());
        }
        QCOMPARE(stored, expected[till]);
    }
    QCOMPARE(allNumbers.size(), Tills * Sales);
    QCOMPARE(count(QStringLiteral("invoice")), Tills * Sales);
    // Every sale has all its lines, and each stock item's line its row.
    QCOMPARE(count(QStringLiteral("invoice i where (select count(*) from invoice_detail d where d.invoice_id = i.id) "
                                  "<> %1")
                       .arg(Lines)),
             0);
    QCOMPARE(count(QStringLiteral("invoice_detail d join item on item.id = d.item_id where item.item_type = %1 and "
                                  "not exists (select 1 from item_history h where h.tran_type = %2 and h.tran_id = "
                                  "d.id and h.qty_out = d.qty and h.no = (select no from invoice where id = "
                                  "d.invoice_id))")
                       .arg(int(EntityItem::INVENTORY))
                       .arg(int(EntityItemHistory::SALE))),
             0);
    QCOMPARE(count(QStringLiteral("item_history")),
             count(QStringLiteral("invoice_detail d join item on item.id = d.item_id where item.item_type = %1")
                       .arg(int(EntityItem::INVENTORY))));
    // The two saved at the same time: their lines' ids interleave.
    QVERIFY(lineIds[0].last() > lineIds[1].first() && lineIds[1].last() > lineIds[0].first());
}

QTEST_MAIN(TestSalesLines)
#include "tst_saleslines.moc"
