/*
 * Drives TabUserAccess, the screen that lists and edits the grants of one user group for one
 * module, against a fresh test database. init creates two groups, three businesses and four
 * permissions, and gives kasir ALL on Add New Order and OWNER on Edit an Order. Each test logs in
 * with a chosen grant on the Update user access permission, opens the tab, picks group and module
 * with the mouse, and lets a FormDriver answer the grant forms that Edit (F2 or btnEdit) opens.
 * Results are read from the table model, the boxes recorded by MessageBoxAnswers and direct SQL,
 * and cleanup tears everything down so the next test starts clean.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuseraccess.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "tabuseraccess.h"
#include "testdatabase.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

// What a person saw on one grant form.
struct SeenForm
{
    // Texts of the form's group, business and permission labels, and the radio that was checked
    // when the step began, empty if none.
    QString group;
    QString business;
    QString permission;
    QString checked;
};

// Returns the object name of the first checked radio among rbNone, rbAll and rbOwner, or an empty
// string when none is checked; all three must exist on the form.
QString checkedGrant(QDialog *dialog)
{
    for (const QString &name : {QStringLiteral("rbNone"), QStringLiteral("rbAll"), QStringLiteral("rbOwner")}) {
        if (dialog->findChild<QRadioButton *>(name)->isChecked())
            return name;
    }
    return QString();
}

// Builds a step that records what the form showed before touching it, then clicks the given radio
// and presses OK. Recording first is what shows the grant the form opened with; a null seen
// records nothing.
FormDriver::Step choose(const QString &radio, QList<SeenForm> *seen = nullptr)
{
    return [radio, seen](QDialog *dialog) {
        if (seen) {
            seen->append({dialog->findChild<QLabel *>(QStringLiteral("lblGroup"))->text(),
                          dialog->findChild<QLabel *>(QStringLiteral("lblBusiness"))->text(),
                          dialog->findChild<QLabel *>(QStringLiteral("lblPermission"))->text(), checkedGrant(dialog)});
        }
        QTest::mouseClick(dialog->findChild<QRadioButton *>(radio), Qt::LeftButton);
        Form::press(dialog, QDialogButtonBox::Ok);
    };
}

FormDriver::Step cancel()
{
    // Pressing Cancel closes the form without storing, so the driver does not count it as left
    // open.
    return [](QDialog *dialog) { Form::press(dialog, QDialogButtonBox::Cancel); };
}

}

class TestAccessScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsGrantsPerGroupAndModule();
    void editInsertsThenUpdatesOneRow();
    void editOpensOneFormPerSelectedRow_data();
    void editOpensOneFormPerSelectedRow();
    void editRefusedWithoutPermission();
    void ownerGrantMayEditOnlyOwnRows();
    void ownGroupNeverRaised_data();
    void ownGroupNeverRaised();
    void failedSaveKeepsFormOpen();
    void editWithoutSelectionDoesNothing();
    void grantsReadOncePerFill();

private:
    void logIn(int userAccessGrant);
    void openTab();
    void chooseGroup(const QString &name);
    void chooseModule(const QString &name);
    void selectPermissionRows(const QStringList &names);
    QString shownCell(const QString &permission, int column) const;
    int grantOf(int permissionId) const;

    // Held by the fixture so cleanup can destroy the screen before the database is dropped.
    std::unique_ptr<TabUserAccess> m_tab;
    // Ids returned by the fixture inserts in init; logIn leaves them unchanged.
    int m_admin = 0;
    int m_kasir = 0;
    int m_add = 0;
    int m_cancel = 0;
    int m_edit = 0;
    // logIn gives this user id 77, the value that the SQL in several tests writes into createdBy
    // to make rows the user's own.
    EntityUser m_user;
};

void TestAccessScreens::initTestCase()
{
    // Registered once for the whole test case, before any test opens the tab.
    registerSecurityModule();
}

void TestAccessScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    m_admin = SecurityFixture::group(QStringLiteral("admin"));
    m_kasir = SecurityFixture::group(QStringLiteral("kasir"));
    const int sales = SecurityFixture::business(QStringLiteral("Sales"));
    SecurityFixture::business(QStringLiteral("Permission"));
    const int userAccess = SecurityFixture::business(QStringLiteral("User Access"));
    m_add = SecurityFixture::permission(sales, 0, QStringLiteral("Add New Order"));
    m_edit = SecurityFixture::permission(sales, 1, QStringLiteral("Edit an Order"));
    m_cancel = SecurityFixture::permission(sales, 3, QStringLiteral("Cancel an Order"));
    SecurityFixture::permission(userAccess, 0, QStringLiteral("Update user access"));
    // A grant id above zero proves the insert worked, since insertRow returns -1 on failure.
    QVERIFY(SecurityFixture::grant(m_kasir, m_add, EntityAccess::ALL) > 0);
    QVERIFY(SecurityFixture::grant(m_kasir, m_edit, EntityAccess::OWNER) > 0);
}

void TestAccessScreens::cleanup()
{
    // The tab goes first, then the logged-in user, the context's memory and the user-access
    // errors, and the database last, so no test sees state left by the one before.
    m_tab.reset();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppBusinessRegistry::instance()->getUserAccess()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestAccessScreens::logIn(int userAccessGrant)
{
    m_user.setId(77);
    AppContext *context = AppContext::instance();
    context->setUser(&m_user);
    // The grant under test: the tab checks this User Access permission before it opens a grant
    // form, and the stored name is what a refusal message quotes after "User Access.".
    context->addAccess(QStringLiteral("User Access"), BusinessUserAccess::UPDATE_USER_ACCESS, userAccessGrant);
    context->setPermissionName(QStringLiteral("User Access0"), QStringLiteral("Update user access"));
}

void TestAccessScreens::openTab()
{
    m_tab = std::make_unique<TabUserAccess>();
    QVERIFY(TabFixture::showActive(m_tab.get()));
}

void TestAccessScreens::chooseGroup(const QString &name)
{
    auto groups = m_tab->findChild<QComboBox *>(QStringLiteral("cbGroup"));
    const int index = groups->findText(name);
    // findText gives -1 for a missing name, which fails the test here.
    QVERIFY(index >= 0);
    groups->setCurrentIndex(index);
}

void TestAccessScreens::chooseModule(const QString &name)
{
    auto modules = m_tab->findChild<QListWidget *>(QStringLiteral("lvBusiness"));
    const QList<QListWidgetItem *> found = modules->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Clicking the centre of the item goes through the view's own mouse handling, as a person
    // choosing the module would.
    QTest::mouseClick(modules->viewport(), Qt::LeftButton, Qt::NoModifier,
                      modules->visualItemRect(found.first()).center());
}

void TestAccessScreens::selectPermissionRows(const QStringList &names)
{
    auto table = m_tab->findChild<QTableView *>(QStringLiteral("tblPermission"));
    QAbstractItemModel *model = table->model();
    for (const QString &name : names) {
        // Searches column 1, the permission name, from row 0 for at most one exact match, and
        // exactly one is required.
        const QModelIndexList found = model->match(model->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Ctrl is held on every click so each name adds to the selection instead of replacing it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          table->visualRect(found.first()).center());
    }
    table->setFocus();
}

QString TestAccessScreens::shownCell(const QString &permission, int column) const
{
    // Column 0 shows the permission id, column 1 its name and column 2 the Access text, as
    // listsGrantsPerGroupAndModule checks.
    QAbstractItemModel *model = m_tab->findChild<QTableView *>(QStringLiteral("tblPermission"))->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == permission)
            return model->index(row, column).data().toString();
    }
    // A missing row gives this text, so a comparison fails and shows why.
    return QStringLiteral("<no row>");
}

int TestAccessScreens::grantOf(int permissionId) const
{
    // Reads kasir's stored grant for the permission; coalesce turns "no row" into 0, so 0 means
    // nothing stored.
    return TestDatabase::scalar(
               QStringLiteral(
                   "select coalesce(max(grant_type), 0) from access where group_id = %1 and permission_id = %2")
                   .arg(m_kasir)
                   .arg(permissionId))
        .toInt();
}

void TestAccessScreens::listsGrantsPerGroupAndModule()
{
    logIn(EntityAccess::ALL);
    openTab();
    auto groups = m_tab->findChild<QComboBox *>(QStringLiteral("cbGroup"));
    // Groups are listed admin then kasir, and each item carries its group id as data.
    QCOMPARE(groups->count(), 2);
    QCOMPARE(groups->itemText(0), QStringLiteral("admin"));
    QCOMPARE(groups->itemData(1).toInt(), m_kasir);
    auto modules = m_tab->findChild<QListWidget *>(QStringLiteral("lvBusiness"));
    QStringList names;
    for (int row = 0; row < modules->count(); ++row)
        names << modules->item(row)->text();
    // Modules are listed in name order.
    QCOMPARE(names, (QStringList {"Permission", "Sales", "User Access"}));

    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    auto table = m_tab->findChild<QTableView *>(QStringLiteral("tblPermission"));
    // All three Sales permissions are listed, including Cancel an Order, which has no grant row
    // and shows NONE.
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Access"));
    QCOMPARE(shownCell(QStringLiteral("Add New Order"), 0), QString::number(m_add));
    QCOMPARE(shownCell(QStringLiteral("Add New Order"), 2), QStringLiteral("ALL"));
    QCOMPARE(shownCell(QStringLiteral("Edit an Order"), 2), QStringLiteral("OWNER"));
    QCOMPARE(shownCell(QStringLiteral("Cancel an Order"), 2), QStringLiteral("NONE"));
    QCOMPARE(m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(), QStringLiteral("3 Items"));

    // The module stays chosen, and the Access column follows the group.
    chooseGroup(QStringLiteral("admin"));
    QCOMPARE(table->model()->rowCount(), 3);
    // admin has no grants in the fixture, so the same row now shows NONE.
    QCOMPARE(shownCell(QStringLiteral("Add New Order"), 2), QStringLiteral("NONE"));

    // A grant stored elsewhere shows after Refresh (F5), still on the same group and module.
    QVERIFY(SecurityFixture::grant(m_admin, m_cancel, EntityAccess::OWNER) > 0);
    // Form::shortcut waits long enough for the button's delayed click, so the table is already
    // refilled here.
    Form::shortcut(m_tab.get(), Qt::Key_F5);
    QCOMPARE(groups->currentText(), QStringLiteral("admin"));
    QCOMPARE(shownCell(QStringLiteral("Cancel an Order"), 2), QStringLiteral("OWNER"));

    chooseModule(QStringLiteral("Permission"));
    // The Permission business has no permissions, so the table empties and the count label
    // follows.
    QCOMPARE(table->model()->rowCount(), 0);
    QCOMPARE(m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(), QStringLiteral("0 Items"));
}

void TestAccessScreens::editInsertsThenUpdatesOneRow()
{
    logIn(EntityAccess::ALL);
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    MessageBoxAnswers boxes;
    QList<SeenForm> seen;

    // Cancel an Order has no grant row yet, so this first edit must insert one.
    selectPermissionRows({QStringLiteral("Cancel an Order")});
    {
        FormDriver script({choose(QStringLiteral("rbNone"), &seen)});
        Form::shortcut(m_tab.get(), Qt::Key_F2);
        QCOMPARE(script.formsOpened(), 1);
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].group, QStringLiteral("kasir"));
    QCOMPARE(seen[0].business, QStringLiteral("Sales"));
    QCOMPARE(seen[0].permission, QStringLiteral("Cancel an Order"));
    // A form for a permission with no row opens with NONE checked.
    QCOMPARE(seen[0].checked, QStringLiteral("rbNone"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access where permission_id = %1").arg(m_cancel))
                 .toInt(),
             1);
    // Accepting NONE still stores a row, so kasir now has an explicit NONE grant for this
    // permission.
    QCOMPARE(grantOf(m_cancel), int(EntityAccess::NONE));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Information);
    QCOMPARE(boxes.last().title, QStringLiteral("Info"));
    QCOMPARE(boxes.last().text, QStringLiteral("The change takes effect when the program is started again."));

    selectPermissionRows({QStringLiteral("Cancel an Order")});
    {
        FormDriver script({choose(QStringLiteral("rbAll"), &seen)});
        Form::shortcut(m_tab.get(), Qt::Key_F2);
        QCOMPARE(script.formsOpened(), 1);
    }
    // The second form opens with the NONE stored by the first edit.
    QCOMPARE(seen[1].checked, QStringLiteral("rbNone"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access where permission_id = %1").arg(m_cancel))
                 .toInt(),
             1);
    QCOMPARE(grantOf(m_cancel), int(EntityAccess::ALL));
    // The second edit updates the same row, raising its version from 1 to 2, instead of inserting
    // another.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from access where permission_id = %1").arg(m_cancel))
                 .toInt(),
             2);
    // The table shows the new grant without a Refresh.
    QCOMPARE(shownCell(QStringLiteral("Cancel an Order"), 2), QStringLiteral("ALL"));
    QCOMPARE(boxes.count(), 2);
}

void TestAccessScreens::editOpensOneFormPerSelectedRow_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("notices");
    QTest::addColumn<QList<int>>("grants");

    // Rows in name order: Add New Order (ALL), Cancel an Order (no row), Edit an Order (OWNER).
    QTest::newRow("accept, cancel, accept")
        << QStringList {"rbOwner", "", "rbAll"} << 1 << QList<int> {EntityAccess::OWNER, 0, EntityAccess::ALL};
    // Cancelling every form leaves all grants as they were and shows no notice; even when two
    // forms store, only one notice appears for the whole edit.
    QTest::newRow("cancel every form") << QStringList {"", "", ""} << 0
                                       << QList<int> {EntityAccess::ALL, 0, EntityAccess::OWNER};
}

void TestAccessScreens::editOpensOneFormPerSelectedRow()
{
    QFETCH(QStringList, answers);
    QFETCH(int, notices);
    QFETCH(QList<int>, grants);

    logIn(EntityAccess::ALL);
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    selectPermissionRows(
        {QStringLiteral("Add New Order"), QStringLiteral("Cancel an Order"), QStringLiteral("Edit an Order")});
    QList<FormDriver::Step> steps;
    QList<SeenForm> seen;
    // Forms open in row order, so the i-th answer goes to the i-th row in name order, and an empty
    // answer cancels that form.
    for (const QString &answer : answers)
        steps << (answer.isEmpty() ? cancel() : choose(answer, &seen));
    MessageBoxAnswers boxes;
    FormDriver script(steps);
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    // One form opens per selected row, and each is closed by its own step.
    QCOMPARE(script.formsOpened(), 3);
    QCOMPARE(script.formsLeftOpen(), 0);
    QCOMPARE(boxes.count(), notices);
    QCOMPARE(grantOf(m_add), grants[0]);
    QCOMPARE(grantOf(m_cancel), grants[1]);
    QCOMPARE(grantOf(m_edit), grants[2]);
    // Only updates happen here; the Cancel an Order form is always cancelled, so no row is added
    // to the fixture's two.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access")).toInt(), 2);
}

void TestAccessScreens::editRefusedWithoutPermission()
{
    logIn(EntityAccess::NONE);
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    selectPermissionRows({QStringLiteral("Cancel an Order")});
    MessageBoxAnswers boxes;
    // A driver with no steps: any form that opened would be counted and cancelled.
    FormDriver script;
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);

    // The refusal comes before any form opens: one critical box naming the missing permission, and
    // nothing stored.
    QCOMPARE(script.formsOpened(), 0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: User Access.Update user access"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access")).toInt(), 2);
}

void TestAccessScreens::ownerGrantMayEditOnlyOwnRows()
{
    logIn(EntityAccess::OWNER);
    // The fixture rows were written by nobody; this one by the user.
    QVERIFY(TestDatabase::exec(
        QStringLiteral(
            "insert into access (group_id, permission_id, grant_type, createdBy, version) values (%1, %2, 3, 77, 1)")
            .arg(m_admin)
            .arg(m_cancel)));
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    selectPermissionRows({QStringLiteral("Add New Order"), QStringLiteral("Cancel an Order")});
    MessageBoxAnswers boxes;
    {
        // Add New Order: someone else's row; Cancel an Order: no row yet,
        // which is nobody's own. Both refused before any form opens.
        FormDriver script;
        Form::shortcut(m_tab.get(), Qt::Key_F2);
        QCOMPARE(script.formsOpened(), 0);
    }
    // One refusal per selected row, both shown before any form opens.
    QCOMPARE(boxes.count(), 2);
    for (const AppMessageBox::Shown &box : boxes.shown()) {
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text,
                 QStringLiteral("You don't have access.\r\nRequired permission: User Access.Update user access"));
    }
    QCOMPARE(grantOf(m_add), int(EntityAccess::ALL));
    // Nothing was stored for kasir's Cancel an Order.
    QCOMPARE(grantOf(m_cancel), 0);

    boxes.clear();
    // In the admin group the Cancel an Order row is the user's own, so its form opens and the new
    // choice is stored.
    chooseGroup(QStringLiteral("admin"));
    selectPermissionRows({QStringLiteral("Cancel an Order")});
    {
        FormDriver script({choose(QStringLiteral("rbOwner"))});
        Form::shortcut(m_tab.get(), Qt::Key_F2);
        QCOMPARE(script.formsOpened(), 1);
    }
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral(
                     "select coalesce(max(grant_type), 0) from access where group_id = %1 and permission_id = %2")
                     .arg(m_admin)
                     .arg(m_cancel))
                 .toInt(),
             int(EntityAccess::OWNER));
}

void TestAccessScreens::ownGroupNeverRaised_data()
{
    QTest::addColumn<int>("userAccessGrant");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("formOpens");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("expected");

    // The user belongs to kasir: Add New Order ALL, Edit an Order OWNER (a
    // row the user created), Cancel an Order no row.
    QTest::newRow("owner grant: own group, no row") << int(EntityAccess::OWNER) << "Cancel an Order"
                                                    << "rbAll" << false << false << 0;
    // OWNER lets the form open on the user's own row, but storing ALL over OWNER would raise the
    // user's own group, so it is refused and the grant stays OWNER.
    QTest::newRow("owner grant: own row of own group raised") << int(EntityAccess::OWNER) << "Edit an Order"
                                                              << "rbAll" << true << false << int(EntityAccess::OWNER);
    // Even with ALL, creating a grant for the user's own group on a missing row counts as raising
    // it: the form opens but nothing is stored.
    QTest::newRow("all grant: own group, no row") << int(EntityAccess::ALL) << "Cancel an Order"
                                                  << "rbOwner" << true << false << 0;
    QTest::newRow("all grant: owner raised to all") << int(EntityAccess::ALL) << "Edit an Order"
                                                    << "rbAll" << true << false << int(EntityAccess::OWNER);
    // Lowering ALL to OWNER in the user's own group is allowed and ends in the Info notice.
    QTest::newRow("all grant: own group lowered") << int(EntityAccess::ALL) << "Add New Order"
                                                  << "rbOwner" << true << true << int(EntityAccess::OWNER);
    QTest::newRow("all grant: own group kept") << int(EntityAccess::ALL) << "Edit an Order"
                                               << "rbOwner" << true << true << int(EntityAccess::OWNER);
}

void TestAccessScreens::ownGroupNeverRaised()
{
    QFETCH(int, userAccessGrant);
    QFETCH(QString, permission);
    QFETCH(QString, choice);
    QFETCH(bool, formOpens);
    QFETCH(bool, stored);
    QFETCH(int, expected);

    EntityUserGroup kasir;
    kasir.setId(m_kasir);
    kasir.setGroupName(QStringLiteral("kasir"));
    m_user.setGroup(&kasir);
    logIn(userAccessGrant);
    m_user.setGroup(nullptr);
    // Marks every kasir row as created by user 77, so an OWNER grant treats them as the user's
    // own.
    QVERIFY(TestDatabase::exec(QStringLiteral("update access set createdBy = 77 where group_id = %1").arg(m_kasir)));
    const QMap<QString, int> ids = {{QStringLiteral("Add New Order"), m_add},
                                    {QStringLiteral("Edit an Order"), m_edit},
                                    {QStringLiteral("Cancel an Order"), m_cancel}};
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    selectPermissionRows({permission});
    MessageBoxAnswers boxes;
    bool stayedOpen = false;
    FormDriver script({[&](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton *>(choice), Qt::LeftButton);
        Form::press(dialog, QDialogButtonBox::Ok);
        // Records whether OK closed the form; if not, Cancel closes it, so formsLeftOpen can still
        // be 0.
        stayedOpen = dialog->isVisible();
        if (stayedOpen)
            Form::press(dialog, QDialogButtonBox::Cancel);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), formOpens ? 1 : 0);
    QCOMPARE(script.formsLeftOpen(), 0);
    QCOMPARE(grantOf(ids.value(permission)), expected);
    // Exactly one box either way: the Info notice after a store or the critical refusal.
    QCOMPARE(boxes.count(), 1);
    if (stored) {
        QCOMPARE(boxes.last().title, QStringLiteral("Info"));
        return;
    }
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    if (formOpens) {
        // A refused store keeps the form open with the choice.
        QVERIFY(stayedOpen);
        // A refused raise keeps the form open and names the own-group rule.
        QCOMPARE(boxes.last().text, QStringLiteral("You can not raise the rights of your own user group."));
    }
}

void TestAccessScreens::failedSaveKeepsFormOpen()
{
    logIn(EntityAccess::ALL);
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    selectPermissionRows({QStringLiteral("Cancel an Order")});
    MessageBoxAnswers boxes;
    bool stayedOpen = false;
    QString keptChoice;
    FormDriver script({[&](QDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("rbOwner")), Qt::LeftButton);
        // The group goes away while the form is open, so the grant cannot be stored.
        TestDatabase::exec(QStringLiteral("delete from access where group_id = %1").arg(m_kasir));
        TestDatabase::exec(QStringLiteral("delete from user_group where id = %1").arg(m_kasir));
        Form::press(dialog, QDialogButtonBox::Ok);
        // A failed store leaves the form visible with the user's choice still checked.
        stayedOpen = dialog->isVisible();
        keptChoice = checkedGrant(dialog);
        Form::press(dialog, QDialogButtonBox::Cancel);
    }});
    Form::shortcut(m_tab.get(), Qt::Key_F2);

    QCOMPARE(script.formsOpened(), 1);
    QVERIFY(stayedOpen);
    QCOMPARE(keptChoice, QStringLiteral("rbOwner"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QVERIFY(!boxes.last().text.isEmpty());
    // Both kasir rows were deleted inside the step, and the failed store added none.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from access")).toInt(), 0);
}

void TestAccessScreens::editWithoutSelectionDoesNothing()
{
    logIn(EntityAccess::ALL);
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    MessageBoxAnswers boxes;
    FormDriver script;
    Form::shortcut(m_tab.get(), Qt::Key_F2);
    QCOMPARE(script.formsOpened(), 0);
    QCOMPARE(boxes.count(), 0);
}

void TestAccessScreens::grantsReadOncePerFill()
{
    logIn(EntityAccess::ALL);
    openTab();
    chooseGroup(QStringLiteral("kasir"));
    chooseModule(QStringLiteral("Sales"));
    auto table = m_tab->findChild<QTableView *>(QStringLiteral("tblPermission"));
    QAbstractItemModel *model = table->model();
    // Counts the children of the context's entity parent, so any entity read and not freed shows
    // up as growth.
    const auto live = [] { return AppContext::instance()->getEntityParent()->children().size(); };
    const int filled = live();

    // Twenty repaints plus direct reads of the Access column must not read the grants again.
    for (int paint = 0; paint < 20; ++paint) {
        table->viewport()->repaint();
        for (int row = 0; row < model->rowCount(); ++row)
            model->index(row, 2).data();
    }
    QCOMPARE(live(), filled);

    // Each refill frees what the one before it read.
    for (int refresh = 0; refresh < 5; ++refresh)
        QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnRefresh")), Qt::LeftButton);
    QCOMPARE(live(), filled);
    // After the refreshes the table still shows the fixture grants, not empty cells.
    QCOMPARE(shownCell(QStringLiteral("Add New Order"), 2), QStringLiteral("ALL"));
    QCOMPARE(shownCell(QStringLiteral("Edit an Order"), 2), QStringLiteral("OWNER"));
    QCOMPARE(shownCell(QStringLiteral("Cancel an Order"), 2), QStringLiteral("NONE"));

    // So does storing a new grant: what the form read for it goes with it.
    selectPermissionRows({QStringLiteral("Cancel an Order")});
    MessageBoxAnswers boxes;
    {
        FormDriver script({choose(QStringLiteral("rbOwner"))});
        Form::shortcut(m_tab.get(), Qt::Key_F2);
        QCOMPARE(script.formsOpened(), 1);
    }
    QCOMPARE(grantOf(m_cancel), int(EntityAccess::OWNER));
    QCOMPARE(shownCell(QStringLiteral("Cancel an Order"), 2), QStringLiteral("OWNER"));
    // After storing, the count is back to what the first fill left.
    QCOMPARE(live(), filled);
}

QTEST_MAIN(TestAccessScreens)
#include "tst_accessscreens.moc"
