/*
 * Qt Test cases for dine-in orders, run against a real PostgreSQL database that init creates
 * afresh for each test function, with three stored items, and that cleanup drops again. The order
 * mapper comes from the registry singleton and the line mapper from the order mapper. Most tests
 * store rows through SalesFixture, load them with find, edit the objects, write them back through
 * the mapper and then read the rows with raw SQL through TestDatabase. Failed writes are checked
 * twice: the error text is read from the mapper, and the tables are shown to be unchanged.
 */
#include "appcontext.h"
#include "datamappermakanditempat.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermakanditempatdetail.h"
#include "datamappermeja.h"
#include "entitymakanditempat.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using SalesFixture::Line;

// Dine-in orders and their lines: the change tracking of an edit, the
// open-orders search, and the order mapper's writes, each all or nothing.
class TestDineInOrders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEntities();
    void compareDetails_data();
    void compareDetails();
    void snapshotCopiesBelongToTheirLines();
    void removedLinesBelongToTheOrder();
    void registeredAfterTables();
    void tablesInOrderWithKeysAndIndexes();
    void insertAndFind();
    void insertWithoutLines();
    void insertFailure_data();
    void insertFailure();
    void updateLineDiffs();
    void updateOfStaleLineStoresNothing();
    void removeWhateverTheCallerHolds();
    void removeOfVanishedOrderTouchesNothing();
    void removeRefusedKeepsEverything();
    void updateStatus();
    void search_data();
    void search();

private:
    // Looks the mapper up in the registry on every call instead of keeping a pointer in the test
    // object.
    DataMapperMakanDitempat *orders() const { return KovarMapperRegistry::instance()->getMakanDitempat(); }
    // The line mapper belongs to the order mapper; registeredAfterTables checks that it is the
    // order mapper's QObject child.
    DataMapperMakanDitempatDetail *lines() const { return orders()->getDetailMapper(); }
    std::unique_ptr<EntityMakanDitempat> find(int id) const
    {
        // find hands back a base pointer that is cast to the order type; the unique_ptr frees the
        // loaded order, and with it its child lines, at the end of the test. A missing row gives a
        // null pointer, which the tests check with QVERIFY.
        return std::unique_ptr<EntityMakanDitempat>(static_cast<EntityMakanDitempat *>(orders()->find(id)));
    }
    static int count(const QString &table) { return ItemsFixture::count(table); }
    // The stored lines as "item code x qty [note] status", in line order.
    static QString storedLines(int orderId);

    // Ids of the three items that init stores; every test gets new ones because the database is
    // recreated each time.
    int m_rice = 0;
    int m_tea = 0;
    int m_soup = 0;
};

void TestDineInOrders::initTestCase()
{
    // Runs once for the whole run, before any init; registeredAfterTables checks the order in
    // which these registrations happened.
    SalesFixture::registerModules();
}

void TestDineInOrders::init()
{
    // A failing QVERIFY here ends the test function before it runs, so no test ever sees a
    // database left over from another test.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    m_rice = StockFixture::storeItem(QStringLiteral("RICE"));
    m_tea = StockFixture::storeItem(QStringLiteral("TEA"));
    m_soup = StockFixture::storeItem(QStringLiteral("SOUP"));
    // All three ids must be positive, because the tests use them directly as item_id values in
    // stored lines.
    QVERIFY(m_rice > 0 && m_tea > 0 && m_soup > 0);
    // The mappers outlive each test because the registry keeps them, so errors from an earlier
    // test are cleared before the next one starts.
    orders()->clearError();
    lines()->clearError();
}

