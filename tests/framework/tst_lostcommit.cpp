#include "lostcommit.h"
#include "testdatabase.h"

#include <QtTest>

#include <QSqlDatabase>
#include <QSqlQuery>

// What the server is asked about a transaction whose commit's answer was
// lost, and what its answer is taken to mean. A server that restarted since
// the transaction began may have given its id to a transaction after the
// restart: a "committed" can then not be told apart and stays unknown,
// while anything else means the transaction was lost with the restart.
class TestLostCommit : public QObject
{
    Q_OBJECT

private:
    // The identity of a transaction that wrote a row and ended as asked,
    // on a session of its own (as the lost one was).
    static LostCommit::Identity transactionThat(bool commits)
    {
        LostCommit::Identity identity;
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), QStringLiteral("other"));
            if (!other.open())
                return identity;
            QSqlQuery q(other);
            if (q.exec(QStringLiteral("begin")) && q.exec(QStringLiteral("insert into t values (1)"))
                && q.exec(QStringLiteral("select pg_current_xact_id()::text, "
                                         "extract(epoch from pg_postmaster_start_time())::text, pg_backend_pid()"))
                && q.next()) {
                identity.transactionId = q.value(0).toString();
                identity.serverStart = q.value(1).toString();
                identity.serverProcess = q.value(2).toInt();
            }
            q.exec(commits ? QStringLiteral("commit") : QStringLiteral("rollback"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        return identity;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(TestDatabase::exec(QStringLiteral("create table t (n integer)")));
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void answer_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::addColumn<bool>("restartedSince");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("askAgain");
        const int stored = int(LostCommit::Outcome::Committed);
        const int lost = int(LostCommit::Outcome::RolledBack);
        const int unknown = int(LostCommit::Outcome::Unknown);
        QTest::newRow("committed") << true << false << stored << true;
        QTest::newRow("rolled back") << false << false << lost << true;
        QTest::newRow("committed, server restarted since") << true << true << unknown << false;
        QTest::newRow("rolled back, server restarted since") << false << true << lost << true;
    }

    void answer()
    {
        QFETCH(bool, committed);
        QFETCH(bool, restartedSince);
        QFETCH(int, outcome);
        QFETCH(bool, askAgain);
        LostCommit::Identity identity = transactionThat(committed);
        QVERIFY(identity.isValid());
        if (restartedSince)
            identity.serverStart += QLatin1Char('1');
        const LostCommit::Answer answer = LostCommit::askAgain(identity);
        QCOMPARE(int(answer.outcome), outcome);
        if (answer.outcome == LostCommit::Outcome::Unknown)
            QCOMPARE(answer.askAgain, askAgain);
    }

    // An id the restarted server never handed out: the transaction of it
    // was lost with the restart.
    void idNeverIssued()
    {
        LostCommit::Identity identity = transactionThat(true);
        QVERIFY(identity.isValid());
        identity.transactionId = QString::number(identity.transactionId.toLongLong() + 1000000);
        identity.serverStart += QLatin1Char('1');
        QCOMPARE(int(LostCommit::askAgain(identity).outcome), int(LostCommit::Outcome::RolledBack));
    }
};

QTEST_GUILESS_MAIN(TestLostCommit)
#include "tst_lostcommit.moc"
