/*
 * Tests the take-away order mapper against a freshly created database for every test, going from
 * entities built in memory to rows checked with SQL and back through find. init builds the schema
 * and stores one stock item and one menu item, and the tests put those ids on their lines. cleanup
 * calls AppContext's clearMemory and drops the database, so no test sees another test's rows. Each
 * data-driven test has a _data method that names an edit or a fault, and a body that applies it
 * and compares the outcome, the error text and the stored rows. The line diff
 * (saveOriginalDetails, compareDetails, collectChangedDetails) is checked in memory only.
 */
#include "appcontext.h"
#include "datamapperbawapulang.h"
#include "datamapperbawapulangdetail.h"
#include "datamapperinvoicebawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entitybawapulang.h"
#include "itemsfixture.h"
#include "kovarmapperregistry.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "testdatabase.h"

#include <QMetaEnum>
#include <QtTest>

#include <memory>

// Take-away orders as their mapper writes and reads them (order and lines
// all or nothing), the line diff that tells the kitchen what an edit
// changed, the open-order search and the status write.
class TestTakeAwayOrders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newEntities();
    void registeredBetweenTheInvoices();
    void insertStoresOrderAndLines();
    void failedInsertLeavesNothing_data();
    void failedInsertLeavesNothing();
    void compareDetails_data();
    void compareDetails();
    void collectChangedDetails();
    void updateWritesLinesAndRemovesDeleted();
    void failedUpdateLeavesStoredOrder_data();
    void failedUpdateLeavesStoredOrder();
    void remove_data();
    void remove();
    void search_data();
    void search();
    void updateStatusWritesOrderRowAlone();
    void findByOrderIdLimit_data();
    void findByOrderIdLimit();

private:
    // Every test reaches the same mapper through the registry singleton, so error state can carry
    // over from one test to the next unless init clears it.
    static DataMapperBawaPulang *mapper() { return KovarMapperRegistry::instance()->getBawaPulang(); }
    static DataMapperBawaPulangDetail *lines() { return mapper()->getDetailMapper(); }
    // An unsaved order of today for the guest with one line per
    // (item, quantity) at 10,000 a piece; items and money are its children.
    std::unique_ptr<EntityBawaPulang> newOrder(const QList<SalesFixture::Line> &entries) const;
    // Takes ownership of the order and returns its new id, or -1 if the insert failed. The entity
    // is destroyed on return, so only the id is left.
    static int storedId(std::unique_ptr<EntityBawaPulang> order);
    // Folds every detail row into "qty sStatus vVersion" pieces ordered by id, for example "2 s1
    // v1, 1 s1 v1". Comparing this string before and after a failed call shows that no line row
    // was changed, added or removed.
    static QString storedLines();

    // Ids of the two items stored by init. They are set again for each test because the database
    // is recreated each time.
    int m_stockItem = 0;
    int m_menuItem = 0;
};

void TestTakeAwayOrders::initTestCase()
{
    // Registers the modules once, before any test runs. The QVERIFY stops the whole run early if
    // the registry cannot hand out the mapper.
    SalesFixture::registerModules();
    QVERIFY(mapper());
}

void TestTakeAwayOrders::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SalesFixture::createTables());
    // The second argument is passed to StockFixture::storeItem along with the code "BRG".
    m_stockItem = StockFixture::storeItem(QStringLiteral("BRG"), 10);
    m_menuItem = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
    QVERIFY(m_stockItem > 0 && m_menuItem > 0);
    // The mapper object outlives each test, so any error left by the previous test is cleared
    // before this one starts.
    mapper()->clearError();
}

void TestTakeAwayOrders::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

std::unique_ptr<EntityBawaPulang> TestTakeAwayOrders::newOrder(const QList<SalesFixture::Line> &entries) const
{
    auto order = std::make_unique<EntityBawaPulang>();
    // Fixed status, date and name, so read-back checks can compare exact values.
    order->setStatus(EntityBawaPulang::WAITING_FOR_MENU);
    order->setTgl(QDate(2025, 3, 2));
    order->setPemesan(QStringLiteral("Guest"));
    // entry.first is the item id and entry.second the quantity of each line.
    for (const SalesFixture::Line &entry : entries)
        SalesFixture::addLine<EntityBawaPulangDetail>(order.get(), entry.first, entry.second);
    return order;
}

