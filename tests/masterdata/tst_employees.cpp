/*
 * Checks the employee business object and its data mapper against a fresh database holding three
 * seeded employees. The tests cover saving and loading, lookup by code, listing with a filter,
 * error reporting, the permission list and the mapper's one migration. Seeding goes through the
 * business insert path, so every test also depends on insert working. Both objects come from
 * registries and outlive a single test, so cleanup clears the errors of each before dropping the
 * database.
 */
#include "appcontext.h"
#include "businessemployee.h"
#include "datamapperemployee.h"
#include "entityemployee.h"
#include "entitypermission.h"
#include "hyxmigration.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

class TestEmployees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void storedAndLoadedAsTyped();
    void findByCodeIgnoresCase_data();
    void findByCodeIgnoresCase();
    void findAllUsesFilterAsGiven_data();
    void findAllUsesFilterAsGiven();
    void failedQueriesAreFiled();
    void duplicateCodeRefused();
    void permissions();
    void migration();

private:
    // Registry singletons, so the same instances serve every test.
    static BusinessEmployee *business() { return PosBusinessRegistry::instance()->getEmployee(); }
    static DataMapperEmployee *mapper() { return PosMapperRegistry::instance()->getEmployee(); }
    static int addEmployee(const QString &kode, const QString &nama);
    static QStringList codes(const QList<EntityEmployee *> &employees);
};

void TestEmployees::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
}

void TestEmployees::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY2(mapper()->createTable(1), qPrintable(mapper()->errorText()));
    // Created out of name order, so that the id order shows.
    QVERIFY(addEmployee(QStringLiteral("w2"), QStringLiteral("Wulan")) > 0);
    QVERIFY(addEmployee(QStringLiteral("w1"), QStringLiteral("Adi Putra")) > 0);
    // K9 is stored in capitals for the case tests below.
    QVERIFY(addEmployee(QStringLiteral("K9"), QStringLiteral("Kadek")) > 0);
}

void TestEmployees::cleanup()
{
    business()->clearErrors();
    // The mapper keeps its own error apart from the business object's, so both are cleared.
    mapper()->clearError();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestEmployees::addEmployee(const QString &kode, const QString &nama)
{
    EntityEmployee employee;
    employee.setKode(kode);
    employee.setNama(nama);
    employee.setAlamat(QStringLiteral("Jl. Melati 3"));
    employee.setTelp(QStringLiteral("0361 555 01"));
    // Returns -1 when insert refuses, so callers test the sign; on success insert has written the
    // new id into the entity.
    if (!business()->insert(&employee))
        return -1;
    return employee.getId();
}

QStringList TestEmployees::codes(const QList<EntityEmployee *> &employees)
{
    QStringList result;
    for (const EntityEmployee *employee : employees)
        result.append(employee->getKode());
    return result;
}

void TestEmployees::registered()
{
    QCOMPARE(business()->getName(), QStringLiteral("Employee"));
    // The business object must use the very mapper instance held by the mapper registry.
    QCOMPARE(business()->getDataMapper(), static_cast<HYXDataMapper *>(mapper()));
    QCOMPARE(mapper()->getTableName(), QStringLiteral("employee"));
}

void TestEmployees::storedAndLoadedAsTyped()
{
    EntityEmployee employee;
    // The quote in the code and the newline in the address check that values survive SQL
    // unchanged.
    employee.setKode(QStringLiteral("e'5"));
    employee.setNama(QStringLiteral("Ni Luh"));
    employee.setAlamat(QStringLiteral("Jl. Kenanga 7\nDenpasar"));
    employee.setTelp(QStringLiteral("0812"));
    employee.setEmail(QString());
    QVERIFY(business()->insert(&employee));

    // find returns a base-class pointer; qobject_cast gives null for a wrong type, which the next
    // check catches, and the test owns the result.
    std::unique_ptr<EntityEmployee> loaded(qobject_cast<EntityEmployee *>(business()->find(employee.getId())));
    QVERIFY(loaded);
    QCOMPARE(loaded->getKode(), QStringLiteral("e'5"));
    QCOMPARE(loaded->getNama(), QStringLiteral("Ni Luh"));
    QCOMPARE(loaded->getAlamat(), QStringLiteral("Jl. Kenanga 7\nDenpasar"));
    QCOMPARE(loaded->getTelp(), QStringLiteral("0812"));
    QCOMPARE(loaded->getEmail(), QString());
}

void TestEmployees::findByCodeIgnoresCase_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("found"); // empty: none

    QTest::newRow("as stored") << QStringLiteral("w1") << QStringLiteral("Adi Putra");
    QTest::newRow("capitals") << QStringLiteral("W1") << QStringLiteral("Adi Putra");
    QTest::newRow("stored in capitals") << QStringLiteral("k9") << QStringLiteral("Kadek");
    QTest::newRow("unknown") << QStringLiteral("w3") << QString();
    // As a LIKE pattern w% would match both w1 and w2, so finding nothing shows that the code is
    // matched exactly, ignoring only case.
    QTest::newRow("wildcard is no wildcard here") << QStringLiteral("w%") << QString();
}

