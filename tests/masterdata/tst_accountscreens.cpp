/*
 * Drives the account list screen through its keys and forms as a user would, then checks what the
 * bank table holds. init gives every test a fresh database with the security tables, the bank
 * table, an Admin group, an admin user and four accounts (1010, 1020, 4050 and kas) inserted by
 * SQL, so the list starts at 4 Items. Each test logs in with a chosen grant and opens the screen
 * through the tab fixture's factory. Forms are handled by a FormDriver callback, and message boxes
 * are answered and recorded by MessageBoxAnswers. Results are read straight from the table through
 * stored and accountCount.
 */
#include "appcontext.h"
#include "businessbank.h"
#include "datamapperbank.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabbank.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace {
// What a test types into the account form; empty kode or nama fields are typed as empty, while an
// empty type leaves the combo on its current choice.
struct AccountForm
{
    QString kode;
    QString nama;
    QString type; // empty: leave the combo as it is
};
}
// Needed for AccountForm to be a QTest data column; initTestCase also registers it at run time.
Q_DECLARE_METATYPE(AccountForm)

class TestAccountScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void addAccount_data();
    void addAccount();
    void failedInsertKeepsFormOpen();
    void editAccount_data();
    void editAccount();
    void editKeepsTypeTheFormDoesNotOffer();
    void staleEditKeepsFormOpen();
    void deleteAsksForEachByName();
    void accountInUseCannotBeDeleted();
    void goneAccountIsReported();
    void access_data();
    void access();

private:
    void loginWithGrant(int grant);
    void openTab();
    static void fill(QDialog *form, const AccountForm &values);
    static QString stored(const QString &kode, const QString &column);
    static int accountCount();

    // Looked up by object name on each call, so it is only usable after openTab has set m_tab.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Created by openTab and deleted in cleanup, which resets it to null so the next test does not
    // delete the same tab again.
    TabBank *m_tab = nullptr;
    // Id of the Admin group, set in init and given the bank permissions by loginWithGrant.
    int m_admin = -1;
    // Compared with the createdBy and updatedBy columns to show which user a save was recorded
    // under.
    int m_adminUser = -1;
};

void TestAccountScreens::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    qRegisterMetaType<AccountForm>();
}

// createdBy is not among the columns set for the four accounts, so an account counts as the
// admin's own only where access updates it.
void TestAccountScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(PosMapperRegistry::instance()->getBank()->createTable(1));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    m_adminUser = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin,
                                        QStringLiteral("Ani"), QStringLiteral("Wijaya"));
    const QStringList columns = {QStringLiteral("kode"), QStringLiteral("nama"), QStringLiteral("account_type"),
                                 QStringLiteral("active")};
    QVERIFY(SecurityFixture::insertRow(QStringLiteral("bank"), columns,
                                       {QStringLiteral("1010"), QStringLiteral("Cash on Hand"), 1, true})
            > 0);
    QVERIFY(SecurityFixture::insertRow(QStringLiteral("bank"), columns,
                                       {QStringLiteral("1020"), QStringLiteral("Checking Account"), 1, true})
            > 0);
    QVERIFY(SecurityFixture::insertRow(QStringLiteral("bank"), columns,
                                       {QStringLiteral("4050"), QStringLiteral("Sales of Materials"), 4, true})
            > 0);
    QVERIFY(SecurityFixture::insertRow(QStringLiteral("bank"), columns,
                                       {QStringLiteral("kas"), QStringLiteral("Petty cash"), 1, true})
            > 0);
}

void TestAccountScreens::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getBank()->clearErrors();
    TestDatabase::dropCurrent();
}

// Grants the level on all three bank permissions in key order, insert, update, delete, then logs
// in; a failing QVERIFY here returns only from this helper, and the test function goes on.
void TestAccountScreens::loginWithGrant(int grant)
{
    const QStringList names = {QStringLiteral("Insert bank"), QStringLiteral("Update bank"),
                               QStringLiteral("Delete bank")};
    QVERIFY(SecurityFixture::grantAll(m_admin, QStringLiteral("Bank"), names, grant));
    QVERIFY(SecurityFixture::logIn());
}

