/*
 * Checks the exact receipt text that the report factory sends to the printer for dine-in,
 * fast-food and take-away bills and for the dine-in order list. Each test starts from a fresh
 * database with a cashier printer and two menu items. Sales are stored through the sales business
 * object, their timestamps are pinned, and the test then compares the captured job bytes or single
 * lines against text rebuilt from the helpers below. Other tests change the printer config (name,
 * copies, cutter, paper width, notes) or the language, and check the message boxes caught by
 * MessageBoxAnswers, the log, and the control-character filtering.
 */
#include "appcontext.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entitybawapulang.h"
#include "entityinvoicebawapulang.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entitymember.h"
#include "hyxlogger.h"
#include "invoice.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "messageboxanswers.h"
#include "money.h"
#include "printingfixture.h"
#include "salesfixture.h"
#include "testdatabase.h"
#include "businessitem.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The bills of the three kinds of sale and the dine-in order list, printed
// through the report factory from sales stored by the sales business
// object, caught byte for byte in place of the spooler.
class TestBills : public QObject
{
    Q_OBJECT

private slots:
    // Registers the printing modules once for the whole run; init and cleanup then run around
    // every test.
    void initTestCase();
    void init();
    void cleanup();

    void dineInBill();
    void orderList();
    void emptyOrderList();
    void counterBills_data();
    void counterBills();
    void changeOrShortfall_data();
    void changeOrShortfall();
    void billsAreNotLoggedButFailuresAre();
    void dollarBillShowsCents();
    void controlCharactersAreNotPrinted_data();
    void controlCharactersAreNotPrinted();
    void copiesAndCutter_data();
    void copiesAndCutter();
    void printerThatCannotOpen_data();
    void printerThatCannotOpen();
    void failedCopyFailsThePrint();
    void nothingToPrintWith_data();
    void nothingToPrintWith();
    void changedPrinterAppliesToTheNextPrint();
    void narrowPaperAndBlankLines();
    void labelsInIndonesian_data();
    void labelsInIndonesian();

private:
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    static KovarReportFactory *factory() { return KovarReportFactory::instance(); }
    // A stored dine-in order on "A1" for member "M1" and guest "Budi" of
    // the two items, and its invoice of them paid with the amount; the
    // invoice's id.
    int storeDineInSale(int amountPaid);
    // Stores a fast-food sale of the two items paid with 50,000 and returns its id, or -1 if the
    // insert fails; withMember decides whether the sale itself carries member M1.
    int storeFastFood(bool withMember);
    // Stores a dine-in-free take-away order, then a sale linked to it by the order's id, paid with
    // 50,000; returns the sale's id or -1.
    int storeTakeAway(bool withMember);
    // The invoice number that the sales object stored on an invoice header row.
    static QString invoiceNo(int invoiceHeaderId);
    // Pins createdTime on every invoice and dine-in order row so that the printed Date lines are
    // fixed.
    static void fixCreatedTime();
    // The job's bytes as UTF-8 text; a job index out of range gives a default Job instead of
    // asserting.
    static QString bytesOf(const CapturePrintBackend &backend, int job = 0);

    // A new capture backend per test, freed in cleanup, so jobs() holds only the current test's
    // prints.
    std::unique_ptr<CapturePrintBackend> m_backend;
    // Ids of the two menu items stored in init, used as the item lines of every sale.
    int m_nasi = 0;
    int m_jeruk = 0;
};

