/*
 * Drives the inventory adjustment tab and its entry form through their widgets against a freshly
 * built database, then checks what the widgets show and which rows land in stock_take and
 * item_history. init gives each test an Admin group and the items ABC (12 on hand) and XYZ (3).
 * login grants Insert and Delete on the Inventory business to that group and logs in, and openTab
 * must come after it. A FormDriver callback is registered before F12 opens the form, and
 * MessageBoxAnswers records every message box and can hold queued answers for confirmations.
 * cleanup deletes the tab and resets the shared AppContext and inventory errors, so nothing
 * carries into the next test.
 */
#include "appcontext.h"
#include "businessinventory.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "payablesfixture.h"
#include "payablesmodule.h"
#include "purchasingfixture.h"
#include "purchasingmodule.h"
#include "stockfixture.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace StockFixture;

// The inventory adjustment list and its form, driven through their widgets.
class TestInventoryAdjScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void add_data();
    void add();
    void dateChangeRereadsQtyOnHand();
    void refusedForm_data();
    void refusedForm();
    void itemKeptWhileCodeBoxSearchesAgain_data();
    void itemKeptWhileCodeBoxSearchesAgain();
    void accountLookupIgnoresCaseAndNamesTheType_data();
    void accountLookupIgnoresCaseAndNamesTheType();
    void failedStoreKeepsFormOpenAndStoresNothing();
    void addWithoutGrantOpensNoForm();
    void listFilter_data();
    void listFilter();
    void deleteAsksPerRowAndRemovesMovements();
    void ownerGrantDeletesOwnRowsOnly();

private:
    void login(int insertGrant, int deleteGrant);
    void openTab();
    static void pickItem(QDialog *form, const QString &typed);
    static int stockTakes(const QString &where = QString());
    // Shortcuts make the tab active again once a form has closed, as on a
    // desktop.
    void press(Qt::Key key)
    {
        // The table gets focus before the key is sent so the shortcut is delivered inside this
        // tab. The tests use F12 to open the add form and Delete to remove the selected rows.
        table()->setFocus();
        Form::shortcut(table(), key);
    }
    // The table is looked up by object name on every call rather than cached, so it always follows
    // whatever m_tab currently holds.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }

    // Owned by the test: it is created in openTab and deleted in cleanup.
    HYXTab *m_tab = nullptr;
    // Id of the Admin group that init creates; login writes its grants to this group.
    int m_admin = -1;
    // Id of item ABC, stored with 12 on hand; the checks use it to filter stock_take rows.
    int m_item = -1;
};

void TestInventoryAdjScreens::initTestCase()
{
    // Every module is registered once for the whole run, before any tab is opened by name.
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
    registerPurchasingModule();
    registerPayablesModule();
}

void TestInventoryAdjScreens::init()
{
    // A fixed locale keeps the number and text formats compared below the same on every machine.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    // The lambda builds the security, stock and payables tables, and all three must succeed for
    // the check to pass.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security stock payables"), [] {
        return SecurityFixture::createTables() && StockFixture::createTables()
            && PayablesFixture::createPayablesTables();
    }));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
    // The 12 stored here is the quantity on hand that the form shows for ABC and the qty_before
    // that add expects.
    m_item = storeItem(QStringLiteral("ABC"), 12);
    QVERIFY(m_item > 0);
    QVERIFY(storeItem(QStringLiteral("XYZ"), 3) > 0);
}

