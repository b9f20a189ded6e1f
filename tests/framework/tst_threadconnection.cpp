#include "appcontext.h"
#include "patientwait.h"
#include "printedmessages.h"
#include "sampleentities.h"
#include "sqltransaction.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QString Renewed =
    QStringLiteral("The connection to the database was interrupted and has been restored. Please try again.");

}

// Stores samples from its own thread, the way the installer's worker does.
class SampleWorker : public QObject
{
    Q_OBJECT

public:
    SampleWorker(DataMapperSample *mapper, bool rollback)
        : m_mapper(mapper)
        , m_rollback(rollback)
    {
    }

    QString connectionName;
    int stored = 0;
    int found = 0;
    QString error;

public Q_SLOTS:
    void process()
    {
        connectionName = ThreadConnection::database().connectionName();
        QObject owner;
        SqlTransaction transaction;
        if (!transaction.begin()) {
            error = transaction.errorText();
            Q_EMIT finished();
            return;
        }
        for (int i = 0; i < 20; ++i) {
            auto s = new EntitySample(&owner);
            s->setCode(QStringLiteral("W%1").arg(i));
            s->setName(QStringLiteral("worker"));
            s->setPrice(new Money(s, 2.5, QStringLiteral("$")));
            if (m_mapper->insert(s))
                ++stored;
            else
                error = m_mapper->takeError();
        }
        if (m_rollback)
            transaction.rollback();
        else
            transaction.commit();
        found = m_mapper->findAll(nullptr).size();
        Q_EMIT finished();
    }

Q_SIGNALS:
    void finished();

private:
    DataMapperSample *m_mapper;
    bool m_rollback;
};

class TestThreadConnection : public QObject
{
    Q_OBJECT

private:
    DataMapperSampleRef *refs = nullptr;
    DataMapperSample *samples = nullptr;

    // A child of owner, else of the test.
    EntitySample *sample(const QString &code, QObject *owner = nullptr)
    {
        auto s = new EntitySample(owner ? owner : this);
        s->setCode(code);
        s->setName(code);
        s->setPrice(new Money(s, 1.0, QStringLiteral("Rp")));
        return s;
    }

    // Stores a sample and reads it back in every way a terminal does, so
    // that the thread holds a prepared statement for each; the rows read.
    int useEveryStatement(const QString &code)
    {
        QObject owner;
        EntitySample *stored = sample(code, &owner);
        if (!samples->insert(stored) || !samples->update(stored))
            return -1;
        std::unique_ptr<HYXEntity> found(samples->find(stored->getId()));
        return found ? samples->findAll(nullptr).size() : -1;
    }