void TestDineInOrders::cleanup()
{
    // Memory held by the application context is cleared before the database it came from is
    // dropped.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Builds a single string from all lines of one order, sorted by line id, which is also insertion
// order; for example, two rice with no note and status 1 reads "RICE x2 [] 1". With no lines,
// string_agg yields null and the result is an empty QString, as removeWhateverTheCallerHolds
// expects.
QString TestDineInOrders::storedLines(int orderId)
{
    return TestDatabase::scalar(QStringLiteral("select string_agg(item.kode || ' x' || d.qty || ' [' || "
                                               "coalesce(d.description, '') || '] ' || d.status, ', ' order by d.id) "
                                               "from makan_ditempat_detail d join item on item.id = d.item_id "
                                               "where d.makan_ditempat_id = %1")
                                    .arg(orderId))
        .toString();
}

// Defaults of unsaved entities; -9999 is the id an entity keeps until it is stored, and
// insertFailure relies on that value staying after a failed insert.
void TestDineInOrders::newEntities()
{
    EntityMakanDitempat order;
    QCOMPARE(order.getStatus(), int(EntityMakanDitempat::EMPTY));
    QCOMPARE(order.getId(), -9999);
    QVERIFY(!order.getMeja());
    QVERIFY(!order.getMember());
    QVERIFY(order.getPemesan().isEmpty());
    QVERIFY(order.getPindahMeja().isEmpty());
    QVERIFY(order.getTgl().isNull());
    QVERIFY(order.getDetails().isEmpty());
    QVERIFY(order.getDeletedDetails().isEmpty());
    QVERIFY(order.getChangedDetails().isEmpty());

    EntityMakanDitempatDetail line;
    QCOMPARE(line.getStatus(), int(EntityMakanDitempatDetail::NEW));
    QCOMPARE(line.getMakanDitempatId(), -9999);
    QVERIFY(!line.getItem());
    QVERIFY(!line.getTotal());
    QVERIFY(!line.getPriceEach());
    QVERIFY(line.getDescription().isEmpty());
    QVERIFY(line.getKitchenStatus().isEmpty());
}

// Each row compares a snapshot against an edit and lists the expected outcome by position in the
// edit; status 1 marks a new line and 4 a changed one.
void TestDineInOrders::compareDetails_data()
{
    // A line is "item:qty:note". The snapshot is taken of the lines as
    // loaded; the edit is what the order holds when it is compared. Every
    // line starts IN_PROGRESS (3), so a line that keeps its status shows 3.
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<int>>("newLines");     // positions in the edit
    QTest::addColumn<QList<int>>("updatedLines"); // positions in the edit
    QTest::addColumn<QList<int>>("changedLines"); // positions in the edit

    // With no snapshot, both lines become new (status 1), and the changed list holds them too, so
    // it is new lines plus updated lines.
    QTest::newRow("nothing loaded: all new") << QStringList() << QStringList {"1:1:", "2:2:"} << QList<int> {1, 1}
                                             << QList<int> {0, 1} << QList<int>() << QList<int> {0, 1};
    QTest::newRow("unchanged keeps its status") << QStringList {"1:1:", "2:2:"} << QStringList {"1:1:", "2:2:"}
                                                << QList<int> {3, 3} << QList<int>() << QList<int>() << QList<int>();
    // Only the note changes on the second line, and that alone makes it updated (4) while the
    // first line keeps 3.
    QTest::newRow("note only") << QStringList {"1:1:", "2:2:hot"} << QStringList {"1:1:", "2:2:cold"}
                               << QList<int> {3, 4} << QList<int>() << QList<int> {1} << QList<int> {1};
    // Quantity 1 to 3 for the same item marks the line updated.
    QTest::newRow("quantity") << QStringList {"1:1:"} << QStringList {"1:3:"} << QList<int> {4} << QList<int>()
                              << QList<int> {0} << QList<int> {0};
    QTest::newRow("item added") << QStringList {"1:1:"} << QStringList {"1:1:", "3:2:"} << QList<int> {3, 1}
                                << QList<int> {1} << QList<int>() << QList<int> {1};
    // Item 3 is new (1), item 1 goes from 1 to 2 (4), and item 2 is unchanged (3); the changed
    // list is {0, 1} in the edit's line order, not new lines first and then updated ones.
    QTest::newRow("added and changed in line order")
        << QStringList {"1:1:", "2:1:"} << QStringList {"3:1:", "1:2:", "2:1:"} << QList<int> {1, 4, 3}
        << QList<int> {0} << QList<int> {1} << QList<int> {0, 1};
    // Two loaded lines of item 1, with quantities 1 and 2, against one edited line of item 1 with
    // quantity 2: the edit is reported as updated, even though its quantity equals the second
    // loaded line.
    QTest::newRow("same item twice, equal to one")
        << QStringList {"1:1:", "1:2:"} << QStringList {"1:2:"} << QList<int> {4} << QList<int>() << QList<int> {0}
        << QList<int> {0};
}

void TestDineInOrders::compareDetails()
{
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, edited);
    QFETCH(QList<int>, statuses);
    QFETCH(QList<int>, newLines);
    QFETCH(QList<int>, updatedLines);
    QFETCH(QList<int>, changedLines);

    // The order is the QObject parent of every item and line built here, so all of them are freed
    // when it goes out of scope.
    EntityMakanDitempat order;
    QList<EntityItem *> items;
    // Item ids 1 to 3 match the numbers in the data strings; the item for id n sits at index n -
    // 1.
    for (int id = 1; id <= 3; ++id) {
        auto *item = new EntityItem(&order);
        item->setId(id);
        items.append(item);
    }
    // Splitting "1:1:" on ':' gives three parts, the last one empty, so every entry has a note,
    // even an empty one.
    const auto makeLines = [&](const QStringList &entries) {
        QList<EntityMakanDitempatDetail *> made;
        for (const QString &entry : entries) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            auto *line = new EntityMakanDitempatDetail(&order);
            line->setItem(items.at(parts.at(0).toInt() - 1));
            line->setQty(parts.at(1).toInt());
            line->setDescription(parts.at(2));
            line->setStatus(EntityMakanDitempatDetail::IN_PROGRESS);
            made.append(line);
        }
        return made;
    };
    // The snapshot has to be taken while the order holds the loaded lines; only after that are
    // they replaced by the edit.
    order.setDetails(makeLines(loaded));
    order.saveOriginalDetails();
    const QList<EntityMakanDitempatDetail *> edit = makeLines(edited);
    order.setDetails(edit);
    // An earlier comparison's lists are replaced, not added to.
    order.compareDetails();
    order.compareDetails();

    QList<int> seen;
    for (EntityMakanDitempatDetail *line : edit)
        seen.append(line->getStatus());
    QCOMPARE(seen, statuses);
    // Turns each listed line into its index in the edit; a line that does not belong to the edit
    // would appear as -1.
    const auto positions = [&](const QList<EntityMakanDitempatDetail *> &list) {
        QList<int> result;
        for (EntityMakanDitempatDetail *line : list)
            result.append(edit.indexOf(line));
        return result;
    };
    QCOMPARE(positions(order.getNewDetails()), newLines);
    QCOMPARE(positions(order.getUpdatedDetails()), updatedLines);
    QCOMPARE(positions(order.getChangedDetails()), changedLines);
}

