/*
 * Checks that each list screen over growing documents shows its rows a page at a time. Each data
 * row stores seven documents for one screen, through the sales fixtures or direct SQL, and reads
 * the expected newest-first order straight from the database. It then opens the screen and
 * compares the list after the first search, after More, after scrolling to the end, and after a
 * narrowed search. init sets up the desk and logs in before each row, and cleanup tears down the
 * tab the row opened. The accessors look widgets up by name on m_tab each time, so m_tab and
 * m_view must be set before they are used.
 */
#include "accountsscreens.h"
#include "entityaccess.h"
#include "entitybawapulang.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "kovarmapperregistry.h"
#include "datamapperbawapulang.h"
#include "listpager.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

#include <functional>

// The lists over documents that grow without bound, as a clerk pages through
// them: newest first, a page at a time (More, or scrolling to the end), the
// count that of the whole search, and a new search back on its first page.
class TestPagedLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesThroughTheList_data();
    void pagesThroughTheList();

private:
    // Stores the documents of the screen's list (seven of them).
    void storeDocuments(const QString &screen);
    // Finds the list by the object name held in m_view, which differs between screens ("tblMeja"
    // or "tbl"); findChild gives null if no child has that name.
    QTableView *table() const { return m_tab->findChild<QTableView *>(m_view); }
    // Text of the count label, compared against strings of the form "7 Items".
    QString count() const { return Form::text(m_tab, "lblCount"); }
    QAbstractButton *more() const { return m_tab->findChild<QAbstractButton *>(QStringLiteral("btnMore")); }

    // Set by pagesThroughTheList when it opens the screen, and passed to tearDown in cleanup.
    HYXTab *m_tab = nullptr;
    QString m_view;
    // Item id taken from the desk after setUp; every stored sale or take-away line uses it.
    int m_item = -1;
    AccountsScreens::Desk m_desk;
};

namespace {

// Returns a date in the current month: the 1st plus n modulo the month's length, so a large n
// wraps back to the start instead of spilling into the next month. For example, n = 3 gives the
// 4th, and n = 30 in a 30-day month gives the 1st.
QDate day(int n)
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1).addDays(n % today.daysInMonth());
}

// The first column of the expected rows, newest first.
QStringList expectedColumn(const QString &sql)
{
    QStringList texts;
    QSqlQuery query(QSqlDatabase::database());
    // On failure the list holds only the error text, so the later check for seven rows fails and
    // shows the error.
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next())
        texts.append(query.value(0).toString());
    return texts;
}

}

void TestPagedLists::initTestCase()
{
    AccountsScreens::Desk::registerModules();
}

void TestPagedLists::init()
{
    m_desk.setUp();
    // If setUp failed, skip the login and leave the failure to be reported.
    if (QTest::currentTestFailed())
        return;
    m_item = m_desk.item();
    m_desk.logInAs(QStringLiteral("kasir"), EntityAccess::ALL);
}

void TestPagedLists::cleanup()
{
    AccountsScreens::Desk::tearDown(m_tab);
}