    void runWorker(SampleWorker *worker)
    {
        auto thread = new QThread;
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &SampleWorker::process);
        connect(worker, &SampleWorker::finished, thread, &QThread::quit);
        QSignalSpy done(thread, &QThread::finished);
        thread->start();
        QVERIFY(done.wait(PatientWait::Ms));
        thread->wait();
        delete thread;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Before any statement: what the program lets through.
        PrintedMessages::startRecording();
        refs = new DataMapperSampleRef(this);
        samples = new DataMapperSample(this, refs);
    }

    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(refs->createTable(1));
        QVERIFY(samples->createTable(1));
    }

    void cleanup()
    {
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    void workerUsesItsOwnConnection_data()
    {
        QTest::addColumn<bool>("rollback");
        QTest::addColumn<int>("expectedRows");
        QTest::newRow("commit") << false << 20;
        QTest::newRow("rollback") << true << 0;
    }

    void workerUsesItsOwnConnection()
    {
        QFETCH(bool, rollback);
        QFETCH(int, expectedRows);
        // The GUI thread holds a transaction open meanwhile: the worker's
        // writes must not land in it.
        SqlTransaction gui;
        QVERIFY(gui.begin());
        QVERIFY(samples->insert(sample(QStringLiteral("G1"))));

        const int guiEntities = AppContext::instance()->getEntityParent()->children().size();
        SampleWorker worker(samples, rollback);
        runWorker(&worker);
        // What the worker loaded belonged to its own thread, not to ours.
        QCOMPARE(AppContext::instance()->getEntityParent()->children().size(), guiEntities);
        QVERIFY2(worker.error.isEmpty(), qPrintable(worker.error));
        QCOMPARE(worker.stored, 20);
        QCOMPARE(worker.found, expectedRows);
        QVERIFY(!worker.connectionName.isEmpty());
        QVERIFY(worker.connectionName != QLatin1String(QSqlDatabase::defaultConnection));
        QVERIFY(!QSqlDatabase::contains(worker.connectionName)); // removed when the thread ended

        gui.rollback();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), expectedRows);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample where code = 'G1'")).toInt(), 0);
    }

    void innerRollbackUndoesAll()
    {
        SqlTransaction outer;
        QVERIFY(outer.begin());
        QVERIFY(samples->insert(sample(QStringLiteral("O1"))));
        {
            SqlTransaction inner;
            QVERIFY(inner.begin());
            QVERIFY(samples->insert(sample(QStringLiteral("I1"))));
            // leaving the scope without commit rolls the inner part back
        }
        QVERIFY(!outer.commit());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 0);

        SqlTransaction again;
        QVERIFY(again.begin());
        QVERIFY(samples->insert(sample(QStringLiteral("A1"))));
        QVERIFY(again.commit());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 1);
    }

    void replacedSessionInsideATransaction_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char *operation : {"insert", "update", "find"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }

    // The first save after the server came back: the statements were
    // prepared on a session that is gone, and the transaction their failure
    // aborted cannot run a second try. It fails once, saying so, and the
    // next attempt works.
    void replacedSessionInsideATransaction()
    {
        QFETCH(QString, operation);
        EntitySample *stored = sample(QStringLiteral("S1"));
        QVERIFY(samples->insert(stored));
        QVERIFY(samples->update(stored));
        QVERIFY(std::unique_ptr<HYXEntity>(samples->find(stored->getId())));
        TestDatabase::terminateSessions();
        TestDatabase::scalar(QStringLiteral("select 1")); // meets the lost session; the next statement reconnects

        int next = 2;
        const auto attempt = [&]() {
            SqlTransaction transaction;
            if (!transaction.begin())
                return false;
            bool done = false;
            if (operation == QLatin1String("insert"))
                done = samples->insert(sample(QStringLiteral("S%1").arg(next++)));
            else if (operation == QLatin1String("update"))
                done = samples->update(stored);
            else
                done = std::unique_ptr<HYXEntity>(samples->find(stored->getId())) != nullptr;
            return done && transaction.commit();
        };
        QVERIFY(!attempt());
        const QString error = samples->takeError();
        QVERIFY2(error.startsWith(QStringLiteral("The connection to the database was interrupted and has been "
                                                 "restored; nothing was stored. Please try again.")),
                 qPrintable(error));
        QVERIFY2(attempt(), qPrintable(samples->errorText()));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(),
                 operation == QLatin1String("insert") ? 2 : 1);
    }

    // The server ended every session, as when it restarts, while two
    // terminals had statements prepared. Each terminal's next read fails
    // once, saying that the connection was interrupted and has been
    // restored, and the one after reads. Qt's warning that the statements
    // of the ended session cannot be freed is printed once per terminal at
    // most, not once for every statement it had prepared; other messages
    // are printed as before.
    void endedSessionIsToldOncePerTerminal()
    {
        PrintedMessages::clear();
        QCOMPARE(useEveryStatement(QStringLiteral("G1")), 1);
        QSemaphore prepared;
        QSemaphore ended;
        Qt::HANDLE theirs = nullptr;
        int theirRowsBefore = -1;
        QString theirError;
        int theirRowsAfter = -1;
        std::unique_ptr<QThread> other(QThread::create([&] {
            theirs = QThread::currentThreadId();
            theirRowsBefore = useEveryStatement(QStringLiteral("T1"));
            prepared.release();
            ended.acquire();
            samples->findAll(nullptr);
            theirError = samples->takeError();
            theirRowsAfter = samples->findAll(nullptr).size();
        }));
        other->start();
        // The other terminal goes on and ends, however this test ends.
        const auto endOther = qScopeGuard([&] {
            ended.release();
            other->wait();
        });
        QVERIFY(prepared.tryAcquire(1, PatientWait::Ms));
        QCOMPARE(theirRowsBefore, 2);

        TestDatabase::terminateSessions();
        QVERIFY(samples->findAll(nullptr).isEmpty());
        QCOMPARE(samples->takeError(), Renewed);
        QCOMPARE(samples->findAll(nullptr).size(), 2);
        QVERIFY2(!samples->hasError(), qPrintable(samples->errorText()));
        ended.release();
        QVERIFY(other->wait(PatientWait::Ms));
        QCOMPARE(theirError, Renewed);
        QCOMPARE(theirRowsAfter, 2);

        const QString freeWarning = QStringLiteral("Unable to free statement");
        const int ours = PrintedMessages::count(freeWarning, QThread::currentThreadId());
        QVERIFY2(ours <= 1, qPrintable(QString::number(ours)));
        const int theirWarnings = PrintedMessages::count(freeWarning, theirs);
        QVERIFY2(theirWarnings <= 1, qPrintable(QString::number(theirWarnings)));
        qWarning("Unable to free statement: one of a session that is open");
        QCOMPARE(PrintedMessages::count(freeWarning, QThread::currentThreadId()), ours + 1);
    }

    void transactionThatCannotBeginWritesNothing()
    {
        // Point the default connection at a server that does not answer.
        {
            QSqlDatabase db = QSqlDatabase::database();
            db.close();
            db.setPort(1);
        }
        SqlTransaction transaction;
        QVERIFY(!transaction.begin());
        QVERIFY(!transaction.errorText().isEmpty());
        QVERIFY(!transaction.commit());
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            db.setPort(TestDatabase::port());
            QVERIFY(db.open());
        }
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 0);
    }
};

QTEST_MAIN(TestThreadConnection)
#include "tst_threadconnection.moc"
