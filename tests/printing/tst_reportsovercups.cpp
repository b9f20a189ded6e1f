/*
 * Prints the bill and kitchen slip of a stored sale through the CUPS spooler to raw queues that
 * RawSocketPrinter installs, and compares the bytes each queue's socket receives with what
 * CapturePrintBackend records for the same print. init builds a fresh database and the printing
 * tables, then installs a cashier and a kitchen queue named after this process; cleanup releases
 * the printers and the bounds before dropping the database. Message boxes the report factory shows
 * are read through MessageBoxAnswers or through an answerer set on AppMessageBox. Besides the
 * plain print, the tests cover a queue that rejects jobs and is then retried, and a print server
 * that never answers.
 */
#include "appcontext.h"
#include "businessitem.h"
#include "businesspenjualan.h"
#include "captureprintbackend.h"
#include "entityinvoicefastfood.h"
#include "entityinvoicemakanditempat.h"
#include "entityitem.h"
#include "entitymakanditempat.h"
#include "itemsfixture.h"
#include "kovarbusinessregistry.h"
#include "kovarreportfactory.h"
#include "messageboxanswers.h"
#include "posbusinessregistry.h"
#include "printingfixture.h"
#include "printserverbounds.h"
#include "cupsprintbackend.h"
#include "rawsocketprinter.h"
#include "salesfixture.h"
#include "silentprintserver.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QtTest>

#include <functional>
#include <memory>

// A bill and a kitchen slip of a stored sale printed through the real
// spooler, to a raw queue whose device is a socket on this machine: the
// printer must receive exactly the bytes the capture backend records.
class TestReportsOverCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void billAndKitchenSlip();
    void refusedBillSaysWhyAndPrintsAgain();
    void silentServerToldForEachKitchen();

private:
    static BusinessPenjualan *sales() { return KovarBusinessRegistry::instance()->getSales(); }
    // Queue names carry the process id, e.g. "kovar_cashier_4321" for pid 4321, so two runs on one
    // machine install distinct queues.
    QString queueName(const QString &what) const;

    std::unique_ptr<RawSocketPrinter> m_cashier;
    std::unique_ptr<RawSocketPrinter> m_kitchen;
    // Unhurried, but where a case tests a bound.
    std::unique_ptr<PrintServerBounds> m_bounds;
};

void TestReportsOverCups::initTestCase()
{
    QString why;
    // Without the test print server set up, the whole run fails at once, printing the reason
    // testServerSet gives.
    if (!RawSocketPrinter::testServerSet(&why))
        QFAIL(qPrintable(why));
    PrintingFixture::registerModules();
}

QString TestReportsOverCups::queueName(const QString &what) const
{
    return QStringLiteral("kovar_%1_%2").arg(what).arg(QCoreApplication::applicationPid());
}

void TestReportsOverCups::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    m_bounds = std::make_unique<PrintServerBounds>();
    m_cashier = std::make_unique<RawSocketPrinter>(queueName(QStringLiteral("cashier")));
    m_kitchen = std::make_unique<RawSocketPrinter>(queueName(QStringLiteral("kitchen")));
    QString error;
    // Both installs share one error string; each QVERIFY2 prints the text left by the install it
    // checks.
    QVERIFY2(m_cashier->install(&error), qPrintable(error));
    QVERIFY2(m_kitchen->install(&error), qPrintable(error));
}

