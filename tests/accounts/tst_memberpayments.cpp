/*
 * Drives the member-payment tab and its forms as a clerk would, through key shortcuts and modal
 * dialogs, then checks the stored payments and invoices in the test database. Before every test,
 * init builds the same fixture: a bank account, two open credit invoices of member M1 (A owes
 * 100,000 and B 50,000) and a third invoice that is already paid, and logs the clerk in with
 * EntityAccess::ALL. A FormDriver handles dialogs in the order they open, one callback per dialog.
 * MessageBoxAnswers records each message box and answers it from its queue. storePayment writes
 * payments through the business object with no form, either to set up a state or to act as another
 * terminal behind an open form.
 */
#include "accountsmodule.h"
#include "accountsscreens.h"
#include "appcontext.h"
#include "businesspenjualan.h"
#include "countermodule.h"
#include "dineinmodule.h"
#include "entityaccess.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "formdriver.h"
#include "hyxtab.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "tabfixture.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

// Member payments as a back-office clerk takes them: a member pays his
// credit invoices one by one or all at once, payments are changed and
// deleted, and every invoice's amount due and status follow; under the
// grants of "Sales".
class TestMemberPayments : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the modules are registered a single time for the whole
    // run.
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheCurrentMonth();
    void payOneThenTheRestWithPayAll();
    void payAtMostWhatIsOwed_data();
    void payAtMostWhatIsOwed();
    void paidMeanwhileIsRefusedOnSave();
    void editAndDeleteFollowTheInvoices();
    void failedSaveStoresNothingAndCanBeTriedAgain();
    void theAccountCheckedIsTheAccountStored();
    void textsThePaymentCanKeep_data();
    void textsThePaymentCanKeep();
    void formRefusesWhatIsMissing_data();
    void formRefusesWhatIsMissing();
    void refusedAmountPaid_data();
    void refusedAmountPaid();
    void refusedFiguresWithoutForm_data();
    void refusedFiguresWithoutForm();
    void otherMemberReplacesLinesAndTotal();
    void searchFilters_data();
    void searchFilters();
    void refusals_data();
    void refusals();
    void paymentGoneMeanwhile_data();
    void paymentGoneMeanwhile();
    void deleteAsksPerPaymentAndReloadsOnce();
    void closes();

private:
    // Opens the payment tab and fails the current test if it does not appear; table(), count() and
    // press() all need m_tab set here first.
    void open();
    // Sends the key to the payment list, so each shortcut acts as if typed while the list has
    // focus.
    void press(Qt::Key key) { Form::shortcut(table(), key); }
    // A payment of the member on the invoices (id, amount), stored through
    // the business object as the form stores it; its id.
    int storePayment(const QString &member, const QList<QPair<int, int>> &paid, int type = EntityPiutang::CASH);
    QString invoiceState(int invoiceId) const;
    static QTableView *lines(QDialog *form) { return form->findChild<QTableView *>(QStringLiteral("tbl")); }
    // The invoice number as the forms and lists show it, read from the stored invoice by its id.
    static QString number(int invoiceId);
    // The tab's list of payments; press() sends keys here and selections are made on it.
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("tblMeja")); }
    // The tab's counter label, as a text such as "2 Items", not a number.
    QString count() const { return m_tab->findChild<QLabel *>(QStringLiteral("lblCount"))->text(); }
    // The whole rupiah of an amount as a field or a list shows it (the field
    // "60.000,00" and the list's "Rp60,000" both give "60000").
    static QString rupiah(const QString &text)
    {
        // Strips trailing non-digits first, so a message ending in a period or "\r\n" still ends
        // in its last digit for the next step.
        QString amount = QString(text).remove(QRegularExpression("[^0-9]+$"));
        // Drops a two-digit decimal part. "60.000,00" becomes "60.000". "Rp60,000" is unchanged,
        // because its last separator is followed by three digits.
        amount.remove(QRegularExpression("[.,][0-9]{2}$"));
        // Keeps only digits: "60.000" and "Rp60,000" both end as "60000", and any currency sign or
        // thousands separator goes.
        return amount.remove(QRegularExpression("[^0-9]"));
    }
    // Row count of a whole table; the tests use it to check whether a payment or its lines were
    // stored.
    static int rows(const QString &table) { return TestDatabase::scalar("select count(*) from " + table).toInt(); }

    // The open tab, or null until open() runs; cleanup hands it to the desk's tearDown.
    HYXTab *m_tab = nullptr;
    // The item every fixture sale is stored with, taken from the desk after its setup.
    int m_item = -1;
    AccountsScreens::Desk m_desk;
    // Id of invoice A, owing 100,000 and dated today; m_b is invoice B, owing 50,000 and dated
    // yesterday. Both belong to M1 and are open.
    int m_a = -1;
    int m_b = -1;
};

void TestMemberPayments::initTestCase()
{
    AccountsScreens::Desk::registerModules();
}

void TestMemberPayments::init()
{
    // If setUp fails, the return below stops init, so the test runs on no half-built fixture.
    m_desk.setUp();
    if (QTest::currentTestFailed())
        return;
    m_item = m_desk.item();
    // Account 1020 is the one a new payment form proposes, as payOneThenTheRestWithPayAll checks.
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) values "
                                              "('1020', 'Checking Account', 1, true, 1)")));
    // Two credit invoices of the member M1, and a paid one that is no
    // longer open.
    SalesFixture::DineIn credit;
    // One sale description is reused for all three stores. The second keeps member M1 and
    // amountPaid 0 and changes only the date and total. The third also sets amountPaid to the
    // total, so that invoice is closed and never offered in the form, which lists only A and B.
    credit.member = QStringLiteral("M1");
    credit.date = QDate::currentDate();
    credit.grandTotal = 100000;
    credit.amountPaid = 0;
    m_a = SalesFixture::storeDineIn(m_item, credit);
    credit.date = QDate::currentDate().addDays(-1);
    credit.grandTotal = 50000;
    m_b = SalesFixture::storeFastFood(m_item, credit);
    credit.amountPaid = credit.grandTotal;
    QVERIFY(m_a > 0 && m_b > 0 && SalesFixture::storeFastFood(m_item, credit) > 0);
    // Every grant at ALL; refusals logs in again with one grant narrowed.
    m_desk.logInAs(QStringLiteral("kasir"), EntityAccess::ALL);
}