void TestEmployees::findByCodeIgnoresCase()
{
    QFETCH(QString, code);
    QFETCH(QString, found);
    std::unique_ptr<EntityEmployee> employee(business()->findByCode(code));
    // An unknown code gives null without filing an error.
    QVERIFY(!business()->hasErrors());
    QCOMPARE(employee ? employee->getNama() : QString(), found);
}

void TestEmployees::findAllUsesFilterAsGiven_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    // Ids follow the insertion order w2, w1, K9 from init, which is the order an empty filter
    // lists them in.
    const QStringList all = {QStringLiteral("w2"), QStringLiteral("w1"), QStringLiteral("K9")};
    QTest::newRow("empty: all by id") << QString() << all;
    QTest::newRow("code") << QStringLiteral("w1") << QStringList {QStringLiteral("w1")};
    // Read together, these rows show the stored code and name compared in lower case, with the
    // filter used as typed: putra matches, Putra and W1 do not, and k matches only K9.
    QTest::newRow("code in capitals finds nothing") << QStringLiteral("W1") << QStringList {};
    QTest::newRow("name, lower case") << QStringLiteral("putra") << QStringList {QStringLiteral("w1")};
    QTest::newRow("name, capitals find nothing") << QStringLiteral("Putra") << QStringList {};
    QTest::newRow("code or name") << QStringLiteral("k") << QStringList {QStringLiteral("K9")};
    QTest::newRow("underscore matched as typed") << QStringLiteral("w_") << QStringList {};
    // As LIKE wildcards these would match something, a%a for example any lower-cased name starting
    // and ending with a, so the empty results show they are taken literally.
    QTest::newRow("percent matched as typed") << QStringLiteral("a%a") << QStringList {};
}

void TestEmployees::findAllUsesFilterAsGiven()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    const QList<EntityEmployee *> employees = business()->findAll(filter);
    QVERIFY(!business()->hasErrors());
    QCOMPARE(codes(employees), listed);
    qDeleteAll(employees);
}

void TestEmployees::failedQueriesAreFiled()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table employee")));
    QSignalSpy errors(business(), &HYXBusinessLogic::error);

    // With the table gone, each query fails and returns an empty list or null.
    QVERIFY(business()->findAll(QString()).isEmpty());
    QVERIFY(!business()->findByCode(QStringLiteral("w1")));

    // One error signal per failed call, each text prefixed with the method name in brackets, while
    // the mapper is left holding no error of its own.
    QCOMPARE(errors.count(), 2);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("[findAll] ")));
    QVERIFY(errors.at(1).at(0).toString().startsWith(QStringLiteral("[findByCode] ")));
    QVERIFY(business()->errorString().contains(QStringLiteral("employee")));
    QVERIFY(!mapper()->hasError());
}

void TestEmployees::duplicateCodeRefused()
{
    QVERIFY(addEmployee(QStringLiteral("w1"), QStringLiteral("Another")) < 0);
    // Refused because w1 already exists from init; the error names the kode column, and the table
    // still holds only the three seeded rows.
    QVERIFY(business()->errorString().contains(QStringLiteral("kode")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from employee")).toInt(), 3);
}

void TestEmployees::permissions()
{
    std::unique_ptr<QList<EntityPermission *>> list(business()->permissions());
    QStringList shown;
    for (const EntityPermission *permission : *list)
        shown << QString::number(permission->getPermissionKey()) + QLatin1Char(' ') + permission->getPermissionName();
    qDeleteAll(*list);
    QCOMPARE(shown,
             (QStringList {QStringLiteral("0 Insert Employee"), QStringLiteral("1 Update Employee"),
                           QStringLiteral("2 Delete Employee")}));
}

void TestEmployees::migration()
{
    const QList<HYXMigration *> migrations = mapper()->getMigrations();
    QCOMPARE(migrations.size(), 1);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QCOMPARE(migration->description(), QStringLiteral("update kode column to varchar(20)"));
    // Narrowing kode to varchar(20) succeeds on the seeded data, whose codes are all short.
    QVERIFY2(migration->up(), qPrintable(migration->getError()));

    QVERIFY(TestDatabase::exec(QStringLiteral("alter table employee alter column kode type varchar(40)")));
    // After the column is widened and given a code longer than 20 characters, the same migration
    // can no longer narrow it.
    QVERIFY(TestDatabase::exec(
        QStringLiteral("update employee set kode = 'a-code-of-thirty-characters-x' where kode = 'w2'")));
    QVERIFY(!migration->up());
    // The failure text carries the statement that was run, so this also checks the migration's
    // SQL.
    QVERIFY(migration->getError().contains(QStringLiteral("ALTER TABLE employee ALTER COLUMN kode TYPE varchar(20)")));
    qDeleteAll(migrations);
}

QTEST_MAIN(TestEmployees)
#include "tst_employees.moc"
