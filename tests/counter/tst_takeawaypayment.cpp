/*
 * Drives the take-away payment dialog against a test database. Each test stores an order of two
 * fried rice plates and one iced tea through the sales business object, reads it back and opens a
 * DialogBayarBawaPulang over it. It then types into named fields, clicks buttons or sends
 * shortcuts, and checks the figures on screen, the invoice rows, the order's status and the print
 * jobs captured by the backend. Message boxes are answered from a MessageBoxAnswers queue that
 * must be filled before the press that raises them, in the order the questions come: print first,
 * then close. Tests that need another user log in through loginWithSalesGrant before opening the
 * form.
 */
#include "counterfixture.h"
#include "appnumberedit.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "cashaccountchoice.h"
#include "dialogbayarbawapulang.h"
#include "entitybawapulang.h"
#include "entitybawapulangdetail.h"
#include "entityitem.h"
#include "entitymember.h"
#include "formdriver.h"
#include "hyxtableview.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "messageboxanswers.h"
#include "money.h"
#include "moneyedit.h"
#include "patientwait.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "securityfixture.h"
#include "shownlanguage.h"
#include "testdatabase.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The cashier's payment of a take-away order: the order's lines as an
// invoice, the payment arithmetic, storing the one invoice of the order,
// the bill, closing the order, and who may close it.
class TestTakeAwayPayment : public QObject
{
    Q_OBJECT

private:
    // Every order in these tests is stored, read and updated through this one registry-held sales
    // object.
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }

    // A stored take-away order of two plates of fried rice (60,000 each)
    // and one iced tea (30,000), dated, for the guest or the member.
    int storeOrder(const QString &guest, const QString &memberKode = QString());
    // The order read again and a payment form over it, shown and active.
    void openForm(int orderId);
    // Fills the named field of the open form as the fixture types it. The helpers below all work
    // on m_form, so openForm must have run first.
    void enter(const char *field, const QString &text) { CounterFixture::enter(m_form.get(), field, text); }
    double amountOf(const char *field) const { return CounterFixture::amountOf(m_form.get(), field); }
    // Saves the form, answering the questions that follow.
    void save(const QList<QMessageBox::StandardButton> &answers);
    QString text(const char *field) const { return Form::text(m_form.get(), field); }
    static QVariant column(const QString &sql) { return CounterFixture::column(sql); }
    static int orderStatus(int orderId)
    {
        // The status column holds the EntityBawaPulang status as an integer, so callers compare it
        // with int(EntityBawaPulang::...).
        return column(QStringLiteral("select status from bawa_pulang where id = %1").arg(orderId)).toInt();
    }
    static int loginWithSalesGrant(int grantType) { return CounterFixture::loginWithSalesGrant(grantType); }

    // Captures every print job instead of printing, so tests can count the bills and read their
    // text.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // Holds the order the form was loaded with. The form gets only a raw pointer to it, so it must
    // outlive m_form.
    std::unique_ptr<EntityBawaPulang> m_order;
    std::unique_ptr<DialogBayarBawaPulang> m_form;
    // Item ids of the fixture menu's fried rice and iced tea, filled by init for each test.
    // storeOrder prices a line by comparing against these ids.
    int m_nasi = 0;
    int m_teh = 0;
    // Two days back, so the form's pay date visibly follows the order's date rather than today.
    const QDate m_day = QDate::currentDate().addDays(-2);

private Q_SLOTS:
    // Runs once before all tests, so the print modules are registered a single time for the whole
    // run.
    void initTestCase() { PrintingFixture::registerModules(); }
    void init();
    void cleanup();

    void orderWithoutInvoice();
    void memberDiscount_data();
    void memberDiscount();
    void discountTaxAndServiceOfTheSubtotal();
    void amountToPercentage_data();
    void amountToPercentage();
    void paidInFullAndClosed_data();
    void paidInFullAndClosed();
    void closeQuestionNamesTheNumber_data();
    void closeQuestionNamesTheNumber();
    void partlyPaidOrUnpaid_data();
    void partlyPaidOrUnpaid();
    void printPrintsWithoutAsking_data();
    void printPrintsWithoutAsking();
    void storedInvoiceShownAgain_data();
    void storedInvoiceShownAgain();
    void refusedForm_data();
    void refusedForm();
    void guestOfTheOrderIsBilled_data();
    void guestOfTheOrderIsBilled();
    void refusedFigures_data();
    void refusedFigures();
    void billOfNothingIsPaid();
    void chosenAccountStaysWhenShownAgain();
    void doneClosesAnOrderWithAnInvoice();
    void doneWithoutInvoice();
    void doneRefused_data();
    void doneRefused();
    void keys();
    void failedSaveStaysOpen();
    void orderChangedWhileTheFormWasOpen();
};

void TestTakeAwayPayment::init()
{
    // The fixture fills menu with the item ids it created. Copying them out lets storeOrder and
    // the other-station test build lines.
    CounterFixture::Menu menu;
    QVERIFY(CounterFixture::setUp(m_backend, &menu));
    m_nasi = menu.nasi;
    m_teh = menu.teh;
}

void TestTakeAwayPayment::cleanup()
{
    // The form goes first because it was loaded with a pointer into m_order. The fixture is torn
    // down last, after both objects that use its database are gone.
    m_form.reset();
    m_order.reset();
    CounterFixture::tearDown(m_backend);
}

