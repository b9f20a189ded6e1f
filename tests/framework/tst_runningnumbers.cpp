/*
 * Exercises the running-number rows of keytable in a fresh PostgreSQL database, through the one
 * DataMapperKey the mapper registry hands out and the BusinessKey built over it. init makes each
 * test's database, and the test seeds rows with addKey or RunningNumberSeed before checking both
 * what the mapper returns and what the table holds afterwards. generateKey draws a number,
 * advancing next_id by increment_by and version by one. A stale version, an unknown name or a
 * counter at its limit gives null instead. drawInto and drawIntoAndCommit also write the number
 * into a document row and its lines inside the caller's SqlTransaction.
 */
#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businesskey.h"
#include "datamapperkey.h"
#include "entitykey.h"
#include "entitypermission.h"
#include "patientwait.h"
#include "runningnumberseed.h"
#include "sqltransaction.h"
#include "testdatabase.h"

#include <QtTest>

#include <QSemaphore>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <limits>
#include <memory>
#include <vector>

class TestRunningNumbers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generateKey_data();
    void generateKey();
    void unknownKeyGivesNull_data();
    void unknownKeyGivesNull();
    void lostRaceGivesNullAndConsumesNothing();
    void counterStopsAtLargestNumber_data();
    void counterStopsAtLargestNumber();
    void threadsDrawThroughOneMapper();
    void rolledBackTransactionGivesNumberBack();
    void drawIntoStoresTheNumberAsDrawn_data();
    void drawIntoStoresTheNumberAsDrawn();
    void drawIntoFollowsAChangedFormat();
    void drawIntoWithoutNumber_data();
    void drawIntoWithoutNumber();
    void refusedLastStatementKeepsTheTransaction();
    void numberDrawnWithCommitPlannedOncePerSession();
    void failedReadIsReportedByFindAll();
    void search_data();
    void search();
    void registryAndPermissions();

private:
    // Static so the worker lambdas in threadsDrawThroughOneMapper can reach the shared mapper
    // without capturing the test object; every test and every thread gets the same instance.
    static DataMapperKey *mapper() { return AppMapperRegistry::instance()->getKey(); }
    // Inserts a row at version 1 with the width stored in no_zero; single quotes in the format are
    // doubled so a quoted literal such as 'TRD'MMyy survives inside the SQL string.
    static void addKey(const QString &name, const QString &format, int nextId, int step, int width);
    static int storedInt(const QString &column, const QString &key);
    // A document row (id 1) and two lines of it, numbered "provisional".
    static void addDocument();
    // Where drawInto numbers the document and, with it, its lines.
    static DataMapperKey::Place documentPlace();
};

void TestRunningNumbers::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(mapper()->createTable(1));
    // The mapper outlives each database, so an error left by the previous test is cleared before
    // this one starts.
    mapper()->clearError();
}

void TestRunningNumbers::cleanup()
{
    // Drops the database so the next test's createFresh starts from an empty one.
    TestDatabase::dropCurrent();
}

void TestRunningNumbers::addKey(const QString &name, const QString &format, int nextId, int step, int width)
{
    // Fixture text only; the names and formats are the test's own.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into keytable (key_name, next_id, increment_by, format, description, no_zero, version) "
                       "values ('%1', %2, %3, '%4', 'test', %5, 1)")
            .arg(name)
            .arg(nextId)
            .arg(step)
            .arg(QString(format).replace(QLatin1Char('\''), QLatin1String("''")))
            .arg(width)));
}

int TestRunningNumbers::storedInt(const QString &column, const QString &key)
{
    // Reads one keytable cell as an int; the column and key are the test's own text pasted into
    // the query.
    return TestDatabase::scalar(QStringLiteral("select %1 from keytable where key_name = '%2'").arg(column, key))
        .toInt();
}

