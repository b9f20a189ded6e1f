/*
 * Drives the restaurant table screen the way a user would: each test logs in at a chosen grant
 * level, opens the TabMeja tab through the tab registry, types, presses keys and buttons, then
 * checks the database, the list and its count label. Forms are handled by callbacks queued on a
 * FormDriver that run when the next dialog appears, and message boxes are recorded and answered
 * from a reply queue by MessageBoxAnswers. init recreates the database with security tables, the
 * meja table, an Admin group with one admin user and rows m1, m2 and t3 at version 1.
 */
#include "appcontext.h"
#include "businessmeja.h"
#include "datamappermeja.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

class TestRestaurantTableScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void addTable_data();
    void addTable();
    void failedInsertKeepsFormOpen();
    void editTable_data();
    void editTable();
    void editSeveralOneAfterAnother();
    void staleEditKeepsFormOpen();
    void vanishedRowIsReported();
    void deleteAsksForEachAndReloadsOnce();
    void tableInUseIsNotDeleted();
    void accessChecked_data();
    void accessChecked();

private:
    void loginWithGrant(int grant);
    void openTab();
    static QString storedName(const QString &kode);
    static int tableCount();

    // Both look up widgets inside the open tab by object name, so they are only usable after
    // openTab has set m_tab.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMeja")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Created by openTab and deleted in cleanup.
    HYXTab *m_tab = nullptr;
    // Ids of the Admin group and its admin user, filled in by init; -1 until then.
    int m_admin = -1;
    int m_adminUser = -1;
};

void TestRestaurantTableScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestRestaurantTableScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(KovarMapperRegistry::instance()->getMeja()->createTable(1));
    // Grants given in loginWithGrant go to this group.
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    m_adminUser = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
    // Raw SQL sets version 1 and no createdBy, so these rows are not the admin's own records
    // unless a test sets createdBy, and the first saved edit brings the version to 2.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values "
                                              "('m1', 'Table 1', 1), ('m2', 'Table 2', 1), ('t3', 'Terrace', 1)")));
}

void TestRestaurantTableScreens::cleanup()
{
    // The tab is deleted first, before the logged-in user, application memory, business errors and
    // database are cleared.
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    KovarBusinessRegistry::instance()->getTable()->clearErrors();
    TestDatabase::dropCurrent();
}

// Gives the Admin group the three table permissions at one grant level, such as EntityAccess::ALL,
// OWNER or NONE, then logs in; each test calls this before openTab.
void TestRestaurantTableScreens::loginWithGrant(int grant)
{
    const QStringList names = {QStringLiteral("Add table"), QStringLiteral("Update table"),
                               QStringLiteral("Delete table")};
    QVERIFY(SecurityFixture::grantAll(m_admin, QStringLiteral("Table"), names, grant));
    QVERIFY(SecurityFixture::logIn());
}

// The way the main window opens it: through the tab registry.
void TestRestaurantTableScreens::openTab()
{
    m_tab = TabFixture::open(QStringLiteral("TabMeja"));
    QVERIFY(m_tab);
}

QString TestRestaurantTableScreens::storedName(const QString &kode)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("select nama from meja where kode = ?"));
    query.addBindValue(kode);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

int TestRestaurantTableScreens::tableCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from meja")).toInt();
}

void TestRestaurantTableScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("empty lists all") << QString()
                                     << QStringList {QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("t3")};
    // The screen search ignores case: a filter in capitals still finds lower-case names and codes.
    QTest::newRow("name in capitals") << QStringLiteral("TABLE")
                                      << QStringList {QStringLiteral("m1"), QStringLiteral("m2")};
    QTest::newRow("code in capitals") << QStringLiteral("T3") << QStringList {QStringLiteral("t3")};
    QTest::newRow("nothing") << QStringLiteral("zz") << QStringList {};
}

void TestRestaurantTableScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Tables"));
    // Before any search the tab already lists all three seeded rows.
    QCOMPARE(countText(), QStringLiteral("3 Items"));

    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    // Typing fills the filter and Return runs the search; an empty filter simply lists every row.
    QTest::keyClicks(filterEdit, filter);
    Form::shortcut(filterEdit, Qt::Key_Return);

    // Column 1 holds the codes; they are sorted because the order on screen is not what is
    // checked.
    QStringList shown = Form::column(table(), 1);
    shown.sort();
    QCOMPARE(shown, codes);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(codes.size()));
    // Searching raises no message box, even when nothing matches.
    QCOMPARE(answers.count(), 0);
}

