/*
 * Qt Test cases that drive the fast-food invoice mapper against a real database and then check the
 * stored rows with direct SQL through TestDatabase. Before every test function and every data row,
 * init builds a fresh database holding one stock item and one menu item, and cleanup clears memory
 * and drops that database afterwards. Each test builds an unsaved sale with newSale and hands it
 * to the shared mapper's insert, update, find, findByInvoiceId or search. It then reads the 'TRF'
 * running-number counter, the detail ids, the stock card and the error text to see what was
 * committed or rolled back. The data-driven cases pair each *_data function with the columns its
 * test fetches by name.
 */
#include "appcontext.h"
#include "datamapperinvoice.h"
#include "datamapperinvoicedetail.h"
#include "datamapperinvoicefastfood.h"
#include "entityfastfooddetail.h"
#include "entityinvoicefastfood.h"
#include "iinvoice.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "patientwait.h"
#include "posmapperregistry.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

// Fast-food sales as their mapper writes and reads them: numbered "TRF",
// header, fast-food row and lines all or nothing, found by invoice and
// searched for the fast-food list.
class TestFastFoodInvoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEntities();
    void registeredAfterDineInInvoices();
    void insertStoresWholeSale();
    void saleWithoutLinesIsStored();
    void failedInsertLeavesNothing_data();
    void failedInsertLeavesNothing();
    void updateReplacesLines();
    void failedUpdateKeepsStoredLines_data();
    void failedUpdateKeepsStoredLines();
    void findByInvoiceId_data();
    void findByInvoiceId();
    void search_data();
    void search();
    void numbersNeverRepeatAcrossStations();

private:
    // The mapper is looked up from the registry on each call and is shared by every test and
    // thread; initTestCase checks that it exists once the modules are registered.
    static DataMapperInvoiceFastFood *mapper() { return KovarMapperRegistry::instance()->getInvoiceFastFood(); }
    // An unsaved sale of the date for the guest, with one line per entry;
    // member, waitress and agent by code, none for an empty code.
    static std::unique_ptr<EntityInvoiceFastFood> newSale(const QDate &date, const QList<SalesFixture::Line> &lines,
                                                          const QString &guest = QStringLiteral("Guest"),
                                                          const QString &member = QString(),
                                                          const QString &employee = QString(),
                                                          const QString &agent = QString());
    // Reads next_id of the 'TRF' key row, which is the number the next sale would take. It is 1
    // before any sale and 2 after one. When no 'TRF' row exists, as in the "key" fault, the empty
    // result reads as 0.
    static int nextCounter();
    // Comma-joined ids of the invoice's stored lines in id order, used to tell whether lines were
    // kept or written anew.
    static QString lineIds(int invoiceId);

    // Id of the stock-tracked item stored in init. A sale of it shows up on its stock card.
    int m_stockItem = 0;
    // Id of the menu item stored in init. It has no stock card, so its sales leave saleStockOut
    // empty.
    int m_menuItem = 0;
};

// Runs once before all tests, so module registration happens a single time for the process.
void TestFastFoodInvoices::initTestCase()
{
    SalesFixture::registerModules();
    QVERIFY(mapper());
}

// The mapper is a shared object whose error survives between tests. Clearing it here keeps one
// test's failure from making the next test's hasError check fail.
void TestFastFoodInvoices::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    m_stockItem = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    m_menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QVERIFY(m_stockItem > 0 && m_menuItem > 0);
    mapper()->clearError();
}

// Runs after every test function and data row, so no test sees another's rows.
void TestFastFoodInvoices::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// The member, employee and agent stubs are parented to the sale, so they are destroyed with it.
std::unique_ptr<EntityInvoiceFastFood> TestFastFoodInvoices::newSale(const QDate &date,
                                                                     const QList<SalesFixture::Line> &lines,
                                                                     const QString &guest, const QString &member,
                                                                     const QString &employee, const QString &agent)
{
    auto sale = std::make_unique<EntityInvoiceFastFood>();
    SalesFixture::fillSale(sale.get(), date, lines);
    sale->setPemesan(guest);
    sale->setMember(SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), member, sale.get()));
    sale->setEmployee(SalesFixture::stubOf<EntityEmployee>(QStringLiteral("employee"), employee, sale.get()));
    sale->setAgent(SalesFixture::stubOf<EntityAgent>(QStringLiteral("agent"), agent, sale.get()));
    return sale;
}

