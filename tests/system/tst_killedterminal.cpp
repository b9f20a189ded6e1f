#include "billfixture.h"
#include "entitymakanditempat.h"
#include "patientwait.h"
#include "rawsocketprinter.h"
#include "silentprintserver.h"
#include "stockfixture.h"
#include "systemfixture.h"
#include "terminalprocess.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace BillFixture;
using namespace SystemFixture;

namespace {

const QString LockOrder = QStringLiteral("select 1 from makan_ditempat where id = %1 for update");
const QString LockNumber = QStringLiteral("select 1 from keytable where key_name = 'TRD' for update");

}

// A till killed (kill -9) in the middle of billing a dine-in order: while
// its payment is written, while a split is written, while its bill prints.
// Each fault point is reached for certain: another session holds the lock
// that the till's statement there must wait for (taken when the till
// pauses at the box before it, where earlier statements need the same
// row), or the print server the till talks to never answers. After the
// kill nothing of a sale is half-written, and a new till on the same order
// bills what is left, prints the bill once and ends the table.
class TestKilledTerminal : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RawSocketPrinter> m_printer;
    Menu m_menu;

private Q_SLOTS:
    void initTestCase()
    {
        registerModules();
        QString why;
        m_printer = installPrinter(QStringLiteral("till"), &why);
        QVERIFY2(m_printer, qPrintable(why));
    }

    void cleanupTestCase() { m_printer.reset(); }

    void init() { QVERIFY(setUp(m_printer->queueName(), &m_menu)); }

    void cleanup()
    {
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void killedWhileBilling_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("pauseAt");    // the box the till waits at while the lock is taken
        QTest::addColumn<QString>("lock");       // %1: the order's id
        QTest::addColumn<bool>("printerSilent"); // else the lock decides where the till stops
        QTest::addColumn<int>("invoicesLeft");
        QTest::addColumn<int>("statusLeft"); // -1: as the order was
        QTest::newRow("payment, drawing its number") << "pay" << QString() << LockNumber << false << 0 << -1;
        // A statement the server has started ends whole: the table is ended.
        QTest::newRow("payment stored, ending the table")
            << "pay"
            << "Are you done with this table" << LockOrder << false << 1 << int(SalesOrder::DONE);
        QTest::newRow("split, the group's number")
            << "split"
            << "Do you want to print this invoice?" << LockNumber << false << 1 << int(SalesOrder::UNPAID);
        QTest::newRow("printing the bill") << "pay" << QString() << QString() << true << 1 << int(SalesOrder::PAID);
    }

    void killedWhileBilling()
    {
        QFETCH(QString, action);
        QFETCH(QString, pauseAt);
        QFETCH(QString, lock);
        QFETCH(bool, printerSilent);
        QFETCH(int, invoicesLeft);
        QFETCH(int, statusLeft);
        const int orderId = storeOrder(m_menu);
        QVERIFY(orderId > 0);
        const int statusBefore = orderStatus(orderId);
        const QString lockStatement = QString(lock).replace(QLatin1String("%1"), QString::number(orderId));

        {
            QStringList arguments {action, QString::number(orderId)};
            if (!pauseAt.isEmpty())
                arguments << QStringLiteral("--pause-at") << pauseAt;
            if (printerSilent)
                arguments << QStringLiteral("--print");
            LockHolder holder;
            QString error;
            if (!lock.isEmpty() && pauseAt.isEmpty())
                QVERIFY2(holder.hold(lockStatement, &error), qPrintable(error));
            // While it lives, the till's print server is one that never answers.
            std::unique_ptr<SilentPrintServer> silent(printerSilent ? new SilentPrintServer : nullptr);
            TerminalProcess till(QStringLiteral(KOVAR_TERMINAL), arguments);
            QVERIFY2(till.start(&error), qPrintable(error));
            if (!pauseAt.isEmpty()) {
                QVERIFY2(till.waitForLine(QStringLiteral("paused")), qPrintable(till.lines().join(QLatin1Char('\n'))));
                QVERIFY2(holder.hold(lockStatement, &error), qPrintable(error));
                till.resume();
            }
            if (printerSilent)
                QVERIFY2(QTest::qWaitFor([&] { return silent->connections() > 0; }, PatientWait::Ms),
                         qPrintable(till.lines().join(QLatin1Char('\n'))));
            else
                QVERIFY2(till.waitUntilBlocked(), qPrintable(till.lines().join(QLatin1Char('\n'))));
            till.kill();
            holder.release();
            QVERIFY(FaultChecks::waitUntilSessionEnds(till.backendPid()));
        }

        QCOMPARE(FaultChecks::halfWrittenSales(m_menu.beer), QStringList());
        QCOMPARE(invoiceCount(orderId), invoicesLeft);
        QCOMPARE(orderStatus(orderId), statusLeft < 0 ? statusBefore : statusLeft);

        // The next till on the same order: it bills every unit once, prints
        // the bill and ends the table.
        TerminalProcess next(QStringLiteral(KOVAR_TERMINAL),
                             {QStringLiteral("pay"), QString::number(orderId), QStringLiteral("--print")});
        QString error;
        QVERIFY2(next.start(&error), qPrintable(error));
        QVERIFY2(next.finish() == 0, qPrintable(next.lines().join(QLatin1Char('\n'))));
        QCOMPARE(FaultChecks::halfWrittenSales(m_menu.beer), QStringList());
        QCOMPARE(invoiceCount(orderId), 1);
        QCOMPARE(billedUnits(orderId, m_menu.nasi), 3);
        QCOMPARE(billedUnits(orderId, m_menu.beer), 2);
        QCOMPARE(orderStatus(orderId), int(SalesOrder::DONE));
        QCOMPARE(StockFixture::stockCardDisagreements(m_menu.beer, Day, Day), QStringList());
        QByteArray bill;
        QVERIFY2(m_printer->waitForJob(&bill), "the printer received no bill");
        const QString number =
            TestDatabase::scalar(QStringLiteral("select i.no from invoice i join invoice_makan_ditempat m on "
                                                "m.invoice_id = i.id where m.makan_ditempat_id = %1")
                                     .arg(orderId))
                .toString();
        QVERIFY2(bill.contains(number.toUtf8()), bill.constData());
        QCOMPARE(m_printer->pendingConnections(), 0);
    }
};

QTEST_MAIN(TestKilledTerminal)
#include "tst_killedterminal.moc"