void TestAccountScreens::openTab()
{
    // The main window makes its screens through the registered factory.
    m_tab = qobject_cast<TabBank *>(TabFixture::open(QStringLiteral("TabBank")));
    QVERIFY(m_tab);
}

// Leaving the type empty keeps the combo's default, which addAccount expects to be Cash.
void TestAccountScreens::fill(QDialog *form, const AccountForm &values)
{
    Form::type(form, "txtKode", values.kode);
    Form::type(form, "txtNama", values.nama);
    if (!values.type.isEmpty())
        Form::choose(form, "ddlType", values.type);
}

// Returns the first column of the first matching row as text; with count(*) as the column, it
// counts the rows that have the code.
QString TestAccountScreens::stored(const QString &kode, const QString &column)
{
    // Both come from the tests themselves.
    return TestDatabase::scalar(QStringLiteral("select %1 from bank where kode = '%2'").arg(column, kode)).toString();
}

int TestAccountScreens::accountCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from bank")).toInt();
}

// Accounts on screen are listed by code in the second column, in the order 1010, 1020, 4050, kas.
void TestAccountScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("empty filter lists all")
        << QString()
        << QStringList {QStringLiteral("1010"), QStringLiteral("1020"), QStringLiteral("4050"), QStringLiteral("kas")};
    // CASH matches the names Cash on Hand and Petty cash regardless of case.
    QTest::newRow("capitals find any case")
        << QStringLiteral("CASH") << QStringList {QStringLiteral("1010"), QStringLiteral("kas")};
    // KAS matches only the code kas; no name contains it.
    QTest::newRow("code or name") << QStringLiteral("KAS") << QStringList {QStringLiteral("kas")};
    QTest::newRow("nothing matches") << QStringLiteral("zz") << QStringList {};
}

// Ctrl+F on the table moves focus to the filter box, and Return runs the search without any
// message box. With an empty filter, column 3 shows type names: type 1 as Cash and type 4 as
// Income.
void TestAccountScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Accounts"));
    QCOMPARE(countText(), QStringLiteral("4 Items"));

    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    Form::shortcut(table(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filterEdit->hasFocus());
    QTest::keyClicks(filterEdit, filter);
    Form::shortcut(filterEdit, Qt::Key_Return);

    QCOMPARE(Form::column(table(), 1), listed);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(listed.size()));
    QCOMPARE(answers.count(), 0);
    if (filter.isEmpty()) {
        QCOMPARE(Form::column(table(), 3),
                 (QStringList {QStringLiteral("Cash"), QStringLiteral("Cash"), QStringLiteral("Income"),
                               QStringLiteral("Cash")}));
        QCOMPARE(table()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Type"));
    }
}

// Type names map to stored numbers: the default Cash is 1, Commissions and Fees Expense is 5 and
// Inventory is 8. Each failed row lists its messages in one text, each ending in CRLF, with the
// code message before the name message.
void TestAccountScreens::addAccount_data()
{
    QTest::addColumn<AccountForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored
    QTest::addColumn<int>("storedType");

    QTest::newRow("valid, default type") << AccountForm {QStringLiteral("1030"), QStringLiteral("Bank BCA"), QString()}
                                         << QString() << 1;
    QTest::newRow("valid, chosen type") << AccountForm {QStringLiteral("6650"), QStringLiteral("Commissions"),
                                                        QStringLiteral("Commissions and Fees Expense")}
                                        << QString() << 5;
    QTest::newRow("quote in the name") << AccountForm {QStringLiteral("1031"), QStringLiteral("Kas 'besar'"),
                                                       QStringLiteral("Inventory")}
                                       << QString() << 8;
    QTest::newRow("everything empty") << AccountForm {}
                                      << QStringLiteral("Enter the account code\r\nEnter the account name\r\n") << 0;
    // The stored code is kas, so the form's own check finds KAS taken regardless of case, although
    // the database would accept it.
    QTest::newRow("code of another account in another case")
        << AccountForm {QStringLiteral("KAS"), QStringLiteral("Kas"), QString()}
        << QStringLiteral("The code you entered is already in use please use another code\r\n") << 0;
    QTest::newRow("taken code and no name")
        << AccountForm {QStringLiteral("1010"), QString(), QString()}
        << QStringLiteral("The code you entered is already in use please use another code\r\n"
                          "Enter the account name\r\n")
        << 0;
}

