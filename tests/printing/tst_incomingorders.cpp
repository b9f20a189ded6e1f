#include "actionbindings.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entityaccess.h"
#include "entitybawapulang.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "silentprintserver.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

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
    void closes();

private:
    void open();
    void grantKitchenStatus(int grant);
    int storeTakeAway(const QList<int> &quantities);
    void clickQueueRow(int row);
    QTableView *queue() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblQueue")); }
    QTableView *lines() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMenu")); }
    QString count() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }
    static QStringList kitchenStatuses(const QString &table);
    static int descendants(const QObject *object);

    HYXTab *m_tab = nullptr;
    int m_nasi = -1;
    int m_teh = -1;
    int m_dineIn = -1;
    int m_moved = -1;
    int m_takeAway = -1;
};

void TestIncomingOrders::initTestCase()
{
    PrintingFixture::registerModules();
}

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
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update makan_ditempat set pindah_meja = 'C3>A1' where id = %1").arg(m_moved)));
    m_takeAway = storeTakeAway({1, 2});
    QVERIFY(m_takeAway > 0);
    grantKitchenStatus(EntityAccess::ALL);
}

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
    const int group = TestDatabase::scalar(QStringLiteral("select id from user_group where name = 'Cashiers'")).toInt();
    QVERIFY(SecurityFixture::grantAll(group, QStringLiteral("Sales"),
                                      {QStringLiteral("Add order"), QStringLiteral("Update order"),
                                       QStringLiteral("Delete order"), QStringLiteral("Save invoice"),
                                       QStringLiteral("Set Kitchen Status")},
                                      grant));
    QVERIFY(SecurityFixture::logIn(QStringLiteral("kasir"), QStringLiteral("rahasia")));
}

int TestIncomingOrders::storeTakeAway(const QList<int> &quantities)
{
    QList<SalesFixture::Line> lines;
    for (int qty : quantities)
        lines.append({m_nasi, qty});
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(QDate::currentDate(), lines, QStringLiteral("Budi"));
    return KovarBusinessRegistry::instance()->getSales()->insertNewOrder(order.get()) ? order->getId() : -1;
}

void TestIncomingOrders::open()
{
    m_tab = TabFixture::open(QStringLiteral("TabPesananMasuk"));
    QVERIFY(m_tab);
}

void TestIncomingOrders::clickQueueRow(int row)
{
    const QRect cell = queue()->visualRect(queue()->model()->index(row, 0));
    QTest::mouseClick(queue()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

QStringList TestIncomingOrders::kitchenStatuses(const QString &table)
{
    QStringList statuses;
    QSqlQuery query(QStringLiteral("select coalesce(kitchen_status, '') from %1 order by id").arg(table));
    while (query.next())
        statuses << query.value(0).toString();
    return statuses;
}

int TestIncomingOrders::descendants(const QObject *object)
{
    int count = 0;
    for (const QObject *child : object->children())
        count += 1 + descendants(child);
    return count;
}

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
    QTest::keyClicks(m_tab->findChild<QLineEdit *>(QStringLiteral("txtFilter")), filter);
    Form::shortcut(queue(), Qt::Key_F5);

    QStringList expected;
    for (const QString &code : codes)
        expected << (code.contains(QLatin1Char('%')) ? code.arg(m_takeAway) : code);
    QCOMPARE(Form::column(queue(), 0), expected);
    for (const QString &elapsed : Form::column(queue(), 1))
        QVERIFY2(elapsed.endsWith(QStringLiteral(" second")) || elapsed == QStringLiteral("1 minute"),
                 qPrintable(elapsed));
}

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
    lines()->selectionModel()->select(lines()->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    lines()->selectionModel()->select(lines()->model()->index(last, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto note = m_tab->findChild<QComboBox *>(QStringLiteral("ddlNote"));
    note->setCurrentText(status);
    Form::shortcut(lines(), Qt::Key_F12);

    QCOMPARE(answers.count(), 0);
    QCOMPARE(kitchenStatuses(table), stored);
    // The same order is shown again with what was stored.
    QCOMPARE(Form::column(lines(), 4).first(), status);
}

void TestIncomingOrders::sendWithoutLinesStoresNothing()
{
    open();
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnSendStatus")), Qt::LeftButton);
    clickQueueRow(0);
    Form::shortcut(lines(), Qt::Key_F12);
    QCOMPARE(kitchenStatuses(QStringLiteral("makan_ditempat_detail")), (QStringList {"", "", "", ""}));
    QCOMPARE(kitchenStatuses(QStringLiteral("bawa_pulang_detail")), (QStringList {"", ""}));
}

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

void TestIncomingOrders::refreshWaitsForThePrint()
{
    // Three kitchens on a print server that never answers: the print spans
    // the queue's ten-second refresh, while the screen keeps running.
    for (const char *number : {"1", "2", "3"})
        QVERIFY(PrintingFixture::storeKitchen(QString::fromLatin1(number), QStringLiteral("KITCHEN-%1").arg(number),
                                              QString(), QStringLiteral("Yes")));
    SilentPrintServer server;
    QVERIFY(server.isListening());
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

void TestIncomingOrders::refreshEmptiesTheLines()
{
    open();
    clickQueueRow(1);
    QCOMPARE(lines()->model()->rowCount(), 1);
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnRefresh")), Qt::LeftButton);
    QVERIFY(!lines()->model() || lines()->model()->rowCount() == 0);
    QCOMPARE(Form::column(queue(), 0).size(), 3);
}

void TestIncomingOrders::memoryStaysFlat()
{
    open();
    QObject *loaded = AppContext::instance()->getEntityParent();
    clickQueueRow(0);
    Form::shortcut(lines(), Qt::Key_F12);
    const int screenObjects = descendants(m_tab);
    const int loadedObjects = descendants(loaded);
    for (int round = 0; round < 40; ++round) {
        Form::shortcut(queue(), Qt::Key_F5);
        clickQueueRow(round % 3);
        clickQueueRow(0);
        lines()->selectRow(0);
        Form::shortcut(lines(), Qt::Key_F12);
    }
    QCOMPARE(descendants(loaded), loadedObjects);
    QCOMPARE(descendants(m_tab), screenObjects);
}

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
    QTRY_VERIFY_WITH_TIMEOUT(shownLines.isNull(), 15000);

    QCOMPARE(Form::column(queue(), 0).size(), 4);
    QCOMPARE(queue()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(queue()->selectionModel()->selectedRows().first().row(), 1);
    QCOMPARE(Form::column(lines(), 2), QStringList {QStringLiteral("4")});
    QCOMPARE(descendants(loaded), loadedObjects);
    // One row more, with its order and line, and nothing of the last reading.
    QVERIFY2(descendants(m_tab) < screenObjects + 20,
             qPrintable(QStringLiteral("%1 after, %2 before").arg(descendants(m_tab)).arg(screenObjects)));
}

void TestIncomingOrders::closes()
{
    open();
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    Form::shortcut(queue(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

QTEST_MAIN(TestIncomingOrders)
#include "tst_incomingorders.moc"
