/*
 * Drives the agent commission payments tab, its payment form and the percentage form that the
 * payment form opens, on a test database set up per case. The tests cover storing a payment with
 * one line's percentage changed, each error that keeps the form open and the same form saving once
 * mended, editing a stored payment and moving it to another agent, one confirmation per deleted
 * payment, access by grant and ownership, the list's buttons, shortcuts and double click, the
 * form's own keys and Cancel, and the range a typed percentage must lie in. FormDriver callbacks
 * run on the forms in the order they open, so a percentage form opened inside the payment form's
 * callback is handled by the next callback while the first one waits.
 */
#include "commissionfixture.h"

#include "appcontext.h"
#include "businesspenjualan.h"
#include "entitypenjualaninfo.h"
#include "appnumberedit.h"
#include "kovarbusinessregistry.h"
#include "patientwait.h"
#include "tabfixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextEdit>

using namespace CommissionFixture;

// The agent commission payments list and its forms, driven through their
// widgets as a back-office clerk uses them, on a real database.
class TestCommissionPayments
    : public QObject
    , public ScreenCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void payPendingInvoicesOneAdjusted();
    void refusedForm_data();
    void refusedForm();
    void editAgain_data();
    void editAgain();
    void deleteAsksPerPayment_data();
    void deleteAsksPerPayment();
    void refusedWithoutGrant_data();
    void refusedWithoutGrant();
    void listButtonsAndShortcuts_data();
    void listButtonsAndShortcuts();
    void doubleClickOpensPayment();
    void formShortcutsAndCancel();
    void percentageForm_data();
    void percentageForm();

private:
    // Row 0 is the newest payment in the list.
    void selectFirstRow()
    {
        table()->setFocus();
        table()->selectRow(0);
    }
    int rows() const { return table()->model()->rowCount(); }
    // The invoices of the stored payment lines, each as "<invoice id> <percentage> <commission>", sorted.
    static QStringList storedLines();
    static int pendingOf(const QString &agentCode);
};

void TestCommissionPayments::initTestCase()
{
    registerModules();
}

void TestCommissionPayments::init()
{
    setUpCase();
}

void TestCommissionPayments::cleanup()
{
    tearDownCase();
}

// Reads every stored payment line. QString::arg prints 2.5 as "2.5" and 1000.0 as "1000", so a
// line reads like "<id> 2.5 1000". Sorting makes the result independent of storage order, which is
// why the expected lists are sorted too.
QStringList TestCommissionPayments::storedLines()
{
    QSqlQuery query(QStringLiteral("select invoice_id, commision_perc, commision_amount from komisi_agen_detail"));
    QStringList lines;
    while (query.next())
        lines << QStringLiteral("%1 %2 %3")
                     .arg(query.value(0).toInt())
                     .arg(query.value(1).toDouble())
                     .arg(query.value(2).toDouble());
    lines.sort();
    return lines;
}

int TestCommissionPayments::pendingOf(const QString &agentCode)
{
    // Asks the sales business object which invoices of the agent still wait for a commission
    // payment, frees the returned entities and returns their count.
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    const QList<EntityPenjualanInfo *> rows =
        sales->searchPendingInvoiceForAgentCommision(SalesFixture::idOf(QStringLiteral("agent"), agentCode));
    qDeleteAll(rows);
    // size() is still valid after qDeleteAll, which frees the entities but leaves the list's
    // pointers in place.
    return rows.size();
}