void TestInventoryAdjScreens::cleanup()
{
    // Deleting nullptr does nothing, so tests that never opened a tab also pass through here.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    // Errors that a refused or failed store left on the shared inventory business object would
    // otherwise show up in the next test.
    PosBusinessRegistry::instance()->getInventory()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestInventoryAdjScreens::login(int insertGrant, int deleteGrant)
{
    const int business = SecurityFixture::business(QStringLiteral("Inventory"));
    // A negative value skips that grant. addWithoutGrantOpensNoForm passes -1 for Insert.
    if (insertGrant >= 0)
        QVERIFY(SecurityFixture::grant(m_admin, SecurityFixture::permission(business, 10, QStringLiteral("Insert")),
                                       insertGrant)
                > 0);
    if (deleteGrant >= 0)
        QVERIFY(SecurityFixture::grant(m_admin, SecurityFixture::permission(business, 11, QStringLiteral("Delete")),
                                       deleteGrant)
                > 0);
    // The login comes after both grants have been written.
    QVERIFY(SecurityFixture::logIn());
}

void TestInventoryAdjScreens::openTab()
{
    m_tab = TabFixture::open(QStringLiteral("TabInventoryAdj"));
    QVERIFY(m_tab);
}

// Types into the item code and takes the first offer of the lookup.
void TestInventoryAdjScreens::pickItem(QDialog *form, const QString &typed)
{
    Form::type(form, "txtKode", typed);
    auto lookup = Form::edit(form, "txtKode")->findChild<HYXTextBoxExtender *>();
    QVERIFY(lookup);
    // The lookup popup appears only some time after typing, so the wait polls for up to
    // PatientWait::Ms.
    QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible(), PatientWait::Ms);
    // Row 0 is made current and Return chooses it. In the add test, typing "abc" makes ABC the
    // first offer.
    lookup->popup()->setCurrentItem(lookup->popup()->topLevelItem(0));
    QTest::keyClick(lookup->popup(), Qt::Key_Return);
}

int TestInventoryAdjScreens::stockTakes(const QString &where)
{
    // The filter is appended raw after the table name. For example, "where item_id = 5" gives
    // "select count(*) from stock_take where item_id = 5", and the default empty string counts
    // every row.
    return TestDatabase::scalar(QStringLiteral("select count(*) from stock_take ") + where).toInt();
}

void TestInventoryAdjScreens::add_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<int>("adjustment");
    QTest::addColumn<QString>("storedReason");

    QTest::newRow("loss of five") << QStringLiteral("-5") << QStringLiteral("Loss") << QString() << -5
                                  << QStringLiteral("Loss");
    // Fractions are truncated toward zero: 2.9 is stored as 2 and -2.9 as -2, so the new quantity
    // becomes 14 or 10.
    QTest::newRow("fraction truncated") << QStringLiteral("2.9") << QStringLiteral("Broken") << QString() << 2
                                        << QStringLiteral("Broken");
    QTest::newRow("negative fraction toward zero")
        << QStringLiteral("-2.9") << QStringLiteral("Broken") << QString() << -2 << QStringLiteral("Broken");
    // With the reason Other, the free text is stored as the reason instead of the word Other.
    QTest::newRow("other reason typed") << QStringLiteral("4") << QStringLiteral("Other")
                                        << QStringLiteral("Found in store") << 4 << QStringLiteral("Found in store");
    // With Other and no text, coalesce turns a null or empty reason into the empty storedReason.
    QTest::newRow("other reason left empty")
        << QStringLiteral("1") << QStringLiteral("Other") << QString() << 1 << QString();
}

