/*
 * Exercises the mapper for take-away invoices, which pairs an invoice header row with an
 * invoice_bawa_pulang row linking it to a stored take-away order and a member, plus invoice_detail
 * lines. Each test function gets a fresh database with one stock item and one menu item;
 * storeOrder stores a take-away order and newSale builds an unsaved invoice for it. The tests
 * check where the mapper sits among the registered mappers, its foreign keys, that insert takes a
 * TRP number once while update replaces lines and stock-out, that failed writes leave nothing
 * behind, and which finders return the invoice.
 */
#include "appcontext.h"
#include "datamapperbawapulang.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicebawapulang.h"
#include "datamapperinvoicefastfood.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "iinvoice.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// The one invoice of a take-away order as its mapper writes and reads it:
// numbered "TRP" on the first payment, updated by every later one, header,
// take-away row and lines all or nothing.
class TestTakeAwayInvoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEntity();
    void registeredAfterTheOrders();
    void firstPaymentInsertsLaterOnesUpdate();
    void failedInsertLeavesNothing_data();
    void failedInsertLeavesNothing();
    void failedUpdateKeepsStoredLines();
    void finders_data();
    void finders();

private:
    // Looked up from the registry on each call; initTestCase checks that it is registered.
    static DataMapperInvoiceBawaPulang *mapper() { return KovarMapperRegistry::instance()->getInvoiceBawaPulang(); }
    // A stored take-away order of one line of the item; its id.
    int storeOrder(int itemId, int qty) const;
    // An unsaved invoice of the order (by id, -1 for none) for the guest.
    static std::unique_ptr<EntityInvoiceBawaPulang> newSale(int orderId, const QList<SalesFixture::Line> &lines,
                                                            const QString &member = QString());

    // Ids from init: the stock item's stock-out record is checked after writes, while the menu
    // item only ever appears as order and invoice lines.
    int m_stockItem = 0;
    int m_menuItem = 0;
};

void TestTakeAwayInvoices::initTestCase()
{
    SalesFixture::registerModules();
    QVERIFY(mapper());
}

void TestTakeAwayInvoices::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    m_stockItem = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    m_menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QVERIFY(m_stockItem > 0 && m_menuItem > 0);
    // The mapper comes from a registry shared across test functions, so any error left by an
    // earlier one is cleared first.
    mapper()->clearError();
}

void TestTakeAwayInvoices::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestTakeAwayInvoices::storeOrder(int itemId, int qty) const
{
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(QDate(2025, 3, 2), {{itemId, qty}}, QStringLiteral("Budi"));
    // Inserted through the take-away order mapper; -1 when that insert fails.
    return KovarMapperRegistry::instance()->getBawaPulang()->insert(order.get()) ? order->getId() : -1;
}

std::unique_ptr<EntityInvoiceBawaPulang> TestTakeAwayInvoices::newSale(int orderId,
                                                                       const QList<SalesFixture::Line> &lines,
                                                                       const QString &member)
{
    auto sale = std::make_unique<EntityInvoiceBawaPulang>();
    SalesFixture::fillSale(sale.get(), QDate(2025, 3, 2), lines);
    sale->setPemesan(QStringLiteral("Budi"));
    // Only an id is set on the linked order, which is enough for insert to succeed; with no order
    // the invoice stays unlinked, which failedInsertLeavesNothing uses as a fault.
    if (orderId > 0) {
        auto *order = new EntityBawaPulang(sale.get());
        order->setId(orderId);
        sale->setBawaPulang(order);
    }
    // The order and member stubs are parented to the sale, so they are deleted with it; with no
    // member code, as in finders, the invoice reads back with no member.
    sale->setMember(SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), member, sale.get()));
    return sale;
}