void TestDineInOrders::snapshotCopiesBelongToTheirLines()
{
    EntityMakanDitempat order;
    auto *item = new EntityItem(&order);
    item->setId(1);
    auto *line = new EntityMakanDitempatDetail(&order);
    line->setItem(item);
    line->setQty(2);
    order.setDetails({line});
    order.saveOriginalDetails();
    // Saving the snapshot creates one copy of the line, and that copy is a child of the line
    // itself, not of the order.
    QCOMPARE(line->findChildren<EntityMakanDitempatDetail *>().size(), 1);
    // The line goes from the order, and its copy with it: the item is new.
    delete line;
    // Same item and quantity as the deleted line, so the resulting status shows whether any
    // snapshot of that line still counts.
    auto *again = new EntityMakanDitempatDetail(&order);
    again->setItem(item);
    again->setQty(2);
    order.setDetails({again});
    order.compareDetails();
    QCOMPARE(again->getStatus(), int(EntityMakanDitempatDetail::NEW));
}

void TestDineInOrders::removedLinesBelongToTheOrder()
{
    // The line starts with no parent; the QPointer becomes null once something deletes it.
    QPointer<EntityMakanDitempatDetail> line = new EntityMakanDitempatDetail;
    {
        EntityMakanDitempat order;
        // setDeletedDetails re-parents the line to the order, so the order's destructor at the end
        // of this block deletes it.
        order.setDeletedDetails({line});
        QCOMPARE(order.getDeletedDetails().size(), 1);
        QCOMPARE(line->parent(), &order);
    }
    QVERIFY(!line);
}

