/*
 * Qt Test suite that drives the dine-in payment dialog against a test database and checks what it
 * shows, stores and prints. Before each test, init prepares the database with a capturing print
 * backend and two menu items, and cleanup tears them down. A test stores an order on table A1 and
 * reads it back as an entity. It then loads that entity into a fresh dialog and works its widgets
 * through the Form helpers. Any message box answers are queued in MessageBoxAnswers before the
 * action that raises the questions. Results are then read from the widgets, from the invoice and
 * order rows by SQL, and from the print jobs the backend captured.
 */
#include "appmessagebox.h"
#include "appnumberedit.h"
#include "billfixture.h"
#include "dialogbayarmakanditempat.h"
#include "entitymakanditempat.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "salesfixture.h"
#include "shownlanguage.h"
#include "testdatabase.h"
#include "totalsblockrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace BillFixture;

namespace {

// Reads the numeric value of the AppNumberEdit with this object name; the name must match such a
// child of the form, since the lookup result is used without a check.
double percentOf(QWidget *form, const char *name)
{
    return form->findChild<AppNumberEdit *>(QLatin1String(name))->value();
}

// Returns the text of one grid cell as the view's model gives it for the default role, so a
// quantity of 2 reads as "2".
QString cell(QTableView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

// Reads the stored status of one order row, to compare with the SalesOrder states after a save, a
// refusal or Done.
int orderStatus(int orderId)
{
    return scalarInt(QStringLiteral("select status from makan_ditempat where id = %1").arg(orderId));
}

// The stored bill's figures, each percentage before its amount.
QString storedFigures()
{
    // The percentages come back as stored and the amounts cast to whole numbers, joined by single
    // spaces, for example "0 0 0 0 0 0 150000 0" for a 150,000 bill paid in full. It reads the
    // invoice table without a filter, so it fits tests where one bill exists.
    return TestDatabase::scalar(QStringLiteral("select concat_ws(' ', disc_perc, discount_amount::bigint, tax_perc, "
                                               "tax_amount::bigint, service_perc, service_amount::bigint, "
                                               "grandtotal_amount::bigint, net_due_amount::bigint) from invoice"))
        .toString();
}

} // namespace

// The cashier bills a dine-in order: discount, tax and service, payment,
// printing and ending the table.
class TestDineinPayment : public QObject
{
    Q_OBJECT

private:
    // Captures print jobs instead of printing; setUp fills it in init and tearDown releases it in
    // cleanup. Its job count grows across saves within one test.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // Database id of the menu item stored under NSG in init, -1 until then. The totals in these
    // tests put each unit at 10,000.
    int m_nasi = -1;
    // Database id of the menu item stored under TEH in init, -1 until then.
    int m_teh = -1;

    // A stored order on table A1 of the lines, read back as the tables
    // screen reads it.
    std::unique_ptr<EntityMakanDitempat> storedOrder(const QList<SalesFixture::Line> &lines, int *id = nullptr)
    {
        // The order is stored for the fixture's Day, which newInvoiceFromTheOrder later expects as
        // the payment date.
        const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), Day, lines);
        if (id)
            *id = orderId;
        // Reloading by id gives the entity the dialog receives, built from the stored rows rather
        // than from the lines passed in.
        return order(orderId);
    }

    // The payment form of the order, shown and active, with the amount paid
    // that has the focus once the form runs; null when it never has it.
    static QLineEdit *paidOnShow(DialogBayarMakanDitempat &form, EntityMakanDitempat *order)
    {
        // A failed load returns null at once, so callers see a single null for any step that
        // failed.
        if (!form.loadOrder(order))
            return nullptr;
        form.show();
        QLineEdit *paid = Form::edit(&form, "txtPaid");
        // Activation and the focus wait both have to succeed, because the dialog moves the focus
        // to the amount paid only after it runs; the wait is bounded by PatientWait::Ms.
        if (!Form::activate(&form) || !QTest::qWaitFor([paid]() { return paid->hasFocus(); }, PatientWait::Ms))
            return nullptr;
        return paid;
    }

