/*
 * Drives the cash book screen through its widgets, keys and buttons against a test database.
 * Before each test, init calls setUpDesk and stores one document of every kind dated today, so the
 * screen, which opens on the current month, starts with the same ten rows; cleanup tears the tab
 * down afterwards. Add (F12) and edit (F2) forms are handled by a callback given to
 * FormDriver::onNextForm before the key is pressed. Message boxes take their answers from
 * MessageBoxAnswers' queue, so a test must queue an answer before the action that asks. Amounts
 * are read back from cash_flow times 100, with ".00" removed, so they compare to the minor unit.
 */
#include "appcontext.h"
#include "businesscashflow.h"
#include "cashbookfixture.h"
#include "entityaccess.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "hyxtextboxextender.h"
#include "listscreendriver.h"
#include "mainwindow.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "shownlanguage.h"
#include "tabdashboard.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

// The cash book as the bookkeeper uses it: the month's movements with their
// totals, journal entries added, changed and deleted through their form,
// other documents left to their own screens, under the grants of "Journal
// Transaction".
class TestCashFlowScreen : public QObject
{
    Q_OBJECT

private slots:
    // Only registers the modules; the database, login and documents are prepared per test in init.
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheMonthWithItsTotals();
    void entryAddedChangedAndDeleted();
    void formRefuses_data();
    void formRefuses();
    void typedCodeTaken_data();
    void typedCodeTaken();
    void formStoresAmountsExactlyUpToTheLargest_data();
    void formStoresAmountsExactlyUpToTheLargest();
    void totalsBeyondSixtyFourBits();
    void otherDocumentsOpenElsewhere();
    void filtersAndButtons_data();
    void filtersAndButtons();
    void grants_data();
    void grants();
    void dashboardCashCommandOpensIt();

private:
    void open();
    void press(Qt::Key key) { Form::shortcut(table(), key); }
    void select(const QString &number, const QString &account = QString());
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tbl")); }
    QString text(const char *name) const { return Form::text(m_tab, name); }
    // Keeps only digits and the minus sign, so a shown total such as "63.250" becomes "63250" and
    // a negative one keeps its sign.
    static QString digits(const QString &text) { return QString(text).remove(QRegularExpression("[^0-9-]")); }
    // Sets every permission of "Journal Transaction" to grant, then logs in again so the new grant
    // applies. The result is nonzero only when both steps succeed.
    int group(int grant);

    HYXTab *m_tab = nullptr;
    CashbookFixture::Numbers m_numbers;
    const QDate m_today = QDate::currentDate();
};

void TestCashFlowScreen::initTestCase()
{
    CashbookFixture::registerModules();
}

void TestCashFlowScreen::init()
{
    CashbookFixture::setUpDesk();
    // When setup has already failed, storing is skipped so that the first failure is the one
    // reported.
    if (QTest::currentTestFailed())
        return;
    // The documents are dated today so the screen's default month range shows them.
    QVERIFY(CashbookFixture::storeEveryKind(m_today, &m_numbers));
}

void TestCashFlowScreen::cleanup()
{
    CashbookFixture::tearDown(m_tab);
}

void TestCashFlowScreen::open()
{
    // Opened by each test rather than in init, so a test can change data, locale or grants first.
    m_tab = TabFixture::open(QStringLiteral("TabCashFlow"));
    QVERIFY(m_tab);
}

void TestCashFlowScreen::select(const QString &number, const QString &account)
{
    table()->clearSelection();
    QAbstractItemModel *model = table()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Column 5 holds the transaction number and column 1 the account. A transfer has two rows
        // with one number, and account chooses between them.
        if (model->index(row, 5).data().toString() != number)
            continue;
        if (!account.isEmpty() && model->index(row, 1).data().toString() != account)
            continue;
        const QModelIndex index = model->index(row, 0);
        table()->scrollTo(index);
        // Clicking the row's first cell selects it the way a user would, and F2 and Delete act on
        // that selection.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, table()->visualRect(index).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no row of ") + number));
}

