/*
 * Drives the TabTransfer screen through shortcuts, button clicks and the modal transfer form, and
 * checks the results against the accounting_trans table. initTestCase registers the modules once,
 * and init sets up a desk before each test. cleanup tears that desk down through m_tab, which
 * open() fills. Each form handler is queued with FormDriver::onNextForm before the key that opens
 * the form. Likewise, message box replies are queued with MessageBoxAnswers before the action that
 * asks. Data-driven tests cover refused inputs, clicks against keys, and the grant levels of
 * "Accounting Transaction".
 */
#include "appbusinessregistry.h"
#include "appcontext.h"
#include "businessaccountingtransaction.h"
#include "businessuser.h"
#include "cashbookfixture.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

// Fund transfers as the bookkeeper enters them: two different accounts
// chosen from the accounts, an amount above zero, the number drawn when it
// is stored and kept when it changes, under the grants of "Accounting
// Transaction".
class TestTransferScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void transferAddedChangedAndDeleted();
    void formRefuses_data();
    void formRefuses();
    void buttons_data();
    void buttons();
    void grants_data();
    void grants();

private:
    void open();
    // Shortcuts are sent to the table widget, so open() must have run first.
    void press(Qt::Key key) { Form::shortcut(table(), key); }
    void selectFirst();
    // Looked up by object name on each call; m_tab is null until open() runs.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    // Keeps only digits and minus signs, e.g. "Rp 500" becomes "500".
    static QString digits(const QString &text) { return QString(text).remove(QRegularExpression("[^0-9-]")); }
    // Reads the stored rows directly, independent of what the screen's model shows.
    static int rows() { return TestDatabase::scalar(QStringLiteral("select count(*) from accounting_trans")).toInt(); }

    HYXTab *m_tab = nullptr;
    // Taken once when the test object is built; date checks and seeded transfers use it.
    const QDate m_today = QDate::currentDate();
};

void TestTransferScreen::initTestCase()
{
    CashbookFixture::registerModules();
}

void TestTransferScreen::init()
{
    CashbookFixture::setUpDesk();
    if (QTest::currentTestFailed())
        return;
}

void TestTransferScreen::cleanup()
{
    CashbookFixture::tearDown(m_tab);
}

void TestTransferScreen::open()
{
    // cleanup passes m_tab to the teardown, so it must be set here.
    m_tab = TabFixture::open(QStringLiteral("TabTransfer"));
    QVERIFY(m_tab);
}

void TestTransferScreen::selectFirst()
{
    // Clicks the centre of the first cell, which needs at least one row in the model.
    const QModelIndex index = table()->model()->index(0, 0);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, table()->visualRect(index).center());
}