void TestInventoryAdjScreens::add()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, otherText);
    QFETCH(int, adjustment);
    QFETCH(QString, storedReason);
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Inventory Adjustments"));
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    bool otherEnabled = false;
    bool stayedOpen = true;
    driver.onNextForm([&](QDialog *form) {
        // The code box must hold the focus when the form opens.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(form, "txtKode")),
                                  PatientWait::Ms);
        // The other-reason box is recorded before any reason is chosen, and the expected "0" means
        // it starts disabled.
        shown << form->windowTitle() << QString::number(Form::edit(form, "txtOtherReason")->isEnabled());
        pickItem(form, QStringLiteral("abc"));
        // Choosing the item fills in its code in stored case, its name, the 12 on hand and the
        // default source account 5000 with its label.
        shown << Form::text(form, "txtKode") << Form::text(form, "txtNama") << Form::text(form, "txtQtyOnHand")
              << Form::text(form, "txtSourceAccount") << Form::text(form, "lblSource");
        Form::type(form, "txtStok", typed);
        // The new quantity is 12 plus the adjustment, as the form computes it: for example, -5
        // gives 7 and 2.9 gives 14.
        shown << Form::text(form, "txtNewQty");
        Form::choose(form, "ddlReason", reason);
        otherEnabled = Form::edit(form, "txtOtherReason")->isEnabled();
        Form::type(form, "txtOtherReason", otherText);
        Form::press(form, QDialogButtonBox::Ok);
        // A successful store hides the form, so visibility after OK tells a store apart from a
        // refusal.
        stayedOpen = form->isVisible();
    });
    press(Qt::Key_F12);
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    // A successful add shows no message box at all.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(shown,
             (QStringList {QStringLiteral("Inventory Adjustments Form"), QStringLiteral("0"), QStringLiteral("ABC"),
                           QStringLiteral("Item ABC"), QStringLiteral("12"), QStringLiteral("5000"),
                           QStringLiteral("Cost of Sales"), QString::number(12 + adjustment)}));
    QCOMPARE(otherEnabled, reason == QStringLiteral("Other"));

    QCOMPARE(stockTakes(), 1);
    const QString where = QStringLiteral(" from stock_take where item_id = %1").arg(m_item);
    // One row keeps all three quantities: for the -5 row these are qty_before 12, qty_adj -5 and
    // qty 7.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select qty_before") + where).toInt(), 12);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select qty_adj") + where).toInt(), adjustment);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select qty") + where).toInt(), 12 + adjustment);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select coalesce(reason, '')") + where).toString(), storedReason);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select source_acct_code") + where).toString(),
             QStringLiteral("5000"));
    // The adjustment is dated today by default.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select tanggal") + where).toDate(), QDate::currentDate());
    // Its movement row was stored with it.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select qty_in - qty_out from item_history where tran_type = 3 "
                                                 "and tran_id = (select id from stock_take)"))
                 .toInt(),
             adjustment);
    // The list shows it after the add.
    QCOMPARE(Form::column(table(), 0), QStringList {QStringLiteral("ABC")});
    // Columns 3, 4 and 6 of the list show the quantity before, the adjustment and the reason.
    QCOMPARE(Form::column(table(), 3), QStringList {QStringLiteral("12")});
    QCOMPARE(Form::column(table(), 4), QStringList {QString::number(adjustment)});
    QCOMPARE(Form::column(table(), 6), QStringList {storedReason});
}

void TestInventoryAdjScreens::dateChangeRereadsQtyOnHand()
{
    const QDate today = QDate::currentDate();
    // A stock take of 40 three days back sets the on-hand quantity from that day onward.
    QVERIFY(stockTake(m_item, today.addDays(-3), 40));
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    driver.onNextForm([&](QDialog *form) {
        pickItem(form, QStringLiteral("ABC"));
        Form::type(form, "txtStok", QStringLiteral("-5"));
        // On today's date the form reads 40, and -5 gives 35.
        shown << Form::text(form, "txtQtyOnHand") << Form::text(form, "txtNewQty");
        // Ten days back is before that stock take, so the form reads the original 12 again, and -5
        // gives 7.
        form->findChild<QDateEdit *>(QStringLiteral("dateQtyOnHand"))->setDate(today.addDays(-10));
        shown << Form::text(form, "txtQtyOnHand") << Form::text(form, "txtNewQty");
        Form::press(form, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    QCOMPARE(shown,
             (QStringList {QStringLiteral("40"), QStringLiteral("35"), QStringLiteral("12"), QStringLiteral("7")}));
    // Cancel stores nothing, so only the stock take made above remains.
    QCOMPARE(stockTakes(), 1);
}

void TestInventoryAdjScreens::refusedForm_data()
{
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("account"); // typed over the account field; "-" leaves it
    QTest::addColumn<QString>("messages");

    // All faults arrive in one message, one line each ending in \r\n, in the order code,
    // adjustment, account.
    QTest::newRow("nothing entered") << false << QString() << QStringLiteral("-")
                                     << QStringLiteral("Enter the item code\r\nEnter the qty adjustment of the item\r\n"
                                                       "Select GL Source Account\r\n");
    QTest::newRow("adjustment as text") << true << QStringLiteral("abc") << QStringLiteral("-")
                                        << QStringLiteral(
                                               "The qty adjustment must be a number; \"abc\" is no number.\r\n");
    // 3000000000 is larger than the largest int, 2147483647, so it is treated like an empty
    // adjustment.
    QTest::newRow("adjustment beyond an int") << true << QStringLiteral("3000000000") << QStringLiteral("-")
                                              << QStringLiteral("Enter the qty adjustment of the item\r\n");
    // 12 on hand: the new quantity would pass the largest int.
    QTest::newRow("new qty beyond an int") << true << QStringLiteral("2,147,483,647") << QStringLiteral("-")
                                           << QStringLiteral("The new qty is out of range\r\n");
    // An empty string types over the account, which clears the default 5000.
    QTest::newRow("account cleared") << true << QStringLiteral("3") << QString()
                                     << QStringLiteral("Select GL Source Account\r\n");
    // A typed code that was never chosen from the lookup is refused even though the field holds
    // text.
    QTest::newRow("account typed, not chosen") << true << QStringLiteral("3") << QStringLiteral("9999")
                                               << QStringLiteral("Select a valid GL Source Account\r\n");
}

void TestInventoryAdjScreens::refusedForm()
{
    QFETCH(bool, pick);
    QFETCH(QString, qty);
    QFETCH(QString, account);
    QFETCH(QString, messages);
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        if (pick)
            pickItem(form, QStringLiteral("ABC"));
        Form::type(form, "txtStok", qty);
        // "-" is the marker that leaves the account as the form filled it in.
        if (account != QStringLiteral("-")) {
            Form::type(form, "txtSourceAccount", account);
            // Close the account lookup without choosing.
            auto box = Form::edit(form, "txtSourceAccount")->findChild<HYXTextBoxExtender *>();
            // Whether the popup opens depends on what the text matches, so Escape is sent only
            // when it is visible.
            if (box->popup()->isVisible())
                QTest::keyClick(box->popup(), Qt::Key_Escape);
        }
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        // These values are read after the refusal to show that the form keeps what was typed.
        kept << Form::text(form, "txtStok") << Form::text(form, "txtKode");
    });
    press(Qt::Key_F12);
    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {qty, pick ? QStringLiteral("ABC") : QString()}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, messages);
    QCOMPARE(stockTakes(), 0);
    // A refused form writes neither a stock take nor a movement.
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 0);
}