void TestCashFlowScreen::opensOnTheMonthWithItsTotals()
{
    open();
    auto *from = m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"));
    auto *to = m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"));
    // The screen opens on the first through the last day of the current month.
    QCOMPARE(from->date(), QDate(m_today.year(), m_today.month(), 1));
    QCOMPARE(to->date(), QDate(m_today.year(), m_today.month(), m_today.daysInMonth()));
    QCOMPARE(table()->model()->rowCount(), 10);
    QCOMPARE(text("lblCount"), QStringLiteral("10 Items"));
    // Debit: sale 60,000, member 4,000, credit note 10,000, transfer 500;
    // credit: deposit 20,000, purchase 30,000, payment 7,000, commission
    // 3,000, journal 2,500, transfer 500.
    // Whole rupiah, as the lists show them.
    QCOMPARE(digits(text("txtDebitTotal")), QStringLiteral("74500"));
    QCOMPARE(digits(text("txtCreditTotal")), QStringLiteral("63000"));
    // Debit less credit: 74,500 − 63,000 = 11,500.
    QCOMPARE(digits(text("txtLastTotal")), QStringLiteral("11500"));
}

void TestCashFlowScreen::entryAddedChangedAndDeleted()
{
    open();
    MessageBoxAnswers answers;
    FormDriver forms;
    // Runs when the add form opens. A new entry shows no number yet and shows the logged-in
    // operator.
    forms.onNextForm([](QDialog *form) {
        QCOMPARE(Form::text(form, "txtNoTrans"), QString());
        QCOMPARE(Form::text(form, "txtOperator"), QStringLiteral("admin"));
        CashbookFixture::chooseAccount(form, "txtAccount", QStringLiteral("1100"));
        // The account name fills in only after the code is chosen, so the check polls for it.
        QTRY_COMPARE_WITH_TIMEOUT(Form::text(form, "lblAccountName"), QStringLiteral("Bank BCA"), PatientWait::Ms);
        Form::choose(form, "ddlType", QStringLiteral("CREDIT"));
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("250")));
        Form::store(form);
    });
    press(Qt::Key_F12);
    // No message box may appear, whether an error or a question.
    QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    QCOMPARE(forms.formsHandled(), 1);
    QCOMPARE(forms.formsLeftOpen(), 0);
    // Expected to be the second KK number, after the fixture's journal entry.
    const QString number = PurchasingFixture::number(QStringLiteral("KK"), 2);
    // What the form showed is what is stored, to the minor unit.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select account_code || ' ' || debet_amount * 100 || ' ' || "
                                                 "credit_amount * 100 || ' ' || trans_type from cash_flow where "
                                                 "trans_no = '%1'")
                                      .arg(number))
                 .toString()
                 .remove(QStringLiteral(".00")),
             QStringLiteral("1100 0 25000 CREDIT"));
    // The list refreshes with the new row, and the credit total grows by 250 to 63,250.
    QCOMPARE(table()->model()->rowCount(), 11);
    QCOMPARE(digits(text("txtCreditTotal")), QStringLiteral("63250"));

    // It opens again with its amount and side; changed to a debit of 300.
    select(number);
    forms.onNextForm([&number](QDialog *form) {
        QCOMPARE(Form::text(form, "txtNoTrans"), number);
        QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("ddlType"))->currentText(), QStringLiteral("CREDIT"));
        QCOMPARE(digits(Form::text(form, "txtPaid")), QStringLiteral("250"));
        QCOMPARE(Form::text(form, "lblAccountName"), QStringLiteral("Bank BCA"));
        Form::choose(form, "ddlType", QStringLiteral("DEBET"));
        QVERIFY(Form::type(form, "txtPaid", QStringLiteral("300")));
        Form::store(form);
    });
    press(Qt::Key_F2);
    QCOMPARE(forms.formsLeftOpen(), 0);
    // The edit keeps the entry's row: the highest id is still this entry, with the same number,
    // now a debit of 300.
    QCOMPARE(TestDatabase::scalar(
                 QStringLiteral("select debet_amount * 100 || ' ' || credit_amount * 100 || ' ' || "
                                "trans_type || ' ' || trans_no from cash_flow where id = (select max(id) "
                                "from cash_flow)"))
                 .toString()
                 .remove(QStringLiteral(".00")),
             QStringLiteral("30000 0 DEBET ") + number);

    // Delete asks first; No keeps it, Yes removes it.
    select(number);
    answers.queue(QMessageBox::No);
    press(Qt::Key_Delete);
    // The question names the entry's number.
    QCOMPARE(answers.last().text,
             QStringLiteral("Are you sure, you want to delete this entity with no: %1?").arg(number));
    // Two rows remain: the fixture's journal entry and this one. The other documents live in their
    // own tables.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from cash_flow")).toInt(), 2);
    select(number);
    answers.queue(QMessageBox::Yes);
    press(Qt::Key_Delete);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from cash_flow")).toInt(), 1);
    QCOMPARE(table()->model()->rowCount(), 10);
}

