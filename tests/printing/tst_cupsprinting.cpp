#include "applineprinter.h"
#include "captureprintbackend.h"
#include "cupsprintbackend.h"
#include "entityconfigcashierprinter.h"
#include "entityprintertype.h"
#include "forwardingproxy.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "printserverbounds.h"
#include "proxiedprintserver.h"
#include "rawsocketprinter.h"
#include "silentprintserver.h"
#include "textreport.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Printing through the real spooler: a raw CUPS queue on the test print
// server whose device is a socket on this machine, the way a network
// receipt printer on port 9100 is reached. What arrives there must be
// exactly what the capture backend records for the same job.
class TestCupsPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameBytesAsCaptured_data();
    void sameBytesAsCaptured();
    void emptyJobLeavesNothingQueued();
    void unknownPrinterIsReported_data();
    void unknownPrinterIsReported();
    void queueNames_data();
    void queueNames();
    void silentServerIsBounded_data();
    void silentServerIsBounded();
    void queueThatDoesNotPrint_data();
    void queueThatDoesNotPrint();
    void busyQueuePrintsEverything_data();
    void busyQueuePrintsEverything();
    void handOverAnswerLost();
    void notPrintedOnlyWhenConfirmed_data();
    void notPrintedOnlyWhenConfirmed();

private:
    QString queueName() const;

    std::unique_ptr<RawSocketPrinter> m_printer;
    // Unhurried, but where a case tests a bound.
    std::unique_ptr<PrintServerBounds> m_bounds;
    int m_case = 0;
};

namespace {

QByteArray cutBytes()
{
    return QByteArray("\x1d\x56\x42\x00", 4);
}

}

void TestCupsPrinting::initTestCase()
{
    QString why;
    if (!RawSocketPrinter::testServerSet(&why))
        QFAIL(qPrintable(why));
}

