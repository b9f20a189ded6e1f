/*
 * Checks that ordinary work writes nothing through Qt's message output. Each data row of
 * printsNothing carries an Action, a callable that opens a screen, queries stock and items, makes
 * a write fail, runs an update whose migration fails, or styles a sidebar button. printsNothing
 * runs the row with capture installed as the message handler and fails with the collected text if
 * any message arrived. All rows share one database installed once in initTestCase, and cleanup
 * only frees cached entities between rows, so a row that changes data must put it back for the
 * rows after it.
 */
#include "appcontext.h"
#include "businessagent.h"
#include "businessgroupeditem.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "entityagent.h"
#include "entityitem.h"
#include "installerfixture.h"
#include "inventorymodule.h"
#include "kartustokfilter.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "qtcategorybutton.h"
#include "securitymodule.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QDate>
#include <QIcon>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

using Action = std::function<void()>;
// Registers Action with Qt's meta-type system, which QTest::addColumn<Action> and QFETCH need to
// store the callable in the test data table and read it back.
Q_DECLARE_METATYPE(Action)

namespace {

// Points at the running row's list only while capture is installed; printsNothing sets it before
// installing the handler and clears it after restoring the previous one, since capture
// dereferences it without a check.
QStringList *printed = nullptr;

// Ignores the message type and context and keeps only the text, so debug, warning and critical
// output all count as printed.
void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    printed->append(text);
}

// Opens the screen the way the main window does (without showing it, which
// only the platform would comment on) and closes it again.
Action openAndClose(const char *className)
{
    // Converted before the lambda so the callable holds its own copy of the name after the data
    // function has returned.
    const QString name = QString::fromLatin1(className);
    return [name] {
        TabFactories::Factory factory = TabFactories::get(name);
        // On failure QVERIFY records it and returns from this lambda only; printsNothing still
        // frees memory and compares the messages afterwards.
        QVERIFY(factory);
        // The unique_ptr deletes the screen when the lambda ends, which is the closing half of the
        // row.
        std::unique_ptr<QWidget> tab(factory());
    };
}

// Reads the id of the item with the given code through a formatted select; callers treat a
// non-positive result as the item not being there, as initTestCase does for "fr".
int seededItem(const QString &kode)
{
    return TestDatabase::scalar(QStringLiteral("select id from item where kode = '%1'").arg(kode)).toInt();
}

}

// In normal use the program prints nothing on the console: loading the
// lists, the stock figures and failed writes leave the console quiet (what
// is worth keeping goes to the log file).
class TestQuietConsole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void printsNothing_data();
    void printsNothing();
};

// The three modules are registered before the database is created and installed, so the
// installation includes them; the last check stops the whole case early if the seeded item "fr" is
// missing, since several rows read "fr" and "ns".
void TestQuietConsole::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    QVERIFY(TestDatabase::createFresh());
    InstallerFixture::install(1);
    QVERIFY(seededItem(QStringLiteral("fr")) > 0);
}