void TestCashFlowScreen::formRefuses_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");

    QTest::newRow("no account") << "" << false << "100"
                                << "Select account code";
    QTest::newRow("a code no account has") << "7777" << false << "100"
                                           << "Select an account code from the list";
    // The account is picked from the list and then another code is typed over it. The typed code
    // is refused, not matched to the earlier choice.
    QTest::newRow("a code typed over the choice") << "1010" << true << "100"
                                                  << "Select an account code from the list";
    // The account is valid in these rows, so only the amount is refused.
    QTest::newRow("zero") << "1100" << true << "0"
                          << "Enter the amount paid";
    QTest::newRow("negative") << "1100" << true << "-50"
                              << "The amount can not be negative";
}

void TestCashFlowScreen::formRefuses()
{
    QFETCH(QString, account);
    QFETCH(bool, pick);
    QFETCH(QString, amount);
    QFETCH(QString, message);

    open();
    MessageBoxAnswers answers;
    FormDriver forms;
    bool stayedOpen = false;
    forms.onNextForm([&](QDialog *form) {
        if (pick) {
            CashbookFixture::chooseAccount(form, "txtAccount", QStringLiteral("1100"));
            QTRY_COMPARE_WITH_TIMEOUT(Form::text(form, "lblAccountName"), QStringLiteral("Bank BCA"), PatientWait::Ms);
            if (account != QStringLiteral("1100"))
                QVERIFY(Form::type(form, "txtAccount", account));
        } else if (!account.isEmpty()) {
            QVERIFY(Form::type(form, "txtAccount", account));
        }
        // Set, not typed: the field takes no minus sign from the keyboard,
        // but a pasted or loaded amount may carry one.
        auto *paid = form->findChild<MoneyEdit *>(QStringLiteral("txtPaid"));
        paid->setMoney(new Money(paid, amount.toInt(), QStringLiteral("Rp")));
        Form::store(form);
        // Read right after storing, since a refused form stays visible. It is then rejected so
        // FormDriver sees it closed.
        stayedOpen = form->isVisible();
        form->reject();
    });
    press(Qt::Key_F12);
    QVERIFY(stayedOpen);
    // Exactly one message must appear, carrying the refusal.
    QCOMPARE(answers.count(), 1);
    QVERIFY2(answers.last().text.contains(message), qPrintable(answers.last().text));
    // Only the fixture's journal row remains, so nothing was stored.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from cash_flow")).toInt(), 1);
}

void TestCashFlowScreen::typedCodeTaken_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("how");
    // Six ways of leaving the box in each of two languages, twelve rows in all.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("id")}) {
        for (const char *how :
             {"Tab", "Shift+Tab", "Tab in the open list", "Enter", "a click into the amount", "a click on Save"})
            QTest::newRow(qPrintable(language + QLatin1String(": ") + QLatin1String(how))) << language << how;
    }
}

