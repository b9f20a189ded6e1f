#include "appcontext.h"
#include "appinstallerwizard.h"
#include "documentsfixture.h"
#include "entityaccess.h"
#include "entityuser.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "reportfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

bool adminExec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("kovar_test_admin")));
    return query.exec(sql);
}

QString settingsPath()
{
    return AppInstallerWizard::defaultSettingsPath();
}

}

// "Set as active DB" with report tabs open: the open report screens, whose
// lists came from the database used before, are closed; the reports
// plug-in is given the database the program now works on, and the next
// report is of that one.
class TestActiveDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportsFollowTheActiveDatabase();

private:
    QString otherName() const { return TestDatabase::currentName() + QStringLiteral("_other"); }
    // Presses the screen's OK and gives back what the renderer was started
    // with: its arguments and its password variable.
    QStringList run(QWidget *tab, QWidget *screen);
};

void TestActiveDatabase::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    DocumentsFixture::registerModules();
    // The program folder holds the plug-in as the build puts it beside kovarpos.
    QDir(appDir() + QStringLiteral("/plugins")).removeRecursively();
    QVERIFY(QDir().mkpath(appDir() + QStringLiteral("/plugins")));
    QVERIFY(QFile::copy(QStringLiteral(KOVAR_REPORTPACK), appDir() + QStringLiteral("/plugins/reportpack.so")));
}

void TestActiveDatabase::init()
{
    QVERIFY(TestDatabase::createFresh());
    InstallerFixture::install(1);
    QVERIFY(writeStubRenderer(appDir()));
}

void TestActiveDatabase::cleanup()
{
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    QFile::remove(settingsPath());
    TestDatabase::dropCurrent();
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(otherName()));
}

QStringList TestActiveDatabase::run(QWidget *tab, QWidget *screen)
{
    QFile::remove(appDir() + QStringLiteral("/reports/calls"));
    screen->findChild<QPushButton *>(QStringLiteral("btnShow"))->click();
    auto *status = tab->findChild<QPlainTextEdit *>(QStringLiteral("txtStatus"));
    if (!QTest::qWaitFor([status] { return status->toPlainText().contains(QStringLiteral("Process exited")); },
                         PatientWait::Ms))
        return {};
    return stubCalls(appDir());
}

void TestActiveDatabase::reportsFollowTheActiveDatabase()
{
    // The other database: a copy with an account of its own.
    QSqlDatabase::database().close();
    QVERIFY(adminExec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(otherName(), TestDatabase::currentName())));
    QVERIFY(QSqlDatabase::database().open());
    TestDatabase::writeSettings(settingsPath(), TestDatabase::currentName(), TestDatabase::password());
    AppContext *context = AppContext::instance();
    context->setDbHost(TestDatabase::host());
    context->setDbPort(QString::number(TestDatabase::port()));
    context->setDbName(TestDatabase::currentName());
    context->setDbUser(TestDatabase::user());
    context->setDbPassword(TestDatabase::password());
    EntityUser user;
    user.setId(1);
    user.setUserName(QStringLiteral("admin"));
    context->setUser(&user);
    context->addAccess(QStringLiteral("Printer Config"), 0, EntityAccess::ALL);

    MessageBoxAnswers answers;
    // Plays the user in the database management dialog; any other form
    // (a failed list query's box) would be counted.
    FormDriver driver;
    auto window = std::make_unique<MainWindow>();
    window->setSettingsPath(settingsPath());
    window->findChild<QAction *>(QStringLiteral("actionKas"))->trigger();
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QPointer<QWidget> tab = tabs->currentWidget();
    const auto choose = [&] {
        auto *reports = tab->findChild<QListWidget *>(QStringLiteral("reports"));
        QTest::mouseClick(reports->viewport(), Qt::LeftButton, Qt::NoModifier,
                          reports->visualItemRect(reports->item(0)).center());
        return tab->findChild<QTabWidget *>(QStringLiteral("tabReportPrm"))->currentWidget();
    };
    QWidget *screen = choose();
    QVERIFY(screen);
    const QString password = QStringLiteral("PGPASSWORD=") + TestDatabase::password();
    QStringList calls = run(tab, screen);
    QCOMPARE(calls.mid(1, 4),
             (QStringList {QStringLiteral("arg=") + TestDatabase::host(),
                           QStringLiteral("arg=") + QString::number(TestDatabase::port()),
                           QStringLiteral("arg=") + TestDatabase::currentName(),
                           QStringLiteral("arg=") + TestDatabase::user()}));
    QVERIFY(calls.contains(password));

    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                              "('9-999', 'Only Here', 1, true, 1)")));
    answers.queue(QMessageBox::Yes);
    // The dialog offers the connection of the settings; only the name changes.
    driver.onNextForm([&](QDialog *form) {
        form->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        Form::type(form, "txtDBNameImport", otherName());
        Form::shortcut(form, Qt::Key_S, Qt::AltModifier);
        form->reject();
    });
    window->findChild<QAction *>(QStringLiteral("actionBackup_Database"))->trigger();
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(QSqlDatabase::database().databaseName(), otherName());

    // The screen that listed the accounts of the database used before is
    // closed; opened again, it lists and reports on the database made active.
    QTRY_VERIFY_WITH_TIMEOUT(!tab, PatientWait::Ms);
    QCOMPARE(tabs->count(), 0);
    window->findChild<QAction *>(QStringLiteral("actionKas"))->trigger();
    tab = tabs->currentWidget();
    QVERIFY(tab);
    screen = choose();
    auto *accounts = screen->findChild<QComboBox *>(QStringLiteral("ddlCashAccount"));
    QCOMPARE(accounts->findData(QStringLiteral("9-999")), -1);
    calls = run(tab, screen);
    QCOMPARE(calls.value(3), QStringLiteral("arg=") + otherName());
    QVERIFY(calls.contains(password));
    QCOMPARE(driver.formsOpened(), 1);

    // The connection the window opened goes before the window that owns it.
    AppContext::instance()->setDatabaseManager(nullptr);
    window.reset();
}

QTEST_MAIN(TestActiveDatabase)
#include "tst_activedatabase.moc"