void TestReportsOverCups::cleanup()
{
    m_cashier.reset();
    m_kitchen.reset();
    m_bounds.reset();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

void TestReportsOverCups::billAndKitchenSlip()
{
    QVERIFY(PrintingFixture::storeCashier(m_cashier->queueName()));
    // Kitchen 1 gets "FD", the same value the item below is created with.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), m_kitchen->queueName(), QStringLiteral("FD"),
                                          QStringLiteral("Yes")));
    for (const QString &key : {QStringLiteral("cashier_printer"), QStringLiteral("kitchen_printer_1")}) {
        // Two copies with the auto cutter on, for both printers; this is where the two cuts
        // counted in each job come from.
        QVERIFY(PrintingFixture::setConfigValue(key, QStringLiteral("no_of_copy"), QStringLiteral("2")));
        QVERIFY(PrintingFixture::setConfigValue(key, QStringLiteral("auto_cutter"), QStringLiteral("Yes")));
    }
    // The accented name makes the byte comparisons below depend on the text reaching the printer
    // as UTF-8.
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(QStringLiteral("NSG"), QStringLiteral("Café Nasi Goreng"),
                                                             EntityItem::SERVICE, QStringLiteral("FD"));
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(item.get()));
    std::unique_ptr<EntityMakanDitempat> order =
        SalesFixture::newOrder(QStringLiteral("A1"), QDate(2024, 5, 10), {{item->getId(), 2}});
    QVERIFY(sales()->insertNewOrder(order.get()));
    std::unique_ptr<EntityInvoiceMakanDitempat> sale =
        SalesFixture::newSale(order->getId(), QDate(2024, 5, 10), {{item->getId(), 2}});
    QVERIFY(sales()->insertInvoice(sale.get()));
    // Hours ago, so that the slip reads the same at both prints.
    std::unique_ptr<EntityMakanDitempat> stored(sales()->findOrder(order->getId()));
    QVERIFY(stored);
    // Only this loaded copy is changed, and the slip is printed from this same object in both
    // runs.
    stored->setCreatedTime(QDateTime::currentDateTime().addSecs(-3 * 3600));
    stored->setUpdatedTime(stored->getCreatedTime());

    KovarReportFactory *factory = KovarReportFactory::instance();
    // Bill first, slip second: the capture below records jobs in that order, so index 0 is the
    // bill and index 1 the slip.
    const std::function<void()> printBoth = [&] {
        QVERIFY(factory->printBillMakanDitempat(sale->getId()));
        QVERIFY(factory->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, stored.get()));
    };
    // Kept for the whole test; the count of 0 at the end means neither run showed a message box.
    MessageBoxAnswers answers;
    printBoth();
    QByteArray bill;
    QByteArray slip;
    // The first run goes through the real spooler; waitForJob fills each array with what arrived
    // at that printer's socket.
    QVERIFY2(m_cashier->waitForJob(&bill), "the cashier printer received no bill");
    QVERIFY2(m_kitchen->waitForJob(&slip), "the kitchen printer received no slip");

    CapturePrintBackend capture;
    capture.addPrinter(m_cashier->queueName());
    capture.addPrinter(m_kitchen->queueName());
    printBoth();
    // Two jobs for two printers although each is set to two copies, so both copies travel in one
    // job; the two cuts counted below bear this out.
    QCOMPARE(capture.jobs().size(), 2);
    QCOMPARE(bill, capture.jobs().at(0).data);
    QCOMPARE(slip, capture.jobs().at(1).data);
    const QByteArray cut("\x1d\x56\x42\x00", 4);
    // Only the first 15 characters are required, so the check holds whether the bill cuts the name
    // there or prints it whole.
    QVERIFY(bill.contains(QStringLiteral("Café Nasi Goren").toUtf8()));
    QVERIFY(bill.endsWith(cut));
    // One cut per copy: two copies with auto_cutter "Yes" give exactly two, the last at the very
    // end.
    QCOMPARE(bill.count(cut), 2);
    // The kitchen's paper is 32 characters wide: ten for the name.
    QVERIFY(slip.contains(QStringLiteral("Café Nasi ").toUtf8()));
    QCOMPARE(slip.count(cut), 2);
    QCOMPARE(answers.count(), 0);
}