void TestDineInOrders::registeredAfterTables()
{
    // The table mapper has to be registered before the order mapper, and the invoice mapper after
    // it; the order mapper uses the already registered table mapper.
    QCOMPARE(KovarMapperRegistry::registrationOrder().mid(0, 3),
             QStringList({"meja", "makan ditempat", "invoice makan ditempat"}));
    QCOMPARE(orders()->getName(), QStringLiteral("makan ditempat"));
    QCOMPARE(orders()->getTableName(), QStringLiteral("makan_ditempat"));
    QCOMPARE(lines()->getTableName(), QStringLiteral("makan_ditempat_detail"));
    QCOMPARE(lines()->parent(), orders());
    // The registry's get returns the base mapper type, so both pointers are compared as that type.
    QCOMPARE(static_cast<HYXDataMapper *>(orders()->getMejaMapper()),
             KovarMapperRegistry::instance()->get(QStringLiteral("meja")));
    QVERIFY(orders()->getMemberMapper());
}

void TestDineInOrders::tablesInOrderWithKeysAndIndexes()
{
    // All three tables are dropped in one statement, so the invoice table that refers to the
    // orders goes with them.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table invoice_makan_ditempat, makan_ditempat_detail, "
                                              "makan_ditempat")));
    QVERIFY2(orders()->createTable(1), qPrintable(orders()->errorText()));
    QVERIFY(TestDatabase::scalar(QStringLiteral("select 'makan_ditempat'::regclass::oid < "
                                                "'makan_ditempat_detail'::regclass::oid"))
                .toBool());
    // All foreign keys of both tables are joined into one string; each expected key is searched
    // for as a substring, and the whole string is printed on failure.
    const QString keys =
        TestDatabase::scalar(QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ') from pg_constraint "
                                            "where contype = 'f' and conrelid in ('makan_ditempat'::regclass, "
                                            "'makan_ditempat_detail'::regclass)"))
            .toString();
    for (const char *key :
         {"FOREIGN KEY (member_id) REFERENCES member(id)", "FOREIGN KEY (meja_id) REFERENCES meja(id)",
          "FOREIGN KEY (makan_ditempat_id) REFERENCES makan_ditempat(id)", "FOREIGN KEY (item_id) REFERENCES item(id)"})
        QVERIFY2(keys.contains(QLatin1String(key)), qPrintable(keys));
    const QString indexes = TestDatabase::scalar(QStringLiteral("select string_agg(indexdef, ' | ') from pg_indexes "
                                                                "where tablename like 'makan_ditempat%'"))
                                .toString();
    // The partial index leaves out status 6, which is the status that the search test sets to hide
    // an order.
    for (const char *index : {"(makan_ditempat_id)", "(item_id)", "(tgl, id)", "(tgl, id) WHERE (status <> 6)"})
        QVERIFY2(indexes.contains(QLatin1String(index)), qPrintable(indexes));
    // Created again over the installed tables: nothing is lost.
    QVERIFY(SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 1), {{m_rice, 1}}) > 0);
    QVERIFY2(orders()->createTable(2), qPrintable(orders()->errorText()));
    // The line stored before createTable ran again is still there.
    QCOMPARE(count(QStringLiteral("makan_ditempat_detail")), 1);
}