void TestMemberPayments::cleanup()
{
    // Closes the tab opened by the test, if any, and resets the desk for the next init.
    AccountsScreens::Desk::tearDown(m_tab);
}

void TestMemberPayments::open()
{
    m_tab = TabFixture::open(QStringLiteral("TabPiutang"));
    QVERIFY(m_tab);
}

QString TestMemberPayments::number(int invoiceId)
{
    return TestDatabase::scalar(QStringLiteral("select no from invoice where id = %1").arg(invoiceId)).toString();
}

// Other payments, amount due and status of the stored invoice.
QString TestMemberPayments::invoiceState(int invoiceId) const
{
    // Casts each amount to int, so A after a 40,000 payment reads "40000 60000 3": other payments,
    // net due, status. In these tests status 2 follows no payment, 3 a partial one and 1 a full
    // one.
    return TestDatabase::scalar(QStringLiteral("select other_payment_amount::int || ' ' || net_due_amount::int || ' ' "
                                               "|| status from invoice where id = %1")
                                    .arg(invoiceId))
        .toString();
}

// Builds the payment tree with each object parented to the payment or its line, so all of it is
// freed with the local payment. Each line's amount due equals its amount paid, and the total is
// the sum of the lines: {{m_a, 10000}} gives one line and a total of 10,000. Returns the new id,
// or -1 when insert refuses.
int TestMemberPayments::storePayment(const QString &member, const QList<QPair<int, int>> &paid, int type)
{
    EntityPiutang payment;
    auto *owner = new EntityMember(&payment);
    // The member is given by id only, looked up from its code.
    owner->setId(SalesFixture::idOf(QStringLiteral("member"), member));
    payment.setMember(owner);
    payment.setDate(QDate::currentDate());
    payment.setPaymentType(type);
    QList<EntityPiutangDetail *> details;
    int total = 0;
    for (const auto &entry : paid) {
        auto *line = new EntityPiutangDetail(&payment);
        auto *invoice = new Invoice(line);
        // Only the invoice id is set; the business object is left to find the rest of the invoice.
        invoice->setId(entry.first);
        line->setInvoice(invoice);
        line->setAmountPaid(new Money(line, entry.second, QStringLiteral("Rp")));
        line->setAmountDue(new Money(line, entry.second, QStringLiteral("Rp")));
        details.append(line);
        total += entry.second;
    }
    payment.setDetails(details);
    payment.setGrandTotal(new Money(&payment, total, QStringLiteral("Rp")));
    // The id is read after insert, which is where it gets assigned on success.
    return KovarBusinessRegistry::instance()->getSales()->insert(&payment) ? payment.getId() : -1;
}

void TestMemberPayments::opensOnTheCurrentMonth()
{
    // A payment stored today, so it falls inside the default date range.
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_a, 10000}}) > 0);
    open();
    QCOMPARE(count(), QStringLiteral("1 Items"));
    const QDate today = QDate::currentDate();
    // The range runs from the first to the last day of the current month, through daysInMonth.
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->date(), QDate(today.year(), today.month(), 1));
    QCOMPARE(m_tab->findChild<QDateEdit *>(QStringLiteral("dateTo"))->date(),
             QDate(today.year(), today.month(), today.daysInMonth()));
    const QStringList expected = {SalesFixture::saleNumber(QStringLiteral("PIU"), 1), "M1", "Member One"};
    // Column 0 is cut to its first row; columns 2 and 3 add the member's code and name, so the one
    // row reads as number, code, name.
    QCOMPARE(Form::column(table(), 0).mid(0, 1) + Form::column(table(), 2) + Form::column(table(), 3), expected);
    QCOMPARE(Form::column(table(), 5), QStringList {"Cash"});
    auto *types = m_tab->findChild<QComboBox *>(QStringLiteral("ddlPaymentMethod"));
    QCOMPARE(types->currentText(), QStringLiteral("All"));
    // The payment method filter starts on "All" and offers four entries.
    QCOMPARE(types->count(), 4);
}