void TestCommissionPayments::payPendingInvoicesOneAdjusted()
{
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    openTab(QStringLiteral("TabKomisiAgen"));
    QCOMPARE(m_tab->windowTitle(), QStringLiteral("Agent Commission Payments"));
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList seen;
    QList<double> amounts;
    // Starts as true, so a callback that never ran reads as a form that stayed open.
    bool stayedOpen = true;
    driver.onNextForm([&](QDialog *form) {
        seen << form->windowTitle();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(Form::edit(form, "txtAgen")),
                                  PatientWait::Ms);
        // The expense account starts filled with 6650 and shows its name before anything is
        // picked.
        seen << Form::text(form, "txtExpenseAccount") << Form::text(form, "lblExpenseAccount");
        // Lower-case "g2" still finds the agent; the box then reads "G2", as seen expects.
        pickAgent(form, QStringLiteral("g2"));
        seen << Form::text(form, "txtAgen") << Form::text(form, "txtName");
        amounts << form->findChild<AppNumberEdit *>(QStringLiteral("txtPerc"))->value();
        // Appends both invoice numbers, larger first, and then both percentages from column 4.
        seen << lineNumbers(form) << Form::column(lineTable(form), 4);
        // At 2.5%: 2500 on the larger invoice plus 1000 on the smaller gives 3500.
        amounts << amountOf(form, "txtGrandTotal");
        // The larger invoice, listed first (newest), at 5% instead.
        lineTable(form)->setFocus();
        lineTable(form)->selectRow(0);
        // F2 opens the percentage form, and the second callback runs before this line returns, so
        // its entries land in seen and amounts between this callback's entries.
        Form::shortcut(lineTable(form), Qt::Key_F2);
        seen << Form::column(lineTable(form), 4) << Form::text(form, "lblCount");
        // The larger invoice now carries 5000 at 5%, plus 1000 for the smaller one: 6000.
        amounts << amountOf(form, "txtGrandTotal");
        Form::type(form, "txtPaid", QStringLiteral("6000"));
        // A net due of 0 after paying 6000 shows the "Change :" label.
        seen << Form::text(form, "lblNetDue");
        amounts << amountOf(form, "txtNetDue");
        Form::type(form, "txtNoRef", QStringLiteral("REF-7"));
        form->findChild<QTextEdit *>(QStringLiteral("txtNotes"))->setPlainText(QStringLiteral("December"));
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
    });
    driver.onNextForm([&](QDialog *form) {
        seen << form->windowTitle();
        // 100000 is the larger invoice's total, and 2500 is 2.5% of it; typing 5 turns the
        // commission into 5000.
        amounts << amountOf(form, "txtGrandTotal") << amountOf(form, "txtCommisionTotal");
        Form::type(form, "txtPerc", QStringLiteral("5"));
        amounts << amountOf(form, "txtCommisionTotal");
        Form::press(form, QDialogButtonBox::Ok);
    });
    press(Qt::Key_F12);
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(answers.count(), 0);
    QCOMPARE(driver.formsLeftOpen(), 0);
    // The two invoice numbers and the two percentages each come in as a list. The percentage
    // form's title follows them, and the later entries come from the payment form again after that
    // form has closed.
    QCOMPARE(seen,
             (QStringList {QStringLiteral("Agent Commission Payment Form"), QStringLiteral("6650"),
                           QStringLiteral("Commission Expense"), QStringLiteral("G2"), QStringLiteral("Agent Two"),
                           invoiceNo(m_sales.g2Large), invoiceNo(m_sales.g2Small), QStringLiteral("2.5%"),
                           QStringLiteral("2.5%"), QStringLiteral("Edit Commission Percentage Form"),
                           QStringLiteral("5%"), QStringLiteral("2.5%"), QStringLiteral("2 Items"),
                           QStringLiteral("Change :")}));
    // In order: the agent's 2.5%, the first total of 3500, the percentage form's 100000, 2500 and
    // 5000, the new total of 6000, and a net due of 0.
    QCOMPARE(amounts, (QList<double> {2.5, 3500, 100000, 2500, 5000, 6000, 0}));

    QCOMPARE(payments(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select agent_id from komisi_agen")).toInt(),
             SalesFixture::idOf(QStringLiteral("agent"), QStringLiteral("G2")));
    // bank_id is the default expense account 6650, which was never changed.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id from komisi_agen")).toInt(),
             SalesFixture::idOf(QStringLiteral("bank"), QStringLiteral("6650")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount || ' ' || amount_paid_amount || ' ' || "
                                                 "net_due_amount || ' ' || noref || ' ' || note from komisi_agen"))
                 .toString(),
             QStringLiteral("6000 6000 0 REF-7 December"));
    // The percentage is stored per line: the larger invoice at 5% with 5000, the smaller at the
    // agent's 2.5% with 1000.
    QStringList lines = {QStringLiteral("%1 2.5 1000").arg(m_sales.g2Small),
                         QStringLiteral("%1 5 5000").arg(m_sales.g2Large)};
    lines.sort();
    QCOMPARE(storedLines(), lines);
    QCOMPARE(pendingOf(QStringLiteral("G2")), 0);
    // G1's single sale is untouched and still pending.
    QCOMPARE(pendingOf(QStringLiteral("G1")), 1);
    // The list shows the new payment.
    QCOMPARE(rows(), 1);
    // The list reloads after the save and shows the first payment number.
    QCOMPARE(Form::column(table(), 0), QStringList {SalesFixture::saleNumber(QStringLiteral("KAG"), 1)});
    QCOMPARE(Form::column(table(), 2), QStringList {QStringLiteral("Agent Two")});
    QCOMPARE(Form::text(m_tab, "lblCount"), QStringLiteral("1 Items"));
}