void TestDineInOrders::insertAndFind()
{
    std::unique_ptr<EntityMakanDitempat> order =
        SalesFixture::newOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 2}, {m_tea, 1}});
    // The member stub with code M1 is a child of the order, so it is freed with the order.
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), order.get());
    order->setMember(member);
    order->setPindahMeja(QStringLiteral("B2"));
    order->getDetails().at(1)->setDescription(QStringLiteral("no sugar"));
    // insert writes the header and its lines and writes the new ids back into the objects, which
    // the loop below checks.
    QVERIFY2(orders()->insert(order.get()), qPrintable(orders()->errorText()));
    QVERIFY(order->getId() > 0);
    for (EntityMakanDitempatDetail *line : order->getDetails()) {
        QVERIFY(line->getId() > 0);
        QCOMPARE(line->getMakanDitempatId(), order->getId());
    }
    // Lines of a new order are stored as new ones.
    QCOMPARE(storedLines(order->getId()), QStringLiteral("RICE x2 [] 1, TEA x1 [no sugar] 1"));

    std::unique_ptr<EntityMakanDitempat> read = find(order->getId());
    QVERIFY(read);
    // The status, the orderer "Guest" and the table name "Garden" are not set in this test; they
    // come from the order as SalesFixture builds it.
    QCOMPARE(read->getStatus(), int(EntityMakanDitempat::WAITING_FOR_MENU));
    QCOMPARE(read->getTgl(), QDate(2025, 3, 14));
    QCOMPARE(read->getPemesan(), QStringLiteral("Guest"));
    QCOMPARE(read->getPindahMeja(), QStringLiteral("B2"));
    QVERIFY(read->getMeja());
    QCOMPARE(read->getMeja()->getNama(), QStringLiteral("Garden"));
    QVERIFY(read->getMember());
    QCOMPARE(read->getMember()->getKode(), QStringLiteral("M1"));
    const QList<EntityMakanDitempatDetail *> details = read->getDetails();
    QCOMPARE(details.size(), 2);
    EntityMakanDitempatDetail *tea = details.at(1);
    // Loaded lines are children of the loaded order, so the unique_ptr that frees the order frees
    // them too.
    QCOMPARE(tea->parent(), read.get());
    QCOMPARE(tea->getItem()->getKode(), QStringLiteral("TEA"));
    QVERIFY(tea->getItem()->getJenis());
    QVERIFY(tea->getItem()->getSatuan());
    QCOMPARE(tea->getDescription(), QStringLiteral("no sugar"));
    // Money is compared in raw units: tea costs 10000 each for one, and the two rice total 20000.
    QCOMPARE(tea->getPriceEach()->getRawAmount(), qint64(10000));
    QCOMPARE(tea->getTotal()->getRawAmount(), qint64(10000));
    QCOMPARE(details.at(0)->getTotal()->getRawAmount(), qint64(20000));
    QVERIFY(!orders()->hasError());
}

void TestDineInOrders::insertWithoutLines()
{
    // An order with no lines and no member is stored all the same and reads back with an empty
    // line list and no member.
    std::unique_ptr<EntityMakanDitempat> order = SalesFixture::newOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {});
    QVERIFY(orders()->insert(order.get()));
    QCOMPARE(count(QStringLiteral("makan_ditempat")), 1);
    QCOMPARE(count(QStringLiteral("makan_ditempat_detail")), 0);
    std::unique_ptr<EntityMakanDitempat> read = find(order->getId());
    QVERIFY(read);
    QVERIFY(read->getDetails().isEmpty());
    QVERIFY(!read->getMember());
}

void TestDineInOrders::insertFailure_data()
{
    QTest::addColumn<bool>("badTable");
    // lineErrors counts the " \r\n " separators, and one separator appears for each refused line.
    QTest::addColumn<QList<int>>("badLines"); // positions of lines whose item does not exist
    QTest::addColumn<QString>("errorStart");
    QTest::addColumn<int>("lineErrors");

    // A table id that matches no row breaks the header's foreign key, so the lines are never tried
    // and no separator appears.
    QTest::newRow("header refused") << true << QList<int>() << "error: insert dine failed\r\nERROR:" << 0;
    // The third line is tried too, and refused by the aborted transaction.
    QTest::newRow("second of three refused") << false << QList<int> {1} << "error: insert dine detail failed.\r\n" << 2;
    // Only the third line is refused, so there is one separator.
    QTest::newRow("last refused") << false << QList<int> {2} << "error: insert dine detail failed.\r\n" << 1;
}