void TestMemberPayments::payOneThenTheRestWithPayAll()
{
    open();
    MessageBoxAnswers answers;
    QStringList seen;
    // The two callbacks below are taken in the order the dialogs open: the payment form first,
    // then the pay form that F2 opens on top of it.
    FormDriver driver;
    // The first payment: 40,000 of invoice A.
    driver.onNextForm([&](QDialog *form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Member Payment Form"));
        // A new payment: cash, today, into the checking account.
        QCOMPARE(form->findChild<QComboBox *>(QStringLiteral("ddlPaymentType"))->currentText(), QStringLiteral("Cash"));
        QCOMPARE(form->findChild<QDateEdit *>(QStringLiteral("datePay"))->date(), QDate::currentDate());
        QCOMPARE(Form::text(form, "txtARAccount"), QStringLiteral("1020"));
        QCOMPARE(Form::text(form, "lblARAccount"), QStringLiteral("Checking Account"));
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        QCOMPARE(Form::text(form, "txtNamaPelanggan"), QStringLiteral("Member One"));
        // The form offers only M1's open invoices, A then B; the paid third invoice is absent.
        QCOMPARE(Form::column(lines(form), 0), (QStringList {number(m_a), number(m_b)}));
        QCOMPARE(Form::text(form, "lblCount"), QStringLiteral("2 Items"));
        AccountsScreens::selectByFirstColumn(lines(form), {number(m_a)});
        // F2 on the selected line opens the pay form modally. Its callback runs inside this call
        // and appends txtChange before this callback appends its own two texts, so seen holds
        // change, amount paid, total.
        Form::shortcut(lines(form), Qt::Key_F2);
        seen << Form::column(lines(form), 4).first() << Form::text(form, "txtGrandTotal");
        // Save stores the payment and closes the form, which the formsLeftOpen check confirms.
        Form::press(form, QDialogButtonBox::Save);
    });
    driver.onNextForm([&](QDialog *pay) {
        QCOMPARE(pay->windowTitle(), QStringLiteral("Customer Payment Form"));
        QCOMPARE(Form::text(pay, "txtInvNo"), number(m_a));
        QVERIFY(Form::type(pay, "txtPaid", QStringLiteral("40000")));
        // txtChange shows what stays owed after this payment: 100,000 - 40,000 = 60,000, the first
        // entry of seen.
        seen << Form::text(pay, "txtChange");
        Form::press(pay, QDialogButtonBox::Ok);
    });
    press(Qt::Key_F12);
    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(seen.size(), 3);
    // Change 60,000, then the line's paid column and the grand total, both 40,000.
    QVERIFY2(rupiah(seen.at(0)) == QLatin1String("60000"), qPrintable(seen.at(0)));
    QVERIFY2(rupiah(seen.at(1)) == QLatin1String("40000"), qPrintable(seen.at(1)));
    QVERIFY2(rupiah(seen.at(2)) == QLatin1String("40000"), qPrintable(seen.at(2)));
    // 100,000 less 40,000 leaves 60,000, partially paid; B is untouched.
    QCOMPARE(invoiceState(m_a), QStringLiteral("40000 60000 3"));
    QCOMPARE(invoiceState(m_b), QStringLiteral("0 50000 2"));
    // One payment is stored, with the first PIU number and the bank id of the account the form
    // proposed.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount::int || ' ' || no || ' ' || bank_id "
                                                 "from piutang"))
                 .toString(),
             QStringLiteral("40000 %1 %2")
                 .arg(SalesFixture::saleNumber(QStringLiteral("PIU"), 1))
                 .arg(SalesFixture::idOf(QStringLiteral("bank"), QStringLiteral("1020"))));
    // The list reloads after saving and shows the new payment.
    QCOMPARE(count(), QStringLiteral("1 Items"));

    // The rest with "Pay All Invoices", pressed twice.
    seen.clear();
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        // Column 3 is the amount still due per invoice: 60,000 for A after the first payment, and
        // 50,000 for B.
        QCOMPARE(Form::column(lines(form), 3).size(), 2);
        seen << Form::column(lines(form), 3);
        Form::shortcut(lines(form), Qt::Key_F1);
        // Pressing F1 a second time must leave every amount as it was, not add to it.
        Form::shortcut(lines(form), Qt::Key_F1);
        seen << Form::column(lines(form), 4) << Form::column(lines(form), 3) << Form::text(form, "txtGrandTotal");
        Form::press(form, QDialogButtonBox::Save);
    });
    press(Qt::Key_F12);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(answers.count(), 0);
    // Two due amounts, two paid amounts, the due column again and the total: seven texts.
    QCOMPARE(seen.size(), 7);
    // Due before this payment, paid in full, and the amounts entered stay.
    QVERIFY(rupiah(seen.at(0)) == QLatin1String("60000") && rupiah(seen.at(1)) == QLatin1String("50000"));
    // The paid column equals what was due, and the due column did not change.
    QCOMPARE(seen.mid(2, 2), seen.mid(0, 2));
    QCOMPARE(seen.mid(4, 2), seen.mid(0, 2));
    // 60,000 + 50,000 = 110,000.
    QVERIFY2(rupiah(seen.at(6)) == QLatin1String("110000"), qPrintable(seen.at(6)));
    // Both invoices are now paid in full, status 1, and the list shows both payments.
    QCOMPARE(invoiceState(m_a), QStringLiteral("100000 0 1"));
    QCOMPARE(invoiceState(m_b), QStringLiteral("50000 0 1"));
    QCOMPARE(count(), QStringLiteral("2 Items"));
}

void TestMemberPayments::payAtMostWhatIsOwed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    // Exactly what A owes is taken; one rupiah more is refused.
    QTest::newRow("what is owed") << "100000" << false;
    QTest::newRow("one rupiah more") << "100001" << true;
}

