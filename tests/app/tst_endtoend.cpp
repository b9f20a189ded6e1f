#include "adminmodule.h"
#include "appcontext.h"
#include "consolecapture.h"
#include "databasemanager.h"
#include "entityuser.h"
#include "formdriver.h"
#include "kovarapplication.h"
#include "masterdatamodule.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "securitymodule.h"
#include "shellscreens.h"
#include "testdatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWizard>
#include <QWizardPage>
#include <QtTest>

#include <optional>

namespace {
const QString AdminName = QStringLiteral("owner");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

KovarApplication *application()
{
    return static_cast<KovarApplication *>(QCoreApplication::instance());
}
}

// The program as a person meets it: a bare machine, the first-run wizard, a
// fresh installation, the login and the main window; then a second start that
// finds its settings and goes straight to the login. The first run prints
// nothing on the console.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Plays the person through the start: the forms it shows, then the main
    // window. Returns a list of what it saw, in order.
    QStringList drive(bool expectWizard);

private Q_SLOTS:
    void initTestCase();
    void firstRunInstallsAndLogsIn();
    void restartGoesStraightToLogin();
    void cleanupTestCase();
};

void TestEndToEnd::initTestCase()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(!application()->settingsFileExists());
    registerShellScreens();
    registerSecurityModule();
    registerMasterdataModule();
    registerAdminModule();
}

QStringList TestEndToEnd::drive(bool expectWizard)
{
    QStringList seen;
    const auto expect = [&seen](QDialog *form, const char *className) {
        if (form->inherits(className))
            return true;
        seen << QStringLiteral("unexpected ") + QString::fromLatin1(form->metaObject()->className());
        return false;
    };
    FormDriver driver;
    if (expectWizard) {
        driver.onNextForm([&](QDialog *form) {
            if (!expect(form, "AppInstallerWizard"))
                return;
            auto wizard = static_cast<QWizard *>(form);
            seen << QStringLiteral("wizard");
            QCOMPARE(wizard->currentId(), 0);
            wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("rbFreshInstall"))->setChecked(true);
            wizard->next();
            QCOMPARE(wizard->currentId(), 2);
            QWizardPage *page = wizard->currentPage();
            QVERIFY(Form::type(page, "txtHostname", TestDatabase::host()));
            QVERIFY(Form::type(page, "txtUsername", TestDatabase::user()));
            QVERIFY(Form::type(page, "txtPassword", TestDatabase::password()));
            QVERIFY(Form::type(page, "txtDBName", TestDatabase::currentName()));
            QVERIFY(Form::type(page, "txtDBPort", QString::number(TestDatabase::port())));
            seen << QStringLiteral("connection page");
            wizard->next();
            // The database holds no installation: its first administrator.
            page = wizard->currentPage();
            QCOMPARE(page->objectName(), QStringLiteral("AdminAccountPage"));
            QVERIFY(Form::type(page, "txtAdminUsername", AdminName));
            QVERIFY(Form::type(page, "txtAdminPassword", AdminPassword));
            seen << QStringLiteral("administrator page");
            wizard->next();
            QCOMPARE(wizard->currentId(), 4);
            seen << QStringLiteral("installing");
            auto status = wizard->currentPage()->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"));
            QVERIFY(status);
            QVERIFY(QTest::qWaitFor(
                [wizard] { return wizard->currentPage()->title() == QStringLiteral("Installation finished"); },
                PatientWait::Ms));
            seen << (status->toPlainText().contains(QStringLiteral("could not be installed"))
                         ? QStringLiteral("install errors")
                         : QStringLiteral("installed"));
            wizard->button(QWizard::FinishButton)->click();
        });
    }
    driver.onNextForm([&](QDialog *form) {
        if (!expect(form, "DialogLogin"))
            return;
        // After the installation it offers the administrator just created;
        // on a later start the person types the name.
        const QString offered = form->findChild<QLineEdit *>(QStringLiteral("txtUsername"))->text();
        seen << (offered.isEmpty() ? QStringLiteral("login") : QStringLiteral("login as ") + offered);
        if (offered.isEmpty())
            QVERIFY(Form::type(form, "txtUsername", AdminName));
        QVERIFY(Form::type(form, "txtPassword", AdminPassword));
        form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });

    // The main window is no form: the person waits for it, opens the users
    // and closes the program.
    QTimer person;
    person.setInterval(20);
    connect(&person, &QTimer::timeout, this, [&] {
        auto window = AppContext::instance()->getMainWindow();
        // The start routine shows the window before it enters the event loop;
        // a quit before that loop runs would be lost.
        if (QApplication::activeModalWidget() || !window || !window->isVisible()
            || QThread::currentThread()->loopLevel() == 0)
            return;
        seen << QStringLiteral("main window");
        auto tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        seen << QStringLiteral("tabs:") + QString::number(tabs ? tabs->count() : -1);
        window->findChild<QAction *>(QStringLiteral("actionUser"))->trigger();
        if (tabs && tabs->currentWidget())
            seen << QStringLiteral("opened:") + QString::fromLatin1(tabs->currentWidget()->metaObject()->className());
        person.stop();
        window->close();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    person.start();
    // A step that never comes must fail the test, not hang it.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [&] {
        seen << QStringLiteral("gave up");
        person.stop();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::exit(1);
    });
    deadline.start(PatientWait::Ms);
    // Nothing on the console of a first run a person would wonder about.
    std::optional<ConsoleCapture> console;
    if (expectWizard)
        console.emplace();
    const int result = application()->start();
    QStringList printed = console ? console->stop() : QStringList();
    // The offscreen platform the tests run on says so of each window it
    // shows; the desktop's platform sizes them without a word.
    printed.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    if (!printed.isEmpty())
        seen << QStringLiteral("printed:\n") + printed.join(QLatin1Char('\n'));
    seen << QStringLiteral("exit:") + QString::number(result);
    if (driver.formsLeftOpen() > 0)
        seen << QStringLiteral("forms left open among: ") + driver.formsSeen().join(QLatin1Char(','));
    return seen;
}

void TestEndToEnd::firstRunInstallsAndLogsIn()
{
    MessageBoxAnswers boxes;
    const QStringList seen = drive(true);
    QVERIFY2(!seen.join(QLatin1Char(' ')).contains(QStringLiteral("printed:")),
             qPrintable(seen.join(QLatin1Char('\n'))));
    QCOMPARE(seen,
             (QStringList {"wizard", "connection page", "administrator page", "installing", "installed",
                           "login as owner", "main window", "tabs:1", "opened:TabUser", "exit:0"}));
    QVERIFY(application()->settingsFileExists());
    QCOMPARE(AppContext::instance()->getUser()->getUserName(), AdminName);
    QVERIFY(TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt() >= 2);
}

void TestEndToEnd::restartGoesStraightToLogin()
{
    MessageBoxAnswers boxes;
    const QStringList seen = drive(false);
    QCOMPARE(seen, (QStringList {"login", "main window", "tabs:1", "opened:TabUser", "exit:0"}));
}

void TestEndToEnd::cleanupTestCase()
{
    if (DatabaseManager *manager = AppContext::instance()->getDatabaseManager())
        manager->close();
    TestDatabase::dropCurrent();
}

int main(int argc, char *argv[])
{
    // A data folder of our own, empty: the program starts as on a new machine.
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
         + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName())
        .removeRecursively();
    KovarApplication app(argc, argv);
    TestEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
