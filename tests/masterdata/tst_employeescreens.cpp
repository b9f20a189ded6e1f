/*
 * Drives the employee list tab end to end against a fresh database for each test. Each test logs
 * in with a chosen grant level and opens the tab through the tab registry. It then acts on the tab
 * with keys, shortcuts and mouse clicks, while FormDriver handles the employee dialog that opens
 * and MessageBoxAnswers records, and can pre-answer, the message boxes shown. Results are checked
 * in three places: what the dialog and boxes showed, the rows stored in the employee table, and
 * the tab's grid and item-count label afterwards. init seeds three employees (w1, w2, k1) before
 * every data row, and cleanup tears down the tab, login, cache and database so rows never see one
 * another's data.
 */
#include "appcontext.h"
#include "businessemployee.h"
#include "datamapperemployee.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

// Values typed into the employee dialog, one per text box; it is declared as a metatype below so
// that it can serve as a QTest data column.
struct EmployeeForm
{
    QString kode;
    QString nama;
    QString alamat;
    QString telp;
    QString email;
};

// Valid baseline entry that the add rows copy and change one field at a time; its address has two
// lines so the multi-line address box is exercised.
const EmployeeForm Sari {QStringLiteral("w3"), QStringLiteral("Sari Dewi"), QStringLiteral("Jl. Mawar 9\nUbud"),
                         QStringLiteral("0812 3456"), QStringLiteral("sari@resto.co.id")};

}
Q_DECLARE_METATYPE(EmployeeForm)

class TestEmployeeScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every data row, so each row starts from the same three seeded employees and a
    // single Admin group and user.
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void addEmployee_data();
    void addEmployee();
    void failedInsertKeepsFormOpen();
    void editEmployee_data();
    void editEmployee();
    void staleEditKeepsFormOpen();
    void deleteAsksForEachAndReloadsOnce();
    void accessChecked_data();
    void accessChecked();

private:
    void loginWithGrant(int grant);
    void openTab();
    static void fill(QDialog *form, const EmployeeForm &values);
    static QString stored(const QString &kode, const QString &column);
    static int employeeCount();

    // Both look their widget up by object name on the open tab, so they need openTab to have
    // succeeded first.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Owned by the test and deleted in cleanup.
    HYXTab *m_tab = nullptr;
    // Ids of the Admin group and its user, set in init; m_adminUser is the value that createdBy
    // and updatedBy are compared against.
    int m_admin = -1;
    int m_adminUser = -1;
};

void TestEmployeeScreens::initTestCase()
{
    // The modules are registered once for the whole run; the metatype registration lets QFETCH
    // hand back EmployeeForm values.
    registerSecurityModule();
    registerMasterdataModule();
    qRegisterMetaType<EmployeeForm>();
}

void TestEmployeeScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(PosMapperRegistry::instance()->getEmployee()->createTable(1));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    m_adminUser = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin);
    // The insert order fixes the id order the list uses: w1, w2, k1. w2 has an empty e-mail and k1
    // a capitalised one, which the search and edit rows rely on. The insert supplies no id and no
    // createdBy.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into employee (kode, nama, alamat, telp, email, version) values "
                                              "('w1', 'Wayan', 'Jl. A', '0361 1', 'wayan@resto.id', 1), "
                                              "('w2', 'Made Ayu', 'Jl. B', '0361 2', '', 1), "
                                              "('k1', 'Ketut', 'Jl. C', '0361 3', 'KETUT@RESTO.ID', 1)")));
}

void TestEmployeeScreens::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    // Logout, cache and the business object's error list are reset so that a failed save in one
    // row leaves no error text behind for the next; the database is dropped last.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    PosBusinessRegistry::instance()->getEmployee()->clearErrors();
    TestDatabase::dropCurrent();
}

// Gives the Admin group the same level on the insert, update and delete permissions of the
// Employee entity, then logs in; a failed grant or login records a test failure.
void TestEmployeeScreens::loginWithGrant(int grant)
{
    const QStringList names = {QStringLiteral("Insert Employee"), QStringLiteral("Update Employee"),
                               QStringLiteral("Delete Employee")};
    QVERIFY(SecurityFixture::grantAll(m_admin, QStringLiteral("Employee"), names, grant));
    QVERIFY(SecurityFixture::logIn());
}

// The way the main window opens it: through the tab registry.
void TestEmployeeScreens::openTab()
{
    m_tab = TabFixture::open(QStringLiteral("TabEmployee"));
    QVERIFY(m_tab);
}