namespace {

// The printer that init registers with the capture backend and stores as the cashier printer.
const QString Cashier = QStringLiteral("POS-80");
const QDate Day(2024, 5, 10);

// Pads text with the given blanks; the callers choose them so that each line is 40 wide, e.g.
// "Warung Kovar" is 12 chars, so 14 + 12 + 14 = 40.
QString centred(const QString &text, int before, int after)
{
    return QString(before, QLatin1Char(' ')) + text + QString(after, QLatin1Char(' '));
}

QString total(const QString &label, const QString &value)
{
    return label.leftJustified(13) + QStringLiteral(" :") + value.rightJustified(25) + QLatin1Char('\n');
}

// Forty dashes, the full bill width that the centred and total lines fill.
const QString Separator = QString(40, QLatin1Char('-')) + QLatin1Char('\n');

// The three centred company lines and a blank line; the second line is 11 chars, padded 14 and 15,
// and the phone line is 15 chars, padded 12 and 13.
QString header()
{
    return centred(QStringLiteral("Warung Kovar"), 14, 14) + QLatin1Char('\n')
        + centred(QStringLiteral("Jl. Mawar 1"), 14, 15) + QLatin1Char('\n')
        + centred(QStringLiteral("Telp : 0361-555"), 12, 13) + QStringLiteral("\n\n");
}

// The two item lines of every sale here: two plates of the long-named
// fried rice (cut to 15) and one orange juice, at 10,000 each.
QString itemLines()
{
    // Column widths 15, 5, 6 and 8 with 2-blank gaps: 15+2+5+2+6+2+8 = 40. The name is passed
    // already cut, since leftJustified does not cut.
    const QString gap(2, QLatin1Char(' '));
    const auto line = [&gap](const QString &name, const QString &qty, const QString &price, const QString &total) {
        return name.leftJustified(15) + gap + qty.rightJustified(5) + gap + price.rightJustified(6) + gap
            + total.rightJustified(8) + QLatin1Char('\n');
    };
    return line(QStringLiteral("Nasi Goreng Spe"), QStringLiteral("2"), QStringLiteral("10,000"),
                QStringLiteral("20,000"))
        + line(QStringLiteral("Es Jeruk"), QStringLiteral("1"), QStringLiteral("10,000"), QStringLiteral("10,000"));
}

// A line of the order list: number, code, name and quantity, two blanks
// apart and after.
QString orderLine(const QString &number, const QString &kode, const QString &name, const QString &qty)
{
    // Widths 3, 5, 18 and 6, each followed by 2 blanks: 3+2+5+2+18+2+6+2 = 40.
    const QString gap(2, QLatin1Char(' '));
    return number.rightJustified(3) + gap + kode.leftJustified(5) + gap + name.leftJustified(18) + gap
        + qty.rightJustified(6) + gap + QLatin1Char('\n');
}

// Sets both payment amounts in Rp, owned by the header, before calculateNetDue, so the net due is
// derived from the new values.
void setPaid(Invoice *header, int amountPaid, int otherPayment)
{
    header->setAmountPaid(new Money(header, amountPaid, QStringLiteral("Rp")));
    header->setOtherPayment(new Money(header, otherPayment, QStringLiteral("Rp")));
    header->calculateNetDue();
}

}

void TestBills::initTestCase()
{
    PrintingFixture::registerModules();
}

void TestBills::init()
{
    // Each test gets a new database, tables, cashier printer row and menu items, so ids and
    // invoice numbers do not carry over between tests.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    QVERIFY(PrintingFixture::storeCashier(Cashier));
    m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng Spesial Kampung"));
    m_jeruk = SalesFixture::storeMenuItem(QStringLiteral("ESJ"), QStringLiteral("Es Jeruk"), QStringLiteral("DR"));
    QVERIFY(m_nasi > 0 && m_jeruk > 0);
    m_backend = std::make_unique<CapturePrintBackend>();
    m_backend->addPrinter(Cashier);
    // Drops errors left by an earlier test so that errorString in a failure message belongs to
    // this test.
    sales()->clearErrors();
}

void TestBills::cleanup()
{
    // Frees the backend first, then clears the context's memory, and only then drops the database
    // the test used.
    m_backend.reset();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestBills::storeDineInSale(int amountPaid)
{
    // The order holds only the fried rice; the invoice later adds the orange juice, and the bill
    // prints the invoice's lines.
    std::unique_ptr<EntityMakanDitempat> order = SalesFixture::newOrder(QStringLiteral("A1"), Day, {{m_nasi, 2}});
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), order.get());
    order->setMember(member);
    order->setPemesan(QStringLiteral("Budi"));
    // The order must be stored first, because the invoice is built with the order's new id.
    if (!sales()->insertNewOrder(order.get()))
        return -1;
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(order->getId(), Day, {{m_nasi, 2}, {m_jeruk, 1}});
    setPaid(sale->getInvoice(), amountPaid, 0);
    // Returns the dine-in sale's id, not the invoice header's id; dineInBill looks the header up
    // separately.
    return sales()->insertInvoice(sale.get()) ? sale->getId() : -1;
}

int TestBills::storeFastFood(bool withMember)
{
    EntityInvoiceFastFood sale;
    SalesFixture::fillSale(&sale, Day, {{m_nasi, 2}, {m_jeruk, 1}});
    setPaid(sale.getInvoice(), 50000, 0);
    sale.setPemesan(QStringLiteral("Budi"));
    // The header names a member too; the bill shows the sale's own.
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), &sale);
    sale.getInvoice()->setMember(member);
    if (withMember)
        sale.setMember(member);
    return sales()->insertInvoice(&sale) ? sale.getId() : -1;
}

int TestBills::storeTakeAway(bool withMember)
{
    std::unique_ptr<EntityBawaPulang> order =
        SalesFixture::newTakeAwayOrder(Day, {{m_nasi, 2}}, QStringLiteral("Budi"));
    if (!sales()->insertNewOrder(order.get()))
        return -1;
    EntityInvoiceBawaPulang sale;
    SalesFixture::fillSale(&sale, Day, {{m_nasi, 2}, {m_jeruk, 1}});
    setPaid(sale.getInvoice(), 50000, 0);
    sale.setPemesan(QStringLiteral("Budi"));
    // A separate take-away object carrying only the stored order's id links the sale to that
    // order.
    auto *stored = new EntityBawaPulang(&sale);
    stored->setId(order->getId());
    sale.setBawaPulang(stored);
    auto *member = SalesFixture::stubOf<EntityMember>(QStringLiteral("member"), QStringLiteral("M1"), &sale);
    sale.getInvoice()->setMember(member);
    if (withMember)
        sale.setMember(member);
    return sales()->insertInvoice(&sale) ? sale.getId() : -1;
}

