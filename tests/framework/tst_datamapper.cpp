/*
 * Tests the data mapper against a live database on the sample tables. It covers column paths read
 * from entities, select statements with aliased joins, insert and find round trips, who owns
 * joined entities, keyset paging and filters, checks on sort columns, stale-write errors, limits
 * on texts, reconnection after lost sessions, statement reuse, table creation and migrations.
 * initTestCase sets the locale and builds one ref mapper and one sample mapper joined to it. init
 * gives each case a fresh database with both tables and no logged-in user. cleanup clears the
 * mapper's error and the context's memory before dropping the database. Small helper classes count
 * child events, hold a user under a property name, and run a nested find inside a row's load.
 */
#include "appcontext.h"
#include "entityuser.h"
#include "hyxcolumnmap.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sampleentities.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// Counts the children an object gains and loses.
class ChildEvents : public QObject
{
public:
    // Child events seen on the watched object; ChildAdded and ChildRemoved are counted separately.
    int added = 0;
    int removed = 0;

    // Returns false so every event still reaches the watched object.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++added;
        if (event->type() == QEvent::ChildRemoved)
            ++removed;
        return false;
    }
};

// Exposes its user through a Q_PROPERTY named Owner, so a dotted column path can step through it.
class UserHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EntityUser *Owner MEMBER owner)

public:
    EntityUser *owner = nullptr;
};

// Loads with each sample the sample whose id is its quantity, through find,
// before reading the row itself.
class ChainedSampleMapper : public DataMapperSample
{
public:
    using DataMapperSample::DataMapperSample;
    using HYXDataMapper::loadProperties;

    // Reads the quantity through its select-list alias and runs a full find for that id before the
    // row itself is loaded. The outer query is still being read at that point. The nested result
    // is freed on return, after its code has been copied into the note.
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override
    {
        const int nextId = value(query, columnAlias(QStringLiteral("quantity"))).toInt();
        // A quantity of zero or less means no chained row, so no nested find runs.
        std::unique_ptr<HYXEntity> next(nextId > 0 ? find(nextId) : nullptr);
        DataMapperSample::loadProperties(query, entity);
        if (next)
            static_cast<EntitySample *>(entity)->setNote(static_cast<EntitySample *>(next.get())->getCode());
        return entity;
    }
};

// Reading, writing, locking, table creation and migrations of the data
// mapper, on the sample tables.
class TestDataMapper : public QObject
{
    Q_OBJECT

private:
    DataMapperSampleRef *refs = nullptr;
    DataMapperSample *samples = nullptr;

    // Samples are parented to the test object and default to quantity 3, price 1.5 and no ref.
    EntitySample *newSample(const QString &code, double price = 1.5, EntitySampleRef *ref = nullptr)
    {
        auto s = new EntitySample(this);
        s->setCode(code);
        s->setName(QStringLiteral("Name ") + code);
        s->setQuantity(3);
        s->setPrice(new Money(s, price, QStringLiteral("Rp")));
        s->setRef(ref);
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        AppContext::instance()->setLocale(QStringLiteral("en_US"));
        refs = new DataMapperSampleRef(this);
        samples = new DataMapperSample(this, refs);
    }

    // The ref table comes first because sample carries a foreign key to it. Clearing the user
    // keeps createdBy and updatedBy at -9999 unless a case logs someone in.
    void init()
    {
        QVERIFY(TestDatabase::createFresh());
        QVERIFY2(refs->createTable(1), qPrintable(refs->errorText()));
        QVERIFY2(samples->createTable(1), qPrintable(samples->errorText()));
        AppContext::instance()->setUser(nullptr);
    }

    // The mapper's error is cleared so a failure left over by one case cannot show up in the next.
    void cleanup()
    {
        samples->clearError();
        AppContext::instance()->clearMemory();
        TestDatabase::dropCurrent();
    }

    // An unsaved entity carries -9999 for id, createdBy and updatedBy, and version 1. Its fields
    // are reachable as Qt properties by name.
    void newEntityDefaults()
    {
        HYXEntity e;
        QCOMPARE(e.getId(), -9999);
        QCOMPARE(e.getCreatedBy(), -9999);
        QCOMPARE(e.getUpdatedBy(), -9999);
        QCOMPARE(e.getVersion(), 1);
        QVERIFY(e.getCreatedTime().isNull());
        QVERIFY(e.setProperty("UpdatedBy", 5));
        QCOMPARE(e.getUpdatedBy(), 5);
        QCOMPARE(e.property("Version").toInt(), 1);
    }