void TestCommissionPayments::refusedForm_data()
{
    // Each row fills the form so that Save ends in exactly one Error box containing the message.
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reference"); // typed as the reference number

    QTest::newRow("no agent") << QString() << QStringLiteral("3500") << QString() << QStringLiteral("Select an agent")
                              << QString();
    // More than two characters means the test picks G2 and then types "G2X" over the chosen code.
    QTest::newRow("agent code typed over") << QStringLiteral("G2*") << QStringLiteral("3500") << QString()
                                           << QStringLiteral("Select an agent") << QString();
    // G3 is an agent with no sales at all, so it has nothing pending.
    QTest::newRow("nothing pending") << QStringLiteral("G3") << QStringLiteral("3500") << QString()
                                     << QStringLiteral("Add one or more sales invoices") << QString();
    // G0's rate is 0%, so its one sale makes a line with zero commission. The message names that
    // sale's invoice through %1.
    QTest::newRow("zero commission") << QStringLiteral("G0") << QStringLiteral("3500") << QString()
                                     << QStringLiteral("Enter the amount paid for this Invoice no: %1") << QString();
    // At 2.5%, G2's pending commission is 3500, so 3499 is one short.
    QTest::newRow("one short") << QStringLiteral("G2") << QStringLiteral("3499") << QString()
                               << QStringLiteral("The amount paid less than the total invoice") << QString();
    QTest::newRow("nothing paid") << QStringLiteral("G2") << QStringLiteral("0") << QString()
                                  << QStringLiteral("The amount paid less than the total invoice") << QString();
    // The single space makes the test type something; trimmed, it types an empty text over the
    // default account.
    QTest::newRow("no account") << QStringLiteral("G2") << QStringLiteral("3500") << QStringLiteral(" ")
                                << QStringLiteral("Please select an Expense Account") << QString();
    // An account number typed by hand instead of chosen from the list.
    QTest::newRow("account typed over chosen one")
        << QStringLiteral("G2") << QStringLiteral("3500") << QStringLiteral("1020")
        << QStringLiteral("Please select a valid Expense Account") << QString();
    // Twenty-one characters, one more than the limit that the message names.
    QTest::newRow("reference number of 21")
        << QStringLiteral("G2") << QStringLiteral("3500") << QString()
        << QStringLiteral("The reference number may hold at most 20 characters") << QString(21, QLatin1Char('R'));
    // The text holds ESC (0x1b), which lies below 0x20. The message has the form that
    // TextField::validate files.
    QTest::newRow("reference number with a drawer kick")
        << QStringLiteral("G2") << QStringLiteral("3500") << QString()
        << QStringLiteral("The reference number may not hold control characters")
        << QStringLiteral("R\x1b"
                          "p0");
}