QString TestCupsPrinting::queueName() const
{
    return QStringLiteral("kovar_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(m_case);
}

void TestCupsPrinting::init()
{
    ++m_case;
    m_bounds = std::make_unique<PrintServerBounds>();
    m_printer = std::make_unique<RawSocketPrinter>(queueName());
    QString error;
    QVERIFY2(m_printer->install(&error), qPrintable(error));
}

void TestCupsPrinting::cleanup()
{
    m_printer.reset();
    m_bounds.reset();
}

void TestCupsPrinting::sameBytesAsCaptured_data()
{
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("autoCutter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    const QString bill = AppLinePrinter::pad(QStringLiteral("Kopi Susu Café"), 0, 20) + QStringLiteral("12.000\n")
        + AppLinePrinter::pad(QStringLiteral("炒饭"), 0, 20) + QStringLiteral("25.000\n")
        + AppLinePrinter::fill(QLatin1Char('-'), 26) + QLatin1Char('\n');
    const QByteArray billBytes = bill.toUtf8();
    QTest::newRow("two copies with a cut each") << "2"
                                                << "Yes" << bill << billBytes + cutBytes() + billBytes + cutBytes();
    QTest::newRow("one copy, no cutter") << "1"
                                         << "No" << bill << billBytes;
}

void TestCupsPrinting::sameBytesAsCaptured()
{
    QFETCH(QString, copies);
    QFETCH(QString, autoCutter);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(copies);
    config.setAutoCutter(autoCutter);
    EntityPrinterType type;
    type.setCutPapperCmd(QStringLiteral("29#V#66#0"));
    MessageBoxAnswers answers;

    TextReport spooled(QStringLiteral("Bill"), text, &config, &type);
    QVERIFY(spooled.print());
    QByteArray received;
    QVERIFY2(m_printer->waitForJob(&received), "the printer received no job");

    QByteArray captured;
    {
        CapturePrintBackend capture;
        capture.addPrinter(queueName());
        TextReport report(QStringLiteral("Bill"), text, &config, &type);
        QVERIFY(report.print());
        QCOMPARE(capture.jobs().size(), 1);
        captured = capture.jobs().first().data;
    }
    QCOMPARE(received, captured);
    QCOMPARE(received, expected);
    QCOMPARE(answers.count(), 0);
}

void TestCupsPrinting::emptyJobLeavesNothingQueued()
{
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(QStringLiteral("0"));
    config.setAutoCutter(QStringLiteral("Yes"));
    MessageBoxAnswers answers;

    TextReport report(QStringLiteral("Menu"), QStringLiteral("nothing\n"), &config, nullptr);
    // Nothing to print is printed.
    QVERIFY(report.print());
    QCOMPARE(answers.count(), 0);
    QString error;
    QCOMPARE(m_printer->queuedJobs(&error), QStringList());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTest::qWait(500);
    QCOMPARE(m_printer->pendingConnections(), 0);
}

void TestCupsPrinting::unknownPrinterIsReported_data()
{
    QTest::addColumn<QString>("printerName");
    // What the box says why: the print server's answer, or, for a name no
    // queue can have, the program's own finding.
    QTest::addColumn<QString>("why");
    const QString answered = QStringLiteral("The print server answered: No printer has this name.");
    const QString noName = QStringLiteral("No printer has this name.");
    QTest::newRow("no such queue") << "kovar_no_such_queue" << answered;
    QTest::newRow("empty") << "" << noName;
    QTest::newRow("a path") << "../admin" << noName;
    QTest::newRow("blank") << "Kitchen Printer" << noName;
}

void TestCupsPrinting::unknownPrinterIsReported()
{
    QFETCH(QString, printerName);
    QFETCH(QString, why);
    EntityConfigCashierPrinter config;
    config.setPrinterName(printerName);
    config.setNoOfCopy(QStringLiteral("1"));
    MessageBoxAnswers answers;

    TextReport report(QStringLiteral("Bill"), QStringLiteral("text\n"), &config, nullptr);
    QVERIFY(!report.print());
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    const QStringList lines = answers.last().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Error Opening Printer:") + printerName);
    QCOMPARE(lines.value(1), why);
    QTest::qWait(200);
    QCOMPARE(m_printer->pendingConnections(), 0);
}

void TestCupsPrinting::queueNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "POS-80" << true;
    QTest::newRow("underscore and dot") << "kitchen_1.bar" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "Kitchen 1" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("question mark") << "a?b" << false;
    QTest::newRow("hash") << "a#b" << false;
    QTest::newRow("quote") << "a'b" << false;
    QTest::newRow("control") << "a\tb" << false;
    QTest::newRow("too long") << QString(128, QLatin1Char('x')) << false;
}

void TestCupsPrinting::queueNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(CupsPrintBackend::isQueueName(name), valid);
}

void TestCupsPrinting::silentServerIsBounded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listPrinters");
    QTest::newRow("hung: a print") << int(SilentPrintServer::Hung) << false;
    QTest::newRow("hung: the list of printers") << int(SilentPrintServer::Hung) << true;
    QTest::newRow("not running: a print") << int(SilentPrintServer::NotRunning) << false;
    QTest::newRow("not running: the list of printers") << int(SilentPrintServer::NotRunning) << true;
}