void TestDineInOrders::insertFailure()
{
    QFETCH(bool, badTable);
    QFETCH(QList<int>, badLines);
    QFETCH(QString, errorStart);
    QFETCH(int, lineErrors);

    std::unique_ptr<EntityMakanDitempat> order =
        SalesFixture::newOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}, {m_tea, 1}, {m_soup, 1}});
    // 424242 is used as an id that matches no row in this fresh database.
    if (badTable)
        order->getMeja()->setId(424242);
    for (int position : badLines)
        order->getDetails().at(position)->getItem()->setId(424242);
    QVERIFY(!orders()->insert(order.get()));
    const QString error = orders()->takeError();
    QVERIFY2(error.startsWith(errorStart), qPrintable(error));
    QCOMPARE(error.count(QLatin1String(" \r\n ")), lineErrors);
    // Neither table holds a row, so the header and the lines that went in before the failure were
    // rolled back together.
    QCOMPARE(count(QStringLiteral("makan_ditempat")), 0);
    QCOMPARE(count(QStringLiteral("makan_ditempat_detail")), 0);
    // Nothing looks stored: a second try inserts afresh.
    QCOMPARE(order->getId(), -9999);
    for (EntityMakanDitempatDetail *line : order->getDetails())
        QCOMPARE(line->getId(), -9999);
    // The ids are put right and the same objects are inserted again; all three lines are stored,
    // so nothing from the failed attempt blocks a second try.
    order->getMeja()->setId(SalesFixture::idOf(QStringLiteral("meja"), QStringLiteral("A1")));
    for (int position : badLines)
        order->getDetails().at(position)->getItem()->setId(m_soup);
    QVERIFY2(orders()->insert(order.get()), qPrintable(orders()->errorText()));
    QCOMPARE(count(QStringLiteral("makan_ditempat_detail")), 3);
}

void TestDineInOrders::updateLineDiffs()
{
    const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}, {m_tea, 1}});
    QVERIFY(id > 0);
    std::unique_ptr<EntityMakanDitempat> order = find(id);
    // The snapshot is taken as loaded, with rice 1 and tea 1, before any edit.
    order->saveOriginalDetails();
    QList<EntityMakanDitempatDetail *> details = order->getDetails();
    // Rice: more of it; tea: taken out; soup: added; a line added and taken
    // out again before saving is never stored.
    details.at(0)->setQty(3);
    auto *soup = new EntityMakanDitempatDetail(order.get());
    auto *soupItem = new EntityItem(soup);
    soupItem->setId(m_soup);
    soup->setItem(soupItem);
    soup->setQty(1);
    soup->setPriceEach(new Money(soup, 5000, QStringLiteral("Rp")));
    soup->setTotal(new Money(soup, 5000, QStringLiteral("Rp")));
    auto *dropped = new EntityMakanDitempatDetail(order.get());
    order->setDetails({details.at(0), soup});
    // The deleted list mixes the stored tea line with a line that was never stored and still has
    // id -9999.
    order->setDeletedDetails({details.at(1), dropped});
    order->setStatus(EntityMakanDitempat::SERVED);
    // The comparison runs before update; here it marks the rice line changed and the soup line
    // new.
    order->compareDetails();
    const int headerVersion = order->getVersion();

    QVERIFY2(orders()->update(order.get()), qPrintable(orders()->errorText()));
    // Tea is gone, rice is stored as changed (4) with quantity 3, and soup is stored as new (1).
    QCOMPARE(storedLines(id), QStringLiteral("RICE x3 [] 4, SOUP x1 [] 1"));
    QCOMPARE(order->getVersion(), headerVersion + 1);
    // storeOrder stored the rice line at version 1; the update raised it to 2 and wrote that back
    // into the object.
    QCOMPARE(details.at(0)->getVersion(), 2);
    QVERIFY(soup->getId() > 0);
    QCOMPARE(soup->getMakanDitempatId(), id);
    // The never-stored line is left alone: it gets no id, and deleting it raises no error.
    QCOMPARE(dropped->getId(), -9999);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(),
             int(EntityMakanDitempat::SERVED));

    // Saved again as it stands: nothing is stale.
    order->setDeletedDetails({});
    // This succeeds only because the first update advanced the versions held by the objects; a
    // stale version makes update fail, as the next test shows.
    QVERIFY2(orders()->update(order.get()), qPrintable(orders()->errorText()));
}