int TestTakeAwayOrders::storedId(std::unique_ptr<EntityBawaPulang> order)
{
    // A failed insert is reported as -1, which the callers' id > 0 checks reject.
    return mapper()->insert(order.get()) ? order->getId() : -1;
}

QString TestTakeAwayOrders::storedLines()
{
    // Ordering by id gives the lines in the order they were inserted.
    return TestDatabase::scalar(QStringLiteral("select string_agg(qty || ' s' || status || ' v' || version, ', ' "
                                               "order by id) from bawa_pulang_detail"))
        .toString();
}

void TestTakeAwayOrders::newEntities()
{
    EntityBawaPulang order;
    QCOMPARE(order.getStatus(), int(EntityBawaPulang::EMPTY));
    // -9999 marks an unsaved entity. The failed-save tests check that ids stay at this value, so
    // the next save is still an insert.
    QCOMPARE(order.getId(), -9999);
    QVERIFY(!order.getMember());
    QVERIFY(order.getPemesan().isEmpty());
    QVERIFY(order.getTgl().isNull());
    QVERIFY(order.getDetails().isEmpty());
    const QMetaEnum status = QMetaEnum::fromType<EntityBawaPulang::BAWA_PULANG_STATUS>();
    // These values are pinned because search_data uses the raw numbers 4, 6 and 7 as statuses.
    QCOMPARE(status.keyToValue("DONE"), 6);
    QCOMPARE(status.keyToValue("UNPAID"), 7);

    // A line is NEW until the diff says otherwise: its column takes no NULL.
    EntityBawaPulangDetail line;
    QCOMPARE(line.getStatus(), int(EntityBawaPulangDetail::NEW));
    QCOMPARE(line.getBawaPulangId(), -9999);
    QVERIFY(!line.getItem());
    QVERIFY(!line.getTotal());
    QVERIFY(!line.getPriceEach());
    QVERIFY(line.getDescription().isEmpty());
    QVERIFY(line.getKitchenStatus().isEmpty());
    // The line status value 4 is what compareDetails_data expects for a changed line ("BRG:4").
    QCOMPARE(QMetaEnum::fromType<EntityBawaPulangDetail::MENU_ITEM_STATUS>().keyToValue("UPDATED"), 4);

    // Lines the user removed are the order's and die with it.
    QPointer<EntityBawaPulangDetail> removed = new EntityBawaPulangDetail;
    {
        EntityBawaPulang owner;
        owner.setDeletedDetails({removed});
        QCOMPARE(owner.getDeletedDetails().size(), 1);
    }
    QVERIFY(!removed);
}

void TestTakeAwayOrders::registeredBetweenTheInvoices()
{
    // Checks that "bawa pulang" is registered right after "invoice fastfood", and "invoice
    // bawapulang" right after "bawa pulang".
    const QStringList order = KovarMapperRegistry::registrationOrder();
    QCOMPARE(order.indexOf(QStringLiteral("bawa pulang")), order.indexOf(QStringLiteral("invoice fastfood")) + 1);
    QCOMPARE(order.indexOf(QStringLiteral("invoice bawapulang")), order.indexOf(QStringLiteral("bawa pulang")) + 1);
    QCOMPARE(mapper()->getTableName(), QStringLiteral("bawa_pulang"));
    QCOMPARE(lines()->getTableName(), QStringLiteral("bawa_pulang_detail"));
    QCOMPARE(lines()->parent(), mapper());
    // Reads the foreign key definitions of both tables from PostgreSQL's pg_constraint catalog,
    // joined with " | ". The loop below checks that each expected key appears, and prints the
    // whole list on failure.
    const QString keys =
        TestDatabase::scalar(QStringLiteral("select string_agg(pg_get_constraintdef(oid), ' | ' order by 1) from "
                                            "pg_constraint where contype = 'f' and conrelid in "
                                            "('bawa_pulang'::regclass, 'bawa_pulang_detail'::regclass)"))
            .toString();
    for (const char *key :
         {"FOREIGN KEY (member_id) REFERENCES member(id)", "FOREIGN KEY (bawa_pulang_id) REFERENCES bawa_pulang(id)",
          "FOREIGN KEY (item_id) REFERENCES item(id)"})
        QVERIFY2(keys.contains(QLatin1String(key)), qPrintable(keys));
}