// The pay form takes no more than the invoice owes.
void TestMemberPayments::payAtMostWhatIsOwed()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    QString paid;
    // The main form is cancelled after the pay form returns, so no row is ever stored; the test
    // looks only at the pay form.
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        AccountsScreens::selectByFirstColumn(lines(form), {number(m_a)});
        Form::shortcut(lines(form), Qt::Key_F2);
        paid = Form::column(lines(form), 4).first();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    driver.onNextForm([&](QDialog *pay) {
        QVERIFY(Form::type(pay, "txtPaid", typed));
        Form::press(pay, QDialogButtonBox::Ok);
        // Whether Ok closed the pay form; a refused amount leaves it open, and it is then
        // cancelled.
        stayedOpen = pay->isVisible();
        if (stayedOpen)
            Form::press(pay, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    QCOMPARE(driver.formsLeftOpen(), 0);
    QCOMPARE(stayedOpen, refused);
    QCOMPARE(answers.count(), refused ? 1 : 0);
    if (refused) {
        QVERIFY2(answers.last().text.startsWith(QStringLiteral("Enter at most the amount owed: ")),
                 qPrintable(answers.last().text));
        // The refusal names the amount owed, 100,000, which rupiah reads out of the message.
        QCOMPARE(rupiah(answers.last().text), QStringLiteral("100000"));
        // A refused amount, once cancelled, leaves the line unpaid.
        QCOMPARE(rupiah(paid), QStringLiteral("0"));
    } else {
        QCOMPARE(rupiah(paid), QStringLiteral("100000"));
    }
    QCOMPARE(rows(QStringLiteral("piutang")), 0);
}

// Another terminal pays an invoice while the form is open: saving the form
// would pay it twice, and is refused; the form stays open.
void TestMemberPayments::paidMeanwhileIsRefusedOnSave()
{
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        // F1 fills the lines from what was due when the member was chosen, 100,000 on A.
        Form::shortcut(lines(form), Qt::Key_F1);
        // Another terminal pays 30,000 on A while the form still shows 100,000 due.
        QVERIFY(storePayment(QStringLiteral("M1"), {{m_a, 30000}}) > 0);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        Form::press(form, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    // The refusal leaves the form open so the clerk can redo the lines.
    QVERIFY(stayedOpen);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QVERIFY2(answers.last().text.startsWith(
                 QStringLiteral("Invoice %1 was already paid meanwhile: it owes ").arg(number(m_a))),
             qPrintable(answers.last().text));
    QCOMPARE(rows(QStringLiteral("piutang")), 1);
    // Only the payment made meanwhile reached A: 30,000 paid and 70,000 due.
    QCOMPARE(invoiceState(m_a), QStringLiteral("30000 70000 3"));
    QCOMPARE(invoiceState(m_b), QStringLiteral("0 50000 2"));
}

void TestMemberPayments::editAndDeleteFollowTheInvoices()
{
    // A stored payment of 40,000 on A, which F2 then edits.
    const int payment = storePayment(QStringLiteral("M1"), {{m_a, 40000}});
    QVERIFY(payment > 0);
    QCOMPARE(invoiceState(m_a), QStringLiteral("40000 60000 3"));
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QStringList seen;
    driver.onNextForm([&](QDialog *form) {
        // The stored line first, owed what was due before this payment; the
        // member's other open invoice after it; the member stays.
        QVERIFY(!Form::edit(form, "txtMember")->isEnabled());
        QCOMPARE(Form::text(form, "txtKode"), SalesFixture::saleNumber(QStringLiteral("PIU"), 1));
        QCOMPARE(Form::column(lines(form), 0), (QStringList {number(m_a), number(m_b)}));
        // Due and paid per line: A is due 100,000 (its due before this payment) and paid 40,000; B
        // is due 50,000 and paid 0.
        seen << Form::column(lines(form), 3) << Form::column(lines(form), 4);
        // A double click opens the line as F2 does.
        QVERIFY(Form::activate(lines(form)));
        const QModelIndex first = lines(form)->model()->index(0, 0);
        QTest::mouseClick(lines(form)->viewport(), Qt::LeftButton, Qt::NoModifier,
                          lines(form)->visualRect(first).center());
        QTest::mouseDClick(lines(form)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           lines(form)->visualRect(first).center());
        // Waits until the double click has been handled, so the pay form's callback has run before
        // the account is changed.
        QVERIFY(Form::waitForClicks());
        AccountsScreens::choose(form, "txtARAccount", QStringLiteral("1010"));
        Form::press(form, QDialogButtonBox::Save);
    });
    driver.onNextForm([&](QDialog *pay) {
        // The pay form shows the amount due before this payment, 100,000, not the 60,000 left by
        // it.
        seen << Form::text(pay, "txtNetDue");
        // Raises A's payment from 40,000 to 70,000, which replaces the earlier amount rather than
        // adding to it.
        QVERIFY(Form::type(pay, "txtPaid", QStringLiteral("70000")));
        Form::press(pay, QDialogButtonBox::Ok);
    });
    AccountsScreens::selectByFirstColumn(table(), {SalesFixture::saleNumber(QStringLiteral("PIU"), 1)});
    press(Qt::Key_F2);
    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(seen.size(), 5);
    QVERIFY2(rupiah(seen.at(0)) == QLatin1String("100000"), qPrintable(seen.at(0)));
    QVERIFY2(rupiah(seen.at(1)) == QLatin1String("50000"), qPrintable(seen.at(1)));
    QVERIFY2(rupiah(seen.at(2)) == QLatin1String("40000"), qPrintable(seen.at(2)));
    // Seen order: due A and B, paid A and B, then the pay form's net due.
    QVERIFY2(rupiah(seen.at(3)) == QLatin1String("0"), qPrintable(seen.at(3)));
    QVERIFY2(rupiah(seen.at(4)) == QLatin1String("100000"), qPrintable(seen.at(4)));
    // A keeps only the edited amount: 70,000 paid and 30,000 due, still partial. B is untouched.
    QCOMPARE(invoiceState(m_a), QStringLiteral("70000 30000 3"));
    QCOMPARE(invoiceState(m_b), QStringLiteral("0 50000 2"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount::int from piutang")).toInt(), 70000);
    // The stored payment now points at the newly chosen account.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id from piutang")).toInt(),
             SalesFixture::idOf(QStringLiteral("bank"), QStringLiteral("1010")));

    // Deleting it gives the invoices their amounts due back.
    answers.queue(QMessageBox::Yes);
    AccountsScreens::selectByFirstColumn(table(), {SalesFixture::saleNumber(QStringLiteral("PIU"), 1)});
    press(Qt::Key_Delete);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text,
             QStringLiteral("Are you sure you want to delete Payment with No: %1 ?")
                 .arg(SalesFixture::saleNumber(QStringLiteral("PIU"), 1)));
    QCOMPARE(rows(QStringLiteral("piutang")), 0);
    QCOMPARE(rows(QStringLiteral("piutang_detail")), 0);
    // Deleting the payment and its lines gives A back its full 100,000 due, status 2.
    QCOMPARE(invoiceState(m_a), QStringLiteral("0 100000 2"));
    QCOMPARE(count(), QStringLiteral("0 Items"));
}

void TestMemberPayments::failedSaveStoresNothingAndCanBeTriedAgain()
{
    // The invoices refuse the amounts due this payment would give them.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("alter table invoice add constraint at_most_30000 check (other_payment_amount <= 30000)")));
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    int stored = -1;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        Form::shortcut(lines(form), Qt::Key_F1);
        Form::press(form, QDialogButtonBox::Save);
        stayedOpen = form->isVisible();
        // Counted while the form is still open, right after the failed Save: neither the payment
        // nor any line may have been kept.
        stored = rows(QStringLiteral("piutang")) + rows(QStringLiteral("piutang_detail"));
        // Dropping the constraint inside the callback lets the same open form be saved a second
        // time.
        QVERIFY(TestDatabase::exec(QStringLiteral("alter table invoice drop constraint at_most_30000")));
        Form::press(form, QDialogButtonBox::Save);
    });
    press(Qt::Key_F12);
    QVERIFY(stayedOpen);
    QCOMPARE(stored, 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(driver.formsLeftOpen(), 0);
    // The second try stored it once, with the first number.
    QCOMPARE(rows(QStringLiteral("piutang")), 1);
    QCOMPARE(rows(QStringLiteral("piutang_detail")), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from piutang")).toString(),
             SalesFixture::saleNumber(QStringLiteral("PIU"), 1));
    QCOMPARE(invoiceState(m_a), QStringLiteral("100000 0 1"));
    QCOMPARE(invoiceState(m_b), QStringLiteral("50000 0 1"));
}

void TestMemberPayments::theAccountCheckedIsTheAccountStored()
{
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QString refused;
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        Form::shortcut(lines(form), Qt::Key_F1);
        // A code typed over the chosen account is no account.
        QVERIFY(Form::type(form, "txtARAccount", QStringLiteral("1010")));
        Form::press(form, QDialogButtonBox::Save);
        // The refusal is read now, before the second Save, which is expected to raise no message.
        refused = answers.last().text;
        AccountsScreens::choose(form, "txtARAccount", QStringLiteral("1010"));
        Form::press(form, QDialogButtonBox::Save);
    });
    press(Qt::Key_F12);
    QCOMPARE(refused, QStringLiteral("Please select a valid Accounts Receivable\r\n"));
    // Only the first Save was refused.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id from piutang")).toInt(),
             SalesFixture::idOf(QStringLiteral("bank"), QStringLiteral("1010")));
}