// Either way the text names the server that was tried.
void TestCupsPrinting::silentServerIsBounded()
{
    QFETCH(int, kind);
    QFETCH(bool, listPrinters);
    const bool hung = kind == SilentPrintServer::Hung;
    const PrintServerBounds programBounds(CupsPrintBackend::programBounds());
    SilentPrintServer server(static_cast<SilentPrintServer::Kind>(kind));
    QVERIFY(server.isListening());
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(QStringLiteral("1"));
    MessageBoxAnswers answers;
    // The screens' timers keep running while the program waits.
    int ticks = 0;
    QTimer screen;
    screen.setInterval(100);
    connect(&screen, &QTimer::timeout, this, [&ticks] { ++ticks; });
    screen.start();
    const QString silence = hung ? QStringLiteral("The print server %1 did not answer within %2 seconds.")
                                       .arg(server.name())
                                       .arg(CupsPrintBackend::callBoundSeconds())
                                 : QStringLiteral("The print server %1 could not be reached (").arg(server.name());
    if (listPrinters) {
        QString error;
        QCOMPARE(RawPrintBackend::current()->printerNames(&error), QStringList());
        QVERIFY2(error.startsWith(silence), qPrintable(error));
    } else {
        TextReport report(QStringLiteral("Bill"), QStringLiteral("text\n"), &config, nullptr);
        QVERIFY(!report.print());
        QCOMPARE(answers.count(), 1);
        // A server that never answered is not quoted as answering.
        const QStringList lines = answers.last().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Error Opening Printer:") + queueName());
        QVERIFY2(lines.value(1).startsWith(silence), qPrintable(answers.last().text));
    }
    if (hung) {
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QVERIFY(server.connections() >= 1);
    }
}

void TestCupsPrinting::queueThatDoesNotPrint_data()
{
    // The tool calls that stop the queue and start it again; "Q" stands for
    // the queue's name.
    QTest::addColumn<QStringList>("stop");
    QTest::addColumn<QStringList>("restart");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QStringList>("said");
    const QString stopped = QStringLiteral("The print queue is stopped and keeps the document back. Reason: ");
    QTest::newRow("refuses jobs") << QStringList {"cupsreject", "-r", "paper out", "Q"}
                                  << QStringList {"cupsaccept", "Q"}
                                  << "Error Opening Printer:" << QStringList {"not accepting jobs. Reason: paper out"};
    QTest::newRow("stopped") << QStringList {"cupsdisable", "-r", "Paper jam", "Q"} << QStringList {"cupsenable", "Q"}
                             << "Error Printing on Printer: " << QStringList {stopped + "Paper jam"};
    QTest::newRow("paused") << QStringList {"cupsdisable", "Q"} << QStringList {"cupsenable", "Q"}
                            << "Error Printing on Printer: " << QStringList {stopped + "Paused"};
    QTest::newRow("holding every job")
        << QStringList {"lpadmin", "-p", "Q", "-o", "job-hold-until-default=indefinite"}
        << QStringList {"lpadmin", "-p", "Q", "-o", "job-hold-until-default=no-hold"} << "Error Printing on Printer: "
        << QStringList {"The print queue holds the document back. Reason: job-hold-until-specified"};
}

void TestCupsPrinting::queueThatDoesNotPrint()
{
    QFETCH(QStringList, stop);
    QFETCH(QStringList, restart);
    QFETCH(QString, headline);
    QFETCH(QStringList, said);
    stop.replaceInStrings(QRegularExpression(QStringLiteral("^Q$")), queueName());
    restart.replaceInStrings(QRegularExpression(QStringLiteral("^Q$")), queueName());
    QString error;
    QVERIFY2(RawSocketPrinter::run(stop.first(), stop.mid(1), &error), qPrintable(error));
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(QStringLiteral("1"));
    // The cashier reads why, has the queue started again and presses Retry.
    QList<AppMessageBox::Shown> shown;
    AppMessageBox::setAnswerer([&](const AppMessageBox::Shown &box) {
        shown.append(box);
        QString restartError;
        if (!(box.buttons & QMessageBox::Retry)
            || !RawSocketPrinter::run(restart.first(), restart.mid(1), &restartError))
            return QMessageBox::Ok;
        return QMessageBox::Retry;
    });
    TextReport report(QStringLiteral("Bill"), QStringLiteral("Nasi Goreng 2\n"), &config, nullptr);
    const bool printed = report.print();
    AppMessageBox::setAnswerer({});
    QVERIFY(printed);
    QCOMPARE(shown.size(), 1);
    const QString text = shown.first().text;
    QVERIFY2(text.startsWith(headline + queueName() + QLatin1Char('\n')), qPrintable(text));
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("Press Retry to print it again.")), qPrintable(text));
    // Printed once: the document the queue kept back was withdrawn.
    QByteArray received;
    QVERIFY2(m_printer->waitForJob(&received), "the printer received no job");
    QCOMPARE(received, QByteArray("Nasi Goreng 2\n"));
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->queuedJobs(&error), QStringList(), PatientWait::Ms);
    QTest::qWait(500);
    QCOMPARE(m_printer->pendingConnections(), 0);
}