// The whole code typed and the box left, as a bookkeeper does: the account
// is taken as a choice from the list takes it, its name shows and the entry
// is saved on it, in either language.
void TestCashFlowScreen::typedCodeTaken()
{
    QFETCH(QString, language);
    QFETCH(QString, how);
    // Kept for the whole test so the form is shown in that language.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    open();
    MessageBoxAnswers answers;
    FormDriver forms;
    QString name;
    forms.onNextForm([&](QDialog *form) {
        QVERIFY(Form::activate(form));
        // The amount is entered first, so leaving the account box is the last step before saving.
        Form::enter(form, "txtPaid", QStringLiteral("250"));
        QLineEdit *account = Form::edit(form, "txtAccount");
        QTest::mouseClick(account, Qt::LeftButton);
        // Keys reach the box only once it has focus, which arrives through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(account->hasFocus(), PatientWait::Ms);
        QTest::keyClicks(account, QStringLiteral("1010"));
        auto *lookup = account->findChild<HYXTextBoxExtender *>();
        if (how == QLatin1String("Tab")) {
            QTest::keyClick(account, Qt::Key_Tab);
        } else if (how == QLatin1String("Shift+Tab")) {
            QTest::keyClick(account, Qt::Key_Tab, Qt::ShiftModifier);
        } else if (how == QLatin1String("Tab in the open list")) {
            // Waits until the lookup's popup shows at least one item, so the Tab lands in the list
            // and not in the box.
            QTRY_VERIFY_WITH_TIMEOUT(lookup->popup()->isVisible() && lookup->popup()->topLevelItemCount() > 0,
                                     PatientWait::Ms);
            QTest::keyClick(lookup->popup(), Qt::Key_Tab);
        } else if (how == QLatin1String("Enter")) {
            // Before the list opens: the form moves on as on Tab.
            QTest::keyClick(account, Qt::Key_Return);
        } else if (how == QLatin1String("a click into the amount")) {
            QTest::mouseClick(form->findChild<MoneyEdit *>(QStringLiteral("txtPaid")), Qt::LeftButton);
        }
        // With a click on Save the box is left only as part of storing, so the name is not read;
        // the stored code alone shows that the account was taken.
        if (how != QLatin1String("a click on Save")) {
            QTRY_VERIFY_WITH_TIMEOUT(!account->hasFocus(), PatientWait::Ms);
            name = Form::text(form, "lblAccountName");
        }
        Form::store(form);
    });
    press(Qt::Key_F12);
    QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    QCOMPARE(forms.formsLeftOpen(), 0);
    if (how != QLatin1String("a click on Save"))
        QCOMPARE(name, QStringLiteral("Cash on Hand"));
    // A debit of 250 times 100 is 25000.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select account_code || ' ' || debet_amount * 100 from cash_flow "
                                                 "where id = (select max(id) from cash_flow)"))
                 .toString()
                 .remove(QStringLiteral(".00")),
             QStringLiteral("1010 25000"));
}

void TestCashFlowScreen::formStoresAmountsExactlyUpToTheLargest_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a journal entry") << "en_US"
                                     << "123,456,789.12"
                                     << "123456789.12 $"
                                     << "$123,456,789.12"
                                     << "";
    QTest::newRow("the largest dollar amount") << "en_US"
                                               << "10,000,000,000,000"
                                               << "10000000000000 $"
                                               << "$10,000,000,000,000.00"
                                               << "";
    QTest::newRow("a cent below it") << "en_US"
                                     << "9,999,999,999,999.99"
                                     << "9999999999999.99 $"
                                     << "$9,999,999,999,999.99"
                                     << "";
    QTest::newRow("2^53 cents, which a double keeps a cent off")
        << "en_US"
        << "90,071,992,547,409.91"
        << ""
        << ""
        << "The amount must be an amount of at most 10,000,000,000,000.00, not 90,071,992,547,409.91.";
    QTest::newRow("the largest rupiah amount") << "id_ID"
                                               << "1.000.000.000.000.000"
                                               << "1000000000000000 Rp"
                                               << "Rp1.000.000.000.000.000"
                                               << "";
    QTest::newRow("a rupiah beyond it")
        << "id_ID"
        << "1.000.000.000.000.001"
        << ""
        << ""
        << "The amount must be an amount of at most 1.000.000.000.000.000, not 1.000.000.000.000.001.";
}