void TestRestaurantTableScreens::addTable_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("messages"); // empty: stored

    QTest::newRow("valid") << QStringLiteral("m4") << QStringLiteral("Table 4") << QString();
    // A name of one space passes the filled-in check and is stored as typed.
    QTest::newRow("blank name counts as filled") << QStringLiteral("m4") << QStringLiteral(" ") << QString();
    // Every failed check is gathered into one message, code first then name, each line ending in
    // CRLF.
    QTest::newRow("both empty") << QString() << QString()
                                << QStringLiteral("Enter the table code\r\nEnter the table name\r\n");
    // M1 clashes with the stored m1 because codes are compared regardless of case.
    QTest::newRow("code of another in capitals")
        << QStringLiteral("M1") << QStringLiteral("Table 4")
        << QStringLiteral("This table code is already in use please use another code\r\n");
    QTest::newRow("taken code, no name")
        << QStringLiteral("t3") << QString()
        << QStringLiteral("This table code is already in use please use another code\r\nEnter the table name\r\n");
}

void TestRestaurantTableScreens::addTable()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString title;
    QString keptCode;
    QString shownId;
    // The callback runs when the add form opens; state is read right after pressing OK, so
    // stayedOpen tells whether the save was refused.
    driver.onNextForm([&](QDialog *form) {
        title = form->windowTitle();
        shownId = Form::text(form, "lblMejaID");
        Form::type(form, "txtKode", kode);
        Form::type(form, "txtNama", nama);
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        keptCode = Form::text(form, "txtKode");
    });
    // F12 on the list opens the add form.
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(title, QStringLiteral("Table Form"));
    // A new record shows no id.
    QCOMPARE(shownId, QString());
    // On refusal one Critical box titled Error shows all messages, the form keeps the typed code
    // and nothing is stored.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(keptCode, kode);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(tableCount(), 3);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(storedName(kode), nama);
    // createdBy is the logged-in admin user; the query names m4 because every row that reaches
    // this point uses that code.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select createdBy from meja where kode = 'm4'")).toInt(), m_adminUser);
    // The list and its count label are reloaded after the save.
    QCOMPARE(countText(), QStringLiteral("4 Items"));
    QVERIFY(Form::column(table(), 1).contains(kode));
}

