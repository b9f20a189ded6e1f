/*
 * Drives the agent commission overview tab through its widgets on a test database that ScreenCase
 * sets up afresh for each case. The tests cover listing and filtering invoices by status and
 * agent, opening the payment form from an unpaid or a paid row, refusals by grant and ownership,
 * the tab's buttons and shortcuts, and the month both commission tabs open on. Every test logs in
 * with a sales grant first. Forms are answered by FormDriver callbacks and message boxes by
 * MessageBoxAnswers, and both are set up before the key or click that opens them. The G1 agent has
 * one sale, and G2 has a larger and a smaller one.
 */
#include "commissionfixture.h"

#include "appcontext.h"
#include "businesspenjualan.h"
#include "kovarbusinessregistry.h"
#include "patientwait.h"
#include "tabfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>

using namespace CommissionFixture;

// The agent commissions overview: every invoice with an agent, its
// commission and paid state, and paying or reopening from a row.
class TestCommissionOverview
    : public QObject
    , public ScreenCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsAndStatusFilter_data();
    void rowsAndStatusFilter();
    void payUnpaidRowPaysEveryPendingInvoiceOfItsAgent();
    void payPaidRowReopensItsPayment();
    void payPaidRowWhosePaymentIsGone();
    void refusedWithoutGrant_data();
    void refusedWithoutGrant();
    void buttonsAndShortcuts_data();
    void buttonsAndShortcuts();
    void opensOnTheCurrentMonth_data();
    void opensOnTheCurrentMonth();

private:
    // Selects the row of the invoice.
    void selectInvoice(int invoiceId);
    // "<invoice no> <agent> <percentage> <status>" per row, as listed.
    QStringList listed() const;
};

void TestCommissionOverview::initTestCase()
{
    // Runs once before any test, unlike init and cleanup, which run around every test function and
    // data row.
    registerModules();
}

void TestCommissionOverview::init()
{
    setUpCase();
}

void TestCommissionOverview::cleanup()
{
    tearDownCase();
}

void TestCommissionOverview::selectInvoice(int invoiceId)
{
    // The row is found by invoice number in column 0, so the helper does not depend on the list's
    // sort order. A failing QVERIFY here returns only from this helper, but the test is already
    // marked failed.
    const int row = Form::column(table(), 0).indexOf(invoiceNo(invoiceId));
    QVERIFY(row >= 0);
    table()->setFocus();
    table()->selectRow(row);
}

QStringList TestCommissionOverview::listed() const
{
    QStringList rows;
    // Reads display text from the model, not the view, for columns 0, 2, 4 and 6. A row reads like
    // "<no> Agent One 10% Unpaid", which the expected strings below spell out.
    for (int row = 0; row < table()->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column : {0, 2, 4, 6})
            cells << table()->model()->index(row, column).data().toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

void TestCommissionOverview::rowsAndStatusFilter_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QList<int>>("invoices");

    // Index 0 of the invoices stands for the G1 sale, 1 the larger G2 sale, 2 the smaller.
    QTest::newRow("all, any agent, newest first") << QStringLiteral("All") << QString() << QList<int> {0, 1, 2};
    // The test pays G2 in full before opening the tab, so only G1's sale is still unpaid: Fully
    // Paid lists indices 1 and 2, and Unpaid lists index 0.
    QTest::newRow("fully paid") << QStringLiteral("Fully Paid") << QString() << QList<int> {1, 2};
    QTest::newRow("unpaid") << QStringLiteral("Unpaid") << QString() << QList<int> {0};
    // An agent filter with status All keeps G1's single sale.
    QTest::newRow("all of one agent") << QStringLiteral("All") << QStringLiteral("G1") << QList<int> {0};
}