int TestTakeAwayPayment::storeOrder(const QString &guest, const QString &memberKode)
{
    // Starts in WAITING_FOR_MENU, the status the refused and failed saves expect to find
    // unchanged.
    EntityBawaPulang order;
    order.setStatus(EntityBawaPulang::WAITING_FOR_MENU);
    order.setTgl(m_day);
    order.setPemesan(guest);
    // An empty code stores an order with no member, so no member discount applies.
    if (!memberKode.isEmpty()) {
        // The member only carries an id looked up by code. The form then reads the member's name
        // and discount itself, as memberDiscount shows with "Member One".
        auto *member = new EntityMember(&order);
        member->setId(SalesFixture::idOf(QStringLiteral("member"), memberKode));
        order.setMember(member);
    }
    QList<EntityBawaPulangDetail *> lines;
    // Builds two lines: 2 × 60,000 = 120,000 for the rice and 1 × 30,000 for the tea, a subtotal
    // of 150,000 that most expectations below start from.
    for (const auto &entry : {qMakePair(m_nasi, 2), qMakePair(m_teh, 1)}) {
        auto *line = new EntityBawaPulangDetail(&order);
        auto *item = new EntityItem(line);
        item->setId(entry.first);
        line->setItem(item);
        line->setQty(entry.second);
        const double price = entry.first == m_nasi ? 60000 : 30000;
        // An empty currency string is passed for both price and total, the same way the
        // other-station test prices its added plate.
        line->setPriceEach(new Money(line, price, QString()));
        line->setTotal(new Money(line, price * entry.second, QString()));
        lines.append(line);
    }
    order.setDetails(lines);
    // Returns -1 when the insert fails. Tests that check orderId > 0 catch this; those that pass
    // the id straight to openForm fail in findOrderBawaPulang instead.
    return sales()->insertNewOrder(&order) ? order.getId() : -1;
}

void TestTakeAwayPayment::openForm(int orderId)
{
    // Drops any earlier form before replacing the order it points into. This lets a test call
    // openForm twice on the same order.
    m_form.reset();
    m_order.reset(sales()->findOrderBawaPulang(orderId));
    // A QVERIFY failure here returns only from this helper. The calling test goes on but is
    // already marked failed.
    QVERIFY(m_order);
    m_form = std::make_unique<DialogBayarBawaPulang>();
    m_form->loadOrder(m_order.get());
    m_form->show();
    // Form::activate must succeed so that the key clicks and focus checks afterwards reach this
    // window.
    QVERIFY(Form::activate(m_form.get()));
}

void TestTakeAwayPayment::save(const QList<QMessageBox::StandardButton> &answers)
{
    // The answers are queued before the press because the boxes are modal and are answered as they
    // appear, one per queued button, in order.
    MessageBoxAnswers boxes;
    for (QMessageBox::StandardButton answer : answers)
        boxes.queue(answer);
    Form::press(m_form.get(), QDialogButtonBox::Save);
    // A save counts as done only when the dialog closed with Accepted. Refused saves leave it open
    // and are checked separately.
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
}