void TestInventoryAdjScreens::itemKeptWhileCodeBoxSearchesAgain_data()
{
    QTest::addColumn<QString>("retyped"); // into the code box after ABC was chosen
    QTest::addColumn<QString>("message"); // empty: stored for ABC

    QTest::newRow("same code typed again") << QStringLiteral("ABC") << QString();
    QTest::newRow("same code in lower case") << QStringLiteral("abc") << QString();
    // "XY" opens the lookup offering XYZ, but Escape chooses nothing, so the form refuses even
    // though the name of ABC still shows.
    QTest::newRow("a part of another code, nothing chosen")
        << QStringLiteral("XY") << QStringLiteral("Choose the item from the list\r\n");
}

void TestInventoryAdjScreens::itemKeptWhileCodeBoxSearchesAgain()
{
    QFETCH(QString, retyped);
    QFETCH(QString, message);
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString name;
    driver.onNextForm([&](QDialog *form) {
        pickItem(form, QStringLiteral("ABC"));
        // From 12 on hand, -2 gives 10, which is what the final count checks.
        Form::type(form, "txtStok", QStringLiteral("-2"));
        // The box searches again, which frees the rows it found before, and
        // closes without a choice; the name still shows.
        Form::type(form, "txtKode", retyped);
        auto lookup = Form::edit(form, "txtKode")->findChild<HYXTextBoxExtender *>();
        QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible(), PatientWait::Ms);
        QTest::keyClick(lookup->popup(), Qt::Key_Escape);
        name = Form::text(form, "txtNama");
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
    });
    press(Qt::Key_F12);
    QCOMPARE(name, QStringLiteral("Item ABC"));
    // The refusal case stops here, and the remaining checks cover the stored case.
    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, message);
        QCOMPARE(stockTakes(), 0);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    // Both the adjustment and the resulting 10 must be on ABC's row.
    QCOMPARE(stockTakes(QStringLiteral("where item_id = %1 and qty_adj = -2 and qty = 10").arg(m_item)), 1);
}

