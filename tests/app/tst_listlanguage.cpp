/*
 * Checks that switching the language while every list screen is open leaves each tab with the same
 * texts as that screen shows when opened afresh in the new language. Setup copies three
 * translation files beside the program, installs a fresh database in Indonesian, stores sample
 * documents and moves the kitchen orders' times back. The test applies the starting language,
 * opens every tab screen reachable through a menu action and triggers the target language's menu
 * entry. It then records each tab's texts with shownTexts, reopens each screen alone and compares
 * the two line by line, collecting every difference before failing once.
 */
#include "appcontext.h"
#include "applanguage.h"
#include "documentsfixture.h"
#include "formdriver.h"
#include "installerfixture.h"
#include "installmode.h"
#include "kovarinstaller.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "programmodules.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

namespace {

// Folder beside the test executable. initTestCase empties and fills it and cleanupTestCase removes
// it, so each run sees exactly the copied files.
QString languagesDir()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

// What a person reads on a screen, one line a text, where it shows. Digits
// are left out: the open documents' numbers and counts are the same in both.
QStringList shownTexts(QWidget *screen)
{
    QStringList texts;
    // Each run of digits becomes one '#': "Order 12 of 345" reads "Order # of #".
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    // Each line is prefixed with where it shows, so a difference names its widget. The comparison
    // matches lines by position, so both lists must come from the same traversal order.
    const auto add = [&texts](const QString &where, const QString &text) {
        QString shown = text;
        texts << where + QStringLiteral(": ") + shown.replace(digits, QStringLiteral("#"));
    };
    add(QStringLiteral("title"), screen->windowTitle());
    for (QAbstractItemView *view : screen->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        // Views inside a combo box are skipped; the combo's items are read through itemText
        // further down.
        if (!model || qobject_cast<QComboBox *>(view->parentWidget()))
            continue;
        const QString name = view->objectName();
        // Header texts first, then every cell row by row: a list of 3 rows and 2 columns gives 2
        // header lines and 6 cell lines.
        for (int column = 0; column < model->columnCount(); ++column)
            add(name + QStringLiteral(" header ") + QString::number(column),
                model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                add(name + QStringLiteral(" %1,%2").arg(row).arg(column), model->index(row, column).data().toString());
        }
    }
    for (QLabel *label : screen->findChildren<QLabel *>())
        add(label->objectName(), label->text());
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
        add(button->objectName(), button->text());
    for (QComboBox *box : screen->findChildren<QComboBox *>()) {
        for (int item = 0; item < box->count(); ++item)
            add(box->objectName() + QLatin1Char(' ') + QString::number(item), box->itemText(item));
    }
    for (QGroupBox *group : screen->findChildren<QGroupBox *>())
        add(group->objectName(), group->title());
    // Dates in the filters: their month names.
    for (QDateTimeEdit *date : screen->findChildren<QDateTimeEdit *>())
        add(date->objectName(), date->text());
    // Line order follows findChildren order, so the test relies on a screen building the same
    // widgets in the same order whether opened fresh or switched.
    return texts;
}

}

// The language switched while the lists are open: each open list shows the
// new language at once, as the same list opened afterwards shows it.
class TestListLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void openListsFollowTheSwitch_data();
    void openListsFollowTheSwitch();

private:
    // Returns the entry of the language menu whose data equals the code, or nullptr when none
    // carries it.
    QAction *languageEntry(MainWindow *window, const QString &code) const;
    // Every screen of the menus, left open; their class names.
    static QStringList openEveryScreen(MainWindow *window);
};

void TestListLanguage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Leftovers are removed first, since QFile::copy does not overwrite an existing file.
    QDir(languagesDir()).removeRecursively();
    QVERIFY(QDir().mkpath(languagesDir()));
    for (const char *file : {"TranslationExample_id.qm", "TranslationExample_en.qm", "qt_id.qm"}) {
        const QString name = QString::fromLatin1(file);
        QVERIFY(QFile::copy(QStringLiteral(KOVAR_LANGUAGES_DIR "/") + name, languagesDir() + QLatin1Char('/') + name));
    }
    registerProgramModules();
    DocumentsFixture::registerModules();
    // The context and the installer both use id_ID, so the installed data starts in Indonesian
    // whatever the row's starting language.
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    QVERIFY(TestDatabase::createFresh());
    KovarInstaller installer;
    installer.setMode(InstallMode::Fresh);
    installer.setLocale(QStringLiteral("id_ID"));
    InstallerFixture::runHere(&installer);
    QString error;
    // Documents dated today give the lists rows to show; error carries the reason when storing
    // fails.
    QVERIFY2(DocumentsFixture::storeEveryKind(QDate::currentDate(), &error), qPrintable(error));
    // The kitchen's waiting orders came in weeks ago: their waiting time reads
    // the same before and after the switch, however long the test takes.
    for (const char *table : {"makan_ditempat", "makan_ditempat_detail", "bawa_pulang", "bawa_pulang_detail"})
        QVERIFY(TestDatabase::exec(QStringLiteral("update %1 set createdtime = createdtime - interval '40 days', "
                                                  "updatedtime = updatedtime - interval '40 days'")
                                       .arg(QLatin1String(table))));
}