void TestDineInOrders::updateOfStaleLineStoresNothing()
{
    const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}, {m_tea, 1}});
    std::unique_ptr<EntityMakanDitempat> order = find(id);
    // The kitchen marks the tea meanwhile.
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat_detail set kitchen_status = 'Processed', "
                                              "version = version + 1 where item_id = %1")
                                   .arg(m_tea)));
    QList<EntityMakanDitempatDetail *> details = order->getDetails();
    details.at(0)->setQty(5);
    details.at(1)->setQty(5);
    // The stale tea line makes the whole update fail, and the rice change and the header write are
    // rolled back with it.
    QVERIFY(!orders()->update(order.get()));
    const QString error = orders()->takeError();
    QVERIFY2(error.startsWith(QLatin1String("error: update dine detail failed\r\n")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("makan_ditempat_detail has been updated")), qPrintable(error));
    // Both lines keep quantity 1, and the header stays at version 1.
    QCOMPARE(storedLines(id), QStringLiteral("RICE x1 [] 1, TEA x1 [] 1"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from makan_ditempat")).toInt(), 1);
    // The objects still hold the stored versions.
    QCOMPARE(order->getVersion(), 1);
    QCOMPARE(details.at(0)->getVersion(), 1);
}

void TestDineInOrders::removeWhateverTheCallerHolds()
{
    const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}});
    const int other = SalesFixture::storeOrder(QStringLiteral("B2"), QDate(2025, 3, 14), {{m_tea, 1}});
    // This object holds the order with only its rice line and the version it was loaded at.
    std::unique_ptr<EntityMakanDitempat> order = find(id);
    // Meanwhile a line is added and the order changed elsewhere.
    std::unique_ptr<EntityMakanDitempat> elsewhere = find(id);
    elsewhere->setStatus(EntityMakanDitempat::SERVED);
    auto *added = new EntityMakanDitempatDetail(elsewhere.get());
    auto *item = new EntityItem(added);
    item->setId(m_soup);
    added->setItem(item);
    added->setQty(1);
    added->setPriceEach(new Money(added, 1, QStringLiteral("Rp")));
    added->setTotal(new Money(added, 1, QStringLiteral("Rp")));
    elsewhere->setDetails(elsewhere->getDetails() << added);
    // The other copy adds a soup line and changes the status, so the rows now differ from what the
    // first object holds.
    QVERIFY(orders()->update(elsewhere.get()));

    // remove succeeds with the older object and deletes the soup line it never loaded; only the
    // other order and its single tea line remain.
    QVERIFY2(orders()->remove(order.get()), qPrintable(orders()->errorText()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(id::text, ',') from makan_ditempat")).toString(),
             QString::number(other));
    QCOMPARE(storedLines(id), QString());
    QCOMPARE(count(QStringLiteral("makan_ditempat_detail")), 1);
}

void TestDineInOrders::removeOfVanishedOrderTouchesNothing()
{
    const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}});
    const int other = SalesFixture::storeOrder(QStringLiteral("B2"), QDate(2025, 3, 14), {{m_tea, 1}});
    std::unique_ptr<EntityMakanDitempat> order = find(id);
    // The lines go first, then the header, so the order row is gone while the object still holds
    // its id.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("delete from makan_ditempat_detail where makan_ditempat_id = %1").arg(id)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from makan_ditempat where id = %1").arg(id)));
    QVERIFY(!orders()->remove(order.get()));
    // The exact message is compared, so remove reports a missing order in its own words instead of
    // succeeding on zero rows.
    QCOMPARE(orders()->takeError(), QStringLiteral("error: delete dine failed\r\nThe order no longer exists."));
    QCOMPARE(count(QStringLiteral("makan_ditempat")), 1);
    QCOMPARE(storedLines(other), QStringLiteral("TEA x1 [] 1"));
}

