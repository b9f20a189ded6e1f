#include "adminmodule.h"
#include "appcontext.h"
#include "appinstallerwizard.h"
#include "databasemanager.h"
#include "dialoglogin.h"
#include "entityuser.h"
#include "kovarapplication.h"
#include "masterdatamodule.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "securitymodule.h"
#include "shellscreens.h"
#include "testdatabase.h"

#include <QAction>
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
#include <QtTest>

namespace {
const QString AdminName = QStringLiteral("owner");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

KovarApplication *application()
{
    return static_cast<KovarApplication *>(QCoreApplication::instance());
}

void retype(QWidget *parent, const char *name, const QString &text)
{
    auto edit = parent->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
}

// The program as a person meets it: a bare machine, the first-run wizard, a
// fresh installation, the login and the main window; then a second start that
// finds its settings and goes straight to the login.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Plays the person: looks at what the program shows every 100 ms and
    // does the next step. Returns a list of what it saw, in order.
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
    QTimer person;
    person.setInterval(100);
    bool waitingForInstall = false;
    connect(&person, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto wizard = qobject_cast<AppInstallerWizard *>(modal)) {
            if (!expectWizard) {
                seen << QStringLiteral("unexpected wizard");
                wizard->reject();
                return;
            }
            if (wizard->currentId() == 0) {
                seen << QStringLiteral("wizard");
                wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("rbFreshInstall"))->setChecked(true);
                wizard->next();
            } else if (wizard->currentId() == 2) {
                QWizardPage *page = wizard->currentPage();
                retype(page, "txtHostname", TestDatabase::host());
                retype(page, "txtUsername", TestDatabase::user());
                retype(page, "txtPassword", TestDatabase::password());
                retype(page, "txtDBName", TestDatabase::currentName());
                retype(page, "txtDBPort", QString::number(TestDatabase::port()));
                retype(page, "txtAdminUsername", AdminName);
                retype(page, "txtAdminPassword", AdminPassword);
                seen << QStringLiteral("connection page");
                wizard->next();
            } else if (wizard->currentId() == 4) {
                auto status = wizard->currentPage()->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"));
                if (!waitingForInstall) {
                    waitingForInstall = true;
                    seen << QStringLiteral("installing");
                }
                if (status && status->toPlainText().endsWith(QStringLiteral("Done. Please restart the app"))) {
                    seen << (status->toPlainText().contains(QStringLiteral(" error: ")) ? QStringLiteral("install errors")
                                                                                         : QStringLiteral("installed"));
                    wizard->button(QWizard::FinishButton)->click();
                }
            }
            return;
        }
        if (auto login = qobject_cast<DialogLogin *>(modal)) {
            seen << QStringLiteral("login");
            retype(login, "txtUsername", AdminName);
            retype(login, "txtPassword", AdminPassword);
            login->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return;
        }
        if (modal) {
            seen << QStringLiteral("unexpected ") + QString::fromLatin1(modal->metaObject()->className());
            modal->close();
            return;
        }
        auto window = AppContext::instance()->getMainWindow();
        // The start routine shows the window before it enters the event loop;
        // a quit before that loop runs would be lost.
        if (window && window->isVisible() && QThread::currentThread()->loopLevel() > 0) {
            seen << QStringLiteral("main window");
            auto tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
            seen << QStringLiteral("tabs:") + QString::number(tabs ? tabs->count() : -1);
            window->findChild<QAction *>(QStringLiteral("actionUser"))->trigger();
            if (tabs && tabs->currentWidget())
                seen << QStringLiteral("opened:") + QString::fromLatin1(tabs->currentWidget()->metaObject()->className());
            person.stop();
            window->close();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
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
    deadline.start(120000);
    const int result = application()->start();
    seen << QStringLiteral("exit:") + QString::number(result);
    return seen;
}

void TestEndToEnd::firstRunInstallsAndLogsIn()
{
    MessageBoxAnswers boxes;
    const QStringList seen = drive(true);
    QCOMPARE(seen, (QStringList{"wizard", "connection page", "installing", "installed", "login", "main window",
                                "tabs:1", "opened:TabUser", "exit:0"}));
    QVERIFY(application()->settingsFileExists());
    QCOMPARE(AppContext::instance()->getUser()->getUserName(), AdminName);
    QVERIFY(TestDatabase::scalar(QStringLiteral("select count(*) from users")).toInt() >= 2);
}

void TestEndToEnd::restartGoesStraightToLogin()
{
    MessageBoxAnswers boxes;
    const QStringList seen = drive(false);
    QCOMPARE(seen, (QStringList{"login", "main window", "tabs:1", "opened:TabUser", "exit:0"}));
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
