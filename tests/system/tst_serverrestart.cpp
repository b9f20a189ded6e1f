#include "billfixture.h"
#include "dialogbayarmakanditempat.h"
#include "entitymakanditempat.h"
#include "entitymember.h"
#include "entitypiutang.h"
#include "entitypiutangdetail.h"
#include "forwardingproxy.h"
#include "formdriver.h"
#include "messageboxanswers.h"
#include "patientwait.h"
#include "printedmessages.h"
#include "stockfixture.h"
#include "systemfixture.h"
#include "tabmakanditempat.h"
#include "terminalprocess.h"
#include "testdatabase.h"

#include <QAbstractItemModel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using namespace BillFixture;
using namespace SystemFixture;

namespace {

const QString Common = QStringLiteral(KOVAR_SOURCE_DIR "/scripts/common.sh");
const QString CheckConnection = QStringLiteral("kovar_restart_check");

// Runs a function of scripts/common.sh with the arguments, by argument list;
// its standard output, or a null string when it failed.
QString runCommon(const QString &function, const QStringList &arguments)
{
    QProcess bash;
    bash.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bash.start(QStringLiteral("bash"),
               QStringList {QStringLiteral("-c"), QStringLiteral("source \"$0\" && \"$@\""), Common, function}
                   + arguments);
    if (!bash.waitForFinished(PatientWait::Ms) || bash.exitStatus() != QProcess::NormalExit || bash.exitCode() != 0)
        return QString();
    const QString out = QString::fromLocal8Bit(bash.readAllStandardOutput()).trimmed();
    return out.isNull() ? QStringLiteral("") : out;
}

// Whether a session of the database waits for a lock, asked on a
// connection of the calling thread's own.
bool someoneWaits(const QString &connection)
{
    QSqlQuery q(QSqlDatabase::database(connection));
    return q.exec(QStringLiteral("select count(*) from pg_locks l join pg_stat_activity a on a.pid = l.pid "
                                 "where not l.granted and a.datname = current_database()"))
        && q.next() && q.value(0).toInt() > 0;
}

}