void TestTakeAwayOrders::insertStoresOrderAndLines()
{
    // Three lines: the stock item at quantity 1, then the menu item at 2 and at 3.
    std::unique_ptr<EntityBawaPulang> order = newOrder({{m_stockItem, 1}, {m_menuItem, 2}, {m_menuItem, 3}});
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), order.get());
    order->setMember(member);
    QVERIFY2(mapper()->insert(order.get()), qPrintable(mapper()->errorText()));
    QVERIFY(order->getId() > 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from bawa_pulang_detail where bawa_pulang_id = %1")
                                      .arg(order->getId()))
                 .toInt(),
             3);
    // After a first insert, each line row holds its quantity, status 1 and version 1.
    QCOMPARE(storedLines(), QStringLiteral("1 s1 v1, 2 s1 v1, 3 s1 v1"));

    // find returns the base entity type. The static_cast relies on this mapper building
    // EntityBawaPulang objects.
    std::unique_ptr<HYXEntity> read(mapper()->find(order->getId()));
    auto *stored = static_cast<EntityBawaPulang *>(read.get());
    QVERIFY(stored);
    QCOMPARE(stored->getStatus(), int(EntityBawaPulang::WAITING_FOR_MENU));
    QCOMPARE(stored->getTgl(), QDate(2025, 3, 2));
    QCOMPARE(stored->getPemesan(), QStringLiteral("Guest"));
    QVERIFY(stored->getMember());
    QCOMPARE(stored->getMember()->getKode(), QStringLiteral("M1"));
    QCOMPARE(stored->getDetails().size(), 3);
    EntityBawaPulangDetail *first = stored->getDetails().first();
    QCOMPARE(first->getBawaPulangId(), order->getId());
    QCOMPARE(first->getItem()->getKode(), QStringLiteral("BRG"));
    // One piece at 10,000 gives a total of 10000 in raw amount.
    QCOMPARE(first->getTotal()->getRawAmount(), qint64(10000));
    // Lines read back are children of the order read back, so they are freed with it.
    QCOMPARE(first->parent(), stored);

    // Without a member the column is NULL and the order reads back without one.
    const int plain = storedId(newOrder({}));
    QVERIFY(plain > 0);
    QVERIFY(
        TestDatabase::scalar(QStringLiteral("select member_id from bawa_pulang where id = %1").arg(plain)).isNull());
    std::unique_ptr<HYXEntity> none(mapper()->find(plain));
    QVERIFY(!static_cast<EntityBawaPulang *>(none.get())->getMember());
}

void TestTakeAwayOrders::failedInsertLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");

    // The second line points at an item id that has no row, so its insert breaks the item foreign
    // key after the order and first line were already written.
    QTest::newRow("second of three lines") << "line"
                                           << "error: insert take away food detail failed.\r\n";
    // A null date is expected to fail on the order row itself, before any line is written. Only
    // the prefix is checked here, with no trailing CRLF.
    QTest::newRow("order without a date") << "order"
                                          << "error: insert take away food detail failed";
}

void TestTakeAwayOrders::failedInsertLeavesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);

    std::unique_ptr<EntityBawaPulang> order = newOrder({{m_menuItem, 1}, {m_menuItem, 2}, {m_menuItem, 3}});
    if (fault == QLatin1String("line"))
        order->getDetails().at(1)->getItem()->setId(999999);
    else
        order->setTgl(QDate());
    QVERIFY(!mapper()->insert(order.get()));
    const QString text = mapper()->takeError();
    QVERIFY2(text.startsWith(error), qPrintable(text));
    // For a failing line, the text also names the detail table and ends with " \r\n ".
    if (fault == QLatin1String("line"))
        QVERIFY2(text.contains(QLatin1String("bawa_pulang_detail")) && text.endsWith(QLatin1String(" \r\n ")),
                 qPrintable(text));
    // Neither the order row nor the first line survived, so the write is all or nothing.
    QCOMPARE(ItemsFixture::count(QStringLiteral("bawa_pulang")), 0);
    QCOMPARE(ItemsFixture::count(QStringLiteral("bawa_pulang_detail")), 0);
    // Saving again after the failure is a first save again.
    QCOMPARE(order->getId(), -9999);
    for (EntityBawaPulangDetail *line : order->getDetails())
        QCOMPARE(line->getId(), -9999);
}