QString TestBills::invoiceNo(int invoiceHeaderId)
{
    // The id is an int formatted into the query, so no quoting is involved.
    return TestDatabase::scalar(QStringLiteral("select no from invoice where id = %1").arg(invoiceHeaderId)).toString();
}

void TestBills::fixCreatedTime()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("update invoice set createdTime = '2024-05-10 12:34:56'")));
    QVERIFY(TestDatabase::exec(QStringLiteral("update makan_ditempat set createdTime = '2024-05-10 11:00:05'")));
}

QString TestBills::bytesOf(const CapturePrintBackend &backend, int job)
{
    return QString::fromUtf8(backend.jobs().value(job).data);
}

void TestBills::dineInBill()
{
    const int id = storeDineInSale(50000);
    QVERIFY(id > 0);
    fixCreatedTime();
    // storeDineInSale gives the dine-in row's id; the invoice number is on the header row it
    // points to.
    const int headerId =
        TestDatabase::scalar(QStringLiteral("select invoice_id from invoice_makan_ditempat where id = %1").arg(id))
            .toInt();
    // Created before printing so that any message box raised during the print is caught and
    // counted.
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printBillMakanDitempat(id));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_backend->jobs().size(), 1);
    const CapturePrintBackend::Job job = m_backend->jobs().first();
    QCOMPARE(job.printer, Cashier);
    QCOMPARE(job.documentName, QStringLiteral("Bill"));
    QCOMPARE(job.dataType, QStringLiteral("RAW"));
    QVERIFY(job.finished);
    // Sub total is 20,000 + 10,000 = 30,000; with no tax, discount or service the grand total is
    // 30,000, and paying 50,000 leaves 20,000 change. The expected text shows A1's table printed
    // as Garden.
    const QString expected = header() + QStringLiteral("No.    : ") + invoiceNo(headerId) + QLatin1Char('\n')
        + QStringLiteral("Cashier: kasir\n"
                         "Member : M1 Member One\n"
                         "Guest  : Budi\n"
                         "Table  : Garden\n"
                         "Date   : 10-05-2024 12:34:56\n")
        + Separator + itemLines() + Separator + total(QStringLiteral("Sub total"), QStringLiteral("30,000"))
        + total(QStringLiteral("Tax"), QStringLiteral("0")) + total(QStringLiteral("Discount"), QStringLiteral("0"))
        + total(QStringLiteral("Services"), QStringLiteral("0")) + Separator
        + total(QStringLiteral("Grand Total"), QStringLiteral("30,000"))
        + total(QStringLiteral("Amount Paid"), QStringLiteral("50,000"))
        + total(QStringLiteral("Credit"), QStringLiteral("0"))
        + total(QStringLiteral("Change "), QStringLiteral("20,000")) + Separator
        + centred(QStringLiteral("Thank you"), 15, 16);
    QCOMPARE(bytesOf(*m_backend), expected);
    // Dine-in invoice numbers carry the TRD prefix; counterBills expects TRF for fast food and TRP
    // for take away.
    QVERIFY(invoiceNo(headerId).startsWith(QStringLiteral("TRD")));
}

void TestBills::orderList()
{
    // A code and name longer than the columns, and a quantity wider than 6 digits, to show how
    // each column is cut.
    const int lemon =
        SalesFixture::storeMenuItem(QStringLiteral("LEMONTEA"), QStringLiteral("Lemon Tea Dingin Tanpa Gula"));
    std::unique_ptr<EntityMakanDitempat> order =
        SalesFixture::newOrder(QStringLiteral("B2"), Day, {{m_nasi, 2}, {m_jeruk, 1}, {lemon, 1234567}});
    QVERIFY(sales()->insertNewOrder(order.get()));
    fixCreatedTime();
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMakanDitempat(order->getId()));
    QCOMPARE(m_backend->jobs().size(), 1);
    // The order list is a separate document named Menu, not Bill.
    QCOMPARE(m_backend->jobs().first().documentName, QStringLiteral("Menu"));
    // Codes cut to 5, names to 18, quantities to their first 6 digits; the
    // total adds the whole quantities.
    const QString expected = header()
        + QStringLiteral("Table  : Terrace\n"
                         "Date   : 10-05-2024 11:00:05\n")
        + Separator
        + orderLine(QStringLiteral("1"), QStringLiteral("NSG"), QStringLiteral("Nasi Goreng Spesia"),
                    QStringLiteral("2"))
        + orderLine(QStringLiteral("2"), QStringLiteral("ESJ"), QStringLiteral("Es Jeruk"), QStringLiteral("1"))
        + orderLine(QStringLiteral("3"), QStringLiteral("LEMON"), QStringLiteral("Lemon Tea Dingin T"),
                    QStringLiteral("123456"))
        + Separator + QStringLiteral("Total").leftJustified(30) + QStringLiteral(" :1234570  \n");
    // The total is 2 + 1 + 1234567 = 1234570, which is 7 digits and overflows its 6-wide column,
    // so that line is 41 chars rather than 40.
    QCOMPARE(bytesOf(*m_backend), expected);
    QCOMPARE(boxes.count(), 0);
}