void TestPagedLists::storeDocuments(const QString &screen)
{
    // Both ids are looked up once and used only by the raw SQL inserts below.
    const int member = SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1"));
    const int agent = SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G1"));
    // Two documents share each day, so a page can end inside a day.
    for (int n = 0; n < 7; ++n) {
        SalesFixture::DineIn values;
        // The fast food screen puts every document on today, so its order rests on the id
        // tie-break in rowsSql. The others use day(n / 2): for n = 0..6 that gives days 0, 0, 1,
        // 1, 2, 2, 3.
        values.date = screen == QLatin1String("TabFastFood") ? QDate::currentDate() : day(n / 2);
        values.member = QStringLiteral("M1");
        values.employee = QStringLiteral("E1");
        values.agent = QStringLiteral("G1");
        // Documents n = 0, 3 and 6 get no payment, three of the seven. The same n % 3 test picks
        // those three in each branch below, which is why most rows expect a narrowed count of 3.
        values.amountPaid = n % 3 == 0 ? 0 : values.grandTotal;
        // The commissions overview lists invoices, so it is stored as dine-in sales; its rowsSql
        // reads the invoice table.
        if (screen == QLatin1String("TabDaftarPenjualan") || screen == QLatin1String("TabAllKomisiAgen")) {
            QVERIFY(SalesFixture::storeDineIn(m_item, values) > 0);
        } else if (screen == QLatin1String("TabFastFood")) {
            QVERIFY(SalesFixture::storeFastFood(m_item, values) > 0);
        } else if (screen == QLatin1String("TabBawaPulang")) {
            std::unique_ptr<EntityBawaPulang> order = SalesFixture::newTakeAwayOrder(values.date, {{m_item, 1}});
            order->setStatus(n % 3 == 0 ? EntityBawaPulang::PAID : EntityBawaPulang::WAITING_FOR_MENU);
            QVERIFY(KovarMapperRegistry::instance()->getBawaPulang()->insert(order.get()));
        } else if (screen == QLatin1String("TabPiutang")) {
            // Payment type 3 goes to the same three documents; the "ddlPaymentMethod:Check" row
            // expects three rows after filtering.
            QVERIFY(TestDatabase::exec(
                QStringLiteral("insert into piutang (payment_type, member_id, payment_date, no, grandtotal_currency, "
                               "grandtotal_amount, bank_id, version) values (%1, %2, %3, 'PIU%4', 'Rp', 1000, "
                               "(select id from bank where kode = '1010'), 1)")
                    .arg(n % 3 == 0 ? 3 : 1)
                    .arg(member)
                    .arg(StockFixture::sqlDate(values.date))
                    .arg(n)));
        } else if (screen == QLatin1String("TabKomisiAgen")) {
            // Numbers KAG0X, KAG3X and KAG6X carry the X that the "txtNo:X" filter searches for.
            QVERIFY(TestDatabase::exec(
                QStringLiteral("insert into komisi_agen (no, agent_id, payment_date, grandtotal_currency, "
                               "grandtotal_amount, amount_paid_currency, amount_paid_amount, net_due_currency, "
                               "net_due_amount, bank_id, version) values ('KAG%1', %2, %3, 'Rp', 1000, 'Rp', 1000, "
                               "'Rp', 0, (select id from bank where kode = '1010'), 1)")
                    .arg(QString::number(n) + (n % 3 == 0 ? QStringLiteral("X") : QString()))
                    .arg(agent)
                    .arg(StockFixture::sqlDate(values.date))));
        }
    }
}

void TestPagedLists::pagesThroughTheList_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("view");
    // The first column of the list's rows, newest first.
    QTest::addColumn<QString>("rowsSql");
    // What narrows the search (a filter widget and its new value), and the
    // rows that are left.
    QTest::addColumn<QString>("filter");
    // How many rows the narrowed search must count, across all its pages.
    QTest::addColumn<int>("narrowed");

    QTest::newRow("customer payments") << "TabDaftarPenjualan"
                                       << "tblMeja"
                                       << "select no from invoice order by invoice_date desc, id desc"
                                       << "ddlStatus:Unpaid" << 3;
    QTest::newRow("fast food") << "TabFastFood"
                               << "tblMeja"
                               << "select f.id from invoice_fast_food f join invoice i on i.id = f.invoice_id "
                                  "order by i.invoice_date desc, i.id desc"
                               << "ddlStatus:Unpaid" << 3;
    QTest::newRow("take-away orders") << "TabBawaPulang"
                                      << "tblMeja"
                                      << "select id from bawa_pulang order by tgl desc, id desc"
                                      << "ddlStatus:Paid" << 3;
    QTest::newRow("member payments") << "TabPiutang"
                                     << "tblMeja"
                                     << "select no from piutang order by payment_date desc, id desc"
                                     << "ddlPaymentMethod:Check" << 3;
    QTest::newRow("commission payments") << "TabKomisiAgen"
                                         << "tbl"
                                         << "select no from komisi_agen order by payment_date desc, id desc"
                                         << "txtNo:X" << 3;
    // dateFrom is set to day(1), which leaves out the two documents on day(0) and keeps five, so
    // after filtering one page of three remains with More still enabled.
    QTest::newRow("commissions overview") << "TabAllKomisiAgen"
                                          << "tbl"
                                          << "select no from invoice order by invoice_date desc, id desc"
                                          << "dateFrom:1" << 5;
}