void TestTakeAwayOrders::compareDetails_data()
{
    QTest::addColumn<QString>("edit");
    // Status 4 marks a line as changed in these expectations, and status 1 an added line.
    QTest::addColumn<QString>("changed"); // item and status of each changed line, in line order

    // The order as loaded: BRG 2 "less spicy", NSG 1.
    QTest::newRow("nothing edited") << "none"
                                    << "";
    // Only the edited line is reported, marked with status 4.
    QTest::newRow("quantity 2 to 3") << "qty"
                                     << "BRG:4";
    // The added line is reported with status 1, and the unchanged lines are not reported.
    QTest::newRow("a line added") << "add"
                                  << "TEH:1";
    QTest::newRow("added and changed keep line order") << "qty+add"
                                                       << "BRG:4,TEH:1";
    QTest::newRow("note differs in case alone") << "note"
                                                << "BRG:4";
    // A different price each on its own does not count as a change.
    QTest::newRow("price alone") << "price"
                                 << "";
    // A removed line is not listed as changed.
    QTest::newRow("a line removed") << "remove"
                                    << "";
    // Removing the NSG line and adding an equal NSG line reports nothing.
    QTest::newRow("removed and added again alike") << "readd"
                                                   << "";
}

void TestTakeAwayOrders::compareDetails()
{
    QFETCH(QString, edit);
    QFETCH(QString, changed);

    std::unique_ptr<EntityBawaPulang> order = newOrder({{m_stockItem, 2}, {m_menuItem, 1}});
    order->getDetails().first()->setDescription(QStringLiteral("less spicy"));
    // All lines start IN_PROGRESS before the snapshot, so any other status afterwards comes from
    // the diff.
    for (EntityBawaPulangDetail *line : order->getDetails())
        line->setStatus(EntityBawaPulangDetail::IN_PROGRESS);
    // The snapshot becomes the baseline that compareDetails diffs against. Edits made after it are
    // what the diff sees.
    order->saveOriginalDetails();

    // This id has no item row, but the diff runs only in memory, so any id distinct from the two
    // stored items works.
    const int tea = m_menuItem + 1000;
    const QHash<int, QString> names {{m_stockItem, QStringLiteral("BRG")},
                                     {m_menuItem, QStringLiteral("NSG")},
                                     {tea, QStringLiteral("TEH")}};
    EntityBawaPulangDetail *first = order->getDetails().first();
    EntityBawaPulangDetail *second = order->getDetails().last();
    // "qty+add" matches both this check and the next one, giving the combined case.
    if (edit.contains(QLatin1String("qty")))
        first->setQty(3);
    if (edit.contains(QLatin1String("add")))
        SalesFixture::addLine<EntityBawaPulangDetail>(order.get(), tea, 1);
    if (edit == QLatin1String("note"))
        first->setDescription(QStringLiteral("Less spicy"));
    if (edit == QLatin1String("price"))
        first->setPriceEach(new Money(first, 12000, QStringLiteral("Rp")));
    if (edit == QLatin1String("remove") || edit == QLatin1String("readd")) {
        // Keeps only the first line and moves the second into the deleted list, the same way the
        // user's removal is represented.
        order->setDetails({first});
        order->setDeletedDetails({second});
    }
    if (edit == QLatin1String("readd"))
        SalesFixture::addLine<EntityBawaPulangDetail>(order.get(), m_menuItem, 1);
    order->compareDetails();

    QStringList marks;
    for (EntityBawaPulangDetail *line : order->getChangedDetails())
        marks.append(names.value(line->getItem()->getId()) + QLatin1Char(':') + QString::number(line->getStatus()));
    QCOMPARE(marks.join(QLatin1Char(',')), changed);
    // Lines the diff does not name keep the status they had.
    for (EntityBawaPulangDetail *line : order->getDetails()) {
        // Skips the added tea line and, in the readd case, the replacement line, whose status is
        // not pinned.
        if (!order->getChangedDetails().contains(line) && line->getItem()->getId() != tea
            && (edit != QLatin1String("readd") || line == first))
            QCOMPARE(line->getStatus(), int(EntityBawaPulangDetail::IN_PROGRESS));
    }
}