void TestRunningNumbers::generateKey_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("nextId");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("width");
    // The number is prefix + now formatted with datePattern + suffix.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QString>("suffix");
    // storedNextId is next_id after the draw, the drawn number plus step: 7 with step 10 leaves
    // 17, and step zero leaves 7 so the same number is drawn again.
    QTest::addColumn<int>("storedNextId");

    QTest::newRow("seeded PO") << "POMMyy" << 1 << 1 << 4 << "PO"
                               << "MMyy"
                               << "0001" << 2;
    QTest::newRow("quoted key with pattern letters") << "'KAG'MMyy" << 1 << 1 << 4 << "KAG"
                                                     << "MMyy"
                                                     << "0001" << 2;
    // A counter longer than the width is printed whole, not cut: 12345 at width 4 gives 12345.
    QTest::newRow("counter wider than width") << "POMMyy" << 12345 << 1 << 4 << "PO"
                                              << "MMyy"
                                              << "12345" << 12346;
    // Width 0 adds no zeros, so the number is INV, the year, then the literal dash and 3.
    QTest::newRow("no padding") << "'INV'yyyy-" << 3 << 1 << 0 << "INV"
                                << "yyyy"
                                << "-3" << 4;
    QTest::newRow("width one") << "'TRD'MMyy" << 42 << 1 << 1 << "TRD"
                               << "MMyy"
                               << "42" << 43;
    QTest::newRow("step ten") << "'TRD'MMyy" << 7 << 10 << 4 << "TRD"
                              << "MMyy"
                              << "0007" << 17;
    QTest::newRow("step zero") << "'TRD'MMyy" << 7 << 0 << 4 << "TRD"
                               << "MMyy"
                               << "0007" << 7;
}

void TestRunningNumbers::generateKey()
{
    QFETCH(QString, format);
    QFETCH(int, nextId);
    QFETCH(int, step);
    QFETCH(int, width);
    QFETCH(QString, prefix);
    QFETCH(QString, datePattern);
    QFETCH(QString, suffix);
    QFETCH(int, storedNextId);

    addKey(QStringLiteral("K"), format, nextId, step, width);
    // A second row shows that only the named key's row moves; its next_id must still read 50 after
    // the draw.
    addKey(QStringLiteral("OTHER"), QStringLiteral("OTMMyy"), 50, 1, 4);

    // The clock is read on both sides of the draw so that a month or year changing during the call
    // still matches one of the two expected texts.
    const QDateTime before = QDateTime::currentDateTime();
    EntityKey *key = mapper()->generateKey(QStringLiteral("K"));
    const QDateTime after = QDateTime::currentDateTime();

    QVERIFY2(key, qPrintable(mapper()->errorText()));
    const QStringList expected = {prefix + before.toString(datePattern) + suffix,
                                  prefix + after.toString(datePattern) + suffix};
    QVERIFY2(expected.contains(key->getGeneratedKey()), qPrintable(key->getGeneratedKey()));
    // getNextId is the number handed out, the value before the advance, while the table now holds
    // storedNextId.
    QCOMPARE(key->getNextId(), nextId);
    // The row started at version 1; the returned key carries the version the draw wrote.
    QCOMPARE(key->getVersion(), 2);
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("K")), storedNextId);
    QCOMPARE(storedInt(QStringLiteral("version"), QStringLiteral("K")), 2);
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("OTHER")), 50);
    QVERIFY(!mapper()->hasError());

    // The next draw continues from what the table holds.
    EntityKey *next = mapper()->generateKey(QStringLiteral("K"));
    QVERIFY(next);
    QCOMPARE(next->getNextId(), storedNextId);
}

void TestRunningNumbers::unknownKeyGivesNull_data()
{
    QTest::addColumn<QString>("keyName");
    // Names match exactly: the lower-case po finds nothing, and the name containing quotes finds
    // no row. Either way the result is null with no error, and the PO row keeps next_id 1 and
    // version 1.
    QTest::newRow("no such key") << "TRD";
    QTest::newRow("other letter case") << "po";
    QTest::newRow("quote in name") << "PO' or '1'='1";
}

void TestRunningNumbers::unknownKeyGivesNull()
{
    QFETCH(QString, keyName);
    addKey(QStringLiteral("PO"), QStringLiteral("POMMyy"), 1, 1, 4);

    QVERIFY(!mapper()->generateKey(keyName));
    QVERIFY(!mapper()->hasError());
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("PO")), 1);
    QCOMPARE(storedInt(QStringLiteral("version"), QStringLiteral("PO")), 1);
}

