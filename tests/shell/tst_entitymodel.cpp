/*
 * Tests HYXEntityModel, a table model over a list of entities, and AppEntityModel's text for
 * money, dates and elapsed time. UserModel gives the model two columns as a screen would, and
 * makeUsers builds EntityUser rows under a chosen parent. guard wraps rows in QPointer so a test
 * can see which were deleted. The row tests check that the model deletes the entities it holds on
 * clear, refill and destruction, each only once, and reads freed rows as empty. The formatting
 * tests set the locale and date format in AppContext, which cleanup resets after every case along
 * with the entity memory.
 */
#include "appcontext.h"
#include "appentitymodel.h"
#include "entityuser.h"
#include "hyxentitymodel.h"
#include "money.h"
#include "sampleentities.h"
#include "testdatabase.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace {

// Two columns over users, like a screen's model.
class UserModel : public HYXEntityModel
{
public:
    // The column types and headers added here are what columnTypes and headerData later return.
    explicit UserModel(const QList<HYXEntity *> &users, QObject *parent = nullptr)
        : HYXEntityModel(parent)
    {
        addColumn(QVariant::Int, QStringLiteral("ID"));
        addColumn(QVariant::String, QStringLiteral("User Name"));
        setEntities(users);
    }
};

QList<HYXEntity *> makeUsers(QObject *parent, const QList<int> &ids)
{
    QList<HYXEntity *> users;
    for (int id : ids) {
        // Each user is a child of parent, so the parent's children list shows which users are
        // still alive.
        auto user = new EntityUser(parent);
        user->setId(id);
        user->setUserName(QStringLiteral("user%1").arg(id));
        users.append(user);
    }
    return users;
}

// A QPointer turns null once its entity is deleted. That lets a test check deletion without
// reading freed memory.
QList<QPointer<HYXEntity>> guard(const QList<HYXEntity *> &entities)
{
    QList<QPointer<HYXEntity>> guarded;
    for (HYXEntity *entity : entities)
        guarded.append(entity);
    return guarded;
}

} // namespace

class TestEntityModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void shapeAndBaseData();
    void headerData_data();
    void headerData();
    void flatTableForModelTester();
    void idAndEntityOfEmptyRows();
    void clearDeletesRowsAndAnnounces();
    void clearOfEmptyModelDoesNothing();
    void clearDeletesSharedEntityOnce();
    void setEntitiesRefillsAndFreesOldRows();
    void setEntitiesWithSameListChangesNothing();
    void destructorDeletesRowsOnce();
    void rowsFreedElsewhereReadAsEmpty();
    void reloadFromDatabaseKeepsMemoryFlat();

    void moneyToString_data();
    void moneyToString();
    void dateToStringNamesMonthsInTheLanguageShown_data();
    void dateToStringNamesMonthsInTheLanguageShown();
    void settingsAreTakenAtConstruction();
    void timeAgoText_data();
    void timeAgoText();
};

// Resets the shared AppContext so that one case's locale, date format or loaded entities do not
// reach the next. clearMemory frees the entities left under the entity parent, as
// rowsFreedElsewhereReadAsEmpty relies on.
void TestEntityModel::cleanup()
{
    AppContext::instance()->setLocale(QString());
    AppContext::instance()->setDateFormat(QString());
    AppContext::instance()->clearMemory();
}

// The base model shows placeholder text "RowN, ColumnM", counted from one, for display only; the
// edit role gives no value.
void TestEntityModel::shapeAndBaseData()
{
    QObject owner;
    HYXEntityModel model;
    model.addColumn(QVariant::Int, QStringLiteral("ID"));
    model.addColumn(QVariant::String, QStringLiteral("Name"));
    model.setEntities(makeUsers(&owner, {7, 8, 9}));

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 2);
    // Row 0, column 1 reads "Row1, Column2" because both numbers are counted from one.
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Row1, Column2"));
    QCOMPARE(model.data(model.index(2, 0)).toString(), QStringLiteral("Row3, Column1"));
    QVERIFY(!model.data(model.index(0, 1), Qt::EditRole).isValid());
    QCOMPARE(model.columnTypes(), (QList<int> {QVariant::Int, QVariant::String}));
    // idAt gives the id of the entity in that row: row 1 holds user 8.
    QCOMPARE(model.idAt(1), 8);
    QCOMPARE(model.entities().size(), 3);
}

// Only horizontal, display-role headers within sections 0 and 1 have a value. Vertical headers,
// other roles and sections outside that range give an invalid QVariant.
void TestEntityModel::headerData_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("first header") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("ID"));
    QTest::newRow("last header") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole)
                                 << QVariant(QStringLiteral("User Name"));
    QTest::newRow("past the headers") << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("negative section") << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("rows have none") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("other role") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
}

