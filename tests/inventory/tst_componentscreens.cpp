/*
 * Drives the item list the way a person does and checks the components of a grouped item. init
 * stores four items: PKT, a service item that is then made a group, BRS and TLR as stock items,
 * and TEH as a service item that is not a group. Each test calls login, which grants the admin
 * group the item and component permissions and opens the item tab. The test then calls
 * onComponentsPage, which opens PKT's item form with F2, shows the Components page and runs the
 * given step. FormDriver hands each component form the page opens to the next queued step. Results
 * are checked in the grouped_item table and in the message boxes that MessageBoxAnswers captures.
 */
#include "appcontext.h"
#include "businessgroupeditem.h"
#include "businessitem.h"
#include "entityaccess.h"
#include "entityitem.h"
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
#include "tabfixture.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

// The components page of the item form and the component form, reached the
// way a person does: the item list, Edit, the Components page.
class TestComponentScreens : public QObject
{
    Q_OBJECT

private slots:
    // The modules are registered once, before any test runs.
    void initTestCase();
    void init();
    void cleanup();

    void add_data();
    void add();
    void lookupOffersStockItemsOnly();
    void changeAndDelete();

private:
    void login();
    // Opens the grouped item "PKT" in the item form, shows its Components
    // page and runs the step on it, and the component form steps on the
    // component forms the page opens, in turn; the item form is then
    // cancelled.
    void onComponentsPage(const std::function<void(QDialog *, QWidget *)> &step,
                          const QList<FormDriver::Step> &componentForms = {});
    static int storeItem(const QString &kode, const QString &nama, int itemType);
    static int storeComponent(int parentId, int originalId, int qty);
    static int components(const QString &where = QStringLiteral("true"));

    HYXTab *m_tab = nullptr;
    int m_admin = -1;
    int m_parent = -1;
    int m_rice = -1;
    int m_egg = -1;
};

void TestComponentScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestComponentScreens::init()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    QVERIFY(TestDatabase::createFresh());
    // The lambda creates the security and item tables, and both must succeed.
    QVERIFY(TestDatabase::fromTemplate(QStringLiteral("security items"),
                                       [] { return SecurityFixture::createTables() && ItemsFixture::createTables(); }));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
    // PKT is stored as a service item and is only made a group by the SQL update at the end of
    // init.
    m_parent = storeItem(QStringLiteral("PKT"), QStringLiteral("Paket"), EntityItem::SERVICE);
    m_rice = storeItem(QStringLiteral("BRS"), QStringLiteral("Beras"), EntityItem::INVENTORY);
    m_egg = storeItem(QStringLiteral("TLR"), QStringLiteral("Telur"), EntityItem::INVENTORY);
    // TEH is the service item that is not a group; the tests use it as the menu item that cannot
    // become a component.
    QVERIFY(storeItem(QStringLiteral("TEH"), QStringLiteral("Teh Manis"), EntityItem::SERVICE) > 0);
    QVERIFY(m_parent > 0 && m_rice > 0 && m_egg > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("update item set is_group = true where kode = 'PKT'")));
}

void TestComponentScreens::cleanup()
{
    // Deleting a null pointer does nothing, so this also works for a test that never called login.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppContext::instance()->setLocale(QString());
    // Errors left by a refused save are cleared on the grouped-item business object, so the next
    // test does not start with them.
    PosBusinessRegistry::instance()->getGroupedItem()->clearErrors();
    TestDatabase::dropCurrent();
}

int TestComponentScreens::storeItem(const QString &kode, const QString &nama, int itemType)
{
    // The item is freed when this function returns; only its id is kept. A failed insert returns
    // -1, which the checks in init catch as not greater than 0.
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(kode, nama, itemType);
    if (!PosBusinessRegistry::instance()->getItem()->insert(item.get()))
        return -1;
    return item->getId();
}

int TestComponentScreens::storeComponent(int parentId, int originalId, int qty)
{
    // The component is written directly in SQL with version 1, and "returning id" makes the new
    // row's id the scalar result.
    return TestDatabase::scalar(
               QStringLiteral("insert into grouped_item (parent_id, original_item_id, jumlah, version) "
                              "values (%1, %2, %3, 1) returning id")
                   .arg(parentId)
                   .arg(originalId)
                   .arg(qty))
        .toInt();
}

int TestComponentScreens::components(const QString &where)
{
    // The condition is appended to the SQL unchanged; the default "true" counts every component
    // row.
    return TestDatabase::scalar(QStringLiteral("select count(*) from grouped_item where ") + where).toInt();
}

