/*
 * Checks the buttons and shortcuts of seven item and stock list screens by describing each one as
 * a ListScreen::Screen and handing the list to the ListScreen driver. screens() builds that list:
 * how to open the screen, which table to look in, a filter text with the number of rows it should
 * leave, an SQL insert that adds one row, and the actions the screen offers. init builds a fresh
 * database with items ABC, XYZ and EGG, their stock takes, one movement of ABC and the grouped
 * item PKT holding ABC and XYZ, then logs in with every grant. pressed_data and pressed both call
 * screens(); pressed also passes m_screen, the pointer that cleanup closes before logging out and
 * dropping the database.
 */
#include "listscreendriver.h"
#include "businessitem.h"
#include "itemsfixture.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"

#include "appcontext.h"
#include "businessinventory.h"
#include "dialogitem.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "securitymodule.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace StockFixture;

namespace {

// SQL that stores an item coded NEW with the FD jenis_item and the kg satuan; the items screen
// stores it as it is, and the opening stock screen wraps it in a with clause to take its new id.
const QString NewItem = QStringLiteral(
    "insert into item (kode, item_type, is_group, nama, jenis, satuan, harga_beli_currency, harga_beli_amount, "
    "harga_jual_lokal_currency, harga_jual_lokal_amount, sales_acct_code, inventory_acct_code, "
    "cost_of_sales_acct_code, version) values ('NEW', 1, false, 'New item', "
    "(select id from jenis_item where kode = 'FD'), (select id from satuan where kode = 'kg'), "
    "'Rp', 1, 'Rp', 2, '4000', '1200', '5000', 1)");

// The stock card of ABC over the current month.
QWidget *openStockCard()
{
    QWidget *tab = ListScreen::openTab(QStringLiteral("TabKartuStok"));
    // A tab that can't be opened gives null; a lookup popup that never shows within
    // PatientWait::Ms still returns the tab with only the code typed, so the caller has a screen
    // to close.
    if (!tab)
        return nullptr;
    QLineEdit *code = tab->findChild<QLineEdit *>(QStringLiteral("txtKode"));
    Form::type(tab, "txtKode", QStringLiteral("ABC"));
    auto lookup = code->findChild<HYXTextBoxExtender *>();
    // Typing ABC into txtKode makes its HYXTextBoxExtender child show a popup of matches, which is
    // waited for here.
    if (!QTest::qWaitFor([lookup]() { return lookup->popup()->isVisible(); }, PatientWait::Ms))
        return tab;
    // Picks the top match and confirms it with Return, as a user choosing ABC from the suggestions
    // would.
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
    return tab;
}

// The components page of the item form of the grouped item PKT, the way the
// item list opens it for an edit.
QWidget *openComponents()
{
    // Loads PKT through the item business object by the id ItemsFixture::idOf gives; a null result
    // opens nothing.
    auto item = qobject_cast<EntityItem *>(PosBusinessRegistry::instance()->getItem()->find(
        ItemsFixture::idOf(QStringLiteral("item"), QStringLiteral("PKT"))));
    if (!item)
        return nullptr;
    auto form = new DialogItem(nullptr);
    // With the form as its Qt parent, deleting the form also deletes the entity.
    item->setParent(form);
    form->setEntity(item);
    form->show();
    QApplication::setActiveWindow(form);
    // A form that never becomes active is only warned about; the test goes on with it.
    if (!QTest::qWaitForWindowActive(form, PatientWait::Ms))
        qWarning() << "form not active";
    auto tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The components page is the second-to-last tab: with 5 tabs that is index 3. A missing tab
    // widget gives null.
    QWidget *page = tabs ? tabs->widget(tabs->count() - 2) : nullptr;
    if (page)
        tabs->setCurrentWidget(page);
    return page;
}

QList<ListScreen::Screen> screens()
{
    using namespace ListScreen;
    // Screens lacking some of these get a shorter list, e.g. the stock card offers only Refresh
    // and Close.
    const QList<Action> all = {Search, Refresh, Add, Edit, Delete, Close, Find};
    // Turns a tab class name into an opener; name is captured by value, so each returned lambda
    // keeps its own copy after open returns.
    const auto open = [](const char *className) {
        const QString name = QLatin1String(className);
        return [name]() { return ListScreen::openTab(name); };
    };
    QList<Screen> list;
    Screen types;
    types.name = QStringLiteral("item types");
    types.open = open("TabJenisItem");
    types.tableName = QStringLiteral("tblJenisItem");
    types.filter = QStringLiteral("Drink");
    types.filtered = 1;
    types.storeRow = QStringLiteral("insert into jenis_item (kode, nama, version) values ('SN', 'Snacks', 1)");
    types.actions = all;
    list << types;

    Screen units;
    units.name = QStringLiteral("units");
    units.open = open("TabSatuan");
    units.tableName = QStringLiteral("tblSatuan");
    units.filter = QStringLiteral("Kilo");
    units.filtered = 1;
    units.storeRow = QStringLiteral("insert into satuan (kode, nama, version) values ('l', 'Liter', 1)");
    units.actions = all;
    list << units;

    // Only the item types and units screens set tableName.
    Screen items;
    items.name = QStringLiteral("items");
    items.open = open("TabItem");
    items.filter = QStringLiteral("ABC");
    items.filtered = 1;
    items.storeRow = NewItem;
    items.actions = all;
    list << items;

    Screen opening;
    opening.name = QStringLiteral("opening stock");
    opening.open = open("TabStokAwal");
    opening.filter = QStringLiteral("ABC");
    opening.filtered = 1;
    // Stores a new item and, in the same statement, its opening stock of 5 at 1 Rp, using the id
    // the insert returns.
    opening.storeRow = QStringLiteral("with i as (") + NewItem
        + QLatin1String(" returning id) insert into stok_awal (item_id, harga_currency, harga_amount, jumlah, version) "
                        "select id, 'Rp', 1, 5, 1 from i");
    opening.actions = {Search, Refresh, Edit, Close, Find};
    list << opening;

    Screen adjustments;
    adjustments.name = QStringLiteral("inventory adjustments");
    adjustments.open = open("TabInventoryAdj");
    adjustments.filter = QStringLiteral("ABC");
    adjustments.filtered = 1;
    // Adds a stock take of 1 for EGG dated today, against account 1200.
    adjustments.storeRow = QStringLiteral("insert into stock_take (item_id, tanggal, qty, qty_before, qty_adj, "
                                          "source_acct_code, version) select id, current_date, 1, 0, 1, '1200', 1 "
                                          "from item where kode = 'EGG'");
    adjustments.actions = {Search, Refresh, Add, Delete, Close, Find};
    list << adjustments;

    Screen card;
    card.name = QStringLiteral("stock card");
    // The stock card has no filter; its added row is a movement of 2 into ABC dated today.
    card.open = openStockCard;
    card.storeRow = QStringLiteral("insert into item_history (trans_date, item_id, qty_in, qty_out, qty_remain, "
                                   "unit_price_currency, unit_price_amount, tran_type, tran_id, no, version) "
                                   "select current_date, id, 2, 0, 0, 'Rp', 1, 1, 2, 'PO-2', 1 from item "
                                   "where kode = 'ABC'");
    card.actions = {Refresh, Close};
    list << card;

    Screen components;
    components.name = QStringLiteral("components of an item");
    components.open = openComponents;
    components.filter = QStringLiteral("ABC");
    components.filtered = 1;
    // Adds EGG as a component of PKT, next to the ABC and XYZ that init stores there.
    components.storeRow = QStringLiteral("insert into grouped_item (parent_id, original_item_id, jumlah, version) "
                                         "select p.id, e.id, 1, 1 from item p, item e "
                                         "where p.kode = 'PKT' and e.kode = 'EGG'");
    components.actions = {Search, Refresh, Add, Edit, Delete, Find};
    list << components;
    return list;
}

}