void TestEntityModel::headerData()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    // A model with no rows still answers with its headers.
    UserModel model({});
    QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), expected);
}

void TestEntityModel::flatTableForModelTester()
{
    QObject owner;
    UserModel model(makeUsers(&owner, {1, 2, 3}));
    // The tester checks every answer of the model against Qt's model rules, now and through the
    // clear below, and reports breaches as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A flat table: no item has children.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// A null entry is kept as a row. It counts in rowCount but reads as id 0 and no entity. Rows past
// the end (2) or before the start (-1) read the same way.
void TestEntityModel::idAndEntityOfEmptyRows()
{
    QObject owner;
    QList<HYXEntity *> rows = makeUsers(&owner, {5});
    rows.append(nullptr);
    UserModel model(rows);

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.idAt(1), 0);
    QVERIFY(!model.entityAt(1));
    QCOMPARE(model.idAt(0), 5);
    QCOMPARE(model.idAt(2), 0);
    QVERIFY(!model.entityAt(-1));
}

void TestEntityModel::clearDeletesRowsAndAnnounces()
{
    // The rows live under AppContext's entity parent, so the test can also check that the parent
    // is left with no children.
    UserModel model(makeUsers(AppContext::instance()->getEntityParent(), {1, 2, 3}));
    const QList<QPointer<HYXEntity>> rows = guard(model.entities());
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.clear();

    // clear removes all three rows in one announcement, covering rows 0 through 2.
    QCOMPARE(removing.count(), 1);
    // The arguments of rowsAboutToBeRemoved are parent, first row and last row.
    QCOMPARE(removing.at(0).at(1).toInt(), 0);
    QCOMPARE(removing.at(0).at(2).toInt(), 2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    for (const QPointer<HYXEntity> &row : rows)
        QVERIFY(row.isNull());
    QVERIFY(AppContext::instance()->getEntityParent()->children().isEmpty());
}

// With no rows there is no range of rows to announce, so clear emits nothing.
void TestEntityModel::clearOfEmptyModelDoesNothing()
{
    UserModel model({});
    QSignalSpy removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    model.clear();
    QCOMPARE(removing.count(), 0);
    QCOMPARE(model.rowCount(), 0);
}

// Deleting the first user also deletes its child, the second user. clear must delete neither the
// second again nor the first for its second listing, or the same object would be freed twice.
void TestEntityModel::clearDeletesSharedEntityOnce()
{
    QObject owner;
    const QList<HYXEntity *> users = makeUsers(&owner, {1, 2});
    // The first user owns the second: deleting it frees both.
    users.at(1)->setParent(users.at(0));
    UserModel model({users.at(0), users.at(1), users.at(0)});

    model.clear();

    QVERIFY(owner.children().isEmpty());
    QCOMPARE(model.rowCount(), 0);
}

// setEntities announces one model reset and deletes every old row that is not in the new list.
// Here users 1 and 3 go and user 2 stays.
void TestEntityModel::setEntitiesRefillsAndFreesOldRows()
{
    QObject owner;
    const QList<HYXEntity *> first = makeUsers(&owner, {1, 2, 3});
    UserModel model(first);
    // A sorting proxy over the model must follow the reset.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(0, Qt::DescendingOrder);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QList<QPointer<HYXEntity>> old = guard(first);

    // The second fill keeps user 2 and brings a new one.
    const QList<HYXEntity *> second = {first.at(1), makeUsers(&owner, {4}).first()};
    model.setEntities(second);

    QCOMPARE(reset.count(), 1);
    QVERIFY(old.at(0).isNull());
    QVERIFY(!old.at(1).isNull());
    QVERIFY(old.at(2).isNull());
    QCOMPARE(model.entities(), second);
    QCOMPARE(proxy.rowCount(), 2);
    // The proxy sorts the placeholder texts of column 0 in descending order. So "Row2, Column1",
    // the source's second row, comes first, which shows the sort still holds after the reset.
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("Row2, Column1"));
}

// Passing the list the model already holds neither resets the model nor deletes any row.
void TestEntityModel::setEntitiesWithSameListChangesNothing()
{
    QObject owner;
    const QList<HYXEntity *> users = makeUsers(&owner, {1, 2});
    UserModel model(users);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setEntities(users);

    QCOMPARE(reset.count(), 0);
    QCOMPARE(owner.children().size(), 2);
    QCOMPARE(model.entities(), users);
}

// Deleting the model deletes each listed entity once. User 1 is listed twice but deleted once, and
// user 2, already deleted, is not touched again.
void TestEntityModel::destructorDeletesRowsOnce()
{
    QObject owner;
    const QList<HYXEntity *> users = makeUsers(&owner, {1, 2});
    const QList<QPointer<HYXEntity>> rows = guard(users);
    // The first user is listed twice; the second is freed elsewhere first.
    auto model = new UserModel({users.at(0), users.at(1), users.at(0)});
    delete users.at(1);

    delete model;

    for (const QPointer<HYXEntity> &row : rows)
        QVERIFY(row.isNull());
    QVERIFY(owner.children().isEmpty());
}