void TestTransferScreen::transferAddedChangedAndDeleted()
{
    open();
    // The end date defaults to the last day of the current month, e.g. 29 for February 2024.
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->date(),
             QDate(m_today.year(), m_today.month(), m_today.daysInMonth()));
    MessageBoxAnswers answers;
    FormDriver forms;
    // A new form shows no number yet, and the operator is the logged-in admin.
    forms.onNextForm([](QDialog *form) {
        QCOMPARE(Form::text(form, "txtNoTrans"), QString());
        QCOMPARE(Form::text(form, "txtOperator"), QStringLiteral("admin"));
        CashbookFixture::chooseAccount(form, "txtFromAccount", QStringLiteral("1010"));
        // The account name label is polled for up to PatientWait::Ms rather than read at once.
        QTRY_COMPARE_WITH_TIMEOUT(Form::text(form, "lblFromAccountName"), QStringLiteral("Cash on Hand"),
                                  PatientWait::Ms);
        CashbookFixture::chooseAccount(form, "txtToAccount", QStringLiteral("1100"));
        QTRY_COMPARE_WITH_TIMEOUT(Form::text(form, "lblToAccountName"), QStringLiteral("Bank BCA"), PatientWait::Ms);
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("500")));
        Form::store(form);
    });
    press(Qt::Key_F12);
    // Storing must raise no message box; on failure the texts are listed, joined by "|".
    QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    QCOMPARE(forms.formsLeftOpen(), 0);
    // The expected number is the first "TR" number.
    const QString number = PurchasingFixture::number(QStringLiteral("TR"), 1);
    // The amount is multiplied by 100 and ".00" is stripped, so a stored 500.00 reads "50000".
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select f.kode || ' ' || t.kode || ' ' || amount_amount * 100 || ' ' "
                                                 "|| trans_no from accounting_trans a join bank f on f.id = "
                                                 "a.from_account_id join bank t on t.id = a.to_account_id"))
                 .toString()
                 .remove(QStringLiteral(".00")),
             QStringLiteral("1010 1100 50000 ") + number);
    QCOMPARE(table()->model()->rowCount(), 1);
    QCOMPARE(Form::text(m_tab, "lblCount"), QStringLiteral("1 Items"));
    QStringList aligned;
    for (int column = 0; column < table()->model()->columnCount(); ++column) {
        const int alignment = table()->model()->index(0, column).data(Qt::TextAlignmentRole).toInt();
        aligned << QString::number(alignment & Qt::AlignRight ? 1 : 0);
    }
    // Only the fourth and fifth of the nine columns are right-aligned.
    QCOMPARE(aligned.join(QString()), QStringLiteral("000110000"));

    // Changed: the number and the creator stay.
    selectFirst();
    // An edit form reloads the stored number and the original operator.
    forms.onNextForm([&number](QDialog *form) {
        QCOMPARE(Form::text(form, "txtNoTrans"), number);
        QCOMPARE(Form::text(form, "txtOperator"), QStringLiteral("admin"));
        QCOMPARE(digits(Form::text(form, "txtPaid")), QStringLiteral("500"));
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("750")));
        Form::store(form);
    });
    press(Qt::Key_F2);
    // 750 stored reads "75000", with the same number as before.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select amount_amount * 100 || ' ' || trans_no from accounting_trans"))
                 .toString()
                 .remove(QStringLiteral(".00")),
             QStringLiteral("75000 ") + number);

    selectFirst();
    // Yes is queued before Delete; the confirmation text must name the transfer's number.
    answers.queue(QMessageBox::Yes);
    press(Qt::Key_Delete);
    QCOMPARE(answers.last().text,
             QStringLiteral("Are you sure, you want to delete transaction with no: %1 ?").arg(number));
    QCOMPARE(rows(), 0);
    QCOMPARE(table()->model()->rowCount(), 0);
}

void TestTransferScreen::formRefuses_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typedTo");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");

    // Each row fills the form so that exactly one refusal message is expected.
    QTest::newRow("the same account twice") << "1010"
                                            << "1010"
                                            << ""
                                            << "100"
                                            << "The source account code should not be the same as the destination "
                                               "account code";
    QTest::newRow("no source") << ""
                               << "1100"
                               << ""
                               << "100"
                               << "Enter the source account code";
    // "7777" is typed into the destination field without choosing an account, so the form still
    // asks for a destination.
    QTest::newRow("a code typed, not chosen") << "1010"
                                              << ""
                                              << "7777"
                                              << "100"
                                              << "Enter the destination account code";
    QTest::newRow("zero") << "1010"
                          << "1100"
                          << ""
                          << "0"
                          << "Enter amount paid";
    QTest::newRow("negative") << "1010"
                              << "1100"
                              << ""
                              << "-50"
                              << "The amount can not be negative";
}

void TestTransferScreen::formRefuses()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typedTo);
    QFETCH(QString, amount);
    QFETCH(QString, message);

    open();
    MessageBoxAnswers answers;
    FormDriver forms;
    bool stayedOpen = false;
    forms.onNextForm([&](QDialog *form) {
        if (!from.isEmpty())
            CashbookFixture::chooseAccount(form, "txtFromAccount", from);
        if (!to.isEmpty())
            CashbookFixture::chooseAccount(form, "txtToAccount", to);
        if (!typedTo.isEmpty())
            QVERIFY(Form::type(form, "txtToAccount", typedTo));
        // Set, not typed: the field takes no minus sign from the keyboard,
        // but a pasted or loaded amount may carry one.
        auto *paid = form->findChild<MoneyEdit *>(QStringLiteral("txtPaid"));
        // amount.toInt() turns "-50" into -50, a value the keyboard would not allow.
        paid->setMoney(new Money(paid, amount.toInt(), QStringLiteral("Rp")));
        Form::store(form);
        // Read right after storing, while the refused form should still be visible; reject() then
        // closes it so the key press returns.
        stayedOpen = form->isVisible();
        form->reject();
    });
    press(Qt::Key_F12);
    QVERIFY(stayedOpen);
    // Exactly one message is expected, and nothing is stored.
    QCOMPARE(answers.count(), 1);
    QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
    QCOMPARE(rows(), 0);
}

void TestTransferScreen::buttons_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("clicked") << true;
    QTest::newRow("keys") << false;
}