void TestTakeAwayOrders::collectChangedDetails()
{
    std::unique_ptr<EntityBawaPulang> order =
        newOrder({{m_menuItem, 1}, {m_menuItem, 2}, {m_menuItem, 3}, {m_menuItem, 4}});
    const QList<EntityBawaPulangDetail *> all = order->getDetails();
    all.at(0)->setStatus(EntityBawaPulangDetail::UPDATED);
    all.at(1)->setStatus(EntityBawaPulangDetail::OUT_OF_STOCK);
    all.at(2)->setStatus(EntityBawaPulangDetail::IN_PROGRESS);
    all.at(3)->setStatus(EntityBawaPulangDetail::NEW);
    // Keeps only the UPDATED and NEW lines, in line order. OUT_OF_STOCK and IN_PROGRESS lines are
    // left out.
    order->collectChangedDetails();
    QCOMPARE(order->getChangedDetails(), (QList<EntityBawaPulangDetail *> {all.at(0), all.at(3)}));
    // Again from scratch, not added to what was there.
    order->collectChangedDetails();
    QCOMPARE(order->getChangedDetails().size(), 2);
}

void TestTakeAwayOrders::updateWritesLinesAndRemovesDeleted()
{
    // Stores BRG at quantity 2 and NSG at quantity 1, then reads them back fresh.
    const int id = storedId(newOrder({{m_stockItem, 2}, {m_menuItem, 1}}));
    QVERIFY(id > 0);
    std::unique_ptr<HYXEntity> read(mapper()->find(id));
    auto *order = static_cast<EntityBawaPulang *>(read.get());
    // Takes the snapshot from the stored state, as an edit screen would after loading.
    order->saveOriginalDetails();
    QList<EntityBawaPulangDetail *> current = order->getDetails();
    current.first()->setQty(3);
    // takeLast moves the NSG quantity 1 line into the deleted list, and current keeps only BRG.
    order->setDeletedDetails({current.takeLast()});
    order->setDetails(current);
    SalesFixture::addLine<EntityBawaPulangDetail>(order, m_menuItem, 5);
    // Marks the quantity change and the new NSG quantity 5 line before update writes them.
    order->compareDetails();
    order->setPemesan(QStringLiteral("Sari"));
    QVERIFY2(mapper()->update(order), qPrintable(mapper()->errorText()));

    // Every current line is written (its version rises), the removed one is
    // gone; the new line's item was ordered before, in another quantity.
    QCOMPARE(storedLines(), QStringLiteral("3 s4 v2, 5 s4 v1"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select pemesan || ' v' || version from bawa_pulang")).toString(),
             QStringLiteral("Sari v2"));
    // The in-memory version follows the stored one after a successful update.
    QCOMPARE(order->getVersion(), 2);
    // The new line was given the order's id while being written.
    QCOMPARE(order->getDetails().last()->getBawaPulangId(), id);
}

void TestTakeAwayOrders::failedUpdateLeavesStoredOrder_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");

    // Raises the stored order version behind the copy in memory, so the update's version check
    // fails on the order row.
    QTest::newRow("order changed meanwhile") << "order"
                                             << "error: update take away food detail failed";
    // Raises the version of only the stored BRG line (quantity 2), so the order row passes and
    // that line fails.
    QTest::newRow("a line changed meanwhile") << "line"
                                              << "error: update take away food detail failed\r\n";
    // The added line points at a missing item, so its insert fails after the other writes of the
    // same update.
    QTest::newRow("a new line of an unknown item") << "new"
                                                   << "error: update take away food detail failed\r\n";
}