void TestCommissionOverview::rowsAndStatusFilter()
{
    QFETCH(QString, status);
    QFETCH(QString, agent);
    QFETCH(QList<int>, invoices);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    // 3500 is G2's whole pending commission at its stored 2.5%: 2500 on the larger sale plus 1000
    // on the smaller, as the payment tests store them.
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    // A payment line holding a stored percentage of its own: the overview
    // shows the agent's present one.
    QVERIFY(TestDatabase::exec(QStringLiteral("update agent set commision_perc = 4 where kode = 'G2'")));
    openTab(QStringLiteral("TabAllKomisiAgen"));
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Agent Commissions"));
    // Column 4 is the percentage that listed() reads; column 5 is the amount it skips.
    QCOMPARE(table()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("% Commission"));
    QCOMPARE(table()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Total Commission"));
    auto *statuses = m_tab->findChild<QComboBox *>(QStringLiteral("ddlStatus"));
    // Three statuses, with All chosen on opening, so an unfiltered open lists every invoice.
    QCOMPARE(statuses->count(), 3);
    QCOMPARE(statuses->currentText(), QStringLiteral("All"));
    Form::choose(m_tab, "ddlStatus", status);
    if (!agent.isEmpty()) {
        pickFrom(m_tab, "txtAgent", agent, agent);
    }
    // The filters take effect on the Search click; choosing a status or agent alone does not
    // reload the list.
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
    const QStringList all = {invoiceNo(m_sales.g1) + QStringLiteral(" Agent One 10% Unpaid"),
                             invoiceNo(m_sales.g2Large) + QStringLiteral(" Agent Two 4% Fully Paid"),
                             invoiceNo(m_sales.g2Small) + QStringLiteral(" Agent Two 4% Fully Paid")};
    QStringList expected;
    // Picking from all by index also checks the order, which is newest first: G1, then the larger
    // and the smaller G2 sale.
    for (int index : invoices)
        expected << all.at(index);
    QCOMPARE(listed(), expected);
    // The count label always says "Items", even for a single row, as in "1 Items".
    QCOMPARE(Form::text(m_tab, "lblCount"), QStringLiteral("%1 Items").arg(expected.size()));

    // An emptied agent box lists every agent again.
    Form::edit(m_tab, "txtAgent")->clear();
    // Status goes back to All, so only the cleared agent box decides the result.
    Form::choose(m_tab, "ddlStatus", QStringLiteral("All"));
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
    QCOMPARE(listed(), all);
}

void TestCommissionOverview::payUnpaidRowPaysEveryPendingInvoiceOfItsAgent()
{
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    openTab(QStringLiteral("TabAllKomisiAgen"));
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList seen;
    // The callback runs on the form that the next F12 opens. It waits until the agent box, filled
    // from the selected row, holds focus, and only then reads and types.
    driver.onNextForm([&](QDialog *form) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(form, "txtAgen")),
                                  PatientWait::Ms);
        seen << Form::text(form, "txtAgen") << lineNumbers(form).join(QLatin1Char(','));
        // G2 is still at 2.5% in this test, so 3500 exactly covers both pending lines and Save
        // closes the form.
        Form::type(form, "txtPaid", QStringLiteral("3500"));
        Form::press(form, QDialogButtonBox::Save);
    });
    // Only the smaller G2 sale is selected, yet the form brings in both pending G2 invoices, as
    // the seen list expects.
    selectInvoice(m_sales.g2Small);
    press(Qt::Key_F12);
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    QCOMPARE(seen,
             (QStringList {QStringLiteral("G2"),
                           invoiceNo(m_sales.g2Large) + QLatin1Char(',') + invoiceNo(m_sales.g2Small)}));
    QCOMPARE(payments(), 1);
    // After the save the list shows the new states: G1 is still Unpaid, and both G2 rows now read
    // Fully Paid.
    QCOMPARE(Form::column(table(), 6),
             (QStringList {QStringLiteral("Unpaid"), QStringLiteral("Fully Paid"), QStringLiteral("Fully Paid")}));
}

void TestCommissionOverview::payPaidRowReopensItsPayment()
{
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    openTab(QStringLiteral("TabAllKomisiAgen"));
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList seen;
    driver.onNextForm([&](QDialog *form) {
        // Records the stored payment's number, its agent and its line count; the comparison below
        // checks only these three entries.
        seen << Form::text(form, "txtKode") << Form::text(form, "txtAgen") << QString::number(lineNumbers(form).size());
        // 4000 is above the 3500 total; paying too little is refused (see the payment tests), but
        // paying more is stored as given.
        Form::type(form, "txtPaid", QStringLiteral("4000"));
        Form::press(form, QDialogButtonBox::Save);
    });
    // Both invoices of the one payment selected: the payment opens once.
    const QStringList numbers = Form::column(table(), 0);
    for (int invoice : {m_sales.g2Large, m_sales.g2Small})
        table()->selectionModel()->select(table()->model()->index(numbers.indexOf(invoiceNo(invoice)), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table()->setFocus();
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnAdd")), Qt::LeftButton);
    // Two selected rows belong to one payment, and exactly one form opens.
    QCOMPARE(driver.formsOpened(), 1);
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(seen.mid(0, 3),
             (QStringList {SalesFixture::saleNumber(QStringLiteral("KAG"), 1), QStringLiteral("G2"),
                           QStringLiteral("2")}));
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    QCOMPARE(payments(), 1);
    // The reopened payment keeps its number, KAG 1, and stores the new amount paid.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select amount_paid_amount from komisi_agen where no = '%1'")
                                      .arg(SalesFixture::saleNumber(QStringLiteral("KAG"), 1)))
                 .toInt(),
             4000);
}