void TestTakeAwayPayment::orderWithoutInvoice()
{
    const int orderId = storeOrder(QStringLiteral("Budi"));
    QVERIFY(orderId > 0);
    openForm(orderId);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Customer Payment Form"));
    // An order without an invoice shows an empty invoice number. storedInvoiceShownAgain shows it
    // filled once an invoice exists.
    QVERIFY(text("txtKode").isEmpty());
    QCOMPARE(m_form->findChild<QDateEdit *>(QStringLiteral("datePay"))->date(), m_day);
    QCOMPARE(text("txtNamaPelanggan"), QStringLiteral("Budi"));
    // Cash on Hand with code 1010 is the account chosen when nothing else was. Other tests switch
    // to 1020 through the choice widget.
    QCOMPARE(text("txtCashAccount"), QStringLiteral("1010"));
    QCOMPARE(text("lblCashAccount"), QStringLiteral("Cash on Hand"));
    // Focus may settle after show returns, so it is polled for up to PatientWait::Ms rather than
    // compared once.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(m_form.get(), "txtPaid"), PatientWait::Ms);
    auto *tabs = m_form->findChild<QTabWidget *>(QStringLiteral("tabDetail"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("[F3] Menu"));
    auto *grid = m_form->findChild<HYXTableView *>(QStringLiteral("tbl"));
    // Column 0 holds the item codes, column 2 the quantities and column 4 the formatted line
    // totals: 2 × 60,000 and 1 × 30,000.
    QCOMPARE(Form::column(grid, 0), (QStringList {"NSG", "TEH"}));
    QCOMPARE(Form::column(grid, 2), (QStringList {"2", "1"}));
    QCOMPARE(Form::column(grid, 4), (QStringList {"$120,000.00", "$30,000.00"}));
    QCOMPARE(text("lblCount"), QStringLiteral("2 Items"));
    QCOMPARE(amountOf("txtSubTotal"), 150000.0);
    QCOMPARE(amountOf("txtDiscount"), 0.0);
    QCOMPARE(amountOf("txtGrandTotal"), 150000.0);
    QCOMPARE(amountOf("txtGrandTotal_2"), 150000.0);
    // On screen the net due is paid minus grand total. Nothing paid gives 0 − 150,000 = −150,000
    // under the label "Less :". The stored invoice uses the opposite sign.
    QCOMPARE(amountOf("txtNetDue"), -150000.0);
    QCOMPARE(text("lblNetDue"), QStringLiteral("Less :"));
}

void TestTakeAwayPayment::memberDiscount_data()
{
    QTest::addColumn<int>("expiresInDays");
    QTest::addColumn<QString>("percentage");
    // An expiry of today still counts, so member M1's discount is offered as 5. A date of
    // yesterday withdraws it.
    QTest::newRow("ends today") << 0 << "5";
    // Without a discount the box shows the 0 it holds.
    QTest::newRow("ended yesterday") << -1 << "0";
    // 9999 is only this test's marker for a null expiry date. No date is computed from it.
    QTest::newRow("no expiry date") << 9999 << "0";
}

void TestTakeAwayPayment::memberDiscount()
{
    QFETCH(int, expiresInDays);
    QFETCH(QString, percentage);
    // For a real offset the date is quoted as ISO text. For example, 0 becomes today's date as
    // 'yyyy-MM-dd'; the marker becomes the bare SQL null.
    const QString expiry = expiresInDays == 9999
        ? QStringLiteral("null")
        : QStringLiteral("'%1'").arg(QDate::currentDate().addDays(expiresInDays).toString(Qt::ISODate));
    QVERIFY(TestDatabase::exec(QStringLiteral("update member set expired_date = %1 where kode = 'M1'").arg(expiry)));
    const int orderId = storeOrder(QStringLiteral("Budi"), QStringLiteral("M1"));
    openForm(orderId);
    QCOMPARE(text("txtMember"), QStringLiteral("M1"));
    QCOMPARE(text("txtNamaPelanggan"), QStringLiteral("Member One"));
    QCOMPARE(text("txtDiscPerc"), percentage);
    // The member pays the discounted price at once.
    const bool none = percentage == QLatin1String("0");
    // 5 % of 150,000 is 7,500, leaving 142,500.
    QCOMPARE(amountOf("txtDiscount"), none ? 0.0 : 7500.0);
    QCOMPARE(amountOf("txtGrandTotal"), none ? 150000.0 : 142500.0);
    if (none)
        return;
    // Typing the offered percentage again must give the same amounts, not a second discount on top
    // of the first.
    enter("txtDiscPerc", percentage);
    QCOMPARE(amountOf("txtDiscount"), 7500.0);
    QCOMPARE(amountOf("txtGrandTotal"), 142500.0);
    // Stored and printed as shown.
    enter("txtPaid", QStringLiteral("142500"));
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::No); // the order stays open
    // Print saves and prints without the print question. The only box left is the close question,
    // answered No by the queued answer.
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    // The fixture starts every test without invoices, so this one-row select reads the invoice
    // just saved.
    QCOMPARE(column(QStringLiteral("select disc_perc from invoice")).toDouble(), 5.0);
    QCOMPARE(column(QStringLiteral("select discount_amount from invoice")).toDouble(), 7500.0);
    QCOMPARE(column(QStringLiteral("select grandtotal_amount from invoice")).toDouble(), 142500.0);
    QCOMPARE(m_backend->jobs().size(), 1);
    const QString bill = QString::fromUtf8(m_backend->jobs().first().data);
    // The bill's text must hold a Discount line padded with spaces around the colon and ending in
    // 7,500.00. The whole bill is shown if it does not match.
    QVERIFY2(bill.contains(QRegularExpression(QStringLiteral("\nDiscount +: +7,500\\.00\n"))), qPrintable(bill));
}

void TestTakeAwayPayment::discountTaxAndServiceOfTheSubtotal()
{
    openForm(storeOrder(QStringLiteral("Budi")));
    enter("txtDiscPerc", QStringLiteral("10"));
    enter("txtTaxPerc", QStringLiteral("10"));
    enter("txtServicePerc", QStringLiteral("5"));
    // All three percentages are taken of the 150,000 subtotal, not of one another. So 10 % off is
    // 15,000, 10 % tax is 15,000 and 5 % service is 7,500.
    QCOMPARE(amountOf("txtDiscount"), 15000.0);
    QCOMPARE(amountOf("txtTax"), 15000.0);
    QCOMPARE(amountOf("txtService"), 7500.0);
    // 150,000 − 15,000 + 15,000 + 7,500 = 157,500.
    QCOMPARE(amountOf("txtGrandTotal"), 157500.0);
    QCOMPARE(amountOf("txtGrandTotal_2"), 157500.0);
    // The net due follows the amount while it is typed, and the typing is
    // left as typed. A click into the box that holds 0 selects it.
    QLineEdit *paid = Form::edit(m_form.get(), "txtPaid");
    // A real click and key clicks are used instead of enter, to check that clicking selects the 0
    // so the typed digits replace it.
    QTest::mouseClick(paid, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(paid->hasFocus(), PatientWait::Ms);
    QTest::keyClicks(paid, QStringLiteral("157500"));
    QCOMPARE(paid->text(), QStringLiteral("157500"));
    // 157,500 paid against 157,500 due leaves 0.
    QCOMPARE(amountOf("txtNetDue"), 0.0);
    enter("txtPaid", QStringLiteral("157499"));
    // One short gives −1 and keeps the label "Less :".
    QCOMPARE(amountOf("txtNetDue"), -1.0);
    QCOMPARE(text("lblNetDue"), QStringLiteral("Less :"));
    // Other applied credit counts with the amount paid: 157,499 + 1 covers 157,500, and the label
    // turns to "Change :" at 0.
    enter("txtCredit", QStringLiteral("1"));
    QCOMPARE(amountOf("txtNetDue"), 0.0);
    QCOMPARE(text("lblNetDue"), QStringLiteral("Change :"));
}

void TestTakeAwayPayment::amountToPercentage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("percentField");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("percentage");
    // 12,345 of 150,000 is 8.23 %, shown with two decimals here.
    QTest::newRow("discount 12,345") << "txtDiscount"
                                     << "txtDiscPerc"
                                     << "12345"
                                     << "8.23";
    QTest::newRow("tax 15,000") << "txtTax"
                                << "txtTaxPerc"
                                << "15000"
                                << "10";
    // 500 of 150,000 is 0.333 %, so the box shows up to three decimals with trailing zeros
    // dropped; the tax row shows a plain 10.
    QTest::newRow("service 500") << "txtService"
                                 << "txtServicePerc"
                                 << "500"
                                 << "0.333";
}