void TestTakeAwayOrders::failedUpdateLeavesStoredOrder()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);

    const int id = storedId(newOrder({{m_stockItem, 2}, {m_menuItem, 1}}));
    std::unique_ptr<HYXEntity> read(mapper()->find(id));
    auto *order = static_cast<EntityBawaPulang *>(read.get());
    QList<EntityBawaPulangDetail *> current = order->getDetails();
    // The same edit in every row: BRG to 7, NSG quantity 1 removed, NSG quantity 5 added.
    current.first()->setQty(7);
    order->setDeletedDetails({current.takeLast()});
    order->setDetails(current);
    EntityBawaPulangDetail *added = SalesFixture::addLine<EntityBawaPulangDetail>(order, m_menuItem, 5);
    if (fault == QLatin1String("order"))
        QVERIFY(TestDatabase::exec(QStringLiteral("update bawa_pulang set version = version + 1")));
    else if (fault == QLatin1String("line"))
        QVERIFY(
            TestDatabase::exec(QStringLiteral("update bawa_pulang_detail set version = version + 1 where qty = 2")));
    else
        added->getItem()->setId(999999);
    // The snapshot is compared after the failure to show that no line was written.
    const QString before = storedLines();
    QVERIFY(!mapper()->update(order));
    const QString text = mapper()->takeError();
    QVERIFY2(text.startsWith(error), qPrintable(text));
    QCOMPARE(storedLines(), before);
    // Two rows remain: the removed line was not deleted and the new one was not inserted.
    QCOMPARE(ItemsFixture::count(QStringLiteral("bawa_pulang_detail")), 2);
    // The same objects can be saved again once the cause is gone.
    QCOMPARE(order->getVersion(), 1);
    QCOMPARE(added->getId(), -9999);
}

void TestTakeAwayOrders::remove_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("error");

    // An update through a second copy moves the stored versions past this copy's, and the remove
    // still succeeds.
    QTest::newRow("with an older copy") << "older" << true << QString();
    // An order that an invoice refers to is refused.
    QTest::newRow("paid by an invoice") << "invoiced" << false << "error: delete take away food detail failed\r\n";
    // Rows deleted outside the mapper are refused rather than reported as removed.
    QTest::newRow("no longer stored") << "gone" << false << "error: delete take away food detail failed\r\n";
}

void TestTakeAwayOrders::remove()
{
    QFETCH(QString, case_);
    QFETCH(bool, removed);
    QFETCH(QString, error);

    const int id = storedId(newOrder({{m_stockItem, 2}, {m_menuItem, 1}}));
    std::unique_ptr<HYXEntity> read(mapper()->find(id));
    if (case_ == QLatin1String("older")) {
        // Someone saved the order and its lines after this copy was read.
        std::unique_ptr<HYXEntity> other(mapper()->find(id));
        // Saving the other copy advances the stored versions past those held by the read copy.
        QVERIFY(mapper()->update(other.get()));
    } else if (case_ == QLatin1String("invoiced")) {
        EntityInvoiceBawaPulang sale;
        SalesFixture::fillSale(&sale, QDate(2025, 3, 2), {});
        // A stub carrying only the stored id, parented to the sale, so the invoice row refers to
        // the existing order.
        auto *paid = new EntityBawaPulang(&sale);
        paid->setId(id);
        sale.setBawaPulang(paid);
        QVERIFY(KovarMapperRegistry::instance()->getInvoiceBawaPulang()->insert(&sale));
    } else {
        // Lines go first because their bawa_pulang_id refers to the order row.
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from bawa_pulang_detail")));
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from bawa_pulang")));
    }
    const QString before = storedLines();
    QCOMPARE(mapper()->remove(read.get()), removed);
    if (removed) {
        QCOMPARE(ItemsFixture::count(QStringLiteral("bawa_pulang")), 0);
        QCOMPARE(ItemsFixture::count(QStringLiteral("bawa_pulang_detail")), 0);
        return;
    }
    const QString text = mapper()->takeError();
    // The error must carry detail after the expected prefix, not just the prefix.
    QVERIFY2(text.startsWith(error) && text.size() > error.size(), qPrintable(text));
    QCOMPARE(storedLines(), before);
}

