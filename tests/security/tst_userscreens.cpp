/*
 * Drives the user tab and its add and edit dialogs against a fresh database for each test. It
 * checks listing, search, validation messages, stored fields, permission refusals, stale saves,
 * editing and deleting several rows, the objects kept after reloads, and date display and sorting.
 * Each test logs in with a chosen grant on the three user permissions and opens the tab. Dialog
 * callbacks and message box answers are queued before the shortcut or click is sent, and results
 * are read from both the table view and the users table. init seeds the groups Admin and Kasir and
 * three users, and cleanup resets the shared context and registry errors and drops the database.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuser.h"
#include "datamapperuser.h"
#include "dialoguser.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxlogger.h"
#include "messageboxanswers.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "shownlanguage.h"
#include "tabfixture.h"
#include "tabuser.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The stored digest of "rahasia", the password every seeded user gets. A match later shows that a
// password was left unchanged.
const QString Rahasia = DataMapperUser::passwordDigest(QStringLiteral("rahasia"));

// One set of values for the user dialog, passed as a data column. An empty group leaves the group
// box as the dialog opened it.
struct UserForm
{
    QString userName;
    QString firstName;
    QString lastName;
    QString password;
    QString group;
};
}
// Lets UserForm be used as a QTest data column, together with qRegisterMetaType in initTestCase.
Q_DECLARE_METATYPE(UserForm)

class TestUserScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndSearch_data();
    void listAndSearch();
    void addUser_data();
    void addUser();
    void newUserWaitsForItsGroup_data();
    void newUserWaitsForItsGroup();
    void nameCheckLogsNoLoginFailure();
    void editUser_data();
    void editUser();
    void editSeveralOneAfterAnother();
    void staleEditKeepsFormOpen();
    void deleteAsksForEachAndReloadsOnce();
    void accessRefused_data();
    void accessRefused();
    void refreshFreesWhatItLoaded();
    void sortByCreatedDate_data();
    void sortByCreatedDate();
    void createdDateInTheLanguageShown_data();
    void createdDateInTheLanguageShown();

private:
    // Logs in as "admin" (group Admin) with the given grant on the three user
    // permissions.
    void loginWithGrant(int grant);
    void openTab();
    // Types each text field, then picks the group only when one is given.
    static void fill(QDialog *form, const UserForm &values);
    static QString storedField(const QString &userName, const QString &column);
    static int userCount();

    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblUser")); }
    QString countText() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }

    // Owned by the test: openTab creates it and cleanup deletes it.
    TabUser *m_tab = nullptr;
    // Holds kovar.log for the whole run; nameCheckLogsNoLoginFailure reads it back.
    QTemporaryDir m_logDir;
    int m_kasir = -1;
    int m_admin = -1;
    // Id of the seeded admin user. It is written into createdBy to make a row the logged-in user's
    // own, and it is expected in createdBy of each new user.
    int m_adminUser = -1;
};

void TestUserScreens::initTestCase()
{
    // The business objects log their failures to the logger the context
    // holds when they are built.
    QVERIFY(m_logDir.isValid());
    AppContext::instance()->setLogger(new HYXLogger(this, m_logDir.filePath(QStringLiteral("kovar.log"))));
    registerSecurityModule();
    // Registers UserForm at run time alongside Q_DECLARE_METATYPE.
    qRegisterMetaType<UserForm>();
}

void TestUserScreens::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    // id_ID is the locale kept for money; with it set, a new user's currency is expected to be Rp.
    // createdDateInTheLanguageShown swaps this locale to show that date names do not follow it.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    m_admin = SecurityFixture::group(QStringLiteral("Admin"));
    m_kasir = SecurityFixture::group(QStringLiteral("Kasir"));
    // Admin gets one user and Kasir gets two. Kasir therefore appears twice in the group column,
    // and 502 times once 500 more users are added.
    m_adminUser = SecurityFixture::user(QStringLiteral("admin"), QStringLiteral("rahasia"), m_admin,
                                        QStringLiteral("Ani"), QStringLiteral("Wijaya"));
    QVERIFY(SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"), m_kasir, QStringLiteral("Budi"),
                                  QStringLiteral("Santoso"))
            > 0);
    QVERIFY(SecurityFixture::user(QStringLiteral("citra"), QStringLiteral("rahasia"), m_kasir, QStringLiteral("Citra"),
                                  QStringLiteral("Amini"))
            > 0);
}

void TestUserScreens::cleanup()
{
    // Locale and date format are shared context state that some tests change, so both are reset
    // before the next test.
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->setDateFormat(QString());
    delete m_tab;
    m_tab = nullptr;
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    // The registry's user object is shared, and addUser checks that it holds no errors. Errors
    // from a refused save must therefore not carry over.
    AppBusinessRegistry::instance()->getUser()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestUserScreens::loginWithGrant(int grant)
{
    const QStringList names = {QStringLiteral("Create a new user"), QStringLiteral("Update user"),
                               QStringLiteral("Delete user")};
    QVERIFY(SecurityFixture::grantAll(m_admin, QStringLiteral("User"), names, grant));
    QVERIFY(SecurityFixture::logIn());
}

void TestUserScreens::openTab()
{
    m_tab = new TabUser;
    QVERIFY(TabFixture::showActive(m_tab));
}

void TestUserScreens::fill(QDialog *form, const UserForm &values)
{
    Form::type(form, "txtUsername", values.userName);
    Form::type(form, "txtFirstName", values.firstName);
    Form::type(form, "txtLastName", values.lastName);
    Form::type(form, "txtPassword", values.password);
    if (!values.group.isEmpty())
        Form::choose(form, "cbGroup", values.group);
}

QString TestUserScreens::storedField(const QString &userName, const QString &column)
{
    // Both names come from the tests themselves.
    return TestDatabase::scalar(QStringLiteral("select %1 from users where username = '%2'").arg(column, userName))
        .toString();
}

// Counts every row in users, which is 3 after init.
int TestUserScreens::userCount()
{
    return TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt();
}

void TestUserScreens::listAndSearch_data()
{
    // listed is compared after the shown names are sorted, so the tab's row order does not matter
    // here.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("empty filter lists all")
        << QString() << QStringList {QStringLiteral("admin"), QStringLiteral("budi"), QStringLiteral("citra")};
    // "AMI" matches only citra's last name Amini, ignoring case. The filter "i" occurs in admin,
    // budi and citra.
    QTest::newRow("part of a last name, capitals") << QStringLiteral("AMI") << QStringList {QStringLiteral("citra")};
    QTest::newRow("part of a first or user name")
        << QStringLiteral("i")
        << QStringList {QStringLiteral("admin"), QStringLiteral("budi"), QStringLiteral("citra")};
    QTest::newRow("nothing matches") << QStringLiteral("zz") << QStringList {};
}

void TestUserScreens::listAndSearch()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    // The three seeded users load before any filter is applied.
    QCOMPARE(countText(), QStringLiteral("3 Items"));

    MessageBoxAnswers answers;
    QTest::keyClicks(m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter")), filter);
    Form::shortcut(m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter")), Qt::Key_Return);

    // Sorted because only the set of matches is checked here, not the tab's order.
    QStringList shown = Form::column(table(), 1);
    shown.sort();
    QCOMPARE(shown, listed);
    QCOMPARE(countText(), QStringLiteral("%1 Items").arg(listed.size()));
    QCOMPARE(answers.count(), 0);
    // Read unsorted so that names and groups share row indexes: admin must show Admin in column 4,
    // and the others Kasir.
    const QStringList names = Form::column(table(), 1);
    const QStringList groups = Form::column(table(), 4);
    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(groups.at(row),
                 names.at(row) == QLatin1String("admin") ? QStringLiteral("Admin") : QStringLiteral("Kasir"));
}

void TestUserScreens::addUser_data()
{
    QTest::addColumn<UserForm>("typed");
    QTest::addColumn<QString>("messages"); // empty: stored
    // storedName is the username read back from the users table after a successful save.
    QTest::addColumn<QString>("storedName");

    const UserForm siti {QStringLiteral("siti"), QStringLiteral("Siti"), QStringLiteral("Aminah"),
                         QStringLiteral("kopi"), QStringLiteral("Kasir")};
    QTest::newRow("valid") << siti << QString() << QStringLiteral("siti");
    UserForm upper = siti;
    upper.userName = QStringLiteral("ADMIN");
    // Unlike group names, a user name that differs only in case is accepted and stored as typed.
    QTest::newRow("existing name in other case") << upper << QString() << QStringLiteral("ADMIN");
    UserForm noPassword = siti;
    noPassword.password.clear();
    QTest::newRow("empty password") << noPassword << QStringLiteral("Enter Password\r\n") << QString();

    UserForm empty;
    // Every missing field is reported in one box, one message per line, in the order shown.
    QTest::newRow("everything empty") << empty
                                      << QStringLiteral("Enter Username\r\nEnter First Name\r\nEnter Last "
                                                        "Name\r\nEnter Password\r\nChoose the User Group\r\n")
                                      << QString();
    UserForm space = siti;
    space.userName = QStringLiteral("siti a");
    // Spaces, dots and letters outside A-Z each give the alpha numeric message.
    QTest::newRow("space") << space << QStringLiteral("Enter alpha numeric for Username\r\n") << QString();
    UserForm dot = siti;
    dot.userName = QStringLiteral("siti.a");
    QTest::newRow("dot") << dot << QStringLiteral("Enter alpha numeric for Username\r\n") << QString();
    UserForm accent = siti;
    accent.userName = QStringLiteral("s\u00eeti");
    QTest::newRow("letter outside A-Z") << accent << QStringLiteral("Enter alpha numeric for Username\r\n")
                                        << QString();
    UserForm taken = siti;
    taken.userName = QStringLiteral("budi");
    taken.lastName.clear();
    // The taken-name message comes before the missing last name, and both appear in one box.
    QTest::newRow("taken name, no last name")
        << taken << QStringLiteral("Username already exists\r\nEnter Last Name\r\n") << QString();
}

void TestUserScreens::addUser()
{
    QFETCH(UserForm, typed);
    QFETCH(QString, messages);
    QFETCH(QString, storedName);
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString keptName;
    // Runs while the add dialog shows. keptName checks that a refused save keeps the typed user
    // name.
    driver.onNextForm([&](QDialog *form) {
        fill(form, typed);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        keptName = Form::text(form, "txtUsername");
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    // On refusal, the dialog stays open, one Critical "Error" box shows all the messages, and
    // there are still three users.
    if (!messages.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(keptName, typed.userName);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().icon, QMessageBox::Critical);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(userCount(), 3);
        return;
    }
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(userCount(), 4);
    // The password is stored as its digest, the group as Kasir's id and the creator as the
    // logged-in admin user.
    QCOMPARE(storedField(storedName, QStringLiteral("password")), DataMapperUser::passwordDigest(typed.password));
    QCOMPARE(storedField(storedName, QStringLiteral("user_group_id")).toInt(), m_kasir);
    QCOMPARE(storedField(storedName, QStringLiteral("last_name")), typed.lastName);
    // Rp is expected here because init sets the id_ID locale.
    QCOMPARE(storedField(storedName, QStringLiteral("currency")), QStringLiteral("Rp"));
    QCOMPARE(storedField(storedName, QStringLiteral("createdBy")).toInt(), m_adminUser);
    // The list was reloaded, and the free-name check left nothing behind.
    QCOMPARE(countText(), QStringLiteral("4 Items"));
    QVERIFY(Form::column(table(), 1).contains(storedName));
    QVERIFY(!AppBusinessRegistry::instance()->getUser()->hasErrors());
}

void TestUserScreens::newUserWaitsForItsGroup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");
    // The refusal text follows the language shown: the same check gives the Indonesian text under
    // id.
    QTest::newRow("English") << "en"
                             << "Choose the User Group\r\n";
    QTest::newRow("Indonesian") << "id"
                                << "Pilih Grup Pengguna\r\n";
}

// A new user's form has no group chosen: Save refuses until the owner picks
// one, and keeps what was typed.
void TestUserScreens::newUserWaitsForItsGroup()
{
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    // Declared before the tab is opened, so it lives while the dialog is built and used.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    loginWithGrant(EntityAccess::ALL);
    openTab();

    MessageBoxAnswers answers;
    FormDriver driver;
    int groupOnOpen = 0;
    QString groupShown;
    bool stayedOpen = false;
    int refusals = 0;
    // The callback saves twice in one dialog: first with no group, read back through refusals and
    // stayedOpen, then again after choosing Kasir.
    driver.onNextForm([&](QDialog *form) {
        auto *group = form->findChild<QComboBox *>(QStringLiteral("cbGroup"));
        groupOnOpen = group->currentIndex();
        groupShown = group->currentText();
        fill(form,
             {QStringLiteral("siti"), QStringLiteral("Siti"), QStringLiteral("Aminah"), QStringLiteral("kopi"),
              QString()});
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        refusals = answers.count();
        Form::choose(form, "cbGroup", QStringLiteral("Kasir"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F12);

    QCOMPARE(driver.formsHandled(), 1);
    // The new dialog opens with no group chosen: index -1 and empty text.
    QCOMPARE(groupOnOpen, -1);
    QCOMPARE(groupShown, QString());
    QVERIFY(stayedOpen);
    QCOMPARE(refusals, 1);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.shown().first().icon, QMessageBox::Critical);
    QCOMPARE(answers.shown().first().text, refusal);
    // The second save closed the dialog and stored siti under Kasir, making four users.
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(userCount(), 4);
    QCOMPARE(storedField(QStringLiteral("siti"), QStringLiteral("user_group_id")).toInt(), m_kasir);
}

// Whether a new name is free is no login: the log holds no login failure
// for it, while a failed login is logged as one.
void TestUserScreens::nameCheckLogsNoLoginFailure()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    QFile log(m_logDir.filePath(QStringLiteral("kovar.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Reading starts from the current end, so only lines written during this test are checked.
    log.seek(log.size());

    MessageBoxAnswers answers;
    FormDriver driver;
    // First an add of siti, then a rename of budi to budiman; both saves run the free-name check.
    driver.onNextForm([](QDialog *form) {
        fill(form,
             {QStringLiteral("siti"), QStringLiteral("Siti"), QStringLiteral("Aminah"), QStringLiteral("kopi"),
              QStringLiteral("Kasir")});
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F12);
    Form::selectRows(table(), {QStringLiteral("budi")});
    driver.onNextForm([](QDialog *form) {
        Form::type(form, "txtUsername", QStringLiteral("budiman"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F2);

    // Both saves went through without any box.
    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(userCount(), 4);
    QCOMPARE(storedField(QStringLiteral("budiman"), QStringLiteral("first_name")), QStringLiteral("Budi"));
    const QString written = QString::fromUtf8(log.readAll());
    QVERIFY2(!written.contains(QStringLiteral("Invalid login")), qPrintable(written));

    // A real failed login, by contrast, writes an Invalid login line naming the user. readAll
    // continues after what was already read.
    QVERIFY(!AppBusinessRegistry::instance()->getUser()->login(QStringLiteral("nobody"), QStringLiteral("x")));
    QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("[login \"nobody\"] Invalid login")));
}

void TestUserScreens::editUser_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("messages");

    // An empty password on edit keeps the stored one.
    QTest::newRow("unchanged name, empty password keeps it") << QStringLiteral("budi") << QString() << QString();
    QTest::newRow("new password") << QStringLiteral("budi") << QStringLiteral("baru") << QString();
    QTest::newRow("rename to a free name") << QStringLiteral("budi2") << QString() << QString();
    QTest::newRow("rename to a taken name")
        << QStringLiteral("citra") << QString() << QStringLiteral("Username already exists\r\n");
}

void TestUserScreens::editUser()
{
    QFETCH(QString, newName);
    QFETCH(QString, newPassword);
    QFETCH(QString, messages);
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("budi")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList shownOnOpen;
    driver.onNextForm([&](QDialog *form) {
        // Read as the dialog opens: id, user name, first name, an empty password field, and group
        // Kasir.
        shownOnOpen << Form::text(form, "lblUserID") << Form::text(form, "txtUsername")
                    << Form::text(form, "txtFirstName") << Form::text(form, "txtPassword")
                    << form->findChild<QComboBox *>(QStringLiteral("cbGroup"))->currentText();
        Form::type(form, "txtUsername", newName);
        Form::type(form, "txtFirstName", QStringLiteral("Budiman"));
        Form::type(form, "txtPassword", newPassword);
        Form::choose(form, "cbGroup", QStringLiteral("Admin"));
        Form::press(form, QDialogButtonBox::Save);
    });
    Form::shortcut(table(), Qt::Key_F2);

    QCOMPARE(driver.formsHandled(), 1);
    // first_name like 'Budi%' finds the row whether its first name is still Budi or now Budiman.
    const QString budiId =
        TestDatabase::scalar(QStringLiteral("select id from users where first_name like 'Budi%'")).toString();
    QCOMPARE(shownOnOpen,
             (QStringList {budiId, QStringLiteral("budi"), QStringLiteral("Budi"), QString(),
                           QStringLiteral("Kasir")}));
    // A taken name leaves the dialog open and the row unchanged.
    if (!messages.isEmpty()) {
        QCOMPARE(driver.formsLeftOpen(), 1);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().text, messages);
        QCOMPARE(storedField(QStringLiteral("budi"), QStringLiteral("first_name")), QStringLiteral("Budi"));
        return;
    }
    QCOMPARE(answers.count(), 0);
    QCOMPARE(storedField(newName, QStringLiteral("first_name")), QStringLiteral("Budiman"));
    QCOMPARE(storedField(newName, QStringLiteral("user_group_id")).toInt(), m_admin);
    // An empty newPassword means the stored digest stays Rahasia; otherwise it is the digest of
    // the new password.
    const QString digest = newPassword.isEmpty() ? Rahasia : DataMapperUser::passwordDigest(newPassword);
    QCOMPARE(storedField(newName, QStringLiteral("password")), digest);
    QVERIFY(Form::column(table(), 1).contains(newName));
    QCOMPARE(userCount(), 3);
}

void TestUserScreens::editSeveralOneAfterAnother()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("budi"), QStringLiteral("citra")});

    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList opened;
    // One callback is queued per selected row before the click; each dialog only sets the last
    // name.
    for (int i = 0; i < 2; ++i) {
        driver.onNextForm([&](QDialog *form) {
            opened << Form::text(form, "txtUsername");
            Form::type(form, "txtLastName", QStringLiteral("Baru"));
            Form::press(form, QDialogButtonBox::Save);
        });
    }
    // btnEdit opens one dialog for each selected row, one after another.
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);

    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(driver.formsLeftOpen(), 0);
    // Sorted because the order in which the two dialogs open is not checked.
    opened.sort();
    QCOMPARE(opened, (QStringList {QStringLiteral("budi"), QStringLiteral("citra")}));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where last_name = 'Baru'")).toInt(), 2);
    QCOMPARE(answers.count(), 0);
}

void TestUserScreens::staleEditKeepsFormOpen()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("budi")});

    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QStringList kept;
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtFirstName", QStringLiteral("Budiman"));
        Form::type(form, "txtPassword", QStringLiteral("baru"));
        // Someone else saves the same user meanwhile.
        TestDatabase::exec(QStringLiteral("update users set last_name = 'Lain', version = version + 1 "
                                          "where username = 'budi'"));
        // The outside update raised version, so this save is refused. The dialog stays open with
        // what was typed, and the row keeps the outside change along with the old first name and
        // password.
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        kept << Form::text(form, "txtUsername") << Form::text(form, "txtFirstName") << Form::text(form, "txtPassword");
    });
    Form::shortcut(table(), Qt::Key_F2);

    QVERIFY(stayedOpen);
    QCOMPARE(kept, (QStringList {QStringLiteral("budi"), QStringLiteral("Budiman"), QStringLiteral("baru")}));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY(!answers.last().text.isEmpty());
    QCOMPARE(storedField(QStringLiteral("budi"), QStringLiteral("first_name")), QStringLiteral("Budi"));
    QCOMPARE(storedField(QStringLiteral("budi"), QStringLiteral("last_name")), QStringLiteral("Lain"));
    QCOMPARE(storedField(QStringLiteral("budi"), QStringLiteral("password")), Rahasia);
}

void TestUserScreens::deleteAsksForEachAndReloadsOnce()
{
    loginWithGrant(EntityAccess::ALL);
    openTab();
    Form::selectRows(table(), {QStringLiteral("budi"), QStringLiteral("citra")});

    MessageBoxAnswers answers;
    // Yes answers the first confirmation and No the second, so exactly one of the two selected
    // users is deleted.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    Form::shortcut(table(), Qt::Key_Delete);

    QCOMPARE(answers.count(), 2);
    QStringList asked;
    for (const AppMessageBox::Shown &box : answers.shown()) {
        QCOMPARE(box.title, QStringLiteral("Delete"));
        // Each confirmation offers Yes and No.
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        asked << box.text;
    }
    QVERIFY(asked.at(0).startsWith(QStringLiteral("Are you sure, you want to delete user: ")));
    QVERIFY(asked.at(0).endsWith(QLatin1Char('?')));
    // 39 is the length of the prefix checked above. Dropping that prefix and the final ? leaves
    // the name of the deleted user.
    const QString deleted = asked.at(0).mid(39).chopped(1);
    QCOMPARE(userCount(), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where username = '%1'").arg(deleted))
                 .toInt(),
             0);
    QCOMPARE(countText(), QStringLiteral("2 Items"));
    QVERIFY(!Form::column(table(), 1).contains(deleted));
}

void TestUserScreens::accessRefused_data()
{
    QTest::addColumn<int>("grant");
    // key indexes the keys array below: 0 is add (F12), 1 is edit (F2) and 2 is delete (Delete).
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("ownerOfBudi"); // "admin": the logged-in user created budi
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("permissionName");

    QTest::newRow("NONE: add") << int(EntityAccess::NONE) << 0 << QString() << false
                               << QStringLiteral("Create a new user");
    QTest::newRow("NONE: edit") << int(EntityAccess::NONE) << 1 << QString() << false << QStringLiteral("Update user");
    QTest::newRow("NONE: delete") << int(EntityAccess::NONE) << 2 << QString() << false
                                  << QStringLiteral("Delete user");
    QTest::newRow("OWNER: edit another's")
        << int(EntityAccess::OWNER) << 1 << QString() << false << QStringLiteral("Update user");
    QTest::newRow("OWNER: delete another's")
        << int(EntityAccess::OWNER) << 2 << QString() << false << QStringLiteral("Delete user");
    QTest::newRow("OWNER: edit own") << int(EntityAccess::OWNER) << 1 << QStringLiteral("admin") << true << QString();
    QTest::newRow("OWNER: delete own") << int(EntityAccess::OWNER) << 2 << QStringLiteral("admin") << true << QString();
}

void TestUserScreens::accessRefused()
{
    QFETCH(int, grant);
    QFETCH(int, key);
    QFETCH(QString, ownerOfBudi);
    QFETCH(bool, allowed);
    QFETCH(QString, permissionName);
    // Making admin budi's creator is what lets an OWNER grant edit or delete budi.
    if (!ownerOfBudi.isEmpty())
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update users set createdBy = %1 where username = 'budi'").arg(m_adminUser)));
    loginWithGrant(grant);
    openTab();
    Form::selectRows(table(), {QStringLiteral("budi")});

    MessageBoxAnswers answers;
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    // The edit renames budi to budiman, so an allowed edit and an allowed delete both leave no row
    // named budi.
    driver.onNextForm([&](QDialog *form) {
        Form::type(form, "txtLastName", QStringLiteral("Baru"));
        Form::type(form, "txtUsername", QStringLiteral("budiman"));
        Form::type(form, "txtFirstName", QStringLiteral("Budiman"));
        Form::press(form, QDialogButtonBox::Save);
    });
    const Qt::Key keys[] = {Qt::Key_F12, Qt::Key_F2, Qt::Key_Delete};
    Form::shortcut(table(), keys[key]);

    if (allowed) {
        // Allowed case: exactly one of the two happened, either the edit dialog ran or the delete
        // confirmation showed, and no row is named budi any more.
        QCOMPARE(driver.formsHandled() + answers.count(), 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from users where username = 'budi'")).toInt(), 0);
        return;
    }
    // Refused case: no dialog opens, and one Critical box names the permission, for example
    // "...Required permission: User.Update user". budi's last name is still Santoso.
    QCOMPARE(driver.formsHandled(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().text,
             QStringLiteral("You don't have access.\r\nRequired permission: User.") + permissionName);
    QCOMPARE(userCount(), 3);
    QCOMPARE(storedField(QStringLiteral("budi"), QStringLiteral("last_name")), QStringLiteral("Santoso"));
}

void TestUserScreens::refreshFreesWhatItLoaded()
{
    // PostgreSQL's generate_series adds 500 users, user1 to user500, in Kasir. With the three
    // seeded users this gives 503 rows.
    QVERIFY(TestDatabase::exec(
        QStringLiteral(
            "insert into users (first_name, last_name, username, password, user_group_id, currency, version) "
            "select 'User', 'Nomor ' || n, 'user' || n, '%1', %2, 'Rp', 1 from generate_series(1, 500) n")
            .arg(Rahasia)
            .arg(m_kasir)));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    QCOMPARE(countText(), QStringLiteral("503 Items"));
    // Counts the objects owned by the context's entity parent, a measure of what a load leaves
    // behind.
    const auto live = [] { return AppContext::instance()->getEntityParent()->children().size(); };
    const int loaded = live();

    auto refresh = m_tab->findChild<QPushButton *>(QStringLiteral("btnRefresh"));
    // Each of five refreshes must leave that count where the first load left it, so a reload does
    // not keep the objects it replaced.
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(refresh, Qt::LeftButton);
        QCOMPARE(live(), loaded);
    }
    QCOMPARE(countText(), QStringLiteral("503 Items"));
    // 502 Kasir rows: the 500 added users plus budi and citra.
    QCOMPARE(Form::column(table(), 4).count(QStringLiteral("Kasir")), 502);
}

void TestUserScreens::sortByCreatedDate_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::newRow("day, month name, year") << QStringLiteral("d MMM yyyy");
    QTest::newRow("day, month, year") << QStringLiteral("dd/MM/yyyy");
    QTest::newRow("fixed pattern") << QStringLiteral("d-M-yyyy h:m:s");
}

void TestUserScreens::sortByCreatedDate()
{
    QFETCH(QString, dateFormat);
    // With "dd/MM/yyyy" the text order would be 01/03/2015, 02/02/2016, 31/01/2016, which gives
    // citra, budi, admin. That matches neither list below, so only a sort by the date itself
    // passes.
    AppContext::instance()->setDateFormat(dateFormat);
    // By name: admin, budi, citra. By date: citra, admin, budi.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update users set createdTime = '2016-02-02 08:00' where username = 'budi'")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update users set createdTime = '2016-01-31 23:00' where username = 'admin'")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update users set createdTime = '2015-03-01 09:00' where username = 'citra'")));
    loginWithGrant(EntityAccess::ALL);
    openTab();

    QHeaderView *header = table()->horizontalHeader();
    // Clicks the centre of header section 5, the created date column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(5) + header->sectionSize(5) / 2, header->height() / 2));
    const QStringList ascending = {QStringLiteral("citra"), QStringLiteral("admin"), QStringLiteral("budi")};
    const QStringList descending = {QStringLiteral("budi"), QStringLiteral("admin"), QStringLiteral("citra")};
    const QStringList first = Form::column(table(), 1);
    // The first click may sort either way; the second click must reverse it.
    QVERIFY2(first == ascending || first == descending, qPrintable(first.join(QLatin1Char(','))));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(5) + header->sectionSize(5) / 2, header->height() / 2));
    QCOMPARE(Form::column(table(), 1), first == ascending ? descending : ascending);
}

void TestUserScreens::createdDateInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("created");
    // Day and month names follow the language shown: 2 May 2016 reads Mon and May in English, Sen
    // and Mei in Indonesian.
    QTest::newRow("English") << "en"
                             << "Created Date"
                             << "Mon 2 May 2016";
    QTest::newRow("Indonesian") << "id"
                                << "Tanggal Dibuat"
                                << "Sen 2 Mei 2016";
}

// The list names the day and month of a user's creation in the language
// shown, whatever locale the restaurant keeps for its money, and sorts by it.
void TestUserScreens::createdDateInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, header);
    QFETCH(QString, created);
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    // The locale is set to the other language's, so the names shown can only come from the
    // language, not from the locale.
    AppContext::instance()->setLocale(language == QLatin1String("en") ? QStringLiteral("id_ID")
                                                                      : QStringLiteral("en_US"));
    AppContext::instance()->setDateFormat(QStringLiteral("ddd d MMM yyyy"));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update users set createdTime = '2016-05-02 08:00' where username = 'budi'")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update users set createdTime = '2016-12-15 08:00' where username = 'admin'")));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update users set createdTime = '2016-08-01 09:00' where username = 'citra'")));
    loginWithGrant(EntityAccess::ALL);
    openTab();
    // The header of column 5 is shown in that language as well.
    QCOMPARE(table()->model()->headerData(5, Qt::Horizontal).toString(), header);
    const QStringList names = Form::column(table(), 1);
    // budi's row is found by name because the tab's order is not fixed before sorting.
    QCOMPARE(Form::column(table(), 5).value(names.indexOf(QStringLiteral("budi"))), created);

    QHeaderView *columns = table()->horizontalHeader();
    const QPoint dateHeader(columns->sectionViewportPosition(5) + columns->sectionSize(5) / 2, columns->height() / 2);
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, Qt::NoModifier, dateHeader);
    // By date: budi in May, citra in August, admin in December.
    const QStringList ascending = {QStringLiteral("budi"), QStringLiteral("citra"), QStringLiteral("admin")};
    const QStringList descending = {QStringLiteral("admin"), QStringLiteral("citra"), QStringLiteral("budi")};
    const QStringList first = Form::column(table(), 1);
    QVERIFY2(first == ascending || first == descending, qPrintable(first.join(QLatin1Char(','))));
}

QTEST_MAIN(TestUserScreens)
#include "tst_userscreens.moc"
