#include "billfixture.h"
#include "dialogbayarmakanditempat.h"
#include "entitymakanditempat.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "printingfixture.h"
#include "rawsocketprinter.h"
#include "salesfixture.h"
#include "stockfixture.h"
#include "terminalprocess.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace BillFixture;

namespace {

int orderStatus(int orderId)
{
    return scalarInt(QStringLiteral("select status from makan_ditempat where id = %1").arg(orderId));
}

QString invoiceNumber(int orderId)
{
    return TestDatabase::scalar(QStringLiteral("select i.no from invoice i join invoice_makan_ditempat m on "
                                               "m.invoice_id = i.id where m.makan_ditempat_id = %1")
                                    .arg(orderId))
        .toString();
}

}

// The cashier's printer goes offline while a dine-in order is paid: its
// queue stopped on the print server, or the printer itself gone from the
// network (its port closed). The payment is stored whole and nothing of it
// is marked, the cashier reads why the bill did not print, nothing prints
// later by itself, and once the printer is back the bill printed again
// from the payment form comes out once.
class TestPrinterOffline : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RawSocketPrinter> m_printer;
    int m_nasi = -1;
    int m_beer = -1;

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

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        if (!RawSocketPrinter::testServerSet(&why))
            QFAIL(qPrintable(why));
        registerModules();
        m_printer = std::make_unique<RawSocketPrinter>(
            QStringLiteral("kovar_offline_%1").arg(QCoreApplication::applicationPid()));
        QVERIFY2(m_printer->install(&why), qPrintable(why));
    }

    void cleanupTestCase() { m_printer.reset(); }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(PrintingFixture::createTables());
        QVERIFY(PrintingFixture::storeCashier(m_printer->queueName()));
        m_nasi = SalesFixture::storeMenuItem(QStringLiteral("NSG"));
        m_beer = StockFixture::storeItem(QStringLiteral("BIR"), 50);
        QVERIFY(m_nasi > 0 && m_beer > 0);
    }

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
        const int orderId = SalesFixture::storeOrder(QStringLiteral("A1"), Day, {{m_nasi, 3}, {m_beer, 2}});
        QVERIFY(orderId > 0);
        QString error;
        QVERIFY2(setOffline(how, true, &error), qPrintable(error));

        {
            std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
            DialogBayarMakanDitempat form;
            QVERIFY(form.loadOrder(order.get()));
            form.show();
            Form::activate(&form);
            QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("50000")));
            MessageBoxAnswers answers;
            answers.queue(QMessageBox::Yes); // print the bill
            answers.queue(QMessageBox::Ok);  // not printed: the cashier gives up for now
            answers.queue(QMessageBox::No);  // the table stays open
            Form::press(&form, QDialogButtonBox::Save);
            QVERIFY(form.hasStoredInvoice());
            const QStringList shown = texts(answers);
            QCOMPARE(shown.size(), 3);
            QVERIFY2(shown.at(1).contains(m_printer->queueName()) && shown.at(1).contains(told)
                         && shown.at(1).contains(QStringLiteral("The sale was saved.")),
                     qPrintable(shown.join(QLatin1Char('\n'))));
            QCOMPARE(answers.shown().at(1).buttons, QMessageBox::Retry | QMessageBox::Ok);
            QVERIFY2(shown.at(2).contains(QStringLiteral("done with this table")), qPrintable(shown.at(2)));
        }
        // Stored whole, nothing marked; nothing waits to print by itself.
        QCOMPARE(FaultChecks::halfWrittenSales(m_beer), QStringList());
        QCOMPARE(invoiceCount(orderId), 1);
        QCOMPARE(orderStatus(orderId), int(SalesOrder::PAID));
        QStringList queued = m_printer->queuedJobs(&error);
        QVERIFY2(queued.isEmpty(), qPrintable(queued.join(QLatin1Char('\n')) + error));
        QCOMPARE(m_printer->pendingConnections(), 0);

        // The printer is back: the bill printed again from the payment form.
        QVERIFY2(setOffline(how, false, &error), qPrintable(error));
        {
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
};

QTEST_MAIN(TestPrinterOffline)
#include "tst_printeroffline.moc"