void TestPagedLists::pagesThroughTheList()
{
    QFETCH(QString, screen);
    QFETCH(QString, view);
    QFETCH(QString, rowsSql);
    QFETCH(QString, filter);
    QFETCH(int, narrowed);
    storeDocuments(screen);
    // A failed QVERIFY inside storeDocuments returns only from that helper, so the test must stop
    // here itself.
    if (QTest::currentTestFailed())
        return;
    const QStringList all = expectedColumn(rowsSql);
    QCOMPARE(all.size(), 7);
    // Its count is checked to be zero at the end of the test.
    MessageBoxAnswers answers;
    m_tab = TabFixture::open(screen);
    QVERIFY(m_tab);
    m_view = view;
    // A page holds every row: nothing is left to load.
    QCOMPARE(Form::column(table(), 0), all);
    QCOMPARE(count(), QStringLiteral("7 Items"));
    QVERIFY(more());
    QVERIFY(!more()->isEnabled());

    // Three rows a page: the search shows the first three, the count stays
    // that of every row.
    auto *pager = m_tab->findChild<ListPager *>();
    QVERIFY(pager);
    // The smaller page size takes effect when the search runs again.
    pager->setPageRows(3);
    QTest::mouseClick(m_tab->findChild<QAbstractButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
    QCOMPARE(Form::column(table(), 0), all.mid(0, 3));
    QCOMPARE(count(), QStringLiteral("7 Items"));
    QVERIFY(more()->isEnabled());

    // More adds the next page after the last row's key.
    table()->selectRow(1);
    QTest::mouseClick(more(), Qt::LeftButton);
    QCOMPARE(Form::column(table(), 0), all.mid(0, 6));
    // The rows shown stay, and so does their selection.
    QCOMPARE(table()->selectionModel()->selectedRows().value(0).row(), 1);
    QVERIFY(more()->isEnabled());

    // Scrolling to the end loads the rest.
    table()->setFixedHeight(table()->horizontalHeader()->height() + table()->rowHeight(0) * 2);
    // Lets the resize and layout settle so the scroll bar's maximum is up to date before it is
    // read.
    QCoreApplication::processEvents();
    QScrollBar *bar = table()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Loading at the end of the scroll may happen after further events, so the comparison is
    // retried until PatientWait::Ms runs out.
    QTRY_COMPARE_WITH_TIMEOUT(Form::column(table(), 0), all, PatientWait::Ms);
    QVERIFY(!more()->isEnabled());
    QCOMPARE(count(), QStringLiteral("7 Items"));

    // A narrower search starts again from its first page.
    const QString widget = filter.section(QLatin1Char(':'), 0, 0);
    const QString value = filter.section(QLatin1Char(':'), 1);
    // Combo boxes are chosen by item text, date edits take the value as a day number passed
    // through day(), and any other widget gets the value typed in through Form::type.
    if (auto *box = m_tab->findChild<QComboBox *>(widget))
        box->setCurrentIndex(box->findText(value));
    else if (auto *date = m_tab->findChild<QDateEdit *>(widget))
        date->setDate(day(value.toInt()));
    else
        QVERIFY(Form::type(m_tab, widget.toLatin1().constData(), value));
    QTest::mouseClick(m_tab->findChild<QAbstractButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
    // With narrowed = 3 the first page holds all three rows and More is disabled; with 5 it holds
    // three and More is enabled.
    QCOMPARE(table()->model()->rowCount(), qMin(3, narrowed));
    QCOMPARE(count(), QStringLiteral("%1 Items").arg(narrowed));
    QCOMPARE(more()->isEnabled(), narrowed > 3);
    // When More is disabled the click has no effect, so the row count stays at the narrowed total;
    // with 5 rows the click loads the remaining two.
    QTest::mouseClick(more(), Qt::LeftButton);
    QCOMPARE(table()->model()->rowCount(), qMin(6, narrowed));
    QCOMPARE(answers.count(), 0);
}

QTEST_MAIN(TestPagedLists)
#include "tst_pagedlists.moc"