void TestReportsOverCups::refusedBillSaysWhyAndPrintsAgain()
{
    QVERIFY(PrintingFixture::storeCashier(m_cashier->queueName()));
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng"),
                                                             EntityItem::SERVICE, QStringLiteral("FD"));
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(item.get()));
    EntityInvoiceFastFood sale;
    SalesFixture::fillSale(&sale, QDate(2024, 5, 10), {{item->getId(), 1}});
    // On failure the business object's error text is printed.
    QVERIFY2(sales()->insertInvoice(&sale), qPrintable(sales()->errorString()));
    const int saleId = sale.getId();
    QString error;
    // cupsreject makes the cashier queue refuse jobs with the reason "paper out", which the
    // message below must quote.
    QVERIFY2(RawSocketPrinter::run(QStringLiteral("cupsreject"),
                                   {QStringLiteral("-r"), QStringLiteral("paper out"), m_cashier->queueName()}, &error),
             qPrintable(error));
    KovarReportFactory *factory = KovarReportFactory::instance();

    // The cashier reads that the sale is safe and why the bill did not print.
    {
        MessageBoxAnswers answers;
        // The sale is already stored when the bill fails, and the failed print returns false.
        QVERIFY(!factory->printBillFastFood(saleId));
        QCOMPARE(answers.count(), 1);
        const QString text = answers.last().text;
        // The text opens with "Error Opening Printer:", the queue name and a newline, then carries
        // the reason line and the note that the sale was saved; the box offers Retry and Ok.
        QVERIFY2(text.startsWith(QStringLiteral("Error Opening Printer:") + m_cashier->queueName() + QLatin1Char('\n')),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Reason: paper out\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nThe sale was saved.\n")), qPrintable(text));
        QCOMPARE(answers.last().buttons, QMessageBox::Retry | QMessageBox::Ok);
    }
    // Paper in, Retry: the bill prints there and then.
    int boxes = 0;
    // On the first box the answerer puts the queue back into service with cupsaccept and answers
    // Retry, so the factory's next attempt finds it accepting jobs; boxes == 1 means no second box
    // was needed.
    AppMessageBox::setAnswerer([&](const AppMessageBox::Shown &) {
        ++boxes;
        QString acceptError;
        RawSocketPrinter::run(QStringLiteral("cupsaccept"), {m_cashier->queueName()}, &acceptError);
        return QMessageBox::Retry;
    });
    const bool printed = factory->printBillFastFood(saleId);
    // Cleared before the checks below, which return early on failure, so no answerer is left set
    // for later tests.
    AppMessageBox::setAnswerer({});
    QVERIFY(printed);
    QCOMPARE(boxes, 1);
    QByteArray bill;
    QVERIFY2(m_cashier->waitForJob(&bill), "the cashier printer received no bill");
    // The plain name without an accent, as this test created the item.
    QVERIFY(bill.contains("Nasi Goreng"));
}

void TestReportsOverCups::silentServerToldForEachKitchen()
{
    QVERIFY(PrintingFixture::storeCashier(m_cashier->queueName()));
    // Kitchen 2 uses the cashier's queue, so two kitchens are to be told about the order, neither
    // with a group.
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("1"), m_kitchen->queueName(), QString(), QStringLiteral("Yes")));
    QVERIFY(
        PrintingFixture::storeKitchen(QStringLiteral("2"), m_cashier->queueName(), QString(), QStringLiteral("Yes")));
    std::unique_ptr<EntityItem> item = ItemsFixture::newItem(QStringLiteral("NSG"), QStringLiteral("Nasi Goreng"),
                                                             EntityItem::SERVICE, QStringLiteral("FD"));
    QVERIFY(PosBusinessRegistry::instance()->getItem()->insert(item.get()));
    std::unique_ptr<EntityMakanDitempat> order =
        SalesFixture::newOrder(QStringLiteral("A1"), QDate(2024, 5, 10), {{item->getId(), 2}});
    QVERIFY(sales()->insertNewOrder(order.get()));

    // A second PrintServerBounds, built from the backend's programBounds, lives until the test
    // ends.
    const PrintServerBounds programBounds(CupsPrintBackend::programBounds());
    SilentPrintServer server;
    // The test goes on only once the silent server is listening.
    QVERIFY(server.isListening());
    MessageBoxAnswers answers;
    // The print reports failure, and each of the two kitchens gets its own message box.
    QVERIFY(!KovarReportFactory::instance()->autoPrintMenuOrder(KovarReportFactory::MakanDitempat, order.get()));
    // One message a kitchen (how long each waits is bench_printing's).
    QCOMPARE(answers.count(), 2);
    for (const AppMessageBox::Shown &box : answers.shown())
        QVERIFY2(box.text.contains(QStringLiteral("did not answer within")), qPrintable(box.text));
}

// The test class is declared in this .cpp, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestReportsOverCups)
#include "tst_reportsovercups.moc"
