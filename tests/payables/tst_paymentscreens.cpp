/*
 * Runs the payment list screen through DocumentScreenTest, which takes the screen's names, grants,
 * a document number and the list's buttons from the constructor. It calls back here to register
 * modules, create tables with rice at 25 and store two documents. Each test logs in, opens the
 * list, presses a key and hands a FormDriver one step per form, in the order the forms open. The
 * steps type into fields, press keys and buttons, and copy what the form shows into local lists,
 * while MessageBoxAnswers gives queued answers to message boxes and keeps their texts. The checks
 * then compare the captured texts with counts and amounts read back from the database.
 */
#include "actionbindings.h"
#include "appcontext.h"
#include "businessitem.h"
#include "businesspayment.h"
#include "businesspurchases.h"
#include "documentscreentest.h"
#include "entityaccess.h"
#include "entityitem.h"
#include "formdriver.h"
#include "hyxdialog.h"
#include "hyxnumberedit.h"
#include "hyxtextboxextender.h"
#include "itemsfixture.h"
#include "listscreendriver.h"
#include "messageboxanswers.h"
#include "money.h"
#include "patientwait.h"
#include "payablesfixture.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "purchasingfixture.h"
#include "securityfixture.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTreeWidget>
#include <QThread>
#include <QtTest>

#include <memory>

// Supplier payments as a clerk works them: a purchase paid in part through
// "[F3] Purchase Invoices" and an expense item added, removed and added
// again through "[F4] Items"; a second terminal paying the same purchase
// while the form is open; the list's buttons and shortcuts and the grants
// that refuse deleting.
class TestPaymentScreens : public DocumentScreenTest
{
    Q_OBJECT

public:
    // DocumentScreenTest is handed the Payment grants, a number built from TPH and 2 and
    // lowercased, and the six list buttons that are expected.
    TestPaymentScreens()
        : DocumentScreenTest({QStringLiteral("TabPayment"),
                              QStringLiteral("actionHutang_Payments"),
                              QStringLiteral("Payment"),
                              paymentGrants(),
                              PurchasingFixture::number(QStringLiteral("TPH"), 2).toLower(),
                              {ListScreen::Search, ListScreen::Add, ListScreen::Edit, ListScreen::Delete,
                               ListScreen::Find, ListScreen::Close}})
    {
    }

protected:
    void registerModules() override { PayablesFixture::registerModules(); }

    // Rice at 25 makes two expense units worth 50, which is the part of the 650 grand total above
    // the 600 paid on the purchase.
    int createTablesWithRice() override { return PayablesFixture::createTablesWithRice(25.0); }

    // Stores one purchase of 1,000 and two payments on it, of 100 and 200; the first failed insert
    // returns false at once.
    bool storeTwoDocuments() override
    {
        const int a = storedPurchase();
        if (a < 0)
            return false;
        for (qint64 paid : {100, 200}) {
            // Both payments name supplier S1, the purchase's supplier, and are dated m_first.
            auto payment = PayablesFixture::newPayment(QStringLiteral("S1"), m_first, {{a, paid}});
            if (!PosBusinessRegistry::instance()->getPayment()->insert(payment.get()))
                return false;
        }
        return true;
    }

private:
    static QStringList paymentGrants()
    {
        return {QStringLiteral("Insert Payment"), QStringLiteral("Update Payment"), QStringLiteral("Delete Payment")};
    }

    // A step for the expense line form: look up beras, type the quantity and press Ok.
    static FormDriver::Step expense(const QString &qty)
    {
        return [qty](QDialog *line) {
            Form::lookUp(line, "txtCode", QStringLiteral("beras"));
            Form::type(line, "txtQty", qty);
            Form::press(line, QDialogButtonBox::Ok);
        };
    }

    // A step that closes whatever form comes next without saving it.
    static FormDriver::Step cancel()
    {
        return [](QDialog *form) { Form::press(form, QDialogButtonBox::Cancel); };
    }

    static int count(const QString &table)
    {
        return TestDatabase::scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }

    // A purchase of the supplier worth 1,000 (10 at 100), this month.
    int storedPurchase()
    {
        // 10 units at 100 make the 1,000 that the tests later pay against.
        auto purchase = PurchasingFixture::newPurchase(QStringLiteral("S1"), m_first, {{m_rice, 10}}, 100);
        // Returns the new purchase's id, or -1 when the insert fails; callers check that the id is
        // > 0.
        return PosBusinessRegistry::instance()->getPurchases()->insert(purchase.get()) ? purchase->getId() : -1;
    }

private Q_SLOTS:
    // Two open purchases listed for the supplier; more than the first owes
    // is refused, part of it paid; an expense line added, removed (freed
    // once) and another added; what the form totals is what is stored and
    // what each purchase still owes follows. Edit lists the payment's own
    // line first.
    void payThroughTheForm()
    {
        QVERIFY(login(EntityAccess::ALL));
        const int a = storedPurchase();
        const int b = storedPurchase();
        QVERIFY(a > 0 && b > 0);
        // owedB is read before the form runs, so the comparison afterwards shows that purchase b
        // was left alone.
        const QString owedB = PayablesFixture::amountsDue(b);
        QVERIFY(open());
        QStringList shown;
        MessageBoxAnswers answers;
        // Steps in order: the payment form, the invoice line form opened by F2 on the invoice
        // grid, then the expense line forms opened by F12 on the items grid, each followed by a
        // cancel for the next form that opens.
        FormDriver driver({[&](QDialog *form) {
                               Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               // Read right after the supplier lookup, before anything else is
                               // typed.
                               shown << Form::text(form, "txtCashAccount");
                               Form::shortcut(form, Qt::Key_F3);
                               auto *invoices = Form::grid(form, "TabPaymentInvoice");
                               // Both purchases are S1's and still open, so two rows are expected.
                               shown << QString::number(invoices->model()->rowCount());
                               Form::shortcut(invoices, Qt::Key_F2);
                               Form::shortcut(form, Qt::Key_F4);
                               auto *items = Form::grid(form, "TabPaymentExpenses");
                               Form::shortcut(items, Qt::Key_F12);
                               // Row 0 is the 3-unit line just added; the queued Yes answers the
                               // confirmation that Delete asks for.
                               items->selectRow(0);
                               answers.queue(QMessageBox::Yes);
                               Form::shortcut(items, Qt::Key_Delete);
                               Form::shortcut(items, Qt::Key_F12);
                               // Read after the delete and the second expense: 600 on the purchase
                               // plus 2 units at 25.
                               shown << Form::text(form, "txtGrandTotal");
                               Form::press(form, QDialogButtonBox::Ok);
                           },
                           [&](QDialog *line) {
                               shown << Form::text(line, "txtNetDue");
                               // 1500 is more than the 1,000 the purchase owes, so Ok is refused
                               // and the same form takes 600 next.
                               Form::type(line, "txtPaid", QStringLiteral("1500"));
                               Form::press(line, QDialogButtonBox::Ok);
                               shown << answers.last().text;
                               Form::type(line, "txtPaid", QStringLiteral("600"));
                               // After 600 is typed, the field shows 400, what the purchase still
                               // owes.
                               shown << Form::text(line, "txtChange");
                               Form::press(line, QDialogButtonBox::Ok);
                           },
                           expense(QStringLiteral("3")), cancel(), expense(QStringLiteral("2")), cancel()});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        // Every form the driver handled was closed.
        QCOMPARE(driver.formsLeftOpen(), 0);
        // shown holds, in order: the cash account, the invoice row count, the net due, the
        // refusal, the change and the grand total.
        QCOMPARE(shown.value(0), QStringLiteral("1020"));
        QCOMPARE(shown.value(1), QStringLiteral("2"));
        // 1.000 is the purchase's 1,000 written with the id_ID grouping.
        QCOMPARE(shown.value(2), QStringLiteral("1.000"));
        QVERIFY2(shown.value(3).contains(QStringLiteral("more than the amount due")), qPrintable(shown.value(3)));
        QCOMPARE(shown.value(4), QStringLiteral("400"));
        // 600 on the purchase and two units at 25.
        QCOMPARE(shown.value(5), QStringLiteral("650"));
        // Amounts are compared times 100 and rounded, so 650 reads as 65000 whatever the column's
        // scale; the bank's kode must be the cash account the form showed.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat_ws(' ', round(grandtotal_amount * 100), "
                                                     "(select kode from bank where bank.id = payment.bank_id)) "
                                                     "from payment"))
                     .toString(),
                 QStringLiteral("65000 1020"));
        // Only the second expense line is stored: qty 2 and an amount of 50, which is 5000 in
        // hundredths.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat_ws(' ', qty, round(amount_amount * 100)) "
                                                     "from payment_expense"))
                     .toString(),
                 QStringLiteral("2 5000"));
        QCOMPARE(count(QStringLiteral("payment_expense")), 1);
        const QString owedA = PayablesFixture::amountsDue(a);
        // The last figure of amountsDue is the purchase's status; 3 is what a partly paid purchase
        // shows.
        QVERIFY2(owedA.endsWith(QStringLiteral(" 3")), qPrintable(owedA));
        QCOMPARE(PayablesFixture::amountsDue(b), owedB);

        // Edit: the payment's own line first, the other open purchase after
        // it; cancelled, nothing changes.
        QStringList edited;
        // The same driver takes one more step, for the next form that opens.
        FormDriver &edit = driver;
        edit.onNextForm([&](QDialog *form) {
            auto *invoices = Form::grid(form, "TabPaymentInvoice");
            // Two rows for each column: the purchase numbers in column 0 and the paid amounts in
            // column 4, then the supplier field's enabled flag, 5 values in all.
            edited << Form::column(invoices, 0) << Form::column(invoices, 4);
            edited << QString::number(Form::edit(form, "txtSupplier")->isEnabled());
            Form::press(form, QDialogButtonBox::Cancel);
        });
        // F2 on row 0 of the list opens the stored payment for editing.
        selectAndPress(0, Qt::Key_F2);
        QTRY_VERIFY2_WITH_TIMEOUT(edit.done(),
                                  qPrintable(answers.last().text + edit.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(edited.size(), 5);
        // Index 0 is column 0 of the first row: purchase a, the one this payment pays.
        QCOMPARE(edited.value(0), PurchasingFixture::number(QStringLiteral("NB"), 1));
        QCOMPARE(edited.value(2), QStringLiteral("Rp600"));
        // The supplier field is disabled when a payment is edited.
        QCOMPARE(edited.value(4), QStringLiteral("0"));
        QCOMPARE(PayablesFixture::amountsDue(a), owedA);
    }

    // While the form pays the whole of a purchase, another terminal pays
    // part of it: the save is refused, the form stays open with what was
    // typed, and the purchase is never paid more than it owed.
    void twoTerminalsOnePurchase()
    {
        QVERIFY(login(EntityAccess::ALL));
        const int a = storedPurchase();
        QVERIFY(a > 0);
        // Built before the form opens and inserted later from the other thread.
        auto other = PayablesFixture::newPayment(QStringLiteral("S1"), m_first, {{a, 300}});
        QVERIFY(open());
        bool otherStored = false;
        bool openAfter = false;
        QString refusal;
        QString kept;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::type(form, "txtRef", QStringLiteral("REF-1"));
                               Form::shortcut(Form::grid(form, "TabPaymentInvoice"), Qt::Key_F2);
                               // The other terminal, on its own connection.
                               std::unique_ptr<QThread> terminal(QThread::create([&] {
                                   // Called first so that the thread's business object works on a
                                   // database connection of its own.
                                   ThreadConnection::database();
                                   BusinessPayment business(nullptr, PosMapperRegistry::instance()->getPayment());
                                   otherStored = business.insert(other.get());
                               }));
                               terminal->start();
                               terminal->wait();
                               // Ok now tries to pay 1,000 on a purchase that owes 700 and must be
                               // refused.
                               Form::press(form, QDialogButtonBox::Ok);
                               openAfter = form->isVisible();
                               refusal = answers.last().text;
                               kept = Form::text(form, "txtRef");
                               Form::press(form, QDialogButtonBox::Cancel);
                           },
                           [](QDialog *line) {
                               Form::type(line, "txtPaid", QStringLiteral("1000"));
                               Form::press(line, QDialogButtonBox::Ok);
                           }});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(otherStored);
        QVERIFY(openAfter);
        // What the purchase owes now and what this payment tried to pay.
        const std::unique_ptr<Money> owes(Money::fromRaw(700, QStringLiteral("Rp")));
        const std::unique_ptr<Money> paying(Money::fromRaw(1000, QStringLiteral("Rp")));
        QVERIFY2(refusal.contains(QStringLiteral("Purchase %1 still owes %2, so this payment cannot pay %3 on it.")
                                      .arg(PurchasingFixture::number(QStringLiteral("NB"), 1),
                                           owes->toStringWithDecimals(), paying->toStringWithDecimals())),
                 qPrintable(refusal));
        // What was typed survives the refusal.
        QCOMPARE(kept, QStringLiteral("REF-1"));
        // Only the other terminal's payment is stored.
        QCOMPARE(count(QStringLiteral("payment")), 1);
        // The purchase never owes less than zero.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount >= 0 from acquisition")).toBool(), true);
    }

    // Delete asks the grant with each payment: ALL deletes both and the
    // purchase owes all again, OWNER only the user's own, NONE nothing.
    void deleteAndGrants_data() { addGrantRows(); }

    void deleteAndGrants()
    {
        QFETCH(int, grant);
        const int a = storedPurchase();
        const QString unpaid = PayablesFixture::amountsDue(a);
        auto others = PayablesFixture::newPayment(QStringLiteral("S1"), m_first, {{a, 100}});
        // Stored before login, so this payment belongs to no user.
        QVERIFY(PosBusinessRegistry::instance()->getPayment()->insert(others.get())); // no one's
        QVERIFY(login(grant));
        auto own = PayablesFixture::newPayment(QStringLiteral("S1"), m_first, {{a, 200}});
        // Stored after login, so this payment is the logged-in user's.
        QVERIFY(PosBusinessRegistry::instance()->getPayment()->insert(own.get())); // the user's
        QVERIFY(open());
        MessageBoxAnswers answers;
        // One Yes for each payment; both confirmations are asked under every grant, as the count
        // below checks.
        answers.queue(QMessageBox::Yes);
        answers.queue(QMessageBox::Yes);
        selectAndPress(-1, Qt::Key_Delete);
        QCOMPARE(answers.count(), 2);
        // ALL deletes both payments, OWNER only its own, and any other grant neither.
        QCOMPARE(count(QStringLiteral("payment")),
                 grant == EntityAccess::ALL         ? 0
                     : grant == EntityAccess::OWNER ? 1
                                                    : 2);
        // With both payments gone the purchase owes what it owed before them.
        if (grant == EntityAccess::ALL)
            QCOMPARE(PayablesFixture::amountsDue(a), unpaid);
    }
    void paysInThePurchasesCurrency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("expected");
        // Expected net due, change and grand total, written with the locale's separators and the
        // currency's decimals: two for $, none for Rp.
        QTest::newRow("dollar purchases under rupiah")
            << "id_ID"
            << "$" << QStringList {QStringLiteral("1.000,00"), QStringLiteral("400,00"), QStringLiteral("600,00")};
        QTest::newRow("rupiah purchases under dollars")
            << "en_US"
            << "Rp" << QStringList {QStringLiteral("1,000"), QStringLiteral("400"), QStringLiteral("600")};
    }

    // Purchases stored before the locale changed are paid in their own
    // currency: 600 typed on a purchase of 1,000 is 600 of its currency,
    // whatever the locale's, in the form, in the payment stored and in what
    // the purchase still owes.
    void paysInThePurchasesCurrency()
    {
        QFETCH(QString, locale);
        QFETCH(QString, currency);
        QFETCH(QStringList, expected);
        QVERIFY(login(EntityAccess::ALL));
        const int a = storedPurchase();
        QVERIFY(a > 0);
        // Sets every column ending in _currency of the purchase and its lines to the row's
        // currency. The escaped underscore is matched literally by LIKE, and no % there is
        // followed by a digit, so arg fills only %1.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("do $$ declare r record; begin for r in select table_name, column_name from "
                           "information_schema.columns where table_schema = current_schema() and table_name in "
                           "('acquisition', 'acquisition_detail') and column_name like '%\\_currency' loop "
                           "execute format('update %I set %I = %L', r.table_name, r.column_name, '%1'); "
                           "end loop; end $$")
                .arg(currency)));
        AppContext::instance()->setLocale(locale);
        // The guard restores id_ID when the test returns, also after a failed check, so later
        // tests keep their locale.
        const auto restore = qScopeGuard([] { AppContext::instance()->setLocale(QStringLiteral("id_ID")); });
        QVERIFY(open());
        QStringList shown;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
                               Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
                               Form::shortcut(form, Qt::Key_F3);
                               Form::shortcut(Form::grid(form, "TabPaymentInvoice"), Qt::Key_F2);
                               shown << Form::text(form, "txtGrandTotal");
                               Form::press(form, QDialogButtonBox::Ok);
                           },
                           [&](QDialog *line) {
                               shown << Form::text(line, "txtNetDue");
                               Form::type(line, "txtPaid", QStringLiteral("600"));
                               shown << Form::text(line, "txtChange");
                               Form::press(line, QDialogButtonBox::Ok);
                           }});
        // F12 on the list opens a new payment form, which the first step drives.
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QCOMPARE(driver.formsLeftOpen(), 0);
        // No message box may appear while paying in the purchase's currency.
        QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
        QCOMPARE(shown, expected);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount::bigint || ' ' || grandtotal_currency "
                                                     "from payment"))
                     .toString(),
                 QStringLiteral("600 ") + currency);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select amount_paid_amount::bigint || ' ' || "
                                                     "amount_paid_currency from payment_invoice"))
                     .toString(),
                 QStringLiteral("600 ") + currency);
        // 600 paid, 400 still owed, status 3.
        QCOMPARE(PayablesFixture::amountsDue(a), QStringLiteral("600 400 3"));
    }

    // A payment of nothing, or a text its column cannot keep, is refused
    // with a message on its field, and nothing is stored.
    void refusedForms_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        // An empty value makes the step type nothing, so the form is saved with no invoice paid;
        // the grid's object name also serves as the field the error is kept on.
        QTest::newRow("nothing paid") << "TabPaymentInvoice" << QString() << "The payment pays nothing";
        QTest::newRow("a check number of 51")
            << "txtCheck" << QString(51, QLatin1Char('C')) << "The check number may hold at most 50 characters";
        QTest::newRow("a reference of 21")
            << "txtRef" << QString(21, QLatin1Char('R')) << "The reference number may hold at most 20 characters";
    }

    void refusedForms()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QVERIFY(login(EntityAccess::ALL));
        QVERIFY(storedPurchase() > 0);
        QVERIFY(open());
        QStringList onField;
        bool stayedOpen = false;
        MessageBoxAnswers answers;
        FormDriver driver({[&](QDialog *form) {
            Form::lookUp(form, "txtSupplier", QStringLiteral("S1"));
            if (!value.isEmpty())
                Form::type(form, qPrintable(field), value);
            Form::press(form, QDialogButtonBox::Ok);
            stayedOpen = form->isVisible();
            // Errors are looked up by the widget whose object name is field; an empty list fails
            // the contains check below.
            onField = qobject_cast<HYXDialog *>(form)->errors().value(form->findChild<QWidget *>(field));
            Form::press(form, QDialogButtonBox::Cancel);
        }});
        Form::shortcut(table(), Qt::Key_F12);
        QTRY_VERIFY2_WITH_TIMEOUT(driver.done(), qPrintable(driver.formsSeen().join(QLatin1Char(' '))),
                                  PatientWait::Ms);
        QVERIFY(stayedOpen);
        QVERIFY2(onField.join(QLatin1Char(' ')).contains(message), qPrintable(onField.join(QLatin1Char(' '))));
        // Neither the payment nor any of its invoice lines was stored.
        QCOMPARE(count(QStringLiteral("payment")), 0);
        QCOMPARE(count(QStringLiteral("payment_invoice")), 0);
    }
};

QTEST_MAIN(TestPaymentScreens)
#include "tst_paymentscreens.moc"