// Types into each box as a user would, so the dialog's own input handling runs. The address box is
// cleared with select-all and Backspace, and then each line is typed with Return between lines:
// 'Jl. Mawar 9\nUbud' becomes two typed lines and one Return.
void TestEmployeeScreens::fill(QDialog *form, const EmployeeForm &values)
{
    Form::type(form, "txtKode", values.kode);
    Form::type(form, "txtNama", values.nama);
    auto address = form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"));
    address->selectAll();
    QTest::keyClick(address, Qt::Key_Backspace);
    const QStringList lines = values.alamat.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(address, Qt::Key_Return);
        QTest::keyClicks(address, lines.at(i));
    }
    Form::type(form, "txtTelp", values.telp);
    Form::type(form, "txtEmail", values.email);
}

QString TestEmployeeScreens::stored(const QString &kode, const QString &column)
{
    QSqlQuery query;
    // The column names come from the tests themselves.
    query.prepare(QStringLiteral("select %1 from employee where kode = ?").arg(column));
    query.addBindValue(kode);
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

int TestEmployeeScreens::employeeCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from employee")).toInt();
}

// Each row pairs a typed filter with the codes expected in column 1, in list order. Matching
// ignores case and covers both name and code: 'AYU' finds Made Ayu only, and 'W' finds w1 and w2
// but not k1.
void TestEmployeeScreens::listAndSearch_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("empty lists all by id")
        << QString() << QStringList {QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("k1")};
    QTest::newRow("name in capitals") << QStringLiteral("AYU") << QStringList {QStringLiteral("w2")};
    QTest::newRow("code in capitals") << QStringLiteral("W")
                                      << QStringList {QStringLiteral("w1"), QStringLiteral("w2")};
    QTest::newRow("nothing") << QStringLiteral("zz") << QStringList {};
}

// Checks the unfiltered list first: the title, '3 Items', phone column 3 in id order and e-mail
// column 4. It then types the filter and presses Return. The count label must follow the filtered
// row count, and no message box may appear, not even for 'zz'.
void TestEmployeeScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Employees"));
    QCOMPARE(countText(), QStringLiteral("3 Items"));
    QCOMPARE(Form::column(table(), 3),
             (QStringList {QStringLiteral("0361 1"), QStringLiteral("0361 2"), QStringLiteral("0361 3")}));
    QCOMPARE(Form::column(table(), 4).at(0), QStringLiteral("wayan@resto.id"));

    // Created before the search so that any box the search raises is captured.
    MessageBoxAnswers answers;
    auto filterEdit = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    QTest::keyClicks(filterEdit, filter);
    Form::shortcut(filterEdit, Qt::Key_Return);

    QCOMPARE(Form::column(table(), 1), codes);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(codes.size()));
    QCOMPARE(answers.count(), 0);
}

// An empty messages column means the save must succeed. Otherwise the column holds the exact text
// of the single error box, one CRLF-terminated line per failed check.
void TestEmployeeScreens::addEmployee_data()
{
    QTest::addColumn<EmployeeForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored

    QTest::newRow("valid") << Sari << QString();
    EmployeeForm noEmail = Sari;
    noEmail.email.clear();
    QTest::newRow("no e-mail") << noEmail << QString();
    EmployeeForm capitals = Sari;
    capitals.email = QStringLiteral("SARI@RESTO.INFO");
    QTest::newRow("e-mail in capitals, four letters") << capitals << QString();
    EmployeeForm longDomain = Sari;
    longDomain.email = QStringLiteral("sari@bali.restaurant");
    QTest::newRow("e-mail with a long top-level domain") << longDomain << QString();
    EmployeeForm blankAddress = Sari;
    blankAddress.alamat = QStringLiteral("  ");
    QTest::newRow("address of blanks") << blankAddress << QString();

    // With every field empty, four checks fail and their lines appear in this order. E-mail is not
    // among them, as the 'no e-mail' row shows by storing an empty address.
    QTest::newRow("everything empty") << EmployeeForm()
                                      << QStringLiteral("Enter the employee code\r\nEnter the employee name\r\n"
                                                        "Enter the employee address\r\nEnter the phone no\r\n");
    EmployeeForm taken = Sari;
    // Differs from the seeded w1 only in case, so the duplicate check must ignore case.
    taken.kode = QStringLiteral("W1");
    QTest::newRow("code of another in capitals")
        << taken << QStringLiteral("This employee code is already in use, please enter another code\r\n");
    const QString badEmail = QStringLiteral("Enter the valid email address\r\n");
    // Each of these addresses must fail: a one-letter top-level part, a digit in it, a leading or
    // trailing blank, no @, and a doubled @.
    for (const QString &email :
         {QStringLiteral("sari@resto.c"), QStringLiteral("sari@resto.c0m"), QStringLiteral(" sari@resto.id"),
          QStringLiteral("sari@resto.id "), QStringLiteral("sari.resto.id"), QStringLiteral("sari@@resto.id")}) {
        EmployeeForm wrong = Sari;
        wrong.email = email;
        QTest::newRow(qPrintable(QStringLiteral("e-mail '%1'").arg(email))) << wrong << badEmail;
    }
}