void TestInventoryAdjScreens::accountLookupIgnoresCaseAndNamesTheType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered"); // code, name and type of each row

    QTest::newRow("name in its own case")
        << QStringLiteral("Cost") << QStringList {QStringLiteral("5000 | Cost of Sales | Expense")};
    // The match ignores case, so "SALES" finds both Sales and Cost of Sales, with 4000 offered
    // before 5000.
    QTest::newRow("name in capitals") << QStringLiteral("SALES")
                                      << QStringList {QStringLiteral("4000 | Sales | Income"),
                                                      QStringLiteral("5000 | Cost of Sales | Expense")};
    // The third column shows the type, here Cash for the Inventory account.
    QTest::newRow("name in lower case") << QStringLiteral("inventory")
                                        << QStringList {QStringLiteral("1200 | Inventory | Cash")};
}

void TestInventoryAdjScreens::accountLookupIgnoresCaseAndNamesTheType()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList rows;
    QStringList chosen;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtSourceAccount", typed);
        QTreeWidget *popup = Form::edit(form, "txtSourceAccount")->findChild<HYXTextBoxExtender *>()->popup();
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), PatientWait::Ms);
        for (int row = 0; row < popup->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = popup->topLevelItem(row);
            // Each row is joined as "code | name | type" so it can be compared with the offered
            // strings.
            rows << item->text(0) + QLatin1String(" | ") + item->text(1) + QLatin1String(" | ") + item->text(2);
        }
        // Choosing the first offer fills in the account code and its label, which are checked
        // against the first offered row.
        popup->setCurrentItem(popup->topLevelItem(0));
        QTest::keyClick(popup, Qt::Key_Return);
        chosen << Form::text(form, "txtSourceAccount") << Form::text(form, "lblSource");
        Form::press(form, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    QCOMPARE(rows, offered);
    const QStringList first = offered.first().split(QStringLiteral(" | "));
    QCOMPARE(chosen, (QStringList {first.at(0), first.at(1)}));
    QCOMPARE(answers.count(), 0);
}

void TestInventoryAdjScreens::failedStoreKeepsFormOpenAndStoresNothing()
{
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    // The movement row cannot be written: the stock take must not stay alone.
    QVERIFY(TestDatabase::exec(QStringLiteral("alter table item_history add constraint no_rows check (qty_in < 0)")));
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        pickItem(form, QStringLiteral("ABC"));
        Form::type(form, "txtStok", QStringLiteral("6"));
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtStok");
        // A second try after the cause is gone stores it once.
        TestDatabase::exec(QStringLiteral("alter table item_history drop constraint no_rows"));
        // The second OK runs after the constraint has been dropped.
        Form::press(form, QDialogButtonBox::Ok);
    });
    press(Qt::Key_F12);
    QVERIFY(stayedOpen);
    QCOMPARE(kept, QStringLiteral("6"));
    // Only the first attempt failed, and it showed exactly one message, titled Error with the
    // Information icon.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.shown().first().title, QStringLiteral("Error"));
    QCOMPARE(answers.shown().first().icon, QMessageBox::Information);
    // One stock take and one movement after the retry show that the failed attempt left no stock
    // take behind.
    QCOMPARE(stockTakes(), 1);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 1);
    QCOMPARE(Form::column(table(), 0), QStringList {QStringLiteral("ABC")});
}

void TestInventoryAdjScreens::addWithoutGrantOpensNoForm()
{
    // -1 leaves Insert ungranted while Delete stays granted.
    login(-1, EntityAccess::ALL);
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    press(Qt::Key_F12);
    // Without the grant no form is opened, so none is handled or left open.
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.startsWith(QStringLiteral("You don't have access.")));
}

void TestInventoryAdjScreens::listFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");
    // The filter matches a whole code in any case: "abc" lists ABC, and the part "AB" lists
    // nothing.
    QTest::newRow("empty lists all") << QString() << QStringList {QStringLiteral("ABC"), QStringLiteral("XYZ")};
    QTest::newRow("code in other case") << QStringLiteral("abc") << QStringList {QStringLiteral("ABC")};
    QTest::newRow("part of a code") << QStringLiteral("AB") << QStringList {};
}