void TestMemberPayments::textsThePaymentCanKeep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Fifty characters fit the check number; fifty-one are refused. An empty message means the
    // save is expected to pass.
    QTest::newRow("check number of 50") << "txtCekNo" << QString(50, QLatin1Char('1')) << QString();
    QTest::newRow("check number of 51") << "txtCekNo" << QString(51, QLatin1Char('1'))
                                        << "The check number may hold at most 50 characters\r\n";
    QTest::newRow("reference number of 21")
        << "txtRefNo" << QString(21, QLatin1Char('R')) << "The reference number may hold at most 20 characters\r\n";
    // The reference number and the description refuse control characters, while a line break in
    // the description is kept.
    QTest::newRow("reference number with a cut")
        << "txtRefNo" << QStringLiteral("R1\x1dV") << "The reference number may not hold control characters\r\n";
    QTest::newRow("description with a reset")
        << "txtNotes" << QStringLiteral("paid\x1b@") << "The description may not hold control characters\r\n";
    QTest::newRow("description of two lines") << "txtNotes"
                                              << "paid\nin cash" << QString();
}

// A text longer than its column, or one holding control characters, is
// refused on the form, naming the field, instead of by the database.
void TestMemberPayments::textsThePaymentCanKeep()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    QString refused;
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        Form::shortcut(lines(form), Qt::Key_F1);
        // The description is a QTextEdit; the other fields are line edits found by name.
        if (auto *notes = form->findChild<QTextEdit *>(field))
            notes->setPlainText(text);
        else
            Form::edit(form, qPrintable(field))->setText(text);
        Form::press(form, QDialogButtonBox::Save);
        // Only a refused save leaves the form open, and then the refusal text is taken before
        // cancelling.
        if (form->isVisible()) {
            refused = answers.count() ? answers.last().text : QString();
            Form::press(form, QDialogButtonBox::Cancel);
        }
    });
    press(Qt::Key_F12);
    QCOMPARE(refused, message);
    // An accepted text stores the payment; a refused one stores nothing.
    QCOMPARE(rows(QStringLiteral("piutang")), message.isEmpty() ? 1 : 0);
}