// Entities freed by AppContext::clearMemory leave their rows in place. The model keeps its row
// count but reports no entity, id 0, and null in entities(); clear then empties the rows.
void TestEntityModel::rowsFreedElsewhereReadAsEmpty()
{
    UserModel model(makeUsers(AppContext::instance()->getEntityParent(), {1, 2}));

    AppContext::instance()->clearMemory();

    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.entityAt(0));
    QCOMPARE(model.idAt(1), 0);
    QCOMPARE(model.entities(), (QList<HYXEntity *> {nullptr, nullptr}));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// Loads the same 25 rows from a fresh database three times, clearing and refilling the model each
// time. The entity parent must never hold more than the 25 current entities, so each clear must
// free the previous load.
void TestEntityModel::reloadFromDatabaseKeepsMemoryFlat()
{
    QVERIFY(TestDatabase::createFresh());
    DataMapperSampleRef refs;
    DataMapperSample samples(nullptr, &refs);
    QVERIFY(refs.createTable(1));
    QVERIFY(samples.createTable(1));
    // generate_series gives 25 rows: codes C1 to C25 and prices 100 to 2500.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("insert into sample (code, name, price_currency, price_amount, active, version) "
                       "select 'C' || g, 'Item ' || g, 'Rp', g * 100, true, 1 from generate_series(1, 25) g")));

    QObject *entityParent = AppContext::instance()->getEntityParent();
    UserModel model({});
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QList<QPointer<HYXEntity>> previous;
    for (int reload = 0; reload < 3; ++reload) {
        // The loaded entities land under AppContext's entity parent, as the child count below
        // shows.
        const QList<HYXEntity *> loaded = samples.findAll(nullptr);
        QCOMPARE(loaded.size(), 25);
        model.clear();
        model.setEntities(loaded);
        // Every entity of the previous round must be gone once the model has been cleared and
        // refilled.
        for (const QPointer<HYXEntity> &row : qAsConst(previous))
            QVERIFY(row.isNull());
        QCOMPARE(entityParent->children().size(), 25);
        QCOMPARE(proxy.rowCount(), 25);
        // Kept so the next round can check that these rows were freed.
        previous = guard(loaded);
    }
    model.clear();
    QVERIFY(entityParent->children().isEmpty());
    TestDatabase::dropCurrent();
}

// The locale decides the marks. en_US groups thousands with a comma and uses a point for decimals;
// id_ID does the reverse. Rupiah ("Rp") show no decimals and every other currency shows two. The
// currency text goes before the amount with no space.
void TestEntityModel::moneyToString_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("expected");

    // Rupiah have no minor unit: a list shows none.
    QTest::newRow("en_US grouping, rupiah") << "en_US" << 1500.0 << "Rp"
                                            << "Rp1,500";
    QTest::newRow("en_US cents") << "en_US" << 12.5 << "USD"
                                 << "USD12.50";
    QTest::newRow("en_US whole dollars") << "en_US" << 4.0 << "$"
                                         << "$4.00";
    QTest::newRow("id_ID grouping, rupiah") << "id_ID" << 1500.0 << "Rp"
                                            << "Rp1.500";
    QTest::newRow("id_ID four rupiah") << "id_ID" << 4.0 << "Rp"
                                       << "Rp4";
    QTest::newRow("id_ID dollars") << "id_ID" << 4.0 << "$"
                                   << "$4,00";
}

void TestEntityModel::moneyToString()
{
    QFETCH(QString, locale);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(QString, expected);

    AppContext::instance()->setLocale(locale);
    AppEntityModel model;
    // A null Money gives an empty string.
    QCOMPARE(model.moneyToString(nullptr), QStringLiteral(""));
    Money money(nullptr, amount, currency);
    QCOMPARE(model.moneyToString(&money), expected);
}

// Month and day names follow QLocale's default, which is the language of the screens. The
// AppContext locale has no say in them, and the pattern comes from AppContext's date format.
void TestEntityModel::dateToStringNamesMonthsInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    const QDate may(2016, 5, 2);
    const QDate december(2026, 12, 15);
    QTest::newRow("English") << "en"
                             << "en_US"
                             << "d MMM yyyy" << may << "2 May 2016";
    QTest::newRow("Indonesian") << "id"
                                << "id_ID"
                                << "d MMM yyyy" << may << "2 Mei 2016";
    // The restaurant's locale gives the money, not the words of the screens.
    QTest::newRow("Indonesian screens, American locale") << "id"
                                                         << "en_US"
                                                         << "dd MMM yyyy" << december << "15 Des 2026";
    QTest::newRow("English screens, Indonesian locale") << "en"
                                                        << "id_ID"
                                                        << "ddd d MMMM yyyy" << december << "Tue 15 December 2026";
    // A numeric format gives the same text whatever the language.
    QTest::newRow("numeric") << "id"
                             << "en_US"
                             << "dd/MM/yyyy" << december << "15/12/2026";
}