// F12 on the grid opens an empty form that shows no id. The driver callback fills and saves it,
// then records whether the dialog is still visible and what the code and e-mail boxes hold.
void TestEmployeeScreens::addEmployee()
{
    QFETCH(EmployeeForm, typed);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString title;
    QString shownId;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        title = form->windowTitle();
        shownId = Form::text(form, "lblID");
        fill(form, typed);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtEmail");
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(title, QStringLiteral("Employee Form"));
    QCOMPARE(shownId, QString());
    // A rejected save must keep the form open with the typed values intact, show exactly one
    // Critical 'Error' box, and leave the three seeded rows untouched.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList {typed.kode, typed.email}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(employeeCount(), 3);
        return;
    }
    // A stored employee closes the form and adds a fourth row with every field as typed and
    // createdBy set to the logged-in user; the new code appears last in the reloaded grid.
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored(typed.kode, QStringLiteral("nama")), typed.nama);
    QCOMPARE(stored(typed.kode, QStringLiteral("alamat")), typed.alamat);
    QCOMPARE(stored(typed.kode, QStringLiteral("telp")), typed.telp);
    QCOMPARE(stored(typed.kode, QStringLiteral("email")), typed.email);
    QCOMPARE(stored(typed.kode, QStringLiteral("createdBy")).toInt(), m_adminUser);
    QCOMPARE(countText(), QStringLiteral("4 Items"));
    QCOMPARE(Form::column(table(), 1).last(), typed.kode);
}

// A refusal by the database must behave like a validation error for the user: the form stays open
// with every typed value, and a second save with a shorter number succeeds. '0361 555 0101 ext'
// has 17 characters, so the check rejects it; '0361 555' has 8.
void TestEmployeeScreens::failedInsertKeepsFormOpen()
{
    // The form takes a number of up to 20 characters; this database refuses
    // one over 15.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("alter table employee add constraint no_long_phone check (length(telp) <= 15)")));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    EmployeeForm tooLong = Sari;
    tooLong.telp = QStringLiteral("0361 555 0101 ext");

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        fill(form, tooLong);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtKode") << Form::text(form, "txtTelp")
             << form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"))->toPlainText();
        Form::type(form, "txtTelp", QStringLiteral("0361 555"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F12);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {Sari.kode, tooLong.telp, Sari.alamat}));
    QCOMPARE(driver.formsLeftOpen(), 0);
    // There is only one box, for the refused insert, and it uses the Information icon rather than
    // the Critical one used for validation errors.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Information);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(stored(Sari.kode, QStringLiteral("telp")), QStringLiteral("0361 555"));
    QCOMPARE(employeeCount(), 4);
}

// Each row renames w2 and sets its e-mail; keeping its own code must not count as a duplicate.
void TestEmployeeScreens::editEmployee_data()
{
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("messages");

    QTest::newRow("keeps its own code") << QStringLiteral("w2") << QString();
    QTest::newRow("free code") << QStringLiteral("w9") << QString();
    QTest::newRow("another's code") << QStringLiteral(
        "k1") << QStringLiteral("This employee code is already in use, please enter another code\r\n");
}

// Opens w2 by double click. The dialog must show the stored values, id included, before anything
// is typed.
void TestEmployeeScreens::editEmployee()
{
    QFETCH(QString, newCode);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("w2")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        shownOnOpen << Form::text(form, "lblID") << Form::text(form, "txtKode") << Form::text(form, "txtNama")
                    << form->findChild<QPlainTextEdit *>(QStringLiteral("txtAlamat"))->toPlainText()
                    << Form::text(form, "txtTelp") << Form::text(form, "txtEmail");
        Form::type(form, "txtKode", newCode);
        Form::type(form, "txtEmail", QStringLiteral("ayu@resto.id"));
        Form::press(form, QDialogButtonBox::Save);
    });
    // A double click on the row opens it as F2 does.
    const QModelIndex row = table()->model()->index(1, 1);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, table()->visualRect(row).center());
    QVERIFY(Form::waitForClicks());

    QCOMPARE(driver.formsHandled(), 1);
    // The id is read back from the database because the seed insert leaves it to the database.
    const QString id =
        TestDatabase::scalar(QStringLiteral("select id from employee where nama = 'Made Ayu'")).toString();
    QCOMPARE(shownOnOpen,
             (QStringList {id, QStringLiteral("w2"), QStringLiteral("Made Ayu"), QStringLiteral("Jl. B"),
                           QStringLiteral("0361 2"), QString()}));
    // With a duplicate code the dialog stays open, one box shows the message, and w2's empty
    // e-mail is unchanged.
    if (!messages.isEmpty()) {
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(stored(QStringLiteral("w2"), QStringLiteral("email")), QString());
        return;
    }
    // A saved edit stores the e-mail under the new code, sets updatedBy to the user, shows the
    // code in the grid and keeps the count at 3.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(stored(newCode, QStringLiteral("email")), QStringLiteral("ayu@resto.id"));
    QCOMPARE(stored(newCode, QStringLiteral("updatedBy")).toInt(), m_adminUser);
    QVERIFY(Form::column(table(), 1).contains(newCode));
    QCOMPARE(employeeCount(), 3);
}