void TestTakeAwayPayment::amountToPercentage()
{
    QFETCH(QString, field);
    QFETCH(QString, percentField);
    QFETCH(QString, amount);
    QFETCH(QString, percentage);
    openForm(storeOrder(QStringLiteral("Budi")));
    // qPrintable's pointer is valid only until the end of this statement, which is enough because
    // enter uses it right away.
    enter(qPrintable(field), amount);
    QCOMPARE(text(qPrintable(percentField)), percentage);
}

void TestTakeAwayPayment::paidInFullAndClosed_data()
{
    QTest::addColumn<bool>("printBill");
    QTest::addColumn<bool>("close");
    QTest::newRow("bill printed, order closed") << true << true;
    QTest::newRow("no bill, order left open") << false << false;
}

void TestTakeAwayPayment::paidInFullAndClosed()
{
    QFETCH(bool, printBill);
    QFETCH(bool, close);
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    enter("txtDiscPerc", QStringLiteral("10"));
    enter("txtTaxPerc", QStringLiteral("10"));
    enter("txtServicePerc", QStringLiteral("5"));
    enter("txtPaid", QStringLiteral("160000"));
    // Paid 160,000 against 157,500 shows 2,500 of change.
    QCOMPARE(amountOf("txtNetDue"), 2500.0);
    MessageBoxAnswers boxes;
    // The first box is the print question and the second the close question. Each row answers both
    // the same way.
    boxes.queue(printBill ? QMessageBox::Yes : QMessageBox::No);
    boxes.queue(close ? QMessageBox::Yes : QMessageBox::No);
    Form::press(m_form.get(), QDialogButtonBox::Save);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QVERIFY(!m_form->isVisible());
    const int sale =
        column(QStringLiteral("select id from invoice_bawa_pulang where bawa_pulang_id = %1").arg(orderId)).toInt();
    QVERIFY(sale > 0);
    const QString number = column(QStringLiteral("select no from invoice where id = (select invoice_id from "
                                                 "invoice_bawa_pulang where id = %1)")
                                      .arg(sale))
                               .toString();
    QVERIFY(number.startsWith(QLatin1String("TRP")));
    // The recorded texts are prefixed with the box's kind. The close question carries the invoice
    // number just drawn.
    QCOMPARE(boxes.texts(),
             (QStringList {"Question: Do you want to print the invoice ?",
                           QStringLiteral("Question: Do you want to close this order: %1 ?").arg(number)}));
    QCOMPARE(m_backend->jobs().size(), printBill ? 1 : 0);
    if (printBill)
        QCOMPARE(m_backend->jobs().first().documentName, QStringLiteral("Bill"));
    // A paid order that is not closed stays PAID; answering Yes to the close question makes it
    // DONE.
    QCOMPARE(orderStatus(orderId), close ? int(EntityBawaPulang::DONE) : int(EntityBawaPulang::PAID));
    const QString header =
        QStringLiteral("select %1 from invoice where id = (select invoice_id from invoice_bawa_pulang "
                       "where id = %2)");
    QCOMPARE(column(header.arg(QStringLiteral("status")).arg(sale)).toInt(), 1);
    QCOMPARE(column(header.arg(QStringLiteral("grandtotal_amount")).arg(sale)).toDouble(), 157500.0);
    QCOMPARE(column(header.arg(QStringLiteral("amount_paid_amount")).arg(sale)).toDouble(), 160000.0);
    // Owed is positive, overpaid negative: one sign wherever it is stored.
    QCOMPARE(column(header.arg(QStringLiteral("net_due_amount")).arg(sale)).toDouble(), -2500.0);
    QCOMPARE(column(header.arg(QStringLiteral("acct_code")).arg(sale)).toString(), QStringLiteral("1010"));
    QCOMPARE(column(header.arg(QStringLiteral("disc_perc")).arg(sale)).toDouble(), 10.0);
    QCOMPARE(column(header.arg(QStringLiteral("pemesan")).arg(sale)).toString(), QStringLiteral("Budi"));
    QVERIFY(column(header.arg(QStringLiteral("no")).arg(sale)).toString().startsWith(QStringLiteral("TRP")));
    // One invoice detail row per order line, so two.
    QCOMPARE(column(QStringLiteral("select count(*) from invoice_detail")).toInt(), 2);
}