void TestEntityModel::dateToStringNamesMonthsInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QFETCH(QString, expected);

    // The default locale is put back before the comparison, because a failing QCOMPARE returns at
    // once and would leave it changed.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    AppContext::instance()->setLocale(locale);
    AppContext::instance()->setDateFormat(format);
    // The model is built only after the settings are set, because it takes them at construction.
    AppEntityModel model;
    const QString shown = model.dateToString(date);
    QLocale::setDefault(before);
    QCOMPARE(shown, expected);
}

// Settings changed after construction do not reach the model: it keeps en_US and "d MMM yyyy".
void TestEntityModel::settingsAreTakenAtConstruction()
{
    AppContext::instance()->setLocale(QStringLiteral("en_US"));
    AppContext::instance()->setDateFormat(QStringLiteral("d MMM yyyy"));
    AppEntityModel model;
    AppContext::instance()->setLocale(QStringLiteral("id_ID"));
    AppContext::instance()->setDateFormat(QStringLiteral("yyyy"));

    QCOMPARE(model.dateToString(QDate(2016, 5, 2)), QStringLiteral("2 May 2016"));
    Money money(nullptr, 1500.0, QStringLiteral("Rp"));
    QCOMPARE(model.moneyToString(&money), QStringLiteral("Rp1,500"));
}

// Under 60 seconds the text counts seconds, and under 2700 it counts whole minutes, so 2699
// seconds gives 44. Hours are then cut down until 86400 seconds, which reads "yesterday". Days run
// from 2 to 29, months of 30 days from 30 days, and years of 360 days from 360. The singular is
// used only for 1, so 0 and negatives take the plural.
void TestEntityModel::timeAgoText_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<QString>("expected");

    const qint64 day = 86400;
    QTest::newRow("1 second") << qint64(1) << "1 second";
    QTest::newRow("now") << qint64(0) << "0 seconds";
    QTest::newRow("30 seconds") << qint64(30) << "30 seconds";
    QTest::newRow("future") << qint64(-30) << "-30 seconds";
    QTest::newRow("59 seconds") << qint64(59) << "59 seconds";
    QTest::newRow("60 seconds") << qint64(60) << "1 minute";
    QTest::newRow("119 seconds") << qint64(119) << "1 minute";
    QTest::newRow("120 seconds") << qint64(120) << "2 minutes";
    QTest::newRow("2699 seconds") << qint64(2699) << "44 minutes";
    QTest::newRow("2700 seconds") << qint64(2700) << "1 hour";
    QTest::newRow("5400 seconds") << qint64(5400) << "1 hour";
    QTest::newRow("6000 seconds") << qint64(6000) << "1 hour";
    QTest::newRow("7200 seconds") << qint64(7200) << "2 hours";
    QTest::newRow("86399 seconds") << qint64(86399) << "23 hours";
    QTest::newRow("86400 seconds") << day << "yesterday";
    QTest::newRow("172800 seconds") << 2 * day << "2 days";
    QTest::newRow("29 days") << 29 * day << "29 days";
    QTest::newRow("30 days") << 30 * day << "1 month";
    QTest::newRow("60 days") << 60 * day << "2 months";
    QTest::newRow("359 days") << 359 * day << "11 months";
    QTest::newRow("360 days") << 360 * day << "1 year";
    QTest::newRow("730 days") << 730 * day << "2 years";
}

void TestEntityModel::timeAgoText()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QString, expected);

    AppEntityModel model;
    // Whole seconds are cut towards zero: a future time gets half a second
    // more, so the few milliseconds until the text is made do not shorten it.
    // A machine that holds the test for half a second between the two clock
    // readings spoils the try, which is then made again.
    const qint64 extra = secondsAgo < 0 ? 500 : 0;
    QString shown;
    // At most 20 tries; the last result is compared whatever its timing.
    for (int tries = 1;; ++tries) {
        QElapsedTimer took;
        took.start();
        // A negative secondsAgo gives a time in the future.
        shown = model.timeAgoText(QDateTime::currentDateTime().addMSecs(-secondsAgo * 1000 + extra));
        // A try that took 400 ms or more may have crossed a whole second, so it is made again.
        if (took.elapsed() < 400 || tries == 20)
            break;
    }
    QCOMPARE(shown, expected);
}

QTEST_MAIN(TestEntityModel)
#include "tst_entitymodel.moc"