void TestRunningNumbers::lostRaceGivesNullAndConsumesNothing()
{
    addKey(QStringLiteral("PO"), QStringLiteral("POMMyy"), 1, 1, 4);

    // Another station draws number 1 in a transaction that stays open until
    // our update is waiting on its row lock; our read saw the old version.
    QSemaphore rivalHasDrawn;
    // Written by the rival thread and read only after rival->wait() has returned.
    bool rivalCommitted = false;
    std::unique_ptr<QThread> rival(QThread::create([&] {
        const QString name = QStringLiteral("rival_station");
        {
            // A connection belongs to the thread that adds it, so the rival opens its own named
            // one; the inner block destroys db before removeDatabase so the connection is no
            // longer in use when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(TestDatabase::host());
            db.setPort(TestDatabase::port());
            db.setUserName(TestDatabase::user());
            db.setPassword(TestDatabase::password());
            db.setDatabaseName(TestDatabase::currentName());
            if (db.open() && db.transaction()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("update keytable set next_id = next_id + 1, version = version + 1 "
                                      "where key_name = 'PO'"));
                // Released only after the update, so the main thread's draw starts while the rival
                // holds the PO row lock.
                rivalHasDrawn.release();
                // Polls every 50 ms, for at most PatientWait::Ms in all, until some session of
                // this database waits on a lock (our draw blocked behind the rival's update), then
                // commits.
                for (int i = 0; i < PatientWait::Ms / 50; ++i) {
                    q.exec(QStringLiteral("select count(*) from pg_stat_activity where wait_event_type = 'Lock' "
                                          "and datname = current_database()"));
                    if (q.next() && q.value(0).toInt() > 0)
                        break;
                    QThread::msleep(50);
                }
                rivalCommitted = db.commit();
            } else {
                // Released on failure as well so the main thread's acquire cannot block for ever;
                // rivalCommitted then stays false and the test fails.
                rivalHasDrawn.release();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }));
    rival->start();
    rivalHasDrawn.acquire();

    EntityKey *key = mapper()->generateKey(QStringLiteral("PO"));
    rival->wait();

    QVERIFY(rivalCommitted);
    // Our draw read version 1, but once the rival commits the row holds version 2, so our draw
    // fails and writes nothing; the table shows only the rival's advance from 1 to 2.
    QVERIFY(!key);
    QVERIFY(mapper()->hasError());
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("PO")), 2);
    QCOMPARE(storedInt(QStringLiteral("version"), QStringLiteral("PO")), 2);

    // Saving again draws the next free number, never the rival's.
    mapper()->clearError();
    key = mapper()->generateKey(QStringLiteral("PO"));
    QVERIFY(key);
    QCOMPARE(key->getNextId(), 2);
    QVERIFY(key->getGeneratedKey().endsWith(QLatin1String("0002")));
}

void TestRunningNumbers::counterStopsAtLargestNumber_data()
{
    QTest::addColumn<int>("nextId");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("drawn"); // the numbers handed out before the refusal
    QTest::addColumn<int>("storedNextId");

    const int largest = std::numeric_limits<int>::max();
    // With step 1 from largest - 2, the draws hand out largest - 2 and largest - 1 and store
    // largest. The next draw would have to store largest + 1, so it is refused, and largest itself
    // is never handed out.
    QTest::newRow("last numbers") << largest - 2 << 1 << QList<int> {largest - 2, largest - 1} << largest;
    // largest - 5 plus 10 would pass the limit, so even the first draw is refused and nothing
    // moves.
    QTest::newRow("step would pass it") << largest - 5 << 10 << QList<int> {} << largest - 5;
    // largest - 10 plus 10 lands exactly on largest, so exactly one draw is allowed.
    QTest::newRow("step reaches it") << largest - 10 << 10 << QList<int> {largest - 10} << largest;
    // Step zero never advances the counter, so largest comes back each time and no refusal
    // follows; the test returns early.
    QTest::newRow("step zero at it") << largest << 0 << QList<int> {largest, largest, largest} << largest;
}