void TestTakeAwayPayment::closeQuestionNamesTheNumber_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("English") << "en"
                             << "Do you want to close this order: %1 ?";
    QTest::newRow("Indonesian") << "id"
                                << "Apakah Anda ingin menutup pesanan ini: %1 ?";
}

// The question that closes a paid order names it by the number its bill
// carries, in the language shown.
void TestTakeAwayPayment::closeQuestionNamesTheNumber()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    // The translation stays loaded while shown is alive, which spans the save below.
    const ShownLanguage shown(language, QStringLiteral(KOVAR_LANGUAGES_DIR));
    QVERIFY(shown.loaded());
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    enter("txtPaid", QStringLiteral("150000"));
    MessageBoxAnswers boxes;
    // No to the print question, then Yes to the close question.
    boxes.queue(QMessageBox::No);
    boxes.queue(QMessageBox::Yes);
    Form::press(m_form.get(), QDialogButtonBox::Save);

    const QString number = column(QStringLiteral("select i.no from invoice i join invoice_bawa_pulang b on "
                                                 "b.invoice_id = i.id where b.bawa_pulang_id = %1")
                                      .arg(orderId))
                               .toString();
    QVERIFY(number.startsWith(QLatin1String("TRP")));
    QCOMPARE(boxes.count(), 2);
    // The question's %1 is filled with the invoice number read back from the database.
    QCOMPARE(boxes.last().text, question.arg(number));
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::DONE));
}

void TestTakeAwayPayment::partlyPaidOrUnpaid_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("invoiceStatus");
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("netDue");
    // 150,000 − 100,000 leaves 50,000 owed, stored positive. The invoice and order statuses
    // expected for this row differ from those of the unpaid row.
    QTest::newRow("partly paid") << "100000" << 3 << int(EntityBawaPulang::PARTIALY_PAID) << 50000.0;
    // An empty paid box means the field is never typed into, so nothing is paid and all 150,000 is
    // owed.
    QTest::newRow("unpaid") << "" << 2 << int(EntityBawaPulang::UNPAID) << 150000.0;
}

void TestTakeAwayPayment::partlyPaidOrUnpaid()
{
    QFETCH(QString, paid);
    QFETCH(int, invoiceStatus);
    QFETCH(int, status);
    QFETCH(double, netDue);
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    // For the unpaid row, leaving the field untouched keeps its initial 0.
    if (!paid.isEmpty())
        enter("txtPaid", paid);
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::No);
    Form::press(m_form.get(), QDialogButtonBox::Save);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    // No question to close an order that is not paid.
    QCOMPARE(boxes.texts(), QStringList {"Question: Do you want to print the invoice ?"});
    QCOMPARE(orderStatus(orderId), status);
    QCOMPARE(column(QStringLiteral("select status from invoice")).toInt(), invoiceStatus);
    QCOMPARE(column(QStringLiteral("select net_due_amount from invoice")).toDouble(), netDue);
}

void TestTakeAwayPayment::printPrintsWithoutAsking_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("Print clicked") << true;
    QTest::newRow("F7") << false;
}

void TestTakeAwayPayment::printPrintsWithoutAsking()
{
    QFETCH(bool, click);
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    enter("txtPaid", QStringLiteral("150000"));
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::No);
    // The Print button and F7 must behave the same way. F7 is sent to the paid box so it goes
    // through the form's shortcut.
    if (click)
        QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("btnPrint")), Qt::LeftButton);
    else
        Form::shortcut(Form::edit(m_form.get(), "txtPaid"), Qt::Key_F7);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QCOMPARE(m_backend->jobs().size(), 1);
    // Only the close question appears; Print never asks whether to print.
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Question: Do you want to close this order: ")));
    // The close question was answered No, so the fully paid order stays PAID.
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::PAID));
}

void TestTakeAwayPayment::storedInvoiceShownAgain_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("given");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("percentage");
    // The discount given as an amount stays and its percentage follows the
    // new subtotal; one given as a percentage keeps it and its amount follows.
    QTest::newRow("given as an amount") << "txtDiscount"
                                        << "10000" << 10000.0 << "5.556";
    QTest::newRow("given as a percentage") << "txtDiscPerc"
                                           << "10" << 18000.0 << "10";
}