private Q_SLOTS:
    // Runs once for the whole suite, before any init, so the modules exist before the first
    // database is prepared.
    void initTestCase() { BillFixture::registerModules(); }

    void init()
    {
        // A failed setUp fails this test before anything is stored.
        QVERIFY(setUp(m_backend));
        m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
        m_teh = SalesFixture::storeMenuItem(QStringLiteral("TEH"));
        // Both ids must be positive, otherwise every later order would reference missing menu
        // items.
        QVERIFY(m_nasi > 0 && m_teh > 0);
    }

    void cleanup() { tearDown(m_backend); }

    void newInvoiceFromTheOrder()
    {
        // Two units and three units at 10,000 each give the subtotal of 50,000 checked below.
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 2}, {m_teh, 3}});
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Customer Payment Form"));
        QCOMPARE(Form::text(&form, "txtMeja"), QStringLiteral("Garden"));
        QCOMPARE(Form::text(&form, "txtNamaPelanggan"), QStringLiteral("Guest"));
        // The payment date is the order's Day and can still be edited, while the due date starts
        // at today.
        QCOMPARE(form.findChild<QDateEdit *>(QStringLiteral("datePay"))->date(), Day);
        QVERIFY(form.findChild<QDateEdit *>(QStringLiteral("datePay"))->isEnabled());
        QCOMPARE(form.findChild<QDateEdit *>(QStringLiteral("dateDue"))->date(), QDate::currentDate());
        QCOMPARE(amountOf(&form, "txtSubTotal"), 50000.0);
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 50000.0);
        // With no discount, tax or service, the subtotal, the grand total and its second display
        // all equal 50,000.
        QCOMPARE(amountOf(&form, "txtGrandTotal_2"), 50000.0);
        // A new bill goes into cash on hand.
        QCOMPARE(Form::text(&form, "txtCashAccount"), QStringLiteral("1010"));
        QTableView *view = grid(&form);
        // The grid shows six columns; column 2 holds the quantity of the first line.
        QCOMPARE(view->model()->columnCount(), 6);
        QCOMPARE(cell(view, 0, 2), QStringLiteral("2"));
        QCOMPARE(form.findChild<QTabWidget *>(QStringLiteral("tabDetail"))->tabText(0), QStringLiteral("[F3] Menu"));
        // The label counts order lines, two here, not the five units.
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblCount"))->text(), QStringLiteral("2 Items"));
    }

    void discountTaxServiceAndChange()
    {
        // Fifteen units give a subtotal of 150,000.
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 15}});
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        QCOMPARE(amountOf(&form, "txtSubTotal"), 150000.0);
        enter(&form, "txtDiscPerc", QStringLiteral("10"));
        enter(&form, "txtTaxPerc", QStringLiteral("10"));
        enter(&form, "txtServicePerc", QStringLiteral("5"));
        // Tax and service are taken on the subtotal, not the discounted amount: 10% of 150,000 is
        // 15,000 for both discount and tax, and 5% is 7,500 for service.
        QCOMPARE(amountOf(&form, "txtDiscount"), 15000.0);
        QCOMPARE(amountOf(&form, "txtTax"), 15000.0);
        QCOMPARE(amountOf(&form, "txtService"), 7500.0);
        // 150,000 - 15,000 + 15,000 + 7,500 = 157,500.
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 157500.0);
        QCOMPARE(amountOf(&form, "txtGrandTotal_2"), 157500.0);

        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("200000")));
        QCOMPARE(Form::text(&form, "lblNetDue"), QStringLiteral("Change :"));
        // Paid 200,000 against 157,500 leaves 42,500 of change.
        QCOMPARE(amountOf(&form, "txtNetDue"), 42500.0);
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("100000")));
        QVERIFY(Form::type(&form, "txtCredit", QStringLiteral("50000")));
        QCOMPARE(Form::text(&form, "lblNetDue"), QStringLiteral("Less :"));
        // Paid 100,000 plus credit 50,000 is 150,000, which is 7,500 short, shown negative under
        // "Less".
        QCOMPARE(amountOf(&form, "txtNetDue"), -7500.0);
        QVERIFY(Form::type(&form, "txtCredit", QStringLiteral("57500")));
        // A credit of 57,500 brings the total to exactly 157,500; a net of zero is labelled as
        // change.
        QCOMPARE(Form::text(&form, "lblNetDue"), QStringLiteral("Change :"));
        // Back to 7,500 short, so the stored bill carries an amount owed.
        QVERIFY(Form::type(&form, "txtCredit", QStringLiteral("50000")));

        // Stored with what is still owed as a positive amount.
        MessageBoxAnswers answers;
        // A single No answers the print question; no other question is expected.
        answers.queue(QMessageBox::No);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Question: Do you want to print this invoice?")});
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount from invoice")).toDouble(), 157500.0);
        // The form shows -7,500, but the invoice stores the 7,500 still owed as positive.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from invoice")).toDouble(), 7500.0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select disc_perc from invoice")).toDouble(), 10.0);
        // The cash account shown by default, 1010, is stored with the bill.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select acct_code from invoice")).toString(),
                 QStringLiteral("1010"));
        // Answering No to the print question leaves no print job.
        QCOMPARE(m_backend->jobs().size(), 0);
        // After the save the form shows the stored bill.
        QCOMPARE(Form::text(&form, "txtKode"), SalesFixture::saleNumber(QStringLiteral("TRD"), 1));
        // Once stored, the bill takes the first TRD sale number and its payment date is locked.
        QVERIFY(!form.findChild<QDateEdit *>(QStringLiteral("datePay"))->isEnabled());
    }

    void amountToPercent_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("percent");
        // Three units make 30,000, so 10,000 is 33.333% and 20,000 is 66.667%, rounded to three
        // decimals. Ten units make 100,000, where 12,500 is exactly 12.5%.
        QTest::newRow("a third") << 3 << QStringLiteral("10000") << 33.333;
        QTest::newRow("two thirds") << 3 << QStringLiteral("20000") << 66.667;
        QTest::newRow("exact") << 10 << QStringLiteral("12500") << 12.5;
    }

    void amountToPercent()
    {
        QFETCH(int, units);
        QFETCH(QString, amount);
        QFETCH(double, percent);
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, units}});
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        // The same amount typed into each amount box sets each percentage from the subtotal,
        // independently of the others.
        for (const char *name : {"txtDiscount", "txtTax", "txtService"}) {
            enter(&form, name, amount);
        }
        QCOMPARE(percentOf(&form, "txtDiscPerc"), percent);
        QCOMPARE(percentOf(&form, "txtTaxPerc"), percent);
        QCOMPARE(percentOf(&form, "txtServicePerc"), percent);
        const double a = amount.toDouble();
        // The discount is subtracted, and tax and service are added, so the total is the subtotal
        // plus one amount, for example 30,000 + 10,000 = 40,000.
        QCOMPARE(amountOf(&form, "txtGrandTotal"), units * 10000.0 - a + a + a);
    }

    void memberDiscount_data()
    {
        QTest::addColumn<int>("expiresIn");
        QTest::addColumn<double>("percent");
        // The member card expires today in the first row, so its 7.5% applies; in the second row
        // it expired yesterday, giving 0%.
        QTest::newRow("valid today") << 0 << 7.5;
        QTest::newRow("expired yesterday") << -1 << 0.0;
    }

    void memberDiscount()
    {
        QFETCH(int, expiresIn);
        QFETCH(double, percent);
        // The expiry date is written as an ISO date relative to today, so the row stays valid on
        // any run date.
        QVERIFY(TestDatabase::exec(QStringLiteral("update member set discount_percentage = 7.5, expired_date = '%1' "
                                                  "where kode = 'M1'")
                                       .arg(QDate::currentDate().addDays(expiresIn).toString(Qt::ISODate))));
        int id = -1;
        storedOrder({{m_nasi, 4}}, &id);
        // The member is attached after the order is stored, so the order has to be reloaded by id
        // below to carry it.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update makan_ditempat set member_id = (select id from member where kode = 'M1')")));
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        QCOMPARE(Form::text(&form, "txtMember"), QStringLiteral("M1"));
        QCOMPARE(percentOf(&form, "txtDiscPerc"), percent);
        // The member pays the discounted price at once.
        QCOMPARE(amountOf(&form, "txtDiscount"), 40000.0 * percent / 100);
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 40000.0 - 40000.0 * percent / 100);
        // Finishing an edit of the percentage recomputes the discount from it, which must give the
        // same 3,000 again.
        emit Form::edit(&form, "txtDiscPerc")->editingFinished();
        QCOMPARE(amountOf(&form, "txtDiscount"), 40000.0 * percent / 100);
    }

    // What the form shows is what is stored is what is printed.
    void memberDiscountStoredAndPrinted()
    {
        QVERIFY(TestDatabase::exec(QStringLiteral("update member set discount_percentage = 10, expired_date = "
                                                  "'2999-01-01' where kode = 'M1'")));
        int id = -1;
        storedOrder({{m_nasi, 15}}, &id);
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update makan_ditempat set member_id = (select id from member where kode = 'M1')")));
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        QCOMPARE(amountOf(&form, "txtSubTotal"), 150000.0);
        // Fifteen units make 150,000; a 10% member discount is 15,000, leaving 135,000 to pay.
        QCOMPARE(amountOf(&form, "txtDiscount"), 15000.0);
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 135000.0);
        // The form gives the amount paid the focus once it runs.
        QVERIFY(Form::activate(&form));
        QTRY_VERIFY_WITH_TIMEOUT(Form::edit(&form, "txtPaid")->hasFocus(), PatientWait::Ms);
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("135000")));
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No); // not done with the table
        // F7 stores and prints in one step, without the print question, so the only queued answer
        // is for the table question.
        Form::shortcut(&form, Qt::Key_F7);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select disc_perc from invoice")).toDouble(), 10.0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select discount_amount from invoice")).toDouble(), 15000.0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select grandtotal_amount from invoice")).toDouble(), 135000.0);
        // Paid 135,000 against 135,000 stores nothing owed and marks the invoice Paid.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from invoice")).toDouble(), 0.0);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from invoice")).toInt(), int(Invoice::Paid));
        QCOMPARE(m_backend->jobs().size(), 1);
        const QByteArray bill = m_backend->jobs().first().data;
        // The printed bill uses dots as thousands separators, so 15,000 prints as "15.000".
        QCOMPARE(printed(bill, QStringLiteral("Discount")), QStringLiteral("15.000"));
        QCOMPARE(printed(bill, QStringLiteral("Grand Total")), QStringLiteral("135.000"));
    }

    // The agent's code typed and the bill printed at once (F7) with the
    // focus still in the agent box: the agent is taken as leaving the box
    // takes it, and the bill is stored and printed as the form shows it.
    void agentTypedAndPrintedAtOnce()
    {
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 15}});
        DialogBayarMakanDitempat form;
        QVERIFY(paidOnShow(form, o.get()));
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("150000")));
        QLineEdit *agent = Form::edit(&form, "txtAgent");
        // A real click moves the focus into the agent box, so the shortcut below fires while that
        // box still has the focus.
        QTest::mouseClick(agent, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(agent->hasFocus(), PatientWait::Ms);
        QTest::keyClicks(agent, QStringLiteral("g1"));
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No); // not done with the table
        // The shortcut is sent to the agent box itself, so the code is taken without a Tab out of
        // the box first.
        Form::shortcut(agent, Qt::Key_F7);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Lower-case "g1" is shown and stored as the agent code G1.
        QCOMPARE(Form::text(&form, "txtAgent"), QStringLiteral("G1"));
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select agent.kode from invoice_makan_ditempat i join agent on agent.id = "
                                    "i.agent_id"))
                     .toString(),
                 QStringLiteral("G1"));
        // No discount, tax or service; a grand total of 150,000 with nothing owed.
        QCOMPARE(storedFigures(), QStringLiteral("0 0 0 0 0 0 150000 0"));
        QCOMPARE(m_backend->jobs().size(), 1);
        QCOMPARE(printed(m_backend->jobs().first().data, QStringLiteral("Grand Total")), QStringLiteral("150.000"));
    }

    void tabbedThroughFiguresKept_data()
    {
        // The block's boxes in the order Tab goes through them.
        TotalsBlockRows::passedOver(QStringList {"txtDiscPerc", "txtDiscount", "txtTaxPerc", "txtService"},
                                    QStringLiteral("1.5 15000 1.2345 12345 0 0 997345 997345"));
    }

    // A stored bill opened again on the second Pay: passing over boxes of the
    // totals (a click into the first, Tab out of each, nothing typed) and Save
    // stores every figure as it was, to the rupiah; only a number the
    // cashier changed gives its figure anew.
    void tabbedThroughFiguresKept()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, held);
        int id = -1;
        // One hundred units give a subtotal of 1,000,000.
        storedOrder({{m_nasi, 100}}, &id);
        {
            std::unique_ptr<EntityMakanDitempat> o = order(id);
            DialogBayarMakanDitempat form;
            QVERIFY(form.loadOrder(o.get()));
            form.show();
            QCOMPARE(amountOf(&form, "txtSubTotal"), 1000000.0);
            // A discount of 12,345 is 1.2345%, shown rounded as "1,235". A tax rate of 1.2345%
            // gives a tax of 12,345, shown as "12.345".
            Form::enter(&form, "txtDiscount", QStringLiteral("12345"));
            Form::enter(&form, "txtTaxPerc", QStringLiteral("1.2345"));
            QCOMPARE(Form::text(&form, "txtDiscPerc"), QStringLiteral("1,235"));
            QCOMPARE(Form::text(&form, "txtTax"), QStringLiteral("12.345"));
            MessageBoxAnswers answers;
            answers.queue(QMessageBox::No); // no print
            Form::press(&form, QDialogButtonBox::Save);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        // The first save stores the percentage rounded to 1.235 but keeps the discount amount at
        // 12,345, not the 12,350 that 1.235% would give; the tax rate keeps all four decimals.
        const QString before = storedFigures();
        QCOMPARE(before, QStringLiteral("1.235 12345 1.2345 12345 0 0 1000000 1000000"));

        // The order is reloaded after the first form is gone, so the second form opens the stored
        // bill.
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        QVERIFY(Form::activate(&form));
        // An empty typed value means the boxes are only passed over; otherwise the value is typed
        // into the first box, changing that one figure.
        if (typed.isEmpty())
            QVERIFY(Form::passThrough(&form, boxes));
        else
            Form::enter(&form, qPrintable(boxes.constFirst()), typed);
        // The discount amount and the tax rate text are captured before the save, to check that
        // the form held what it stored.
        const QString shown =
            QString::number(amountOf(&form, "txtDiscount")) + QLatin1Char(' ') + Form::text(&form, "txtTaxPerc");
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // An empty expected string means the save must leave every figure as it was before.
        QCOMPARE(storedFigures(), stored.isEmpty() ? before : stored);
        // What the form held is what was stored.
        QCOMPARE(shown, held);
    }

    void refusedFigures_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row names the box, the text typed into it and the message expected after Save. The
        // amount rows use the 50,000 subtotal of five units, so 50,001 is the smallest discount
        // above it.
        QTest::newRow("tax of -10 %") << "txtTaxPerc"
                                      << "-10" << QStringLiteral("The tax percentage must be a number from 0 to 100");
        QTest::newRow("discount of 150 %")
            << "txtDiscPerc"
            << "150" << QStringLiteral("The discount percentage must be a number from 0 to 100");
        QTest::newRow("service as exponent")
            << "txtServicePerc"
            << "1e1" << QStringLiteral("The service percentage must be a number from 0 to 100");
        QTest::newRow("discount above the subtotal")
            << "txtDiscount"
            << "50001" << QStringLiteral("The discount cannot be more than the subtotal");
        QTest::newRow("negative service") << "txtService"
                                          << "-1000" << QStringLiteral("The service must be an amount of 0 or more");
        QTest::newRow("paid -50,000") << "txtPaid"
                                      << "-50000" << QStringLiteral("The amount paid must be an amount of 0 or more");
        QTest::newRow("paid as exponent")
            << "txtPaid"
            << "1e5" << QStringLiteral("The amount paid must be an amount such as 1.234.567; \"1e5\" is no amount.");
        QTest::newRow("paid finer than a rupiah")
            << "txtPaid"
            << "25.000,5" << QStringLiteral("The amount paid must be an amount in steps of 1, not 25.000,5.");
        QTest::newRow("negative credit") << "txtCredit"
                                         << "-1"
                                         << QStringLiteral("The other applied credit must be an amount of 0 or more");
    }

    // Each figure that makes no sense is refused with its message, and the
    // bill is not stored.
    void refusedFigures()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 5}}, &id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        enter(&form, field.toLatin1().constData(), typed);
        // No answer is queued: the only box expected is the error, and the save must stop there.
        MessageBoxAnswers answers;
        Form::press(&form, QDialogButtonBox::Save);
        // The message box text is its kind, "Error", followed by the message.
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: ") + message});
        QVERIFY(form.isVisible());
        QCOMPARE(scalarInt(QStringLiteral("select count(*) from invoice")), 0);
        // A refused save leaves the order waiting as it was.
        QCOMPARE(orderStatus(id), int(SalesOrder::WAITING_FOR_MENU));
    }

    void emptiedPaidIsNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("less");
        QTest::addColumn<QString>("printedPaid");
        QTest::addColumn<QString>("printedLess");
        // Each row gives the language and the texts expected in it: the change and short labels on
        // the form, then the paid and short labels on the printed bill.
        QTest::newRow("English") << "en"
                                 << "Change :"
                                 << "Less :"
                                 << "Amount Paid"
                                 << "Less";
        QTest::newRow("Indonesian") << "id"
                                    << "Kembalian :"
                                    << "Kurang :"
                                    << "Dibayar"
                                    << "Kurang";
    }

    // The cashier types 25,000 for a bill of 20,000, then empties the box
    // (Ctrl+A, Backspace) and leaves it with Tab: the box is 0 and the form
    // shows what is still owed; Print stores and prints nothing paid, and
    // the table is not offered as done. Text typed over an amount is no
    // amount either: it is refused naming the field.
    void emptiedPaidIsNothing()
    {
        QFETCH(QString, language);
        QFETCH(QString, change);
        QFETCH(QString, less);
        QFETCH(QString, printedPaid);
        QFETCH(QString, printedLess);
        // Switches the shown language to the row's language for the life of this object.
        const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
        QVERIFY(shown.loaded());
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 2}}, &id);
        DialogBayarMakanDitempat form;
        QLineEdit *paid = paidOnShow(form, o.get());
        QVERIFY(paid);
        // Two units make 20,000; typing 25,000 gives 5,000 of change straight away.
        QTest::keyClicks(paid, QStringLiteral("25000"));
        QCOMPARE(Form::text(&form, "lblNetDue"), change);
        QCOMPARE(amountOf(&form, "txtNetDue"), 5000.0);

        QTest::keyClick(paid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(paid, Qt::Key_Backspace);
        // Emptying the box counts as nothing paid while still typing, so all 20,000 is owed before
        // the box is left.
        QCOMPARE(amountOf(&form, "txtNetDue"), -20000.0);
        QTest::keyClick(paid, Qt::Key_Tab);
        // Leaving the empty box writes 0 into it.
        QCOMPARE(paid->text(), QStringLiteral("0"));
        QCOMPARE(amountOf(&form, "txtPaid"), 0.0);
        QCOMPARE(Form::text(&form, "lblNetDue"), less);
        QCOMPARE(amountOf(&form, "txtNetDue"), -20000.0);

        // Letters over an amount: refused as no amount by the field's name,
        // and the amount before them is gone.
        Form::enter(&form, "txtPaid", QStringLiteral("25000"));
        Form::enter(&form, "txtPaid", QStringLiteral("abc"));
        QCOMPARE(paid->text(), QStringLiteral("abc"));
        // The letters stay in the box but count as no payment, so the net stays at -20,000 and
        // does not fall back to the 25,000 typed before.
        QCOMPARE(amountOf(&form, "txtNetDue"), -20000.0);
        MessageBoxAnswers answers;
        // No answer is queued: the refusal must be the one box shown.
        Form::shortcut(&form, Qt::Key_F7);
        QCOMPARE(answers.count(), 1);
        // The expected text is built from the same translation contexts as the form's own message,
        // so the check holds in both languages.
        QCOMPARE(answers.last().text.trimmed(),
                 QCoreApplication::translate("FigureChecks", "%1 must be an amount such as %2; \"%3\" is no amount.")
                     .arg(QCoreApplication::translate("DocumentTotalsFields", "The amount paid"),
                          QStringLiteral("1.234.567"), QStringLiteral("abc")));
        QVERIFY(form.isVisible());
        QCOMPARE(scalarInt(QStringLiteral("select count(*) from invoice")), 0);

        answers.clear();
        // A mouse focus reason puts the cursor back in the box the way a click would, before the
        // box is emptied.
        paid->setFocus(Qt::MouseFocusReason);
        QCOMPARE(paid->text(), QStringLiteral("abc"));
        QTest::keyClick(paid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(paid, Qt::Key_Backspace);
        QTest::keyClick(paid, Qt::Key_Tab);
        Form::shortcut(&form, Qt::Key_F7);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Nothing paid: the table goes on, without a question.
        QCOMPARE(texts(answers), QStringList());
        // The invoice stores 0 paid and 20,000 owed, with the Unpaid status.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select concat_ws(' ', amount_paid_amount::bigint, "
                                                     "net_due_amount::bigint, status) from invoice"))
                     .toString(),
                 QStringLiteral("0 20000 %1").arg(int(Invoice::Unpaid)));
        QCOMPARE(orderStatus(id), int(SalesOrder::UNPAID));
        QCOMPARE(m_backend->jobs().size(), 1);
        const QByteArray bill = m_backend->jobs().first().data;
        // The printed labels come from the row's language, and the amounts use dot separators.
        QCOMPARE(printed(bill, printedPaid), QStringLiteral("0"));
        QCOMPARE(printed(bill, printedLess), QStringLiteral("20.000"));
    }

    void clickIntoThePaidZeroReplacesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("change");
        QTest::newRow("English") << "en"
                                 << "Change :";
        QTest::newRow("Indonesian") << "id"
                                    << "Kembalian :";
    }

    // On the second Pay of a billed order the amount paid shows the stored
    // 0; a click left of it and "25000" is 25,000, not 250,000.
    void clickIntoThePaidZeroReplacesIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, change);
        const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
        QVERIFY(shown.loaded());
        int id = -1;
        storedOrder({{m_nasi, 2}}, &id);
        // The third argument stores a bill with 0 paid, so this Pay opens an existing bill and
        // shows 0.
        QVERIFY(storeInvoice(id, {{m_nasi, 2}}, 0) > 0);
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QLineEdit *paid = paidOnShow(form, o.get());
        QVERIFY(paid);
        QCOMPARE(paid->text(), QStringLiteral("0"));

        // The click lands 3 pixels from the left edge, to the left of the 0. Typing there must
        // replace the 0, or "25000" would become 250,000.
        QTest::mouseClick(paid, Qt::LeftButton, Qt::NoModifier, QPoint(3, paid->height() / 2));
        QTest::keyClicks(paid, QStringLiteral("25000"));
        QCOMPARE(paid->text(), QStringLiteral("25000"));
        QCOMPARE(Form::text(&form, "lblNetDue"), change);
        // 25,000 against 20,000 leaves 5,000 of change.
        QCOMPARE(amountOf(&form, "txtNetDue"), 5000.0);

        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No); // not done with the table
        Form::shortcut(&form, Qt::Key_F7);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(m_backend->jobs().size(), 1);
        // The printed label is looked up in the report's translation context, so the check works
        // in either language.
        QCOMPARE(printed(m_backend->jobs().first().data,
                         QCoreApplication::translate("ReportBillMakanDitempat", "Amount Paid")),
                 QStringLiteral("25.000"));
        // Paying in full without ending the table leaves the order Paid.
        QCOMPARE(orderStatus(id), int(SalesOrder::PAID));
    }

    void billOfNothingIsPaid_data()
    {
        QTest::addColumn<bool>("freeItems");
        // The two rows reach a total of 0 in different ways: a 100% discount on 20,000, or prices
        // set to zero in the stored order lines.
        QTest::newRow("the whole subtotal off") << false;
        QTest::newRow("free items") << true;
    }

    // A bill whose total is 0 is covered: the order is fully paid and the
    // table can be finished.
    void billOfNothingIsPaid()
    {
        QFETCH(bool, freeItems);
        int id = -1;
        storedOrder({{m_nasi, 2}}, &id);
        if (freeItems)
            QVERIFY(TestDatabase::exec(
                QStringLiteral("update makan_ditempat_detail set price_each_amount = 0, total_amount = 0")));
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        if (!freeItems)
            enter(&form, "txtDiscPerc", QStringLiteral("100"));
        QCOMPARE(amountOf(&form, "txtGrandTotal"), 0.0);
        MessageBoxAnswers answers;
        // The answers are used in order: No to printing, then Yes to ending the table.
        answers.queue(QMessageBox::No);
        answers.queue(QMessageBox::Yes);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(texts(answers),
                 (QStringList {QStringLiteral("Question: Do you want to print this invoice?"),
                               QStringLiteral("Question: Are you done with this table: Garden ?")}));
        // A total of 0 counts as fully paid, so the done question appears and Yes ends the table.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select status from invoice")).toInt(), int(Invoice::Paid));
        QCOMPARE(orderStatus(id), int(SalesOrder::DONE));
    }

    void printOnRequestAndAfterYes()
    {
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 1}});
        {
            DialogBayarMakanDitempat form;
            QVERIFY(form.loadOrder(o.get()));
            form.show();
            MessageBoxAnswers answers;
            answers.queue(QMessageBox::No); // not done with the table
            // Print saves and prints without asking.
            Form::shortcut(&form, Qt::Key_F7);
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QCOMPARE(m_backend->jobs().size(), 1);
            // The capture records the print job's document name.
            QCOMPARE(m_backend->jobs().first().documentName, QStringLiteral("Bill"));
            QVERIFY(!texts(answers).join(QLatin1Char('|')).contains(QStringLiteral("print")));
        }
        {
            // Yes once: the later saves of the same form print as well.
            int id = -1;
            // A second order within the same test, so the backend already holds one job.
            std::unique_ptr<EntityMakanDitempat> other = storedOrder({{m_teh, 1}}, &id);
            DialogBayarMakanDitempat form;
            QVERIFY(form.loadOrder(other.get()));
            form.show();
            MessageBoxAnswers answers;
            answers.queue(QMessageBox::Yes);
            // Yes to the print question prints, giving the second job.
            Form::press(&form, QDialogButtonBox::Save);
            QCOMPARE(m_backend->jobs().size(), 2);
            answers.clear();
            // The accepted dialog is shown again and saved again; it prints without asking, so the
            // third job comes with no print question.
            form.show();
            Form::press(&form, QDialogButtonBox::Save);
            QCOMPARE(m_backend->jobs().size(), 3);
            QVERIFY(!texts(answers).join(QLatin1Char('|')).contains(QStringLiteral("print")));
        }
    }

    void doneWithTheTableAfterFullPayment_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("status");
        // Paying 20,000 of 20,000 raises the done question; Yes makes the order Done and No leaves
        // it Paid.
        QTest::newRow("yes") << int(QMessageBox::Yes) << int(SalesOrder::DONE);
        QTest::newRow("no") << int(QMessageBox::No) << int(SalesOrder::PAID);
    }

    void doneWithTheTableAfterFullPayment()
    {
        QFETCH(int, answer);
        QFETCH(int, status);
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 2}}, &id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("20000")));
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No);
        // The second answer goes to the done question, after No to printing.
        answers.queue(QMessageBox::StandardButton(answer));
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(texts(answers),
                 (QStringList {QStringLiteral("Question: Do you want to print this invoice?"),
                               QStringLiteral("Question: Are you done with this table: Garden ?")}));
        QCOMPARE(orderStatus(id), status);
    }

    void doneButton()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 2}}, &id);
        {
            DialogBayarMakanDitempat form;
            QVERIFY(form.loadOrder(o.get()));
            form.show();
            MessageBoxAnswers answers;
            // F8 on a bill never stored is refused, and the form stays open.
            Form::shortcut(&form, Qt::Key_F8);
            QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: Please save this invoice first")});
            QVERIFY(form.isVisible());
        }
        // An unpaid stored bill: Done ends the table all the same.
        QVERIFY(storeInvoice(id, {{m_nasi, 2}}, 0) > 0);
        std::unique_ptr<EntityMakanDitempat> again = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(again.get()));
        form.show();
        MessageBoxAnswers answers;
        QPushButton *done = form.findChild<QPushButton *>(QStringLiteral("btnFinish"));
        QCOMPARE(done->text(), QStringLiteral("Done"));
        // Done on a stored bill asks nothing and closes the form, even though nothing is paid.
        done->click();
        QCOMPARE(answers.count(), 0);
        QVERIFY(!form.isVisible());
        QCOMPARE(orderStatus(id), int(SalesOrder::DONE));
    }

    void storedInvoiceIsUpdated()
    {
        int id = -1;
        storedOrder({{m_nasi, 3}}, &id);
        // This update gives every member a 5% discount with a far-off expiry; only the member
        // attached next matters here.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update member set discount_percentage = 5, expired_date = '2999-01-01'")));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update makan_ditempat set member_id = (select id from member where kode = 'M1')")));
        const int headerId = storeInvoice(id, {{m_nasi, 3}}, 0);
        QVERIFY(headerId > 0);
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        // The form opens the stored bill under its sale number, with the payment date locked.
        QCOMPARE(Form::text(&form, "txtKode"), SalesFixture::saleNumber(QStringLiteral("TRD"), 1));
        QVERIFY(!form.findChild<QDateEdit *>(QStringLiteral("datePay"))->isEnabled());
        // No member discount on a stored bill.
        QCOMPARE(percentOf(&form, "txtDiscPerc"), 0.0);
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("10000")));
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Saving again updates the one invoice rather than adding a second.
        QCOMPARE(invoiceCount(id), 1);
        // Three units make 30,000; 10,000 paid leaves 20,000, so the order is partly paid.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select net_due_amount from invoice")).toDouble(), 20000.0);
        QCOMPARE(orderStatus(id), int(SalesOrder::PARTIALY_PAID));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("noTable");
        QTest::addColumn<QStringList>("messages");
        // An empty account and an unknown code each give their own message. A missing table gives
        // its message while the account is valid.
        QTest::newRow("empty account") << QString() << false
                                       << QStringList {QStringLiteral("Please select a Cash Accounts")};
        QTest::newRow("typed over the account")
            << QStringLiteral("9999") << false << QStringList {QStringLiteral("Please select a valid Cash Accounts")};
        QTest::newRow("no table") << QStringLiteral("1010") << true << QStringList {QStringLiteral("Select a table")};
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(bool, noTable);
        QFETCH(QStringList, messages);
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 1}});
        // The table is removed from the entity only, after the order was stored with one, so the
        // check is on what the form was given.
        if (noTable)
            o->setMeja(nullptr);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        QVERIFY(Form::type(&form, "txtCashAccount", account));
        MessageBoxAnswers answers;
        Form::press(&form, QDialogButtonBox::Save);
        // All messages come in one error box, joined by line breaks.
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: ") + messages.join(QLatin1Char('\n'))});
        QVERIFY(form.isVisible());
        // A refusal stores no invoice.
        QCOMPARE(scalarInt(QStringLiteral("select count(*) from invoice")), 0);
    }

    void guestOfTheOrderIsBilled_data()
    {
        QTest::addColumn<QString>("guest");
        QTest::addColumn<QString>("memberName");
        // Guest names of 51 and 100 characters must be stored in full. In the third row the
        // member's name is 150 characters and is shown in the box, but the bill keeps the order's
        // guest name.
        QTest::newRow("51 characters") << QString(51, QLatin1Char('g')) << QString();
        QTest::newRow("100 characters") << QString(100, QLatin1Char('g')) << QString();
        // The box shows the member's name; the bill keeps the order's guest.
        QTest::newRow("a member of a longer name") << QStringLiteral("Guest") << QString(150, QLatin1Char('m'));
    }

    // The name an order keeps for its guest, its bill keeps.
    void guestOfTheOrderIsBilled()
    {
        QFETCH(QString, guest);
        QFETCH(QString, memberName);
        int id = -1;
        storedOrder({{m_nasi, 1}}, &id);
        // The guest name is written straight into the SQL text, which the plain letters used here
        // allow.
        QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set pemesan = '%1'").arg(guest)));
        if (!memberName.isEmpty()) {
            QVERIFY(
                TestDatabase::exec(QStringLiteral("update member set nama = '%1' where kode = 'M1'").arg(memberName)));
            QVERIFY(TestDatabase::exec(
                QStringLiteral("update makan_ditempat set member_id = (select id from member where kode = 'M1')")));
        }
        std::unique_ptr<EntityMakanDitempat> o = order(id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        // A member's name takes the place of the guest name in the box.
        QCOMPARE(Form::text(&form, "txtNamaPelanggan"), memberName.isEmpty() ? guest : memberName);
        MessageBoxAnswers answers;
        answers.queue(QMessageBox::No);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Question: Do you want to print this invoice?")});
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The invoice takes the guest name from the order, whatever the box shows.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select pemesan from invoice")).toString(), guest);
    }

    void emptyOrderIsRefused()
    {
        // An order with no lines still loads, but saving it is refused.
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({});
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        MessageBoxAnswers answers;
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: Add one or more menu")});
    }

    void shortcutsMoveTheFocus()
    {
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 1}});
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        // The form must be active for its shortcuts to move the focus; each wait is bounded by
        // PatientWait::Ms.
        QVERIFY(Form::activate(&form));
        QTRY_VERIFY_WITH_TIMEOUT(Form::edit(&form, "txtPaid")->hasFocus(), PatientWait::Ms);
        // F10 moves to the credit box, F3 to the grid and F9 back to the amount paid.
        Form::shortcut(&form, Qt::Key_F10);
        QTRY_VERIFY_WITH_TIMEOUT(Form::edit(&form, "txtCredit")->hasFocus(), PatientWait::Ms);
        Form::shortcut(&form, Qt::Key_F3);
        QTRY_VERIFY_WITH_TIMEOUT(grid(&form)->hasFocus(), PatientWait::Ms);
        Form::shortcut(&form, Qt::Key_F9);
        QTRY_VERIFY_WITH_TIMEOUT(Form::edit(&form, "txtPaid")->hasFocus(), PatientWait::Ms);
        // Tab leaves the grid for the description.
        Form::shortcut(&form, Qt::Key_F3);
        // Tab in the grid goes to the notes box instead of moving between cells.
        QTest::keyClick(grid(&form), Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(form.findChild<QWidget *>(QStringLiteral("txtNotes"))->hasFocus(), PatientWait::Ms);
    }

    void failedSaveKeepsTheFormOpen()
    {
        int id = -1;
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 2}}, &id);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        // Without its running number the bill cannot be stored.
        QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set key_name = 'XXX' where key_name = 'TRD'")));
        MessageBoxAnswers answers;
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(answers.count(), 1);
        // The failure shows one box titled Error, and the form stays open with nothing stored.
        QCOMPARE(answers.last().title, QStringLiteral("Error"));
        QVERIFY(form.isVisible());
        QCOMPARE(invoiceCount(id), 0);
        // After the failed save the form still treats the bill as never stored.
        QVERIFY(!form.hasStoredInvoice());
        // Done refuses a bill that was never stored.
        answers.clear();
        // With no stored bill, F8 is refused and the order keeps its status.
        Form::shortcut(&form, Qt::Key_F8);
        QCOMPARE(texts(answers), QStringList {QStringLiteral("Error: Please save this invoice first")});
        QCOMPARE(orderStatus(id), int(SalesOrder::WAITING_FOR_MENU));
        // Once it can be stored, it is stored once.
        QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set key_name = 'TRD' where key_name = 'XXX'")));
        answers.clear();
        answers.queue(QMessageBox::No);
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(invoiceCount(id), 1);
        QCOMPARE(orderStatus(id), int(SalesOrder::UNPAID));
    }

    void cancelClosesWithoutSaving()
    {
        std::unique_ptr<EntityMakanDitempat> o = storedOrder({{m_nasi, 1}});
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(o.get()));
        form.show();
        // Cancel closes the form as rejected and stores no invoice.
        Form::press(&form, QDialogButtonBox::Cancel);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(scalarInt(QStringLiteral("select count(*) from invoice")), 0);
    }
};

// Builds the test runner's main for this class; the moc include that follows supplies its Qt
// meta-object code.
QTEST_MAIN(TestDineinPayment)
#include "tst_dineinpayment.moc"