// What the form takes is stored to the minor unit and shown so in the list;
// an amount beyond the largest one is refused, saying how large one may be,
// never stored a cent off.
void TestCashFlowScreen::formStoresAmountsExactlyUpToTheLargest()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    AppContext::instance()->setLocale(locale);
    // Puts id_ID back even when a check fails and the test returns early.
    const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
    open();
    MessageBoxAnswers answers;
    FormDriver forms;
    bool stayedOpen = false;
    forms.onNextForm([&](QDialog *form) {
        CashbookFixture::chooseAccount(form, "txtAccount", QStringLiteral("1100"));
        QTRY_COMPARE_WITH_TIMEOUT(Form::text(form, "lblAccountName"), QStringLiteral("Bank BCA"), PatientWait::Ms);
        QVERIFY(Form::type(form, "txtPaid", typed));
        Form::store(form);
        // A refused amount keeps the form open; only then is the form rejected.
        stayedOpen = form->isVisible();
        if (stayedOpen)
            form->reject();
    });
    press(Qt::Key_F12);
    QCOMPARE(forms.formsHandled(), 1);
    // The form must stay open for exactly the rows that expect a refusal.
    QCOMPARE(stayedOpen, !refusal.isEmpty());
    // The figure as the server keeps it, without trailing zeros.
    const QString entries = QStringLiteral("select string_agg(trim_scale(debet_amount) || ' ' || debet_currency, ',') "
                                           "from cash_flow where debet_amount > 0");
    if (!refusal.isEmpty()) {
        QCOMPARE(answers.texts(), QStringList {QStringLiteral("Error: ") + refusal});
        // string_agg over no rows gives NULL, read here as an empty string, meaning no debit was
        // stored.
        QCOMPARE(TestDatabase::scalar(entries).toString(), QString());
        return;
    }
    QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    QCOMPARE(TestDatabase::scalar(entries).toString(), stored);
    // Column 3 of the new entry's row must show the amount in the locale's format.
    select(PurchasingFixture::number(QStringLiteral("KK"), 2));
    QCOMPARE(table()->model()->index(table()->currentIndex().row(), 3).data().toString(), shown);

    // Edited again, the amount shows every minor unit and, tabbed through,
    // is stored as it was.
    QString editing;
    forms.onNextForm([&editing](QDialog *form) {
        QVERIFY(Form::activate(form));
        auto *paid = form->findChild<MoneyEdit *>(QStringLiteral("txtPaid"));
        paid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(paid->hasFocus(), PatientWait::Ms);
        // While it has focus the field shows the figure with every minor unit, and that text must
        // equal what was typed.
        editing = paid->text();
        QTest::keyClick(paid, Qt::Key_Tab);
        Form::store(form);
    });
    press(Qt::Key_F2);
    QCOMPARE(forms.formsLeftOpen(), 0);
    QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
    QCOMPARE(editing, typed);
    // Tabbing through the field and saving must leave the stored figure unchanged.
    QCOMPARE(TestDatabase::scalar(entries).toString(), stored);
}

// The totals of a book whose sums pass what 64 bits hold in minor units are
// shown to the cent, as the report prints them: never saturated.
void TestCashFlowScreen::totalsBeyondSixtyFourBits()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
    const QDate day(2024, 3, 4);
    // Entries are stored as 1 through the fixture and then raised in SQL, since the form refuses
    // amounts beyond its largest.
    const QString big = CashbookFixture::journal(day, QStringLiteral("1010"), 1, 0);
    const QString small = CashbookFixture::journal(day.addDays(1), QStringLiteral("1010"), 1, 0);
    const QString out =
        CashbookFixture::journal(day.addDays(2), QStringLiteral("1010"), 0, 1, QStringLiteral("CREDIT"));
    QVERIFY(!big.isEmpty() && !small.isEmpty() && !out.isEmpty());
    // 92,233,720,368,547,758.07 is the largest signed 64-bit count of cents. With the 0.01 entry,
    // the debit total is one cent beyond it: 92,233,720,368,547,758.08.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update cash_flow set debet_amount = 92233720368547758.07 where trans_no = '%1'").arg(big)));
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update cash_flow set debet_amount = 0.01 where trans_no = '%1'").arg(small)));
    // The credit's 0.004 below the cent does not show in the total.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update cash_flow set credit_amount = 100000000000000000000.004 where trans_no = '%1'")
            .arg(out)));
    open();
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2024, 3, 1));
    m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2024, 3, 31));
    // Searches that month explicitly, because the screen opens on the current one.
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnSearch")), Qt::LeftButton);
    QCOMPARE(table()->model()->rowCount(), 3);
    QCOMPARE(text("txtDebitTotal"), QStringLiteral("92,233,720,368,547,758.08"));
    QCOMPARE(text("txtCreditTotal"), QStringLiteral("100,000,000,000,000,000,000.00"));
    // The balance is 92,233,720,368,547,758.08 − 100,000,000,000,000,000,000.00 =
    // −99,907,766,279,631,452,241.92.
    QCOMPARE(text("txtLastTotal"), QStringLiteral("-99,907,766,279,631,452,241.92"));
    // Focus in and out of a total keeps its digits.
    auto *total = m_tab->findChild<QLineEdit *>(QStringLiteral("txtCreditTotal"));
    total->setFocus();
    table()->setFocus();
    // The grouping is stripped so that only the digits and cents are compared after the focus
    // change.
    QCOMPARE(QString(text("txtCreditTotal")).remove(QLatin1Char(',')), QStringLiteral("100000000000000000000.00"));
}