// The counter row is keyed by the invoice type code 'TRF'.
int TestFastFoodInvoices::nextCounter()
{
    return TestDatabase::scalar(QStringLiteral("select next_id from keytable where key_name = 'TRF'")).toInt();
}

QString TestFastFoodInvoices::lineIds(int invoiceId)
{
    // string_agg over no rows gives SQL null, which reads here as an empty string.
    return TestDatabase::scalar(
               QStringLiteral("select string_agg(id::text, ',' order by id) from invoice_detail where invoice_id = %1")
                   .arg(invoiceId))
        .toString();
}

// A new fast-food sale must already own an invoice header parented to itself, have no member,
// employee or agent, and have an empty guest and no lines. A new line starts with the id -9999,
// the same mark an unsaved record carries after a failed insert.
void TestFastFoodInvoices::newEntities()
{
    EntityInvoiceFastFood sale;
    QVERIFY(sale.getInvoice());
    QCOMPARE(sale.getInvoice()->parent(), &sale);
    QVERIFY(!sale.getMember());
    QVERIFY(!sale.getEmployee());
    QVERIFY(!sale.getAgent());
    QVERIFY(sale.getPemesan().isEmpty());
    QVERIFY(sale.getDetails().isEmpty());
    // This cast succeeds only if the sale's class declares IInvoice as a Qt interface.
    QVERIFY(qobject_cast<IInvoice *>(&sale));
    QCOMPARE(EntityInvoiceFastFood::getInvoiceTypeCode(), QStringLiteral("TRF"));

    EntityFastFoodDetail line;
    QVERIFY(!line.getItem());
    QVERIFY(!line.getTotal());
    QVERIFY(!line.getPriceEach());
    QVERIFY(line.getDescription().isEmpty());
    QCOMPARE(line.getFastFoodId(), -9999);
}

void TestFastFoodInvoices::registeredAfterDineInInvoices()
{
    // The fast-food mapper must sit right after the dine-in mapper. If the dine-in name were
    // missing, indexOf gives -1, so the check would then demand that fast food come first.
    const QStringList order = KovarMapperRegistry::registrationOrder();
    QCOMPARE(order.indexOf(QStringLiteral("invoice fastfood")),
             order.indexOf(QStringLiteral("invoice makan ditempat")) + 1);
    QCOMPARE(mapper()->getName(), QStringLiteral("invoice fastfood"));
    QCOMPARE(mapper()->getTableName(), QStringLiteral("invoice_fast_food"));
    // Lines are written and read through the shared invoice mapper's.
    QCOMPARE(mapper()->getDetailMapper(), PosMapperRegistry::instance()->getInvoice()->getDetailMapper());
    // Collects every foreign-key definition on invoice_fast_food into one string. Each expected
    // key is matched as a substring, and a failure prints the whole list.
    const QString keys =
        TestDatabase::scalar(QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ' order by 1) from "
                                            "pg_constraint where contype = 'f' and conrelid = "
                                            "'invoice_fast_food'::regclass"))
            .toString();
    for (const char *key :
         {"FOREIGN KEY (invoice_id) REFERENCES invoice(id)", "FOREIGN KEY (employee_id) REFERENCES employee(id)",
          "FOREIGN KEY (agent_id) REFERENCES agent(id)", "FOREIGN KEY (member_id) REFERENCES member(id)"})
        QVERIFY2(keys.contains(QLatin1String(key)), qPrintable(keys));
}