void TestCommissionOverview::payPaidRowWhosePaymentIsGone()
{
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    openTab(QStringLiteral("TabAllKomisiAgen"));
    // The payments are removed after the tab has loaded, so the row still reads Fully Paid while
    // no payment behind it exists any more.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from komisi_agen_detail")));
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from komisi_agen")));
    MessageBoxAnswers answers;
    FormDriver driver;
    selectInvoice(m_sales.g2Large);
    press(Qt::Key_F12);
    // No form opens; a single Error box names the missing invoice instead.
    QCOMPARE(driver.formsOpened(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Can not find invoice of this agent"));
}

void TestCommissionOverview::refusedWithoutGrant_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<bool>("paidRow");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("allowed");

    // Columns: the grant, whether a paid row is selected, whether the stored payment was created
    // by this user, and whether a form may open. NONE is refused on both kinds of row; OWNER may
    // pay an unpaid row or reopen its own payment, but not another user's.
    QTest::newRow("NONE: unpaid row") << int(EntityAccess::NONE) << false << true << false;
    QTest::newRow("NONE: paid row") << int(EntityAccess::NONE) << true << true << false;
    QTest::newRow("OWNER: unpaid row") << int(EntityAccess::OWNER) << false << true << true;
    QTest::newRow("OWNER: own payment") << int(EntityAccess::OWNER) << true << true << true;
    QTest::newRow("OWNER: another's payment") << int(EntityAccess::OWNER) << true << false << false;
}

void TestCommissionOverview::refusedWithoutGrant()
{
    QFETCH(int, grant);
    QFETCH(bool, paidRow);
    QFETCH(bool, own);
    QFETCH(bool, allowed);
    const int user = logInWithSalesGrant(grant);
    QVERIFY(user > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    // Every stored payment gets either this user's id or a different one, which decides ownership
    // in the OWNER rows.
    QVERIFY(TestDatabase::exec(QStringLiteral("update komisi_agen set createdby = %1").arg(own ? user : user + 100)));
    openTab(QStringLiteral("TabAllKomisiAgen"));
    MessageBoxAnswers answers;
    FormDriver driver;
    // The form is rejected at once; only whether it opened matters.
    driver.onNextForm([](QDialog *form) { form->reject(); });
    selectInvoice(paidRow ? m_sales.g2Large : m_sales.g1);
    press(Qt::Key_F12);
    QCOMPARE(driver.formsOpened(), allowed ? 1 : 0);
    QCOMPARE(answers.count(), allowed ? 0 : 1);
    if (!allowed)
        QVERIFY(answers.last().text.startsWith(QStringLiteral("You don't have access.")));
}

void TestCommissionOverview::buttonsAndShortcuts_data()
{
    // Each button comes with its shortcut; the test fetches the rows as button, key and click.
    addButtonRows({{QStringLiteral("btnSearch"), Qt::Key_Return},
                   {QStringLiteral("btnRefresh"), Qt::Key_F5},
                   {QStringLiteral("btnAdd"), Qt::Key_F12},
                   {QStringLiteral("btnClose"), Qt::Key_Escape}});
}

void TestCommissionOverview::buttonsAndShortcuts()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, click);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    openTab(QStringLiteral("TabAllKomisiAgen"));
    // Three invoices exist before the extra sale below is stored.
    QCOMPARE(table()->model()->rowCount(), 3);
    // Counts the tab's onclose signal for the Close row.
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList seen;
    driver.onNextForm([&seen](QDialog *form) {
        seen << form->windowTitle() << Form::text(form, "txtAgen");
        form->reject();
    });
    // A sale stored behind the list's back.
    QVERIFY(
        storeSale(SalesFixture::idOf(QStringLiteral("item"), QStringLiteral("NASI")), 5, 30000, QStringLiteral("G1"))
        > 0);
    selectInvoice(m_sales.g1);
    // Nothing is paid in this test, so Fully Paid matches no invoice and Search must empty the
    // list.
    if (button == QStringLiteral("btnSearch"))
        Form::choose(m_tab, "ddlStatus", QStringLiteral("Fully Paid"));
    pressButton(button, key, click, "txtAgent");
    if (button == QStringLiteral("btnSearch")) {
        QCOMPARE(table()->model()->rowCount(), 0);
    } else if (button == QStringLiteral("btnRefresh")) {
        // Refresh reloads without filters and brings in the extra sale: 3 + 1 = 4 rows.
        QCOMPARE(table()->model()->rowCount(), 4);
    } else if (button == QStringLiteral("btnAdd")) {
        // With G1's row selected, Add opens the payment form for G1.
        QCOMPARE(seen, (QStringList {QStringLiteral("Agent Commission Payment Form"), QStringLiteral("G1")}));
    } else {
        // Close emits onclose once and hides the tab.
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_tab->isVisible());
    }
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
}

void TestCommissionOverview::opensOnTheCurrentMonth_data()
{
    QTest::addColumn<QString>("tab");
    QTest::newRow("commission overview") << QStringLiteral("TabAllKomisiAgen");
    QTest::newRow("commission payments") << QStringLiteral("TabKomisiAgen");
}

void TestCommissionOverview::opensOnTheCurrentMonth()
{
    QFETCH(QString, tab);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    openTab(tab);
    const QDate today = QDate::currentDate();
    auto *from = m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"));
    auto *to = m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"));
    QVERIFY(from && to);
    // The range runs from the first to the last day of the current month; in a 30-day month, for
    // example, it runs from day 1 to day 30.
    QCOMPARE(from->date(), QDate(today.year(), today.month(), 1));
    QCOMPARE(to->date(), QDate(today.year(), today.month(), today.daysInMonth()));
}

QTEST_MAIN(TestCommissionOverview)
#include "tst_commissionoverview.moc"