void TestRestaurantTableScreens::failedInsertKeepsFormOpen()
{
    // The form takes a code of 20 characters; this database refuses it.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("alter table meja add constraint no_long_code check (length(kode) < 20)")));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    // Twenty characters, so the length(kode) < 20 check added above refuses it.
    const QString longCode(20, QLatin1Char('x'));

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    // Two presses on one form: the first is refused by the database, the second, after the code is
    // corrected, saves.
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtKode", longCode);
        Form::type(form, "txtNama", QStringLiteral("Garden"));
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
        // Corrected, the same form saves.
        Form::type(form, "txtKode", QStringLiteral("g1"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    Form::shortcut(table(), Qt::Key_F12);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {longCode, QStringLiteral("Garden")}));
    // No form is left open once the corrected save succeeds.
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    // A database refusal shows as an Information box titled Error, unlike the Critical box for
    // form checks, and its text still ends with CRLF.
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY(answers.last().text.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(storedName(QStringLiteral("g1")), QStringLiteral("Garden"));
    QCOMPARE(tableCount(), 4);
    QCOMPARE(countText(), QStringLiteral("4 Items"));
}

void TestRestaurantTableScreens::editTable_data()
{
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("messages");

    // Keeping its own code, in either case, is not a clash; only another row's code is.
    QTest::newRow("keeps its own code") << QStringLiteral("m1") << QString();
    QTest::newRow("own code in capitals") << QStringLiteral("M1") << QString();
    QTest::newRow("free code") << QStringLiteral("m9") << QString();
    QTest::newRow("another's code") << QStringLiteral("m2")
                                    << QStringLiteral("This table code is already in use please use another code\r\n");
}

void TestRestaurantTableScreens::editTable()
{
    QFETCH(QString, newCode);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    // Selects the m1 row by its code so F2 opens the edit form for it.
    Form::selectRows(table(), {QStringLiteral("m1")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        shownOnOpen << Form::text(form, "lblMejaID") << Form::text(form, "txtKode") << Form::text(form, "txtNama");
        Form::type(form, "txtKode", newCode);
        Form::type(form, "txtNama", QStringLiteral("Window table"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    // The id is looked up by either name because the edit may or may not have renamed the row.
    const QString id =
        TestDatabase::scalar(QStringLiteral("select id from meja where nama in ('Table 1', 'Window table')"))
            .toString();
    // The form opens showing the stored id, code and name.
    QCOMPARE(shownOnOpen, (QStringList {id, QStringLiteral("m1"), QStringLiteral("Table 1")}));
    if (!messages.isEmpty()) {
        // A refused edit leaves the form open and the stored name untouched.
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(storedName(QStringLiteral("m1")), QStringLiteral("Table 1"));
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(storedName(newCode), QStringLiteral("Window table"));
    // A saved edit raises the version from 1 to 2.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from meja where id = %1").arg(id)).toInt(), 2);
    // Column 2 holds the names, and the list shows the new one.
    QVERIFY(Form::column(table(), 2).contains(QStringLiteral("Window table")));
    QCOMPARE(tableCount(), 3);
}

void TestRestaurantTableScreens::editSeveralOneAfterAnother()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("m1"), QStringLiteral("t3")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList opened;
    // One callback is queued per selected row; each renames its row after the code shown in its
    // form.
    for (int i = 0; i < 2; ++i) {
        driver.onNextForm([&](QDialog *form) {
            opened << Form::text(form, "txtKode");
            Form::type(form, "txtNama", Form::text(form, "txtKode") + QStringLiteral(" renamed"));
            Form::press(form, QDialogButtonBox::Ok);
        });
    }
    // The Edit button opens a form for each selected row, one after another.
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);

    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(driver.formsLeftOpen(), 0);
    // Which row opens first is not checked, so the codes are sorted.
    opened.sort();
    QCOMPARE(opened, (QStringList {QStringLiteral("m1"), QStringLiteral("t3")}));
    QCOMPARE(storedName(QStringLiteral("m1")), QStringLiteral("m1 renamed"));
    QCOMPARE(storedName(QStringLiteral("t3")), QStringLiteral("t3 renamed"));
    QCOMPARE(answers.count(), 0);
}

void TestRestaurantTableScreens::staleEditKeepsFormOpen()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("m2")});

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtNama", QStringLiteral("Corner"));
        // Another session saves the same table meanwhile.
        TestDatabase::exec(QStringLiteral("update meja set nama = 'Balcony', version = version + 1 where kode = 'm2'"));
        // The other session has already raised the version, so this save is refused with a message
        // that the record has been updated.
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtNama");
    });
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY(stayedOpen);
    // The form keeps the user's typed name, while the database keeps the other session's Balcony.
    QCOMPARE(kept, QStringLiteral("Corner"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY2(answers.last().text.contains(QStringLiteral("has been updated")), qPrintable(answers.last().text));
    QCOMPARE(storedName(QStringLiteral("m2")), QStringLiteral("Balcony"));
    // The list was reloaded after the form closed.
    QVERIFY(Form::column(table(), 2).contains(QStringLiteral("Balcony")));
}

void TestRestaurantTableScreens::vanishedRowIsReported()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("t3")});
    // The id is read before the row is deleted so the expected message can name it.
    const int id = TestDatabase::scalar(QStringLiteral("select id from meja where kode = 't3'")).toInt();
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from meja where kode = 't3'")));

    MessageBoxAnswers answers;
    FormDriver driver;
    Form::shortcut(table(), Qt::Key_F2);

    // No form opens for a row that no longer exists; one Information box reports its id instead.
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Can not find entity with id: %1").arg(id));
}

