/*
 * Tests DialogLogin against a fresh database holding the group Kasir, the user budi with password
 * rahasia, and a grant on key 0 of the User module. Each test shows the dialog and types into
 * txtUsername and txtPassword. It then checks the result through AppContext's current user and the
 * message boxes recorded by MessageBoxAnswers. Because Cancel ends the process, main re-runs this
 * executable with CancelChildVariable set, and the child runs runCancelChild instead of the test
 * suite.
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessuser.h"
#include "businessuseraccess.h"
#include "dialoglogin.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "securityfixture.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

namespace {
// When this environment variable is set, main skips the tests and runs runCancelChild.
const char *CancelChildVariable = "KOVAR_LOGIN_CANCEL_CHILD";
// The message texts are compared exactly, including the trailing CRLF.
const QString InvalidLogin = QStringLiteral("Invalid login\r\n");
const QString EnterBoth = QStringLiteral("Please enter username and password\r\n");
}

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formShape();
    void login_data();
    void login();
    void failedAttemptsThenSuccess();
    void failedLookupShowsDriverText();
    void escapeRejects();
    void cancelEndsProcess();

private:
    // Types both fields and presses Return, as at the keyboard.
    static void attempt(DialogLogin &dialog, const QString &userName, const QString &password);

    // Set by init to the id of Kasir, the group of both budi and the grant.
    int m_groupId = -1;
};

void TestLoginDialog::initTestCase()
{
    registerSecurityModule();
}

void TestLoginDialog::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    m_groupId = SecurityFixture::group(QStringLiteral("Kasir"));
    QVERIFY(SecurityFixture::user(QStringLiteral("budi"), QStringLiteral("rahasia"), m_groupId) > 0);
    const int business = SecurityFixture::business(QStringLiteral("User"));
    const int permission = SecurityFixture::permission(business, 0, QStringLiteral("Create a new user"));
    // The accepted-login case checks hasAccess on User key 0, which only this grant provides.
    QVERIFY(SecurityFixture::grant(m_groupId, permission, EntityAccess::ALL) > 0);
}

void TestLoginDialog::cleanup()
{
    // The context and the business registry live for the whole process, so the logged-in user,
    // cached memory and errors are cleared to stop them leaking into the next test.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    AppBusinessRegistry::instance()->getUser()->clearErrors();
    TestDatabase::dropCurrent();
}

void TestLoginDialog::attempt(DialogLogin &dialog, const QString &userName, const QString &password)
{
    Form::type(&dialog, "txtUsername", userName);
    Form::type(&dialog, "txtPassword", password);
    // Return in the password field submits the dialog the same way the keyboard user would.
    QTest::keyClick(Form::edit(&dialog, "txtPassword"), Qt::Key_Return);
}

void TestLoginDialog::formShape()
{
    DialogLogin dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Login"));
    QVERIFY(Form::edit(&dialog, "txtUsername"));
    QCOMPARE(Form::edit(&dialog, "txtPassword")->echoMode(), QLineEdit::Password);
    // No user entity exists before a successful login.
    QVERIFY(!dialog.getEntity());
}

void TestLoginDialog::login_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("right password") << QStringLiteral("budi") << QStringLiteral("rahasia") << true << QString();
    // An unknown name reads exactly like a wrong password.
    QTest::newRow("wrong password") << QStringLiteral("budi") << QStringLiteral("salah") << false << InvalidLogin;
    QTest::newRow("unknown user") << QStringLiteral("nobody") << QStringLiteral("rahasia") << false << InvalidLogin;
    // The name match is case-sensitive and nothing is trimmed, so changes of case or spaces on
    // either field fail like a wrong password.
    QTest::newRow("name in other case") << QStringLiteral("Budi") << QStringLiteral("rahasia") << false << InvalidLogin;
    QTest::newRow("space before name") << QStringLiteral(" budi") << QStringLiteral("rahasia") << false << InvalidLogin;
    QTest::newRow("space after password")
        << QStringLiteral("budi") << QStringLiteral("rahasia ") << false << InvalidLogin;
    // An empty field is caught before any lookup and gets its own message.
    QTest::newRow("empty password") << QStringLiteral("budi") << QString() << false << EnterBoth;
    QTest::newRow("empty name") << QString() << QStringLiteral("rahasia") << false << EnterBoth;
}

void TestLoginDialog::login()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);

    MessageBoxAnswers answers;
    DialogLogin dialog;
    dialog.show();
    // Keys can only reach the dialog once it is on screen; PatientWait::Ms caps the wait.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
    attempt(dialog, userName, password);

    const EntityUser *current = AppContext::instance()->getUser();
    if (accepted) {
        QCOMPARE(answers.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(current);
        QCOMPARE(current->getUserName(), userName);
        // The grant made in init takes effect for the user who has just logged in.
        QVERIFY(BusinessUserAccess::hasAccess(QStringLiteral("User"), 0, nullptr));
        return;
    }
    QVERIFY(!current);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().icon, QMessageBox::Critical);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, shown);
    // Still open for another try, with what was typed.
    QVERIFY(dialog.isVisible());
    QCOMPARE(Form::text(&dialog, "txtUsername"), userName);
    QCOMPARE(Form::text(&dialog, "txtPassword"), password);
    // A refused login leaves no errors behind on the user business object.
    QVERIFY(!AppBusinessRegistry::instance()->getUser()->hasErrors());
}

void TestLoginDialog::failedAttemptsThenSuccess()
{
    MessageBoxAnswers answers;
    DialogLogin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
    attempt(dialog, QStringLiteral("nobody"), QStringLiteral("x"));
    attempt(dialog, QStringLiteral("budi"), QStringLiteral("x"));
    attempt(dialog, QStringLiteral("budi"), QString());
    QCOMPARE(answers.count(), 3);
    // Messages of one attempt do not pile up into the next.
    QCOMPARE(answers.shown().at(1).text, InvalidLogin);
    QCOMPARE(answers.shown().at(2).text, EnterBoth);

    attempt(dialog, QStringLiteral("budi"), QStringLiteral("rahasia"));
    // A successful attempt adds no message box, so the count stays at the three failures.
    QCOMPARE(answers.count(), 3);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(AppContext::instance()->getUser());
}

void TestLoginDialog::failedLookupShowsDriverText()
{
    // With the users table gone, the lookup fails in the database driver; the message must name
    // the table and end with a CRLF followed by InvalidLogin.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table users")));
    MessageBoxAnswers answers;
    DialogLogin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
    attempt(dialog, QStringLiteral("budi"), QStringLiteral("rahasia"));

    QCOMPARE(answers.count(), 1);
    const QString text = answers.last().text;
    QVERIFY2(text.contains(QStringLiteral("users")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("\r\n") + InvalidLogin));
    QVERIFY(dialog.isVisible());
    QVERIFY(!AppContext::instance()->getUser());
}

void TestLoginDialog::escapeRejects()
{
    MessageBoxAnswers answers;
    DialogLogin dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, PatientWait::Ms));
    Form::type(&dialog, "txtUsername", QStringLiteral("budi"));
    Form::type(&dialog, "txtPassword", QStringLiteral("rahasia"));
    // Escape rejects the dialog without logging in or showing a box, even with valid credentials
    // typed.
    QTest::keyClick(Form::edit(&dialog, "txtPassword"), Qt::Key_Escape);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!AppContext::instance()->getUser());
    QCOMPARE(answers.count(), 0);
}

// Cancel ends the whole process, so it runs in a child copy of this program.
void TestLoginDialog::cancelEndsProcess()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(CancelChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // runCancelChild itself returns 3 or 4, so exit code 0 shows that the process ended from the
    // Cancel press and not by returning.
    QVERIFY(child.waitForFinished(PatientWait::Ms));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The printed line proves the child got as far as pressing Cancel.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("cancel pressed"));
}

// The child: fills the form, presses Cancel; returning at all is a failure.
static int runCancelChild()
{
    // The child is a separate process and must register the module itself.
    registerSecurityModule();
    DialogLogin dialog;
    dialog.show();
    Form::type(&dialog, "txtUsername", QStringLiteral("budi"));
    Form::type(&dialog, "txtPassword", QStringLiteral("rahasia"));
    // Written and flushed before the press, so the line reaches the parent's pipe however the
    // press ends the process.
    printf("cancel pressed\n");
    fflush(stdout);
    Form::press(&dialog, QDialogButtonBox::Cancel);
    // Both codes are non-zero, so returning counts as a failure; 4 means a user was also logged
    // in.
    return AppContext::instance()->getUser() ? 4 : 3;
}

int main(int argc, char **argv)
{
    // The QApplication is created before the branch because the child needs widgets too.
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(CancelChildVariable))
        return runCancelChild();
    TestLoginDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logindialog.moc"
