/*
 * Tests ReportPreview and ReportPrinters against a real print server that holds raw socket queues.
 * Before each test, three raw queues are installed: a cashier queue and a kitchen queue that are
 * stored in the configuration tables, and a spare queue that is not. receiptQueues reads the
 * configured queues, and pagePrinters lists the server's printers minus those queues; its result
 * decides what the preview offers and what lblWhere says. The tests cover saving to PDF, printing
 * to a page printer, an unreachable server, zooming, closing and screen fit. cleanup releases the
 * queues and drops the database.
 */
#include "appcontext.h"
#include "formdriver.h"
#include "patientwait.h"
#include "printingfixture.h"
#include "rawsocketprinter.h"
#include "reportpage.h"
#include "reportpreview.h"
#include "reportprinters.h"
#include "testdatabase.h"
#include "testscreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The process id keeps queue names apart between runs sharing one server, for example
// "kovar_report_cashier_4211".
QString queueName(const QString &what)
{
    return QStringLiteral("kovar_report_%1_%2").arg(what).arg(QCoreApplication::applicationPid());
}

// One row under two columns; "Nasi Goreng" is the text looked for in the saved PDF.
ReportPage samplePage()
{
    ReportPage page;
    page.company = QStringLiteral("Warung Kovar");
    page.title = QStringLiteral("Items");
    page.columns = {{QStringLiteral("Code")}, {QStringLiteral("Name")}};
    page.rows = {{QStringLiteral("NG"), QStringLiteral("Nasi Goreng")}};
    return page;
}

// Printer names as the preview's combo box lists them, in order.
QStringList offered(const ReportPreview &preview)
{
    const auto *printers = preview.findChild<QComboBox *>(QStringLiteral("printers"));
    QStringList names;
    for (int i = 0; i < printers->count(); ++i)
        names << printers->itemText(i);
    return names;
}

}

// The renderer's preview on the tests' print server, where the cashier and
// kitchen printers are raw queues as on a till: a report never goes to one
// of them. It goes into a PDF file, or to a page printer once the server
// has one.
class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tillOffersOnlyAPdfFile();
    void pagePrinterTakesTheReport();
    void unreachableServerIsSaid();
    void zoomAndClose();
    void opensWithinItsScreen_data();
    void opensWithinItsScreen();

private:
    // The queues of the configuration and a raw queue nobody configured.
    std::unique_ptr<RawSocketPrinter> m_cashier;
    // Reset in cleanup, so each test builds new queue objects.
    std::unique_ptr<RawSocketPrinter> m_kitchen;
    std::unique_ptr<RawSocketPrinter> m_spare;
    // Holds the saved PDF; it lives as long as the test object.
    QTemporaryDir m_dir;
};

void TestReportPreview::initTestCase()
{
    QString why;
    // Without the test print server the whole case fails and reports why.
    if (!RawSocketPrinter::testServerSet(&why))
        QFAIL(qPrintable(why));
    QVERIFY(m_dir.isValid());
    PrintingFixture::registerModules();
}

void TestReportPreview::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PrintingFixture::createTables());
    // Queues are named by process id, so each run gets its own names on the shared server.
    m_cashier = std::make_unique<RawSocketPrinter>(queueName(QStringLiteral("cashier")));
    m_kitchen = std::make_unique<RawSocketPrinter>(queueName(QStringLiteral("kitchen")));
    m_spare = std::make_unique<RawSocketPrinter>(queueName(QStringLiteral("spare")));
    QString error;
    for (RawSocketPrinter *printer : {m_cashier.get(), m_kitchen.get(), m_spare.get()})
        QVERIFY2(printer->install(&error), qPrintable(error));
    // Only the cashier and kitchen queues are written to the configuration; the spare one stays
    // unconfigured.
    QVERIFY(PrintingFixture::storeCashier(m_cashier->queueName()));
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("1"), m_kitchen->queueName(), QStringLiteral("FD"),
                                          QStringLiteral("1")));
}

