#include "billfixture.h"
#include "dialogbayarmakanditempat.h"
#include "entitymakanditempat.h"
#include "formdriver.h"
#include "forwardingproxy.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "printserverbounds.h"
#include "proxiedprintserver.h"
#include "rawsocketprinter.h"
#include "systemfixture.h"
#include "terminalprocess.h"
#include "testdatabase.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace BillFixture;
using namespace SystemFixture;

// The cashier's printer goes offline while a dine-in order is paid: its
// queue stopped on the print server, or the printer itself gone from the
// network (its port closed). The payment is stored whole and nothing of it
// is marked, the cashier reads why the bill did not print, nothing prints
// later by itself, and once the printer is back the bill printed again
// from the payment form comes out once. Where the print server does not
// confirm that it withdrew the bill, the cashier reads that it is not known
// whether it printed.
class TestPrinterOffline : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RawSocketPrinter> m_printer;
    Menu m_menu;

    // The printer's way off and back, by the row's name.
    bool setOffline(const QString &how, bool offline, QString *error)
    {
        const QString queue = m_printer->queueName();
        if (how == QLatin1String("unplugged")) {
            if (!offline)
                return m_printer->plugIn(error);
            m_printer->unplug();
            return true;
        }
        if (!offline)
            return RawSocketPrinter::run(QStringLiteral("cupsenable"), {queue}, error);
        return RawSocketPrinter::run(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), how, queue}, error);
    }

    // Pays the order whole in its payment form and has the bill printed,
    // which fails: the cashier answers its box with Ok, not Retry, and keeps
    // the table open. The boxes shown go to answers.
    void payPrintingTheBill(int orderId, MessageBoxAnswers &answers)
    {
        std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(order.get()));
        form.show();
        Form::activate(&form);
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("50000")));
        answers.queue(QMessageBox::Yes); // print the bill
        answers.queue(QMessageBox::Ok);  // no Retry for now
        answers.queue(QMessageBox::No);  // the table stays open
        Form::press(&form, QDialogButtonBox::Save);
        QVERIFY(form.hasStoredInvoice());
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerModules();
        QString why;
        m_printer = installPrinter(QStringLiteral("offline"), &why);
        QVERIFY2(m_printer, qPrintable(why));
    }

    void cleanupTestCase() { m_printer.reset(); }

    void init() { QVERIFY(setUp(m_printer->queueName(), &m_menu)); }

    void cleanup()
    {
        QString error;
        setOffline(QStringLiteral("unplugged"), false, &error);
        RawSocketPrinter::run(QStringLiteral("cupsenable"), {m_printer->queueName()}, &error);
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void billWhilePrinterOffline_data()
    {
        QTest::addColumn<QString>("how"); // a stopped queue's reason, or "unplugged"
        QTest::addColumn<QString>("told");
        QTest::newRow("queue stopped") << "Paper jam"
                                       << "The print queue is stopped and keeps the document back.";
        QTest::newRow("printer unplugged") << "unplugged"
                                           << "The printer did not take the document within 3 seconds.";
    }

    void billWhilePrinterOffline()
    {
        QFETCH(QString, how);
        QFETCH(QString, told);
        const int orderId = storeOrder(m_menu);
        QVERIFY(orderId > 0);
        QString error;
        QVERIFY2(setOffline(how, true, &error), qPrintable(error));

        {
            // The printer never takes the bill: the program's wait for it.
            const PrintServerBounds bounds(PrintServerBounds::programDeliveryWait());
            MessageBoxAnswers answers;
            payPrintingTheBill(orderId, answers);
            if (QTest::currentTestFailed())
                return;
            const QStringList shown = texts(answers);
            QCOMPARE(shown.size(), 3);
            QVERIFY2(shown.at(1).contains(m_printer->queueName()) && shown.at(1).contains(told)
                         && shown.at(1).contains(QStringLiteral("The sale was saved.")),
                     qPrintable(shown.join(QLatin1Char('\n'))));
            QCOMPARE(answers.shown().at(1).buttons, QMessageBox::Retry | QMessageBox::Ok);
            QVERIFY2(shown.at(2).contains(QStringLiteral("done with this table")), qPrintable(shown.at(2)));
        }
        // Stored whole, nothing marked; nothing waits to print by itself.
        QCOMPARE(FaultChecks::halfWrittenSales(m_menu.beer), QStringList());
        QCOMPARE(invoiceCount(orderId), 1);
        QCOMPARE(orderStatus(orderId), int(SalesOrder::PAID));
        QStringList queued = m_printer->queuedJobs(&error);
        QVERIFY2(queued.isEmpty(), qPrintable(queued.join(QLatin1Char('\n')) + error));
        QCOMPARE(m_printer->pendingConnections(), 0);

        // The printer is back: the bill printed again from the payment form.
        QVERIFY2(setOffline(how, false, &error), qPrintable(error));
        {
            const PrintServerBounds bounds;
            std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
            DialogBayarMakanDitempat form;
            QVERIFY(form.loadOrder(order.get()));
            form.show();
            Form::activate(&form);
            MessageBoxAnswers answers;
            answers.queue(QMessageBox::Yes); // done with the table
            form.findChild<QPushButton *>(QStringLiteral("btnPrintBill"))->click();
            QCOMPARE(texts(answers).size(), 1);
            QVERIFY(!form.isVisible());
        }
        QByteArray bill;
        QVERIFY2(m_printer->waitForJob(&bill), "the printer received no bill");
        QVERIFY2(bill.contains(invoiceNumber(orderId).toUtf8()), bill.constData());
        QCOMPARE(invoiceCount(orderId), 1);
        QCOMPARE(orderStatus(orderId), int(SalesOrder::DONE));
        queued = m_printer->queuedJobs(&error);
        QVERIFY2(queued.isEmpty(), qPrintable(queued.join(QLatin1Char('\n')) + error));
        QCOMPARE(m_printer->pendingConnections(), 0);
    }

    // The printer is off the network, and the withdrawal of the bill never
    // reaches the print server, which cannot be reached again in time: the
    // server keeps the bill. The cashier is told that it is not known
    // whether it printed and to look at the printer before Retry; the
    // printer, back on the network, prints the bill the server kept, once,
    // as the cashier did not press Retry.
    void billWhoseWithdrawalIsLost()
    {
        const int orderId = storeOrder(m_menu);
        QVERIFY(orderId > 0);
        ProxiedPrintServer server;
        QVERIFY(server.isListening());
        server.proxy().cutAt(ProxiedPrintServer::withdrawalRequests(), ForwardingProxy::Cut::RequestLost, true);
        // The program's wait for the printer; the exchange long enough to
        // get there, and to give up on the withdrawal's answer.
        const PrintServerBounds bounds({10000, CupsPrintBackend::programBounds().deliveryWaitMs});
        QString error;
        QVERIFY2(setOffline(QStringLiteral("unplugged"), true, &error), qPrintable(error));
        {
            // Not known: the cashier looks at the printer first.
            MessageBoxAnswers answers;
            payPrintingTheBill(orderId, answers);
            if (QTest::currentTestFailed())
                return;
            const QStringList shown = texts(answers);
            QCOMPARE(shown.size(), 3);
            const QString &box = shown.at(1);
            QVERIFY2(box.contains(QStringLiteral("Error Printing on Printer: ") + m_printer->queueName()
                                  + QLatin1Char('\n')),
                     qPrintable(box));
            QVERIFY2(box.contains(QStringLiteral("The printer did not take the document within 3 seconds."))
                         && box.contains(QStringLiteral("The print server did not confirm the withdrawal.\n"))
                         && box.contains(QStringLiteral("\nThe sale was saved.\n")),
                     qPrintable(box));
            QVERIFY2(box.endsWith(QStringLiteral(
                         "\nIt is not known whether it was printed: look at the printer before you press Retry.")),
                     qPrintable(box));
            QCOMPARE(answers.shown().at(1).buttons, QMessageBox::Retry | QMessageBox::Ok);
        }
        QVERIFY(server.proxy().hasCut());
        server.goDirect();
        QCOMPARE(FaultChecks::halfWrittenSales(m_menu.beer), QStringList());
        QCOMPARE(invoiceCount(orderId), 1);
        QCOMPARE(orderStatus(orderId), int(SalesOrder::PAID));

        // The printer is back: the bill comes out once.
        QVERIFY2(setOffline(QStringLiteral("unplugged"), false, &error), qPrintable(error));
        QByteArray bill;
        QVERIFY2(m_printer->waitForJob(&bill, PatientWait::Ms), "the printer received no bill");
        QVERIFY2(bill.contains(invoiceNumber(orderId).toUtf8()), bill.constData());
        QTRY_COMPARE_WITH_TIMEOUT(m_printer->queuedJobs(&error), QStringList(), PatientWait::Ms);
        QTest::qWait(500);
        QCOMPARE(m_printer->pendingConnections(), 0);
    }
};

QTEST_MAIN(TestPrinterOffline)
#include "tst_printeroffline.moc"