void TestRunningNumbers::counterStopsAtLargestNumber()
{
    QFETCH(int, nextId);
    QFETCH(int, step);
    QFETCH(QList<int>, drawn);
    QFETCH(int, storedNextId);
    addKey(QStringLiteral("TRD"), QStringLiteral("'TRD'"), nextId, step, 4);

    for (int number : drawn) {
        EntityKey *key = mapper()->generateKey(QStringLiteral("TRD"));
        QVERIFY2(key, qPrintable(mapper()->errorText()));
        QCOMPARE(key->getNextId(), number);
        QCOMPARE(key->getGeneratedKey(), QStringLiteral("TRD%1").arg(number));
    }
    if (step == 0)
        return;
    // Read before the refused draw, to show the refusal writes nothing, not even a version bump.
    const int version = storedInt(QStringLiteral("version"), QStringLiteral("TRD"));
    QVERIFY(!mapper()->generateKey(QStringLiteral("TRD")));
    QCOMPARE(mapper()->takeError(), QStringLiteral("The running number TRD has reached its largest value."));
    // keytable holds a single row here, and next_id is read as a 64-bit value so a stored value
    // past the int range could not be cut down to look right.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select next_id from keytable")).toLongLong(), qint64(storedNextId));
    QCOMPARE(storedInt(QStringLiteral("version"), QStringLiteral("TRD")), version);
}

// Worker threads draw beside the GUI thread through the registry's one
// mapper; each sees only its own failures, and no number is issued twice.
void TestRunningNumbers::threadsDrawThroughOneMapper()
{
    addKey(QStringLiteral("TRD"), QStringLiteral("'TRD'"), 1, 1, 4);
    // Eight threads each want 25 numbers, so the end state must show 200 distinct numbers and a
    // next_id of 201.
    constexpr int Threads = 8;
    constexpr int Draws = 25;
    QVector<QList<int>> numbers(Threads);
    QVector<int> unexplained(Threads, 0);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back(QThread::create([t, &numbers, &unexplained] {
            DataMapperKey *keys = mapper();
            // The 5000-attempt cap ends a thread that keeps losing races; its short list then
            // fails the size check after the join.
            for (int attempt = 0; numbers[t].size() < Draws && attempt < 5000; ++attempt) {
                if (EntityKey *key = keys->generateKey(QStringLiteral("TRD"))) {
                    numbers[t].append(key->getNextId());
                    // The caller deletes each returned key here.
                    delete key;
                    // A draw that succeeds leaves no error behind.
                    if (keys->hasError())
                        ++unexplained[t];
                    continue;
                }
                // A lost race, reported to this thread alone.
                if (!keys->takeError().startsWith(QLatin1String("Table: keytable has been updated")))
                    ++unexplained[t];
            }
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    for (const auto &thread : threads)
        QVERIFY(thread->wait(PatientWait::Ms));

    QSet<int> all;
    for (int t = 0; t < Threads; ++t) {
        QCOMPARE(numbers[t].size(), Draws);
        QCOMPARE(unexplained[t], 0);
        for (int number : qAsConst(numbers[t]))
            all.insert(number);
    }
    // All 200 numbers differ, so no two threads drew the same one even though they share the
    // mapper.
    QCOMPARE(all.size(), Threads * Draws);
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("TRD")), Threads * Draws + 1);
    // The main thread's error state stays empty although the workers lost races.
    QVERIFY(!mapper()->hasError());
}

void TestRunningNumbers::rolledBackTransactionGivesNumberBack()
{
    addKey(QStringLiteral("TRD"), QStringLiteral("'TRD'MMyy"), 5, 1, 4);
    {
        // generateKey's update runs inside this open transaction, so rolling it back restores
        // next_id 5 and version 1. The inner block ends this transaction before the second one
        // begins.
        SqlTransaction transaction;
        QVERIFY(transaction.begin());
        EntityKey *key = mapper()->generateKey(QStringLiteral("TRD"));
        QVERIFY(key);
        QCOMPARE(key->getNextId(), 5);
        transaction.rollback();
    }
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("TRD")), 5);
    QCOMPARE(storedInt(QStringLiteral("version"), QStringLiteral("TRD")), 1);

    SqlTransaction transaction;
    QVERIFY(transaction.begin());
    EntityKey *retry = mapper()->generateKey(QStringLiteral("TRD"));
    QVERIFY(retry);
    // The retry hands out 5 again, the number the rollback gave back, and only its commit moves
    // next_id to 6.
    QCOMPARE(retry->getNextId(), 5);
    QVERIFY(transaction.commit());
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("TRD")), 6);
}

