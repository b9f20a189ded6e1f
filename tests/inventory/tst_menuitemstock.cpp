/*
 * Checks that selling a menu (service) item moves no stock while selling a stock item lowers it,
 * and that the new item form starts as a stock item with a hint saying what the classes mean. init
 * builds a fresh database from the "security sales" template. soldItemsStock stores item BB of the
 * row's type, records two sales of it, then reads the item list tab, the quantity on hand and the
 * count of item_history rows. newItemFormSaysWhatItsClassMeans opens an empty DialogItem and
 * checks its class radio buttons and hint, and both tests use MessageBoxAnswers to check that no
 * message box was shown.
 */
#include "itemsfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"

#include "appcontext.h"
#include "businessinventory.h"
#include "businessitem.h"
#include "dialogitem.h"
#include "entityitem.h"
#include "hyxtab.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "salesmodule.h"
#include "securitymodule.h"
#include "tabfactories.h"
#include "testdatabase.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

// Menu items are sold, never stocked: selling them moves no stock, and the
// item list shows none for them. Stock items count what was sold. The
// form of a new item, which starts as a stock item, says what the classes
// mean.
class TestMenuItemStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soldItemsStock_data();
    void soldItemsStock();
    void newItemFormSaysWhatItsClassMeans();
};

void TestMenuItemStock::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerSalesModule();
}

void TestMenuItemStock::init()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    // The lambda creates the security and sales tables; both must succeed.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security sales"),
                                       [] { return SecurityFixture::createTables() && SalesFixture::createTables(); }));
}

void TestMenuItemStock::cleanup()
{
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    TestDatabase::dropCurrent();
}

void TestMenuItemStock::soldItemsStock_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<int>("onHand");
    QTest::addColumn<int>("stockCardRows");

    // Sales of 2 and 3 leave a stock item at -5 on hand, shown as "-5" in the list, with one
    // item_history row per sale.
    QTest::newRow("stock item") << int(EntityItem::INVENTORY) << "-5" << -5 << 2;
    // A menu item keeps no stock: its cell stays empty.
    QTest::newRow("menu item") << int(EntityItem::SERVICE) << "" << 0 << 0;
}

void TestMenuItemStock::soldItemsStock()
{
    QFETCH(int, itemType);
    QFETCH(QString, listed);
    QFETCH(int, onHand);
    QFETCH(int, stockCardRows);

    std::unique_ptr<EntityItem> item =
        ItemsFixture::newItem(QStringLiteral("BB"), QStringLiteral("Beef Burger"), itemType);
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(item.get()));
    const QDate today = QDate::currentDate();
    // Two separate sales, so a stock item gets two stock card rows rather than one.
    QVERIFY(SalesFixture::sale(item->getId(), today, 2));
    QVERIFY(SalesFixture::sale(item->getId(), today, 3));
    MessageBoxAnswers answers;

    // Builds the item list tab through its registered factory; the unique_ptr deletes it when the
    // test ends.
    TabFactories::Factory factory = TabFactories::get(QStringLiteral("TabItem"));
    QVERIFY(factory);
    std::unique_ptr<QWidget> tab(factory());
    auto *list = tab->findChild<QTableView *>(QStringLiteral("tbl"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 1);
    // Column 1 holds the item code and column 6 the stock shown for it.
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("BB"));
    QCOMPARE(list->model()->index(0, 6).data().toString(), listed);

    BusinessInventory *inventory = PosBusinessRegistry::instance()->getInventory();
    QCOMPARE(inventory->getQtyOnHand(item.get(), today), onHand);
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select count(*) from item_history where item_id = %1").arg(item->getId()))
                 .toInt(),
             stockCardRows);
    // No message box came up while listing or querying.
    QCOMPARE(answers.count(), 0);
}

void TestMenuItemStock::newItemFormSaysWhatItsClassMeans()
{
    MessageBoxAnswers answers;
    DialogItem form;
    form.show();
    auto *stock = form.findChild<QRadioButton *>(QStringLiteral("rbStok"));
    auto *menu = form.findChild<QRadioButton *>(QStringLiteral("rbService"));
    auto *hint = form.findChild<QLabel *>(QStringLiteral("lblClassHint"));
    QVERIFY(stock);
    QVERIFY(menu);
    QVERIFY(hint);
    // A new item starts as a stock item, and the form says so beside the choice.
    QVERIFY(stock->isChecked());
    // isVisible only holds for a shown form, hence the show() above.
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("A new item starts as a stock item: bought, and counted in stock. Dishes and drinks that "
                            "are sold are Menu / Service items: they have no stock."));
    // Clicking the menu button unchecks the stock button, as radio buttons sharing a parent are
    // exclusive by default.
    QTest::mouseClick(menu, Qt::LeftButton);
    QVERIFY(menu->isChecked());
    QVERIFY(!stock->isChecked());
    QCOMPARE(answers.count(), 0);
}

QTEST_MAIN(TestMenuItemStock)
#include "tst_menuitemstock.moc"
