#include "applineprinter.h"
#include "captureprintbackend.h"
#include "cupsprintbackend.h"
#include "entityconfigcashierprinter.h"
#include "entityprintertype.h"
#include "messageboxanswers.h"
#include "rawsocketprinter.h"
#include "textreport.h"

#include <QCoreApplication>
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

private:
    QString queueName() const;

    std::unique_ptr<RawSocketPrinter> m_printer;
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
    m_printer = std::make_unique<RawSocketPrinter>(queueName());
    QString error;
    QVERIFY2(m_printer->install(&error), qPrintable(error));
}

void TestCupsPrinting::cleanup()
{
    m_printer.reset();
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
    QTest::newRow("no such queue") << "kovar_no_such_queue";
    QTest::newRow("empty") << "";
    QTest::newRow("a path") << "../admin";
    QTest::newRow("blank") << "Kitchen Printer";
}

void TestCupsPrinting::unknownPrinterIsReported()
{
    QFETCH(QString, printerName);
    EntityConfigCashierPrinter config;
    config.setPrinterName(printerName);
    config.setNoOfCopy(QStringLiteral("1"));
    MessageBoxAnswers answers;

    TextReport report(QStringLiteral("Bill"), QStringLiteral("text\n"), &config, nullptr);
    QVERIFY(!report.print());
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().title, QStringLiteral("Error"));
    QCOMPARE(answers.last().text, QStringLiteral("Error Opening Printer:") + printerName);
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

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
