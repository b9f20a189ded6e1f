/*
 * Drives the opening stock tab TabStokAwal and its edit form through their widgets, as a logged-in
 * user would. init stores three items and an Admin group with user admin in a fresh database; each
 * test calls login with the grant it needs on Update Beginning Balance, then openTab, selects rows
 * by name and presses F2. FormDriver runs the callbacks queued with onNextForm on the forms that
 * open, and MessageBoxAnswers records the message boxes shown so tests can compare their text.
 * stored reads one stok_awal column for an item code straight from the database to check what was
 * saved; cleanup deletes the tab, logs out and drops the database.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businessstokawal.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "inventorymodule.h"
#include "itemsfixture.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

// The opening stock list and its form, driven through their widgets.
class TestOpeningStockScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void edit_data();
    void edit();
    void storesWhatTheBoxShowsWithTheFocus();
    void editTwoRowsOneAfterTheOther();
    void staleEditKeepsFormOpen();
    void ownerGrantCoversOwnRowsOnly();

private:
    void login(int grant);
    void openTab();
    static int storeItem(const QString &kode, const QString &nama);
    static QVariant stored(const QString &kode, const QString &column);
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    // Column 1 shows the item's name, which selectRows matches.
    void select(const QStringList &names) { Form::selectRows(table(), names); }

    // Owned by the test: cleanup deletes it and sets it back to null.
    HYXTab *m_tab = nullptr;
    // Id of the Admin group, set by init and given the permission in login.
    int m_admin = -1;
};

void TestOpeningStockScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestOpeningStockScreens::init()
{
    // Amounts carry the locale's currency, as on an installed system.
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security items"),
                                       [] { return SecurityFixture::createTables() && ItemsFixture::createTables(); }));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
    QVERIFY(storeItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng")) > 0);
    QVERIFY(storeItem(QStringLiteral("ETH"), QStringLiteral("Es Teh")) > 0);
    QVERIFY(storeItem(QStringLiteral("ETH2"), QStringLiteral("Es Teh Manis")) > 0);
}

void TestOpeningStockScreens::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    PosBusinessRegistry::instance()->getBeginningBalance()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestOpeningStockScreens::login(int grant)
{
    // Grants the Admin group the Update Beginning Balance permission at the given level, such as
    // EntityAccess::ALL or OWNER, then logs in; every test calls this before openTab.
    const int business = SecurityFixture::business(QStringLiteral("Beginning Balance"));
    QVERIFY(SecurityFixture::grant(m_admin,
                                   SecurityFixture::permission(business, 0, QStringLiteral("Update Beginning Balance")),
                                   grant)
            > 0);
    QVERIFY(SecurityFixture::logIn());
}

void TestOpeningStockScreens::openTab()
{
    m_tab = TabFixture::open(QStringLiteral("TabStokAwal"));
    QVERIFY(m_tab);
}

int TestOpeningStockScreens::storeItem(const QString &kode, const QString &nama)
{
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(kode, nama);
    // Returns -1 when the insert fails, so init checks for an id above 0.
    if (!PosBusinessRegistry::instance()->getItem()->insert(item.get()))
        return -1;
    return item->getId();
}

QVariant TestOpeningStockScreens::stored(const QString &kode, const QString &column)
{
    // column and kode go into the SQL text through arg as they are, so callers pass only the fixed
    // names used in these tests.
    return TestDatabase::scalar(
        QStringLiteral("select s.%1 from stok_awal s join item i on i.id = s.item_id where i.kode = '%2'")
            .arg(column, kode));
}

void TestOpeningStockScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");
    // No filter lists NSG, ETH and ETH2 in the order init stores them; a filter matches a whole
    // code in any case, so ET finds nothing.
    QTest::newRow("empty lists all in item order")
        << QString() << QStringList {QStringLiteral("NSG"), QStringLiteral("ETH"), QStringLiteral("ETH2")};
    QTest::newRow("whole code in other case") << QStringLiteral("eth") << QStringList {QStringLiteral("ETH")};
    QTest::newRow("part of a code") << QStringLiteral("ET") << QStringList {};
}

void TestOpeningStockScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    login(EntityAccess::ALL);
    openTab();
    MessageBoxAnswers answers;
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Inventory Beginning Balances"));
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    // The filter box must take the focus once the tab opens; the check waits up to PatientWait::Ms
    // for it.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(filterEdit), PatientWait::Ms);
    // The first row is NSG: unit kg, quantity 0, unit cost Rp12,500 and total 0 × 12,500 = Rp0.
    QCOMPARE(Form::column(table(), 3).value(0), QStringLiteral("kg"));
    QCOMPARE(Form::column(table(), 2).value(0), QStringLiteral("0"));
    // Rupiah have no minor unit: the list shows none.
    QCOMPARE(Form::column(table(), 4).value(0), QStringLiteral("Rp12,500"));
    QCOMPARE(Form::column(table(), 5).value(0), QStringLiteral("Rp0"));

    // Typing the filter and pressing Return reloads the list; column 0 then holds the codes shown.
    QTest::keyClicks(filterEdit, filter);
    Form::shortcut(filterEdit, Qt::Key_Return);
    QCOMPARE(Form::column(table(), 0), codes);
    QCOMPARE(answers.count(), 0);
}

void TestOpeningStockScreens::edit_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<int>("storedQty");
    QTest::addColumn<QString>("messages"); // empty: stored

    // Quantities are cut to whole numbers: 12.9 stores 12 and -2.5 stores -2.
    QTest::newRow("fraction truncated") << QStringLiteral("5000") << QStringLiteral("12.9") << 12 << QString();
    QTest::newRow("negative truncated toward zero")
        << QStringLiteral("-1") << QStringLiteral("-2.5") << -2 << QString();
    QTest::newRow("largest int") << QStringLiteral("1.00") << QStringLiteral("2147483647") << 2147483647 << QString();
    // 3000000000 and -2147483649 lie just outside the int range of -2147483648 to 2147483647, so
    // the form asks for a quantity and stores nothing.
    QTest::newRow("beyond an int") << QStringLiteral("1") << QStringLiteral("3000000000") << 0
                                   << QStringLiteral("Enter the qty of the item\r\n");
    QTest::newRow("below an int") << QStringLiteral("1") << QStringLiteral("-2147483649") << 0
                                  << QStringLiteral("Enter the qty of the item\r\n");
    // Emptied boxes are refused, never stored as 0 at 0; text that is no
    // figure is refused naming the field.
    QTest::newRow("both empty") << QString() << QString() << 0
                                << QStringLiteral("Enter the unit cost\r\nEnter the qty of the item\r\n");
    QTest::newRow("both as text") << QStringLiteral("abc") << QStringLiteral("x") << 0
                                  << QStringLiteral("The unit cost must be an amount such as 1,234,567; \"abc\" is no "
                                                    "amount.\r\nThe quantity must be a number; \"x\" is no "
                                                    "number.\r\n");
    // Rupiah have no smaller unit: never rounded to another cost.
    QTest::newRow("a cost finer than a rupiah")
        << QStringLiteral("12,500.5") << QStringLiteral("5") << 0
        << QStringLiteral("The unit cost must be an amount in steps of 1, not 12,500.5.\r\n");
}

void TestOpeningStockScreens::edit()
{
    QFETCH(QString, cost);
    QFETCH(QString, qty);
    QFETCH(int, storedQty);
    QFETCH(QString, messages);
    login(EntityAccess::ALL);
    openTab();
    select({QStringLiteral("Es Teh")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shown;
    bool stayedOpen = false;
    QStringList kept;
    // The callback records what the form shows, types the cost and quantity, presses OK, then
    // notes whether the form stayed open and what its boxes kept.
    driver.onNextForm([&](QDialog *form) {
        // Expected: the form title, code ETH, name Es Teh, a disabled code box ("0") and stock 0.
        shown << form->windowTitle() << Form::text(form, "txtKode") << Form::text(form, "txtNama")
              << QString::number(Form::edit(form, "txtKode")->isEnabled()) << Form::text(form, "txtStok");
        Form::type(form, "txtHarga", cost);
        Form::type(form, "txtStok", qty);
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtHarga") << Form::text(form, "txtStok");
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(shown,
             (QStringList {QStringLiteral("Inventory Beginning Balance Form"), QStringLiteral("ETH"),
                           QStringLiteral("Es Teh"), QStringLiteral("0"), QStringLiteral("0")}));
    // A refusal keeps the form open with the typed text, shows one message listing the problems,
    // and leaves the stored cost at 12500.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList {cost, qty}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("harga_amount")).toDouble(), 12500.0);
        return;
    }
    // On success the form closes; answers.last() only feeds the text shown if this check fails.
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("jumlah")).toInt(), storedQty);
    QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("harga_amount")).toDouble(), cost.toDouble());
    // The other rows stay; the list shows the new total.
    QCOMPARE(stored(QStringLiteral("NSG"), QStringLiteral("jumlah")).toInt(), 0);
    const int row = Form::column(table(), 0).indexOf(QStringLiteral("ETH"));
    // For cost 5000 and quantity 12.9 the stored 12 gives a total of 60000, shown as Rp60,000;
    // cost -1 and -2 give Rp2.
    const double total = cost.toDouble() * storedQty;
    // In the row's own currency and its decimals (rupiah have none), whatever
    // the locale's: what is typed changes the row.
    QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("harga_currency")).toString(), QStringLiteral("Rp"));
    QCOMPARE(Form::column(table(), 5).value(row),
             QLocale(QStringLiteral("en_US")).toCurrencyString(total, QStringLiteral("Rp"), 0));
}

// The form accepted while the cost box still has the focus (the box has
// not yet read its text on leaving): what it shows is what is stored, never
// the cost it held before.
void TestOpeningStockScreens::storesWhatTheBoxShowsWithTheFocus()
{
    login(EntityAccess::ALL);
    openTab();
    select({QStringLiteral("Es Teh")});
    MessageBoxAnswers answers;
    FormDriver driver;
    bool focused = false;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtStok", QStringLiteral("5"));
        QLineEdit *cost = Form::edit(form, "txtHarga");
        // The form is activated first so setFocus takes effect; focused holds only if the cost box
        // had the focus both before and after typing.
        Form::activate(form);
        cost->setFocus();
        focused = QTest::qWaitFor([cost] { return cost->hasFocus(); }, PatientWait::Ms);
        Form::type(form, "txtHarga", QStringLiteral("5000"));
        focused = focused && cost->hasFocus();
        // accept() is called directly, so the cost box keeps the focus right up to the moment the
        // form reads its values.
        form->accept();
    });
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY(focused);
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("jumlah")).toInt(), 5);
    QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("harga_amount")).toDouble(), 5000.0);
}

void TestOpeningStockScreens::editTwoRowsOneAfterTheOther()
{
    login(EntityAccess::ALL);
    openTab();
    select({QStringLiteral("Nasi Goreng"), QStringLiteral("Es Teh Manis")});
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList codes;
    // One callback per selected row, queued in order, so NSG gets 3 and ETH2 gets 4; qty is
    // captured by value because the callbacks run after the loop has ended.
    for (const QString &qty : {QStringLiteral("3"), QStringLiteral("4")}) {
        driver.onNextForm([&codes, qty](QDialog *form) {
            codes << Form::text(form, "txtKode");
            Form::type(form, "txtStok", qty);
            Form::press(form, QDialogButtonBox::Ok);
        });
    }
    Form::shortcut(table(), Qt::Key_F2);
    // F2 with two rows selected opens the form once per row, one after the other.
    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(codes, (QStringList {QStringLiteral("NSG"), QStringLiteral("ETH2")}));
    QCOMPARE(stored(QStringLiteral("NSG"), QStringLiteral("jumlah")).toInt(), 3);
    QCOMPARE(stored(QStringLiteral("ETH2"), QStringLiteral("jumlah")).toInt(), 4);
    QCOMPARE(answers.count(), 0);
}

void TestOpeningStockScreens::staleEditKeepsFormOpen()
{
    login(EntityAccess::ALL);
    openTab();
    select({QStringLiteral("Es Teh")});
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtStok", QStringLiteral("7"));
        // Another session saves the same row meanwhile.
        TestDatabase::exec(QStringLiteral("update stok_awal set jumlah = 9, version = version + 1 "
                                          "where item_id = (select id from item where kode = 'ETH')"));
        // The version bump above leaves the form's row out of date, so OK is refused with a
        // critical Error box; the form stays open with 7 typed and the database keeps 9.
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtStok");
    });
    Form::shortcut(table(), Qt::Key_F2);
    QVERIFY(stayedOpen);
    QCOMPARE(kept, QStringLiteral("7"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(stored(QStringLiteral("ETH"), QStringLiteral("jumlah")).toInt(), 9);
}

void TestOpeningStockScreens::ownerGrantCoversOwnRowsOnly()
{
    // The rows were stored before anyone logged in.
    login(EntityAccess::OWNER);
    openTab();
    select({QStringLiteral("Es Teh")});
    MessageBoxAnswers answers;
    FormDriver driver;
    // With only an owner grant on rows stored before login, F2 opens no form and shows one access
    // message.
    Form::shortcut(table(), Qt::Key_F2);
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.startsWith(QStringLiteral("You don't have access.")));
}

QTEST_MAIN(TestOpeningStockScreens)
#include "tst_openingstockscreens.moc"