void TestComponentScreens::login()
{
    const int item = SecurityFixture::business(QStringLiteral("Item"));
    // grant returns an id, so a result of 0 or less means the permission was not stored.
    QVERIFY(SecurityFixture::grant(m_admin, SecurityFixture::permission(item, 1, QStringLiteral("Update item")),
                                   EntityAccess::ALL)
            > 0);
    QVERIFY(SecurityFixture::grantAll(m_admin, QStringLiteral("Grouped Item"),
                                      {QStringLiteral("Component 0"), QStringLiteral("Component 1"),
                                       QStringLiteral("Component 2")},
                                      EntityAccess::ALL));
    QVERIFY(SecurityFixture::logIn());
    // onComponentsPage needs m_tab, so login must run before it in every test.
    m_tab = TabFixture::open(QStringLiteral("TabItem"));
    QVERIFY(m_tab);
}

void TestComponentScreens::onComponentsPage(const std::function<void(QDialog *, QWidget *)> &step,
                                            const QList<FormDriver::Step> &componentForms)
{
    auto table = m_tab->findChild<QTableView *>(QStringLiteral("tbl"));
    Form::selectRows(table, {QStringLiteral("PKT")});
    FormDriver driver;
    // The first form to open must be the item form. The step runs while that form is open, so the
    // component forms it opens go to the handlers queued after it, in list order.
    driver.onNextForm([step](QDialog *form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Item Form"));
        auto tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Index 1 is the Components page; it must be enabled before it can be shown.
        QVERIFY(tabs->isTabEnabled(1));
        tabs->setCurrentIndex(1);
        // The page's shortcuts work in the active window.
        QVERIFY(Form::activate(form));
        step(form, tabs->widget(1));
        // Cancelling the item form saves nothing from it. Component changes made on the page are
        // checked in the database afterwards.
        Form::press(form, QDialogButtonBox::Cancel);
    });
    for (const FormDriver::Step &componentForm : componentForms) {
        driver.onNextForm([componentForm](QDialog *form) {
            QCOMPARE(form->windowTitle(), QStringLiteral("Subitem Form"));
            componentForm(form);
        });
    }
    Form::shortcut(table, Qt::Key_F2);
    // For example, one component step means two forms must have been handled; a lower count means
    // a form never opened.
    QCOMPARE(driver.formsHandled(), 1 + componentForms.size());
}

void TestComponentScreens::add_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<int>("storedQty");
    // An empty message means the save must succeed; otherwise it is the exact text the error box
    // must show.
    QTest::addColumn<QString>("message"); // empty: stored

    // "2.9" is stored as 2, so the fraction is cut off rather than rounded.
    QTest::newRow("fraction truncated") << QStringLiteral("TLR") << QStringLiteral("2.9") << 2 << QString();
    QTest::newRow("zero") << QStringLiteral("TLR") << QStringLiteral("0") << 0 << QString();
    // 2147483647 is the largest int and is stored as typed. 3000000000 is larger and is refused
    // with the same message as a missing quantity.
    QTest::newRow("largest int") << QStringLiteral("TLR") << QStringLiteral("2147483647") << 2147483647 << QString();
    QTest::newRow("beyond an int") << QStringLiteral("TLR") << QStringLiteral("3000000000") << 0
                                   << QStringLiteral("Enter the qty\r\n");
    // A component needs its quantity: an emptied one is refused, never
    // stored as 0; text that is no number is refused naming the field.
    QTest::newRow("empty") << QString() << QString() << 0 << QStringLiteral("Enter the item code\r\nEnter the qty\r\n");
    QTest::newRow("quantity as text") << QStringLiteral("TLR") << QStringLiteral("abc") << 0
                                      << QStringLiteral("The quantity must be a number; \"abc\" is no number.\r\n");
    QTest::newRow("a menu item is no component")
        << QStringLiteral("TEH") << QStringLiteral("1") << 0 << QStringLiteral("Enter the item code\r\n");
    // BRS is already a component because add stores it before logging in.
    QTest::newRow("already listed") << QStringLiteral("BRS") << QStringLiteral("5") << 0
                                    << QStringLiteral("This item is already in the list, please update it");
}