namespace {

// The wait for delivery in the busy queue's cases: longer than a busy
// machine takes to start a job, shorter than the queue takes for the bill.
constexpr int BusyDeliveryWaitMs = 10000;

}

void TestCupsPrinting::busyQueuePrintsEverything_data()
{
    QTest::addColumn<int>("jobsAhead");
    QTest::addColumn<int>("takeDelayMs");
    // A lunch rush: every terminal prints to the one cashier queue, and the
    // bill waits its turn for longer than the wait for delivery, longer than
    // the printer needs for one.
    QTest::newRow("20 jobs ahead, one taken every 700 ms") << 20 << 700;
    // A printer still busy with the last slip leaves the bill's bytes in its
    // network buffer for longer than the wait for delivery: it has them and
    // prints them, so the call must not say otherwise (a retry would print
    // the bill twice).
    QTest::newRow("nothing ahead, the bill taken after 12 s") << 0 << 12000;
}

void TestCupsPrinting::busyQueuePrintsEverything()
{
    QFETCH(int, jobsAhead);
    QFETCH(int, takeDelayMs);
    const PrintServerBounds bounds({PrintServerBounds::unhurried().exchangeMs, BusyDeliveryWaitMs});
    m_printer->setTakeDelay(takeDelayMs);
    QTemporaryFile slip;
    QVERIFY(slip.open());
    slip.write("slip\n");
    slip.flush();
    QString error;
    for (int i = 0; i < jobsAhead; ++i)
        QVERIFY2(RawSocketPrinter::run(QStringLiteral("lp"),
                                       {QStringLiteral("-d"), queueName(), QStringLiteral("-o"), QStringLiteral("raw"),
                                        slip.fileName()},
                                       &error),
                 qPrintable(error));
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(QStringLiteral("1"));
    MessageBoxAnswers answers;
    TextReport report(QStringLiteral("Bill"), QStringLiteral("Nasi Goreng 2\n"), &config, nullptr);
    const bool printed = report.print();
    QVERIFY2(printed, qPrintable(answers.count() > 0 ? answers.last().text : QString()));
    QCOMPARE(answers.count(), 0);
    // Every document comes out, in its turn, the bill last.
    QByteArray received;
    for (int i = 0; i < jobsAhead; ++i) {
        QVERIFY2(m_printer->waitForJob(&received, PatientWait::Ms), qPrintable(QString::number(i)));
        QCOMPARE(received, QByteArray("slip\n"));
    }
    QVERIFY2(m_printer->waitForJob(&received, PatientWait::Ms), "the bill did not come out");
    QCOMPARE(received, QByteArray("Nasi Goreng 2\n"));
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->queuedJobs(&error), QStringList(), PatientWait::Ms);
    QTest::qWait(500);
    QCOMPARE(m_printer->pendingConnections(), 0);
}