void TestCommissionPayments::refusedForm()
{
    QFETCH(QString, agent);
    QFETCH(QString, paid);
    QFETCH(QString, account);
    QFETCH(QString, message);
    QFETCH(QString, reference);
    // G3 (4%, no sales) and G0 (0%) exist only in this test.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into agent (kode, nama, alamat, telp, email, commision_perc, "
                                              "version) values ('G3', 'Agent Three', '-', '-', '-', 4, 1), "
                                              "('G0', 'Agent Zero', '-', '-', '-', 0, 1)")));
    // One sale for G0, whose 0% rate gives it a zero commission.
    const int zeroSale =
        storeSale(SalesFixture::idOf(QStringLiteral("item"), QStringLiteral("NASI")), 4, 20000, QStringLiteral("G0"));
    QVERIFY(zeroSale > 0);
    // The form is built directly, without the tab or a login.
    DialogKomisiAgen form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, PatientWait::Ms));
    if (!agent.isEmpty()) {
        // Picks by the first two characters; for "G2*" the next line then overwrites the box.
        pickAgent(&form, agent.left(2));
        if (agent.size() > 2)
            Form::type(&form, "txtAgen", agent.left(2) + QStringLiteral("X"));
    }
    Form::type(&form, "txtPaid", paid);
    if (!account.isEmpty())
        Form::type(&form, "txtExpenseAccount", account.trimmed());
    if (!reference.isEmpty())
        Form::edit(&form, "txtNoRef")->setText(reference);
    MessageBoxAnswers answers;
    Form::press(&form, QDialogButtonBox::Save);
    // An error keeps the form open and stores nothing.
    QVERIFY(form.isVisible());
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    if (message.contains(QStringLiteral("%1")))
        message = message.arg(invoiceNo(zeroSale));
    QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
    QCOMPARE(payments(), 0);

    // Mended, the same form stores the payment.
    if (agent != QStringLiteral("G2") && !agent.isEmpty() && agent.size() == 2)
        return;
    pickAgent(&form, QStringLiteral("G2"));
    Form::type(&form, "txtPaid", QStringLiteral("3500"));
    // Typing 665 and choosing 6650 replaces a blank or hand-typed account.
    pickFrom(&form, "txtExpenseAccount", QStringLiteral("665"), QStringLiteral("6650"));
    Form::edit(&form, "txtNoRef")->clear();
    answers.clear();
    Form::press(&form, QDialogButtonBox::Save);
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    QVERIFY(!form.isVisible());
    QCOMPARE(payments(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id from komisi_agen")).toInt(),
             SalesFixture::idOf(QStringLiteral("bank"), QStringLiteral("6650")));
}

void TestCommissionPayments::editAgain_data()
{
    // agents are picked in order over the stored G2 payment. The last two columns give the
    // expected line counts for G1's sale and for G2's two sales.
    QTest::addColumn<QStringList>("agents");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("storedAgent");
    QTest::addColumn<int>("linesOfG1");
    QTest::addColumn<int>("linesOfG2");

    QTest::newRow("amount only") << QStringList() << QStringLiteral("4000") << QStringLiteral("G2") << 0 << 2;
    QTest::newRow("another agent") << QStringList {QStringLiteral("G1")} << QStringLiteral("5000")
                                   << QStringLiteral("G1") << 1 << 0;
    // Going back to G2 brings its two invoices back into the payment.
    QTest::newRow("another agent, then its own again") << QStringList {QStringLiteral("G1"), QStringLiteral("G2")}
                                                       << QStringLiteral("3500") << QStringLiteral("G2") << 0 << 2;
}