void TestTakeAwayPayment::storedInvoiceShownAgain()
{
    QFETCH(QString, field);
    QFETCH(QString, given);
    QFETCH(double, discount);
    // The expiry is set to today so that the first opening offers the member's discount. The given
    // field then overrides it.
    QVERIFY(TestDatabase::exec(QStringLiteral("update member set expired_date = '%1' where kode = 'M1'")
                                   .arg(QDate::currentDate().toString(Qt::ISODate))));
    const int orderId = storeOrder(QStringLiteral("Budi"), QStringLiteral("M1"));
    openForm(orderId);
    enter(qPrintable(field), given);
    enter("txtPaid", QStringLiteral("100000"));
    // The account is chosen through the choice widget; typing a code into the box is refused, as
    // refusedForm shows.
    m_form->findChild<CashAccountChoice *>()->chooseByCode(QStringLiteral("1020"));
    // The only box is the print question. The 100,000 paid is not the full amount, so no close
    // question follows.
    save({QMessageBox::No});
    const QString number = column(QStringLiteral("select no from invoice")).toString();
    // A line added to the order meanwhile shows in the invoice's lines.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into bawa_pulang_detail (bawa_pulang_id, item_id, qty, status, price_each_currency, "
                       "price_each_amount, total_currency, total_amount, version) values "
                       "(%1, %2, 1, 1, '$', 30000, '$', 30000, 1)")
            .arg(orderId)
            .arg(m_teh)));
    openForm(orderId);
    QCOMPARE(text("txtKode"), number);
    QCOMPARE(text("txtCashAccount"), QStringLiteral("1020"));
    QCOMPARE(text("lblCashAccount"), QStringLiteral("Checking Account"));
    // The member's discount is not offered again.
    QCOMPARE(amountOf("txtDiscount"), discount);
    // QTEST compares with the row's percentage column directly, which is why that column is never
    // fetched.
    QTEST(text("txtDiscPerc"), "percentage");
    QCOMPARE(amountOf("txtSubTotal"), 180000.0);
    QCOMPARE(amountOf("txtGrandTotal"), 180000.0 - discount);
    // Paid minus grand total: with the 10,000 discount this is 100,000 − 170,000 = −70,000.
    QCOMPARE(amountOf("txtNetDue"), 100000.0 - (180000.0 - discount));
    // The exact grand total in whole units, for example 170000, so the second save pays in full.
    enter("txtPaid", QString::number(180000.0 - discount, 'f', 0));
    // The order is now paid in full, so the close question follows the print question; both are
    // answered No.
    save({QMessageBox::No, QMessageBox::No});
    // Saving again updates the order's one invoice under the same number instead of adding a
    // second. Its details are rebuilt to the three current lines.
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 1);
    QCOMPARE(column(QStringLiteral("select no from invoice")).toString(), number);
    QCOMPARE(column(QStringLiteral("select count(*) from invoice_detail")).toInt(), 3);
    QCOMPARE(column(QStringLiteral("select status from invoice")).toInt(), int(Invoice::Paid));
    QCOMPARE(column(QStringLiteral("select acct_code from invoice")).toString(), QStringLiteral("1020"));
    QCOMPARE(column(QStringLiteral("select discount_amount from invoice")).toDouble(), discount);
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::PAID));
}

void TestTakeAwayPayment::refusedForm_data()
{
    QTest::addColumn<QString>("guest");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("messages");
    // With no account at all, the message asks for a Cash Account.
    QTest::newRow("no account") << "Budi"
                                << "" << QStringList {"Error: Please select a Cash Accounts"};
    // A code typed over the choice is refused as not valid, even though 1020 names an existing
    // account.
    QTest::newRow("account typed over the choice")
        << "Budi"
        << "1020" << QStringList {"Error: Please select a valid Cash Accounts"};
}

void TestTakeAwayPayment::refusedForm()
{
    QFETCH(QString, guest);
    QFETCH(QString, account);
    QFETCH(QStringList, messages);
    openForm(storeOrder(guest));
    // setText bypasses the choice widget, so the box holds text the widget never chose.
    Form::edit(m_form.get(), "txtCashAccount")->setText(account);
    MessageBoxAnswers boxes;
    // Nothing is queued: the error box is recorded and dismissed by MessageBoxAnswers itself, and
    // no question follows it.
    Form::press(m_form.get(), QDialogButtonBox::Save);
    QCOMPARE(boxes.texts(), messages);
    QVERIFY(m_form->isVisible());
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 0);
}

void TestTakeAwayPayment::guestOfTheOrderIsBilled_data()
{
    QTest::addColumn<int>("length");
    // Both a 51-character and a 100-character name must reach the invoice and its link row
    // unshortened.
    QTest::newRow("51 characters") << 51;
    QTest::newRow("100 characters") << 100;
}

// The name an order keeps for its guest, its bill keeps.
void TestTakeAwayPayment::guestOfTheOrderIsBilled()
{
    QFETCH(int, length);
    // A name of the given length, all of the letter g.
    const QString guest(length, QLatin1Char('g'));
    const int orderId = storeOrder(guest);
    QVERIFY(orderId > 0);
    openForm(orderId);
    // The form shows the order's whole guest name.
    QCOMPARE(text("txtNamaPelanggan"), guest);
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::No);
    Form::press(m_form.get(), QDialogButtonBox::Save);
    QCOMPARE(boxes.texts(), QStringList {"Question: Do you want to print the invoice ?"});
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QCOMPARE(column(QStringLiteral("select pemesan from invoice")).toString(), guest);
    QCOMPARE(column(QStringLiteral("select pemesan from invoice_bawa_pulang")).toString(), guest);
}