void TestReportPreview::cleanup()
{
    m_cashier.reset();
    m_kitchen.reset();
    m_spare.reset();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Only raw queues on the server: nothing to print on, the preview says
// where the report can go, and Save as PDF writes it.
void TestReportPreview::tillOffersOnlyAPdfFile()
{
    const QStringList receipts = ReportPrinters::receiptQueues(QSqlDatabase::database());
    // Exactly the two configured queues; the spare one is not among them.
    QCOMPARE(receipts.size(), 2);
    QVERIFY(receipts.contains(m_cashier->queueName()));
    QVERIFY(receipts.contains(m_kitchen->queueName()));

    const ReportPage page = samplePage();
    // The configured queues are passed so pagePrinters can leave them out.
    ReportPreview preview(page, ReportPrinters::pagePrinters(receipts));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, PatientWait::Ms));
    // Even the unconfigured spare queue is not offered, so configuration alone does not decide
    // what is left out.
    for (const RawSocketPrinter *raw : {m_cashier.get(), m_kitchen.get(), m_spare.get()})
        QVERIFY2(!offered(preview).contains(raw->queueName()), qPrintable(raw->queueName()));
    const QString where = preview.findChild<QLabel *>(QStringLiteral("lblWhere"))->text();
    QVERIFY2(where.contains(QStringLiteral("PDF file")), qPrintable(where));
    QVERIFY2(where.contains(QStringLiteral("page printer")), qPrintable(where));

    auto *print = preview.findChild<QPushButton *>(QStringLiteral("btnPrint"));
    // With nothing to print on, Print is disabled: clicking it leaves the preview open.
    QVERIFY(!print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    // The pause gives any job sent by mistake time to reach a queue before the checks.
    QTest::qWait(500);
    QVERIFY(preview.isVisible());
    for (const RawSocketPrinter *raw : {m_cashier.get(), m_kitchen.get(), m_spare.get()}) {
        QString error;
        QCOMPARE(raw->pendingConnections(), 0);
        QCOMPARE(raw->queuedJobs(&error), QStringList());
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The file name contains a space, which the save must handle.
    const QString pdf = m_dir.filePath(QStringLiteral("items report.pdf"));
    FormDriver driver;
    // The next dialog must be the preview's file dialog; the handler picks the file and accepts
    // it, which runs the save.
    driver.onNextForm([&](QDialog *form) {
        auto *files = qobject_cast<QFileDialog *>(form);
        QVERIFY(files);
        QCOMPARE(files->objectName(), QStringLiteral("pdfFileDialog"));
        files->selectFile(pdf);
        form->accept();
    });
    QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btnPdf")), Qt::LeftButton);
    QCOMPARE(driver.formsHandled(), 1);
    QCOMPARE(preview.result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo(pdf).size() > 0);
    QProcess text;
    // pdftotext writes the PDF's text to standard output ("-"), so the row's text can be searched.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(PatientWait::Ms));
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Nasi Goreng")));
}

// A page printer on the server is offered and takes the report; a queue
// with a driver that the configuration prints receipts to is not offered.
void TestReportPreview::pagePrinterTakesTheReport()
{
    RawSocketPrinter office(queueName(QStringLiteral("office")));
    RawSocketPrinter kitchenWithDriver(queueName(QStringLiteral("labels")));
    QString error;
    // lpadmin -m gives both queues a generic driver, which makes them page printers.
    for (RawSocketPrinter *printer : {&office, &kitchenWithDriver}) {
        QVERIFY2(printer->install(&error), qPrintable(error));
        QVERIFY2(RawSocketPrinter::run(QStringLiteral("lpadmin"),
                                       {QStringLiteral("-p"), printer->queueName(), QStringLiteral("-m"),
                                        QStringLiteral("drv:///sample.drv/generic.ppd")},
                                       &error),
                 qPrintable(error));
    }
    // The second queue with a driver is then stored as kitchen printer 2, so it becomes a receipt
    // queue.
    QVERIFY(PrintingFixture::storeKitchen(QStringLiteral("2"), kitchenWithDriver.queueName(), QStringLiteral("DR"),
                                          QStringLiteral("1")));

    const ReportPage page = samplePage();
    ReportPreview preview(page, ReportPrinters::pagePrinters(ReportPrinters::receiptQueues(QSqlDatabase::database())));
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, PatientWait::Ms));
    const QStringList names = offered(preview);
    QVERIFY2(names.contains(office.queueName()), qPrintable(names.join(QLatin1Char(' '))));
    for (const QString &receipt :
         {m_cashier->queueName(), m_kitchen->queueName(), m_spare->queueName(), kitchenWithDriver.queueName()})
        QVERIFY2(!names.contains(receipt), qPrintable(receipt));
    QVERIFY(preview.findChild<QLabel *>(QStringLiteral("lblWhere"))->text().contains(QStringLiteral("PDF file")));

    // Choosing the office queue enables Print; a click sends the job and accepts the preview.
    preview.findChild<QComboBox *>(QStringLiteral("printers"))->setCurrentText(office.queueName());
    QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QCOMPARE(preview.result(), int(QDialog::Accepted));
    QByteArray bytes;
    QVERIFY(office.waitForJob(&bytes));
    // The job must start as PostScript ("%!") or PDF ("%PDF"); its first 40 bytes are shown on
    // failure.
    QVERIFY2(bytes.startsWith("%!") || bytes.startsWith("%PDF"), bytes.left(40).constData());
    for (const RawSocketPrinter *raw : {m_cashier.get(), m_kitchen.get(), m_spare.get()})
        QCOMPARE(raw->pendingConnections(), 0);
    QCOMPARE(kitchenWithDriver.pendingConnections(), 0);
}