// F12 opens the form, and the driver runs the callback on it: it records the title, the empty id
// label and the default type, fills the fields and presses OK. On refusal the form stays open with
// the typed text, one critical Error box lists all messages, and nothing is stored. On success the
// form closes, the account is stored as active with createdBy set to the admin user, and the list
// refreshes to 5 Items.
void TestAccountScreens::addAccount()
{
    QFETCH(AccountForm, typed);
    QFETCH(QString, messages);
    QFETCH(int, storedType);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        shownOnOpen << form->windowTitle() << Form::text(form, "lblID")
                    << form->findChild<QComboBox *>(QStringLiteral("ddlType"))->currentText();
        fill(form, typed);
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shownOnOpen, (QStringList {QStringLiteral("Account Form"), QString(), QStringLiteral("Cash")}));
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList {typed.kode, typed.nama}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(accountCount(), 4);
        return;
    }
    // The last message text goes into the failure report, so a form that stayed open shows why.
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(accountCount(), 5);
    QCOMPARE(stored(typed.kode, QStringLiteral("nama")), typed.nama);
    QCOMPARE(stored(typed.kode, QStringLiteral("account_type")).toInt(), storedType);
    QCOMPARE(stored(typed.kode, QStringLiteral("active")), QStringLiteral("true"));
    QCOMPARE(stored(typed.kode, QStringLiteral("createdBy")).toInt(), m_adminUser);
    QCOMPARE(countText(), QStringLiteral("5 Items"));
    QVERIFY(Form::column(table(), 1).contains(typed.kode));
}

// A refusal by the database, unlike the form's own checks, is shown as an Information box titled
// Error; the form stays open with the typed values, and the count stays at 4.
void TestAccountScreens::failedInsertKeepsFormOpen()
{
    // The form takes a code of 20 characters; this database refuses it.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("alter table bank add constraint no_long_code check (length(kode) < 20)")));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    const QString tooLong(20, QLatin1Char('7'));

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        fill(form, {tooLong, QStringLiteral("Long code"), QString()});
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
    });
    Form::shortcut(table(), Qt::Key_F12);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {tooLong, QStringLiteral("Long code")}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY(!answers.last().text.isEmpty());
    QCOMPARE(accountCount(), 4);
}

void TestAccountScreens::editAccount_data()
{
    QTest::addColumn<QString>("newKode");
    QTest::addColumn<QString>("messages");

    // Keeping the account's own code is no clash with itself.
    QTest::newRow("own code kept") << QStringLiteral("1020") << QString();
    QTest::newRow("new free code") << QStringLiteral("1021") << QString();
    QTest::newRow("code of another account")
        << QStringLiteral("1010")
        << QStringLiteral("The code you entered is already in use please use another code\r\n");
}

