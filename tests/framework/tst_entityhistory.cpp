/*
 * Tests how the history mapper creates its table, turns an entity into a JSON snapshot, and stores
 * that snapshot with its SHA-1 digest. Each test starts from a fresh database and a freshly
 * created history table. Snapshot tests call DataMapperHistory::toJson directly on entities built
 * in memory. Storage tests call saveHistory and then read entities_history back with plain SQL.
 * SnapshotSale gives the snapshot a double, a bool, a Money, a user reference and a self-typed
 * reference to walk.
 */
#include "appmapperregistry.h"
#include "datamapperhistory.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "hyxentity.h"
#include "money.h"
#include "testdatabase.h"

#include <QtTest>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

// A document-like entity with the kinds of properties a snapshot meets.
class SnapshotSale : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(double Quantity MEMBER m_quantity)
    Q_PROPERTY(bool Paid MEMBER m_paid)
    Q_PROPERTY(Money *Total MEMBER m_total)
    Q_PROPERTY(EntityUser *Cashier MEMBER m_cashier)
    Q_PROPERTY(HYXEntity *Previous MEMBER m_previous)

public:
    using HYXEntity::HYXEntity;

    double m_quantity = 0;
    bool m_paid = false;
    // Not owned: the tests point it at a Money on the stack, and the snapshot nests it as an
    // object.
    Money *m_total = nullptr;
    EntityUser *m_cashier = nullptr;
    // Lets two sales point at each other, so the cycle test can check that the snapshot walk
    // stops.
    HYXEntity *m_previous = nullptr;
};

class TestEntityHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createTable_data();
    void createTable();
    void createdTableHasNineColumns();
    void invalidModeIsRefused();

    void snapshotLayout();
    void snapshotOfReferences();
    void referenceCyclesEnd();

    void saveHistory();
    void digestFollowsEveryProperty();
    void saveHistoryFailureKeepsStatement();

private:
    // The mapper comes from the registry's single instance and lives across tests, so its error
    // state carries over unless init clears it.
    static DataMapperHistory *mapper() { return AppMapperRegistry::instance()->getHistory(); }
    static QString snapshotText(QObject *object);
};

void TestEntityHistory::init()
{
    // Every test gets an empty database holding a history table made in mode 1, so row counts
    // start at 0.
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(mapper()->createTable(1));
    mapper()->clearError();
}

void TestEntityHistory::cleanup()
{
    TestDatabase::dropCurrent();
}

QString TestEntityHistory::snapshotText(QObject *object)
{
    // QJsonDocument::toJson writes its indented form by default; saveHistory checks that data_json
    // holds exactly this text.
    return QString::fromUtf8(QJsonDocument(DataMapperHistory::toJson(object)).toJson());
}

void TestEntityHistory::createTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rowsAfter");
    // DropAndCreate wipes the row saved just before, leaving 0; CreateIfMissing keeps the existing
    // table and its 1 row.
    QTest::newRow("mode 1 recreates empty") << int(HYXDataMapper::DropAndCreate) << 0;
    QTest::newRow("mode 2 keeps the table") << int(HYXDataMapper::CreateIfMissing) << 1;
}

