/*
 * Qt Test cases check that switching the application language updates report tabs that are already
 * open, their parameter screens and lists, tabs opened later, and every date field. They also
 * check that an ended database session is reported once, in the language shown. initTestCase
 * copies a report plugin and translation files next to the test binary. init builds a fresh
 * database, logs in with every grant and shows a main window; cleanup undoes these steps in
 * reverse. Helpers find widgets by object name and trigger menu actions the way a user would.
 */
#include "applanguage.h"
#include "appcontext.h"
#include "dialogpurchases.h"
#include "listscreendriver.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "modalcatcher.h"
#include "patientwait.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The plugin and translations are placed under the executable's directory, so every path here
// depends on where the test binary runs.
QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

// Collects the item texts in row order from the tab's list named "reports". The list is used
// without a null check, so the tab must contain one.
QStringList entries(QWidget *tab)
{
    auto *list = tab->findChild<QListWidget *>(QStringLiteral("reports"));
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

}

// The language switched while report tabs, a purchases list and a purchase
// form are open: the open report tabs and the parameter screen they show
// speak the new language, a report tab opened afterwards is titled in it,
// and every date field names its month in it.
class TestReportLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchReachesReportTabsAndDates();
    void endedSessionIsToldInTheLanguageShown_data();
    void endedSessionIsToldInTheLanguageShown();

private:
    // Looks the main tab widget up by object name on every call instead of caching it.
    QTabWidget *tabs() const { return m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget")); }
    // If the tab is not in the tab widget, indexOf gives -1 and tabText returns an empty string,
    // so the comparisons fail rather than crash.
    QString tabTitle(QWidget *tab) const { return tabs()->tabText(tabs()->indexOf(tab)); }
    QWidget *openCategory(const char *action);
    void switchTo(const QString &code);

    // Created before the window and reset after it in cleanup, so it exists for the window's whole
    // life.
    std::unique_ptr<MessageBoxAnswers> m_answers;
    std::unique_ptr<MainWindow> m_window;
};

void TestReportLanguage::initTestCase()
{
    const QString plugins = appDir() + QStringLiteral("/plugins");
    const QString languages = appDir() + QStringLiteral("/languages");
    // Removing both directories first stops files from an earlier run from lingering. It also
    // avoids a failed copy, because QFile::copy does not overwrite an existing file.
    QDir(plugins).removeRecursively();
    QDir(languages).removeRecursively();
    QVERIFY(QDir().mkpath(plugins));
    QVERIFY(QDir().mkpath(languages));
    QVERIFY(QFile::copy(QStringLiteral(KOVAR_REPORTPACK), plugins + QStringLiteral("/reportpack.so")));
    // Two application translations plus Qt's own Indonesian catalogue.
    for (const char *file : {"TranslationExample_id.qm", "TranslationExample_en.qm", "qt_id.qm"})
        QVERIFY(QFile::copy(QStringLiteral(KOVAR_LANGUAGES_DIR "/") + QLatin1String(file),
                            languages + QLatin1Char('/') + QLatin1String(file)));
    // Runs once per test run, before any init.
    PurchasingFixture::registerModules();
}

void TestReportLanguage::init()
{
    // Each test function gets its own database, filled in order: database, security tables,
    // purchasing tables, then a login.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(SecurityFixture::createTables());
    QVERIFY(PurchasingFixture::createTables());
    QVERIFY(ListScreen::loginWithEveryGrant());
    // Month names, whose language shows.
    AppContext::instance()->setDateFormat(QStringLiteral("dd MMMM yyyy"));
    m_answers = std::make_unique<MessageBoxAnswers>();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    // Waits for the window to be shown on screen so that the mouse clicks land on real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), PatientWait::Ms));
}