void TestMemberPayments::formRefusesWhatIsMissing_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("typedOver");
    QTest::addColumn<bool>("clearAccount");
    QTest::addColumn<QString>("message");
    // With no member there are also no invoices, so both refusals come in one message.
    QTest::newRow("no member") << ""
                               << "" << false << "Select a member\r\nEnter one or more sales invoice\r\n";
    // M2 has no open invoice in init's fixture.
    QTest::newRow("no open invoice") << "M2"
                                     << "" << false << "Enter one or more sales invoice\r\n";
    QTest::newRow("no account") << "M1"
                                << "" << true << "Please select an Accounts Receivable\r\n";
    // Text typed over the chosen member that is no member's whole code is
    // no member.
    QTest::newRow("member typed over") << "M1"
                                       << "M" << false << "Select a member\r\n";
}

void TestMemberPayments::formRefusesWhatIsMissing()
{
    QFETCH(QString, member);
    QFETCH(QString, typedOver);
    QFETCH(bool, clearAccount);
    QFETCH(QString, message);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    driver.onNextForm([&](QDialog *form) {
        // An empty member leaves the field as the new form opens it.
        if (!member.isEmpty())
            AccountsScreens::choose(form, "txtMember", member);
        if (!typedOver.isEmpty()) {
            QVERIFY(Form::type(form, "txtMember", typedOver));
            // The lookup's offers are not taken.
            auto *box = Form::edit(form, "txtMember")->findChild<HYXTextBoxExtender *>();
            // The lookup opens its popup on typing; Escape closes it so no offer replaces the
            // typed text.
            QTRY_VERIFY_WITH_TIMEOUT(box->popup()->isVisible(), PatientWait::Ms);
            QTest::keyClick(box->popup(), Qt::Key_Escape);
        }
        if (clearAccount)
            QVERIFY(Form::type(form, "txtARAccount", QString()));
        Form::press(form, QDialogButtonBox::Save);
        // Every row is refused, so Save must leave the form open.
        QVERIFY(form->isVisible());
        Form::press(form, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, message);
    QCOMPARE(rows(QStringLiteral("piutang")), 0);
}

void TestMemberPayments::refusedAmountPaid_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Negative amounts are refused outright; "4e4" would read as 40,000 in exponent notation but
    // is refused as no amount.
    QTest::newRow("negative") << "-40000"
                              << "The amount paid cannot be negative\r\n";
    // Text that is no amount is refused saying so, naming the field.
    QTest::newRow("exponent") << "4e4"
                              << "The amount paid must be an amount such as 1,234,567; \"4e4\" is no amount.\r\n";
}

// What an invoice is paid must be an amount of 0 or more; the payment
// stores nothing and the invoice stays as it was.
void TestMemberPayments::refusedAmountPaid()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    bool stayedOpen = false;
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        AccountsScreens::selectByFirstColumn(lines(form), {number(m_a)});
        Form::shortcut(lines(form), Qt::Key_F2);
        // Cancels the main form after the pay form returns, so only the pay form's refusal is
        // tested.
        Form::press(form, QDialogButtonBox::Cancel);
    });
    driver.onNextForm([&](QDialog *pay) {
        QVERIFY(Form::type(pay, "txtPaid", typed));
        Form::press(pay, QDialogButtonBox::Ok);
        // Ok on a refused amount must leave the pay form open.
        stayedOpen = pay->isVisible();
        Form::press(pay, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    QCOMPARE(driver.formsHandled(), 2);
    QVERIFY(stayedOpen);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, message);
    QCOMPARE(rows(QStringLiteral("piutang")), 0);
    // A stays unpaid, with 100,000 due.
    QCOMPARE(invoiceState(m_a), QStringLiteral("0 100000 2"));
}

void TestMemberPayments::otherMemberReplacesLinesAndTotal()
{
    open();
    FormDriver driver;
    QStringList seen;
    driver.onNextForm([&](QDialog *form) {
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M1"));
        // F1 pays all of M1's invoices: 100,000 + 50,000.
        Form::shortcut(lines(form), Qt::Key_F1);
        // A payment of one invoice cancelled changes nothing.
        AccountsScreens::selectByFirstColumn(lines(form), {number(m_a)});
        // The pay form's callback types 1 and cancels, so the total is expected to stay 150,000.
        Form::shortcut(lines(form), Qt::Key_F2);
        seen << Form::text(form, "txtGrandTotal");
        // Choosing another member replaces the lines and the total: M2 has no open invoices,
        // giving "0 Items" and 0.
        AccountsScreens::choose(form, "txtMember", QStringLiteral("M2"));
        seen << Form::text(form, "lblCount") << Form::text(form, "txtGrandTotal");
        // F3 takes the focus to the invoices.
        QVERIFY(Form::edit(form, "txtCekNo"));
        Form::edit(form, "txtCekNo")->setFocus();
        Form::shortcut(Form::edit(form, "txtCekNo"), Qt::Key_F3);
        // After F3 the detail tabs are on their first page and the focus has left the check number
        // field.
        seen << QString::number(form->findChild<QTabWidget *>(QStringLiteral("tabDetail"))->currentIndex());
        seen << QString::number(form->focusWidget() != Form::edit(form, "txtCekNo"));
        Form::press(form, QDialogButtonBox::Cancel);
    });
    driver.onNextForm([&](QDialog *pay) {
        QVERIFY(Form::type(pay, "txtPaid", QStringLiteral("1")));
        Form::press(pay, QDialogButtonBox::Cancel);
    });
    press(Qt::Key_F12);
    QCOMPARE(driver.formsHandled(), 2);
    QCOMPARE(seen.size(), 5);
    QVERIFY2(rupiah(seen.at(0)) == QLatin1String("150000"), qPrintable(seen.at(0)));
    QCOMPARE(seen.at(1), QStringLiteral("0 Items"));
    QVERIFY2(rupiah(seen.at(2)) == QLatin1String("0"), qPrintable(seen.at(2)));
    // Tab index 0, then 1 meaning the focus moved.
    QCOMPARE(seen.mid(3), (QStringList {"0", "1"}));
    QCOMPARE(rows(QStringLiteral("piutang")), 0);
}

void TestMemberPayments::searchFilters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("shown");
    QTest::newRow("all") << "All"
                         << "" << 3;
    QTest::newRow("cash") << "Cash"
                          << "" << 1;
    QTest::newRow("check") << "Check"
                           << "" << 2;
    QTest::newRow("member") << "All"
                            << "M2" << 1;
    QTest::newRow("member and type") << "Check"
                                     << "M1" << 1;
}