// The edit form shows 1020's id, code, name and type Cash. Changing to 1010, another account's
// code, is refused, with the form left open and the name unchanged. On success the row keeps its
// id under the new code, Account Receivable is stored as 3, and updatedBy is the admin user.
void TestAccountScreens::editAccount()
{
    QFETCH(QString, newKode);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("1020")});
    const QString id = stored(QStringLiteral("1020"), QStringLiteral("id"));

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        shownOnOpen << Form::text(form, "lblID") << Form::text(form, "txtKode") << Form::text(form, "txtNama")
                    << form->findChild<QComboBox *>(QStringLiteral("ddlType"))->currentText();
        Form::type(form, "txtKode", newKode);
        Form::type(form, "txtNama", QStringLiteral("Bank Mandiri"));
        Form::choose(form, "ddlType", QStringLiteral("Account Receivable"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    // A double click on a row edits it, as F2 does.
    const QModelIndex row = table()->model()->index(table()->currentIndex().row(), 1);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, table()->visualRect(row).center());
    QVERIFY(Form::waitForClicks());

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(shownOnOpen,
             (QStringList {id, QStringLiteral("1020"), QStringLiteral("Checking Account"), QStringLiteral("Cash")}));
    if (!messages.isEmpty()) {
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(stored(QStringLiteral("1020"), QStringLiteral("nama")), QStringLiteral("Checking Account"));
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(stored(newKode, QStringLiteral("id")), id);
    QCOMPARE(stored(newKode, QStringLiteral("nama")), QStringLiteral("Bank Mandiri"));
    QCOMPARE(stored(newKode, QStringLiteral("account_type")).toInt(), 3);
    QCOMPARE(stored(newKode, QStringLiteral("updatedBy")).toInt(), m_adminUser);
    QVERIFY(Form::column(table(), 2).contains(QStringLiteral("Bank Mandiri")));
    QCOMPARE(accountCount(), 4);
}

// Account 4050 has type 4, shown as Income; after a save that changes only the name, the type is
// still 4.
void TestAccountScreens::editKeepsTypeTheFormDoesNotOffer()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("4050")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QString typeShown;
    driver.onNextForm([&](QDialog *form) {
        typeShown = form->findChild<QComboBox *>(QStringLiteral("ddlType"))->currentText();
        Form::type(form, "txtNama", QStringLiteral("Sales"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(typeShown, QStringLiteral("Income"));
    QCOMPARE(stored(QStringLiteral("4050"), QStringLiteral("nama")), QStringLiteral("Sales"));
    QCOMPARE(stored(QStringLiteral("4050"), QStringLiteral("account_type")).toInt(), 4);
    QCOMPARE(answers.count(), 0);
}

// The SQL update raises the version between opening and saving, so the form's save is refused: one
// critical Error box is shown, the form stays open with the typed name, and the table keeps the
// other session's Lain.
void TestAccountScreens::staleEditKeepsFormOpen()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("1020")});

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtNama", QStringLiteral("Bank Mandiri"));
        // Another session saves the same account meanwhile.
        TestDatabase::exec(QStringLiteral("update bank set nama = 'Lain', version = version + 1 where kode = '1020'"));
        Form::press(form, QDialogButtonBox::Ok);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtNama");
    });
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {QStringLiteral("1020"), QStringLiteral("Bank Mandiri")}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY(!answers.last().text.isEmpty());
    QCOMPARE(stored(QStringLiteral("1020"), QStringLiteral("nama")), QStringLiteral("Lain"));
}

// Each selected account gets its own Yes/No question naming it. The queued Yes deletes one and No
// keeps the other; the test does not rely on which comes first, so it sorts the texts and checks
// that exactly one of the two is gone.
void TestAccountScreens::deleteAsksForEachByName()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("1020"), QStringLiteral("kas")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 2);
    QStringList asked;
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.title, QStringLiteral("Delete"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        asked << box.text;
    }
    asked.sort();
    QCOMPARE(asked,
             (QStringList {QStringLiteral("Are you sure you want to delete this account: Checking Account ?"),
                           QStringLiteral("Are you sure you want to delete this account: Petty cash ?")}));
    QCOMPARE(accountCount(), 3);
    QCOMPARE(countText(), QStringLiteral("3 Items"));
    const bool checkingGone = stored(QStringLiteral("1020"), QStringLiteral("count(*)")).toInt() == 0;
    const bool kasGone = stored(QStringLiteral("kas"), QStringLiteral("count(*)")).toInt() == 0;
    QVERIFY(checkingGone != kasGone);
}

// The queued answers are Yes for 1010, Ok for the error box about 1010 and Yes for 1020, so the
// second box shown is the refusal. The failed delete does not stop the rest of the selection, and
// 1020 is still removed.
void TestAccountScreens::accountInUseCannotBeDeleted()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("create table journal (id serial primary key, "
                                              "account varchar(20) references bank(kode))")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into journal (account) values ('1010')")));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("1010"), QStringLiteral("1020")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::Ok);
    answers.queue(QMessageBox::Yes);
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 3);
    const AppMessageBox::Shown refused = answers.shown().at(1);
    QCOMPARE(refused.icon, QMessageBox::Critical);
    QCOMPARE(refused.title, QStringLiteral("Error"));
    QVERIFY(refused.text.contains(QStringLiteral("foreign key"), Qt::CaseInsensitive));
    QCOMPARE(stored(QStringLiteral("1010"), QStringLiteral("count(*)")).toInt(), 1);
    QCOMPARE(stored(QStringLiteral("1020"), QStringLiteral("count(*)")).toInt(), 0);
    QCOMPARE(Form::column(table(), 1),
             (QStringList {QStringLiteral("1010"), QStringLiteral("4050"), QStringLiteral("kas")}));
}