void TestBills::emptyOrderList()
{
    // With no items, the two separators sit next to each other and the total 0 fills the 6-wide
    // column.
    std::unique_ptr<EntityMakanDitempat> order = SalesFixture::newOrder(QStringLiteral("A1"), Day, {});
    QVERIFY(sales()->insertNewOrder(order.get()));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printMakanDitempat(order->getId()));
    const QString text = bytesOf(*m_backend);
    QVERIFY2(text.endsWith(Separator + Separator + QStringLiteral("Total").leftJustified(30)
                           + QStringLiteral(" :     0  \n")),
             qPrintable(text));
}

void TestBills::counterBills_data()
{
    // Four rows covering each counter kind, with and without a member on the sale itself.
    QTest::addColumn<bool>("takeAway");
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<QStringList>("totalLabels");
    // Both bills word their totals in the language shown (English here).
    const QStringList english = {"Sub total", "Tax", "Discount", "Services", "Grand Total", "Amount Paid", "Credit"};
    QTest::newRow("fast food, member") << false << true << english;
    QTest::newRow("fast food, no member of its own") << false << false << english;
    QTest::newRow("take away, member") << true << true << english;
    QTest::newRow("take away, no member of its own") << true << false << english;
}

void TestBills::counterBills()
{
    QFETCH(bool, takeAway);
    QFETCH(bool, withMember);
    QFETCH(QStringList, totalLabels);
    // Both kinds share the item lines and the 50,000 payment, so only the number, the member line
    // and the print call differ.
    const int id = takeAway ? storeTakeAway(withMember) : storeFastFood(withMember);
    QVERIFY2(id > 0, qPrintable(sales()->errorString()));
    fixCreatedTime();
    // Only one invoice exists in the fresh database, so no id filter is needed.
    const QString number = TestDatabase::scalar(QStringLiteral("select no from invoice")).toString();
    QVERIFY(number.startsWith(takeAway ? QStringLiteral("TRP") : QStringLiteral("TRF")));
    MessageBoxAnswers boxes;
    QVERIFY(takeAway ? factory()->printBillBawaPulang(id) : factory()->printBillFastFood(id));
    QCOMPARE(m_backend->jobs().size(), 1);
    QCOMPARE(m_backend->jobs().first().documentName, QStringLiteral("Bill"));
    const QString expected = header() + QStringLiteral("No.    : ") + number + QLatin1Char('\n')
        + QStringLiteral("Cashier: kasir\n") + QStringLiteral("Member : ")
        + (withMember ? QStringLiteral("M1 Member One") : QStringLiteral("-"))
        + QStringLiteral("\nGuest  : Budi\n"
                         "Date   : 10-05-2024 12:34:56\n")
        + Separator + itemLines() + Separator + total(totalLabels[0], QStringLiteral("30,000"))
        + total(totalLabels[1], QStringLiteral("0")) + total(totalLabels[2], QStringLiteral("0"))
        + total(totalLabels[3], QStringLiteral("0")) + Separator + total(totalLabels[4], QStringLiteral("30,000"))
        + total(totalLabels[5], QStringLiteral("50,000")) + total(totalLabels[6], QStringLiteral("0"))
        + total(QStringLiteral("Change "), QStringLiteral("20,000")) + Separator
        + centred(QStringLiteral("Thank you"), 15, 16);
    QCOMPARE(bytesOf(*m_backend), expected);
    QCOMPARE(boxes.count(), 0);
}

void TestBills::changeOrShortfall_data()
{
    // The grand total is always 30,000, so each amount paid picks either the change line or the
    // shortfall line.
    QTest::addColumn<int>("amountPaid");
    QTest::addColumn<QString>("changeLine");
    QTest::newRow("exact") << 30000 << total(QStringLiteral("Change "), QStringLiteral("0"));
    QTest::newRow("change") << 31500 << total(QStringLiteral("Change "), QStringLiteral("1,500"));
    // Paying 25,000 against 30,000 prints a "Less" line with 5,000, not -5,000.
    QTest::newRow("shortfall, as a positive amount")
        << 25000 << total(QStringLiteral("Less "), QStringLiteral("5,000"));
}