void TestListLanguage::cleanupTestCase()
{
    // The user is cleared before the context's memory and the database go.
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
    QDir(languagesDir()).removeRecursively();
}

void TestListLanguage::cleanup()
{
    // Runs after each data row, so the next row starts only from its own apply(from).
    AppLanguage::clear();
}

QAction *TestListLanguage::languageEntry(MainWindow *window, const QString &code) const
{
    // Searches the menu object named menuLanguage_2; entries carry their language code in data().
    for (QAction *entry : window->findChild<QMenu *>(QStringLiteral("menuLanguage_2"))->actions()) {
        if (entry->data().toString() == code)
            return entry;
    }
    return nullptr;
}

QStringList TestListLanguage::openEveryScreen(MainWindow *window)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    FormDriver driver;
    QStringList opened;
    for (QAction *action : window->findChildren<QAction *>()) {
        const QString name = action->objectName();
        // Only actions named "action…" count. Toggles, submenu holders and disabled actions are
        // skipped.
        if (!name.startsWith(QLatin1String("action")) || action->isCheckable() || action->menu()
            || !action->isEnabled())
            continue;
        const int before = tabs->count();
        // The handler is set again before each trigger: any dialog the action opens is rejected at
        // once, so only tab screens stay open.
        driver.onNextForm([](QDialog *form) { form->reject(); });
        action->trigger();
        // Lets the tab be added before the count is compared.
        Form::waitForClicks();
        // Only an action that added a tab counts. The new tab is the last one, and its class name
        // is later handed to openTab.
        if (tabs->count() > before)
            opened << QString::fromLatin1(tabs->widget(tabs->count() - 1)->metaObject()->className());
    }
    return opened;
}

void TestListLanguage::openListsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("English to Indonesian") << QStringLiteral("en") << QStringLiteral("id");
    QTest::newRow("Indonesian to English") << QStringLiteral("id") << QStringLiteral("en");
}

void TestListLanguage::openListsFollowTheSwitch()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The language is applied before the window is built, so the window starts in "from".
    QVERIFY(AppLanguage::apply(from));
    MessageBoxAnswers boxes;
    MainWindow window;
    AppContext::instance()->setMainWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, PatientWait::Ms));
    const QStringList screens = openEveryScreen(&window);
    // Fewer than 20 opened screens fails, and the message lists the ones that did open.
    QVERIFY2(screens.size() >= 20, qPrintable(screens.join(QLatin1Char(','))));

    languageEntry(&window, to)->trigger();
    // The program's windows take the new language from the event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QMap<QString, QStringList> switched;
    // Keyed by class name; QMap::insert keeps only the last tab of a class.
    for (int i = 0; i < tabs->count(); ++i)
        switched.insert(QString::fromLatin1(tabs->widget(i)->metaObject()->className()), shownTexts(tabs->widget(i)));

    // The switched tabs are closed, so each screen is then reopened fresh in the language now in
    // force.
    window.closeAllTab();
    QStringList stale;
    for (const QString &screen : screens) {
        QVERIFY(window.openTab(screen));
        const QStringList fresh = shownTexts(tabs->currentWidget());
        const QStringList kept = switched.value(screen);
        // Runs to the longer list; QStringList::value gives an empty string past the end, so an
        // extra or missing line counts. With 5 fresh lines and 4 kept, index 4 compares the fifth
        // fresh line with "".
        for (int i = 0; i < qMax(fresh.size(), kept.size()); ++i) {
            if (fresh.value(i) != kept.value(i))
                stale << screen + QStringLiteral(" shows \"") + kept.value(i) + QStringLiteral("\", not \"")
                        + fresh.value(i) + QLatin1Char('"');
        }
        window.closeAllTab();
    }
    // The window is unregistered from the context before it goes out of scope.
    AppContext::instance()->setMainWindow(nullptr);
    // Every difference is printed before the single verify, so one run shows them all.
    for (const QString &line : qAsConst(stale))
        qWarning("%s", qPrintable(line));
    QVERIFY2(stale.isEmpty(),
             qPrintable(QString::number(stale.size()) + QStringLiteral(" texts kept the old language")));
}

QTEST_MAIN(TestListLanguage)
#include "tst_listlanguage.moc"
