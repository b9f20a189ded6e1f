#include "appcontext.h"
#include "hyxcolumnmap.h"
#include "hyxmetadatamap.h"
#include "patientwait.h"
#include "sampleentities.h"
#include "testdatabase.h"
#include "threadconnection.h"

#include <QtTest>

#include <QSemaphore>
#include <QThread>

#include <memory>
#include <vector>

namespace {

// A mapper whose insert does more than write its row (here: counts itself)
// and that does not write its rows together.
class SamplesCounted : public DataMapperSample
{
public:
    using DataMapperSample::DataMapperSample;
    bool insert(HYXEntity *entity) override
    {
        ++inserts;
        return DataMapperSample::insert(entity);
    }
    int inserts = 0;
};

}

// Rows of one mapper inserted together: each entity gets the id of its own
// row, the rows are those insert() writes, the statements a connection
// prepares stay few, and a mapper that does not write its rows together
// still inserts them one at a time.
class TestInsertRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void idsLandOnTheirRows_data();
    void idsLandOnTheirRows();
    void statementsPerConnectionStayFew();
    void secretValuesOfEveryRowMasked();
    void notTogetherInsertsEachRow();
    void twoConnectionsAtOnce();

private:
    // Rows of distinct values, coded prefix + their place.
    static QList<EntitySample *> samples(QObject *owner, const QString &prefix, int count);
    static QList<HYXEntity *> entities(const QList<EntitySample *> &rows);

    DataMapperSampleRef *m_refs = nullptr;
    DataMapperSample *m_samples = nullptr;
    SamplesTogether *m_together = nullptr;
};

void TestInsertRows::initTestCase()
{
    m_refs = new DataMapperSampleRef(this);
    m_samples = new DataMapperSample(this, m_refs);
    m_together = new SamplesTogether(this, m_refs);
}

void TestInsertRows::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(m_refs->createTable(1));
    QVERIFY(m_samples->createTable(1));
    m_samples->clearError();
    m_together->clearError();
}

void TestInsertRows::cleanup()
{
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

QList<EntitySample *> TestInsertRows::samples(QObject *owner, const QString &prefix, int count)
{
    QList<EntitySample *> rows;
    for (int i = 0; i < count; ++i) {
        auto *row = new EntitySample(owner);
        row->setCode(prefix + QString::number(i));
        row->setName(QStringLiteral("name %1").arg(i));
        row->setQuantity(i * 7 + 1);
        row->setPrice(new Money(row, 1000 + i * 250, QStringLiteral("Rp")));
        row->setNote(i % 3 == 0 ? QString() : QStringLiteral("note %1").arg(i));
        row->setDay(QDate(2025, 1, 1).addDays(i));
        row->setActive(i % 2 == 0);
        row->setRatio(i / 4.0);
        // Whatever an object held before, a new row starts at version 1.
        row->setVersion(i + 5);
        rows.append(row);
    }
    return rows;
}

QList<HYXEntity *> TestInsertRows::entities(const QList<EntitySample *> &rows)
{
    QList<HYXEntity *> list;
    for (EntitySample *row : rows)
        list.append(row);
    return list;
}

void TestInsertRows::idsLandOnTheirRows_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one row") << 1;
    QTest::newRow("a few rows") << 3;
    QTest::newRow("one full statement") << SamplesTogether::Chunk;
    QTest::newRow("one row more than a statement") << SamplesTogether::Chunk + 1;
    QTest::newRow("several statements") << SamplesTogether::Chunk * 2 + 7;
}

// Each entity reads back its own values by its id, the ids follow the list,
// and each row equals the one insert() writes of the same values.
void TestInsertRows::idsLandOnTheirRows()
{
    QFETCH(int, count);
    QObject owner;
    const QList<EntitySample *> together = samples(&owner, QStringLiteral("T"), count);
    const QList<EntitySample *> single = samples(&owner, QStringLiteral("S"), count);
    for (EntitySample *row : single)
        QVERIFY2(m_samples->insert(row), qPrintable(m_samples->errorText()));
    QVERIFY2(m_together->insertMany(entities(together)), qPrintable(m_together->errorText()));

    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample where code like 'T%'")).toInt(), count);
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        EntitySample *row = together.at(i);
        QCOMPARE(row->getVersion(), 1);
        QVERIFY(row->getId() > previous);
        previous = row->getId();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select code || '/' || name || '/' || quantity || '/' || version "
                                                     "from sample where id = %1 and price_amount = %2")
                                          .arg(row->getId())
                                          .arg(1000 + i * 250))
                     .toString(),
                 QStringLiteral("T%1/name %1/%2/1").arg(i).arg(i * 7 + 1));
        // The whole row as insert() writes it, but for what differs anyway.
        const QString rowText = QStringLiteral("select (to_jsonb(s) - 'id' - 'code' - 'createdtime')::text from "
                                               "sample s where s.id = %1");
        QCOMPARE(TestDatabase::scalar(rowText.arg(row->getId())).toString(),
                 TestDatabase::scalar(rowText.arg(single.at(i)->getId())).toString());
    }
}