void TestTakeAwayInvoices::newEntity()
{
    EntityInvoiceBawaPulang sale;
    QVERIFY(sale.getInvoice());
    QCOMPARE(sale.getInvoice()->parent(), &sale);
    QVERIFY(!sale.getBawaPulang());
    QVERIFY(!sale.getMember());
    QVERIFY(sale.getPemesan().isEmpty());
    QVERIFY(sale.getDetails().isEmpty());
    // The entity is usable through the IInvoice interface, and its type code is available without
    // an instance.
    QVERIFY(qobject_cast<IInvoice *>(&sale));
    QCOMPARE(EntityInvoiceBawaPulang::getInvoiceTypeCode(), QStringLiteral("TRP"));
}

void TestTakeAwayInvoices::registeredAfterTheOrders()
{
    const QStringList order = KovarMapperRegistry::registrationOrder();
    // The take-away invoice mapper must be registered directly after the take-away order mapper it
    // refers to.
    QCOMPARE(order.indexOf(QStringLiteral("invoice bawapulang")), order.indexOf(QStringLiteral("bawa pulang")) + 1);
    QCOMPARE(mapper()->getName(), QStringLiteral("invoice bawapulang"));
    QCOMPARE(mapper()->getTableName(), QStringLiteral("invoice_bawa_pulang"));
    QCOMPARE(mapper()->getBawaPulangMapper(), KovarMapperRegistry::instance()->getBawaPulang());
    // Lines are written through the same detail mapper object as the point-of-sale invoice mapper
    // uses.
    QCOMPARE(mapper()->getDetailMapper(), PosMapperRegistry::instance()->getInvoice()->getDetailMapper());
    const QString keys =
        TestDatabase::scalar(QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ' order by 1) from "
                                            "pg_constraint where contype = 'f' and conrelid = "
                                            "'invoice_bawa_pulang'::regclass"))
            .toString();
    // Each key is matched by its text, so the order of the aggregated constraints does not matter.
    for (const char *key :
         {"FOREIGN KEY (bawa_pulang_id) REFERENCES bawa_pulang(id)", "FOREIGN KEY (invoice_id) REFERENCES invoice(id)",
          "FOREIGN KEY (member_id) REFERENCES member(id)"})
        QVERIFY2(keys.contains(QLatin1String(key)), qPrintable(keys));
}

void TestTakeAwayInvoices::firstPaymentInsertsLaterOnesUpdate()
{
    const int orderId = storeOrder(m_stockItem, 3);
    std::unique_ptr<EntityInvoiceBawaPulang> sale =
        newSale(orderId, {{m_stockItem, 3}, {m_menuItem, 1}, {m_menuItem, 2}}, QStringLiteral("M1"));
    // A partly paid first payment still inserts the invoice and takes number 1 of the TRP
    // sequence.
    sale->getInvoice()->setStatus(Invoice::PartlyPaid);
    QVERIFY2(mapper()->insert(sale.get()), qPrintable(mapper()->errorText()));
    Invoice *header = sale->getInvoice();
    QCOMPARE(header->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRP"), 1));
    QCOMPARE(header->getInvoiceType(), QStringLiteral("TRP"));
    // Member and orderer are copied onto both the header and the take-away row, and the header
    // carries no employee.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from invoice i join invoice_bawa_pulang b on b.invoice_id = i.id "
                                "where i.member_id = b.member_id and i.pemesan = b.pemesan and i.employee_id is null "
                                "and b.bawa_pulang_id = %1")
                     .arg(orderId))
                 .toInt(),
             1);
    // Only the stock item's 3 reach its stock card; the menu lines do not.
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem),
             SalesFixture::saleNumber(QStringLiteral("TRP"), 1) + QStringLiteral(" out 3"));

    // The next payment of the order: the same invoice, two lines now.
    std::unique_ptr<EntityInvoiceBawaPulang> stored(mapper()->findByOrderId(orderId));
    QVERIFY(stored);
    QCOMPARE(stored->getDetails().size(), 3);
    std::unique_ptr<EntityInvoiceBawaPulang> lines = newSale(orderId, {{m_stockItem, 2}, {m_menuItem, 4}});
    // Reuses the lines of a throwaway sale as the next payment: 2 of the stock item and 4 of the
    // menu item in place of the three stored lines.
    stored->setDetails(lines->getDetails());
    stored->getInvoice()->setStatus(Invoice::Paid);
    QVERIFY2(mapper()->update(stored.get()), qPrintable(mapper()->errorText()));
    QCOMPARE(stored->getInvoice()->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRP"), 1));
    // Still one invoice row, under the first number, with the status written by the update.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(no || ' ' || invoice_type || ' ' || status, ',') "
                                                 "from invoice"))
                 .toString(),
             SalesFixture::saleNumber(QStringLiteral("TRP"), 1) + QStringLiteral(" TRP 1"));
    // Only the two new lines remain, without discount, so update deletes the stored lines rather
    // than adding to them.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(qty || ' ' || discount_amount, ', ' order by id) "
                                                 "from invoice_detail"))
                 .toString(),
             QStringLiteral("2 0, 4 0"));
    // The stock-out is rewritten to 2, not raised to 5.
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem),
             SalesFixture::saleNumber(QStringLiteral("TRP"), 1) + QStringLiteral(" out 2"));
    // next_id stays at 2: the update took no new number.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRP'")).toInt(), 2);
}