void TestFastFoodInvoices::insertStoresWholeSale()
{
    // Two lines: three of the stock item and one of the menu item, with member, waitress and agent
    // all set.
    std::unique_ptr<EntityInvoiceFastFood> sale =
        newSale(QDate(2025, 3, 2), {{m_stockItem, 3}, {m_menuItem, 1}}, QStringLiteral("Budi"), QStringLiteral("M1"),
                QStringLiteral("E1"), QStringLiteral("G1"));
    // Whatever discount a line carried, a sale's line is stored without one.
    sale->getDetails().first()->setDiscount(new Money(sale.get(), 500, QStringLiteral("Rp")));
    // The mapper replaces a hand-typed number with the next running number, as the check below
    // shows.
    sale->getInvoice()->setInvoiceNo(QStringLiteral("typed by hand"));
    QVERIFY2(mapper()->insert(sale.get()), qPrintable(mapper()->errorText()));

    Invoice *header = sale->getInvoice();
    QCOMPARE(header->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRF"), 1));
    QCOMPARE(header->getInvoiceType(), QStringLiteral("TRF"));
    QVERIFY(sale->getId() > 0);
    // The counter starts at 1, so one stored sale leaves it at 2.
    QCOMPARE(nextCounter(), 2);
    // Exactly one joined row must show the header and the fast-food row agreeing on member,
    // employee and guest. The agent is stored only on the fast-food row, with the header's
    // agent_id left null.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from invoice i join invoice_fast_food f on f.invoice_id = i.id "
                                "where i.no = '%1' and i.invoice_type = 'TRF' and i.member_id = f.member_id "
                                "and i.employee_id = f.employee_id and i.pemesan = f.pemesan and f.pemesan = 'Budi' "
                                "and i.agent_id is null and f.agent_id = %2")
                     .arg(SalesFixture::saleNumber(QStringLiteral("TRF"), 1))
                     .arg(SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1"))))
                 .toInt(),
             1);
    // Quantity and discount per line in id order. The first line's 500 discount comes back as 0.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(qty || ' ' || discount_amount, ', ' order by id) "
                                                 "from invoice_detail where invoice_id = %1")
                                      .arg(header->getId()))
                 .toString(),
             QStringLiteral("3 0, 1 0"));
    // The stock item's sale is on its stock card; the menu item has none.
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem),
             SalesFixture::saleNumber(QStringLiteral("TRF"), 1) + QStringLiteral(" out 3"));
    QCOMPARE(SalesFixture::saleStockOut(m_menuItem), QString());

    // A second sale on the same day takes the next number, 2.
    std::unique_ptr<EntityInvoiceFastFood> next = newSale(QDate(2025, 3, 2), {{m_menuItem, 2}});
    QVERIFY2(mapper()->insert(next.get()), qPrintable(mapper()->errorText()));
    QCOMPARE(next->getInvoice()->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRF"), 2));
}

// A sale with no lines still writes its header and its fast-food row.
void TestFastFoodInvoices::saleWithoutLinesIsStored()
{
    std::unique_ptr<EntityInvoiceFastFood> sale = newSale(QDate(2025, 3, 2), {});
    QVERIFY2(mapper()->insert(sale.get()), qPrintable(mapper()->errorText()));
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice_fast_food")), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice_detail")), 0);
}

// "fault" picks what is broken before the insert. "error" is matched exactly as a prefix of the
// mapper's text, spacing and trailing CR LF included.
void TestFastFoodInvoices::failedInsertLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error"); // how the error text begins

    // The item id of the second line is set to one that does not exist.
    QTest::newRow("second line of an unknown item") << "line"
                                                    << "error: insert fast food invoice  detail failed.\r\n";
    // An agent whose id has no row breaks the fast-food row's foreign key.
    QTest::newRow("fast-food row of an unknown agent") << "row"
                                                       << "error: insert fast food invoice failed\r\n";
    // The refusal says what to fix, from its first word.
    QTest::newRow("guest name too long") << "guest"
                                         << "The guest's name may hold at most 100 characters";
    // The 'TRF' counter row is renamed so that no running number can be found.
    QTest::newRow("no running number") << "key"
                                       << "There is no running number TRF.";
}

