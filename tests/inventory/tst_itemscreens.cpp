/*
 * Qt Test cases that drive the item list tab and the item form through their widgets and keys,
 * then check the results in those widgets and in the database. Before each test, init() builds a
 * fresh database from a template, adds the stock tables and the default sales account, and creates
 * an Admin group with its user. Each test stores items through the business layer, grants item
 * permissions with login(), opens the "TabItem" tab and presses F12 to add, F2 to edit or Delete.
 * Callbacks passed to FormDriver::onNextForm act on each dialog that opens, and MessageBoxAnswers
 * collects the message boxes shown, answering with replies set by queue(). cleanup() deletes the
 * tab, clears the user, memory and locale, and drops the database, so no state carries from one
 * test to the next.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "datamapperitemhistory.h"
#include "datamapperstocktake.h"
#include "entityaccess.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxtextboxextender.h"
#include "hyxtab.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

// The item list and the item form, driven through their widgets.
class TestItemScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch();
    void add_data();
    void add();
    void missingDefaultAccountIsAskedFor();
    void choosingAnAccountMovesToTheNext();
    void groupedItemReopensForComponents();
    void editKeepsOwnCode();
    void emptiedSalesPriceIsRefused();
    void staleEditKeepsFormOpen();
    void deleteAsksForEachAndRemovesOpeningStock();
    void ownerGrantCoversOwnItemsOnly();

private:
    // Grants the Admin group the permission with this key and name under the "Item" business, at
    // the access level given; the business row is created on the first call of each test.
    void login(int key, const QString &name, int grant);
    void loginAll();
    void openTab();
    // Static and independent of any login, so a test can store items before anyone is logged in;
    // returns the new id, or -1 when the business layer refuses the insert.
    static int storeItem(const QString &kode, const QString &nama, int itemType = EntityItem::INVENTORY,
                         const QString &jenis = QStringLiteral("FD"));
    // Looks up the list by its object name on every call, so it always finds the table of the tab
    // currently open.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }
    // Column 1 shows the code, which selectRows matches.
    void select(const QStringList &codes) { Form::selectRows(table(), codes); }

    // Owned by the test; cleanup() deletes it and resets it to null, so each test opens its own
    // tab.
    HYXTab *m_tab = nullptr;
    int m_admin = -1;
    // -1 means the "Item" business has not been created in this test's database yet.
    int m_business = -1;
};

void TestItemScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestItemScreens::init()
{
    // Prices carry the locale's currency, as on an installed system.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    // Reset because init() starts a new database, so a business key from the previous test would
    // point at a row that no longer exists.
    m_business = -1;
    // The database is recreated first, then filled from the "security items" template, whose
    // tables the lambda creates.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security items"),
                                       [] { return SecurityFixture::createTables() && ItemsFixture::createTables(); }));
    QVERIFY(PosMapperRegistry::instance()->getStockTake()->createTable(1));
    // Stock on hand is read from the stock card.
    QVERIFY(PosMapperRegistry::instance()->getItemHistory()->createTable(1));
    // The default sales account the new-item form proposes.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into bank (kode, nama, account_type, active, version) values ('4050', 'Sales', 4, true, 1)")));
    // Permissions granted in login() go to this group, so they reach the admin user placed in it
    // here.
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
}

void TestItemScreens::cleanup()
{
    // Undoes init() for the next test: the tab goes first, then the session state, and the
    // database is dropped last.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    // The item business object comes from a registry singleton, so errors it collected would
    // otherwise still be there in the next test.
    PosBusinessRegistry::instance()->getItem()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestItemScreens::login(int key, const QString &name, int grant)
{
    // Created lazily so that tests calling login() several times share one business row.
    if (m_business < 0)
        m_business = SecurityFixture::business(QStringLiteral("Item"));
    // A failing QVERIFY here only returns from this helper; the failure is still recorded and
    // fails the test.
    QVERIFY(SecurityFixture::grant(m_admin, SecurityFixture::permission(m_business, key, name), grant) > 0);
}

void TestItemScreens::loginAll()
{
    // Keys 0, 1 and 2 are the insert, update and delete permissions, each granted at ALL.
    login(0, QStringLiteral("Insert item"), EntityAccess::ALL);
    login(1, QStringLiteral("Update item"), EntityAccess::ALL);
    login(2, QStringLiteral("Delete item"), EntityAccess::ALL);
    QVERIFY(SecurityFixture::logIn());
}

void TestItemScreens::openTab()
{
    // QVERIFY fails the test when the tab cannot be opened, so callers can use m_tab afterwards.
    m_tab = TabFixture::open(QStringLiteral("TabItem"));
    QVERIFY(m_tab);
}

int TestItemScreens::storeItem(const QString &kode, const QString &nama, int itemType, const QString &jenis)
{
    // The unique_ptr keeps ownership; the item is only lent to insert(), which sets its id on
    // success.
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(kode, nama, itemType, jenis);
    if (!PosBusinessRegistry::instance()->getItem()->insert(item.get()))
        return -1;
    return item->getId();
}

void TestItemScreens::listAndSearch()
{
    QVERIFY(storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng")) > 0);
    QVERIFY(storeItem(QStringLiteral("ETH"), QStringLiteral("Es Teh"), EntityItem::SERVICE, QStringLiteral("DR")) > 0);
    QVERIFY(storeItem(QStringLiteral("KPI"), QStringLiteral("Kopi"), EntityItem::SERVICE, QStringLiteral("DR")) > 0);
    // Writes a type value directly, so the list has to show a type it has no label for.
    QVERIFY(TestDatabase::exec(QStringLiteral("update item set item_type = 7 where kode = 'KPI'")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update stok_awal set jumlah = 5 where item_id = (select id from item where kode = 'NSG')")));
    loginAll();
    openTab();
    MessageBoxAnswers answers;

    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Items"));
    QCOMPARE(countText(), QStringLiteral("3 Items"));
    auto types = m_tab->findChild<QComboBox *>(QStringLiteral("ddlItemType"));
    QCOMPARE(types->currentText(), QStringLiteral("All"));
    // Three choices in the type filter, with All selected when the tab opens.
    QCOMPARE(types->count(), 3);
    auto filter = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    // Focus arrives asynchronously, so the check retries until PatientWait::Ms runs out.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(filter), PatientWait::Ms);

    // Rows are found by their code rather than by position, because the test does not depend on
    // the list's sort order.
    const QStringList codes = Form::column(table(), 1);
    const QStringList classes = Form::column(table(), 3);
    QCOMPARE(classes.value(codes.indexOf(QStringLiteral("NSG"))), QStringLiteral("INV"));
    QCOMPARE(classes.value(codes.indexOf(QStringLiteral("ETH"))), QStringLiteral("SRV"));
    // KPI's type 7 has no class label, so the class column shows the raw number.
    QCOMPARE(classes.value(codes.indexOf(QStringLiteral("KPI"))), QStringLiteral("7"));
    // Only the first row's unit is checked.
    QCOMPARE(Form::column(table(), 7).value(0), QStringLiteral("kg"));
    // Stock on hand today starts from the opening stock.
    QCOMPARE(Form::column(table(), 6).value(codes.indexOf(QStringLiteral("NSG"))), QStringLiteral("5"));
    // A menu item keeps no stock.
    QCOMPARE(Form::column(table(), 6).value(codes.indexOf(QStringLiteral("ETH"))), QString());
    const QModelIndex cost = table()->model()->index(0, 4);
    // Amount columns are right-aligned, while the code column sets no alignment at all.
    QCOMPARE(cost.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!table()->model()->index(0, 1).data(Qt::TextAlignmentRole).isValid());

    // Letter case does not matter; the type narrows only on Search.
    QTest::keyClicks(filter, QStringLiteral("E"));
    // With filter "E" and type Drinks, NSG drops out on its type (FD), KPI ("Kopi") has no e, and
    // ETH ("Es Teh") remains; but until Return is pressed the list still shows all 3.
    Form::choose(m_tab, "ddlItemType", QStringLiteral("Drinks"));
    QCOMPARE(countText(), QStringLiteral("3 Items"));
    Form::shortcut(filter, Qt::Key_Return);
    QCOMPARE(Form::column(table(), 1), QStringList {QStringLiteral("ETH")});
    QCOMPARE(countText(), QStringLiteral("1 Items"));

    filter->clear();
    // "zz" matches no item: the list shows "0 Items" and no message box appears.
    QTest::keyClicks(filter, QStringLiteral("zz"));
    Form::shortcut(filter, Qt::Key_Return);
    QCOMPARE(countText(), QStringLiteral("0 Items"));
    QCOMPARE(answers.count(), 0);
}

void TestItemScreens::add_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("price");
    // Several messages are joined in one text, each ending in \r\n.
    QTest::addColumn<QString>("messages"); // empty: stored

    QTest::newRow("valid") << QStringLiteral("AYG") << QStringLiteral("Ayam Goreng") << QStringLiteral("12500")
                           << QStringLiteral("20000") << QString();
    // Zero is a price, unlike an empty field, so 0 and 0 are stored.
    QTest::newRow("zero prices pass") << QStringLiteral("AYG") << QStringLiteral("Ayam Goreng") << QStringLiteral("0")
                                      << QStringLiteral("0") << QString();
    // An item needs its prices: left empty they are refused, never stored
    // as 0; text that is no price is refused naming the field.
    QTest::newRow("all empty") << QString() << QString() << QString() << QString()
                               << QStringLiteral("Enter the item code\r\nEnter the item name\r\nEnter the unit cost\r\n"
                                                 "Enter sales price\r\n");
    QTest::newRow("prices as text")
        << QStringLiteral("AYG") << QStringLiteral("Ayam Goreng") << QStringLiteral("abc") << QStringLiteral("x")
        << QStringLiteral("The unit cost must be an amount such as 1,234.56; \"abc\" is no amount.\r\n"
                          "The sales price must be an amount such as 1,234.56; \"x\" is no amount.\r\n");
    // Amounts are refused beyond two decimals: 12.505 is not a multiple of 0.01.
    QTest::newRow("a third decimal") << QStringLiteral("AYG") << QStringLiteral("Ayam Goreng")
                                     << QStringLiteral("12.505") << QStringLiteral("20000")
                                     << QStringLiteral("The unit cost must be an amount in steps of 0.01, not "
                                                       "12.505.\r\n");
    QTest::newRow("negative prices") << QStringLiteral("AYG") << QStringLiteral("Ayam Goreng") << QStringLiteral("-1")
                                     << QStringLiteral("-10000")
                                     << QStringLiteral("The unit cost cannot be negative\r\n"
                                                       "The sales price cannot be negative\r\n");
    // Clashes with the NSG item that add() stores before opening the form.
    QTest::newRow("code of another item")
        << QStringLiteral("NSG") << QStringLiteral("Ayam Goreng") << QStringLiteral("1") << QStringLiteral("2")
        << QStringLiteral("This item code is already in use please use another code\r\n");
}

void TestItemScreens::add()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, cost);
    QFETCH(QString, price);
    QFETCH(QString, messages);
    // Stored first so that the "code of another item" row has a code to clash with, and the
    // refused rows can check that NSG is still the only item.
    QVERIFY(storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng")) > 0);
    loginAll();
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList shown;
    QStringList kept;
    // Runs when the new-item form opens: it records the form's starting state, fills in the
    // fields, saves, and notes whether the form stayed open.
    driver.onNextForm([&](QDialog *form) {
        auto grouped = form->findChild<QCheckBox *>(QStringLiteral("cbGabungan"));
        auto tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // For a new item the ID label is empty, Stock is checked, Grouped and the components tab
        // are disabled, the accounts default to 4050, 1200 and 5000, and the cost is empty.
        shown << form->windowTitle() << Form::text(form, "lblID")
              << QString::number(form->findChild<QRadioButton *>(QStringLiteral("rbStok"))->isChecked())
              << QString::number(grouped->isEnabled()) << QString::number(tabs->isTabEnabled(1))
              << Form::text(form, "txtSalesAccount") << Form::text(form, "txtInvAccount")
              << Form::text(form, "txtCostOfSalesAccount") << Form::text(form, "txtHargaBeli");
        Form::type(form, "txtKode", kode);
        Form::type(form, "txtNama", nama);
        Form::choose(form, "ddlSatuan", QStringLiteral("Portion"));
        Form::type(form, "txtHargaBeli", cost);
        Form::type(form, "txtHargaJualLokal", price);
        Form::press(form, QDialogButtonBox::Save);
        // A form still visible after Save means the save was refused.
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
    });
    // F12 on the list opens the new-item form; the checks below run after the callback has handled
    // it.
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shown,
             (QStringList {QStringLiteral("Item Form"), QString(), QStringLiteral("1"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("4050"), QStringLiteral("1200"), QStringLiteral("5000"),
                           QString()}));
    // A refused save keeps the form open with the typed code and name, shows exactly one Critical
    // "Error" box listing every problem, and stores nothing new.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList {kode, nama}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(ItemsFixture::count(QStringLiteral("item")), 1);
        QCOMPARE(ItemsFixture::count(QStringLiteral("stok_awal")), 1);
        return;
    }
    // If the form stayed open, the failure message shows the last error text.
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
    const QString where = QStringLiteral(" from item where kode = '%1'").arg(kode);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama") + where).toString(), nama);
    // Type 1 is stored because the Stock button was left checked.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select item_type") + where).toInt(), 1);
    // The three account codes concatenated: "4050" + "1200" + "5000" gives "405012005000".
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select sales_acct_code || inventory_acct_code || cost_of_sales_acct_code") + where)
                 .toString(),
             QStringLiteral("405012005000"));
    // The unit chosen as "Portion" is stored as the id of the unit row coded "pt".
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select satuan") + where).toInt(),
             ItemsFixture::idOf(QStringLiteral("satuan"), QStringLiteral("pt")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select harga_beli_amount") + where).toDouble(), cost.toDouble());
    // Its opening stock came with it: nothing on hand at the purchase price.
    const QString stock =
        QStringLiteral(" from stok_awal s join item i on i.id = s.item_id where i.kode = '%1'").arg(kode);
    // Inserting an item also creates its one opening-stock row, with quantity 0 and the unit cost
    // as its price.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*)") + stock).toInt(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select s.jumlah") + stock).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select s.harga_amount") + stock).toDouble(), cost.toDouble());
}

void TestItemScreens::missingDefaultAccountIsAskedFor()
{
    // Without account 4050 the form has no default sales account to propose.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from bank where kode = '4050'")));
    loginAll();
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    // Starts with a marker so that an empty result proves the field was read and found empty.
    QString sales = QStringLiteral("<unset>");
    driver.onNextForm([&](QDialog *form) {
        sales = Form::text(form, "txtSalesAccount");
        Form::type(form, "txtKode", QStringLiteral("AYG"));
        Form::type(form, "txtNama", QStringLiteral("Ayam"));
        Form::type(form, "txtHargaBeli", QStringLiteral("1"));
        Form::type(form, "txtHargaJualLokal", QStringLiteral("1"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F12);
    QCOMPARE(sales, QString());
    QCOMPARE(answers.count(), 1);
    // Saving without a sales account is refused and nothing is stored.
    QCOMPARE(answers.last().text, QStringLiteral("Enter the Sales Account\r\n"));
    QCOMPARE(ItemsFixture::count(QStringLiteral("item")), 0);
}

void TestItemScreens::choosingAnAccountMovesToTheNext()
{
    loginAll();
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    QString focused;
    QStringList leadsTo;
    driver.onNextForm([&](QDialog *form) {
        auto *pages = form->findChild<QTabWidget *>();
        // Switches to the last page, where the account fields are.
        pages->setCurrentIndex(pages->count() - 1);
        // Each row's pop-up leads on to the next row, the last one nowhere.
        for (const char *field : {"txtSalesAccount", "txtInvAccount", "txtCostOfSalesAccount"}) {
            auto *box = Form::edit(form, field)->findChild<HYXTextBoxExtender *>();
            QVERIFY(box);
            // A null nextFocusWidget is recorded as an empty name.
            leadsTo << (box->nextFocusWidget() ? box->nextFocusWidget()->objectName() : QString());
        }
        // A choice in the sales row's pop-up, as a person makes it (pasted,
        // so that one search runs).
        QVERIFY(Form::paste(form, "txtSalesAccount", QStringLiteral("4000")));
        auto *box = Form::edit(form, "txtSalesAccount")->findChild<HYXTextBoxExtender *>();
        QTreeWidget *popup = box->popup();
        // Waits until the pop-up shows exactly one row, 4000, with a non-empty rectangle, because
        // a click aimed at an empty rectangle would hit nothing.
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible() && popup->topLevelItemCount() == 1
                                     && popup->topLevelItem(0)->text(0) == QLatin1String("4000")
                                     && !popup->visualItemRect(popup->topLevelItem(0)).isEmpty(),
                                 PatientWait::Ms);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier,
                          popup->visualItemRect(popup->topLevelItem(0)).center());
        // Focus moves after the click is handled, so the name is read only once some widget has
        // focus.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget(), PatientWait::Ms);
        focused = QApplication::focusWidget()->objectName();
        // Closes the form without saving, so the test stores nothing.
        form->reject();
    });
    Form::shortcut(table(), Qt::Key_F12);
    QCOMPARE(leadsTo, QStringList({"txtInvAccount", "txtCostOfSalesAccount", ""}));
    QCOMPARE(focused, QStringLiteral("txtInvAccount"));
}

void TestItemScreens::groupedItemReopensForComponents()
{
    loginAll();
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList firstRun;
    QStringList secondRun;
    driver.onNextForm([&](QDialog *form) {
        auto grouped = form->findChild<QCheckBox *>(QStringLiteral("cbGabungan"));
        auto tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Choosing Service enables the Grouped box, which stays disabled for a stock item.
        QTest::mouseClick(form->findChild<QRadioButton *>(QStringLiteral("rbService")), Qt::LeftButton);
        firstRun << QString::number(grouped->isEnabled());
        QTest::mouseClick(grouped, Qt::LeftButton);
        // Not stored yet: no components to enter.
        firstRun << QString::number(grouped->isChecked()) << QString::number(tabs->isTabEnabled(1));
        Form::type(form, "txtKode", QStringLiteral("PKT"));
        Form::type(form, "txtNama", QStringLiteral("Paket Hemat"));
        Form::type(form, "txtHargaBeli", QStringLiteral("0"));
        Form::type(form, "txtHargaJualLokal", QStringLiteral("30000"));
        Form::press(form, QDialogButtonBox::Save);
    });
    // Saving a grouped item opens the form a second time, now for the stored item; this callback
    // handles that second form.
    driver.onNextForm([&](QDialog *form) {
        auto tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        secondRun << Form::text(form, "lblID") << QString::number(tabs->isTabEnabled(1));
        Form::press(form, QDialogButtonBox::Cancel);
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(firstRun, (QStringList {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    const int id = ItemsFixture::idOf(QStringLiteral("item"), QStringLiteral("PKT"));
    QVERIFY(id > 0);
    // The second form shows the new item's id and an enabled components tab.
    QCOMPARE(secondRun, (QStringList {QString::number(id), QStringLiteral("1")}));
    // Cancelling the second run keeps the stored grouped item.
    QVERIFY(TestDatabase::scalar(QStringLiteral("select is_group from item where id = %1").arg(id)).toBool());
    // Type 2 follows from choosing the Service button.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select item_type from item where id = %1").arg(id)).toInt(), 2);
    QCOMPARE(countText(), QStringLiteral("1 Items"));
    QCOMPARE(answers.count(), 0);
}

void TestItemScreens::editKeepsOwnCode()
{
    const int id = storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng"));
    QVERIFY(id > 0);
    loginAll();
    openTab();
    // F2 edits the row selected here.
    select({QStringLiteral("NSG")});
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    bool stayedOpen = true;
    driver.onNextForm([&](QDialog *form) {
        shown << Form::text(form, "lblID") << Form::text(form, "txtKode") << Form::text(form, "txtSalesAccount")
              << form->findChild<QComboBox *>(QStringLiteral("ddlJenis"))->currentText();
        Form::type(form, "txtNama", QStringLiteral("Nasi Goreng Spesial"));
        Form::type(form, "txtHargaJualLokal", QStringLiteral("25000"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
    });
    // Saving with its own unchanged code must not count as a clash with another item.
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    // The form shows the item's id, its own code, its stored account 4000 rather than the 4050
    // default, and "Foods" for its FD type.
    QCOMPARE(shown,
             (QStringList {QString::number(id), QStringLiteral("NSG"), QStringLiteral("4000"),
                           QStringLiteral("Foods")}));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from item where id = %1").arg(id)).toString(),
             QStringLiteral("Nasi Goreng Spesial"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select harga_jual_lokal_amount from item where id = %1").arg(id))
                 .toDouble(),
             25000.0);
    // The list refreshes after the save and shows the new name.
    QCOMPARE(Form::column(table(), 2), QStringList {QStringLiteral("Nasi Goreng Spesial")});
}

// The sales price of an item at 25,000 emptied: the form refuses it in
// its own words and the item keeps its price (it would sell for 0).
void TestItemScreens::emptiedSalesPriceIsRefused()
{
    const int id = storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng"));
    QVERIFY(id > 0);
    const QString price = QStringLiteral("select harga_jual_lokal_amount from item where id = %1").arg(id);
    // Sets the price directly, so the form has a known non-zero value to show.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update item set harga_jual_lokal_amount = 25000 where id = %1").arg(id)));
    loginAll();
    openTab();
    select({QStringLiteral("NSG")});
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        shown << Form::text(form, "txtHargaJualLokal");
        Form::type(form, "txtHargaJualLokal", QString());
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        shown << Form::text(form, "txtHargaJualLokal");
        Form::press(form, QDialogButtonBox::Cancel);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY(stayedOpen);
    // The price appears with the en_US separator set in init(), as "25,000", and the field stays
    // empty after the refused save.
    QCOMPARE(shown, (QStringList {QStringLiteral("25,000"), QString()}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Enter sales price\r\n"));
    // The stored price is unchanged at 25000, not 0.
    QCOMPARE(TestDatabase::scalar(price).toDouble(), 25000.0);
}

void TestItemScreens::staleEditKeepsFormOpen()
{
    QVERIFY(storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng")) > 0);
    loginAll();
    openTab();
    select({QStringLiteral("NSG")});
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtNama", QStringLiteral("Nasi Uduk"));
        // Another session saves the same item meanwhile.
        TestDatabase::exec(QStringLiteral("update item set nama = 'Lain', version = version + 1 where kode = 'NSG'"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
    });
    Form::shortcut(table(), Qt::Key_F2);

    // The stale save is refused: the form stays open with the typed name, one Critical "Error" box
    // appears, and the other session's name stays stored.
    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {QStringLiteral("NSG"), QStringLiteral("Nasi Uduk")}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from item where kode = 'NSG'")).toString(),
             QStringLiteral("Lain"));
}

void TestItemScreens::deleteAsksForEachAndRemovesOpeningStock()
{
    QVERIFY(storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng")) > 0);
    QVERIFY(storeItem(QStringLiteral("ETH"), QStringLiteral("Es Teh")) > 0);
    QVERIFY(storeItem(QStringLiteral("KPI"), QStringLiteral("Kopi")) > 0);
    loginAll();
    openTab();
    select({QStringLiteral("NSG"), QStringLiteral("ETH")});
    MessageBoxAnswers answers;
    // Two answers queued in order: the first question is answered Yes and the second No.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    // Delete asks once for each selected item, so of NSG and ETH only one is removed.
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.shown().at(0).title, QStringLiteral("Delete"));
    QVERIFY(answers.shown().at(0).text.startsWith(QStringLiteral("Are you sure you want to delete this item: ")));
    QCOMPARE(ItemsFixture::count(QStringLiteral("item")), 2);
    // From 3 items and 3 opening-stock rows, 2 of each remain: the deleted item's opening stock
    // went with it.
    QCOMPARE(ItemsFixture::count(QStringLiteral("stok_awal")), 2);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
}

void TestItemScreens::ownerGrantCoversOwnItemsOnly()
{
    // Stored before anyone logs in: created by nobody the user is.
    QVERIFY(storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng")) > 0);
    // Only update and delete are granted, both at OWNER.
    login(1, QStringLiteral("Update item"), EntityAccess::OWNER);
    login(2, QStringLiteral("Delete item"), EntityAccess::OWNER);
    QVERIFY(SecurityFixture::logIn());
    openTab();
    select({QStringLiteral("NSG")});
    MessageBoxAnswers answers;
    FormDriver driver;
    Form::shortcut(table(), Qt::Key_F2);
    // No form is opened at all, neither handled by a callback nor left open, and one box beginning
    // "You don't have access." appears instead.
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.startsWith(QStringLiteral("You don't have access.")));

    answers.clear();
    // The row is selected again before the next shortcut.
    select({QStringLiteral("NSG")});
    Form::shortcut(table(), Qt::Key_Delete);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.startsWith(QStringLiteral("You don't have access.")));
    // The refused delete leaves the item stored.
    QCOMPARE(ItemsFixture::count(QStringLiteral("item")), 1);
}

// Creates the application object and runs the test slots; the moc include below is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestItemScreens)
#include "tst_itemscreens.moc"