void TestTakeAwayInvoices::failedInsertLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");

    // Each fault is one unknown reference: no linked order, a line whose item id does not exist,
    // or a member id that does not exist. The error text must start with the given prefix and
    // carry detail after it; only the line case includes the full stop in its prefix.
    QTest::newRow("no order") << "order"
                              << "error: insert take away invoice detail failed\r\n";
    QTest::newRow("a line of an unknown item") << "line"
                                               << "error: insert take away invoice detail failed.\r\n";
    QTest::newRow("unknown member") << "member"
                                    << "error: insert take away invoice detail failed\r\n";
}

void TestTakeAwayInvoices::failedInsertLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);

    const int orderId = storeOrder(m_stockItem, 3);
    std::unique_ptr<EntityInvoiceBawaPulang> sale =
        newSale(fault == QLatin1String("order") ? -1 : orderId, {{m_stockItem, 3}, {m_menuItem, 1}});
    if (fault == QLatin1String("line")) {
        sale->getDetails().last()->getItem()->setId(999999);
    } else if (fault == QLatin1String("member")) {
        auto *member = new EntityMember(sale.get());
        member->setId(999999);
        sale->setMember(member);
    }
    QVERIFY(!mapper()->insert(sale.get()));
    const QString text = mapper()->takeError();
    QVERIFY2(text.startsWith(error) && text.size() > error.size(), qPrintable(text));
    // None of the three tables keeps a row, no stock-out was written and the TRP sequence did not
    // advance, so rows written before the failure are rolled back too.
    for (const char *table : {"invoice", "invoice_bawa_pulang", "invoice_detail"})
        QCOMPARE(ItemsFixture::count(QLatin1String(table)), 0);
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem), QString());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRP'")).toInt(), 1);
    // Not taken for a stored invoice by a caller that tries again.
    QCOMPARE(sale->getId(), -9999);
    QCOMPARE(sale->getInvoice()->getId(), -9999);
}

void TestTakeAwayInvoices::failedUpdateKeepsStoredLines()
{
    const int orderId = storeOrder(m_stockItem, 3);
    std::unique_ptr<EntityInvoiceBawaPulang> sale =
        newSale(orderId, {{m_stockItem, 1}, {m_stockItem, 2}, {m_menuItem, 3}});
    QVERIFY(mapper()->insert(sale.get()));
    const QString idsBefore =
        TestDatabase::scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from invoice_detail"))
            .toString();
    const QString card = SalesFixture::saleStockOut(m_stockItem);
    std::unique_ptr<EntityInvoiceBawaPulang> lines = newSale(orderId, {{m_stockItem, 4}, {m_menuItem, 5}});
    // The replacement's last line names an unknown item, so writing the new lines fails part way.
    lines->getDetails().last()->getItem()->setId(999999);
    sale->setDetails(lines->getDetails());
    QVERIFY(!mapper()->update(sale.get()));
    QVERIFY(mapper()->takeError().startsWith(QLatin1String("error: insert take away invoice detail failed.\r\n")));
    // Same detail ids as before: removal of the stored lines is undone together with the failed
    // writes, and the stock card is unchanged.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(id::text, ',' order by id) from invoice_detail"))
                 .toString(),
             idsBefore);
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem), card);
}