// However it fails, nothing of the sale stays, its number is given back and
// the record can be saved again as it was.
void TestFastFoodInvoices::failedInsertLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);

    std::unique_ptr<EntityInvoiceFastFood> sale =
        newSale(QDate(2025, 3, 2), {{m_stockItem, 3}, {m_menuItem, 1}}, QStringLiteral("Budi"));
    // The menu-item line, so the first, stock-item line would be written before the fault is hit.
    EntityInvoiceDetail *second = sale->getDetails().at(1);
    if (fault == QLatin1String("line")) {
        second->getItem()->setId(999999);
    } else if (fault == QLatin1String("row")) {
        auto *agent = new EntityAgent(sale.get());
        agent->setId(999999);
        sale->setAgent(agent);
    } else if (fault == QLatin1String("guest")) {
        sale->setPemesan(QString(101, QLatin1Char('x')));
    } else {
        // Renames the key row to 'TRX'. The mending step below renames it back.
        QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set key_name = 'TRX' where key_name = 'TRF'")));
    }
    QVERIFY(!mapper()->insert(sale.get()));
    const QString text = mapper()->takeError();
    QVERIFY2(text.startsWith(error), qPrintable(text));
    // All three tables are empty, so nothing of the failed sale was committed.
    for (const char *table : {"invoice", "invoice_fast_food", "invoice_detail"})
        QCOMPARE(ItemsFixture::count(QLatin1String(table)), 0);
    // The stock item's card stays empty even though its line comes first.
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem), QString());
    // The number is given back and the counter stays at 1. In the "key" fault there is no 'TRF'
    // row, so it reads 0.
    QCOMPARE(nextCounter(), fault == QLatin1String("key") ? 0 : 1);
    // The record's ids are reset to -9999 and its number and type are cleared, so the mapper
    // treats it as unsaved again.
    QCOMPARE(sale->getId(), -9999);
    QCOMPARE(sale->getInvoice()->getId(), -9999);
    QVERIFY(sale->getInvoice()->getInvoiceNo().isEmpty());
    QVERIFY(sale->getInvoice()->getInvoiceType().isEmpty());
    for (EntityInvoiceDetail *line : sale->getDetails())
        QCOMPARE(line->getId(), -9999);

    // Mended, the same record is stored with the number the failure gave back.
    second->getItem()->setId(m_menuItem);
    sale->setAgent(nullptr);
    sale->setPemesan(QStringLiteral("Budi"));
    QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set key_name = 'TRF' where key_name = 'TRX'")));
    // The mended record takes number 1, the one the failure gave back.
    QVERIFY2(mapper()->insert(sale.get()), qPrintable(mapper()->errorText()));
    QCOMPARE(sale->getInvoice()->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRF"), 1));
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice_detail")), 2);
}

void TestFastFoodInvoices::updateReplacesLines()
{
    std::unique_ptr<EntityInvoiceFastFood> sale =
        newSale(QDate(2025, 3, 2), {{m_stockItem, 1}, {m_stockItem, 2}, {m_menuItem, 3}}, QStringLiteral("Budi"));
    QVERIFY(mapper()->insert(sale.get()));
    const int invoiceId = sale->getInvoice()->getId();
    const QString before = lineIds(invoiceId);

    // The caller owns the entity read back, which holds the stored version used by update.
    std::unique_ptr<EntityInvoiceFastFood> stored(mapper()->findByInvoiceId(invoiceId));
    QVERIFY(stored);
    QCOMPARE(stored->getDetails().size(), 3);
    // Its date differs from the stored one, but only the lines are taken from it.
    std::unique_ptr<EntityInvoiceFastFood> edited = newSale(QDate(2025, 3, 3), {{m_stockItem, 4}, {m_menuItem, 5}});
    stored->setDetails(edited->getDetails());
    stored->getInvoice()->setInvoiceDate(QDate(2025, 3, 3));
    stored->setPemesan(QStringLiteral("Sari"));
    QVERIFY2(mapper()->update(stored.get()), qPrintable(mapper()->errorText()));

    // Update keeps the number and type from the insert and never draws a new number, so the
    // counter stays at 2.
    QCOMPARE(stored->getInvoice()->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRF"), 1));
    QCOMPARE(stored->getInvoice()->getInvoiceType(), QStringLiteral("TRF"));
    QCOMPARE(nextCounter(), 2);
    // Over the whole table only the two new quantities remain.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(qty::text, ',' order by id) from invoice_detail"))
                 .toString(),
             QStringLiteral("4,5"));
    // No old id shows up among the new ones, so the lines were deleted and inserted again rather
    // than changed in place.
    const QStringList after = lineIds(invoiceId).split(QLatin1Char(','));
    for (const QString &id : before.split(QLatin1Char(',')))
        QVERIFY(!after.contains(id));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select pemesan from invoice")).toString(), QStringLiteral("Sari"));
    // The card now shows only the new quantity of 4.
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem),
             SalesFixture::saleNumber(QStringLiteral("TRF"), 1) + QStringLiteral(" out 4"));

    // Saved again as it is: no second number, the same lines again.
    QVERIFY2(mapper()->update(stored.get()), qPrintable(mapper()->errorText()));
    // Saving again still leaves exactly two lines and the counter unchanged.
    QCOMPARE(ItemsFixture::count(QStringLiteral("invoice_detail")), 2);
    QCOMPARE(nextCounter(), 2);
}