// The row is deleted by SQL after it was selected. F2 then shows one box and no form, and Delete
// reports the missing id as an Information box titled Error.
void TestAccountScreens::goneAccountIsReported()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("1020")});
    const QString id = stored(QStringLiteral("1020"), QStringLiteral("id"));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from bank where kode = '1020'")));

    MessageBoxAnswers answers;
    FormDriver driver;
    Form::shortcut(table(), Qt::Key_F2);
    QCOMPARE(driver.formsHandled() + driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 1);
    answers.clear();
    // Delete reloads the list after its last id, so the gone row disappears.
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Can not find entity with id: ") + id);
    QCOMPARE(countText(), QStringLiteral("3 Items"));
}

// key indexes the keys F12, F2 and Delete, and matches the permission keys 0 insert, 1 update and
// 2 delete; OWNER allows adding, but edits and deletes only on the user's own records.
void TestAccountScreens::access_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ownRecord"); // the logged-in user created account 1020
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("permissionName");

    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false << QStringLiteral("Insert bank");
    QTest::newRow("NONE: edit") << int(EntityAccess::NONE) << 1 << false << false << QStringLiteral("Update bank");
    QTest::newRow("NONE: delete") << int(EntityAccess::NONE) << 2 << false << false << QStringLiteral("Delete bank");
    QTest::newRow("OWNER: add") << int(EntityAccess::OWNER) << 0 << false << true << QString();
    QTest::newRow("OWNER: edit another's")
        << int(EntityAccess::OWNER) << 1 << false << false << QStringLiteral("Update bank");
    QTest::newRow("OWNER: delete another's")
        << int(EntityAccess::OWNER) << 2 << false << false << QStringLiteral("Delete bank");
    QTest::newRow("OWNER: edit own") << int(EntityAccess::OWNER) << 1 << true << true << QString();
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true << QString();
}

// When the record is the admin's own, createdBy of 1020 is set before login. When allowed, exactly
// one of a form or a confirmation is handled: key 0 adds a fifth account named Changed, key 1
// renames 1020 and key 2 deletes it. When refused, no form opens, one critical box names Bank.
// followed by the permission, and nothing changes.
void TestAccountScreens::access()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    QFETCH(QString, permissionName);
    if (ownRecord)
        QVERIFY(
            TestDatabase::exec(QStringLiteral("update bank set createdBy = %1 where kode = '1020'").arg(m_adminUser)));
    loginWithGrant(grant);
    openTab();
    Form::selectRows(table(), {QStringLiteral("1020")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        if (key == 0)
            Form::type(form, "txtKode", QStringLiteral("1099"));
        Form::type(form, "txtNama", QStringLiteral("Changed"));
        Form::press(form, QDialogButtonBox::Ok);
    });
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        QCOMPARE(driver.formsHandled() + answers.count(), 1);
        // Counts rows named Changed: one after an add or an edit, none after a delete.
        const QString changed =
            TestDatabase::scalar(QStringLiteral("select count(*) from bank where nama = 'Changed'")).toString();
        QCOMPARE(changed.toInt(), key == 2 ? 0 : 1);
        QCOMPARE(accountCount(), key == 0 ? 5 : key == 2 ? 3 : 4);
        return;
    }
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: Bank.") + permissionName);
    QCOMPARE(accountCount(), 4);
    QCOMPARE(stored(QStringLiteral("1020"), QStringLiteral("nama")), QStringLiteral("Checking Account"));
}

QTEST_MAIN(TestAccountScreens)
#include "tst_accountscreens.moc"