void TestRunningNumbers::addDocument()
{
    // doc holds one row, id 1, numbered provisional; its two doc_line rows share that number and
    // have no day, which drawInto's along statement fills in from the document.
    QVERIFY(TestDatabase::exec(QStringLiteral(
        "create table doc (id integer primary key, day date not null, no varchar(60) not null); "
        "create table doc_line (id integer primary key, doc_id integer not null, day date, no varchar(60)); "
        "insert into doc values (1, '2026-03-04', 'provisional'); "
        "insert into doc_line values (1, 1, null, 'provisional'), (2, 1, null, 'provisional')")));
}

DataMapperKey::Place TestRunningNumbers::documentPlace()
{
    DataMapperKey::Place place;
    place.table = QStringLiteral("doc");
    place.column = QStringLiteral("no");
    place.id = 1;
    place.returned = QStringList {QStringLiteral("day"), QStringLiteral("no")};
    // The along statement reads the numbered row under the name numbered and copies its day and
    // its number, with :tail appended, onto every line of document 1. :tail is bound from
    // alongValues, so each line ends up as the number followed by /line.
    place.along = QStringLiteral("update doc_line set day = numbered.day, no = numbered.no || :tail from numbered "
                                 "where doc_line.doc_id = numbered.id");
    place.alongValues.insert(QStringLiteral(":tail"), QStringLiteral("/line"));
    return place;
}

void TestRunningNumbers::drawIntoStoresTheNumberAsDrawn_data()
{
    QTest::addColumn<QString>("keyName"); // not "K": seeded as the installer seeds it
    // Format and width are used only by the K rows; the seeded rows get theirs from
    // RunningNumberSeed and carry an empty format and width 0 that addKey never sees.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("nextId");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("width");

    // Every running number whose documents are numbered at their commit.
    for (const char *seeded : {"TRD", "TRF", "TRP", "PIU", "KAG", "PO", "NB", "NR", "TPH", "KK", "TR"})
        QTest::newRow(seeded) << QString::fromLatin1(seeded) << QString() << 1 << 1 << 0;
    // The expected text comes from generateLockedKey, not from a literal, so these rows only need
    // to cover widths, signs, the counter's limit and quoting. For example, 'O''Neil'yy is the
    // literal O'Neil followed by the year.
    QTest::newRow("padded to four") << "K"
                                    << "'TRD'MMyy" << 7 << 1 << 4;
    QTest::newRow("wider than its width") << "K"
                                          << "'TRD'MMyy" << 123456 << 1 << 4;
    QTest::newRow("width one") << "K"
                               << "'TRD'MMyy" << 42 << 1 << 1;
    QTest::newRow("zero") << "K"
                          << "'TRD'MMyy" << 0 << 1 << 3;
    QTest::newRow("step ten") << "K"
                              << "'TRD'MMyy" << 7 << 10 << 4;
    QTest::newRow("step zero") << "K"
                               << "'TRD'MMyy" << 7 << 0 << 4;
    QTest::newRow("negative counter padded") << "K"
                                             << "'TRD'" << -5 << 1 << 3;
    QTest::newRow("negative counter wider") << "K"
                                            << "'TRD'" << -123 << 1 << 6;
    QTest::newRow("negative counter as wide") << "K"
                                              << "'TRD'" << -123 << 1 << 4;
    QTest::newRow("negative width") << "K"
                                    << "'TRD'" << 5 << 1 << -3;
    QTest::newRow("negative counter, negative width") << "K"
                                                      << "'TRD'" << -5 << 1 << -3;
    QTest::newRow("largest counter") << "K"
                                     << "'TRD'" << std::numeric_limits<int>::max() - 1 << 1 << 12;
    QTest::newRow("full date, no key") << "K"
                                       << "yyyy-MM-dd/" << 3 << 1 << 5;
    QTest::newRow("names of day and month") << "K"
                                            << "'INV 'ddd MMM yy " << 3 << 1 << 2;
    QTest::newRow("quote inside the key") << "K"
                                          << "'O''Neil'yy" << 3 << 1 << 2;
    QTest::newRow("no format") << "K"
                               << "" << 3 << 1 << 2;
}