// "headerVersion" is the version the invoice row should hold after the failed update. It is 2 only
// where the test itself bumped it.
void TestFastFoodInvoices::failedUpdateKeepsStoredLines_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("headerVersion");

    // This text is not the insert test's "line" text, and each is matched exactly.
    QTest::newRow("a new line of an unknown item") << "line"
                                                   << "error: insert fast food detail invoice  failed.\r\n"
                                                   << 1;
    QTest::newRow("header changed meanwhile") << "header"
                                              << "error: insert fast food invoice failed\r\n"
                                              << 2;
    QTest::newRow("fast-food row changed meanwhile") << "row"
                                                     << "error: insert fast food invoice failed\r\n"
                                                     << 1;
}

void TestFastFoodInvoices::failedUpdateKeepsStoredLines()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QFETCH(int, headerVersion);

    std::unique_ptr<EntityInvoiceFastFood> sale =
        newSale(QDate(2025, 3, 2), {{m_stockItem, 1}, {m_stockItem, 2}, {m_menuItem, 3}});
    QVERIFY(mapper()->insert(sale.get()));
    const int invoiceId = sale->getInvoice()->getId();
    const QString before = lineIds(invoiceId);
    const QString card = SalesFixture::saleStockOut(m_stockItem);

    std::unique_ptr<EntityInvoiceFastFood> edited = newSale(QDate(2025, 3, 2), {{m_stockItem, 4}, {m_menuItem, 5}});
    sale->setDetails(edited->getDetails());
    if (fault == QLatin1String("line")) {
        edited->getDetails().last()->getItem()->setId(999999);
    } else if (fault == QLatin1String("header")) {
        // A version bump stands for another station saving first. The sale still holds version 1,
        // so the update is refused.
        QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set version = version + 1")));
    } else {
        // A conflict on the fast-food row gives the same prefix as a conflict on the header.
        QVERIFY(TestDatabase::exec(QStringLiteral("update invoice_fast_food set version = version + 1")));
    }
    QVERIFY(!mapper()->update(sale.get()));
    // The reason follows the text.
    const QString text = mapper()->takeError();
    // Some reason must follow the fixed prefix.
    QVERIFY2(text.startsWith(error) && text.size() > error.size(), qPrintable(text));
    // The same line ids remain, so the old lines were not deleted.
    QCOMPARE(lineIds(invoiceId), before);
    QCOMPARE(SalesFixture::saleStockOut(m_stockItem), card);
    // A refused update raises no version, and the failure leaves the in-memory version at 1.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from invoice")).toInt(), headerVersion);
    QCOMPARE(sale->getInvoice()->getVersion(), 1);
}

// "found" says whether findByInvoiceId should return a sale for an invoice of that kind.
void TestFastFoodInvoices::findByInvoiceId_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("found");

    QTest::newRow("fast-food invoice") << "TRF" << true;
    QTest::newRow("dine-in invoice") << "TRD" << false;
    // 999999 stands for an invoice id that matches no row.
    QTest::newRow("no invoice") << "none" << false;
}

