/*
 * Tests how the business-logic base files failures of its mapper calls. Each failure is emitted
 * through the error signal with an "[operation] " prefix and kept until errorString drains it.
 * BusinessSample wraps the sample mapper, and one instance is shared by every case. init gives
 * each case a fresh database and an empty error list. errorString joins the kept messages by
 * operation name, each ending in "\r\n" and without the prefix, and then clears both the kept
 * errors and the mapper's own text.
 */
#include "appcontext.h"
#include "entitypermission.h"
#include "hyxbusinesslogic.h"
#include "sampleentities.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The smallest concrete business object: it runs every insert, find, update and remove through the
// mapper it is given.
class BusinessSample : public HYXBusinessLogic
{
    Q_OBJECT

public:
    BusinessSample(QObject *parent, HYXDataMapper *mapper)
        : HYXBusinessLogic(parent)
    {
        setDataMapper(mapper);
        setName(QStringLiteral("Sample"));
    }
    // Gives no permission list at all; no case here asks for one.
    QList<EntityPermission *> *permissions() override { return nullptr; }
};

// Error filing and the recording wrappers of the business base.
class TestBusinessLogic : public QObject
{
    Q_OBJECT

private:
    DataMapperSampleRef *refs = nullptr;
    DataMapperSample *samples = nullptr;
    BusinessSample *business = nullptr;

    // Code and name share one text, so a second sample with the same code hits the unique code
    // column. The sample and its Money price both live under the test object.
    EntitySample *sample(const QString &code)
    {
        auto s = new EntitySample(this);
        s->setCode(code);
        s->setName(code);
        s->setPrice(new Money(s, 1.0, QStringLiteral("Rp")));
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        refs = new DataMapperSampleRef(this);
        samples = new DataMapperSample(this, refs);
        business = new BusinessSample(this, samples);
    }

    // The ref table is made before the sample table, whose foreign key points at it. Errors are
    // cleared because the one business object outlives every case.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY(refs->createTable(1));
        QVERIFY(samples->createTable(1));
        business->clearErrors();
    }

    void cleanup() { TestDatabase::dropCurrent(); }

    void failedInsertsAccumulate()
    {
        QVERIFY(business->insert(sample(QStringLiteral("A"))));
        // The spy is attached after the first, successful insert, so it counts only the two
        // duplicate failures.
        QSignalSpy spy(business, &HYXBusinessLogic::error);
        QVERIFY(!business->insert(sample(QStringLiteral("A"))));
        QVERIFY(!business->insert(sample(QStringLiteral("A"))));
        QVERIFY(business->hasErrors());
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(0).at(0).toString().startsWith(QStringLiteral("[insert] ")));
        QVERIFY(spy.at(0).at(0).toString().contains(QStringLiteral("duplicate key")));
        // Draining returns both messages without their prefix and leaves nothing behind: a second
        // read is empty.
        const QString text = business->errorString();
        QCOMPARE(text.count(QStringLiteral("duplicate key")), 2);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!text.contains(QStringLiteral("[insert]")));
        QVERIFY(!business->hasErrors());
        QVERIFY(business->errorString().isEmpty());
    }

    void messagesComeOutByOperationName()
    {
        business->addError(QStringLiteral("update"), QStringLiteral("u1"));
        business->addError(QStringLiteral("delete"), QStringLiteral("d1"));
        business->addError(QStringLiteral("update"), QStringLiteral("u2"));
        QCOMPARE(business->errorString(), QStringLiteral("d1\r\nu1\r\nu2\r\n"));
    }

    // The mapper's text comes from a call made on the mapper directly, so nothing is filed.
    // errorString still clears that text.
    void errorStringClearsMapperText()
    {
        QVERIFY(!samples->findOne(QStringLiteral("no_column"), QStringLiteral("x")));
        QVERIFY(samples->hasError());
        QVERIFY(business->errorString().isEmpty());
        QVERIFY(!samples->hasError());
    }

    void staleMapperTextIsNotFiled()
    {
        EntitySample *s = sample(QStringLiteral("S"));
        QVERIFY(business->insert(s));
        // A failure the business object never saw leaves its text in the mapper.
        QVERIFY(!samples->findOne(QStringLiteral("no_column"), QStringLiteral("x")));
        QVERIFY(samples->hasError());
        // The find succeeds, so the text left by the earlier failure must not be filed under it.
        std::unique_ptr<HYXEntity> found(business->find(s->getId()));
        QVERIFY(found);
        QVERIFY2(!business->hasErrors(), qPrintable(business->errorString()));
    }

    // A missing id gives null but is not a failure. A query on an unknown column is filed, and its
    // text names that column.
    void findFilesOnlyRealFailures()
    {
        QVERIFY(!business->find(12345));
        QVERIFY(!business->hasErrors());
        QVERIFY(!business->findOne(QStringLiteral("no_column"), QStringLiteral("x")));
        QVERIFY(business->hasErrors());
        const QString text = business->errorString();
        QVERIFY2(text.contains(QStringLiteral("no_column")), qPrintable(text));
    }

    void staleUpdateAndDelete()
    {
        EntitySample *s = sample(QStringLiteral("S"));
        QVERIFY(business->insert(s));
        // The row now holds version 9 while the object still holds 1, so both writes below see a
        // changed row.
        QVERIFY(TestDatabase::exec(QStringLiteral("update sample set version = 9")));
        QVERIFY(!business->update(s));
        QVERIFY(!business->remove(s));
        const QString text = business->errorString();
        // delete is filed before update by name order
        QVERIFY2(text.startsWith(QStringLiteral("Table: sample has been updated by user id: ")), qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("has been updated")), 2);
    }
};

QTEST_MAIN(TestBusinessLogic)
#include "tst_businesslogic.moc"