// The number stored by drawInto is the text generateLockedKey gives for
// the same counter, stored with what goes along in the same statement.
void TestRunningNumbers::drawIntoStoresTheNumberAsDrawn()
{
    QFETCH(QString, keyName);
    QFETCH(QString, format);
    QFETCH(int, nextId);
    QFETCH(int, step);
    QFETCH(int, width);

    if (keyName == QLatin1String("K")) {
        addKey(keyName, format, nextId, step, width);
    } else {
        QStringList reported;
        // ensure reports its problems through the callback; any collected text means the seeding
        // failed.
        RunningNumberSeed::ensure(keyName, QStringLiteral("test"), [&](const QString &text) { reported << text; });
        QVERIFY2(reported.isEmpty(), qPrintable(reported.join(QLatin1Char('\n'))));
        // The update has no where clause, so it sets next_id and increment_by on every keytable
        // row, the seeded one included.
        QVERIFY(TestDatabase::exec(
            QStringLiteral("update keytable set next_id = %1, increment_by = %2").arg(nextId).arg(step)));
    }
    addDocument();
    // Read after seeding, since a seeded row need not start at version 1.
    const int version = storedInt(QStringLiteral("version"), keyName);

    QString expected;
    {
        SqlTransaction transaction;
        QVERIFY(transaction.begin());
        // The locked draw runs in a transaction that is rolled back, so the counter is untouched
        // and drawInto below draws the same nextId; this draw's text becomes the expectation.
        std::unique_ptr<EntityKey> key(mapper()->generateLockedKey(keyName));
        QVERIFY2(key, qPrintable(mapper()->errorText()));
        QCOMPARE(key->getNextId(), nextId);
        expected = key->getGeneratedKey();
        transaction.rollback();
    }

    SqlTransaction transaction;
    QVERIFY(transaction.begin());
    // drawInto draws under the open transaction and writes the number into doc row 1 and, through
    // along, into its lines; all of it is checked only after the commit.
    const QString number = mapper()->drawInto(keyName, documentPlace());
    QVERIFY2(!mapper()->hasError(), qPrintable(mapper()->errorText()));
    QVERIFY(transaction.commit());
    QCOMPARE(number, expected);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from doc where id = 1")).toString(), number);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(no || ' ' || day, ',' order by id) from doc_line"))
                 .toString(),
             QStringLiteral("%1/line 2026-03-04,%1/line 2026-03-04").arg(number));
    // next_id moves one step from the drawn number: 7 with step 10 stores 17, and largest - 1 with
    // step 1 reaches exactly the largest int.
    QCOMPARE(storedInt(QStringLiteral("next_id"), keyName), nextId + step);
    QCOMPARE(storedInt(QStringLiteral("version"), keyName), version + 1);
}

// The format drawInto remembers is only a guess: a number drawn after the
// format was changed (by another terminal, say) takes the new one.
void TestRunningNumbers::drawIntoFollowsAChangedFormat()
{
    addKey(QStringLiteral("K"), QStringLiteral("'OLD'"), 1, 1, 3);
    addDocument();
    // The first draw formats counter 1 at width 3 as OLD001; the row is then changed behind the
    // mapper to the literal NEW with width 2 in no_zero.
    QCOMPARE(mapper()->drawInto(QStringLiteral("K"), documentPlace()), QStringLiteral("OLD001"));
    QVERIFY(TestDatabase::exec(QStringLiteral("update keytable set format = '''NEW''', no_zero = 2")));
    // Counter 2 under the changed row gives NEW02, so the number takes the table's current format
    // and width rather than the ones the first draw read.
    QCOMPARE(mapper()->drawInto(QStringLiteral("K"), documentPlace()), QStringLiteral("NEW02"));
    QVERIFY(!mapper()->hasError());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from doc")).toString(), QStringLiteral("NEW02"));
    // Two draws from 1 leave next_id at 3.
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("K")), 3);
}

void TestRunningNumbers::drawIntoWithoutNumber_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("nextId");
    QTest::addColumn<QString>("error");

    // OTHER has no row, so nothing is drawn and no error text is left behind; takeError then gives
    // an empty string.
    QTest::newRow("no such running number") << "OTHER" << 5 << QString();
    // At the largest int, one more step would pass the limit, so the draw is refused with this
    // message.
    QTest::newRow("largest reached") << "K" << std::numeric_limits<int>::max()
                                     << "The running number K has reached its largest value.";
}