void TestFastFoodInvoices::findByInvoiceId()
{
    QFETCH(QString, kind);
    QFETCH(bool, found);

    std::unique_ptr<EntityInvoiceFastFood> sale = newSale(QDate(2025, 3, 2), {{m_stockItem, 2}, {m_menuItem, 1}},
                                                          QStringLiteral("Budi"), QString(), QStringLiteral("E1"));
    QVERIFY(mapper()->insert(sale.get()));
    // A second invoice, which the "TRD" row looks up by its type.
    QVERIFY(SalesFixture::sale(m_menuItem, QDate(2025, 3, 2), 1));
    const int invoiceId = kind == QLatin1String("none")
        ? 999999
        : TestDatabase::scalar(QStringLiteral("select id from invoice where invoice_type = '%1'").arg(kind)).toInt();

    std::unique_ptr<EntityInvoiceFastFood> read(mapper()->findByInvoiceId(invoiceId));
    // An invoice that is not a fast-food sale, or no invoice at all, gives null without an error.
    QVERIFY(!mapper()->hasError());
    QCOMPARE(bool(read), found);
    if (!found)
        return;
    QCOMPARE(read->getId(), sale->getId());
    QCOMPARE(read->getInvoice()->getInvoiceNo(), SalesFixture::saleNumber(QStringLiteral("TRF"), 1));
    // The total is compared in raw integer units as qint64.
    QCOMPARE(read->getInvoice()->getGrandTotal()->getRawAmount(), qint64(30000));
    QCOMPARE(read->getPemesan(), QStringLiteral("Budi"));
    // Member and agent were stored as empty codes and come back null. The employee is loaded again
    // with its code.
    QVERIFY(!read->getMember());
    QVERIFY(!read->getAgent());
    QVERIFY(read->getEmployee());
    QCOMPARE(read->getEmployee()->getKode(), QStringLiteral("E1"));
    QCOMPARE(read->getDetails().size(), 2);
    QCOMPARE(read->getDetails().first()->getItem()->getKode(), QStringLiteral("BRG"));
    // The lines read back are parented to the read sale, so they are freed with it.
    QCOMPARE(read->getDetails().first()->parent(), read.get());

    // The same through the fast-food row's own id.
    std::unique_ptr<HYXEntity> byId(mapper()->find(sale->getId()));
    QVERIFY(byId);
    // find returns the HYXEntity base, so it is cast to reach the header.
    QCOMPARE(static_cast<EntityInvoiceFastFood *>(byId.get())->getInvoice()->getId(), invoiceId);
}

void TestFastFoodInvoices::search_data()
{
    // Status 0 means any status, as the March row that returns all three sales shows.
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("employeeCode");
    QTest::addColumn<QString>("guests"); // newest first

    // S1 on 1 March paid by E1, S2 on 5 March part paid, S3 on 9 March
    // unpaid by E1, S4 on 1 April part paid by E2.
    const QDate march1(2025, 3, 1);
    const QDate march31(2025, 3, 31);
    // S4 falls outside March.
    QTest::newRow("every status of March") << march1 << march31 << 0 << QString() << "S3,S2,S1";
    QTest::newRow("part paid only") << march1 << march31 << int(Invoice::PartlyPaid) << QString() << "S2";
    QTest::newRow("waitress code in capitals") << march1 << march31 << 0 << "E1"
                                               << "S3,S1";
    // The lower-case "e2" still matches E2, and a range running to December includes April.
    QTest::newRow("waitress code in lower case") << march1 << QDate(2025, 12, 31) << 0 << "e2"
                                                 << "S4";
    // S2 and S3 fall on the two bounds, so both ends of the range are included.
    QTest::newRow("both days count") << QDate(2025, 3, 5) << QDate(2025, 3, 9) << 0 << QString() << "S3,S2";
    // Within range, only S3 is unpaid and served by E1. S1, also served by E1, is paid.
    QTest::newRow("status and waitress") << march1 << QDate(2025, 12, 31) << int(Invoice::Unpaid) << "E1"
                                         << "S3";
    // A quote-laden code must match nothing and raise no error.
    QTest::newRow("a code is a value, never SQL") << march1 << march31 << 0 << "x' or '1'='1"
                                                  << "";
    QTest::newRow("nothing in range") << QDate(2025, 5, 1) << QDate(2025, 5, 31) << 0 << QString() << "";
}