// The print server takes the bill and queues it, and its answer to the
// hand-over is lost with the connection (a forwarder between drops it): the
// print asks the server about the job, which holds the bill, and the cashier
// is told nothing, as for any print that went through; no Retry to press,
// which would print the bill twice.
void TestCupsPrinting::handOverAnswerLost()
{
    ProxiedPrintServer server;
    QVERIFY(server.isListening());
    const QByteArray bill("Nasi Goreng 3\n");
    // The answer's status line and headers come, its body does not.
    server.proxy().cutAt({bill}, ForwardingProxy::Cut::AnswerLost, false, QByteArrayLiteral("\r\n\r\n"));
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(QStringLiteral("1"));
    MessageBoxAnswers answers;
    TextReport report(QStringLiteral("Bill"), QString::fromLatin1(bill), &config, nullptr);
    const bool printed = report.print();
    QVERIFY(server.proxy().hasCut());
    QVERIFY2(printed, qPrintable(answers.count() > 0 ? answers.last().text : QString()));
    QCOMPARE(answers.count(), 0);
    // Printed once.
    QByteArray received;
    QVERIFY2(m_printer->waitForJob(&received), "the printer received no job");
    QCOMPARE(received, bill);
    QString error;
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->queuedJobs(&error), QStringList(), PatientWait::Ms);
    QTest::qWait(500);
    QCOMPARE(m_printer->pendingConnections(), 0);
}

namespace {

enum Fault { NoFault, WithdrawalLost, HandOverAnswerLate };

}

void TestCupsPrinting::notPrintedOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::addColumn<int>("slowMs");
    QTest::addColumn<int>("fault");
    // The bound of an exchange; the delivery wait is the program's.
    QTest::addColumn<int>("exchangeMs");
    QTest::addColumn<bool>("indonesian");
    // Parts of the print server's answer the box shows; "{server}" stands
    // for the forwarder the program asks.
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("known");
    // The queue's reason follows when its printer's program has given one
    // by then, on a busy machine not always.
    const QString notTaken = QStringLiteral("The printer did not take the document within 3 seconds.");
    const QString notConfirmed = QStringLiteral(" The print server did not confirm the withdrawal.");
    // The printer is off the network: the print server confirms that the
    // bill it withdrew never reached the printer, also when it is slow to
    // answer.
    const int unhurried = PrintServerBounds::programDeliveryWait().exchangeMs;
    QTest::newRow("unplugged") << true << 0 << int(NoFault) << unhurried << false << QStringList {notTaken} << true;
    QTest::newRow("unplugged, the print server slow")
        << true << 50 << int(NoFault) << unhurried << false << QStringList {notTaken} << true;
    // The withdrawal never reaches the print server, which cannot be reached
    // again before the exchange ends: the bill stays queued and comes out
    // once the printer is back.
    const int lostAfter = 10000;
    QTest::newRow("unplugged, the withdrawal lost")
        << true << 0 << int(WithdrawalLost) << lostAfter << false << QStringList {notTaken, notConfirmed} << false;
    QTest::newRow("unplugged, the withdrawal lost, Indonesian")
        << true << 0 << int(WithdrawalLost) << lostAfter << true
        << QStringList {QStringLiteral("Printer tidak menerima dokumen dalam 3 detik."),
                        QStringLiteral(" Server cetak tidak mengonfirmasi penarikan dokumen.")}
        << false;
    // The print server takes the bill and prints it, but its answers come
    // after the program stopped waiting (its own bound): each one two
    // seconds late, or the one to the hand-over held back.
    const int program = CupsPrintBackend::programBounds().exchangeMs;
    const QString notAnswered = QStringLiteral("The print server {server} did not answer within 5 seconds.");
    QTest::newRow("the print server slow")
        << false << 2000 << int(NoFault) << program << false << QStringList {notAnswered} << false;
    QTest::newRow("the print server slow, Indonesian")
        << false << 2000 << int(NoFault) << program << true
        << QStringList {QStringLiteral("Server cetak {server} tidak menjawab dalam 5 detik.")} << false;
    QTest::newRow("the hand-over's answer late")
        << false << 0 << int(HandOverAnswerLate) << program << false << QStringList {notAnswered} << false;
}