void TestBills::changeOrShortfall()
{
    QFETCH(int, amountPaid);
    QFETCH(QString, changeLine);
    const int id = storeDineInSale(amountPaid);
    QVERIFY(id > 0);
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printBillMakanDitempat(id));
    const QString text = bytesOf(*m_backend);
    // Only the totals block is checked, so the run does not depend on the unpinned creation time.
    QVERIFY2(text.contains(Separator + total(QStringLiteral("Grand Total"), QStringLiteral("30,000"))),
             qPrintable(text));
    QVERIFY2(text.contains(total(QStringLiteral("Credit"), QStringLiteral("0")) + changeLine + Separator),
             qPrintable(text));
}

void TestBills::billsAreNotLoggedButFailuresAre()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    HYXLogger *before = AppContext::instance()->getLogger();
    // A logger writing into a temporary directory replaces the context's logger for this test
    // only.
    auto *logger = new HYXLogger(AppContext::instance(), dir.filePath(QStringLiteral("kovar.log")));
    AppContext::instance()->setLogger(logger);
    const int fastFood = storeFastFood(true);
    const int takeAway = storeTakeAway(true);
    QVERIFY(fastFood > 0 && takeAway > 0);
    MessageBoxAnswers boxes;
    // These two prints succeed and must leave nothing in the log.
    QVERIFY(factory()->printBillFastFood(fastFood));
    QVERIFY(factory()->printBillBawaPulang(takeAway));
    // Each bill whose printer cannot be opened leaves one line.
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("printer_name"),
                                            QStringLiteral("Gone")));
    // Printing to a printer name the backend does not know fails, and each failure should write
    // one log line.
    QVERIFY(!factory()->printBillFastFood(fastFood));
    QVERIFY(!factory()->printBillBawaPulang(takeAway));
    // The previous logger is put back before this one is deleted, so the context never holds the
    // deleted logger.
    AppContext::instance()->setLogger(before);
    delete logger;

    QFile file(dir.filePath(QStringLiteral("kovar.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // No bill content, totals label or item name may reach the log.
    QVERIFY2(!log.contains(QStringLiteral("Amount Paid")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("Nasi Goreng")), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("Printing \"Bill\" on the printer \"Gone\" failed: No printer has this name.")),
             2);
    // Exactly two newlines means the log holds only the two failure lines.
    QCOMPARE(log.count(QLatin1Char('\n')), 2);
}

void TestBills::dollarBillShowsCents()
{
    // Two plates at $8.50, paid with $20.
    EntityInvoiceFastFood sale;
    SalesFixture::fillSale(&sale, Day, {{m_nasi, 2}});
    // Each amount is a new USD Money owned by the object it is set on.
    const auto dollars = [](QObject *owner, double amount) { return new Money(owner, amount, QStringLiteral("USD")); };
    // fillSale gives prices in Rp; every detail line is overwritten with dollar amounts of 8.50
    // each and 17.00 in total.
    for (EntityInvoiceDetail *line : sale.getDetails()) {
        line->setPriceEach(dollars(line, 8.5));
        line->setTotal(dollars(line, 17.0));
    }
    Invoice *header = sale.getInvoice();
    header->setSubtotal(dollars(header, 17.0));
    header->setGrandTotal(dollars(header, 17.0));
    header->setAmountPaid(dollars(header, 20.0));
    // Sets the remaining header amounts to 0 USD through member-function pointers, so no Rp amount
    // is left on the header.
    for (auto set : {&Invoice::setDiscount, &Invoice::setTax, &Invoice::setOtherPayment, &Invoice::setService})
        (header->*set)(dollars(header, 0.0));
    // Recomputed after all amounts are in dollars: paying 20.00 against 17.00 leaves 3.00 change.
    header->calculateNetDue();
    sale.setPemesan(QStringLiteral("Budi"));
    QVERIFY2(sales()->insertInvoice(&sale), qPrintable(sales()->errorString()));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printBillFastFood(sale.getId()));
    const QStringList lines = bytesOf(*m_backend).split(QLatin1Char('\n'));
    const QString gap(2, QLatin1Char(' '));
    // USD amounts print with two decimals, so 8.5 becomes "8.50" and 0 becomes "0.00"; chopped(1)
    // removes the newline that split already removed.
    const QStringList expected = {QStringLiteral("Nasi Goreng Spe") + gap + QStringLiteral("2").rightJustified(5) + gap
                                      + QStringLiteral("8.50").rightJustified(6) + gap
                                      + QStringLiteral("17.00").rightJustified(8),
                                  total(QStringLiteral("Sub total"), QStringLiteral("17.00")).chopped(1),
                                  total(QStringLiteral("Tax"), QStringLiteral("0.00")).chopped(1),
                                  total(QStringLiteral("Grand Total"), QStringLiteral("17.00")).chopped(1),
                                  total(QStringLiteral("Amount Paid"), QStringLiteral("20.00")).chopped(1),
                                  total(QStringLiteral("Change "), QStringLiteral("3.00")).chopped(1)};
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" in\n") + lines.join(QLatin1Char('\n'))));
}