    // setup picks the state built in columnValue; 0 leaves a bare sample. A null ref and an
    // unsaved ref (id -9999) both read as null. The integer -9999 reads as null while 0 stays 0,
    // but the text "-9999" is kept. Date-times read as text, and a price reads as its amount.
    void columnValue_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("setup");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("null reference") << "Ref.Id" << 0 << QVariant();
        QTest::newRow("unsaved reference") << "Ref.Id" << 1 << QVariant();
        QTest::newRow("saved reference") << "Ref.Id" << 2 << QVariant(7);
        QTest::newRow("zero stays zero") << "Quantity" << 3 << QVariant(0);
        QTest::newRow("-9999 is null") << "Quantity" << 4 << QVariant();
        QTest::newRow("text -9999 is data") << "Note" << 5 << QVariant(QStringLiteral("-9999"));
        QTest::newRow("date-time text") << "Stamp" << 6 << QVariant(QStringLiteral("2016-03-05 14:07:09"));
        QTest::newRow("null date-time") << "Stamp" << 0 << QVariant();
        QTest::newRow("money amount") << "Price.Amount" << 7 << QVariant(12.5);
        QTest::newRow("no money") << "Price.Amount" << 0 << QVariant();
    }

    void columnValue()
    {
        QFETCH(QString, path);
        QFETCH(int, setup);
        QFETCH(QVariant, expected);
        EntitySample s;
        EntitySampleRef ref;
        switch (setup) {
        case 1:
            s.setRef(&ref);
            break;
        case 2:
            ref.setId(7);
            s.setRef(&ref);
            break;
        case 3:
            s.setQuantity(0);
            break;
        case 4:
            s.setQuantity(-9999);
            break;
        case 5:
            s.setNote(QStringLiteral("-9999"));
            break;
        case 6:
            s.setStamp(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
            break;
        case 7:
            s.setPrice(new Money(&s, 12.5, QStringLiteral("$")));
            break;
        default:
            break;
        }
        // A column map given only a property path; getValue walks the dotted path from the entity.
        HYXColumnMap column;
        column.setPropertyName(path);
        const QVariant value = column.getValue(&s);
        QCOMPARE(value.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(value, expected);
    }

    void threePiecePathWalksObjects()
    {
        // A.B.C: the group of the user held by another object.
        EntityUserGroup group;
        group.setGroupName(QStringLiteral("admin"));
        EntityUser user;
        user.setGroup(&group);
        UserHolder holder;
        holder.owner = &user;
        HYXColumnMap column;
        column.setPropertyName(QStringLiteral("Owner.Group.GroupName"));
        QCOMPARE(column.getValue(&holder).toString(), QStringLiteral("admin"));
        // A null object in the middle of the path ends the walk with a null value.
        user.setGroup(nullptr);
        QVERIFY(column.getValue(&holder).isNull());
    }

    // The six base columns come in this fixed order, and none of them appear among getColumns.
    void metaDataMapStartsWithBaseColumns()
    {
        HYXMetaDataMap map;
        QStringList names;
        for (HYXColumnMap *c : map.getBaseColumns())
            names << c->getColumnName();
        QCOMPARE(names, QStringList({"id", "createdBy", "createdTime", "updatedBy", "updatedTime", "version"}));
        QVERIFY(map.getColumns().isEmpty());
    }

    // Each column is aliased as table_column. The join to sample_ref uses the table name as its
    // alias when none is given.
    void selectStatementWithAliasedJoins()
    {
        DataMapperSampleRef r;
        DataMapperSample m(nullptr, &r);
        const QString sql = m.selectStatement();
        QVERIFY(sql.startsWith(QStringLiteral("select sample.id as sample_id, sample.createdBy as sample_createdBy")));
        QVERIFY(sql.endsWith(QStringLiteral(" from sample  left join sample_ref on sample.ref_id = sample_ref.id")));

        // A second join of the same table needs its own alias, which then prefixes both its
        // columns and its join clause.
        DataMapperSample twice(nullptr, &r);
        twice.addJoin(QStringLiteral("From"), &r, QStringLiteral("left"), QStringLiteral("ref_id"),
                      QStringLiteral("id"), QStringLiteral("from_account"));
        const QString two = twice.selectStatement();
        QVERIFY(two.contains(QStringLiteral("from_account.id as from_account_id")));
        QVERIFY(two.contains(QStringLiteral(" left join sample_ref from_account on sample.ref_id = from_account.id")));
    }

    void insertFindRoundTrip()
    {
        auto ref = new EntitySampleRef(this);
        ref->setLabel(QStringLiteral("Bank A"));
        QVERIFY(refs->insert(ref));
        // A 13-digit price checks that the stored amount loads back as the same raw amount.
        EntitySample *s = newSample(QStringLiteral("A1"), 1234567890123.0, ref);
        s->setNote(QStringLiteral("-9999"));
        s->setDay(QDate(2016, 3, 5));
        s->setStamp(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
        s->setRatio(0.25);
        QVERIFY2(samples->insert(s), qPrintable(samples->errorText()));
        QVERIFY(s->getId() > 0);
        QCOMPARE(s->getCreatedBy(), -9999);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from sample")).toInt(), 1);
        QVERIFY(TestDatabase::scalar(QStringLiteral("select createdTime from sample")).toDateTime().isValid());
        // With no user logged in, the row keeps -9999 in createdBy and the database fills
        // createdTime.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select createdBy from sample")).toInt(), -9999);

        auto loaded = qobject_cast<EntitySample *>(samples->find(s->getId()));
        QVERIFY(loaded);
        // Loaded entities live under the context's shared entity parent, not under the caller.
        QCOMPARE(loaded->parent(), AppContext::instance()->getEntityParent());
        QCOMPARE(loaded->getCode(), QStringLiteral("A1"));
        QCOMPARE(loaded->getNote(), QStringLiteral("-9999"));
        QCOMPARE(loaded->getQuantity(), 3);
        QCOMPARE(loaded->getDay(), QDate(2016, 3, 5));
        QCOMPARE(loaded->getStamp(), QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(loaded->getRatio(), 0.25);
        QVERIFY(loaded->getPrice());
        QCOMPARE(loaded->getPrice()->getRawAmount(), Q_INT64_C(1234567890123));
        QVERIFY(loaded->getRef());
        QCOMPARE(loaded->getRef()->getLabel(), QStringLiteral("Bank A"));
        QCOMPARE(loaded->getVersion(), 1);
    }

    // What a row's joins load belongs to the row: freeing the row frees it,
    // so a list that reloads leaves nothing behind.
    void joinedRowsBelongToTheirRow()
    {
        auto ref = new EntitySampleRef(this);
        ref->setLabel(QStringLiteral("Bank A"));
        QVERIFY(refs->insert(ref));
        for (const char *code : {"J1", "J2", "J3"})
            QVERIFY(samples->insert(newSample(QString::fromLatin1(code), 1.0, ref)));
        QObject *entityParent = AppContext::instance()->getEntityParent();
        // The entity parent's child count before any list is loaded. After each list is freed, the
        // count must come back to this.
        const int before = entityParent->children().size();

        // Three reloads in a row, so anything a freed list left behind would pile up and show in
        // the count.
        for (int reload = 0; reload < 3; ++reload) {
            const QList<HYXEntity *> rows = samples->findAll(nullptr);
            QCOMPARE(rows.size(), 3);
            for (HYXEntity *row : rows) {
                const auto sample = qobject_cast<EntitySample *>(row);
                QVERIFY(sample->getRef());
                // The joined ref hangs under its own row, so freeing the row also frees the ref.
                QCOMPARE(sample->getRef()->parent(), row);
                QCOMPARE(row->parent(), entityParent);
            }
            qDeleteAll(rows);
            QCOMPARE(entityParent->children().size(), before);
        }
    }

    // What a row's joins load is born the row's: the shared entity parent
    // gains the rows alone, so loading a list never searches its children
    // for an entity to move.
    void joinedRowsBornWithTheirRow()
    {
        auto ref = new EntitySampleRef(this);
        ref->setLabel(QStringLiteral("Bank A"));
        QVERIFY(refs->insert(ref));
        for (int i = 0; i < 5; ++i)
            QVERIFY(samples->insert(newSample(QStringLiteral("B%1").arg(i), 1.0, ref)));
        ChildEvents events;
        QObject *entityParent = AppContext::instance()->getEntityParent();
        // The filter watches only the entity parent, and only while findAll runs.
        entityParent->installEventFilter(&events);
        const QList<HYXEntity *> rows = samples->findAll(nullptr);
        entityParent->removeEventFilter(&events);
        QCOMPARE(rows.size(), 5);
        for (HYXEntity *row : rows)
            QCOMPARE(static_cast<EntitySample *>(row)->getRef()->parent(), row);
        // One child added for each of the five rows and none removed: no ref was parented to the
        // entity parent and then moved.
        QCOMPARE(events.added, 5);
        QCOMPARE(events.removed, 0);
        qDeleteAll(rows);
    }

    // A list read a page at a time: newest first by (day, id), the next page
    // after the last row's key, ties on a day kept apart by the id; the
    // first page counts every row of the filter.
    void pagesByKey_data()
    {
        QTest::addColumn<int>("pageRows");
        QTest::newRow("one row a page") << 1;
        QTest::newRow("a page ends inside a day") << 4;
        QTest::newRow("a page ends with a day") << 5;
        QTest::newRow("every row but one") << 16;
        QTest::newRow("exactly every row") << 17;
        QTest::newRow("more than every row") << 40;
    }

    void pagesByKey()
    {
        QFETCH(int, pageRows);
        // 20 rows over 4 days, five a day, inserted out of date order; three
        // have no quantity 2 and fall outside the filter.
        QStringList expected;
        QList<QPair<QDate, int>> keys;
        for (int i = 0; i < 20; ++i) {
            EntitySample *s = newSample(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
            // (i*3)%4 cycles 0, 3, 2, 1, so days run 1, 4, 3, 2 and each day gets five rows, out
            // of insertion order.
            s->setDay(QDate(2025, 1, 1 + (i * 3) % 4));
            // i%7 == 3 holds for i = 3, 10 and 17; those three rows get quantity 1 and fall
            // outside the filter, which leaves 17.
            s->setQuantity(i % 7 == 3 ? 1 : 2);
            QVERIFY(samples->insert(s));
            if (s->getQuantity() == 2)
                keys.append({s->getDay(), s->getId()});
        }
        // Ids grow with insertion, so sorting (day, id) pairs in descending order gives the
        // expected newest-first order.
        std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a > b; });
        for (const auto &key : keys)
            expected.append(
                TestDatabase::scalar(QStringLiteral("select code from sample where id = %1").arg(key.second))
                    .toString());
        QCOMPARE(expected.size(), 17);

        HYXPaging paging;
        paging.addWhere(QStringLiteral("quantity ="), QStringLiteral("2"));
        // The day orders the rows and sample.id breaks ties between rows of the same day.
        paging.setKey(QStringLiteral("day"), QStringLiteral("sample.id"));
        paging.setPageRows(pageRows);
        QStringList read;
        int pages = 0;
        while (!paging.atEnd()) {
            const QList<HYXEntity *> page = samples->findAll(&paging);
            QVERIFY2(!samples->hasError(), qPrintable(samples->errorText()));
            QVERIFY(page.size() <= pageRows);
            // Every page, not just the first, reports the filter's total of 17.
            QCOMPARE(paging.getTotal(), qint64(17));
            if (pages > 0) {
                // Pages after the first continue from the last row's key by comparing against it,
                // never by skipping rows with an offset.
                QVERIFY(samples->getLastStatement().contains(QStringLiteral(") < (:pagekey, :pageid)")));
                QVERIFY(!samples->getLastStatement().contains(QStringLiteral("offset")));
            }
            for (HYXEntity *row : page)
                read.append(static_cast<EntitySample *>(row)->getCode());
            qDeleteAll(page);
            // At one row a page, 17 pages suffice, so an 18th would mean the reading never ends.
            QVERIFY(++pages <= 18);
        }
        QCOMPARE(read, expected);
        // The count ends the reading: no empty page after a full last one.
        QCOMPARE(pages, (17 + pageRows - 1) / pageRows);
    }

    // A new filter starts again from its first page and its own count.
    void pagingRestartsWithAFilter()
    {
        for (int i = 0; i < 6; ++i) {
            EntitySample *s = newSample(QStringLiteral("R%1").arg(i));
            s->setDay(QDate(2025, 2, 1 + i));
            // R0 to R3 have quantity 1 on days 1 to 4, and R4 and R5 have quantity 2.
            s->setQuantity(i < 4 ? 1 : 2);
            QVERIFY(samples->insert(s));
        }
        HYXPaging paging;
        paging.setKey(QStringLiteral("day"), QStringLiteral("sample.id"));
        paging.setPageRows(2);
        paging.addWhere(QStringLiteral("quantity ="), QStringLiteral("1"));
        qDeleteAll(samples->findAll(&paging));
        const QList<HYXEntity *> second = samples->findAll(&paging);
        // Newest first, two a page: R3 and R2, then R1 and R0, so the second page opens with R1.
        QCOMPARE(static_cast<EntitySample *>(second.first())->getCode(), QStringLiteral("R1"));
        qDeleteAll(second);
        QCOMPARE(paging.getTotal(), qint64(4));

        // setWhere replaces the filter and restart drops the position, so hasAfter is false before
        // the next read.
        paging.setWhere({qMakePair(QStringLiteral("quantity ="), QStringLiteral("2"))});
        paging.restart();
        QVERIFY(!paging.hasAfter());
        const QList<HYXEntity *> first = samples->findAll(&paging);
        QCOMPARE(first.size(), 2);
        // The new filter's first page is R5 then R4, and its total is 2.
        QCOMPARE(static_cast<EntitySample *>(first.first())->getCode(), QStringLiteral("R5"));
        QCOMPARE(paging.getTotal(), qint64(2));
        qDeleteAll(first);
    }

    // The key of a page is only ever a column of the tables read.
    void pageKeyChecked()
    {
        QVERIFY(samples->insert(newSample(QStringLiteral("K1"))));
        HYXPaging paging;
        // A key holding a whole statement is not a column of the tables read, so findAll returns
        // nothing and files an error. The single row survives.
        paging.setKey(QStringLiteral("day; drop table sample"), QStringLiteral("sample.id"));
        paging.setPageRows(5);
        QVERIFY(samples->findAll(&paging).isEmpty());
        QVERIFY(samples->hasError());
        samples->clearError();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 1);
    }

    void nullsLoadAsMarkers()
    {
        EntitySample *s = newSample(QStringLiteral("N1"));
        // -9999 is written as NULL. With no ref, ref_id is NULL as well.
        s->setQuantity(-9999);
        QVERIFY(samples->insert(s));
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select count(*) from sample where quantity is null and ref_id is null"))
                     .toInt(),
                 1);
        auto loaded = qobject_cast<EntitySample *>(samples->find(s->getId()));
        QVERIFY(loaded);
        // Reading NULL back gives the -9999 marker again, a null ref and a null note.
        QCOMPARE(loaded->getQuantity(), -9999);
        QVERIFY(!loaded->getRef()); // left join without a row
        QVERIFY(loaded->getNote().isNull());
    }

    void findMissingLeavesNoError()
    {
        // No matching row gives null without an error, both by id and by column.
        QVERIFY(!samples->find(4242));
        QVERIFY(!samples->hasError());
        QVERIFY(!samples->findOne(QStringLiteral("code"), QStringLiteral("none")));
        QVERIFY(!samples->hasError());
    }

    void findOneTakesFirstRow()
    {
        QVERIFY(samples->insert(newSample(QStringLiteral("F1"))));
        QVERIFY(samples->insert(newSample(QStringLiteral("F2"))));
        // Both rows match quantity 3. Only that one of them comes back is checked.
        auto one = qobject_cast<EntitySample *>(samples->findOne(QStringLiteral("quantity"), 3));
        QVERIFY(one);
        QVERIFY(one->getCode().startsWith(QLatin1Char('F')));
        QVERIFY(qobject_cast<EntitySample *>(samples->findOne(QStringLiteral("code"), QStringLiteral("F2"))));
    }

    void findAllWithCriteria()
    {
        for (const char *code : {"Apple", "banana", "Cherry"})
            QVERIFY(samples->insert(newSample(QString::fromLatin1(code))));

        HYXPaging paging;
        // A condition with an empty value is left out of the statement, so only :prm0 is bound.
        // "%a%" on the lower-cased code matches Apple and banana but not Cherry.
        paging.addWhere(QStringLiteral("lower(code) like"), QStringLiteral("%a%"));
        paging.addWhere(QStringLiteral("quantity ="), QString());
        paging.addOrder(QStringLiteral("code"), QStringLiteral("desc"));
        const QList<HYXEntity *> found = samples->findAll(&paging);
        QCOMPARE(found.size(), 2);
        QCOMPARE(qobject_cast<EntitySample *>(found.at(0))->getCode(), QStringLiteral("banana"));
        QVERIFY(
            samples->getLastStatement().endsWith(QStringLiteral(" where lower(code) like :prm0 order by code desc")));

        // Passing no paging reads every row.
        QCOMPARE(samples->findAll(nullptr).size(), 3);
    }

    // Callers add plain conditions and sort items; the mapper joins them.
    void criteriaJoined_data()
    {
        QTest::addColumn<QStringList>("conditions"); // expression|value
        QTest::addColumn<bool>("any");
        QTest::addColumn<QStringList>("order"); // column|direction
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("refused");

        // With "any", %b% matches ab1 and ab2, and quantity 2 matches ab2 and cd3. Sorted by
        // quantity then code, both descending, that gives cd3, ab2, ab1.
        const QStringList bAndTwo {"code like|%b%", "quantity =|2"};
        QTest::newRow("all of two") << bAndTwo << false << QStringList {"code|asc"} << QStringList {"ab2"} << false;
        QTest::newRow("any of two, two sort items") << bAndTwo << true << QStringList {"quantity|desc", "code|desc"}
                                                    << QStringList {"cd3", "ab2", "ab1"} << false;
        QTest::newRow("three, all") << QStringList {"quantity >=|2", "code like|%d%", "code like|c%"} << false
                                    << QStringList {"code|asc"} << QStringList {"cd3"} << false;
        // Quantity ascending, then name descending: within quantity 1 cd4 (z) precedes ab1 (a),
        // within quantity 2 cd3 (z) precedes ab2 (a), and ef5 comes last.
        QTest::newRow("three sort items")
            << QStringList() << false << QStringList {"quantity|asc", "name|desc", "code|asc"}
            << QStringList {"cd4", "ab1", "cd3", "ab2", "ef5"} << false;
        QTest::newRow("empty value left out") << QStringList {"code like|%b%", "quantity =|"} << false
                                              << QStringList {"code|asc"} << QStringList {"ab1", "ab2"} << false;
        // When every condition is empty, the query is refused rather than run without a filter.
        QTest::newRow("every value empty")
            << QStringList {"code like|", "quantity =|"} << true << QStringList {"code|asc"} << QStringList() << true;
    }

    void criteriaJoined()
    {
        QFETCH(QStringList, conditions);
        QFETCH(bool, any);
        QFETCH(QStringList, order);
        QFETCH(QStringList, codes);
        QFETCH(bool, refused);
        const QList<QPair<QString, int>> rows {{"ab1", 1}, {"ab2", 2}, {"cd3", 2}, {"cd4", 1}, {"ef5", 3}};
        for (const auto &row : rows) {
            EntitySample *s = newSample(row.first);
            s->setQuantity(row.second);
            // Names order the rows of one quantity against their codes.
            s->setName(row.first == QLatin1String("cd4") || row.first == QLatin1String("cd3") ? "z" : "a");
            QVERIFY(samples->insert(s));
        }

        HYXPaging paging;
        // Sets whether the conditions are joined by "and" (all) or "or" (any).
        paging.setMatch(any ? HYXPaging::MatchAny : HYXPaging::MatchAll);
        for (const QString &condition : conditions)
            paging.addWhere(condition.section(QLatin1Char('|'), 0, 0), condition.section(QLatin1Char('|'), 1));
        for (const QString &item : order)
            paging.addOrder(item.section(QLatin1Char('|'), 0, 0), item.section(QLatin1Char('|'), 1));
        const QList<HYXEntity *> found = samples->findAll(&paging);
        QStringList foundCodes;
        for (HYXEntity *row : found)
            foundCodes.append(qobject_cast<EntitySample *>(row)->getCode());
        qDeleteAll(found);
        QCOMPARE(foundCodes, codes);
        // Only the refused row leaves an error, and its text is fixed.
        QCOMPARE(samples->hasError(), refused);
        if (refused)
            QCOMPARE(samples->takeError(), QStringLiteral("No criterion of the query has a value"));
    }

    void findAllReportsBadInput()
    {
        QVERIFY(samples->insert(newSample(QStringLiteral("X"))));
        HYXPaging injected;
        // A sort direction holding a statement is refused before anything runs, and the table
        // keeps its row.
        injected.addOrder(QStringLiteral("code"), QStringLiteral("desc; drop table sample"));
        QVERIFY(samples->findAll(&injected).isEmpty());
        QVERIFY(samples->hasError());
        samples->clearError();
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 1);

        HYXPaging quoted;
        // The quoted value is bound as data: it matches no code and raises no error.
        quoted.addWhere(QStringLiteral("code = "), QStringLiteral("x' or '1'='1"));
        QVERIFY(samples->findAll(&quoted).isEmpty());
        QVERIFY(!samples->hasError());

        HYXPaging broken;
        // An unknown column reaches the database, which reports the error.
        broken.addWhere(QStringLiteral("no_such_column = "), QStringLiteral("1"));
        QVERIFY(samples->findAll(&broken).isEmpty());
        QVERIFY(samples->hasError());
    }

    // Accepted: an own or base column, bare or qualified by its table, in any letter case, a
    // column of a joined table, and surrounding spaces. Refused: anything holding more than one
    // plain column name of the tables read.
    void sortColumnChecked_data()
    {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("codes"); // empty: refused

        const QStringList byCode = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        QTest::newRow("own column") << QStringList {"code"} << byCode;
        QTest::newRow("own column, qualified") << QStringList {"sample.code"} << byCode;
        QTest::newRow("base column, other letter case") << QStringList {"sample.CREATEDBY", "sample.ID"} << byCode;
        // The refs are labelled Z for A and C and A for B, so label order puts B first; code then
        // orders A before C.
        QTest::newRow("joined table's column")
            << QStringList {"sample_ref.label", "code"} << QStringList {"B", "A", "C"};
        QTest::newRow("second item") << QStringList {"quantity", " code "} << byCode;
        QTest::newRow("separator pasted by the caller") << QStringList {"quantity", ", code"} << QStringList();
        QTest::newRow("statement pasted") << QStringList {"code; drop table sample; --"} << QStringList();
        QTest::newRow("subquery") << QStringList {"(select 1)"} << QStringList();
        QTest::newRow("expression") << QStringList {"lower(code)"} << QStringList();
        QTest::newRow("unknown column") << QStringList {"no_such_column"} << QStringList();
        QTest::newRow("column of an unjoined table") << QStringList {"users.password"} << QStringList();
        QTest::newRow("joined table, unknown column") << QStringList {"sample_ref.code"} << QStringList();
        QTest::newRow("two columns in one item") << QStringList {"code, name"} << QStringList();
        QTest::newRow("empty column") << QStringList {""} << QStringList();
    }

    void sortColumnChecked()
    {
        QFETCH(QStringList, columns);
        QFETCH(QStringList, codes);
        auto z = new EntitySampleRef(this);
        z->setLabel(QStringLiteral("Z"));
        auto a = new EntitySampleRef(this);
        a->setLabel(QStringLiteral("A"));
        QVERIFY(refs->insert(z));
        QVERIFY(refs->insert(a));
        QVERIFY(samples->insert(newSample(QStringLiteral("A"), 1.0, z)));
        QVERIFY(samples->insert(newSample(QStringLiteral("B"), 1.0, a)));
        QVERIFY(samples->insert(newSample(QStringLiteral("C"), 1.0, z)));

        HYXPaging paging;
        for (const QString &column : columns)
            paging.addOrder(column, QStringLiteral("asc"));
        const QList<HYXEntity *> found = samples->findAll(&paging);
        QStringList foundCodes;
        for (HYXEntity *row : found)
            foundCodes.append(qobject_cast<EntitySample *>(row)->getCode());
        QCOMPARE(foundCodes, codes);
        // An error is reported exactly when the sort is refused, and the table still holds its
        // three rows either way.
        QCOMPARE(samples->hasError(), codes.isEmpty());
        if (codes.isEmpty())
            QVERIFY2(samples->errorText().startsWith(QStringLiteral("Invalid sort column: ")),
                     qPrintable(samples->errorText()));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 3);
    }

    void pagingValueOf()
    {
        HYXPaging p;
        p.addWhere(QStringLiteral("kode"), QStringLiteral("first"));
        p.addWhere(QStringLiteral("kode"), QStringLiteral("second"));
        // valueOf returns the first value added under an exactly matching expression; the lookup
        // is case-sensitive.
        QCOMPARE(p.valueOf(QStringLiteral("kode")), QStringLiteral("first"));
        QVERIFY(p.valueOf(QStringLiteral("Kode")).isEmpty());
    }

    void updateRaisesVersionInRowAndObject()
    {
        EntitySample *s = newSample(QStringLiteral("U1"));
        QVERIFY(samples->insert(s));
        s->setName(QStringLiteral("first"));
        QVERIFY2(samples->update(s), qPrintable(samples->errorText()));
        // Each update raises the version by one in both the object and the row: 1, then 2, then 3.
        QCOMPARE(s->getVersion(), 2);
        s->setName(QStringLiteral("second"));
        QVERIFY2(samples->update(s), qPrintable(samples->errorText()));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from sample")).toInt(), 3);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select name from sample")).toString(), QStringLiteral("second"));
        QVERIFY(samples->remove(s));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 0);
    }

    void staleWrites_data()
    {
        QTest::addColumn<bool>("deleteRow");
        QTest::addColumn<bool>("useRemove");
        QTest::addColumn<QString>("expectedStart");
        // A row changed by another writer names that writer's id and the time of the change. A
        // deleted row says only that it has been deleted.
        QTest::newRow("update of changed row")
            << false << false << "Table: sample has been updated by user id: 5  at: ";
        QTest::newRow("remove of changed row") << false << true << "Table: sample has been updated by user id: 5  at: ";
        QTest::newRow("update of deleted row") << true << false << "Table: sample has been deleted";
        QTest::newRow("remove of deleted row") << true << true << "Table: sample has been deleted";
    }

    void staleWrites()
    {
        QFETCH(bool, deleteRow);
        QFETCH(bool, useRemove);
        QFETCH(QString, expectedStart);
        EntitySample *s = newSample(QStringLiteral("S1"));
        QVERIFY(samples->insert(s));
        if (deleteRow)
            QVERIFY(TestDatabase::exec(QStringLiteral("delete from sample")));
        else
            QVERIFY(TestDatabase::exec(
                QStringLiteral("update sample set version = version + 1, updatedBy = 5, updatedTime = now()")));
        // Both update and remove check the version, so either one fails.
        QVERIFY(!(useRemove ? samples->remove(s) : samples->update(s)));
        const QString error = samples->takeError();
        QVERIFY2(error.startsWith(expectedStart), qPrintable(error));
    }

    void removeOfUnsavedEntityIsDeleted()
    {
        EntitySample s;
        // An unsaved entity's id -9999 matches no row, which is reported as a deleted row.
        QVERIFY(!samples->remove(&s));
        QCOMPARE(samples->takeError(), QStringLiteral("Table: sample has been deleted"));
    }

    void uniqueViolationKeepsDatabaseText()
    {
        QVERIFY(samples->insert(newSample(QStringLiteral("D1"))));
        EntitySample *dup = newSample(QStringLiteral("D1"));
        QVERIFY(!samples->insert(dup));
        const QString insertError = samples->takeError();
        QVERIFY2(insertError.contains(QStringLiteral("duplicate key")), qPrintable(insertError));
        // The database's own text is kept, followed by "\r\n" and the statement that failed.
        QVERIFY(insertError.contains(QStringLiteral("\r\ninsert into sample")));
        // A failed insert leaves the id at the unsaved marker.
        QCOMPARE(dup->getId(), -9999);

        EntitySample *other = newSample(QStringLiteral("D2"));
        QVERIFY(samples->insert(other));
        other->setCode(QStringLiteral("D1"));
        QVERIFY(!samples->update(other));
        const QString updateError = samples->takeError();
        QVERIFY(updateError.contains(QStringLiteral("duplicate key")));
        // A duplicate key on update is reported as itself, not as a stale row, and the version
        // stays at 1.
        QVERIFY(!updateError.contains(QStringLiteral("has been")));
        QCOMPARE(other->getVersion(), 1);
    }

    void textsTheColumnCannotKeep_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        const QString nul = QStringLiteral("Sate") + QChar(0) + QStringLiteral("ayam");
        // The code column holds 20 characters and the name column 200, while the note is unbounded
        // text. A NUL is refused in any of them.
        QTest::newRow("code one longer than its column")
            << "Code" << QString(21, QLatin1Char('K')) << "The code may hold at most 20 characters";
        QTest::newRow("name far longer than its column")
            << "Name" << QString(5000, QLatin1Char('n')) << "The name may hold at most 200 characters";
        QTest::newRow("NUL in a code") << "Code" << nul << "The code may not hold a NUL character";
        QTest::newRow("NUL in a text column") << "Note" << nul << "The note may not hold a NUL character";
        QTest::newRow("NUL alone") << "Name" << QString(QChar(0)) << "The name may not hold a NUL character";
        // The server counts characters: 200 of them fit, whatever their size.
        const std::vector<char32_t> noodles(200, U'\U0001F35C');
        QTest::newRow("name of 200 characters outside the BMP")
            << "Name" << QString::fromUcs4(noodles.data(), int(noodles.size())) << QString();
        QTest::newRow("name as long as its column") << "Name" << QString(200, QLatin1Char('n')) << QString();
        QTest::newRow("long text in a text column") << "Note" << QString(100000, QLatin1Char('t')) << QString();
    }

    // A text the column cannot keep is refused before any statement, naming
    // its field; the server's own text, which quotes the whole statement and
    // its values, never comes back. Insert, update and rows written together
    // alike; what the column keeps is written.
    void textsTheColumnCannotKeep()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        // Counts the rows with a given code, checking whether a row was written.
        const auto written = [](const QString &code) {
            return TestDatabase::scalar(QStringLiteral("select count(*) from sample where code = '%1'").arg(code))
                .toInt();
        };
        const auto checkRefusal = [&](bool ok, const QString &error) {
            QCOMPARE(ok, refusal.isEmpty());
            if (refusal.isEmpty())
                return;
            QCOMPARE(error, refusal);
        };

        EntitySample *inserted = newSample(QStringLiteral("I1"));
        // The field names a Qt property, so one case can fill code, name or note by name.
        inserted->setProperty(field.toLatin1().constData(), text);
        const bool insertedOk = samples->insert(inserted);
        checkRefusal(insertedOk, samples->takeError());
        // An id is assigned only when the insert actually ran.
        QCOMPARE(inserted->getId() > 0, refusal.isEmpty());

        EntitySample *updated = newSample(QStringLiteral("U1"));
        QVERIFY(samples->insert(updated));
        updated->setProperty(field.toLatin1().constData(), text);
        const bool updatedOk = samples->update(updated);
        checkRefusal(updatedOk, samples->takeError());
        // A refused update leaves version 1 in both the object and the row.
        QCOMPARE(updated->getVersion(), refusal.isEmpty() ? 2 : 1);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select version from sample where id = %1").arg(updated->getId()))
                     .toInt(),
                 refusal.isEmpty() ? 2 : 1);

        // Rows written together: one that does not fit stops them all, and
        // its field is named once however many rows carry it.
        QList<HYXEntity *> rows;
        for (int i = 0; i < 3; ++i) {
            EntitySample *row = newSample(QStringLiteral("T%1").arg(i));
            // T0 always fits; only T1 and T2 carry the text under test.
            if (i > 0)
                row->setProperty(field.toLatin1().constData(), text);
            rows << row;
        }
        SamplesTogether together(nullptr, refs);
        const bool togetherOk = together.insertMany(rows);
        checkRefusal(togetherOk, together.takeError());
        // When the text is refused, not even T0, which fits, is written.
        QCOMPARE(written(QStringLiteral("T0")), refusal.isEmpty() ? 1 : 0);
        // Kept as given, by the first insert, the update and two rows together.
        if (refusal.isEmpty()) {
            QSqlQuery kept;
            // The lower-cased property name is the column name. The count of 4 covers the first
            // insert, the update, and T1 and T2.
            kept.prepare(QStringLiteral("select count(*) from sample where %1 = ?").arg(field.toLower()));
            kept.addBindValue(text);
            QVERIFY(kept.exec() && kept.next());
            QCOMPARE(kept.value(0).toInt(), 4);
        }
    }

    // The declared type decides whether a column holds text and how long it may be. varchar,
    // character varying and char give their length, and text gives -1 for no limit. Spaces and
    // letter case are tolerated, but a longer word that only starts with "text" is not text.
    void columnsKnowTheirTexts_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("holdsText");
        QTest::addColumn<int>("length");
        QTest::newRow("varchar") << "varchar(50) not null" << true << 50;
        QTest::newRow("varchar with spaces") << "  VARCHAR ( 7 )  null" << true << 7;
        QTest::newRow("character varying") << "character varying(12)" << true << 12;
        QTest::newRow("char") << "char(3)" << true << 3;
        QTest::newRow("text") << "text NOT NULL" << true << -1;
        QTest::newRow("integer") << "integer not null" << false << -1;
        QTest::newRow("numeric") << "numeric not null" << false << -1;
        QTest::newRow("timestamp") << "timestamp default NULL" << false << -1;
        QTest::newRow("a word that starts with text") << "textual" << false << -1;
    }

    void columnsKnowTheirTexts()
    {
        QFETCH(QString, type);
        QFETCH(bool, holdsText);
        QFETCH(int, length);
        HYXColumnMap column;
        column.setColumnName(QStringLiteral("note"));
        column.setPropertyName(QStringLiteral("Note"));
        column.setColumnType(type);
        QCOMPARE(column.holdsText(), holdsText);
        EntitySample sample;
        // One character over the limit, or 300000 characters when the column has no limit.
        sample.setNote(QString(length < 0 ? 300000 : length + 1, QLatin1Char('x')));
        // Without a label the column names itself.
        QCOMPARE(column.textError(&sample).isEmpty(), !holdsText || length < 0);
        if (holdsText && length > 0)
            QCOMPARE(column.textError(&sample),
                     QStringLiteral("The column note may hold at most %1 characters").arg(length));
        // A NUL is refused in every text column, bounded or not.
        sample.setNote(QString(QChar(0)));
        QCOMPARE(column.textError(&sample).isEmpty(), !holdsText);
        // The digests of a secret column are the program's own.
        column.setSecret(true);
        QVERIFY(column.textError(&sample).isEmpty());
    }

    void lostConnectionIsAnError()
    {
        EntitySample *c0 = newSample(QStringLiteral("C0"));
        QVERIFY(samples->insert(c0));
        QVERIFY(samples->update(c0)); // leaves a reused update statement behind
        TestDatabase::terminateSessions();
        EntitySample *s = newSample(QStringLiteral("C1"));
        // The first statement after the session ends fails and quotes the insert, and the id stays
        // at the unsaved marker.
        QVERIFY(!samples->insert(s));
        QVERIFY(samples->takeError().contains(QStringLiteral("insert into sample")));
        QCOMPARE(s->getId(), -9999);
        // The dead connection is noticed and the next call opens a new one.
        QVERIFY2(samples->insert(s), qPrintable(samples->errorText()));
        // Both C0 and C1 are there after the retry.
        QCOMPARE(samples->findAll(nullptr).size(), 2);
        // The update statement prepared on the old session is prepared anew.
        QVERIFY2(samples->update(c0), qPrintable(samples->errorText()));
    }

    // Twelve rows: six operations, each with the session ended by the server and with a
    // reconnection that cannot succeed.
    void serverGoneIsNamed_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("sessionEnded"); // else: the connection cannot be opened again
        for (const char *operation : {"find", "findOne", "findAll", "insert", "update", "remove"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, session ended").arg(QLatin1String(operation))))
                << QString::fromLatin1(operation) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, reconnection fails").arg(QLatin1String(operation))))
                << QString::fromLatin1(operation) << false;
        }
    }

    void serverGoneIsNamed()
    {
        QFETCH(QString, operation);
        QFETCH(bool, sessionEnded);
        EntitySample *stored = newSample(QStringLiteral("S1"));
        QVERIFY(samples->insert(stored));
        QVERIFY(samples->update(stored)); // leaves reused statements behind

        // From now on the server cannot be reached: the next connection
        // attempt goes to a port nobody listens on.
        {
            // Gets the handle without opening it, so the port can be changed first.
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            db.setPort(1);
            // Either the server ends the open session, or the handle is closed so the next use
            // must reopen it on port 1.
            if (sessionEnded)
                TestDatabase::terminateSessions();
            else
                db.close();
        }
        // Qt warns on the console when it cannot reopen; that is not ours.
        if (!sessionEnded)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unable to open database")));

        // Runs the one operation named by the row; every one of them must fail.
        bool failed = false;
        if (operation == QLatin1String("find"))
            failed = !samples->find(stored->getId());
        else if (operation == QLatin1String("findOne"))
            failed = !samples->findOne(QStringLiteral("code"), QStringLiteral("S1"));
        else if (operation == QLatin1String("findAll"))
            failed = samples->findAll(nullptr).isEmpty();
        else if (operation == QLatin1String("insert"))
            failed = !samples->insert(newSample(QStringLiteral("S2")));
        else if (operation == QLatin1String("update"))
            failed = !samples->update(stored);
        else
            failed = !samples->remove(stored);
        QVERIFY(failed);
        QVERIFY(samples->hasError());
        const QString error = samples->takeError();
        if (sessionEnded) {
            // The server's own words, or that the connection could not be
            // opened again.
            QVERIFY2(error.contains(QStringLiteral("terminat"), Qt::CaseInsensitive)
                         || error.contains(QStringLiteral("server closed"), Qt::CaseInsensitive)
                         || error.contains(QStringLiteral("no connection"), Qt::CaseInsensitive),
                     qPrintable(error));
        } else {
            // Why the connection could not be opened again.
            QVERIFY2(error.startsWith(QStringLiteral("There is no connection to the database: ")), qPrintable(error));
            QVERIFY2(error.contains(QStringLiteral("port 1")) || error.contains(QStringLiteral("refused")),
                     qPrintable(error));
        }

        // Once the server answers again, the next call reconnects.
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            // Puts back the real port; the port-1 setting would otherwise carry into later cases.
            db.setPort(TestDatabase::port());
        }
        // The first call after the port is back reconnects and finds the row.
        QVERIFY2(samples->find(stored->getId()), qPrintable(samples->errorText()));
    }

    // Prepared statements of this session that read a sample by id, and how
    // often they ran.
    static QPair<int, int> findStatements()
    {
        QSqlQuery q(QSqlDatabase::database());
        // Counts this session's prepared statements whose text ends with the find's where clause,
        // and sums their generic and custom plan counts as the number of runs.
        const bool ran =
            q.exec(QStringLiteral("select count(*), coalesce(sum(generic_plans + custom_plans), 0) "
                                  "from pg_prepared_statements where statement like '%where sample.id = $1'"));
        // -1, -1 stands for a query that could not run or returned no row.
        if (!ran || !q.next())
            return qMakePair(-1, -1);
        return qMakePair(q.value(0).toInt(), q.value(1).toInt());
    }

    void findReusesItsStatement()
    {
        EntitySample *s = newSample(QStringLiteral("R1"));
        QVERIFY(samples->insert(s));
        const auto findAndCheck = [this, s]() {
            std::unique_ptr<HYXEntity> found(samples->find(s->getId()));
            return found && found->getId() == s->getId() && !samples->hasError();
        };
        for (int i = 0; i < 5; ++i)
            QVERIFY(findAndCheck());
        // Five finds ran through one prepared statement, five times.
        QCOMPARE(findStatements(), qMakePair(1, 5));

        // A lost session: the find that meets it fails, saying that the
        // connection was renewed; the next one prepares its statement on the
        // new session.
        TestDatabase::terminateSessions();
        QVERIFY(!samples->find(s->getId()));
        const QString error = samples->takeError();
        QVERIFY2(error.startsWith(QStringLiteral("The connection to the database was interrupted and has been "
                                                 "restored. Please try again.")),
                 qPrintable(error));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(findAndCheck(), qPrintable(samples->errorText()));
        // Still one statement, and its count starts again at 3 on the new session.
        QCOMPARE(findStatements(), qMakePair(1, 3));

        // A session replaced under the statement: the server no longer knows
        // it, so it is prepared again, once.
        TestDatabase::terminateSessions();
        TestDatabase::scalar(QStringLiteral("select 1")); // meets the lost session; the next statement reconnects
        // The new session has no prepared find statement at all.
        QCOMPARE(findStatements(), qMakePair(0, 0));
        for (int i = 0; i < 3; ++i)
            QVERIFY2(findAndCheck(), qPrintable(samples->errorText()));
        // Only the count is checked here, not how often the statement ran.
        QCOMPARE(findStatements().first, 1);
    }

    // A row whose loading runs the very find that is reading it.
    void findInsideARowsLoading()
    {
        ChainedSampleMapper chained(nullptr, refs);
        int next = 0;
        // C3 gets quantity 0, C2 gets C3's id and C1 gets C2's id, so next ends as C1's id.
        // Finding C1 finds C2 during its load, and C2's load finds C3, where the chain stops.
        for (const char *code : {"C3", "C2", "C1"}) {
            EntitySample *s = newSample(QString::fromLatin1(code));
            s->setQuantity(next);
            QVERIFY(samples->insert(s));
            next = s->getId();
        }
        // Two rounds check that the find still works after running inside its own load.
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<EntitySample> first(qobject_cast<EntitySample *>(chained.find(next)));
            QVERIFY(first);
            QCOMPARE(first->getCode(), QStringLiteral("C1"));
            // C1's note holds the code of C2, read by the nested find.
            QCOMPARE(first->getNote(), QStringLiteral("C2"));
        }
        QVERIFY(!chained.hasError());
    }

    void insertStampsLoggedInUser()
    {
        EntityUser user;
        user.setId(3);
        AppContext::instance()->setUser(&user);
        EntitySample *s = newSample(QStringLiteral("L1"));
        s->setCreatedBy(77);
        QVERIFY(samples->insert(s));
        // The logged-in user's id 3 replaces the 77 set on the object.
        QCOMPARE(s->getCreatedBy(), 3);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select createdBy from sample")).toInt(), 3);
        QVERIFY(samples->update(s));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select updatedBy from sample")).toInt(), 3);
        // The update stamps updatedBy and leaves createdBy as it was.
        QCOMPARE(s->getCreatedBy(), 3);
        AppContext::instance()->setUser(nullptr);
    }

    void readMoneyNeedsBothColumns()
    {
        QVERIFY(TestDatabase::exec(QStringLiteral("create table m (c varchar(4), a numeric)")));
        QVERIFY(TestDatabase::exec(QStringLiteral("insert into m values ('Rp', null), (null, 5), ('$', 7.55)")));
        QSqlQuery q(QSqlDatabase::database());
        // Nulls first puts ('Rp', null) and (null, 5) ahead of ('$', 7.55), so the two incomplete
        // rows are read first.
        QVERIFY(q.exec(QStringLiteral("select c, a from m order by a nulls first, c nulls first")));
        QObject owner;
        int made = 0;
        while (q.next()) {
            // A Money is made only when both the currency and the amount are present; 7.55 becomes
            // a raw amount of 755.
            if (Money *m = AppDataMapper::readMoney(q, QStringLiteral("c"), QStringLiteral("a"), &owner)) {
                ++made;
                QCOMPARE(m->getRawAmount(), Q_INT64_C(755));
            }
        }
        QCOMPARE(made, 1);
        // The one Money made is parented to the owner that was passed in.
        QCOMPARE(owner.children().size(), 1);
    }

    void createTableModes()
    {
        QVERIFY(samples->insert(newSample(QStringLiteral("K1"))));
        // CreateIfMissing leaves the existing table and its row alone.
        QVERIFY(samples->createTable(HYXDataMapper::CreateIfMissing));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 1);
        // Mode 3 fails and files an error.
        QVERIFY(!samples->createMappedTable(3));
        QVERIFY(samples->hasError());
        samples->clearError();

        // Recreating the referenced table drops the constraint that pointed at it.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from information_schema.table_constraints where "
                                                     "table_name='sample' and constraint_type='FOREIGN KEY'"))
                     .toInt(),
                 1);
        QVERIFY(refs->createTable(HYXDataMapper::DropAndCreate));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from information_schema.table_constraints where "
                                                     "table_name='sample' and constraint_type='FOREIGN KEY'"))
                     .toInt(),
                 0);
        // DropAndCreate leaves the sample table empty.
        QVERIFY(samples->createTable(HYXDataMapper::DropAndCreate));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 0);
    }

    void foreignKeysAndColumns()
    {
        QVERIFY(samples->addForeignKey(QStringLiteral("sample"), QStringLiteral("sample_ref2"),
                                       QStringLiteral("quantity"), QStringLiteral("sample_ref"), QStringLiteral("id")));
        // Adding the same constraint name again fails, and the error text ends with the statement
        // that failed.
        QVERIFY(!samples->addForeignKey(QStringLiteral("sample"), QStringLiteral("sample_ref2"),
                                        QStringLiteral("quantity"), QStringLiteral("sample_ref"),
                                        QStringLiteral("id")));
        QVERIFY(samples->takeError().contains(QStringLiteral("\r\nALTER TABLE sample ADD CONSTRAINT sample_ref2")));
        samples->addColumn(QStringLiteral("extra integer null"));
        QVERIFY(!samples->hasError());
        QVERIFY(TestDatabase::exec(QStringLiteral("select extra from sample")));
        // Writing still works after the table changed under a reused statement.
        EntitySample *after = newSample(QStringLiteral("after"));
        // Quantity now references sample_ref. -9999 is written as NULL, which passes the new key,
        // where quantity 3 would point at no ref.
        after->setQuantity(-9999);
        QVERIFY2(samples->insert(after), qPrintable(samples->errorText()));
    }

    void truncateCascade()
    {
        auto ref = new EntitySampleRef(this);
        ref->setLabel(QStringLiteral("r"));
        QVERIFY(refs->insert(ref));
        QVERIFY(samples->insert(newSample(QStringLiteral("T1"), 1, ref)));
        // Without cascade the referenced table cannot be emptied while sample points at it. With
        // cascade the sample rows go too.
        QVERIFY(!refs->truncate(false));
        QVERIFY(refs->takeError().contains(QStringLiteral("foreign key")));
        QVERIFY(refs->truncate(true));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from sample")).toInt(), 0);
    }

    void migrationsRunInRange()
    {
        // Three migrations at 1.1, the second of them broken, and one at 2.0.
        samples->migrations = {{1.1, QStringLiteral("create table mig_a (x int)")},
                               {1.1, QStringLiteral("create table broken (")},
                               {1.1, QStringLiteral("create table mig_b (x int)")},
                               {2.0, QStringLiteral("create table mig_c (x int)")}};
        QVERIFY(!samples->runMigrations(1.0, 1.1)); // one failed, the others still ran
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral(
                         "select count(*) from information_schema.tables where table_name in ('mig_a','mig_b')"))
                     .toInt(),
                 2);
        QCOMPARE(TestDatabase::scalar(
                     QStringLiteral("select count(*) from information_schema.tables where table_name = 'mig_c'"))
                     .toInt(),
                 0);
        // No migration falls between 1.2 and 1.9, so this run succeeds doing nothing.
        QVERIFY(samples->runMigrations(1.2, 1.9));
        QVERIFY(!samples->hasError());
        samples->migrations.clear();
        // An empty migration list always succeeds.
        QVERIFY(samples->runMigrations(0, 10));
    }

    void boundTextWritesValues()
    {
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QStringLiteral("select ?, ?, '?'"));
        q.bindValue(0, 5);
        q.bindValue(1, QVariant(QVariant::String));
        // Positional values fill in order and a null becomes NULL. A ? inside quotes is left
        // alone.
        QCOMPARE(samples->boundQueryText(q), QStringLiteral("select 5, NULL, '?'"));
        QSqlQuery named(QSqlDatabase::database());
        named.prepare(QStringLiteral("select :prm1, :prm10"));
        named.bindValue(QStringLiteral(":prm1"), QStringLiteral("a"));
        named.bindValue(QStringLiteral(":prm10"), QStringLiteral("b"));
        // :prm1 is not replaced inside :prm10, so the second value stays b.
        QCOMPARE(samples->boundQueryText(named), QStringLiteral("select a, b"));
    }

    // Dates are written year/month/day with slashes and without zero padding.
    void dateToString() { QCOMPARE(HYXDataMapper::dateToString(QDate(2016, 3, 5)), QStringLiteral("2016/3/5")); }
};

QTEST_MAIN(TestDataMapper)
#include "tst_datamapper.moc"