// Every button and shortcut of the item and stock list screens.
class TestListScreenButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressed_data();
    void pressed();

private:
    QPointer<QWidget> m_screen;
};

// Registers the modules whose screens and business objects the tests reach, once before any test
// runs.
void TestListScreenButtons::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
}

void TestListScreenButtons::init()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(StockFixture::createTables());
    QVERIFY(PayablesFixture::createPayablesTables());
    const int abc = storeItem(QStringLiteral("ABC"), 12);
    const int xyz = storeItem(QStringLiteral("XYZ"), 3);
    QVERIFY(abc > 0 && xyz > 0);
    QVERIFY(storeItem(QStringLiteral("EGG"), 1) > 0);
    const QDate today = QDate::currentDate();
    // Stock takes of 10 for ABC and 2 for XYZ dated today, then a movement of ABC with reference
    // PO-1.
    QVERIFY(stockTake(abc, today, 10));
    QVERIFY(stockTake(xyz, today, 2));
    QVERIFY(movement(abc, today, 1, 1, 5, 0, QStringLiteral("PO-1")));
    std::unique_ptr<EntityItem> group =
        ItemsFixture::newItem(QStringLiteral("PKT"), QStringLiteral("Paket"), EntityItem::SERVICE);
    group->setIsGroup(true);
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(group.get()));
    // Makes ABC and XYZ components of PKT, 2 of each, using the id the insert gave the group.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into grouped_item (parent_id, original_item_id, jumlah, version) "
                                              "select %1, id, 2, 1 from item where kode in ('ABC', 'XYZ')")
                                   .arg(group->getId())));
    QVERIFY(ListScreen::loginWithEveryGrant());
}

void TestListScreenButtons::cleanup()
{
    // Closes whatever screen the test left in m_screen and logs out; the locale is reset and
    // inventory errors cleared so they don't carry into the next test.
    ListScreen::closeAndLogOut(m_screen);
    AppContext::instance()->setLocale(QString());
    PosBusinessRegistry::instance()->getInventory()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestListScreenButtons::pressed_data()
{
    ListScreen::addRows(screens());
}

void TestListScreenButtons::pressed()
{
    ListScreen::pressRow(screens(), m_screen);
}

QTEST_MAIN(TestListScreenButtons)
#include "tst_listscreenbuttons.moc"
#include "itemsfixture.h"
#include "businessitem.h"