void TestReportLanguage::cleanup()
{
    // The window is destroyed before the language, user and memory are cleared.
    m_window.reset();
    m_answers.reset();
    AppLanguage::clear();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QWidget *TestReportLanguage::openCategory(const char *action)
{
    // Assumes that triggering the category action makes its tab the current one.
    m_window->findChild<QAction *>(QLatin1String(action))->trigger();
    return tabs()->currentWidget();
}

void TestReportLanguage::switchTo(const QString &code)
{
    // Triggers every action whose data matches the code. An unknown code triggers nothing.
    const QList<QAction *> languages = m_window->findChild<QMenu *>(QStringLiteral("menuLanguage_2"))->actions();
    for (QAction *language : languages) {
        if (language->data().toString() == code)
            language->trigger();
    }
}

void TestReportLanguage::switchReachesReportTabsAndDates()
{
    QWidget *cash = openCategory("actionKas");
    auto *list = cash->findChild<QListWidget *>(QStringLiteral("reports"));
    // Clicks the centre of the first report so that its parameter screen opens in the tabReportPrm
    // pages.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    auto *page = cash->findChild<QTabWidget *>(QStringLiteral("tabReportPrm"));
    QWidget *screen = page->currentWidget();
    QVERIFY(screen);
    QVERIFY(m_window->openTab(QStringLiteral("TabPurchases")));
    QWidget *purchases = tabs()->currentWidget();
    DialogPurchases form(m_window.get());
    form.show();
    // One date field from each place: the report screen, the purchases list and the purchase form.
    const QList<QDateEdit *> dates = {screen->findChild<QDateEdit *>(QStringLiteral("dateFrom")),
                                      purchases->findChild<QDateEdit *>(QStringLiteral("dateFrom")),
                                      form.findChild<QDateEdit *>(QStringLiteral("datePurchase"))};
    for (QDateEdit *date : dates) {
        QVERIFY(date);
        date->setDate(QDate(2024, 3, 5));
        // Baseline before any switch: with "dd MMMM yyyy", 5 March 2024 shows as "05 March 2024".
        QCOMPARE(date->text(), QStringLiteral("05 March 2024"));
    }
    // Looks the label up on each call, so it finds whatever label the layout holds after
    // retranslation. It returns null if the layout is not a QFormLayout.
    const auto fromLabel = [screen] {
        auto *rows = qobject_cast<QFormLayout *>(screen->layout());
        return rows
            ? qobject_cast<QLabel *>(rows->labelForField(screen->findChild<QDateEdit *>(QStringLiteral("dateFrom"))))
            : nullptr;
    };
    QVERIFY(fromLabel());

    switchTo(QStringLiteral("id"));
    // Polls until the title changes or PatientWait::Ms runs out. The checks after it run at once.
    QTRY_COMPARE_WITH_TIMEOUT(tabTitle(cash), QStringLiteral("Arus Kas"), PatientWait::Ms);
    QCOMPARE(entries(cash), QStringList {QStringLiteral("Jurnal Umum")});
    QCOMPARE(page->tabText(0), QStringLiteral("Jurnal Umum"));
    QCOMPARE(cash->findChild<QPushButton *>(QStringLiteral("btnClose"))->text(), QStringLiteral("Tutup"));
    QCOMPARE(screen->findChild<QPushButton *>(QStringLiteral("btnShow"))->text(), QStringLiteral("OK"));
    QCOMPARE(fromLabel()->text(), QStringLiteral("Dari Tanggal :"));
    // The same date now carries the Indonesian month name.
    for (QDateEdit *date : dates)
        QCOMPARE(date->text(), QStringLiteral("05 Maret 2024"));
    // A tab opened now is titled and filled in the language shown.
    QWidget *sales = openCategory("actionPenjualan");
    QCOMPARE(tabTitle(sales), QStringLiteral("Penjualan"));
    QCOMPARE(entries(sales), (QStringList {QStringLiteral("Pembayaran Pelanggan"), QStringLiteral("Barang Terjual")}));

    // Switching back also covers the sales tab, which was opened while Indonesian was active.
    switchTo(QStringLiteral("en"));
    QTRY_COMPARE_WITH_TIMEOUT(tabTitle(cash), QStringLiteral("Cash Flow"), PatientWait::Ms);
    QCOMPARE(tabTitle(sales), QStringLiteral("Sales"));
    QCOMPARE(entries(sales), (QStringList {QStringLiteral("Customer Payments"), QStringLiteral("Sold Items")}));
    QCOMPARE(page->tabText(0), QStringLiteral("General Journal Entries"));
    QCOMPARE(fromLabel()->text(), QStringLiteral("From Date :"));
    for (QDateEdit *date : dates)
        QCOMPARE(date->text(), QStringLiteral("05 March 2024"));
    // No message box appeared during the whole scenario.
    QCOMPARE(m_answers->count(), 0);
}

void TestReportLanguage::endedSessionIsToldInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told");
    // Each row pairs a language code with the notice expected in that language.
    QTest::newRow("en") << "en"
                        << "The connection to the database was interrupted and has been restored. Please try again.";
    QTest::newRow("id") << "id"
                        << "Koneksi ke database sempat terputus dan sudah pulih. Silakan coba lagi.";
}

// The server restarted, which ended the program's session: the list
// searched again, and a report screen opened, each say so once, in the
// language shown, not with the server's words; the next try reads.
void TestReportLanguage::endedSessionIsToldInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, told);
    switchTo(language);
    QVERIFY(m_window->openTab(QStringLiteral("TabPurchases")));
    auto *search = tabs()->currentWidget()->findChild<QPushButton *>(QStringLiteral("btnSearch"));
    QVERIFY(search);
    // Drops any answers collected during setup, so the counts below reflect only the ended
    // session.
    m_answers->clear();

    TestDatabase::terminateSessions();
    QTest::mouseClick(search, Qt::LeftButton);
    // Exactly one notice follows the first search after the sessions end. The second search adds
    // none, which shows that the connection was restored.
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().text.trimmed(), told);
    QTest::mouseClick(search, Qt::LeftButton);
    QCOMPARE(m_answers->count(), 1);

    // The report tab reads its screens' choices as it opens; choosing a
    // report reads them again.
    TestDatabase::terminateSessions();
    // Counts only the modal dialogs from this point on.
    ModalCatcher modals;
    QWidget *cash = openCategory("actionKas");
    // Opening the tab shows one notice. Choosing a report afterwards shows none, and no extra
    // message box appears.
    QCOMPARE(modals.count(), 1);
    QCOMPARE(modals.seen().at(0).text, told);
    auto *list = cash->findChild<QListWidget *>(QStringLiteral("reports"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QVERIFY(cash->findChild<QTabWidget *>(QStringLiteral("tabReportPrm"))->currentWidget());
    QCOMPARE(modals.count(), 1);
    QCOMPARE(m_answers->count(), 1);
}

QTEST_MAIN(TestReportLanguage)
#include "tst_reportlanguage.moc"