void TestTakeAwayPayment::refusedFigures_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("paid -50,000") << "txtPaid"
                                  << "-50000"
                                  << "The amount paid must be an amount of 0 or more";
    QTest::newRow("tax of -10 %") << "txtTaxPerc"
                                  << "-10"
                                  << "The tax percentage must be a number from 0 to 100";
    QTest::newRow("discount above the subtotal") << "txtDiscount"
                                                 << "150000.01"
                                                 << "The discount cannot be more than the subtotal";
    QTest::newRow("credit as exponent")
        << "txtCredit"
        << "1e3"
        << "The other applied credit must be an amount such as 1,234.56; \"1e3\" is no amount.";
    QTest::newRow("paid finer than a cent") << "txtPaid"
                                            << "100.005"
                                            << "The amount paid must be an amount in steps of 0.01, not 100.005.";
}

// Each figure that makes no sense is refused with its message; nothing is
// stored and the order keeps its status.
void TestTakeAwayPayment::refusedFigures()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    enter(qPrintable(field), typed);
    MessageBoxAnswers boxes;
    Form::press(m_form.get(), QDialogButtonBox::Save);
    // Each refused figure raises exactly one error box, and the save stops there.
    QCOMPARE(boxes.texts(), QStringList {QStringLiteral("Error: ") + message});
    QVERIFY(m_form->isVisible());
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 0);
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::WAITING_FOR_MENU));
}

// The whole subtotal off: a bill of nothing is covered, so the order is
// paid and can be closed.
void TestTakeAwayPayment::billOfNothingIsPaid()
{
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    // 100 % of 150,000 brings the grand total to 0. The untouched paid box of 0 then covers it, so
    // the close question is asked.
    enter("txtDiscPerc", QStringLiteral("100"));
    QCOMPARE(amountOf("txtGrandTotal"), 0.0);
    MessageBoxAnswers boxes;
    boxes.queue(QMessageBox::No);
    boxes.queue(QMessageBox::Yes);
    Form::press(m_form.get(), QDialogButtonBox::Save);
    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QCOMPARE(boxes.texts().size(), 2);
    // The second box is the close question, answered Yes, which makes the order DONE.
    QVERIFY(boxes.texts().last().startsWith(QStringLiteral("Question: Do you want to close this order: ")));
    QCOMPARE(column(QStringLiteral("select status from invoice")).toInt(), int(Invoice::Paid));
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::DONE));
}

void TestTakeAwayPayment::chosenAccountStaysWhenShownAgain()
{
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    // The choice is made once. The minimize, restore, hide and show after it must not reset the
    // account to the default 1010.
    m_form->findChild<CashAccountChoice *>()->chooseByCode(QStringLiteral("1020"));
    m_form->showMinimized();
    m_form->showNormal();
    m_form->hide();
    m_form->show();
    QCOMPARE(text("txtCashAccount"), QStringLiteral("1020"));
    QCOMPARE(text("lblCashAccount"), QStringLiteral("Checking Account"));
    save({QMessageBox::No});
    QCOMPARE(column(QStringLiteral("select acct_code from invoice")).toString(), QStringLiteral("1020"));
}

void TestTakeAwayPayment::doneClosesAnOrderWithAnInvoice()
{
    // The login comes before the order is stored, unlike doneRefused, where the order is stored
    // before switching users.
    QVERIFY(loginWithSalesGrant(2) > 0);
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    // Nothing is paid, so the saved invoice leaves the order UNPAID.
    save({QMessageBox::No});
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::UNPAID));
    openForm(orderId);
    MessageBoxAnswers boxes;
    // Finish closes the order without any question and rejects the dialog, leaving the invoice as
    // the earlier save stored it.
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("btnFinish")), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_form->result(), int(QDialog::Rejected));
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::DONE));
    // Nothing of the form was saved: the invoice is still unpaid.
    QCOMPARE(column(QStringLiteral("select status from invoice")).toInt(), int(Invoice::Unpaid));
}

void TestTakeAwayPayment::doneWithoutInvoice()
{
    QVERIFY(loginWithSalesGrant(2) > 0);
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    MessageBoxAnswers boxes;
    // F8 does what Finish does. Without any invoice the order is refused with an error and stays
    // as stored.
    Form::shortcut(Form::edit(m_form.get(), "txtPaid"), Qt::Key_F8);
    QCOMPARE(boxes.texts(),
             QStringList {"Error: This order has not been paid yet. Please press the Cancel button to "
                          "cancel this order"});
    QVERIFY(m_form->isVisible());
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::WAITING_FOR_MENU));
}

void TestTakeAwayPayment::doneRefused_data()
{
    QTest::addColumn<int>("grantType");
    QTest::newRow("no grant") << 0;
    // A grant of 1 is still refused because the order belongs to another user.
    QTest::newRow("owner grant, another user's order") << 1;
}

void TestTakeAwayPayment::doneRefused()
{
    QFETCH(int, grantType);
    // The order and its invoice are the cashier's ("kasir").
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    save({QMessageBox::No});
    // The user changes only after the order and its invoice exist, so the Finish press is judged
    // for the new user.
    QVERIFY(loginWithSalesGrant(grantType) > 0);
    openForm(orderId);
    MessageBoxAnswers boxes;
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("btnFinish")), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    // The text is shown on failure so a different refusal message can be read in the log.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("You don't have access.")), qPrintable(boxes.last().text));
    QVERIFY(m_form->isVisible());
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::UNPAID));
}