// The database server stopped while a cashier's payment is being written,
// and started again: a private server of this program's own (the shared one
// of the other tests keeps running). The stop strikes while the save waits
// for a lock that another session holds, inside its transaction, so the
// point is certain. Afterwards the payment is stored whole or not at all
// (here: not at all), the cashier has read why in the form, which stays open
// with what was typed, and saving again stores it.
class TestServerRestart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_data;
    Menu m_menu;

    // A count on a connection opened now, beside the program's.
    QStringList checkNow(int orderId, int *invoices)
    {
        QStringList found;
        {
            QSqlDatabase db =
                QSqlDatabase::cloneDatabase(QSqlDatabase::database(QSqlDatabase::defaultConnection, false),
                                            CheckConnection);
            if (!db.open())
                return {QStringLiteral("no connection after the restart")};
            found = FaultChecks::halfWrittenSales(m_menu.beer, CheckConnection);
            QSqlQuery q(db);
            q.exec(QStringLiteral("select count(*) from invoice_makan_ditempat where makan_ditempat_id = %1")
                       .arg(orderId));
            *invoices = q.next() ? q.value(0).toInt() : -1;
            db.close();
        }
        QSqlDatabase::removeDatabase(CheckConnection);
        return found;
    }

    // Stops the server the way mode says and starts it again; false when it
    // did not start.
    bool restartServer(const QString &mode)
    {
        runCommon(QStringLiteral("stop_cluster"), {m_data, mode});
        return !runCommon(QStringLiteral("start_cluster"),
                          {m_data, QString::fromLatin1(qgetenv("KOVAR_TEST_PGPORT")),
                           QString::fromLatin1(qgetenv("KOVAR_TEST_PGPASSWORD")), QStringLiteral("-c"),
                           QStringLiteral("fsync=off")})
                    .isNull();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Before any statement: what the program lets through.
        PrintedMessages::startRecording();
        QVERIFY(m_dir.isValid());
        // The server's own user must reach its folder.
        QFile::setPermissions(m_dir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        m_data = m_dir.path() + QStringLiteral("/pg");
        const QString port = runCommon(QStringLiteral("free_port"), {});
        QVERIFY(!port.isEmpty());
        const QString password = QStringLiteral("restart-%1").arg(QCoreApplication::applicationPid());
        QVERIFY(!runCommon(QStringLiteral("start_cluster"),
                           {m_data, port, password, QStringLiteral("-c"), QStringLiteral("fsync=off")})
                     .isNull());
        qputenv("KOVAR_TEST_PGHOST", "127.0.0.1");
        qputenv("KOVAR_TEST_PGPORT", port.toLatin1());
        qputenv("KOVAR_TEST_PGUSER", "postgres");
        qputenv("KOVAR_TEST_PGPASSWORD", password.toLatin1());
        registerModules();
    }

    void cleanupTestCase() { runCommon(QStringLiteral("stop_cluster"), {m_data, QStringLiteral("immediate")}); }

    void init() { QVERIFY(setUp(QString(), &m_menu)); }

    void cleanup()
    {
        AppContext::instance()->clearMemory();
        // The fixture's admin session died with the server: closed, it is
        // opened again on its next use.
        QSqlDatabase::database(QStringLiteral("kovar_test_admin"), false).close();
        TestDatabase::dropCurrent();
    }

    void serverStoppedMidSave_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("mode");
        QTest::newRow("drawing the number, fast stop") << "select 1 from keytable where key_name = 'TRD' for update"
                                                       << "fast";
        QTest::newRow("writing the stock card, crash") << "lock table item_history in exclusive mode"
                                                       << "immediate";
    }

    void serverStoppedMidSave()
    {
        QFETCH(QString, lock);
        QFETCH(QString, mode);
        PrintedMessages::clear();
        const int orderId = storeOrder(m_menu);
        QVERIFY(orderId > 0);
        std::unique_ptr<EntityMakanDitempat> order(sales()->findOrder(orderId));
        QVERIFY(order);
        DialogBayarMakanDitempat form;
        QVERIFY(form.loadOrder(order.get()));
        form.show();
        Form::activate(&form);
        const double grandTotal = amountOf(&form, "txtGrandTotal");
        QCOMPARE(grandTotal, 50000.0);
        QVERIFY(Form::type(&form, "txtPaid", QStringLiteral("50000")));

        LockHolder holder;
        QString error;
        QVERIFY2(holder.hold(lock, &error), qPrintable(error));
        // The stop and the start run beside the save, which waits for the
        // lock until the server ends its session.
        std::atomic_bool restarted {false};
        std::atomic_bool sawWait {false};
        const QString data = m_data;
        std::thread server([&, data] {
            const QString watcher = QStringLiteral("kovar_restart_watcher");
            {
                QSqlDatabase db = QSqlDatabase::cloneDatabase(QLatin1String(QSqlDatabase::defaultConnection), watcher);
                if (db.open()) {
                    for (int i = 0; i < PatientWait::Ms / 50 && !sawWait; ++i) {
                        sawWait = someoneWaits(watcher);
                        if (!sawWait)
                            std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(watcher);
            runCommon(QStringLiteral("stop_cluster"), {data, mode});
            restarted = !runCommon(QStringLiteral("start_cluster"),
                                   {data, QString::fromLatin1(qgetenv("KOVAR_TEST_PGPORT")),
                                    QString::fromLatin1(qgetenv("KOVAR_TEST_PGPASSWORD")), QStringLiteral("-c"),
                                    QStringLiteral("fsync=off")})
                             .isNull();
        });

        MessageBoxAnswers answers;
        Form::press(&form, QDialogButtonBox::Save);
        server.join();
        holder.release();
        QVERIFY(sawWait);
        QVERIFY(restarted);

        // Told, with the server's words, and the form keeps what was typed.
        QVERIFY2(answers.count() >= 1, qPrintable(texts(answers).join(QLatin1Char('\n'))));
        QCOMPARE(answers.shown().first().title, QStringLiteral("Error"));
        const QString told = answers.shown().first().text;
        QVERIFY2(told.contains(QStringLiteral("terminat"), Qt::CaseInsensitive)
                     || told.contains(QStringLiteral("server closed"), Qt::CaseInsensitive)
                     || told.contains(QStringLiteral("no connection"), Qt::CaseInsensitive),
                 qPrintable(told));
        QVERIFY(form.isVisible());
        QVERIFY(!form.hasStoredInvoice());
        QCOMPARE(amountOf(&form, "txtPaid"), 50000.0);
        int invoices = -1;
        QCOMPARE(checkNow(orderId, &invoices), QStringList());
        QCOMPARE(invoices, 0);

        // Save again, on the server as it runs now. The first statements
        // were prepared on the lost session: the first try after the
        // restart says so and stores nothing, the next one stores.
        answers.clear();
        Form::press(&form, QDialogButtonBox::Save);
        QCOMPARE(texts(answers),
                 QStringList {QStringLiteral("Error: The connection to the database was interrupted and has been "
                                             "restored; nothing was stored. Please try again.")});
        QVERIFY(form.isVisible());
        QCOMPARE(checkNow(orderId, &invoices), QStringList());
        QCOMPARE(invoices, 0);
        answers.clear();
        answers.queue(QMessageBox::No);  // no bill
        answers.queue(QMessageBox::Yes); // done with the table
        Form::press(&form, QDialogButtonBox::Save);
        QVERIFY2(form.hasStoredInvoice(), qPrintable(texts(answers).join(QLatin1Char('\n'))));
        QVERIFY(!form.isVisible());
        QCOMPARE(checkNow(orderId, &invoices), QStringList());
        QCOMPARE(invoices, 1);
        QCOMPARE(orderStatus(orderId), int(SalesOrder::DONE));
        QCOMPARE(StockFixture::stockCardDisagreements(m_menu.beer, Day, Day), QStringList());
        // That the statements of the lost session cannot be freed is said
        // once, not once for each.
        QVERIFY(PrintedMessages::count(QStringLiteral("Unable to free statement")) <= 1);
    }

    // The server restarted while the tables screen was open. Its next
    // refresh, which reads the open orders and then the tables, says once
    // that the connection was interrupted and has been restored: not with
    // the server's farewell, and not once more for the second read. The
    // refresh after shows the order again, and Qt's warning about the
    // statements of the lost session is printed once at most.
    void refreshAfterRestartSaysSoOnce()
    {
        PrintedMessages::clear();
        const int orderId = storeOrder(m_menu);
        QVERIFY(orderId > 0);
        TabMakanDitempat tab;
        tab.show();
        auto *refresh = tab.findChild<QPushButton *>(QStringLiteral("btnRefresh"));
        QVERIFY(refresh);
        const QAbstractItemModel *rows = tab.findChild<QTableView *>(QStringLiteral("tblMeja"))->model();
        const int shown = rows->rowCount();
        QVERIFY(shown > 0);

        QVERIFY(restartServer(QStringLiteral("fast")));
        MessageBoxAnswers answers;
        QTest::mouseClick(refresh, Qt::LeftButton);
        QCOMPARE(texts(answers),
                 QStringList {QStringLiteral("Error: The connection to the database was interrupted "
                                             "and has been restored. Please try again.")});
        answers.clear();
        QTest::mouseClick(refresh, Qt::LeftButton);
        QCOMPARE(texts(answers), QStringList());
        rows = tab.findChild<QTableView *>(QStringLiteral("tblMeja"))->model();
        QCOMPARE(rows->rowCount(), shown);
        QVERIFY(PrintedMessages::count(QStringLiteral("Unable to free statement")) <= 1);
    }

    void lostAnswerThenRestart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("dine-in order") << "dine-in order";
        QTest::newRow("member payment") << "member payment";
    }

    // A save's commit answer is lost while the server is away, and the
    // server restarts before it comes back: it can no longer say whether
    // that transaction committed. Saving the same document again says just
    // that and points to the list, and stores nothing more; not that the
    // table it took is occupied or that the invoice it paid was paid
    // meanwhile.
    void lostAnswerThenRestart()
    {
        QFETCH(QString, kind);
        std::function<bool(QString *)> save;
        QString table;
        std::unique_ptr<EntityMakanDitempat> order;
        std::unique_ptr<EntityPiutang> payment;
        if (kind == QLatin1String("dine-in order")) {
            order = SalesFixture::newOrder(QStringLiteral("A1"), Day, {{m_menu.nasi, 2}});
            save = [held = order.get()](QString *error) {
                sales()->clearErrors();
                const bool stored = sales()->insertNewOrder(held);
                *error = sales()->errorString();
                return stored;
            };
            table = QStringLiteral("makan_ditempat");
        } else {
            QVERIFY(TestDatabase::exec(QStringLiteral(
                "insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) "
                "values ('PIU', 1, 1, '''PIU''MMyy', 'Credit Key', 4, 1)")));
            SalesFixture::DineIn credit;
            credit.date = Day;
            credit.member = QStringLiteral("M1");
            credit.amountPaid = 0;
            const int invoiceId = SalesFixture::storeFastFood(m_menu.nasi, credit);
            QVERIFY(invoiceId > 0);
            payment = std::make_unique<EntityPiutang>();
            auto *member = new EntityMember(payment.get());
            member->setId(SalesFixture::idOf(QStringLiteral("member"), QStringLiteral("M1")));
            payment->setMember(member);
            payment->setDate(Day);
            payment->setPaymentType(EntityPiutang::CASH);
            auto *line = new EntityPiutangDetail(payment.get());
            auto *invoice = new Invoice(line);
            invoice->setId(invoiceId);
            line->setInvoice(invoice);
            line->setAmountPaid(new Money(line, 10000, QStringLiteral("Rp")));
            line->setAmountDue(new Money(line, 10000, QStringLiteral("Rp")));
            payment->setDetails({line});
            payment->setGrandTotal(new Money(payment.get(), 10000, QStringLiteral("Rp")));
            save = [held = payment.get()](QString *error) {
                sales()->clearErrors();
                const bool stored = sales()->insert(held);
                *error = sales()->errorString();
                return stored;
            };
            table = QStringLiteral("piutang");
        }

        ForwardingProxy proxy(TestDatabase::host(), TestDatabase::port());
        QVERIFY(proxy.carryDefaultConnection());
        proxy.cutAt({QByteArray("COMMIT\0", 7), QByteArray("commit\0", 7)}, ForwardingProxy::Cut::AnswerLost, true);
        QString error;
        QVERIFY(!save(&error));
        QVERIFY(proxy.hasCut());
        QVERIFY2(error.contains(QStringLiteral("it is not known whether it was stored")), qPrintable(error));
        QVERIFY(restartServer(QStringLiteral("fast")));
        proxy.setServerAway(false);

        QVERIFY(!save(&error));
        QVERIFY2(error.contains(QStringLiteral("It is still not known whether this document was stored when the "
                                               "connection to the database broke, so it is not stored again from "
                                               "here. Look for it in its list; if it is not there, enter it again.")),
                 qPrintable(error));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(), 1);
    }
};

QTEST_MAIN(TestServerRestart)
#include "tst_serverrestart.moc"