void TestBills::controlCharactersAreNotPrinted_data()
{
    // One row for each printed text field that can be set from the database or from config.
    QTest::addColumn<QString>("field");
    QTest::newRow("guest") << "guest";
    QTest::newRow("item name") << "item name";
    QTest::newRow("member") << "member";
    QTest::newRow("table") << "table";
    QTest::newRow("restaurant's name") << "company name";
    QTest::newRow("restaurant's address") << "company address";
    QTest::newRow("restaurant's phone") << "company phone";
    QTest::newRow("notes of the bill") << "notes";
}

void TestBills::controlCharactersAreNotPrinted()
{
    QFETCH(QString, field);
    const int id = storeDineInSale(50000);
    QVERIFY(id > 0);
    // Open the drawer, cut, reset, a line of its own, a C1 control.
    const QString hostile = QStringLiteral("\x1bp0\x19\xfa\x1dVB1\x1b@\r\nTOTAL\u0085");
    // Each character below 0x20, or from 0x7f to 0x9f, becomes one blank. This covers the C0
    // controls, DEL, and the C1 controls such as U+0085, so the length of the text stays the same.
    QString blanked = hostile;
    for (QChar &c : blanked) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            c = QLatin1Char(' ');
    }
    // Maps each row to the table and column it overwrites; notes is not listed because it goes
    // through the config instead.
    const QMap<QString, QPair<QString, QString>> columns =
        {{QStringLiteral("guest"), {QStringLiteral("makan_ditempat"), QStringLiteral("pemesan")}},
         {QStringLiteral("item name"), {QStringLiteral("item"), QStringLiteral("nama")}},
         {QStringLiteral("member"), {QStringLiteral("member"), QStringLiteral("nama")}},
         {QStringLiteral("table"), {QStringLiteral("meja"), QStringLiteral("nama")}},
         {QStringLiteral("company name"), {QStringLiteral("data_perusahaan"), QStringLiteral("nama_perusahaan")}},
         {QStringLiteral("company address"), {QStringLiteral("data_perusahaan"), QStringLiteral("alamat")}},
         {QStringLiteral("company phone"), {QStringLiteral("data_perusahaan"), QStringLiteral("phone")}}};
    const auto store = [&](const QString &value) {
        if (field == QLatin1String("notes"))
            return PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("notes"), value);
        // Table and column come from the list above; the value is bound.
        QSqlQuery query;
        query.prepare(
            QStringLiteral("update %1 set %2 = ?").arg(columns.value(field).first, columns.value(field).second));
        query.addBindValue(value);
        return query.exec();
    };
    MessageBoxAnswers boxes;
    // Prints once with the raw controls in the field, then once with the blanked copy; equal bytes
    // show that each control was printed as a blank.
    QVERIFY(store(hostile));
    QVERIFY(factory()->printBillMakanDitempat(id));
    QVERIFY(store(blanked));
    QVERIFY(factory()->printBillMakanDitempat(id));
    QCOMPARE(m_backend->jobs().size(), 2);
    const QByteArray data = m_backend->jobs().first().data;
    // Printed as the same text with blanks in place of the controls.
    QCOMPARE(data, m_backend->jobs().last().data);
    // Every byte must be printable or a newline. Bytes of UTF-8 sequences are at least 0x80 and
    // pass, so the regular expression checks the decoded text for C1 controls.
    for (const char byte : data)
        QVERIFY2(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n', qPrintable(QString::number(byte)));
    QVERIFY(!QString::fromUtf8(data).contains(QRegularExpression(QStringLiteral("[\\x{80}-\\x{9f}]"))));
    QCOMPARE(boxes.count(), 0);
}

void TestBills::copiesAndCutter_data()
{
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("autoCutter");
    QTest::addColumn<int>("expectedCopies");
    QTest::addColumn<bool>("cuts");
    // Only the exact "Yes" turns the cutter on; a copy count of "0" or non-numeric text gives no
    // copies and therefore no cut.
    QTest::newRow("two copies, cut after each") << "2"
                                                << "Yes" << 2 << true;
    QTest::newRow("lower-case yes does not cut") << "2"
                                                 << "yes" << 2 << false;
    QTest::newRow("no copies: an empty document") << "0"
                                                  << "Yes" << 0 << false;
    QTest::newRow("copies not a number") << "dua"
                                         << "Yes" << 0 << false;
}