void TestTransferScreen::buttons()
{
    QFETCH(bool, click);
    // One transfer exists before the screen opens, so it is listed at once; the second, made
    // afterwards, appears only after refresh.
    QVERIFY(!CashbookFixture::transfer(m_today, QStringLiteral("1010"), QStringLiteral("1100"), 100).isEmpty());
    open();
    const auto act = [&](const char *button, Qt::Key key) {
        if (click)
            QTest::mouseClick(m_tab->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        else
            press(key);
    };
    QCOMPARE(table()->model()->rowCount(), 1);
    QVERIFY(!CashbookFixture::transfer(m_today, QStringLiteral("1100"), QStringLiteral("1010"), 50).isEmpty());
    act("btnRefresh", Qt::Key_F5);
    QCOMPARE(table()->model()->rowCount(), 2);
    // A range without transfers.
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(m_today.addMonths(-3));
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(m_today.addMonths(-2));
    act("btnSearch", Qt::Key_Return);
    QCOMPARE(table()->model()->rowCount(), 0);
    QCOMPARE(Form::text(m_tab, "lblCount"), QStringLiteral("0 Items"));
    // Add and Edit open the form; cancelling a new one stores nothing.
    FormDriver forms;
    act("btnAdd", Qt::Key_F12);
    QVERIFY(Form::waitForClicks());
    // formsOpened counts the form even though no handler was queued for it.
    QCOMPARE(forms.formsOpened(), 1);
    act("btnSearch", Qt::Key_Return);
    // Setting dateTo before dateFrom keeps dateFrom from ever lying after dateTo.
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(m_today);
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(m_today);
    act("btnSearch", Qt::Key_Return);
    QCOMPARE(table()->model()->rowCount(), 2);
    selectFirst();
    act("btnEdit", Qt::Key_F2);
    QVERIFY(Form::waitForClicks());
    QCOMPARE(forms.formsOpened(), 2);
    MessageBoxAnswers answers;
    // Answering No keeps both rows.
    answers.queue(QMessageBox::No);
    selectFirst();
    act("btnDelete", Qt::Key_Delete);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(rows(), 2);
    // Both Close and Escape must emit onclose; the count is polled.
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    act("btnClose", Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, PatientWait::Ms);
}

void TestTransferScreen::grants_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("left");

    // NONE opens no form and keeps the row; OWNER on an own transfer opens add and edit and
    // deletes it; OWNER on another user's transfer opens only the add form and keeps the row.
    QTest::newRow("none") << int(EntityAccess::NONE) << true << 0 << 1;
    QTest::newRow("owner, own transfer") << int(EntityAccess::OWNER) << true << 2 << 0;
    QTest::newRow("owner, another's transfer") << int(EntityAccess::OWNER) << false << 1 << 1;
}

void TestTransferScreen::grants()
{
    QFETCH(int, grant);
    QFETCH(bool, own);
    QFETCH(int, forms);
    QFETCH(int, left);

    QVERIFY(!CashbookFixture::transfer(m_today, QStringLiteral("1010"), QStringLiteral("1100"), 100).isEmpty());
    // Moves the transfer to a user in a separate group, so the admin is not its creator.
    if (!own) {
        const int other = SecurityFixture::user(QStringLiteral("lain"), QStringLiteral("x"),
                                                SecurityFixture::group(QStringLiteral("Other")));
        QVERIFY(TestDatabase::exec(QStringLiteral("update accounting_trans set createdby = %1").arg(other)));
    }
    // Sets the grant on every access row for the "Accounting Transaction" permissions.
    QVERIFY(TestDatabase::exec(QStringLiteral("update access set grant_type = %1 where permission_id in (select p.id "
                                              "from permissions p join business b on b.id = p.business_id where "
                                              "b.name = 'Accounting Transaction')")
                                   .arg(grant)));
    // Logs in as admin, so the changed grants apply to the screen.
    QVERIFY(AppBusinessRegistry::instance()->getUser()->login(QStringLiteral("admin"), QStringLiteral("rahasia")));
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    // Add, edit and delete are tried in turn; the driver counts the forms that opened, and the row
    // count shows whether delete went through.
    press(Qt::Key_F12);
    selectFirst();
    press(Qt::Key_F2);
    selectFirst();
    answers.queue(QMessageBox::Yes);
    press(Qt::Key_Delete);
    QCOMPARE(driver.formsOpened(), forms);
    QCOMPARE(rows(), left);
}

QTEST_MAIN(TestTransferScreen)
#include "tst_transferscreen.moc"