void TestEntityHistory::createTable()
{
    QFETCH(int, mode);
    QFETCH(int, rowsAfter);
    EntityUserGroup group;
    // A row saved before re-creating the table shows by the count afterwards whether the table was
    // replaced or kept.
    QVERIFY(mapper()->saveHistory(&group, 1, 1));

    QVERIFY2(mapper()->createTable(mode), qPrintable(mapper()->errorText()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from entities_history")).toInt(), rowsAfter);
}

void TestEntityHistory::createdTableHasNineColumns()
{
    QStringList columns;
    QSqlQuery query(QSqlDatabase::database());
    QVERIFY(query.exec(QStringLiteral("select column_name from information_schema.columns "
                                      "where table_name = 'entities_history' order by ordinal_position")));
    while (query.next())
        columns.append(query.value(0).toString());
    QCOMPARE(columns,
             (QStringList {"id", "version_id", "class_name", "item_id", "saved_date", "data_json", "sha1_hash",
                           "user_id", "operation_id"}));
    QCOMPARE(mapper()->getName(), QStringLiteral("history"));
    // The history mapper has no entity of its own to create.
    QVERIFY(!mapper()->createEntity());
}

void TestEntityHistory::invalidModeIsRefused()
{
    // Only modes 1 and 2 are accepted; mode 3 fails with an error and leaves init's empty table as
    // it was.
    QVERIFY(!mapper()->createTable(3));
    QVERIFY(mapper()->hasError());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from entities_history")).toInt(), 0);
}

void TestEntityHistory::snapshotLayout()
{
    EntityUserGroup group;
    group.setId(3);
    group.setGroupName(QStringLiteral("Kasir"));
    group.setCreatedBy(1);
    group.setCreatedTime(QDateTime(QDate(2016, 3, 5), QTime(9, 5)));

    // QJsonObject orders keys, so the text comes out alphabetical. Every value is a string, the
    // unset UpdatedTime is "", and QObject's objectName is included. UpdatedBy -9999 and Version 1
    // are what a group holds when no setter touches them.
    QCOMPARE(snapshotText(&group),
             QStringLiteral("{\n"
                            "    \"CreatedBy\": \"1\",\n"
                            "    \"CreatedTime\": \"2016-03-05T09:05:00.000\",\n"
                            "    \"GroupName\": \"Kasir\",\n"
                            "    \"Id\": \"3\",\n"
                            "    \"UpdatedBy\": \"-9999\",\n"
                            "    \"UpdatedTime\": \"\",\n"
                            "    \"Version\": \"1\",\n"
                            "    \"objectName\": \"\"\n"
                            "}\n"));
}

void TestEntityHistory::snapshotOfReferences()
{
    EntityUserGroup group;
    group.setGroupName(QStringLiteral("Kasir"));
    EntityUser cashier;
    cashier.setUserName(QStringLiteral("ani"));
    cashier.setGroup(&group);
    Money total(nullptr, 15000000, QStringLiteral("Rp"));
    SnapshotSale sale;
    sale.m_quantity = 12500000.5;
    sale.m_paid = true;
    sale.m_total = &total;
    sale.m_cashier = &cashier;

    const QJsonObject json = DataMapperHistory::toJson(&sale);
    // The double is written in plain notation, 12500000.5, rather than in exponent form.
    QCOMPARE(json.value(QLatin1String("Quantity")).toString(), QStringLiteral("12500000.5"));
    QCOMPARE(json.value(QLatin1String("Paid")).toString(), QStringLiteral("true"));
    // A null reference property becomes JSON null rather than an empty object.
    QVERIFY(json.value(QLatin1String("Previous")).isNull());

    // References to QObjects nest as objects, here two levels deep, from the cashier down to the
    // group's name.
    const QJsonObject user = json.value(QLatin1String("Cashier")).toObject();
    QCOMPARE(user.value(QLatin1String("UserName")).toString(), QStringLiteral("ani"));
    QCOMPARE(user.value(QLatin1String("Group")).toObject().value(QLatin1String("GroupName")).toString(),
             QStringLiteral("Kasir"));

    // Amounts stay plain digits however large.
    const QJsonObject money = json.value(QLatin1String("Total")).toObject();
    QCOMPARE(money, (QJsonObject {{"Amount", "15000000"}, {"Currency", "Rp"}, {"objectName", ""}}));

    // toJson reads the live objects on each call, so clearing the reference makes the next
    // snapshot show null.
    cashier.setGroup(nullptr);
    QVERIFY(DataMapperHistory::toJson(&sale)
                .value(QLatin1String("Cashier"))
                .toObject()
                .value(QLatin1String("Group"))
                .isNull());
}

void TestEntityHistory::referenceCyclesEnd()
{
    SnapshotSale first;
    SnapshotSale second;
    first.setId(1);
    second.setId(2);
    first.m_previous = &second;
    // first points to second and second points back to first.
    second.m_previous = &first;

    const QJsonObject json = DataMapperHistory::toJson(&first);
    const QJsonObject nested = json.value(QLatin1String("Previous")).toObject();
    QCOMPARE(nested.value(QLatin1String("Id")).toString(), QStringLiteral("2"));
    // The second sale's link back to the first is written as null, so the walk ends instead of
    // recursing forever.
    QVERIFY(nested.value(QLatin1String("Previous")).isNull());
}

void TestEntityHistory::saveHistory()
{
    EntityUser user;
    user.setId(7);
    user.setVersion(3);
    user.setUserName(QStringLiteral("ani"));
    QVERIFY2(mapper()->saveHistory(&user, 1, 2), qPrintable(mapper()->errorText()));

    QSqlQuery query(QSqlDatabase::database());
    QVERIFY(query.exec(QStringLiteral("select version_id, class_name, item_id, saved_date, data_json, sha1_hash, "
                                      "user_id, operation_id from entities_history")));
    QVERIFY(query.next());
    const QString text = snapshotText(&user);
    // version_id is the entity's Version, class_name its class name, and item_id its Id.
    QCOMPARE(query.value(0).toInt(), 3);
    QCOMPARE(query.value(1).toString(), QStringLiteral("EntityUser"));
    QCOMPARE(query.value(2).toInt(), 7);
    QVERIFY(query.value(3).toDateTime().isValid());
    QCOMPARE(query.value(4).toString(), text);
    // The digest is the SHA-1 of the UTF-8 snapshot text, written as 40 lower-case hex digits.
    QCOMPARE(query.value(5).toString(),
             QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(query.value(5).toString()).hasMatch());
    QCOMPARE(query.value(6).toInt(), 1);
    QCOMPARE(query.value(7).toInt(), 2);
    // One save writes exactly one row.
    QVERIFY(!query.next());
}

void TestEntityHistory::digestFollowsEveryProperty()
{
    EntityUserGroup group;
    group.setGroupName(QStringLiteral("Kasir"));
    EntityUser user;
    user.setGroup(&group);
    QVERIFY(mapper()->saveHistory(&user, 1, 1));
    // A second save of an unchanged user gives the same digest as the first.
    QVERIFY(mapper()->saveHistory(&user, 1, 1));
    group.setGroupName(QStringLiteral("Kasir 2"));
    // Only the nested group's name changes, yet the digest changes too. Three saves therefore give
    // two distinct digests.
    QVERIFY(mapper()->saveHistory(&user, 1, 1));

    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(distinct sha1_hash) from entities_history")).toInt(), 2);
}

void TestEntityHistory::saveHistoryFailureKeepsStatement()
{
    // Dropping the table makes the insert fail.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table entities_history")));
    EntityUser user;
    QVERIFY(!mapper()->saveHistory(&user, 1, 1));
    const QString error = mapper()->errorText();
    QVERIFY(error.contains(QLatin1String("entities_history")));
    // The error text holds the database message, then a CRLF, then the insert statement that
    // failed.
    QVERIFY(error.contains(QLatin1String("\r\ninsert into entities_history")));
}

QTEST_GUILESS_MAIN(TestEntityHistory)
#include "tst_entityhistory.moc"