// "Not printed" only where the print server confirms that the printer never
// received the bill; where its answers do not tell, the cashier reads that
// it is not known whether the bill printed, and looks at the printer before
// Retry, which would otherwise print it twice.
void TestCupsPrinting::notPrintedOnlyWhenConfirmed()
{
    QFETCH(bool, unplugged);
    QFETCH(int, slowMs);
    QFETCH(int, fault);
    QFETCH(int, exchangeMs);
    QFETCH(bool, indonesian);
    QFETCH(QStringList, told);
    QFETCH(bool, known);
    const PrintServerBounds bounds({exchangeMs, CupsPrintBackend::programBounds().deliveryWaitMs});
    ProxiedPrintServer server;
    QVERIFY(server.isListening());
    server.proxy().delayAnswers(slowMs);
    const QByteArray bill("Nasi Goreng 4\n");
    if (fault == WithdrawalLost)
        server.proxy().cutAt(ProxiedPrintServer::withdrawalRequests(), ForwardingProxy::Cut::RequestLost, true);
    if (fault == HandOverAnswerLate)
        server.proxy().cutAt({bill}, ForwardingProxy::Cut::AnswerHeld);
    if (unplugged)
        m_printer->unplug();
    QTranslator translator;
    if (indonesian) {
        QVERIFY(translator.load(QStringLiteral("TranslationExample_id.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    EntityConfigCashierPrinter config;
    config.setPrinterName(queueName());
    config.setNoOfCopy(QStringLiteral("1"));
    // The cashier reads the box and has the printer put back on the network.
    QList<AppMessageBox::Shown> shown;
    AppMessageBox::setAnswerer([&](const AppMessageBox::Shown &box) {
        shown.append(box);
        QString error;
        m_printer->plugIn(&error);
        return QMessageBox::Ok;
    });
    TextReport report(QStringLiteral("Bill"), QString::fromLatin1(bill), &config, nullptr);
    const bool printed = report.print();
    AppMessageBox::setAnswerer({});
    QCoreApplication::removeTranslator(&translator);
    const bool cut = server.proxy().hasCut();
    const QString proxyName = server.name();
    server.goDirect();

    QVERIFY(!printed);
    QCOMPARE(cut, fault != NoFault);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().buttons, QMessageBox::Retry | QMessageBox::Ok);
    const QStringList lines = shown.first().text.split(QLatin1Char('\n'));
    const QString headline =
        indonesian ? QStringLiteral("Gagal Mencetak pada Printer: ") : QStringLiteral("Error Printing on Printer: ");
    const QString answered =
        indonesian ? QStringLiteral("Jawaban server cetak: ") : QStringLiteral("The print server answered: ");
    const QString notKnown = indonesian
        ? QStringLiteral("Tidak diketahui apakah dokumen sudah tercetak: periksa printer sebelum menekan Coba Lagi.")
        : QStringLiteral("It is not known whether it was printed: look at the printer before you press Retry.");
    const QString retry = indonesian ? QStringLiteral("Tekan Coba Lagi untuk mencetak lagi.")
                                     : QStringLiteral("Press Retry to print it again.");
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), headline + queueName());
    // A time-out is said once, as it is; what the server answered is quoted
    // as its answer.
    const bool unanswered = told.first().contains(QLatin1String("{server}"));
    told.replaceInStrings(QStringLiteral("{server}"), proxyName);
    if (unanswered)
        QCOMPARE(lines.at(1), told.first());
    else
        QVERIFY2(lines.at(1).startsWith(answered), qPrintable(lines.at(1)));
    for (const QString &part : qAsConst(told))
        QVERIFY2(lines.at(1).contains(part), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), known ? retry : notKnown);

    // The printer back, a bill that may have printed comes out once; one
    // the print server withdrew never does.
    QByteArray received;
    if (!known) {
        QVERIFY2(m_printer->waitForJob(&received, PatientWait::Ms), "the bill did not come out");
        QCOMPARE(received, bill);
    }
    QString error;
    QTRY_COMPARE_WITH_TIMEOUT(m_printer->queuedJobs(&error), QStringList(), PatientWait::Ms);
    QTest::qWait(500);
    QCOMPARE(m_printer->pendingConnections(), 0);
}

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