void TestTakeAwayInvoices::finders_data()
{
    QTest::addColumn<QString>("finder");
    // target names which order to look up, or the invoice_type of the header whose id is looked
    // up.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("found");

    QTest::newRow("by order") << "order"
                              << "invoiced" << true;
    QTest::newRow("by order without an invoice") << "order"
                                                 << "open" << false;
    QTest::newRow("by invoice") << "invoice"
                                << "TRP" << true;
    QTest::newRow("by a fast-food invoice") << "invoice"
                                            << "TRF" << false;
    QTest::newRow("by a dine-in invoice") << "invoice"
                                          << "TRD" << false;
    QTest::newRow("by own id") << "id"
                               << "TRP" << true;
}

void TestTakeAwayInvoices::finders()
{
    QFETCH(QString, finder);
    QFETCH(QString, target);
    QFETCH(bool, found);

    // Two orders, only the first invoiced; the open one has no take-away invoice.
    const int invoiced = storeOrder(m_stockItem, 3);
    const int open = storeOrder(m_menuItem, 1);
    std::unique_ptr<EntityInvoiceBawaPulang> sale = newSale(invoiced, {{m_stockItem, 3}});
    QVERIFY(mapper()->insert(sale.get()));
    // The order's status follows its payment.
    QVERIFY(TestDatabase::exec(QStringLiteral("update bawa_pulang set status = 4 where id = %1").arg(invoiced)));
    std::unique_ptr<EntityInvoiceFastFood> fastFood = std::make_unique<EntityInvoiceFastFood>();
    SalesFixture::fillSale(fastFood.get(), QDate(2025, 3, 2), {{m_menuItem, 1}});
    // A fast-food invoice and a dine-in sale add headers of other types, which findByInvoiceId
    // must not return as take-away invoices.
    QVERIFY(KovarMapperRegistry::instance()->getInvoiceFastFood()->insert(fastFood.get()));
    QVERIFY(SalesFixture::sale(m_menuItem, QDate(2025, 3, 2), 1));

    std::unique_ptr<HYXEntity> read;
    if (finder == QLatin1String("order")) {
        read.reset(mapper()->findByOrderId(target == QLatin1String("open") ? open : invoiced));
    } else {
        const int invoiceId =
            TestDatabase::scalar(QStringLiteral("select id from invoice where invoice_type = '%1'").arg(target))
                .toInt();
        // The id finder takes the take-away row's own id, not the header's.
        read.reset(finder == QLatin1String("id") ? mapper()->find(sale->getId())
                                                 : mapper()->findByInvoiceId(invoiceId));
    }
    // A miss is not an error: the mapper reports none whether or not something was found.
    QVERIFY(!mapper()->hasError());
    QCOMPARE(bool(read), found);
    if (!found)
        return;
    // The finders return the base entity type, so the result is cast to the take-away invoice.
    auto *stored = static_cast<EntityInvoiceBawaPulang *>(read.get());
    QCOMPARE(stored->getId(), sale->getId());
    QCOMPARE(stored->getInvoice()->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRP"), 1));
    QCOMPARE(stored->getPemesan(), QStringLiteral("Budi"));
    QVERIFY(!stored->getMember());
    // Reading loads the linked order with its status and its one line, along with the invoice's
    // one line of 3.
    QVERIFY(stored->getBawaPulang());
    QCOMPARE(stored->getBawaPulang()->getId(), invoiced);
    QCOMPARE(stored->getBawaPulang()->getStatus(), int(EntityBawaPulang::PAID));
    QCOMPARE(stored->getBawaPulang()->getDetails().size(), 1);
    QCOMPARE(stored->getDetails().size(), 1);
    QCOMPARE(stored->getDetails().first()->getQty(), 3);
}

QTEST_MAIN(TestTakeAwayInvoices)
#include "tst_takeawayinvoices.moc"
