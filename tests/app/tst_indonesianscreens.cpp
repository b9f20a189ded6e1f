#include "appbusinessregistry.h"
#include "appcontext.h"
#include "appinstallerwizard.h"
#include "businessuser.h"
#include "dialoglogin.h"
#include "formdriver.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "programmodules.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTranslator>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

const QString AdminName = QStringLiteral("pemilik");
const QString AdminPassword = QStringLiteral("Kopi Tubruk 7");

// The buttons and labels of a screen that show less than their text: a
// maximum width narrower than the text (or its translation) needs.
QStringList clippedTexts(QWidget *screen, const QString &where)
{
    QStringList found;
    const auto check = [&](QWidget *widget, const QString &text) {
        if (text.isEmpty() || !widget->isVisibleTo(screen))
            return;
        const int needed = widget->sizeHint().width();
        if (widget->width() < needed)
            found << QStringLiteral("%1: %2 \"%3\" is %4 wide, needs %5")
                         .arg(where, widget->objectName(), text)
                         .arg(widget->width())
                         .arg(needed);
    };
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
        check(button, button->text());
    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (!label->wordWrap())
            check(label, label->text());
    }
    return found;
}

QString nameOf(QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className());
}

}

// Every screen of the program in Indonesian: the first-run wizard, the login,
// every screen and form the menus open and the form of each list's Add. No
// button or label shows less than its whole text.
class TestIndonesianScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void wizardAndLogin();
    void everyScreenOfTheMenus();

private:
    QTranslator m_program;
    QTranslator m_qt;
};

void TestIndonesianScreens::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    registerProgramModules();
    QVERIFY(TestDatabase::createFresh());
    // A database as the first-run wizard installs it.
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setAdminUsername(AdminName);
    installer.setAdminPassword(AdminPassword);
    installer.run();
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(AdminName, AdminPassword));

    QVERIFY(m_program.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QVERIFY(m_qt.load(QStringLiteral("qt_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QCoreApplication::installTranslator(&m_program);
    QCoreApplication::installTranslator(&m_qt);
    QLocale::setDefault(QLocale(QStringLiteral("id")));
}

void TestIndonesianScreens::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestIndonesianScreens::wizardAndLogin()
{
    MessageBoxAnswers boxes;
    QStringList clipped;
    AppInstallerWizard wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    const auto checkPage = [&]() {
        clipped << clippedTexts(&wizard, QStringLiteral("AppInstallerWizard/") + nameOf(wizard.currentPage()));
    };
    checkPage();
    QVERIFY(Form::press(&wizard, QWizard::NextButton));
    checkPage();
    QVERIFY(Form::press(&wizard, QWizard::BackButton));
    wizard.currentPage()->findChild<QAbstractButton *>(QStringLiteral("rbRestoreInstall"))->click();
    QVERIFY(Form::press(&wizard, QWizard::NextButton));
    checkPage();

    DialogLogin login;
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    clipped << clippedTexts(&login, nameOf(&login));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestIndonesianScreens::everyScreenOfTheMenus()
{
    MessageBoxAnswers boxes;
    MainWindow window;
    AppContext::instance()->setMainWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);

    QStringList clipped;
    QStringList visited;
    FormDriver driver;
    const auto checkForm = [&](const QString &from) {
        driver.onNextForm([&clipped, from](QDialog *form) {
            QTest::qWait(0);
            clipped << clippedTexts(form, from + QLatin1Char('/') + nameOf(form));
            form->reject();
        });
    };

    const QList<QAction *> actions = window.findChildren<QAction *>();
    for (QAction *action : actions) {
        const QString name = action->objectName();
        // The entries that open something: not the switches of the window,
        // not the languages, and not the one that empties the database.
        if (!name.startsWith(QLatin1String("action")) || action->isCheckable() || action->menu() || !action->isEnabled()
            || name == QLatin1String("actionClear_Transactions"))
            continue;
        QWidget *before = tabs->currentWidget();
        checkForm(name);
        action->trigger();
        QVERIFY(Form::waitForClicks());
        QWidget *screen = tabs->currentWidget();
        if (!screen || screen == before)
            continue;
        visited << nameOf(screen);
        clipped << clippedTexts(screen, nameOf(screen));
        // Its form for a new record.
        auto *add = screen->findChild<QAbstractButton *>(QStringLiteral("btnAdd"));
        if (add && add->isVisible() && add->isEnabled()) {
            checkForm(nameOf(screen));
            add->click();
            QVERIFY(Form::waitForClicks());
        }
    }
    QVERIFY2(visited.size() >= 20, qPrintable(visited.join(QLatin1Char(','))));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    AppContext::instance()->setMainWindow(nullptr);
}

QTEST_MAIN(TestIndonesianScreens)
#include "tst_indonesianscreens.moc"