void TestBills::copiesAndCutter()
{
    QFETCH(QString, copies);
    QFETCH(QString, autoCutter);
    QFETCH(int, expectedCopies);
    QFETCH(bool, cuts);
    const int id = storeDineInSale(30000);
    QVERIFY(id > 0);
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("no_of_copy"), copies));
    QVERIFY(
        PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("auto_cutter"), autoCutter));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printBillMakanDitempat(id));
    QCOMPARE(m_backend->jobs().size(), 1);
    const CapturePrintBackend::Job job = m_backend->jobs().first();
    // The cashier printer's type "ESC/POS" cuts with GS V 66 0.
    const QByteArray cut = cuts ? QByteArray("\x1d\x56\x42\x00", 4) : QByteArray();
    // The expected count is one write per copy plus one per cut, e.g. 2 copies with cutting gives
    // 4 writes.
    QCOMPARE(job.writes, expectedCopies * (cuts ? 2 : 1));
    if (expectedCopies > 0) {
        // All copies are the same length, so the first size / copies bytes are one copy, e.g. half
        // of the data for 2 copies.
        const QByteArray copy = job.data.left(job.data.size() / expectedCopies);
        QVERIFY(copy.endsWith(QByteArray("Thank you") + QByteArray(16, ' ') + cut));
        QCOMPARE(job.data, copy.repeated(expectedCopies));
    } else {
        // With zero copies a job is still created, but nothing is written into it.
        QVERIFY(job.data.isEmpty());
    }
}

void TestBills::printerThatCannotOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dine-in bill") << "dine-in";
    QTest::newRow("order list") << "order list";
    QTest::newRow("fast-food bill") << "fast food";
    QTest::newRow("take-away bill") << "take away";
}

void TestBills::printerThatCannotOpen()
{
    QFETCH(QString, kind);
    // A name the backend does not know, so opening the printer fails before any job exists.
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("printer_name"),
                                            QStringLiteral("Kasir Lantai 2")));
    MessageBoxAnswers boxes;
    bool printed = true;
    if (kind == QLatin1String("dine-in")) {
        // The sale is stored inside the call, so it is saved before the print fails.
        printed = factory()->printBillMakanDitempat(storeDineInSale(30000));
    } else if (kind == QLatin1String("order list")) {
        const int orderId = SalesFixture::storeOrder(QStringLiteral("B2"), Day, {{m_nasi, 1}});
        printed = factory()->printMakanDitempat(orderId);
    } else if (kind == QLatin1String("fast food")) {
        printed = factory()->printBillFastFood(storeFastFood(false));
    } else {
        printed = factory()->printBillBawaPulang(storeTakeAway(false));
    }
    QVERIFY(!printed);
    QVERIFY(m_backend->jobs().isEmpty());
    // What the print system said, that the record is safe, and the offer to
    // print again.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    // The box joins the opening error, the backend's message, whether an order or a sale was
    // saved, and the retry offer, one per line.
    QCOMPARE(boxes.last().text,
             QStringLiteral("Error Opening Printer:Kasir Lantai 2\n"
                            "No printer has this name.\n")
                 + (kind == QLatin1String("order list") ? QStringLiteral("The order was saved.\n")
                                                        : QStringLiteral("The sale was saved.\n"))
                 + QStringLiteral("Press Retry to print it again."));
    QCOMPARE(boxes.last().buttons, QMessageBox::Retry | QMessageBox::Ok);
}

void TestBills::failedCopyFailsThePrint()
{
    const int id = storeDineInSale(30000);
    QVERIFY(id > 0);
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("no_of_copy"),
                                            QStringLiteral("3")));
    // Only the listed write fails; the other writes still succeed.
    m_backend->failWrites({2}, QStringLiteral("The printer is out of paper."));
    MessageBoxAnswers boxes;
    QVERIFY(!factory()->printBillMakanDitempat(id));
    // The copies after the failed one were still sent.
    const CapturePrintBackend::Job job = m_backend->jobs().first();
    // All three copies are written and the job is finished, yet the print reports failure and one
    // box shows the backend's message.
    QCOMPARE(job.writes, 3);
    QVERIFY(job.finished);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("\nThe printer is out of paper.\n")),
             qPrintable(boxes.last().text));
}

void TestBills::nothingToPrintWith_data()
{
    QTest::addColumn<bool>("withCashierRow");
    QTest::addColumn<QString>("text");
    QTest::newRow("no cashier printer") << false << "No cashier printer is configured.";
    QTest::newRow("unknown invoice") << true << "The sale or order to print was not found.";
}

void TestBills::nothingToPrintWith()
{
    QFETCH(bool, withCashierRow);
    QFETCH(QString, text);
    if (!withCashierRow)
        QVERIFY(TestDatabase::exec(QStringLiteral("delete from appconfig where appkey = 'cashier_printer'")));
    const int id = storeDineInSale(30000);
    QVERIFY(id > 0);
    MessageBoxAnswers boxes;
    // With the row present, id + 1000 and order 999 do not exist in the fresh database; without
    // it, the real ids are used.
    QVERIFY(!factory()->printBillMakanDitempat(withCashierRow ? id + 1000 : id));
    QVERIFY(!factory()->printMakanDitempat(withCashierRow ? 999 : 1));
    QVERIFY(m_backend->jobs().isEmpty());
    // One box per failed call; both calls show the same text, and the last one is checked.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Error"));
    QCOMPARE(boxes.last().text, text);
}