void TestCommissionPayments::editAgain()
{
    QFETCH(QStringList, agents);
    QFETCH(QString, paid);
    QFETCH(QString, storedAgent);
    QFETCH(int, linesOfG1);
    QFETCH(int, linesOfG2);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    openTab(QStringLiteral("TabKomisiAgen"));
    QCOMPARE(rows(), 1);
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList seen;
    bool stayedOpen = true;
    driver.onNextForm([&](QDialog *form) {
        // Records the payment number, the agent and both G2 invoices as the form opens.
        seen << Form::text(form, "txtKode") << Form::text(form, "txtAgen") << lineNumbers(form).join(QLatin1Char(','));
        for (const QString &agent : agents)
            pickAgent(form, agent);
        Form::type(form, "txtPaid", paid);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
    });
    selectFirstRow();
    press(Qt::Key_F2);
    QVERIFY2(!stayedOpen, qPrintable(answers.last().text));
    QCOMPARE(seen,
             (QStringList {SalesFixture::saleNumber(QStringLiteral("KAG"), 1), QStringLiteral("G2"),
                           invoiceNo(m_sales.g2Large) + QLatin1Char(',') + invoiceNo(m_sales.g2Small)}));
    QCOMPARE(payments(), 1);
    // Whatever the agent, the one payment keeps its number KAG 1 and stores the new amount.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select a.kode || ' ' || k.amount_paid_amount || ' ' || k.no from "
                                                 "komisi_agen k join agent a on a.id = k.agent_id"))
                 .toString(),
             storedAgent + QLatin1Char(' ') + paid + QLatin1Char(' ')
                 + SalesFixture::saleNumber(QStringLiteral("KAG"), 1));
    // The payment holds the invoices of its agent only; the others are
    // pending again.
    const auto linesOf = [](int invoiceId) {
        return TestDatabase::scalar(
                   QStringLiteral("select count(*) from komisi_agen_detail where invoice_id = %1").arg(invoiceId))
            .toInt();
    };
    QCOMPARE(linesOf(m_sales.g1), linesOfG1);
    QCOMPARE(linesOf(m_sales.g2Large) + linesOf(m_sales.g2Small), linesOfG2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen_detail")).toInt(),
             linesOfG1 + linesOfG2);
    // Of G1's one sale and G2's two, each sale without a line is pending again; for "another
    // agent" that gives G1 0 and G2 2.
    QCOMPARE(pendingOf(QStringLiteral("G1")), 1 - linesOfG1);
    QCOMPARE(pendingOf(QStringLiteral("G2")), 2 - linesOfG2);
}

void TestCommissionPayments::deleteAsksPerPayment_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("left");

    // Each row gives the answer to each confirmation in turn and the number of payments left.
    QTest::newRow("yes to both") << QList<int> {QMessageBox::Yes, QMessageBox::Yes} << 0;
    QTest::newRow("no to the second") << QList<int> {QMessageBox::Yes, QMessageBox::No} << 1;
    QTest::newRow("no to both") << QList<int> {QMessageBox::No, QMessageBox::No} << 2;
}

void TestCommissionPayments::deleteAsksPerPayment()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, left);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    QVERIFY(pay(QStringLiteral("G1"), 5000) > 0);
    openTab(QStringLiteral("TabKomisiAgen"));
    QCOMPARE(rows(), 2);
    MessageBoxAnswers boxes;
    // The answers are queued before the key press, because each box is answered as it shows.
    for (int answer : answers)
        boxes.queue(QMessageBox::StandardButton(answer));
    table()->setFocus();
    // Both payments are selected, so one Delete press asks once for each of them.
    table()->selectAll();
    press(Qt::Key_Delete);
    QCOMPARE(boxes.count(), 2);
    for (const AppMessageBox::Shown &shown : boxes.shown()) {
        QCOMPARE(shown.title, QStringLiteral("Delete"));
        QVERIFY(shown.text.startsWith(QStringLiteral("Are you sure you want to delete Payment with No: KAG")));
    }
    QCOMPARE(payments(), left);
    QCOMPARE(rows(), left);
    // Lines go with their payment; the invoices are pending again.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen_detail d where not exists "
                                                 "(select 1 from komisi_agen k where k.id = d.komisi_agen_id)"))
                 .toInt(),
             0);
    // There are three sales in all, and every one that is not in a stored line counts as pending,
    // whichever payment was kept.
    QCOMPARE(pendingOf(QStringLiteral("G1")) + pendingOf(QStringLiteral("G2")),
             3 - TestDatabase::scalar(QStringLiteral("select count(*) from komisi_agen_detail")).toInt());
}

