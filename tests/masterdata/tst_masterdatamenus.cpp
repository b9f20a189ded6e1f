/*
 * Checks that the main window's menu actions and dashboard command words open the master-data tabs
 * and the company profile dialog. Each test gets a fresh database with every table of both mapper
 * registries, a user with id 1 holding the company-profile grant, and a new MainWindow. Message
 * boxes are captured from before the window is built, and any it shows while starting are cleared,
 * so each test counts only its own.
 */
#include "appcontext.h"
#include "businessdataperusahaan.h"
#include "entityuser.h"
#include "formdriver.h"
#include "hyxdatamapper.h"
#include "kovarmapperregistry.h"
#include "mainwindow.h"
#include "masterdatamodule.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QAction>
#include <QDialog>
#include <QTabWidget>
#include <QtTest>

// The master-data screens and the company profile open from the main
// window's menu entries and the dashboard's command words.
class TestMasterdataMenus : public QObject
{
    Q_OBJECT

private:
    // Both are created in init and deleted in cleanup; m_boxes is deleted only after the window
    // and its deferred deletions.
    MainWindow *m_window = nullptr;
    MessageBoxAnswers *m_boxes = nullptr;
    // The context keeps a pointer to this user, which is why cleanup resets the user to null.
    EntityUser m_user;

    QTabWidget *tabs() const { return m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }

private Q_SLOTS:
    void initTestCase()
    {
        registerSecurityModule();
        registerMasterdataModule();
    }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        for (HYXDataMapper *mapper : PosMapperRegistry::instance()->getAll())
            QVERIFY2(mapper->createTable(1), qPrintable(mapper->errorText()));
        for (HYXDataMapper *mapper : KovarMapperRegistry::instance()->getAll())
            QVERIFY2(mapper->createTable(1), qPrintable(mapper->errorText()));
        m_user.setId(1);
        AppContext *context = AppContext::instance();
        context->setUser(&m_user);
        // Only the company-profile grant is added; the menu test shows that the master-data tabs
        // open without any further grant.
        context->addAccess(PosBusinessRegistry::instance()->getCompanyProfile()->getName(),
                           BusinessDataPerusahaan::MANAGE_DATA_PERUSAHAAN, 2);
        m_boxes = new MessageBoxAnswers;
        m_window = new MainWindow;
        m_boxes->clear(); // the missing reports plug-in
    }

    void cleanup()
    {
        delete m_window;
        // Deferred deletions from closing the window run now, while the box capture and the user
        // are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_boxes;
        AppContext::instance()->setUser(nullptr);
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    // Each row pairs a QAction object name with the class name of the tab it must open.
    void menuOpensScreen_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("screen");
        QTest::newRow("accounts") << "actionBank"
                                  << "TabBank";
        QTest::newRow("tables") << "actionMeja"
                                << "TabMeja";
        QTest::newRow("suppliers") << "actionSupplier"
                                   << "TabSupplier";
        QTest::newRow("members") << "actionMember"
                                 << "TabMember";
        QTest::newRow("agents") << "actionAgent"
                                << "TabAgent";
        QTest::newRow("employees") << "actionKaryawan"
                                   << "TabEmployee";
    }

    // The action must add exactly one tab, make it current, give it the expected class, and raise
    // no message box.
    void menuOpensScreen()
    {
        QFETCH(QString, action);
        QFETCH(QString, screen);
        const int before = tabs()->count();
        m_window->findChild<QAction *>(action)->trigger();
        QCOMPARE(tabs()->count(), before + 1);
        QCOMPARE(QString::fromLatin1(tabs()->currentWidget()->metaObject()->className()), screen);
        QCOMPARE(m_boxes->count(), 0);
    }

    void tableCommandOpensTables()
    {
        m_window->on_callMainWindowCmd(QStringLiteral("table"));
        QCOMPARE(QString::fromLatin1(tabs()->currentWidget()->metaObject()->className()), QStringLiteral("TabMeja"));
    }

    void companyProfileOpensItsForm_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("menu") << false;
        QTest::newRow("dashboard command") << true;
    }

    // The dialog is rejected as soon as it opens; both paths must show the same dialog class and
    // leave nothing open.
    void companyProfileOpensItsForm()
    {
        QFETCH(bool, byCommand);
        FormDriver driver;
        driver.onNextForm([](QDialog *form) { form->reject(); });
        if (byCommand)
            m_window->on_callMainWindowCmd(QStringLiteral("companyprofile"));
        else
            m_window->findChild<QAction *>(QStringLiteral("actionPerusahaan"))->trigger();
        QCOMPARE(driver.formsSeen(), QStringList {QStringLiteral("DialogDataPerusahaan")});
        QCOMPARE(driver.formsLeftOpen(), 0);
        QCOMPARE(m_boxes->count(), 0);
    }

    void companyProfileRefusedWithoutGrant()
    {
        AppContext::instance()->setUser(&m_user); // a new, empty grant map
        // A form would open, and be handled, inside the trigger.
        FormDriver driver;
        m_window->findChild<QAction *>(QStringLiteral("actionPerusahaan"))->trigger();
        QCOMPARE(driver.formsOpened(), 0);
        QCOMPARE(m_boxes->count(), 1);
        QVERIFY(m_boxes->last().text.startsWith(QStringLiteral("You don't have access.")));
    }
};

QTEST_MAIN(TestMasterdataMenus)
#include "tst_masterdatamenus.moc"