void TestComponentScreens::add()
{
    QFETCH(QString, kode);
    QFETCH(QString, qty);
    QFETCH(int, storedQty);
    QFETCH(QString, message);
    // Every row starts with rice as the only component, so "already listed" has something to
    // collide with and a refusal leaves a count of 1.
    QVERIFY(storeComponent(m_parent, m_rice, 1) > 0);
    login();

    MessageBoxAnswers answers;
    QStringList listed;
    bool stayedOpen = false;
    QStringList kept;
    onComponentsPage(
        [&](QDialog *, QWidget *page) {
            auto table = page->findChild<QTableView *>(QStringLiteral("tbl"));
            // The code column is read before F12 opens the component form and again after its
            // save. A successful save must therefore add kode after the existing BRS.
            listed = Form::column(table, 1);
            Form::shortcut(table, Qt::Key_F12);
            listed << Form::column(table, 1);
        },
        {[&](QDialog *form) {
            Form::type(form, "txtKode", kode);
            Form::type(form, "txtJumlah", qty);
            Form::press(form, QDialogButtonBox::Save);
            // A refused save must leave the form open with the typed text kept; a successful one
            // closes it.
            stayedOpen = form->isVisible();
            kept << Form::text(form, "txtKode") << Form::text(form, "txtJumlah");
        }});

    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList {kode, qty}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, message);
        // After a refusal, only the rice component stored at the start remains.
        QCOMPARE(components(), 1);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(listed, (QStringList {QStringLiteral("BRS"), QStringLiteral("BRS"), kode}));
    QCOMPARE(components(QStringLiteral("parent_id = %1 and original_item_id = %2 and jumlah = %3")
                            .arg(m_parent)
                            .arg(m_egg)
                            .arg(storedQty)),
             1);
}

void TestComponentScreens::lookupOffersStockItemsOnly()
{
    login();
    MessageBoxAnswers answers;
    QStringList offered;
    QStringList filled;
    onComponentsPage(
        [](QDialog *, QWidget *page) {
            Form::shortcut(page->findChild<QTableView *>(QStringLiteral("tbl")), Qt::Key_F12);
        },
        {[&](QDialog *form) {
            // "e" is in Beras, Telur and Teh Manis; the menu item is not offered.
            Form::type(form, "txtKode", QStringLiteral("e"));
            QTreeWidget *popup = form->findChild<HYXTextBoxExtender *>()->popup();
            QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), PatientWait::Ms);
            for (int row = 0; row < popup->topLevelItemCount(); ++row)
                offered << popup->topLevelItem(row)->text(0);
            // The checks below expect the popup's second row, Return picks it, to be TLR.
            popup->setCurrentItem(popup->topLevelItem(1));
            QTest::keyClick(popup, Qt::Key_Return);
            filled << Form::text(form, "txtKode") << Form::text(form, "txtNama") << Form::text(form, "txtHargaBeli");
            Form::press(form, QDialogButtonBox::Cancel);
        }});
    offered.sort();
    QCOMPARE(offered, (QStringList {QStringLiteral("BRS"), QStringLiteral("TLR")}));
    QCOMPARE(filled.value(0), QStringLiteral("TLR"));
    QCOMPARE(filled.value(1), QStringLiteral("Telur"));
    // Only that the price text contains 12 is checked, so its number format does not matter.
    QVERIFY(filled.value(2).contains(QStringLiteral("12")));
    // The component form was cancelled, so no component row exists.
    QCOMPARE(components(), 0);
}

void TestComponentScreens::changeAndDelete()
{
    const int rice = storeComponent(m_parent, m_rice, 1);
    QVERIFY(storeComponent(m_parent, m_egg, 2) > 0);
    login();
    MessageBoxAnswers answers;
    // A single Yes is queued to answer the confirmation that Delete asks for.
    answers.queue(QMessageBox::Yes);
    QStringList shown;
    onComponentsPage(
        [](QDialog *, QWidget *page) {
            auto table = page->findChild<QTableView *>(QStringLiteral("tbl"));
            Form::selectRows(table, {QStringLiteral("BRS")});
            // F2 on BRS opens the component form that the queued step handles. The step changes
            // the quantity to 4 and saves before TLR is selected and deleted.
            Form::shortcut(table, Qt::Key_F2);
            Form::selectRows(table, {QStringLiteral("TLR")});
            Form::shortcut(table, Qt::Key_Delete);
        },
        {[&](QDialog *form) {
            shown << Form::text(form, "txtKode") << Form::text(form, "txtNama") << Form::text(form, "txtJumlah");
            Form::type(form, "txtJumlah", QStringLiteral("4"));
            Form::press(form, QDialogButtonBox::Save);
        }});
    // The component form first showed BRS's stored code, name and quantity of 1.
    QCOMPARE(shown, (QStringList {QStringLiteral("BRS"), QStringLiteral("Beras"), QStringLiteral("1")}));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select jumlah from grouped_item where id = %1").arg(rice)).toInt(),
             4);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Are you sure you want to delete this sub item: Telur ?"));
    // Only the rice component is left after TLR's was deleted.
    QCOMPARE(components(), 1);
    // The item form was cancelled; the changes stay.
    QCOMPARE(components(QStringLiteral("original_item_id = %1").arg(m_egg)), 0);
}

QTEST_MAIN(TestComponentScreens)
#include "tst_componentscreens.moc"