// A print server that does not answer is named, as the printer forms name
// it, and not taken for one without page printers.
void TestReportPreview::unreachableServerIsSaid()
{
    QTcpServer closed;
    // Listening and then closing leaves a known local port that refuses connections.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString server = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    const QByteArray running = qgetenv("CUPS_SERVER");
    // CUPS_SERVER points at the dead port only around this one call and is restored right after.
    qputenv("CUPS_SERVER", server.toUtf8());
    QString unreachable;
    const QStringList printers =
        ReportPrinters::pagePrinters(ReportPrinters::receiptQueues(QSqlDatabase::database()), &unreachable);
    qputenv("CUPS_SERVER", running);
    QCOMPARE(printers, QStringList());
    // The message names the server and starts a reason in brackets.
    QVERIFY2(unreachable.startsWith(QStringLiteral("The print server %1 could not be reached (").arg(server)),
             qPrintable(unreachable));

    const ReportPage page = samplePage();
    ReportPreview preview(page, printers, unreachable);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, PatientWait::Ms));
    const QString where = preview.findChild<QLabel *>(QStringLiteral("lblWhere"))->text();
    // The label starts with the unreachable message and still offers Save as PDF. It must not say
    // that no page printer is set up, since that is unknown.
    QVERIFY2(where.startsWith(unreachable), qPrintable(where));
    QVERIFY2(where.contains(QStringLiteral("Save as PDF...")), qPrintable(where));
    QVERIFY2(!where.contains(QStringLiteral("No page printer is set up")), qPrintable(where));
    QVERIFY(!preview.findChild<QPushButton *>(QStringLiteral("btnPrint"))->isEnabled());

    // The server answers again: its page printers count once more.
    QString none;
    // With CUPS_SERVER restored, the out-parameter comes back empty.
    ReportPrinters::pagePrinters({}, &none);
    QCOMPARE(none, QString());
}

void TestReportPreview::zoomAndClose()
{
    const ReportPage page = samplePage();
    ReportPreview preview(page, {});
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, PatientWait::Ms));
    auto *view = preview.findChild<QPrintPreviewWidget *>(QStringLiteral("preview"));
    const qreal shown = view->zoomFactor();
    QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btnZoomIn")), Qt::LeftButton);
    QVERIFY(view->zoomFactor() > shown);
    QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btnZoomOut")), Qt::LeftButton);
    // Two zoom-outs after one zoom-in must go below the starting zoom.
    QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btnZoomOut")), Qt::LeftButton);
    QVERIFY(view->zoomFactor() < shown);
    QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    QVERIFY(!preview.isVisible());
    // Close hides the preview and rejects it.
    QCOMPARE(preview.result(), int(QDialog::Rejected));
}

void TestReportPreview::opensWithinItsScreen_data()
{
    QTest::addColumn<QSize>("screen");
    // Two screen sizes; the preview must fit on each.
    QTest::newRow("a till's") << QSize(1024, 700);
    QTest::newRow("a small one") << QSize(800, 600);
}

// The preview opens within the screen, frame and all, its Close within
// reach.
void TestReportPreview::opensWithinItsScreen()
{
    QFETCH(QSize, screen);
    QVERIFY(TestScreen::resize(screen));
    const ReportPage page = samplePage();
    ReportPreview preview(page, {});
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview, PatientWait::Ms));
    // availableGeometry leaves out panels, and frameGeometry includes the window frame, so the
    // check covers the whole window as shown.
    const QRect room = preview.screen()->availableGeometry();
    const QRect opened = preview.frameGeometry();
    QVERIFY2(room.contains(opened),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                            .arg(opened.width())
                            .arg(opened.height())
                            .arg(opened.x())
                            .arg(opened.y())));
    auto *close = preview.findChild<QPushButton *>(QStringLiteral("btnClose"));
    // The Close button's rectangle, mapped to global coordinates, must also lie on the screen.
    QVERIFY(room.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
}

// QTEST_MAIN supplies main(); the moc include is needed because the class with Q_OBJECT is
// declared in this .cpp.
QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