void TestFastFoodInvoices::search()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, status);
    QFETCH(QString, employeeCode);
    QFETCH(QString, guests);

    // Adds the second waitress so that the code "E2" resolves to an employee row.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) "
                                              "values ('E2', 'Waiter Two', '-', '-', '-', 1)")));
    const struct
    {
        const char *guest;
        QDate date;
        int status;
        const char *employee;
    } sales[] = {{"S1", QDate(2025, 3, 1), Invoice::Paid, "E1"},
                 {"S4", QDate(2025, 4, 1), Invoice::PartlyPaid, "E2"},
                 {"S2", QDate(2025, 3, 5), Invoice::PartlyPaid, ""},
                 {"S3", QDate(2025, 3, 9), Invoice::Unpaid, "E1"}};
    for (const auto &entry : sales) {
        std::unique_ptr<EntityInvoiceFastFood> sale = newSale(entry.date, {{m_menuItem, 1}}, QLatin1String(entry.guest),
                                                              QString(), QLatin1String(entry.employee));
        // The payment status is set on the header before insert so that the filter can select by
        // it.
        sale->getInvoice()->setStatus(entry.status);
        QVERIFY2(mapper()->insert(sale.get()), qPrintable(mapper()->errorText()));
    }

    FastFoodFilter filter;
    filter.fromDate = from;
    filter.toDate = to;
    filter.status = status;
    filter.employeeCode = employeeCode;
    // The returned sales belong to the test, which deletes them with qDeleteAll below.
    const QList<EntityInvoiceFastFood *> found = mapper()->search(filter);
    QVERIFY2(!mapper()->hasError(), qPrintable(mapper()->errorText()));
    QStringList names;
    for (EntityInvoiceFastFood *sale : found) {
        names.append(sale->getPemesan());
        // Each sale found must come with its one line loaded.
        QCOMPARE(sale->getDetails().size(), 1);
    }
    qDeleteAll(found);
    // An empty result joins to "", matching the rows that expect nothing.
    QCOMPARE(names.join(QLatin1Char(',')), guests);
}

// Stations saving at the same moment wait for each other on the running
// number: every sale is stored and no number is issued twice.
void TestFastFoodInvoices::numbersNeverRepeatAcrossStations()
{
    // Four threads storing ten sales each means 40 sales.
    constexpr int Stations = 4;
    constexpr int Sales = 10;
    const int item = m_menuItem;
    // Each thread increments only its own slot, so the counts need no lock.
    QVector<int> stored(Stations, 0);
    std::vector<std::unique_ptr<QThread>> stations;
    for (int s = 0; s < Stations; ++s) {
        // Each thread builds its own sales but shares the one mapper. A failed insert is only left
        // out of that station's count.
        stations.emplace_back(QThread::create([s, item, &stored] {
            for (int n = 0; n < Sales; ++n) {
                std::unique_ptr<EntityInvoiceFastFood> sale = newSale(QDate(2025, 3, 2), {{item, 1}});
                if (mapper()->insert(sale.get()))
                    ++stored[s];
            }
        }));
    }
    // All threads are created before any starts, so the inserts overlap.
    for (const auto &station : stations)
        station->start();
    for (const auto &station : stations)
        QVERIFY(station->wait(PatientWait::Ms));

    // Every station stored all ten of its sales.
    for (int s = 0; s < Stations; ++s)
        QCOMPARE(stored[s], Sales);
    // 40 distinct numbers for 40 sales means no number was issued twice.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(distinct no) from invoice where invoice_type = 'TRF'"))
                 .toInt(),
             Stations * Sales);
    // The counter began at 1 and moved once per sale, so it ends at 41.
    QCOMPARE(nextCounter(), Stations * Sales + 1);
}

QTEST_MAIN(TestFastFoodInvoices)
#include "tst_fastfoodinvoices.moc"