void TestTakeAwayPayment::keys()
{
    openForm(storeOrder(QStringLiteral("Budi")));
    QWidget *start = Form::edit(m_form.get(), "txtCashAccount");
    start->setFocus();
    // Each shortcut is sent to a fixed widget, and the test then polls for where focus lands: F9
    // goes to the paid box and F10 to the credit box.
    Form::shortcut(start, Qt::Key_F9);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(m_form.get(), "txtPaid"), PatientWait::Ms);
    Form::shortcut(start, Qt::Key_F10);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Form::edit(m_form.get(), "txtCredit"), PatientWait::Ms);
    // F3 is sent from wherever focus is now and moves it into the menu grid named on the first
    // tab.
    Form::shortcut(QApplication::focusWidget(), Qt::Key_F3);
    auto *grid = m_form->findChild<HYXTableView *>(QStringLiteral("tbl"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), grid, PatientWait::Ms);
    // Tab leaves the grid for the description.
    QTest::keyClick(grid, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget()->objectName(), QStringLiteral("txtNotes"), PatientWait::Ms);
    // Cancel stores nothing.
    Form::press(m_form.get(), QDialogButtonBox::Cancel);
    QCOMPARE(m_form->result(), int(QDialog::Rejected));
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 0);
}

void TestTakeAwayPayment::failedSaveStaysOpen()
{
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    enter("txtPaid", QStringLiteral("150000"));
    // No running number to draw: the save fails and nothing is stored.
    QVERIFY(TestDatabase::exec(QStringLiteral("delete from keytable where key_name = 'TRP'")));
    {
        MessageBoxAnswers boxes;
        Form::press(m_form.get(), QDialogButtonBox::Save);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Error"));
        // The failure box is titled Error yet carries the Information icon.
        QCOMPARE(boxes.last().icon, QMessageBox::Information);
        QVERIFY(m_form->isVisible());
    }
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 0);
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::WAITING_FOR_MENU));
    // The row is put back with next_id 1, after which the same open form saves. The doubled quotes
    // are SQL escapes inside the format text.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) "
                       "values ('TRP', 1, 1, '''TRP''MMyy', 'Take Away Food Invoice Key', 4, 1)")));
    // Paid 150,000 in full, so both the print and close questions appear; both are answered No.
    save({QMessageBox::No, QMessageBox::No});
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 1);
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::PAID));
}

void TestTakeAwayPayment::orderChangedWhileTheFormWasOpen()
{
    const int orderId = storeOrder(QStringLiteral("Budi"));
    openForm(orderId);
    enter("txtPaid", QStringLiteral("150000"));
    // Another terminal adds a plate while the cashier's form is open.
    const int rice = m_nasi;
    QString errors;
    // The callback runs with a separate BusinessPenjualan and reports failure by returning false.
    // Any error text collected is printed with the failed check.
    QVERIFY2(SalesFixture::onOtherStation(
                 [&](BusinessPenjualan *other) {
                     std::unique_ptr<EntityBawaPulang> order(other->findOrderBawaPulang(orderId));
                     if (!order)
                         return false;
                     auto *plate = SalesFixture::addLine<EntityBawaPulangDetail>(order.get(), rice, 1, 60000);
                     // Priced in the order's currency, as the other terminal's form prices it.
                     plate->setPriceEach(new Money(plate, 60000, QString()));
                     plate->setTotal(new Money(plate, 60000, QString()));
                     // The other station's update changes the order after the cashier's form read
                     // it.
                     return other->updateOrder(order.get());
                 },
                 &errors),
             qPrintable(errors));
    {
        MessageBoxAnswers boxes;
        Form::press(m_form.get(), QDialogButtonBox::Save);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Error"));
        // The text is trimmed before comparing, so surrounding whitespace in the message does not
        // matter.
        QCOMPARE(boxes.last().text.trimmed(),
                 QStringLiteral("The order has changed since this invoice was made from it. Close the invoice and "
                                "open it again to bill the order as it is now."));
        QVERIFY(m_form->isVisible());
    }
    QCOMPARE(column(QStringLiteral("select count(*) from invoice")).toInt(), 0);
    // next_id is still 1, so the refused save drew no invoice number.
    QCOMPARE(column(QStringLiteral("select next_id from keytable where key_name = 'TRP'")).toInt(), 1);

    // Opened again, it bills the third plate too.
    openForm(orderId);
    // 150,000 + 60,000 for the added plate gives 210,000.
    QCOMPARE(amountOf("txtSubTotal"), 210000.0);
    enter("txtPaid", QStringLiteral("210000"));
    save({QMessageBox::No, QMessageBox::No});
    QCOMPARE(column(QStringLiteral("select count(*) from invoice_detail")).toInt(), 3);
    QCOMPARE(column(QStringLiteral("select grandtotal_amount from invoice")).toDouble(), 210000.0);
    QCOMPARE(orderStatus(orderId), int(EntityBawaPulang::PAID));
}

// Creates the application the widgets need and runs every private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestTakeAwayPayment)
#include "tst_takeawaypayment.moc"