void TestCommissionPayments::refusedWithoutGrant_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("allowed");

    // F12 has no "another's payment" row, because a new payment has no creator yet.
    for (int key : {int(Qt::Key_F12), int(Qt::Key_F2), int(Qt::Key_Delete)}) {
        const char *name = key == Qt::Key_F12 ? "add" : (key == Qt::Key_F2 ? "edit" : "delete");
        QTest::addRow("NONE: %s", name) << int(EntityAccess::NONE) << true << key << false;
        QTest::addRow("OWNER: %s own payment", name) << int(EntityAccess::OWNER) << true << key << true;
        if (key != Qt::Key_F12)
            QTest::addRow("OWNER: %s another's payment", name) << int(EntityAccess::OWNER) << false << key << false;
    }
}

void TestCommissionPayments::refusedWithoutGrant()
{
    QFETCH(int, grant);
    QFETCH(bool, own);
    QFETCH(int, key);
    QFETCH(bool, allowed);
    const int user = logInWithSalesGrant(grant);
    QVERIFY(user > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    QVERIFY(pay(QStringLiteral("G1"), 5000) > 0);
    // The first payment listed (the newest) is the user's own or another's.
    QVERIFY(TestDatabase::exec(QStringLiteral("update komisi_agen set createdby = %1").arg(own ? user : user + 100)));
    openTab(QStringLiteral("TabKomisiAgen"));
    QCOMPARE(rows(), 2);
    MessageBoxAnswers answers;
    // The queued Yes answers the delete confirmation; when access is refused, the only box shown
    // is the access error.
    answers.queue(QMessageBox::Yes);
    FormDriver driver;
    driver.onNextForm([](QDialog *form) { form->reject(); });
    selectFirstRow();
    press(Qt::Key(key));
    // For Delete, acting means one of the two payments is gone; for the other keys it means a form
    // opened.
    const bool acted = key == Qt::Key_Delete ? payments() == 1 : driver.formsOpened() == 1;
    QCOMPARE(acted, allowed);
    if (!allowed) {
        QCOMPARE(answers.count(), 1);
        QVERIFY2(answers.last().text.startsWith(QStringLiteral("You don't have access.")),
                 qPrintable(answers.last().text));
        QCOMPARE(driver.formsOpened(), 0);
        QCOMPARE(payments(), 2);
    }
}

void TestCommissionPayments::listButtonsAndShortcuts_data()
{
    addButtonRows({{QStringLiteral("btnSearch"), Qt::Key_Return},
                   {QStringLiteral("btnRefresh"), Qt::Key_F5},
                   {QStringLiteral("btnAdd"), Qt::Key_F12},
                   {QStringLiteral("btnEdit"), Qt::Key_F2},
                   {QStringLiteral("btnDelete"), Qt::Key_Delete},
                   {QStringLiteral("btnClose"), Qt::Key_Escape}});
}

void TestCommissionPayments::listButtonsAndShortcuts()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(bool, click);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    // G2 is paid before the tab loads (KAG 1) and G1 after it (KAG 2), so the list shows one row
    // until it reloads.
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    openTab(QStringLiteral("TabKomisiAgen"));
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    QVERIFY(pay(QStringLiteral("G1"), 5000) > 0);
    MessageBoxAnswers answers;
    // Answering No to the delete question keeps both payments.
    answers.queue(QMessageBox::No);
    FormDriver driver;
    QStringList titles;
    driver.onNextForm([&titles](QDialog *form) {
        titles << form->windowTitle() << Form::text(form, "txtKode");
        form->reject();
    });
    QCOMPARE(rows(), 1);
    selectFirstRow();
    // Search on number "0002" reloads and narrows the list to KAG 2. Refresh lists KAG 2 and then
    // KAG 1, newest first.
    if (button == QStringLiteral("btnSearch"))
        Form::edit(m_tab, "txtNo")->setText(QStringLiteral("0002"));
    pressButton(button, key, click, "txtNo");
    if (button == QStringLiteral("btnSearch") || button == QStringLiteral("btnRefresh")) {
        // Shows the payment stored behind the list's back; Search narrows to it.
        QCOMPARE(Form::column(table(), 0),
                 QStringList {SalesFixture::saleNumber(QStringLiteral("KAG"), 2)}
                     + (button == QStringLiteral("btnRefresh")
                            ? QStringList {SalesFixture::saleNumber(QStringLiteral("KAG"), 1)}
                            : QStringList()));
    } else if (button == QStringLiteral("btnAdd")) {
        // Add opens an empty form, whose number box is blank.
        QCOMPARE(titles, (QStringList {QStringLiteral("Agent Commission Payment Form"), QString()}));
    } else if (button == QStringLiteral("btnEdit")) {
        QCOMPARE(titles,
                 (QStringList {QStringLiteral("Agent Commission Payment Form"),
                               SalesFixture::saleNumber(QStringLiteral("KAG"), 1)}));
    } else if (button == QStringLiteral("btnDelete")) {
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Delete"));
        QCOMPARE(payments(), 2);
    } else {
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_tab->isVisible());
    }
    // Only the Delete row expects a box, which is the question it answered.
    if (button != QStringLiteral("btnDelete"))
        QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
}