void TestBills::changedPrinterAppliesToTheNextPrint()
{
    const int id = storeDineInSale(30000);
    QVERIFY(id > 0);
    m_backend->addPrinter(QStringLiteral("POS-58"));
    MessageBoxAnswers boxes;
    // The printer is looked up again on each print, so the config change takes effect at once with
    // the same bytes.
    QVERIFY(factory()->printBillMakanDitempat(id));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("printer_name"),
                                            QStringLiteral("POS-58")));
    QVERIFY(factory()->printBillMakanDitempat(id));
    QCOMPARE(m_backend->jobs().size(), 2);
    QCOMPARE(m_backend->jobs().at(0).printer, Cashier);
    QCOMPARE(m_backend->jobs().at(1).printer, QStringLiteral("POS-58"));
    QCOMPARE(m_backend->jobs().at(0).data, m_backend->jobs().at(1).data);
}

void TestBills::narrowPaperAndBlankLines()
{
    const int id = storeDineInSale(30000);
    QVERIFY(id > 0);
    // This paper value leaves the receipt without a width, so the header lines are not centred and
    // the separators print as empty lines.
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("column_paper"),
                                            QStringLiteral("lebar")));
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("no_of_blank_lines"),
                                            QStringLiteral("3")));
    // Emptying the notes takes away the closing line, so after the change line only the empty
    // separator and the three blank lines follow.
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("notes"), QString()));
    MessageBoxAnswers boxes;
    QVERIFY(factory()->printBillMakanDitempat(id));
    const QString text = bytesOf(*m_backend);
    // No width: bare separators and uncentred header lines; the item and
    // total lines keep their own widths; the blank lines close the bill.
    QVERIFY2(text.startsWith(QStringLiteral("Warung Kovar\nJl. Mawar 1\nTelp : 0361-555\n\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\n\n") + itemLines() + QStringLiteral("\n")), qPrintable(text));
    QVERIFY2(text.endsWith(total(QStringLiteral("Change "), QStringLiteral("0")) + QStringLiteral("\n\n\n\n")),
             qPrintable(text));
}

void TestBills::labelsInIndonesian_data()
{
    QTest::addColumn<bool>("takeAway");
    QTest::addColumn<QStringList>("lines");
    // Both counter bills print every label in the language shown.
    const QStringList indonesian = {"Kasir  : kasir",
                                    "Anggota: -",
                                    total("Subtotal", "30,000").chopped(1),
                                    total("Pajak", "0").chopped(1),
                                    total("Layanan", "0").chopped(1),
                                    total("Total Akhir", "30,000").chopped(1),
                                    total("Dibayar", "50,000").chopped(1),
                                    total("Kembalian ", "20,000").chopped(1)};
    QTest::newRow("fast food") << false << indonesian;
    QTest::newRow("take away") << true << indonesian;
}

void TestBills::labelsInIndonesian()
{
    QFETCH(bool, takeAway);
    QFETCH(QStringList, lines);
    QTranslator indonesian;
    // The translator is installed for the whole process, so it affects every string the factory
    // translates.
    QVERIFY(indonesian.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&indonesian));
    const int id = takeAway ? storeTakeAway(false) : storeFastFood(false);
    MessageBoxAnswers boxes;
    const bool printed = takeAway ? factory()->printBillBawaPulang(id) : factory()->printBillFastFood(id);
    // A second print to an unknown printer fails, so the error box text can be checked in
    // translation too.
    QVERIFY(PrintingFixture::setConfigValue(QStringLiteral("cashier_printer"), QStringLiteral("printer_name"),
                                            QStringLiteral("Gone")));
    const bool failed = !(takeAway ? factory()->printBillBawaPulang(id) : factory()->printBillFastFood(id));
    // Removed before any check, so a failing check cannot leave later tests running translated.
    QCoreApplication::removeTranslator(&indonesian);
    QVERIFY(printed && failed);
    const QStringList printedLines = bytesOf(*m_backend).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(printedLines.contains(line), qPrintable(line + QStringLiteral(" in\n") + printedLines.join('\n')));
    // None of these English labels may appear anywhere in the bill bytes.
    for (const char *english : {"Sub total", "Service", "Grand Total", "Amount Paid", "Member"})
        QVERIFY2(!bytesOf(*m_backend).contains(QLatin1String(english)), english);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Kesalahan"));
    QCOMPARE(boxes.last().text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Gagal Membuka Printer:Gone"));
    QCOMPARE(boxes.last().text.section(QLatin1Char('\n'), 2, 2), QStringLiteral("Penjualan sudah disimpan."));
}

QTEST_MAIN(TestBills)
#include "tst_bills.moc"