// Nothing is drawn, and nothing is numbered.
void TestRunningNumbers::drawIntoWithoutNumber()
{
    QFETCH(QString, keyName);
    QFETCH(int, nextId);
    QFETCH(QString, error);
    addKey(QStringLiteral("K"), QStringLiteral("'K'"), nextId, 1, 3);
    addDocument();

    QVERIFY(mapper()->drawInto(keyName, documentPlace()).isEmpty());
    QCOMPARE(mapper()->takeError(), error);
    // Both lines still read provisional and the K row keeps its counter and version 1, so nothing
    // was drawn and nothing was written.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from doc_line where no = 'provisional'")).toInt(), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from doc")).toString(), QStringLiteral("provisional"));
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("K")), nextId);
    QCOMPARE(storedInt(QStringLiteral("version"), QStringLiteral("K")), 1);
}

// A last statement the server refuses is refused with the server's reason
// and undoes nothing before it: the transaction goes on, refused again the
// same way, and a sound last statement then commits what it wrote.
void TestRunningNumbers::refusedLastStatementKeepsTheTransaction()
{
    addDocument();
    SqlTransaction transaction;
    QVERIFY(transaction.begin());
    // Written before any last statement; it survives to the end, which shows the refused
    // statements undo nothing before them.
    QVERIFY(TestDatabase::exec(QStringLiteral("update doc set no = 'kept' where id = 1")));
    const QList<QPair<QString, QVariant>> values {{QStringLiteral(":no"), QStringLiteral("lost")}};
    // Two refusals in a row show that a refused statement leaves the transaction usable for the
    // next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const SqlTransaction::LastStatement last =
            transaction.commitAfter(QStringLiteral("update no_such_table set no = :no"), values);
        QCOMPARE(last.outcome, SqlTransaction::LastStatement::Refused);
        QVERIFY2(last.error.contains(QStringLiteral("no_such_table")), qPrintable(last.error));
        QVERIFY(transaction.isActive());
    }
    const SqlTransaction::LastStatement last =
        transaction.commitAfter(QStringLiteral("update doc_line set no = :no where doc_id = 1 returning no"), values);
    QCOMPARE(last.outcome, SqlTransaction::LastStatement::Committed);
    // row holds the values the returning clause gave for the first row, here the bound value lost.
    QCOMPARE(last.row, QVariantList {QStringLiteral("lost")});
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from doc where id = 1")).toString(),
             QStringLiteral("kept"));
    // Both lines took the value and doc still reads kept, all committed by the one successful
    // commitAfter.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from doc_line where no = 'lost'")).toInt(), 2);
}

namespace {

// One document numbered in the round trip of its commit.
SqlTransaction::LastStatement::Outcome drawWithCommit(DataMapperKey *keys, const DataMapperKey::Place &place,
                                                      QString *number)
{
    // The transaction lives only for this call. A failed begin reports Failed without drawing;
    // otherwise drawIntoAndCommit writes the drawn number through the pointer and returns how the
    // commit went.
    SqlTransaction transaction;
    if (!transaction.begin())
        return SqlTransaction::LastStatement::Failed;
    return keys->drawIntoAndCommit(transaction, QStringLiteral("K"), place, number);
}

int numberStatementsPrepared()
{
    // pg_prepared_statements lists only the current session's prepared statements; the backslash
    // makes the underscore in the LIKE pattern literal rather than a one-character wildcard.
    return TestDatabase::scalar(
               QStringLiteral("select count(*) from pg_prepared_statements where name like 'kovar\\_last%'"))
        .toInt();
}

}