// Deleting w1 directly in the database while its form is open makes the save fail. One Critical
// box mentions the deletion, the form stays open with the typed phone, and the list ends with two
// items.
void TestEmployeeScreens::staleEditKeepsFormOpen()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("w1")});

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtTelp", QStringLiteral("0361 9"));
        // Another session deletes the employee meanwhile.
        TestDatabase::exec(QStringLiteral("delete from employee where kode = 'w1'"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept = Form::text(form, "txtTelp");
    });
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, QStringLiteral("0361 9"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QVERIFY2(answers.last().text.contains(QStringLiteral("has been deleted")), qPrintable(answers.last().text));
    QCOMPARE(employeeCount(), 2);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
}

// Selects w1 and k1 and presses Delete with the answers No and then Yes queued, so exactly one of
// the two is removed. One question is asked for each selected row, naming the employee; the texts
// are sorted so the check does not depend on the order of asking.
void TestEmployeeScreens::deleteAsksForEachAndReloadsOnce()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("w1"), QStringLiteral("k1")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 2);
    QStringList asked;
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.title, QStringLiteral("Delete"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        asked << box.text;
    }
    asked.sort();
    QCOMPARE(asked,
             (QStringList {QStringLiteral("Are you sure you want to delete this employee: Ketut ?"),
                           QStringLiteral("Are you sure you want to delete this employee: Wayan ?")}));
    QCOMPARE(employeeCount(), 2);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
}

// key indexes the keys array in accessChecked: 0 is F12 (add), 1 is F2 (edit), 2 is Delete.
// ownRecord makes the admin user the creator of w1. permissionName is the permission the refusal
// must name, and is empty when the action is allowed.
void TestEmployeeScreens::accessChecked_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ownRecord");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("permissionName");

    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << false << false << QStringLiteral("Insert Employee");
    QTest::newRow("NONE: edit") << int(EntityAccess::NONE) << 1 << false << false << QStringLiteral("Update Employee");
    QTest::newRow("NONE: delete") << int(EntityAccess::NONE) << 2 << false << false
                                  << QStringLiteral("Delete Employee");
    QTest::newRow("OWNER: edit another's")
        << int(EntityAccess::OWNER) << 1 << false << false << QStringLiteral("Update Employee");
    QTest::newRow("OWNER: delete another's")
        << int(EntityAccess::OWNER) << 2 << false << false << QStringLiteral("Delete Employee");
    QTest::newRow("OWNER: edit own") << int(EntityAccess::OWNER) << 1 << true << true << QString();
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << true << true << QString();
}

// Every action targets w1: the edit renames it to w5, and the delete is confirmed by the queued
// Yes. Allowed rows therefore end with no w1, reached either through one form or through one
// confirmation box.
void TestEmployeeScreens::accessChecked()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(bool, ownRecord);
    QFETCH(bool, allowed);
    QFETCH(QString, permissionName);
    // The OWNER rows hinge on this update, because the seeded rows carry no creator.
    if (ownRecord)
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update employee set createdBy = %1 where kode = 'w1'").arg(m_adminUser)));
    loginWithGrant(grant);
    openTab();
    Form::selectRows(table(), {QStringLiteral("w1")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtKode", QStringLiteral("w5"));
        Form::press(form, QDialogButtonBox::Save);
    });
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        QCOMPARE(driver.formsHandled() + answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from employee where kode = 'w1'")).toInt(), 0);
        return;
    }
    // A refused action opens no form, shows one Critical box naming the permission after
    // 'Employee.', and leaves all three rows with w1 unchanged.
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: Employee.") + permissionName);
    QCOMPARE(employeeCount(), 3);
    QCOMPARE(stored(QStringLiteral("w1"), QStringLiteral("nama")), QStringLiteral("Wayan"));
}

QTEST_MAIN(TestEmployeeScreens)
#include "tst_employeescreens.moc"
