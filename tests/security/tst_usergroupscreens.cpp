/*
 * Drives the user group tab through its keyboard shortcuts and dialogs against a fresh database
 * for each test, and checks what it lists, stores and refuses. Each test logs in with a chosen
 * grant on the three user group permissions and then opens the tab. Message boxes are recorded and
 * answered through a MessageBoxAnswers, and dialogs are filled by FormDriver callbacks that are
 * queued before the shortcut that opens them. Results are read back from the table view and
 * straight from the user_group table. init seeds three groups and one user in Admin, and cleanup
 * resets the shared context and registry state and drops the database.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessusergroup.h"
#include "dialogusergroup.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "tabusergroup.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

// Each slot that has a _data partner runs once for every row that partner adds. m_tab is rebuilt
// by openTab in each test and deleted in cleanup.
class TestUserGroupScreens : public QObject
{
    Q_OBJECT

private slots:
    // Registers the security module once for the whole run, before any tab is built.
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void addGroup_data();
    void addGroup();
    void nameTheTableRefuses();
    void renameGroup_data();
    void renameGroup();
    void deleteGroup_data();
    void deleteGroup();
    void accessRefused_data();
    void accessRefused();
    void sortByCreatedDate();

private:
    void loginWithGrant(int grant);
    void openTab();
    static int groupCount(const QString &name);

    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblUserGroup")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    TabUserGroup *m_tab = nullptr;
    int m_admin = -1;
    int m_adminUser = -1;
};

void TestUserGroupScreens::initTestCase()
{
    registerSecurityModule();
}

void TestUserGroupScreens::init()
{
    // Each test gets a fresh database. The three seeded groups give the counts checked below: 3
    // rows before an add and "4 Items" after one.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    // Admin's id is kept because loginWithGrant grants on it. The seeded admin user belongs to
    // Admin, which is why Admin cannot be deleted in deleteGroup.
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    QVERIFY(SecurityFixture::group(QStringLiteral("Kasir")) > 0);
    QVERIFY(SecurityFixture::group(QStringLiteral("Dapur")) > 0);
    // This user's id is later written into createdBy to make a group the logged-in user's own
    // record.
    m_adminUser = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
}

void TestUserGroupScreens::cleanup()
{
    // sortByCreatedDate changes the shared date format. Putting it back here keeps every other
    // test on the default, whatever order the tests run in.
    AppContext::instance()->setDateFormat(QString());
    // The tab is owned by the test. It is deleted before the logged-in user is cleared and the
    // database is dropped.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    // The registry's user group object is shared across tests, so errors left by a refused save
    // are cleared here.
    AppBusinessRegistry::instance()->getUserGroup()->clearErrors();
    TestDatabase::dropCurrent();
}

// Gives the Admin group the same grant on all three user group permissions, then logs in. A
// QVERIFY failing inside this helper only returns from the helper; the failure is recorded, but
// the calling test carries on.
void TestUserGroupScreens::loginWithGrant(int grant)
{
    const QStringList names = {QStringLiteral("Create a new user group"), QStringLiteral("Update user group"),
                               QStringLiteral("Delete user group")};
    QVERIFY(SecurityFixture::grantAll(m_admin, QStringLiteral("User Group"), names, grant));
    QVERIFY(SecurityFixture::logIn());
}

void TestUserGroupScreens::openTab()
{
    // The tab is created without a parent and kept in m_tab so that cleanup can delete it.
    // showActive must succeed before any shortcut is sent to it.
    m_tab = new TabUserGroup;
    QVERIFY(TabFixture::showActive(m_tab));
}

// Compares against the name exactly as passed, spaces included, so " Gudang " is checked with its
// spaces. On a failed query it returns -1, which fails any comparison with a real count.
int TestUserGroupScreens::groupCount(const QString &name)
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("select count(*) from user_group where name = ?"));
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

void TestUserGroupScreens::listAndSearch_data()
{
    // Each row gives the filter to type and the names expected in column 1. With no filter, all
    // three seeded groups appear, sorted by name.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed"); // in the order shown

    QTest::newRow("empty: all, by name") << QString()
                                         << QStringList {QStringLiteral("Admin"), QStringLiteral("Dapur"),
                                                         QStringLiteral("Kasir")};
    // Upper-case "KAS" still finds Kasir, so the search ignores case. The filter "a" below matches
    // all three groups because each name holds an a in some case.
    QTest::newRow("capitals") << QStringLiteral("KAS") << QStringList {QStringLiteral("Kasir")};
    QTest::newRow("part of names") << QStringLiteral(
        "a") << QStringList {QStringLiteral("Admin"), QStringLiteral("Dapur"), QStringLiteral("Kasir")};
    QTest::newRow("nothing matches") << QStringLiteral("zz") << QStringList {};
}

void TestUserGroupScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    // Created before the typing so that it records any message box. The count of zero below shows
    // that a search never raises one.
    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QTest::keyClicks(filterEdit, filter);
    // Return in the filter field applies the search; typing alone is not relied on.
    Form::shortcut(filterEdit, Qt::Key_Return);

    // Column 1 holds the group name. The label reads "%1 Items", for example "1 Items" for the KAS
    // row.
    QCOMPARE(Form::column(table(), 1), listed);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(listed.size()));
    QCOMPARE(answers.count(), 0);
}

void TestUserGroupScreens::addGroup_data()
{
    // An empty messages value means the save should succeed and store the name exactly as typed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored as typed

    QTest::newRow("new name") << QStringLiteral("Gudang") << QString();
    QTest::newRow("spaces kept") << QStringLiteral(" Gudang ") << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("Enter Group Name\r\n");
    // A name in a different case still counts as taken, so the name check ignores case.
    QTest::newRow("existing, other case")
        << QStringLiteral("kASIR") << QStringLiteral("This group name already exists\r\n");
    QTest::newRow("existing, same case") << QStringLiteral("Kasir")
                                         << QStringLiteral("This group name already exists\r\n");
}

void TestUserGroupScreens::addGroup()
{
    QFETCH(QString, typed);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    // The callback runs while the dialog opened by F12 is showing. stayedOpen is read after Save,
    // so a refused save leaves it true.
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtGroupName", typed);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
    });
    // F12 on the table opens the new group dialog. The callback above must be queued before this
    // line.
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    // On refusal, the dialog stays open and exactly one Critical "Error" box shows the messages.
    // The table still holds only the three seeded groups.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from user_group")).toInt(), 3);
        return;
    }
    // On success, the name is stored once with its spaces kept, and the list reloads to four rows.
    QVERIFY(!stayedOpen);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(groupCount(typed), 1);
    QCOMPARE(countText(), QStringLiteral("4 Items"));
    QVERIFY(Form::column(table(), 1).contains(typed));
}

// A name the case-blind lookup misses but the table's UNIQUE refuses: the
// form shows the database's refusal and keeps what was typed.
void TestUserGroupScreens::nameTheTableRefuses()
{
    // The group is inserted first, so the name typed into the form collides with a stored one.
    const QString name = QStringLiteral("\u0130stanbul");
    QVERIFY(SecurityFixture::group(name) > 0);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtGroupName", name);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtGroupName");
    });
    Form::shortcut(table(), Qt::Key_F12);

    // When the server's lower() already matches this name, the form's own check refuses it and the
    // database is never reached. That row is then skipped rather than failed.
    if (answers.count() == 1 && answers.last().text == QStringLiteral("This group name already exists\r\n"))
        QSKIP("this server's lower() matches the name; the form check already refuses it");
    QVERIFY(stayedOpen);
    QCOMPARE(kept, name);
    QCOMPARE(answers.count(), 1);
    // The database refusal arrives as an Information box titled "Error" whose text mentions
    // unique. The typed name stays in the open form, and only the seeded row exists.
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY2(answers.last().text.contains(QStringLiteral("unique"), Qt::CaseInsensitive),
             qPrintable(answers.last().text));
    QCOMPARE(groupCount(name), 1);
}

void TestUserGroupScreens::renameGroup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("messages");

    // Saving a group under its own name passes the check in any case, so the check leaves out the
    // row being edited. "dapur" collides with another group.
    QTest::newRow("own name") << QStringLiteral("Kasir") << QString();
    QTest::newRow("own name, other case") << QStringLiteral("KASIR") << QString();
    QTest::newRow("free name") << QStringLiteral("Kasir Depan") << QString();
    QTest::newRow("another group's name")
        << QStringLiteral("dapur") << QStringLiteral("This group name already exists\r\n");
}

void TestUserGroupScreens::renameGroup()
{
    QFETCH(QString, typed);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    // F2 edits the selected rows, so Kasir must be selected first.
    Form::selectRows(table(), {QStringLiteral("Kasir")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        // Read before typing: the dialog opens showing the stored id and name.
        shownOnOpen << Form::text(form, "lblGroupID") << Form::text(form, "txtGroupName");
        Form::type(form, "txtGroupName", typed);
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    // lower(name) like 'kasir%' finds the row whether it is now Kasir, KASIR or Kasir Depan. A
    // refused rename leaves it as Kasir.
    const QString kasirId =
        TestDatabase::scalar(QStringLiteral("select id from user_group where lower(name) like 'kasir%'")).toString();
    QCOMPARE(shownOnOpen, (QStringList {kasirId, QStringLiteral("Kasir")}));
    if (!messages.isEmpty()) {
        // A refused rename leaves the dialog open and Kasir stored once.
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(groupCount(QStringLiteral("Kasir")), 1);
        return;
    }
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(groupCount(typed), 1);
    QVERIFY(Form::column(table(), 1).contains(typed));
}

void TestUserGroupScreens::deleteGroup_data()
{
    QTest::addColumn<QString>("group");
    // inUse marks a group that still has a user; init puts the admin user in Admin.
    QTest::addColumn<bool>("inUse");

    QTest::newRow("free group") << QStringLiteral("Dapur") << false;
    QTest::newRow("group with users") << QStringLiteral("Admin") << true;
}

void TestUserGroupScreens::deleteGroup()
{
    QFETCH(QString, group);
    QFETCH(bool, inUse);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {group});

    MessageBoxAnswers answers;
    // The queued Yes answers the delete confirmation.
    answers.queue(QMessageBox::Yes);
    Form::shortcut(table(), Qt::Key_Delete);

    QVERIFY(answers.count() >= 1);
    // The confirmation comes first and names the group, for example "Are you sure, you want to
    // delete user group: Dapur?".
    QCOMPARE(answers.shown().first().title, QStringLiteral("Delete"));
    QCOMPARE(answers.shown().first().text,
             QStringLiteral("Are you sure, you want to delete user group: %1?").arg(group));
    // The database refuses to delete Admin. A second, Critical box mentions a foreign key, and the
    // group stays listed.
    if (inUse) {
        QCOMPARE(answers.count(), 2);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QVERIFY2(answers.last().text.contains(QStringLiteral("foreign key"), Qt::CaseInsensitive),
                 qPrintable(answers.last().text));
        QCOMPARE(groupCount(group), 1);
        QVERIFY(Form::column(table(), 1).contains(group));
        return;
    }
    // Deleting a free group shows only the confirmation box, and the list drops from three rows to
    // two.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(groupCount(group), 0);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
}

void TestUserGroupScreens::accessRefused_data()
{
    QTest::addColumn<int>("grant");
    // key indexes the keys array in accessRefused: 0 is F12 (add), 1 is F2 (rename) and 2 is
    // Delete.
    QTest::addColumn<int>("key");
    // ownRecord makes Dapur created by the logged-in admin user, which is what lets an OWNER grant
    // delete it.
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("permissionName");

    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false
                               << QStringLiteral("Create a new user group");
    QTest::newRow("NONE: rename") << int(EntityAccess::NONE) << 1 << false << false
                                  << QStringLiteral("Update user group");
    QTest::newRow("OWNER: rename another's")
        << int(EntityAccess::OWNER) << 1 << false << false << QStringLiteral("Update user group");
    QTest::newRow("OWNER: delete another's")
        << int(EntityAccess::OWNER) << 2 << false << false << QStringLiteral("Delete user group");
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true << QString();
}

void TestUserGroupScreens::accessRefused()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    QFETCH(QString, permissionName);
    // This runs before login and before the tab opens, so the tab loads Dapur with its new
    // createdBy.
    if (ownRecord)
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update user_group set createdBy = %1 where name = 'Dapur'").arg(m_adminUser)));
    loginWithGrant(grant);
    openTab();
    Form::selectRows(table(), {QStringLiteral("Dapur")});

    MessageBoxAnswers answers;
    // The Yes answer and the callback are set up whatever the key. A refused action therefore
    // shows as formsHandled staying at 0 and as the single box being the refusal.
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtGroupName", QStringLiteral("Gudang"));
        Form::press(form, QDialogButtonBox::Save);
    });
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    // Allowed case: the only box is the delete confirmation, and Dapur is gone.
    if (allowed) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Delete"));
        QCOMPARE(groupCount(QStringLiteral("Dapur")), 0);
        return;
    }
    // Refused case: no dialog opens, and one Critical box names the missing permission, for
    // example "...User Group.Delete user group" for a delete. No rows change.
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: User Group.") + permissionName);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from user_group")).toInt(), 3);
    QCOMPARE(groupCount(QStringLiteral("Dapur")), 1);
}

void TestUserGroupScreens::sortByCreatedDate()
{
    // A format the fixed pattern cannot read back: the dates sort by value.
    AppContext::instance()->setDateFormat(QStringLiteral("d MMM yyyy"));
    // Sorted as text, these dates would read "1 Mar 2015", "2 Feb 2016", "31 Jan 2016", which
    // gives Dapur, Admin, Kasir. That matches neither list below, so only a sort by the date
    // itself passes.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update user_group set createdTime = '2016-02-02' where name = 'Admin'")));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update user_group set createdTime = '2016-01-31' where name = 'Kasir'")));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("update user_group set createdTime = '2015-03-01' where name = 'Dapur'")));
    loginWithGrant(EntityAccess::ALL);
    openTab();

    QHeaderView *header = table()->horizontalHeader();
    // The centre of header section 2, the created date column, in header viewport coordinates.
    const QPoint createdDate(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    const QStringList ascending = {QStringLiteral("Dapur"), QStringLiteral("Kasir"), QStringLiteral("Admin")};
    const QStringList descending = {QStringLiteral("Admin"), QStringLiteral("Kasir"), QStringLiteral("Dapur")};
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, createdDate);
    const QStringList first = Form::column(table(), 1);
    // The first click may sort either way; the second click must reverse it.
    QVERIFY2(first == ascending || first == descending, qPrintable(first.join(QLatin1Char(','))));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, createdDate);
    QCOMPARE(Form::column(table(), 1), first == ascending ? descending : ascending);
}

QTEST_MAIN(TestUserGroupScreens)
#include "tst_usergroupscreens.moc"