// Every save sends the same last statement: the server session plans it
// once, and a new session (the connection lost and opened again) gets it
// prepared afresh rather than named and unknown.
void TestRunningNumbers::numberDrawnWithCommitPlannedOncePerSession()
{
    addKey(QStringLiteral("K"), QStringLiteral("'K'"), 1, 1, 3);
    addDocument();
    // K001 uses up counter 1, so the two commits below draw 2 and 3.
    QCOMPARE(mapper()->drawInto(QStringLiteral("K"), documentPlace()), QStringLiteral("K001")); // reads the format
    QString number;
    for (const QString &expected : {QStringLiteral("K002"), QStringLiteral("K003")}) {
        QCOMPARE(drawWithCommit(mapper(), documentPlace(), &number), SqlTransaction::LastStatement::Committed);
        QCOMPARE(number, expected);
    }
    // Two commits, one prepared statement: the second save reused the plan the first one prepared.
    QCOMPARE(numberStatementsPrepared(), 1);

    // Ends the server sessions, losing their prepared statements with them.
    TestDatabase::terminateSessions();
    TestDatabase::scalar(QStringLiteral("select 1")); // meets the lost session; the next statement reconnects
    // The new session has no prepared statement yet.
    QCOMPARE(numberStatementsPrepared(), 0);
    QCOMPARE(drawWithCommit(mapper(), documentPlace(), &number), SqlTransaction::LastStatement::Committed);
    QCOMPARE(number, QStringLiteral("K004"));
    // The first save in the new session prepares its statement again and draws 4, leaving next_id
    // at 5.
    QCOMPARE(numberStatementsPrepared(), 1);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select no from doc where id = 1")).toString(), number);
    QCOMPARE(storedInt(QStringLiteral("next_id"), QStringLiteral("K")), 5);
}

void TestRunningNumbers::failedReadIsReportedByFindAll()
{
    // Without keytable every read fails, and both the mapper and the business layer report the
    // failure.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table keytable")));

    QVERIFY(!mapper()->generateKey(QStringLiteral("PO")));
    QVERIFY(mapper()->errorText().contains(QLatin1String("keytable")));

    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    business->clearErrors();
    QSignalSpy errors(business, &HYXBusinessLogic::error);
    // findAll returns an empty list and emits error once, with text prefixed [findall]. The mapper
    // holds no error afterwards, though generateKey left one above, so the failure is reported
    // only by the business object.
    QVERIFY(business->findAll(QString()).isEmpty());
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QLatin1String("[findall] ")));
    QVERIFY(!business->errorString().isEmpty());
    QVERIFY(!mapper()->hasError());
}

void TestRunningNumbers::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");

    // Empty text lists all four rows, sorted by key name.
    QTest::newRow("empty text lists all by name") << "" << QStringList {"KK", "PO", "TR", "TRD"};
    // Lower-case tr matches the upper-case names TR and TRD, so letter case is ignored.
    QTest::newRow("part of a name") << "tr" << QStringList {"TR", "TRD"};
    QTest::newRow("no match") << "zz" << QStringList();
    // A lone quote finds nothing and, as the final check shows, raises no error.
    QTest::newRow("quote is data") << "'" << QStringList();
}

void TestRunningNumbers::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    for (const char *name : {"TRD", "PO", "KK", "TR"})
        addKey(QString::fromLatin1(name), QStringLiteral("MMyy"), 1, 1, 4);

    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    business->clearErrors();
    QStringList found;
    const QList<EntityKey *> rows = business->findAll(text);
    for (const EntityKey *row : rows)
        found.append(row->getKeyName());
    QCOMPARE(found, keys);
    QVERIFY(!business->hasErrors());
}

void TestRunningNumbers::registryAndPermissions()
{
    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    QVERIFY(business);
    QCOMPARE(business->getName(), QStringLiteral("KeyTable"));
    // The business object wraps the very mapper the registry hands out; the two are compared as
    // HYXDataMapper base pointers.
    QCOMPARE(business->getDataMapper(), static_cast<HYXDataMapper *>(mapper()));
    QCOMPARE(mapper()->getName(), QStringLiteral("key"));

    // permissions returns a list that the caller owns along with its entries; the unique_ptr frees
    // the list and qDeleteAll frees the entries.
    std::unique_ptr<QList<EntityPermission *>> permissions(business->permissions());
    QCOMPARE(permissions->size(), 1);
    QCOMPARE(permissions->first()->getPermissionKey(), 2);
    QCOMPARE(permissions->first()->getPermissionName(), QStringLiteral("Update Key"));
    qDeleteAll(*permissions);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestRunningNumbers)
#include "tst_runningnumbers.moc"