void TestRestaurantTableScreens::deleteAsksForEachAndReloadsOnce()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("m1"), QStringLiteral("t3")});

    MessageBoxAnswers answers;
    // Replies are used in order: Yes to the first confirmation, No to the second.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    Form::shortcut(table(), Qt::Key_Delete);

    // One Question box appears per selected row, each offering Yes and No.
    QCOMPARE(answers.count(), 2);
    const QString prefix = QStringLiteral("Are you sure you want to delete this table: ");
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.title, QStringLiteral("Delete"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(box.text.startsWith(prefix));
        QVERIFY(box.text.endsWith(QStringLiteral(" ?")));
    }
    // Each name is cut out of its question by dropping the prefix and the trailing space and
    // question mark; the row answered Yes is gone and the other remains.
    const QString deleted = answers.shown().at(0).text.mid(prefix.size()).chopped(2);
    const QString kept = answers.shown().at(1).text.mid(prefix.size()).chopped(2);
    // Which row is asked about first is not fixed, so the two names are compared as a set.
    QCOMPARE(QSet<QString>({deleted, kept}), QSet<QString>({QStringLiteral("Table 1"), QStringLiteral("Terrace")}));
    QCOMPARE(tableCount(), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from meja where nama = '%1'").arg(kept)).toInt(), 1);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
    QVERIFY(!Form::column(table(), 2).contains(deleted));
}

void TestRestaurantTableScreens::tableInUseIsNotDeleted()
{
    // A dine_order row referencing m2 puts m2 in use.
    QVERIFY(TestDatabase::exec(QStringLiteral("create table dine_order (id serial primary key, "
                                              "meja_id integer references meja(id))")));
    QVERIFY(
        TestDatabase::exec(QStringLiteral("insert into dine_order (meja_id) select id from meja where kode = 'm2'")));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("m2")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    Form::shortcut(table(), Qt::Key_Delete);

    // Two boxes are shown: the confirmation answered Yes, then a Critical error naming dine_order;
    // the row and the count label stay unchanged.
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY2(answers.last().text.contains(QStringLiteral("dine_order")), qPrintable(answers.last().text));
    QCOMPARE(storedName(QStringLiteral("m2")), QStringLiteral("Table 2"));
    QCOMPARE(countText(), QStringLiteral("3 Items"));
}

void TestRestaurantTableScreens::accessChecked_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<int>("key");
    // ownRecord makes m1 the admin user's own record, allowed says whether the action goes
    // through, and permissionName is the permission named when it does not.
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("permissionName");

    // key indexes the shortcut list in accessChecked: 0 is F12 add, 1 is F2 edit, 2 is Delete.
    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false << QStringLiteral("Add table");
    QTest::newRow("NONE: edit") << int(EntityAccess::NONE) << 1 << false << false << QStringLiteral("Update table");
    QTest::newRow("NONE: delete") << int(EntityAccess::NONE) << 2 << false << false << QStringLiteral("Delete table");
    // OWNER may add, but may edit or delete only rows whose createdBy is the logged-in admin user.
    QTest::newRow("OWNER: add") << int(EntityAccess::OWNER) << 0 << false << true << QString();
    QTest::newRow("OWNER: edit another's")
        << int(EntityAccess::OWNER) << 1 << false << false << QStringLiteral("Update table");
    QTest::newRow("OWNER: delete another's")
        << int(EntityAccess::OWNER) << 2 << false << false << QStringLiteral("Delete table");
    QTest::newRow("OWNER: edit own") << int(EntityAccess::OWNER) << 1 << true << true << QString();
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true << QString();
}

void TestRestaurantTableScreens::accessChecked()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    QFETCH(QString, permissionName);
    // Marks m1 as created by the admin user, so OWNER checks on it pass.
    if (ownRecord)
        QVERIFY(
            TestDatabase::exec(QStringLiteral("update meja set createdBy = %1 where kode = 'm1'").arg(m_adminUser)));
    loginWithGrant(grant);
    openTab();
    Form::selectRows(table(), {QStringLiteral("m1")});

    MessageBoxAnswers answers;
    // Both a Yes for the delete confirmation and a form callback for add or edit are prepared;
    // only the one the chosen key triggers is used.
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtKode", QStringLiteral("m5"));
        Form::type(form, "txtNama", QStringLiteral("Changed"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        // An allowed action shows exactly one form or one confirmation. m1 still exists after an
        // add, but is gone after an edit, which renames it to m5, or after a delete.
        QCOMPARE(driver.formsHandled() + answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from meja where kode = 'm1'")).toInt(),
                 key == 0 ? 1 : 0);
        return;
    }
    // A refused action opens no form, shows one Critical box naming the permission, such as
    // Table.Update table for an edit, and changes no row.
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: Table.") + permissionName);
    QCOMPARE(tableCount(), 3);
    QCOMPARE(storedName(QStringLiteral("m1")), QStringLiteral("Table 1"));
}

QTEST_MAIN(TestRestaurantTableScreens)
#include "tst_restauranttablescreens.moc"