void TestMemberPayments::searchFilters()
{
    QFETCH(QString, type);
    QFETCH(QString, member);
    QFETCH(int, shown);
    // An open invoice of M2, built by a lambda called in place, so M2 has a payment to filter by.
    const int b2 = SalesFixture::storeTakeAway(m_item, [] {
        SalesFixture::DineIn sale;
        sale.date = QDate::currentDate();
        sale.member = QStringLiteral("M2");
        sale.amountPaid = 0;
        return sale;
    }());
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_a, 1000}}) > 0);
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_b, 1000}}, EntityPiutang::CHECK) > 0);
    QVERIFY(storePayment(QStringLiteral("M2"), {{b2, 1000}}, EntityPiutang::CHECK) > 0);
    open();
    QCOMPARE(count(), QStringLiteral("3 Items"));
    Form::choose(m_tab, "ddlPaymentMethod", type);
    if (!member.isEmpty())
        AccountsScreens::choose(m_tab, "txtMember", member);
    // Return applies the chosen filters to the list.
    press(Qt::Key_Return);
    QCOMPARE(count(), QStringLiteral("%1 Items").arg(shown));
    // A member erased from the field no longer filters; F5 reads again.
    QVERIFY(Form::type(m_tab, "txtMember", QString()));
    Form::choose(m_tab, "ddlPaymentMethod", QStringLiteral("All"));
    press(Qt::Key_F5);
    QCOMPARE(count(), QStringLiteral("3 Items"));
}

void TestMemberPayments::refusals_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("grant");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("missing");
    // Each row narrows one grant for one user before the key is pressed; missing is the text the
    // refusal must contain, and an empty one means the action is allowed.
    QTest::newRow("add none") << int(BusinessPenjualan::BAYAR_PIUTANG) << int(EntityAccess::NONE) << "kasir"
                              << int(Qt::Key_F12) << "Pay for an Accounts Receivable";
    QTest::newRow("edit none") << int(BusinessPenjualan::UPDATE_PIUTANG) << int(EntityAccess::NONE) << "kasir"
                               << int(Qt::Key_F2) << "Update an Accounts Receivable";
    // The payment is stored while the user from init is logged in, so under OWNER another user is
    // refused and that same user is allowed.
    QTest::newRow("edit another's") << int(BusinessPenjualan::UPDATE_PIUTANG) << int(EntityAccess::OWNER) << "lain"
                                    << int(Qt::Key_F2) << "Update an Accounts Receivable";
    QTest::newRow("delete none") << int(BusinessPenjualan::DELETE_PIUTANG) << int(EntityAccess::NONE) << "kasir"
                                 << int(Qt::Key_Delete) << "Delete Accounts Receivable";
    QTest::newRow("delete another's") << int(BusinessPenjualan::DELETE_PIUTANG) << int(EntityAccess::OWNER) << "lain"
                                      << int(Qt::Key_Delete) << "Delete Accounts Receivable";
    QTest::newRow("edit own") << int(BusinessPenjualan::UPDATE_PIUTANG) << int(EntityAccess::OWNER) << "kasir"
                              << int(Qt::Key_F2) << "";
    QTest::newRow("delete own") << int(BusinessPenjualan::DELETE_PIUTANG) << int(EntityAccess::OWNER) << "kasir"
                                << int(Qt::Key_Delete) << "";
}

void TestMemberPayments::refusals()
{
    QFETCH(int, key);
    QFETCH(int, grant);
    QFETCH(QString, user);
    QFETCH(int, button);
    QFETCH(QString, missing);
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_a, 40000}}) > 0);
    // Logs in again, with every grant ALL but the one key set to the row's level.
    m_desk.logInAs(user, EntityAccess::ALL, {{key, grant}});
    open();
    MessageBoxAnswers answers;
    // A delete question that is allowed gets No, so the payment is kept in every row.
    answers.queue(QMessageBox::No);
    FormDriver driver;
    AccountsScreens::selectByFirstColumn(table(), {SalesFixture::saleNumber(QStringLiteral("PIU"), 1)});
    press(Qt::Key(button));
    if (missing.isEmpty()) {
        // Allowed: the form opens, or the question is asked.
        QCOMPARE(driver.formsOpened() + answers.count(), 1);
        if (answers.count() == 1)
            QCOMPARE(answers.last().title, QStringLiteral("Delete"));
    } else {
        QCOMPARE(driver.formsOpened(), 0);
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QVERIFY2(answers.last().text.contains(missing), qPrintable(answers.last().text));
    }
    // Whatever the row, the payment and A's figures stay as stored.
    QCOMPARE(rows(QStringLiteral("piutang")), 1);
    QCOMPARE(invoiceState(m_a), QStringLiteral("40000 60000 3"));
}