void TestDineInOrders::removeRefusedKeepsEverything()
{
    const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}, {m_tea, 2}});
    // An invoice row refers to the order, so the database refuses to delete the order's header.
    std::unique_ptr<EntityInvoiceMakanDitempat> sale = SalesFixture::newSale(id, QDate(2025, 3, 14), {{m_rice, 1}});
    QVERIFY(KovarMapperRegistry::instance()->getInvoiceMakanDitempat()->insert(sale.get()));
    std::unique_ptr<EntityMakanDitempat> order = find(id);
    // The order's invoice refers to it: the header cannot go, so its lines stay.
    QVERIFY(!orders()->remove(order.get()));
    const QString error = orders()->takeError();
    QVERIFY2(error.startsWith(QLatin1String("error: delete dine failed\r\n")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("invoice_makan_ditempat")), qPrintable(error));
    // Both lines are still stored; any line deletion that happened before the refusal was rolled
    // back with it.
    QCOMPARE(storedLines(id), QStringLiteral("RICE x1 [] 1, TEA x2 [] 1"));
    // The objects keep their ids after the refused remove.
    for (EntityMakanDitempatDetail *line : order->getDetails())
        QVERIFY(line->getId() > 0);
}

void TestDineInOrders::updateStatus()
{
    const int id = SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 14), {{m_rice, 1}});
    std::unique_ptr<EntityMakanDitempat> order = find(id);
    order->setStatus(EntityMakanDitempat::PAID);
    // updateStatus writes only the status; the stored lines stay as they were.
    QVERIFY(orders()->updateStatus(order.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(),
             int(EntityMakanDitempat::PAID));
    QCOMPARE(storedLines(id), QStringLiteral("RICE x1 [] 1"));

    // Someone else stored the order meanwhile.
    std::unique_ptr<EntityMakanDitempat> stale = find(id);
    order->setStatus(EntityMakanDitempat::DONE);
    QVERIFY(orders()->updateStatus(order.get()));
    stale->setStatus(EntityMakanDitempat::UNPAID);
    // The stale copy is refused, and the stored status remains DONE.
    QVERIFY(!orders()->updateStatus(stale.get()));
    const QString error = orders()->takeError();
    QVERIFY2(error.startsWith(QLatin1String("error update status failed\r\nTable: makan_ditempat has been updated")),
             qPrintable(error));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from makan_ditempat")).toInt(),
             int(EntityMakanDitempat::DONE));
}

void TestDineInOrders::search_data()
{
    // Each row gives the search text and the tables of the orders expected, in the order that
    // search returns them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tables"); // the tables of the orders found, in order

    // Empty text finds the three orders that are not status 6, in the order they were stored.
    QTest::newRow("every open order") << "" << QStringList {"A1", "B2", "A1"};
    // The text is compared with a lower-cased table code or name; "A1" in upper case therefore
    // finds nothing.
    QTest::newRow("code in lower case") << "a1" << QStringList {"A1", "A1"};
    QTest::newRow("name in lower case") << "terrace" << QStringList {"B2"};
    QTest::newRow("not lower-cased here") << "A1" << QStringList();
    // A partial code finds nothing, so the text has to equal the whole code or name.
    QTest::newRow("part of a code") << "a" << QStringList();
    // The quote is part of the text being searched for, and no code or name equals that whole
    // string.
    QTest::newRow("quote is data") << "a1' or '1'='1" << QStringList();
}

void TestDineInOrders::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tables);

    SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 1), {{m_rice, 1}});
    SalesFixture::storeOrder(QStringLiteral("B2"), QDate(2025, 3, 1), {{m_tea, 1}, {m_soup, 2}});
    const int done = SalesFixture::storeOrder(QStringLiteral("B2"), QDate(2025, 3, 1), {});
    SalesFixture::storeOrder(QStringLiteral("A1"), QDate(2025, 3, 2), {});
    // Setting status 6 by raw SQL hides this order from the search.
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 6 where id = %1").arg(done)));

    MakanDitempatFilter filter;
    filter.text = text;
    // search returns new order objects that the test must free, which qDeleteAll does below.
    const QList<EntityMakanDitempat *> found = orders()->search(filter);
    QStringList seen;
    for (EntityMakanDitempat *order : found)
        seen.append(order->getMeja()->getKode());
    QCOMPARE(seen, tables);
    if (text.isEmpty())
        QCOMPARE(found.at(1)->getDetails().size(), 2);
    qDeleteAll(found);
    // The error is checked after the objects are freed, so a failed search does not leave them
    // behind.
    QVERIFY2(!orders()->hasError(), qPrintable(orders()->errorText()));
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDineInOrders)
#include "tst_dineinorders.moc"