// A statement is prepared per number of rows; however many rows come, a
// connection holds no more than one statement per number up to the chunk.
void TestInsertRows::statementsPerConnectionStayFew()
{
    QObject owner;
    for (int count = 1; count <= SamplesTogether::Chunk * 2 + 3; ++count) {
        const QList<EntitySample *> rows = samples(&owner, QStringLiteral("B%1-").arg(count), count);
        QVERIFY2(m_together->insertMany(entities(rows)), qPrintable(m_together->errorText()));
    }
    QSqlQuery query(ThreadConnection::database());
    QVERIFY(query.exec(QStringLiteral("select count(*) from pg_prepared_statements where statement like "
                                      "'%insert into sample%'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), SamplesTogether::Chunk);
}

// The server's text of a refused row quotes the row; the values of a secret
// column show as **** there and in the statement, in every row.
void TestInsertRows::secretValuesOfEveryRowMasked()
{
    SamplesTogether secretive(nullptr, m_refs);
    for (HYXColumnMap *column : secretive.getMetaDataMap()->getColumns()) {
        if (column->getColumnName() == QLatin1String("note"))
            column->setSecret(true);
    }
    QObject owner;
    const QList<EntitySample *> rows = samples(&owner, QStringLiteral("H"), 3);
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i)->setNote(QStringLiteral("hush-%1").arg(i));
    // Refused by a check the server makes after the row is built, so that its
    // text quotes the failing row.
    QVERIFY(
        TestDatabase::exec(QStringLiteral("alter table sample add constraint small_quantity check (quantity < 10)")));
    QVERIFY(!secretive.insertMany(entities(rows)));
    const QString error = secretive.takeError();
    QVERIFY2(error.contains(QLatin1String("small_quantity")), qPrintable(error));
    QVERIFY2(error.contains(QLatin1String("****")), qPrintable(error));
    QVERIFY2(!error.contains(QLatin1String("hush")), qPrintable(error));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 0);
}

// A mapper that has not opted in: insert() runs for every row, also after a
// refused one, and the error holds each refused row's text.
void TestInsertRows::notTogetherInsertsEachRow()
{
    SamplesCounted counted(nullptr, m_refs);
    QObject owner;
    const QList<EntitySample *> rows = samples(&owner, QStringLiteral("N"), 4);
    rows.at(1)->setName(QString());
    rows.at(3)->setName(QString());
    QVERIFY(!counted.insertMany(entities(rows)));
    QCOMPARE(counted.inserts, 4);
    const QString error = counted.takeError();
    QCOMPARE(error.count(QLatin1String(" \r\n ")), 1);
    QCOMPARE(error.count(QLatin1String("violates not-null constraint")), 2);
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select string_agg(code, ',' order by code) from sample")).toString(),
             QStringLiteral("N0,N2"));
    QVERIFY(rows.at(0)->getId() > 0);
    QCOMPARE(rows.at(1)->getId(), -9999);
}

// Two terminals inserting rows together into the same table at the same
// moment draw ids from the same sequence; each entity still gets its own.
void TestInsertRows::twoConnectionsAtOnce()
{
    constexpr int Terminals = 2;
    constexpr int Batches = 50;
    const int rowsPerBatch = SamplesTogether::Chunk + 3;
    QVector<QStringList> written(Terminals);
    QVector<QStringList> failures(Terminals);
    QSemaphore ready;
    QSemaphore go;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < Terminals; ++t) {
        threads.emplace_back(QThread::create([&, t] {
            // Both connected before either writes.
            ThreadConnection::database();
            ready.release();
            go.acquire();
            QObject owner;
            for (int b = 0; b < Batches; ++b) {
                const QList<EntitySample *> rows =
                    samples(&owner, QStringLiteral("W%1-%2-").arg(t).arg(b), rowsPerBatch);
                if (!m_together->insertMany(entities(rows))) {
                    failures[t].append(m_together->takeError());
                    continue;
                }
                for (const EntitySample *row : rows)
                    written[t].append(QStringLiteral("%1=%2").arg(row->getId()).arg(row->getCode()));
            }
        }));
    }
    for (const auto &thread : threads)
        thread->start();
    ready.acquire(Terminals);
    go.release(Terminals);
    for (const auto &thread : threads)
        QVERIFY(thread->wait(PatientWait::Ms));

    for (int t = 0; t < Terminals; ++t) {
        QVERIFY2(failures[t].isEmpty(), qPrintable(failures[t].join(QLatin1Char('\n'))));
        QCOMPARE(written[t].size(), Batches * rowsPerBatch);
        const QString stored =
            TestDatabase::scalar(QStringLiteral("select string_agg(id || '=' || code, ',' order by id) from sample "
                                                "where code like 'W%1-%'")
                                     .arg(t))
                .toString();
        // The ids of one terminal rise from batch to batch and within one.
        QCOMPARE(stored, written[t].join(QLatin1Char(',')));
    }
    // The two did write at once: their ids interleave.
    QVERIFY(TestDatabase::scalar(QStringLiteral("select count(*) from (select code, lag(code) over (order by id) as "
                                                "before from sample) s where left(code, 2) <> left(before, 2)"))
                .toInt()
            > 1);
}

QTEST_GUILESS_MAIN(TestInsertRows)
#include "tst_insertrows.moc"