void TestMemberPayments::refusedFiguresWithoutForm_data()
{
    // What the one line pays on invoice A and the payment's total.
    QTest::addColumn<int>("paid");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("refusal");

    // A zero payment, a negative line, a negative total and a total that is not the sum of the
    // lines; %1 in a refusal is filled with A's invoice number.
    QTest::newRow("nothing") << 0 << 0 << "The payment pays nothing: enter an amount paid on an invoice.";
    QTest::newRow("-500") << -500 << -500 << "The amount paid on invoice %1 must be an amount of 0 or more, not -500.";
    QTest::newRow("a total of -500 on a line of 300")
        << 300 << -500 << "The total of the payment must be an amount of 0 or more, not -500.";
    QTest::newRow("a total of 1,000 on a line of 300")
        << 300 << 1000 << "The total of the payment (1,000) must be 300, the sum of its lines.";
}

// A payment given to the business object without its form is refused when
// it pays nothing, less than nothing, or a total other than its lines':
// named, and nothing is stored.
void TestMemberPayments::refusedFiguresWithoutForm()
{
    QFETCH(int, paid);
    QFETCH(int, total);
    QFETCH(QString, refusal);

    // A's state before the attempt, so the test can check it is left as it was.
    const QString before = invoiceState(m_a);
    EntityPiutang payment;
    auto *owner = new EntityMember(&payment);
    owner->setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")));
    payment.setMember(owner);
    payment.setDate(QDate::currentDate());
    payment.setPaymentType(EntityPiutang::CASH);
    auto *line = new EntityPiutangDetail(&payment);
    auto *invoice = new Invoice(line);
    invoice->setId(m_a);
    // The invoice number is set here, unlike in storePayment, so a refusal can name the invoice.
    invoice->setInvoiceNo(number(m_a));
    line->setInvoice(invoice);
    line->setAmountPaid(new Money(line, paid, QStringLiteral("Rp")));
    // A's full 100,000 is given as due, so every amount tested lies within what is owed.
    line->setAmountDue(new Money(line, 100000, QStringLiteral("Rp")));
    payment.setDetails({line});
    payment.setGrandTotal(new Money(&payment, total, QStringLiteral("Rp")));
    BusinessPenjualan *sales = KovarBusinessRegistry::instance()->getSales();
    // Clears earlier errors, so errorString holds only what this insert reports.
    sales->clearErrors();
    QVERIFY(!sales->insert(&payment));
    const QString errors = sales->errorString();
    QVERIFY2(errors.contains(refusal.arg(number(m_a))), qPrintable(errors));
    QCOMPARE(rows(QStringLiteral("piutang")), 0);
    QCOMPARE(invoiceState(m_a), before);
}

void TestMemberPayments::paymentGoneMeanwhile_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("edit") << int(Qt::Key_F2);
    QTest::newRow("delete") << int(Qt::Key_Delete);
}

void TestMemberPayments::paymentGoneMeanwhile()
{
    QFETCH(int, button);
    const int payment = storePayment(QStringLiteral("M1"), {{m_a, 40000}});
    open();
    MessageBoxAnswers answers;
    FormDriver driver;
    AccountsScreens::selectByFirstColumn(table(), {SalesFixture::saleNumber(QStringLiteral("PIU"), 1)});
    // Removes the payment through the business object after the list has shown it, as another
    // terminal would. The payment found is parented to the tab, so it is freed with the tab.
    QVERIFY(KovarBusinessRegistry::instance()->getSales()->remove([&] {
        auto *stored = KovarBusinessRegistry::instance()->getSales()->findPiutang(payment);
        stored->setParent(m_tab);
        return stored;
    }()));
    press(Qt::Key(button));
    // Neither key opens a form or a delete question; both report the missing id, and the list
    // reloads without the payment.
    QCOMPARE(driver.formsOpened(), 0);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Can not find Payment with id: %1").arg(payment));
    QCOMPARE(count(), QStringLiteral("0 Items"));
}

void TestMemberPayments::deleteAsksPerPaymentAndReloadsOnce()
{
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_a, 10000}}) > 0);
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_a, 20000}}) > 0);
    QVERIFY(storePayment(QStringLiteral("M1"), {{m_b, 5000}}) > 0);
    // A holds 10,000 + 20,000 = 30,000 of payments, leaving 70,000 due.
    QCOMPARE(invoiceState(m_a), QStringLiteral("30000 70000 3"));
    open();
    MessageBoxAnswers answers;
    // One answer per selected payment, in order: delete the first, keep the second, delete the
    // third.
    answers.queue(QMessageBox::Yes);
    answers.queue(QMessageBox::No);
    answers.queue(QMessageBox::Yes);
    const auto no = [](int n) { return SalesFixture::saleNumber(QStringLiteral("PIU"), n); };
    AccountsScreens::selectByFirstColumn(table(), {no(1), no(2), no(3)});
    press(Qt::Key_Delete);
    QCOMPARE(answers.count(), 3);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from piutang")).toString(), no(2));
    // Only the kept 20,000 payment stays on A, and B gets back its 50,000 because its only payment
    // was deleted.
    QCOMPARE(invoiceState(m_a), QStringLiteral("20000 80000 3"));
    QCOMPARE(invoiceState(m_b), QStringLiteral("0 50000 2"));
    // The list shows only the kept payment after the deletions.
    QCOMPARE(Form::column(table(), 0), QStringList {no(2)});
}

void TestMemberPayments::closes()
{
    open();
    // Escape on the list closes the tab, which emits onclose exactly once.
    QSignalSpy closed(m_tab, &HYXTab::onclose);
    press(Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

// Creates the application the widget tests need and runs every private slot as a test.
QTEST_MAIN(TestMemberPayments)
#include "tst_memberpayments.moc"