void TestCashFlowScreen::otherDocumentsOpenElsewhere()
{
    open();
    MessageBoxAnswers answers;
    FormDriver forms;
    // Sale, purchase and transfer are not journal entries. Edit sends the user to their own menus,
    // Delete finds no journal entry with that number, and no form opens.
    for (const QString &number : {m_numbers.sale, m_numbers.purchase, m_numbers.transfer}) {
        select(number);
        press(Qt::Key_F2);
        QCOMPARE(answers.last().text, QStringLiteral("Please open it from Purchases menu or Sales menu"));
        select(number);
        press(Qt::Key_Delete);
        QCOMPARE(answers.last().text, QStringLiteral("Can not find entity with no: %1").arg(number));
    }
    QCOMPARE(forms.formsOpened(), 0);
    // A double click on a row edits it.
    select(m_numbers.journal);
    forms.onNextForm([this](QDialog *form) {
        QCOMPARE(Form::text(form, "txtNoTrans"), m_numbers.journal);
        form->reject();
    });
    const QModelIndex index = table()->model()->index(table()->currentIndex().row(), 0);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, table()->visualRect(index).center());
    // Waits for the double click to be handled, and the form callback runs during that wait.
    QVERIFY(Form::waitForClicks());
    QCOMPARE(forms.formsHandled(), 1);
}

void TestCashFlowScreen::filtersAndButtons_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("clicked") << true;
    QTest::newRow("keys") << false;
}