void TestCommissionPayments::doubleClickOpensPayment()
{
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    QVERIFY(pay(QStringLiteral("G2"), 3500) > 0);
    openTab(QStringLiteral("TabKomisiAgen"));
    FormDriver driver;
    QStringList seen;
    driver.onNextForm([&seen](QDialog *form) {
        seen << Form::text(form, "txtKode") << lineNumbers(form).join(QLatin1Char(','));
        form->reject();
    });
    // A cell in column 1 of row 0, the only payment.
    const QRect cell = table()->visualRect(table()->model()->index(0, 1));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(Form::waitForClicks());
    // The form opens only after the double click has been processed, so the count is polled.
    QTRY_COMPARE_WITH_TIMEOUT(driver.formsHandled(), 1, PatientWait::Ms);
    QCOMPARE(seen,
             (QStringList {SalesFixture::saleNumber(QStringLiteral("KAG"), 1),
                           invoiceNo(m_sales.g2Large) + QLatin1Char(',') + invoiceNo(m_sales.g2Small)}));
}

void TestCommissionPayments::formShortcutsAndCancel()
{
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    openTab(QStringLiteral("TabKomisiAgen"));
    FormDriver driver;
    QStringList seen;
    driver.onNextForm([&](QDialog *form) {
        pickAgent(form, QStringLiteral("G2"));
        auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabDetail"));
        seen << tabs->tabText(0);
        Form::edit(form, "txtNoRef")->setFocus();
        // F3 in the reference box switches to the invoices tab (index 0) and moves focus to the
        // line table, recorded as "0" and "1".
        Form::shortcut(Form::edit(form, "txtNoRef"), Qt::Key_F3);
        seen << QString::number(tabs->currentIndex())
             << QString::number(QApplication::focusWidget() == lineTable(form));
        // F9 in the line table moves focus to the paid box.
        Form::shortcut(lineTable(form), Qt::Key_F9);
        seen << QApplication::focusWidget()->objectName();
        // The percentage button, clicked and cancelled: the line stays.
        const QStringList commissions = Form::column(lineTable(form), 5);
        lineTable(form)->selectRow(1);
        // The click opens the percentage form, which the second callback fills with 50 and
        // cancels.
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnSetPerc")), Qt::LeftButton);
        seen << QString::number(Form::column(lineTable(form), 5) == commissions);
        Form::type(form, "txtPaid", QStringLiteral("3500"));
        // Cancel leaves the payment form without storing anything, as the payment count below
        // confirms.
        Form::press(form, QDialogButtonBox::Cancel);
    });
    driver.onNextForm([](QDialog *form) {
        Form::type(form, "txtPerc", QStringLiteral("50"));
        Form::press(form, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnAdd")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(driver.formsHandled(), 2, PatientWait::Ms);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(seen,
             (QStringList {QStringLiteral("[F3] Sales Invoices"), QStringLiteral("0"), QStringLiteral("1"),
                           QStringLiteral("txtPaid"), QStringLiteral("1")}));
    QCOMPARE(payments(), 0);
}

void TestCommissionPayments::percentageForm_data()
{
    // typed goes into the percentage form for the larger G2 invoice, whose total is 100000.
    // commission is the expected new line commission; it is -1 where the input is refused and the
    // value is unused.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("commission");

    QTest::newRow("zero") << QStringLiteral("0") << true << 0.0;
    // 100% of 100000.
    QTest::newRow("a hundred") << QStringLiteral("100") << true << 100000.0;
    // 2.4995%, typed with a decimal comma, of 100000 is 2499.5, which is stored as 2500.
    QTest::newRow("a fraction, rounded to the rupiah") << QStringLiteral("2,4995") << true << 2500.0;
    QTest::newRow("below zero") << QStringLiteral("-1") << false << -1.0;
    QTest::newRow("above a hundred") << QStringLiteral("100,01") << false << -1.0;
    QTest::newRow("no number") << QStringLiteral("ten") << false << -1.0;
}

void TestCommissionPayments::percentageForm()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(double, commission);
    QVERIFY(logInWithSalesGrant(EntityAccess::ALL) > 0);
    BusinessAgent *agents = PosBusinessRegistry::instance()->getAgent();
    // agent is declared before the form, so it is destroyed after the form that holds the pointer.
    const std::unique_ptr<HYXEntity> agent(agents->findOne(QStringLiteral("kode"), QStringLiteral("G2")));
    // Opened for G2, the form starts with G2's two pending invoices.
    DialogKomisiAgen form(nullptr, static_cast<EntityAgent *>(agent.get()));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form, PatientWait::Ms));
    QCOMPARE(lineNumbers(&form).size(), 2);
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *percentage) {
        Form::type(percentage, "txtPerc", typed);
        Form::press(percentage, QDialogButtonBox::Ok);
        stayedOpen = percentage->isVisible();
        // A refused value keeps the percentage form open, so it is rejected here and the test can
        // go on.
        if (stayedOpen)
            percentage->reject();
    });
    lineTable(&form)->setFocus();
    lineTable(&form)->selectRow(0);
    Form::shortcut(lineTable(&form), Qt::Key_F2);
    QTRY_COMPARE_WITH_TIMEOUT(driver.formsHandled(), 1, PatientWait::Ms);
    QCOMPARE(stayedOpen, !valid);
    if (!valid) {
        QCOMPARE(answers.count(), 1);
        QVERIFY2(answers.last().text.contains(typed == QLatin1String("ten")
                                                  ? QStringLiteral("The commission percentage must be a number; "
                                                                   "\"ten\" is no number.")
                                                  : QStringLiteral("Enter a valid value between 0-100")),
                 qPrintable(answers.last().text));
        // A refused value leaves the total at 2500 + 1000.
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 3500.0);
        return;
    }
    QCOMPARE(answers.count(), 0);
    // The new commission on the larger invoice plus the smaller one's 1000; for example, 0% gives
    // 1000 and 100% gives 101000.
    QCOMPARE(amountOf(&form, "txtGrandTotal"), commission + 1000);
}

QTEST_MAIN(TestCommissionPayments)
#include "tst_commissionpayments.moc"