void TestInventoryAdjScreens::listFilter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    // One stock take per item gives the list two rows to filter.
    QVERIFY(stockTake(m_item, QDate(2026, 3, 1), 5));
    QVERIFY(stockTake(ItemsFixture::idOf(QStringLiteral("item"), QStringLiteral("XYZ")), QDate(2026, 3, 2), 9));
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(filterEdit), PatientWait::Ms);
    MessageBoxAnswers answers;
    QTest::keyClicks(filterEdit, filter);
    // Typing into the filter can open lookup popups on the tab, so they are closed before Return
    // is sent to the filter.
    for (HYXTextBoxExtender *box : m_tab->findChildren<HYXTextBoxExtender *>()) {
        if (box->popup()->isVisible())
            QTest::keyClick(box->popup(), Qt::Key_Escape);
    }
    Form::shortcut(filterEdit, Qt::Key_Return);
    QCOMPARE(Form::column(table(), 0), codes);
    QCOMPARE(answers.count(), 0);
}

void TestInventoryAdjScreens::deleteAsksPerRowAndRemovesMovements()
{
    login(EntityAccess::ALL, EntityAccess::ALL);
    openTab();
    // Three adjustments through the form, so each has its movement row.
    FormDriver driver;
    MessageBoxAnswers answers;
    // ABC is adjusted twice and XYZ once, each by +1. One driver is reused and gets a fresh
    // callback for every round.
    for (const QString &code : {QStringLiteral("ABC"), QStringLiteral("XYZ"), QStringLiteral("ABC")}) {
        // code is captured by value, so the callback keeps its own copy after the loop moves on.
        driver.onNextForm([code](QDialog *form) {
            pickItem(form, code);
            Form::type(form, "txtStok", QStringLiteral("1"));
            Form::press(form, QDialogButtonBox::Ok);
        });
        press(Qt::Key_F12);
    }
    QCOMPARE(stockTakes(), 3);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 3);
    QCOMPARE(answers.count(), 0);

    // Both rows of ABC: No for the first, Yes for the second.
    Form::selectRows(table(), {QStringLiteral("Item ABC")});
    // Answers are used in the order the questions appear: No for the first row and Yes for the
    // second.
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    press(Qt::Key_Delete);
    // The delete asks once for each selected row.
    QCOMPARE(answers.count(), 2);
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.title, QStringLiteral("Delete"));
        QCOMPARE(box.text, QStringLiteral("Are you sure you want to delete this item: Item ABC ?"));
    }
    // Only the confirmed row is gone, and its movement went with it.
    QCOMPARE(stockTakes(), 2);
    QCOMPARE(ItemsFixture::count(QStringLiteral("item_history")), 2);
    // No movement may be left pointing at a stock take that no longer exists.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from item_history h where not exists "
                                                 "(select 1 from stock_take s where s.id = h.tran_id)"))
                 .toInt(),
             0);
    QCOMPARE(Form::column(table(), 0).size(), 2);
}

void TestInventoryAdjScreens::ownerGrantDeletesOwnRowsOnly()
{
    // Stored before anyone logged in: not the user's own.
    QVERIFY(stockTake(m_item, QDate(2026, 3, 1), 5));
    // OWNER limits deletes to rows the logged-in user stored.
    login(EntityAccess::ALL, EntityAccess::OWNER);
    openTab();
    MessageBoxAnswers answers;
    FormDriver driver;
    driver.onNextForm([](QDialog *form) {
        // The XYZ adjustment is stored by the logged-in user, so it is the user's own row.
        pickItem(form, QStringLiteral("XYZ"));
        Form::type(form, "txtStok", QStringLiteral("2"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    press(Qt::Key_F12);
    QCOMPARE(stockTakes(), 2);

    Form::selectRows(table(), {QStringLiteral("Item ABC"), QStringLiteral("Item XYZ")});
    // A single Yes is queued because the ABC row is refused without a question, and only the XYZ
    // row asks.
    answers.queue(QMessageBox::Yes);
    press(Qt::Key_Delete);
    QCOMPARE(answers.count(), 2);
    // The refusal for ABC comes first, then the question for XYZ.
    QVERIFY(answers.shown().at(0).text.startsWith(QStringLiteral("You don't have access.")));
    QCOMPARE(answers.shown().at(1).text, QStringLiteral("Are you sure you want to delete this item: Item XYZ ?"));
    QCOMPARE(stockTakes(), 1);
    // The row stored before login remains.
    QCOMPARE(stockTakes(QStringLiteral("where item_id = %1").arg(m_item)), 1);
}

QTEST_MAIN(TestInventoryAdjScreens)
#include "tst_inventoryadjscreens.moc"
