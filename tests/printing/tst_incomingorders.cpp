/*
 * Tests the kitchen's queue of open orders, the screen "TabPesananMasuk", by driving it through
 * its widgets over orders stored in a fresh database. init stores two menu items, two dine-in
 * orders (one of them moved between tables) and a take-away order, then grants the cashier rights
 * and logs in; cleanup deletes the screen and drops the database. Each test opens the screen,
 * clicks queue rows, chooses lines and presses the screen's keys: F5 reads the queue again, F8
 * prints slips, F12 sends a kitchen status, Escape closes. tick() delivers the ten-second refresh
 * timer at once, so refreshes happen at known points. Slips go to CapturePrintBackend or
 * SilentPrintServer, boxes are answered by MessageBoxAnswers or BoxHeldOpen, and results are read
 * back from the kitchen_status columns and the shown table columns.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entityaccess.h"
#include "entitybawapulang.h"
#include "entityuser.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "tabfactories.h"
#include "silentprintserver.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QAbstractEventDispatcher>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// A message box that stays open while the event loop runs: every box is
// answered with OK only after what a person waiting in front of it would let
// happen (a timer firing) has happened.
class BoxHeldOpen
{
public:
    // Installs an answerer that records each box's text, runs meanwhile while that box is still
    // being answered, and only then returns OK. The lambda keeps this object's address, so the
    // object must outlive every box shown during its scope.
    explicit BoxHeldOpen(const std::function<void()> &meanwhile)
    {
        AppMessageBox::setAnswerer([this, meanwhile](const AppMessageBox::Shown &box) {
            m_texts << box.text;
            // Runs before the answer is returned, so the screen gets the event while it is still
            // inside the code that showed the box.
            meanwhile();
            return QMessageBox::Ok;
        });
    }
    // Puts an empty answerer back, so no box shown later calls into this destroyed object.
    ~BoxHeldOpen() { AppMessageBox::setAnswerer({}); }
    // Copying is refused because the installed lambda points at this one object.
    BoxHeldOpen(const BoxHeldOpen &) = delete;
    BoxHeldOpen &operator=(const BoxHeldOpen &) = delete;

    // The number of boxes answered since construction.
    int count() const { return m_texts.size(); }

private:
    QStringList m_texts;
};

}

// The kitchen's queue of open orders, opened the way the main window opens
// it, over orders stored as the sales screens store them.
class TestIncomingOrders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void queueRows_data();
    void queueRows();
    void selectingShowsAllLines();
    void sendStoresTheStatus_data();
    void sendStoresTheStatus();
    void sendWithoutLinesStoresNothing();
    void sendNeedsTheKitchenStatusRight();
    void printSlipsOnEveryKitchen();
    void refreshWaitsForThePrint();
    void refreshEmptiesTheLines();
    void memoryStaysFlat();
    void tickKeepsTheChosenOrder();
    void refreshTimer();
    void printWhileABoxIsOpen_data();
    void printWhileABoxIsOpen();
    void printReadsTheOrderAgain();
    void sendWhileABoxIsOpen();
    void tickKeepsTheFocus_data();
    void tickKeepsTheFocus();
    void selectionFollowsTheOrder_data();
    void selectionFollowsTheOrder();
    void tickKeepsTheChosenLines();
    void sortIsKept();
    void closes();

private:
    // Opens the screen through TabFixture as the main window does. A failed QVERIFY here leaves
    // only this helper, so the caller runs on with a null m_tab.
    void open();
    // One kitchen, whose printer is the spooler's "KITCHEN-1".
    static void oneKitchen(CapturePrintBackend &spooler);
    // Grants the five Sales actions at the given level to the 'Cashiers' group, then logs in as
    // the cashier.
    void grantKitchenStatus(int grant);
    int storeTakeAway(const QList<int> &quantities);
    void clickQueueRow(int row);
    // Adds the lines at the rows shown to those chosen.
    void chooseLines(const QList<int> &rows);
    // Delivers the screen's refresh timer, as the event loop does every ten
    // seconds.
    void tick();
    // Column-0 code of the one chosen queue row, or an empty string when none or several rows are
    // chosen.
    QString selectedCode() const;
    static void sortBy(QTableView *view, int column, Qt::SortOrder order);
    // Both views are found by object name under the screen, so m_tab must be open.
    QTableView *queue() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblQueue")); }
    QTableView *lines() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMenu")); }
    // The model of the lines shown, behind the view's sorting proxy.
    QAbstractItemModel *linesModel() const;
    // The text of the screen's line-count label, for example "3 Items".
    QString count() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }
    // Every row's kitchen_status in the given table, in id order.
    static QStringList kitchenStatuses(const QString &table);
    // Counts every object below the given one, at any depth, not counting the object itself.
    static int descendants(const QObject *object);

    // Guarded: a test may place the screen in a window that deletes it.
    QPointer<HYXTab> m_tab;
    // Ids of the rows init stores; -1 until init has run.
    int m_nasi = -1;
    int m_teh = -1;
    // The dine-in order at A1, with lines NASI 2, TEH 1, NASI 3.
    int m_dineIn = -1;
    // The dine-in order at B2 whose pindah_meja is set, so the queue shows it as "C3>A1>B2".
    int m_moved = -1;
    // The take-away order, with two NASI lines of 1 and 2.
    int m_takeAway = -1;
};

// Runs once, before the first init.
void TestIncomingOrders::initTestCase()
{
    PrintingFixture::registerModules();
}

// Steps depend on one another: the tables must exist before rows, and the orders refer to the menu
// item ids stored just before them.
void TestIncomingOrders::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NASI"));
    m_teh = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
    const QDate today = QDate::currentDate();
    m_dineIn = SalesFixture::storeOrder(QStringLiteral("A1"), today, {{m_nasi, 2}, {m_teh, 1}, {m_nasi, 3}});
    m_moved = SalesFixture::storeOrder(QStringLiteral("B2"), today, {{m_teh, 4}});
    QVERIFY(m_dineIn > 0 && m_moved > 0);
    // Records the move of the B2 order; with it the queue code becomes "C3>A1>B2", and the filter
    // finds it by B2 but not by a1.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update makan_ditempat set pindah_meja = 'C3>A1' where id = %1").arg(m_moved)));
    m_takeAway = storeTakeAway({1, 2});
    QVERIFY(m_takeAway > 0);
    // Every test starts with full rights and logged in; tests about refusal narrow the grants and
    // log in again.
    grantKitchenStatus(EntityAccess::ALL);
}

// The screen is deleted first, while its database still exists; the Sales errors, user and memory
// are then cleared so nothing carries into the next test.
void TestIncomingOrders::cleanup()
{
    delete m_tab;
    m_tab = nullptr;
    KovarBusinessRegistry::instance()->getSales()->clearErrors();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestIncomingOrders::grantKitchenStatus(int grant)
{
    // The group is looked up by name, so the security tables must already hold a 'Cashiers' group.
    const int group = TestDatabase::scalar(QStringLiteral("select id from user_group where name = 'Cashiers'")).toInt();
    QVERIFY(SecurityFixture::grantAll(group, QStringLiteral("Sales"),
                                      {QStringLiteral("Add order"), QStringLiteral("Update order"),
                                       QStringLiteral("Delete order"), QStringLiteral("Save invoice"),
                                       QStringLiteral("Set Kitchen Status")},
                                      grant));
    QVERIFY(SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia")));
}

// Stores a take-away order for "Budi" dated today through the Sales business object, with one NASI
// line per quantity: {1, 2} gives two lines. Returns the new id, or -1 when the insert fails.
int TestIncomingOrders::storeTakeAway(const QList<int> &quantities)
{
    QList<SalesFixture::Line> lines;
    for (int qty : quantities)
        lines.append({m_nasi, qty});
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(QDate::currentDate(), lines, QStringLiteral("Budi"));
    // The id is read before unique_ptr frees the entity on return.
    return KovarBusinessRegistry::instance()->getSales()->insertNewOrder(order.get()) ? order->getId() : -1;
}

void TestIncomingOrders::open()
{
    m_tab = TabFixture::open(QStringLiteral("TabPesananMasuk"));
    QVERIFY(m_tab);
}

// The kitchen's printer is added to the spooler so its jobs are captured instead of failing.
void TestIncomingOrders::oneKitchen(CapturePrintBackend &spooler)
{
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("KITCHEN-1"), QString(),
                                          QStringLiteral("Yes")));
    spooler.addPrinter(QStringLiteral("KITCHEN-1"));
}

// Clicks the centre of the row's first cell with the mouse, so the screen's own response to a
// click runs, not just a selection change.
void TestIncomingOrders::clickQueueRow(int row)
{
    const QRect cell = queue()->visualRect(queue()->model()->index(row, 0));
    QTest::mouseClick(queue()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void TestIncomingOrders::chooseLines(const QList<int> &rows)
{
    // Select adds each row to what is already chosen instead of replacing it; rows count as shown,
    // in the view's sorted model.
    for (int row : rows)
        lines()->selectionModel()->select(lines()->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Finds the screen's timer with a 10000 ms interval and sends its QTimerEvent synchronously, so
// the refresh runs before tick returns. Only the first such timer is delivered; with none the test
// fails.
void TestIncomingOrders::tick()
{
    QVERIFY(m_tab);
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(m_tab);
    for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
        if (timer.interval != 10000)
            continue;
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(m_tab, &event);
        return;
    }
    QFAIL("the screen runs no ten-second timer");
}

// Returns the source model behind the view's proxy, or null when the view has no proxy. Tests
// watch it with a QPointer, because a refresh that replaces it deletes the old one.
QAbstractItemModel *TestIncomingOrders::linesModel() const
{
    const auto proxy = qobject_cast<QAbstractProxyModel *>(lines()->model());
    return proxy ? proxy->sourceModel() : nullptr;
}

QString TestIncomingOrders::selectedCode() const
{
    const QModelIndexList rows = queue()->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().data().toString() : QString();
}

// Clicks the middle of the header section at most twice, stopping as soon as the indicator shows
// the wanted column and order; any other outcome fails the test.
void TestIncomingOrders::sortBy(QTableView *view, int column, Qt::SortOrder order)
{
    QHeaderView *header = view->horizontalHeader();
    const QPoint section(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                         header->height() / 2);
    // A click on a section sorts by it; a second one turns the order round.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, section);
        if (header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order)
            return;
    }
    QFAIL("the header did not sort");
}

QStringList TestIncomingOrders::kitchenStatuses(const QString &table)
{
    QStringList statuses;
    // Null statuses read as empty strings and the rows come in id order, so a list lines up with
    // the order lines as stored: A1's three lines, then B2's one.
    QSqlQuery query(QStringLiteral("select coalesce(kitchen_status, '') from %1 order by id").arg(table));
    while (query.next())
        statuses << query.value(0).toString();
    return statuses;
}

int TestIncomingOrders::descendants(const QObject *object)
{
    // Objects already handed to deleteLater are gone for the screen; whether
    // the event loop freed them yet depends on the machine's load.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (const QObject *child : object->children())
        count += 1 + descendants(child);
    return count;
}

// Checks that the menu action opens this screen, its title, and the three note choices with the
// first one selected.
void TestIncomingOrders::registered()
{
    QCOMPARE(ActionBindings::get(QStringLiteral("actionPesanan_Masuk")).tabClass, QStringLiteral("TabPesananMasuk"));
    open();
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Incoming Orders"));
    auto note = m_tab->findChild<QComboBox *>(QStringLiteral("ddlNote"));
    QStringList choices;
    for (int i = 0; i < note->count(); ++i)
        choices << note->itemText(i);
    QCOMPARE(choices, (QStringList {"Out of Stock", "Processed", "Not Enough Stock"}));
    QCOMPARE(note->currentText(), QStringLiteral("Out of Stock"));
}

// filter is typed into the filter field; codes are the queue's first column afterwards, with %1
// standing for the take-away id. The take-away order is listed under every filter, even "zz".
void TestIncomingOrders::queueRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("every open order") << QString() << QStringList {"A1", "C3>A1>B2", "Take Away:%1"};
    QTest::newRow("a table's code") << QStringLiteral("a1") << QStringList {"A1", "Take Away:%1"};
    QTest::newRow("typed in capitals") << QStringLiteral("B2") << QStringList {"C3>A1>B2", "Take Away:%1"};
    QTest::newRow("no table") << QStringLiteral("zz") << QStringList {"Take Away:%1"};
}

void TestIncomingOrders::queueRows()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    open();
    // The filter is applied by the F5 refresh that follows.
    QTest::keyClicks(m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter")), filter);
    Form::shortcut(queue(), Qt::Key_F5);

    QStringList expected;
    // Fills in the take-away id only where the code holds a placeholder.
    for (const QString &code : codes)
        expected << (code.contains(QLatin1Char('%')) ? code.arg(m_takeAway) : code);
    QCOMPARE(Form::column(queue(), 0), expected);
    // Orders were stored moments ago, so the age column shows seconds, "1 second", or "1 minute"
    // on a slow machine.
    for (const QString &elapsed : Form::column(queue(), 1))
        QVERIFY2(elapsed.endsWith(QStringLiteral(" seconds")) || elapsed == QStringLiteral("1 second")
                     || elapsed == QStringLiteral("1 minute"),
                 qPrintable(elapsed));
}

// Row 0 is A1, whose three lines come in stored order; row 2 is the take-away order with its two
// lines.
void TestIncomingOrders::selectingShowsAllLines()
{
    open();
    clickQueueRow(0);
    QCOMPARE(Form::column(lines(), 2), (QStringList {"2", "1", "3"}));
    QCOMPARE(Form::column(lines(), 0), (QStringList {"NASI", "TEH", "NASI"}));
    QCOMPARE(count(), QStringLiteral("3 Items"));

    clickQueueRow(2);
    QCOMPARE(Form::column(lines(), 2), (QStringList {"1", "2"}));
    QCOMPARE(count(), QStringLiteral("2 Items"));
}

// stored lists every detail row of the table in id order. In makan_ditempat_detail A1's lines come
// first and B2's last, so choosing A1's first and last line marks positions 0 and 2. "Habis" is
// not one of the note choices but is stored as typed.
void TestIncomingOrders::sendStoresTheStatus_data()
{
    QTest::addColumn<int>("queueRow");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("dine-in, a choice") << 0 << "Processed"
                                       << "makan_ditempat_detail" << QStringList {"Processed", "", "Processed", ""};
    QTest::newRow("dine-in, typed") << 0 << "Habis"
                                    << "makan_ditempat_detail" << QStringList {"Habis", "", "Habis", ""};
    QTest::newRow("take-away") << 2 << "Not Enough Stock"
                               << "bawa_pulang_detail" << QStringList {"Not Enough Stock", "Not Enough Stock"};
}

void TestIncomingOrders::sendStoresTheStatus()
{
    QFETCH(int, queueRow);
    QFETCH(QString, status);
    QFETCH(QString, table);
    QFETCH(QStringList, stored);
    open();
    MessageBoxAnswers answers;
    clickQueueRow(queueRow);
    // The first and the last line of the order.
    const int last = lines()->model()->rowCount() - 1;
    chooseLines({0, last});
    auto note = m_tab->findChild<QComboBox *>(QStringLiteral("ddlNote"));
    note->setCurrentText(status);
    Form::shortcut(lines(), Qt::Key_F12);

    // A status sent with rights and lines chosen shows no box.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(kitchenStatuses(table), stored);
    // The same order is shown again with what was stored.
    QCOMPARE(Form::column(lines(), 4).first(), status);
}

// Send with no order chosen, then F12 with an order but no line chosen; neither stores a status in
// either table.
void TestIncomingOrders::sendWithoutLinesStoresNothing()
{
    open();
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnSendStatus")), Qt::LeftButton);
    clickQueueRow(0);
    Form::shortcut(lines(), Qt::Key_F12);
    QCOMPARE(kitchenStatuses(QStringLiteral("makan_ditempat_detail")), (QStringList {"", "", "", ""}));
    QCOMPARE(kitchenStatuses(QStringLiteral("bawa_pulang_detail")), (QStringList {"", ""}));
}

// Every grant is set to none and the cashier logs in again, so sending is refused with one box
// naming Sales and nothing stored.
void TestIncomingOrders::sendNeedsTheKitchenStatusRight()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("update access set grant_type = %1").arg(EntityAccess::NONE)));
    QVERIFY(SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia")));
    open();
    MessageBoxAnswers answers;
    clickQueueRow(0);
    lines()->selectRow(1);
    Form::shortcut(lines(), Qt::Key_F12);

    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.contains(QStringLiteral("Sales.")));
    QCOMPARE(kitchenStatuses(QStringLiteral("makan_ditempat_detail")), (QStringList {"", "", "", ""}));
}

// Two kitchens, one stored with "Yes" and one with "No"; with the take-away order chosen each gets
// one finished "Menu" job. With nothing chosen F8 prints nothing, and the Print button does what
// F8 does, adding two jobs.
void TestIncomingOrders::printSlipsOnEveryKitchen()
{
    QVERIFY(PrintingFixture::storeCashier(QStringLiteral("CASHIER")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("KITCHEN-1"), QString(),
                                          QStringLiteral("Yes")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("KITCHEN-2"), QString(),
                                          QStringLiteral("No")));
    CapturePrintBackend spooler;
    spooler.addPrinter(QStringLiteral("KITCHEN-1"));
    spooler.addPrinter(QStringLiteral("KITCHEN-2"));
    open();
    MessageBoxAnswers answers;

    // Nothing chosen: nothing printed.
    Form::shortcut(queue(), Qt::Key_F8);
    QCOMPARE(spooler.jobs().size(), 0);

    clickQueueRow(2);
    Form::shortcut(queue(), Qt::Key_F8);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(spooler.jobs().size(), 2);
    QStringList printers;
    for (const CapturePrintBackend::Job &job : spooler.jobs()) {
        printers << job.printer;
        QCOMPARE(job.documentName, QStringLiteral("Menu"));
        QVERIFY(job.finished);
    }
    printers.sort();
    QCOMPARE(printers, (QStringList {"KITCHEN-1", "KITCHEN-2"}));

    clickQueueRow(0);
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QCOMPARE(spooler.jobs().size(), 4);
}

// With three kitchens on a server that never answers, the print takes more than 11 seconds and
// shows one box per kitchen. The shown lines model still existing and row 2 still chosen show that
// no refresh ran during the print.
void TestIncomingOrders::refreshWaitsForThePrint()
{
    // Three kitchens on a print server that never answers: the print spans
    // the queue's ten-second refresh, while the screen keeps running.
    for (const char *number : {"1", "2", "3"})
        QVERIFY(PrintingFixture::storeKitchen(QString::fromLatin1(number), QStringLiteral("KITCHEN-%1").arg(number),
                                              QString(), QStringLiteral("Yes")));
    SilentPrintServer server;
    QVERIFY(server.isListening());
    // Started before opening, so the elapsed time includes the whole print.
    QElapsedTimer clock;
    clock.start();
    open();
    clickQueueRow(2);
    QPointer<QAbstractItemModel> shownLines = lines()->model();
    QVERIFY(shownLines);
    MessageBoxAnswers answers;
    Form::shortcut(queue(), Qt::Key_F8);
    QVERIFY2(clock.elapsed() > 11000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(answers.count(), 3);
    // No refresh freed the order being printed, nor the lines shown.
    QVERIFY(shownLines);
    QCOMPARE(queue()->selectionModel()->selectedRows().value(0).row(), 2);
}

// Row 1 is the moved order with one line; Refresh leaves the lines empty or without a model, while
// the queue keeps its three orders.
void TestIncomingOrders::refreshEmptiesTheLines()
{
    open();
    clickQueueRow(1);
    QCOMPARE(lines()->model()->rowCount(), 1);
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnRefresh")), Qt::LeftButton);
    QVERIFY(!lines()->model() || lines()->model()->rowCount() == 0);
    QCOMPARE(Form::column(queue(), 0).size(), 3);
}

// One send and one print run before the counts are taken, so whatever these create once is already
// in the baseline. After 40 rounds of refresh, clicks, send, tick and print, both the screen and
// the loaded entities must count exactly as before.
void TestIncomingOrders::memoryStaysFlat()
{
    open();
    QObject *loaded = AppContext::instance()->getEntityParent();
    clickQueueRow(0);
    Form::shortcut(lines(), Qt::Key_F12);
    Form::shortcut(queue(), Qt::Key_F8);
    const int screenObjects = descendants(m_tab);
    const int loadedObjects = descendants(loaded);
    for (int round = 0; round < 40; ++round) {
        Form::shortcut(queue(), Qt::Key_F5);
        // Cycles the clicked row through 0, 1 and 2.
        clickQueueRow(round % 3);
        clickQueueRow(0);
        lines()->selectRow(0);
        Form::shortcut(lines(), Qt::Key_F12);
        tick();
        Form::shortcut(queue(), Qt::Key_F8);
    }
    QCOMPARE(descendants(loaded), loadedObjects);
    QCOMPARE(descendants(m_tab), screenObjects);
}

// The screen's own timer, not tick, is awaited here: the old lines model is deleted when it
// refreshes. Row 1 must still be chosen, now among four orders, still showing B2's line of 4.
void TestIncomingOrders::tickKeepsTheChosenOrder()
{
    open();
    QObject *loaded = AppContext::instance()->getEntityParent();
    const int loadedObjects = descendants(loaded);
    clickQueueRow(1);
    QPointer<QAbstractItemModel> shownLines = lines()->model();
    const int screenObjects = descendants(m_tab);
    // An order taken elsewhere meanwhile; the timer reads the queue again.
    QVERIFY(storeTakeAway({5}) > 0);
    QTRY_VERIFY_WITH_TIMEOUT(shownLines.isNull(), PatientWait::Ms);

    QCOMPARE(Form::column(queue(), 0).size(), 4);
    QCOMPARE(queue()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(queue()->selectionModel()->selectedRows().first().row(), 1);
    QCOMPARE(Form::column(lines(), 2), QStringList {QStringLiteral("4")});
    // The new reading must leave no loaded entities behind.
    QCOMPARE(descendants(loaded), loadedObjects);
    // One row more, with its order and line, and nothing of the last reading.
    QVERIFY2(descendants(m_tab) < screenObjects + 20,
             qPrintable(QStringLiteral("%1 after, %2 before").arg(descendants(m_tab)).arg(screenObjects)));
}

// The screen runs exactly one coarse timer of 10000 ms, and a tick with nothing chosen chooses
// nothing.
void TestIncomingOrders::refreshTimer()
{
    open();
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(m_tab);
    QCOMPARE(timers.size(), 1);
    QCOMPARE(timers.first().interval, 10000);
    QCOMPARE(timers.first().timerType, Qt::CoarseTimer);
    // Ten seconds after opening, with nothing ever chosen, nothing is.
    tick();
    QCOMPARE(queue()->selectionModel()->selectedRows().size(), 0);
    QVERIFY(!lines()->model() || lines()->model()->rowCount() == 0);
}

void TestIncomingOrders::printWhileABoxIsOpen_data()
{
    QTest::addColumn<int>("queueRow");
    QTest::addColumn<QStringList>("printed");

    // Parts each slip must contain; the dine-in header is "Table  : " with two spaces, the
    // take-away one "Take Away : " with the id.
    QTest::newRow("dine-in") << 0 << QStringList {"NASI", "TEH", "Table  : A1"};
    QTest::newRow("take-away") << 2 << QStringList {"NASI", "Take Away : %1"};
}

void TestIncomingOrders::printWhileABoxIsOpen()
{
    QFETCH(int, queueRow);
    QFETCH(QStringList, printed);
    // The first kitchen's printer is gone: its failure shows a box, and the
    // queue's timer fires while the box is open.
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), QStringLiteral("GONE"), QString(), QStringLiteral("Yes")));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), QStringLiteral("KITCHEN-2"), QString(),
                                          QStringLiteral("No")));
    CapturePrintBackend spooler;
    spooler.addPrinter(QStringLiteral("KITCHEN-2"));
    open();
    clickQueueRow(queueRow);
    QPointer<QAbstractItemModel> shownLines = linesModel();
    QVERIFY(shownLines);
    {
        // The box counts as open while tick runs inside its answerer.
        BoxHeldOpen box([this] { tick(); });
        Form::shortcut(queue(), Qt::Key_F8);
        QCOMPARE(box.count(), 1);
    }
    // The second kitchen still got the whole slip of the chosen order.
    QCOMPARE(spooler.jobs().size(), 1);
    QCOMPARE(spooler.jobs().first().printer, QStringLiteral("KITCHEN-2"));
    QVERIFY(spooler.jobs().first().finished);
    const QString slip = QString::fromUtf8(spooler.jobs().first().data);
    for (const QString &text : printed)
        QVERIFY2(slip.contains(text.contains(QLatin1Char('%')) ? text.arg(m_takeAway) : text), qPrintable(slip));
    // No refresh ran meanwhile; the next tick refreshes again.
    QVERIFY(!shownLines.isNull());
    tick();
    QVERIFY(shownLines.isNull());
    QCOMPARE(queue()->selectionModel()->selectedRows().size(), 1);
}

// The chosen order is deleted from the database, lines first, before F8; the print reads the order
// again, finds nothing, prints no job and shows one error.
void TestIncomingOrders::printReadsTheOrderAgain()
{
    CapturePrintBackend spooler;
    oneKitchen(spooler);
    open();
    MessageBoxAnswers answers;
    clickQueueRow(1);
    // Another station cancels the order before the next refresh.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("delete from makan_ditempat_detail where makan_ditempat_id = %1").arg(m_moved)));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from makan_ditempat where id = %1").arg(m_moved)));
    Form::shortcut(queue(), Qt::Key_F8);

    QCOMPARE(spooler.jobs().size(), 0);
    QCOMPARE(answers.texts(), QStringList {"Error: The sale or order to print was not found."});
}

void TestIncomingOrders::sendWhileABoxIsOpen()
{
    // Only the cashier's own lines may be changed; the first line is
    // somebody else's, so its refusal shows a box while the timer fires.
    QVERIFY(TestDatabase::exec(QStringLiteral("update access set grant_type = %1").arg(EntityAccess::OWNER)));
    QVERIFY(SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia")));
    const int me = AppContext::instance()->getUser()->getId();
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat_detail set createdby = %1").arg(me)));
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat_detail set createdby = %1 where id = "
                                              "(select min(id) from makan_ditempat_detail)")
                                   .arg(me + 1000)));
    open();
    clickQueueRow(0);
    chooseLines({0, 2});
    m_tab->findChild<QComboBox *>(QStringLiteral("ddlNote"))->setCurrentText(QStringLiteral("Processed"));
    {
        BoxHeldOpen box([this] { tick(); });
        Form::shortcut(lines(), Qt::Key_F12);
        QCOMPARE(box.count(), 1);
    }
    QCOMPARE(kitchenStatuses(QStringLiteral("makan_ditempat_detail")), (QStringList {"", "", "Processed", ""}));
    // After the box and the tick, A1 is still chosen and its lines show what was stored.
    QCOMPARE(selectedCode(), QStringLiteral("A1"));
    QCOMPARE(Form::column(lines(), 4), (QStringList {"", "", "Processed"}));
}

// Where the focused field sits: beside the queue's tab, on another tab page that hides the queue,
// or the queue's own filter field.
void TestIncomingOrders::tickKeepsTheFocus_data()
{
    QTest::addColumn<QString>("field");

    QTest::newRow("a field beside the queue") << "beside";
    QTest::newRow("a field while the queue's tab is hidden") << "hidden";
    QTest::newRow("the queue's own filter") << "filter";
}

// Builds a window of tabs around a screen made straight from its factory. The window deletes the
// screen when it goes out of scope, which the QPointer m_tab notices. Three ticks between
// keystrokes must keep both the typed text and the focus.
void TestIncomingOrders::tickKeepsTheFocus()
{
    QFETCH(QString, field);
    // A main window of tabs: a waiter types in a field while the queue
    // refreshes itself.
    auto window = std::make_unique<QWidget>();
    auto layout = new QVBoxLayout(window.get());
    auto tabs = new QTabWidget(window.get());
    m_tab = qobject_cast<HYXTab *>(TabFactories::get(QStringLiteral("TabPesananMasuk"))());
    QVERIFY(m_tab);
    QLineEdit *typing = m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter"));
    if (field != QLatin1String("filter")) {
        typing = new QLineEdit(window.get());
        // Added before the queue, this page is the current one, so the queue is hidden, as checked
        // below.
        if (field == QLatin1String("hidden"))
            tabs->addTab(typing, QStringLiteral("Order"));
        else
            layout->addWidget(typing);
    }
    tabs->addTab(m_tab, QStringLiteral("Queue"));
    layout->addWidget(tabs);
    QVERIFY(TabFixture::showActive(window.get()));
    QCOMPARE(m_tab->isVisible(), field != QLatin1String("hidden"));
    typing->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), typing, PatientWait::Ms);

    for (const QString &keys : {QStringLiteral("Nasi "), QStringLiteral("goreng "), QStringLiteral("pedas")}) {
        // Keys go where the focus is.
        QTest::keyClicks(nullptr, keys);
        tick();
    }
    QCOMPARE(typing->text(), QStringLiteral("Nasi goreng pedas"));
    QCOMPARE(QApplication::focusWidget(), typing);
}

// queueRow is clicked first; meanwhile is what another station does; rows, selected and quantities
// describe the queue and lines after a tick; printed is text the slip must hold, empty when
// nothing may print; stored are the table's statuses after F12 on the first line with the default
// note "Out of Stock".
void TestIncomingOrders::selectionFollowsTheOrder_data()
{
    QTest::addColumn<int>("queueRow");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("stored");

    // Finishing A1 moves the chosen "C3>A1>B2" up to row 0; it stays chosen and its line is sent.
    QTest::newRow("an order before it finished")
        << 1 << "finish A1" << 2 << "C3>A1>B2" << QStringList {"4"} << "Table  : C3>A1>B2"
        << "makan_ditempat_detail" << QStringList {"", "", "", "Out of Stock"};
    QTest::newRow("take-away, an order before it finished")
        << 2 << "finish B2" << 2 << "Take Away:%1" << QStringList {"1", "2"} << "Take Away : %1"
        << "bawa_pulang_detail" << QStringList {"Out of Stock", ""};
    // D4 is a dine-in order, so it is listed before the chosen take-away order, which stays chosen
    // among four rows.
    QTest::newRow("take-away, an order taken before it")
        << 2 << "take D4" << 4 << "Take Away:%1" << QStringList {"1", "2"} << "Take Away : %1"
        << "bawa_pulang_detail" << QStringList {"Out of Stock", ""};
    // Finishing the chosen order leaves nothing chosen, so nothing is printed or stored.
    QTest::newRow("the chosen order finished") << 1 << "finish B2" << 2 << "" << QStringList {} << ""
                                               << "makan_ditempat_detail" << QStringList {"", "", "", ""};
}

void TestIncomingOrders::selectionFollowsTheOrder()
{
    QFETCH(int, queueRow);
    QFETCH(QString, meanwhile);
    QFETCH(int, rows);
    QFETCH(QString, selected);
    QFETCH(QStringList, quantities);
    QFETCH(QString, printed);
    QFETCH(QString, table);
    QFETCH(QStringList, stored);
    CapturePrintBackend spooler;
    oneKitchen(spooler);
    open();
    MessageBoxAnswers answers;
    clickQueueRow(queueRow);
    // Another station finishes an order, and the rows below it move up, or
    // takes one at a new table, listed with the dine-in orders before the
    // take-away ones.
    if (meanwhile == QLatin1String("take D4")) {
        // The table D4 must exist before an order can be stored at it.
        QVERIFY(
            TestDatabase::exec(QStringLiteral("insert into meja (kode, nama, version) values ('D4', 'Corner', 1)")));
        QVERIFY(SalesFixture::storeOrder(QStringLiteral("D4"), QDate::currentDate(), {{m_teh, 7}}) > 0);
    } else {
        QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set status = 6 where id = %1")
                                       .arg(meanwhile == QLatin1String("finish A1") ? m_dineIn : m_moved)));
    }
    tick();

    QCOMPARE(Form::column(queue(), 0).size(), rows);
    QCOMPARE(selectedCode(), selected.arg(m_takeAway));
    // With no order chosen the lines view may have no model at all.
    QCOMPARE(lines()->model() ? Form::column(lines(), 2) : QStringList(), quantities);

    // Print and Send act on the order chosen, or on none.
    Form::shortcut(queue(), Qt::Key_F8);
    QCOMPARE(spooler.jobs().size(), printed.isEmpty() ? 0 : 1);
    if (!printed.isEmpty()) {
        const QString slip = QString::fromUtf8(spooler.jobs().first().data);
        QVERIFY2(slip.contains(printed.arg(m_takeAway)), qPrintable(slip));
    }
    // A line is chosen only when one is shown; otherwise F12 has nothing to send.
    if (lines()->model() && lines()->model()->rowCount() > 0)
        lines()->selectRow(0);
    Form::shortcut(lines(), Qt::Key_F12);
    QCOMPARE(kitchenStatuses(table), stored);
    QCOMPARE(answers.count(), 0);
}

void TestIncomingOrders::tickKeepsTheChosenLines()
{
    open();
    clickQueueRow(0);
    chooseLines({0, 2});
    QPointer<QAbstractItemModel> shownLines = linesModel();
    QVERIFY(shownLines);
    tick();
    QVERIFY(shownLines.isNull());

    QStringList chosen;
    // Read by quantity, in column 2, and sorted, since selection order is not fixed.
    for (const QModelIndex &row : lines()->selectionModel()->selectedRows(2))
        chosen << row.data().toString();
    chosen.sort();
    QCOMPARE(chosen, (QStringList {"2", "3"}));
    m_tab->findChild<QComboBox *>(QStringLiteral("ddlNote"))->setCurrentText(QStringLiteral("Processed"));
    Form::shortcut(lines(), Qt::Key_F12);
    QCOMPARE(kitchenStatuses(QStringLiteral("makan_ditempat_detail")),
             (QStringList {"Processed", "", "Processed", ""}));
}

// A descending sort of the queue by code and of the lines by quantity must survive both a timer
// refresh and F5. A newer take-away order lands first, and A1 stays chosen with its lines still
// sorted.
void TestIncomingOrders::sortIsKept()
{
    open();
    sortBy(queue(), 0, Qt::DescendingOrder);
    const QString takeAway = QStringLiteral("Take Away:%1").arg(m_takeAway);
    QCOMPARE(Form::column(queue(), 0), (QStringList {takeAway, "C3>A1>B2", "A1"}));
    clickQueueRow(2);
    QCOMPARE(selectedCode(), QStringLiteral("A1"));
    sortBy(lines(), 2, Qt::DescendingOrder);
    QCOMPARE(Form::column(lines(), 2), (QStringList {"3", "2", "1"}));

    // An order taken meanwhile joins the list in its sorted place.
    const int later = storeTakeAway({5});
    QVERIFY(later > 0);
    tick();
    QCOMPARE(Form::column(queue(), 0),
             (QStringList {QStringLiteral("Take Away:%1").arg(later), takeAway, "C3>A1>B2", "A1"}));
    QCOMPARE(queue()->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(queue()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(selectedCode(), QStringLiteral("A1"));
    QCOMPARE(Form::column(lines(), 2), (QStringList {"3", "2", "1"}));

    // Refresh (F5) keeps it too.
    Form::shortcut(queue(), Qt::Key_F5);
    QCOMPARE(Form::column(queue(), 0),
             (QStringList {QStringLiteral("Take Away:%1").arg(later), takeAway, "C3>A1>B2", "A1"}));
}

// Escape emits onclose once.
void TestIncomingOrders::closes()
{
    open();
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    Form::shortcut(queue(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

// Creates the application and runs every private slot; the moc include is needed because the test
// class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestIncomingOrders)
#include "tst_incomingorders.moc"