void TestCashFlowScreen::filtersAndButtons()
{
    QFETCH(bool, click);
    open();
    // Each step goes through its button or its key shortcut, depending on the data row.
    const auto act = [&](const char *button, Qt::Key key) {
        if (click)
            QTest::mouseClick(m_tab->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        else
            press(key);
    };
    // Search: typed account and side; a part of a code finds nothing.
    Form::edit(m_tab, "txtBank")->setText(QStringLiteral(" 1010 "));
    // " 1010 " is trimmed, giving member payment, commission, sale and the transfer's 1010 leg.
    act("btnSearch", Qt::Key_Return);
    QCOMPARE(table()->model()->rowCount(), 4);
    Form::choose(m_tab, "ddlType", QStringLiteral("DEBET"));
    act("btnSearch", Qt::Key_Return);
    // DEBET keeps the two debits on 1010, member payment and sale, so no credit remains.
    QCOMPARE(table()->model()->rowCount(), 2);
    QCOMPARE(digits(text("txtCreditTotal")).toLongLong(), 0);
    Form::edit(m_tab, "txtBank")->setText(QStringLiteral("10"));
    act("btnSearch", Qt::Key_Return);
    // "10" is not a whole code and matches nothing, leaving the count and totals at zero.
    QCOMPARE(table()->model()->rowCount(), 0);
    QCOMPARE(text("lblCount"), QStringLiteral("0 Items"));
    QCOMPARE(digits(text("txtLastTotal")).toLongLong(), 0);

    // Refresh shows what was stored meanwhile.
    Form::edit(m_tab, "txtBank")->clear();
    Form::choose(m_tab, "ddlType", QStringLiteral("All"));
    act("btnRefresh", Qt::Key_F5);
    QCOMPARE(table()->model()->rowCount(), 10);
    // This entry is stored outside the screen, and only a refresh brings it in.
    QVERIFY(!CashbookFixture::journal(m_today, QStringLiteral("1010"), 100, 0).isEmpty());
    act("btnRefresh", Qt::Key_F5);
    QCOMPARE(table()->model()->rowCount(), 11);

    // More loads the next page of a long month.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "insert into cash_flow (trans_date, notes, trans_no, trans_type, account_code, debet_currency, debet_amount, "
        "credit_currency, credit_amount, version) select current_date, '', 'KK-M' || n, 'DEBET', '1010', 'Rp', 1, "
        "'Rp', 0, 1 from generate_series(1, 150) n")));
    act("btnRefresh", Qt::Key_F5);
    // 11 + 150 = 161 rows are counted, but the first page shows 100 until More loads the rest.
    QCOMPARE(text("lblCount"), QStringLiteral("161 Items"));
    QCOMPARE(table()->model()->rowCount(), 100);
    QTest::mouseClick(m_tab->findChild<QPushButton *>(QStringLiteral("btnMore")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(table()->model()->rowCount(), 161, PatientWait::Ms);

    // Close closes the screen.
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    act("btnClose", Qt::Key_Escape);
    // The close arrives through onclose, which is polled until it fires.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, PatientWait::Ms);
}

int TestCashFlowScreen::group(int grant)
{
    return TestDatabase::exec(QStringLiteral("update access set grant_type = %1 where permission_id in (select p.id "
                                             "from permissions p join business b on b.id = p.business_id where "
                                             "b.name = 'Journal Transaction')")
                                  .arg(grant))
        && AppBusinessRegistry::instance()->getUser()->login(QStringLiteral("admin"), QStringLiteral("rahasia"));
}

void TestCashFlowScreen::grants_data()
{
    QTest::addColumn<int>("grant");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("left");

    // Forms opened by Add and Edit, entries left after Delete (Yes).
    QTest::newRow("none") << int(EntityAccess::NONE) << true << 0 << 1;
    QTest::newRow("owner, own entry") << int(EntityAccess::OWNER) << true << 2 << 0;
    QTest::newRow("owner, another's entry") << int(EntityAccess::OWNER) << false << 1 << 1;
}

void TestCashFlowScreen::grants()
{
    QFETCH(int, grant);
    QFETCH(bool, own);
    QFETCH(int, forms);
    QFETCH(int, left);

    // Hands every cash_flow row to another user, so the journal entry is no longer the logged-in
    // user's.
    if (!own) {
        const int other = SecurityFixture::user(QStringLiteral("lain"), QStringLiteral("x"),
                                                SecurityFixture::group(QStringLiteral("Other")));
        QVERIFY(TestDatabase::exec(QStringLiteral("update cash_flow set createdby = %1").arg(other)));
    }
    QVERIFY(group(grant));
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    // Add, Edit and Delete are each tried whatever the grant; the counts afterwards show which of
    // them went through.
    press(Qt::Key_F12);
    select(m_numbers.journal);
    press(Qt::Key_F2);
    select(m_numbers.journal);
    answers.queue(QMessageBox::Yes);
    press(Qt::Key_Delete);
    QCOMPARE(driver.formsOpened(), forms);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from cash_flow")).toInt(), left);
}

void TestCashFlowScreen::dashboardCashCommandOpensIt()
{
    MessageBoxAnswers boxes;
    MainWindow window;
    AppContext::instance()->setMainWindow(&window);
    // The reports plug-in is not in a test's folder.
    boxes.clear();
    TabDashboard dashboard;
    dashboard.bindMainWnd();
    dashboard.cash();
    // Cleared before window, a local, is destroyed at the end of the test.
    AppContext::instance()->setMainWindow(nullptr);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
    // The cash command must open the cash book tab inside the main window.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("TabCashFlow")));
}

QTEST_MAIN(TestCashFlowScreen)
#include "tst_cashflowscreen.moc"