void TestQuietConsole::cleanupTestCase()
{
    // Dropped only once, after every row, because all rows share this database.
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestQuietConsole::cleanup()
{
    // Runs after each row so entities cached by one row do not carry into the next.
    AppContext::instance()->clearMemory();
}

void TestQuietConsole::printsNothing_data()
{
    QTest::addColumn<Action>("action");
    // Each tab class name becomes both the row tag and the argument of openAndClose, so a screen
    // that prints is named in the report.
    for (const char *tab : {"TabUser", "TabUserGroup", "TabUserAccess", "TabKeyTable", "TabAgent", "TabBank",
                            "TabEmployee", "TabMeja", "TabMember", "TabSupplier", "TabItem", "TabJenisItem",
                            "TabSatuan", "TabStokAwal", "TabInventoryAdj", "TabKartuStok"})
        QTest::newRow(tab) << openAndClose(tab);

    QTest::newRow("stock card of an item") << Action([] {
        KartuStokFilter filter;
        // A one-month window ending today over the seeded item "ns"; the check needs at least one
        // stock card row in it.
        filter.dateFrom = QDate::currentDate().addMonths(-1);
        filter.dateTo = QDate::currentDate();
        filter.itemId = seededItem(QStringLiteral("ns"));
        QVERIFY(!PosBusinessRegistry::instance()->getInventory()->findAllKartuStok(filter).isEmpty());
    });
    QTest::newRow("stock on hand") << Action([] {
        BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
        std::unique_ptr<EntityItem> item(PosBusinessRegistry::instance()->getItem()->findByCode(QStringLiteral("ns")));
        QVERIFY(item);
        // Both overloads, by entity and by a one-element id list, are called only for what they
        // might print; the quantities are not checked.
        inventory->getQtyOnHand(item.get(), QDate::currentDate());
        inventory->getQtyOnHand(QList<int> {item->getId()}, QDate::currentDate());
        inventory->clearErrors();
    });
    QTest::newRow("items and components searched") << Action([] {
        PosBusinessRegistry *registry = PosBusinessRegistry::instance();
        // Searches run for their output; only the item search and the components of "fr" must
        // return something, and searchInventory's result is ignored.
        QVERIFY(!registry->getItem()->search(QStringLiteral("r"), QString()).isEmpty());
        registry->getItem()->searchInventory(QStringLiteral("r"), -1);
        QVERIFY(!registry->getGroupedItem()->search(QString(), seededItem(QStringLiteral("fr"))).isEmpty());
    });
    QTest::newRow("refused insert") << Action([] {
        BusinessAgent *agents = PosBusinessRegistry::instance()->getAgent();
        // A second agent under a taken code, written past the form's check.
        EntityAgent twin;
        // "agent1" is the code the fresh installation gives its seeded agent, so this insert must
        // be refused and reported through errorString rather than on the console.
        twin.setKode(QStringLiteral("agent1"));
        twin.setNama(QStringLiteral("Twin"));
        QVERIFY(!agents->insert(&twin));
        QVERIFY(!agents->errorString().isEmpty());
    });
    QTest::newRow("update with a failing migration") << Action([] {
        // An update from 1.0 whose permission rename collides with a name
        // that is taken makes that migration fail; the update reports why in
        // its status lines instead of on the console.
        QVERIFY(
            TestDatabase::exec(QStringLiteral("update appconfig set appvalue = '1.0' where appkey = 'app_version'")));
        QVERIFY(
            TestDatabase::exec(QStringLiteral("insert into business (name, version) values ('Printer Config', 1)")));
        // Each of these inserts takes the business id through a select by name, so it inserts
        // nothing if that business row is absent.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into permissions (permission_name, permission_key, business_id, version) "
                           "select 'Printer A', 0, id, 1 from business where name = 'Printer Config'")));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into permissions (permission_name, permission_key, business_id, version) "
                           "select 'Manage Printer Configurations', 71, id, 1 from business where name = 'User'")));
        QStringList statuses;
        // Only the text half of each status line is kept.
        for (const auto &line : InstallerFixture::install(2))
            statuses.append(line.second);
        // Keeps only the lines with the permissions error prefix; one of them must name the unique
        // constraint step, and on failure every status line is printed.
        const QString failed = statuses.filter(QStringLiteral("permissions error: ")).join(QLatin1Char('\n'));
        QVERIFY2(failed.contains(QStringLiteral("add unique constraint to column permission_name: ")),
                 qPrintable(statuses.join(QLatin1Char('\n'))));
        // Removes both inserted permissions so later rows see the permissions table as installed;
        // the added "Printer Config" business row stays.
        QVERIFY(TestDatabase::exec(QStringLiteral(
            "delete from permissions where permission_name in ('Printer A', 'Manage Printer Configurations')")));
    });
    QTest::newRow("sidebar category button") << Action([] {
        QTreeWidget tree;
        // The tree takes ownership of the item, and button is declared after tree so it is
        // destroyed first.
        auto *category = new QTreeWidgetItem(&tree);
        QtCategoryButton button(QStringLiteral("Master Data"), &tree, category, QIcon());
        // Applies the widget's style without showing it, before the cursor shape is compared.
        button.ensurePolished();
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    });
}

void TestQuietConsole::printsNothing()
{
    QFETCH(Action, action);
    QStringList messages;
    printed = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    action();
    // Entities loaded for the screens are freed as a long session frees them.
    AppContext::instance()->clearMemory();
    // Restored only after clearMemory, so anything printed while entities are freed also counts
    // against the row.
    qInstallMessageHandler(previous);
    printed = nullptr;
    // The collected messages become the failure text, one per line.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

// The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestQuietConsole)
#include "tst_quietconsole.moc"