void TestTakeAwayOrders::search_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("found"); // statuses of the orders found, in the order stored

    // Status 0 finds every status stored here except 6, the DONE value pinned in newEntities.
    QTest::newRow("open orders") << 0 << "1,2,3,4,5,7";
    QTest::newRow("paid ones") << 4 << "4";
    QTest::newRow("done ones") << 6 << "6";
}

void TestTakeAwayOrders::search()
{
    QFETCH(int, status);
    QFETCH(QString, found);

    for (int value = 1; value <= 7; ++value) {
        std::unique_ptr<EntityBawaPulang> order = newOrder({{m_menuItem, value}});
        order->setStatus(value);
        QVERIFY(mapper()->insert(order.get()));
    }
    BawaPulangFilter filter;
    filter.status = status;
    // What the search does not read cannot narrow it.
    filter.text = QStringLiteral("x' or '1'='1");
    filter.text2 = QStringLiteral("A1");
    const QList<EntityBawaPulang *> orders = mapper()->search(filter);
    QVERIFY(!mapper()->hasError());
    QStringList statuses;
    for (EntityBawaPulang *order : orders) {
        statuses.append(QString::number(order->getStatus()));
        QCOMPARE(order->getDetails().size(), 1);
        QCOMPARE(order->getDetails().first()->getQty(), order->getStatus());
    }
    // The search hands over ownership of the orders, so they are deleted here.
    qDeleteAll(orders);
    QCOMPARE(statuses.join(QLatin1Char(',')), found);
}

void TestTakeAwayOrders::updateStatusWritesOrderRowAlone()
{
    const int id = storedId(newOrder({{m_stockItem, 2}, {m_menuItem, 1}}));
    std::unique_ptr<HYXEntity> read(mapper()->find(id));
    auto *order = static_cast<EntityBawaPulang *>(read.get());
    // Edits of the lines in memory are not what a status write stores.
    order->getDetails().first()->setQty(9);
    order->setStatus(EntityBawaPulang::PAID);
    QVERIFY2(mapper()->updateStatus(order), qPrintable(mapper()->errorText()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status || ' v' || version from bawa_pulang")).toString(),
             QStringLiteral("4 v2"));
    // Both lines keep quantity, status and version 1.
    QCOMPARE(storedLines(), QStringLiteral("2 s1 v1, 1 s1 v1"));

    // A stale order is refused with the status text.
    order->setVersion(1);
    order->setStatus(EntityBawaPulang::DONE);
    QVERIFY(!mapper()->updateStatus(order));
    const QString error = mapper()->takeError();
    QVERIFY2(error.startsWith(QLatin1String("error update status\r\nTable: bawa_pulang has been updated")),
             qPrintable(error));
    // The stored status is still PAID, not DONE.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from bawa_pulang")).toInt(), int(SalesOrder::PAID));
}

void TestTakeAwayOrders::findByOrderIdLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("qtys");

    // A limit of 0 returns every line. The lines come back in stored order 3,1,2, not sorted by
    // quantity.
    QTest::newRow("every line") << 0 << "3,1,2";
    // A limit of 1 returns only the first stored line.
    QTest::newRow("the first line") << 1 << "3";
    QTest::newRow("more than there are") << 5 << "3,1,2";
}

void TestTakeAwayOrders::findByOrderIdLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, qtys);

    const int id = storedId(newOrder({{m_menuItem, 3}, {m_menuItem, 1}, {m_menuItem, 2}}));
    // A second order whose line (quantity 8) must not appear among the first order's lines.
    QVERIFY(storedId(newOrder({{m_menuItem, 8}})) > 0);
    const QList<EntityBawaPulangDetail *> found = lines()->findByOrderId(id, limit);
    QStringList values;
    for (EntityBawaPulangDetail *line : found)
        values.append(QString::number(line->getQty()));
    // The returned lines are owned by the caller.
    qDeleteAll(found);
    QCOMPARE(values.join(QLatin1Char(',')), qtys);
}

// QTEST_MAIN provides main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestTakeAwayOrders)
#include "tst_takeawayorders.moc"
