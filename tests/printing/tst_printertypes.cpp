/*
 * Checks the printer-type model end to end against a real test database: the mapper and business
 * object the registries hand out, the table's column types, lookups by exact name, listing order,
 * the unique name, update and removal, and how failed reads are reported. init gives every test a
 * fresh database, the table created by the mapper and three rows inserted through the business
 * object. cleanup clears the errors on both objects and the application memory before dropping the
 * database, so no test sees another's rows or errors. Tests reach both objects only through the
 * two static accessors, which ask the registries on every call.
 */
#include "appcontext.h"
#include "businessprintertype.h"
#include "datamapperprintertype.h"
#include "entitypermission.h"
#include "entityprintertype.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "printingmodule.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The printer models: table printer_type, its mapper "Printer Type" and the
// business object of the same name.
class TestPrinterTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void tableColumns_data();
    void tableColumns();
    void findByType_data();
    void findByType();
    void getAllByName();
    void nameIsUnique();
    void updateAndRemove();
    void failedReadsAreFiled_data();
    void failedReadsAreFiled();

private:
    // Asked of the registry at each call rather than cached, so tests and helpers all use
    // whichever instance the registry holds.
    static BusinessPrinterType *business() { return PosBusinessRegistry::instance()->getPrinterType(); }
    static DataMapperPrinterType *mapper() { return PosMapperRegistry::instance()->getPrinterType(); }
    // Inserts one row through the business object and returns its new id, or -1 when insert fails;
    // callers test > 0 for success and compare with -1 for a refusal.
    static int add(const QString &type, const QString &drawer, const QString &cut);
};

void TestPrinterTypes::initTestCase()
{
    registerSecurityModule();
    registerPrintingModule();
}

void TestPrinterTypes::init()
{
    QVERIFY(TestDatabase::createFresh());
    // The mapper creates its own table, so tableColumns checks the schema the mapper writes rather
    // than one written by the test.
    QVERIFY(mapper()->createTable(1));
    // Three distinct names inserted in an order that is not alphabetical, which lets getAllByName
    // tell a sorted list from insertion order.
    QVERIFY(add(QStringLiteral("GENERIC-ESC-POS"), QStringLiteral("27#112#0#60#120"), QStringLiteral("29#V#66#0")) > 0);
    QVERIFY(add(QStringLiteral("EPSON-TM-U220"), QStringLiteral("27#112#0#25#250"), QStringLiteral("27#112#0#75#25"))
            > 0);
    QVERIFY(add(QStringLiteral("EPSON-TM-T88III"), QStringLiteral("27#112#0#25#250"), QStringLiteral("27#109")) > 0);
}

void TestPrinterTypes::cleanup()
{
    // Errors are cleared on both objects so the next test's hasErrors checks start from false.
    business()->clearErrors();
    mapper()->clearError();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestPrinterTypes::add(const QString &type, const QString &drawer, const QString &cut)
{
    EntityPrinterType row;
    row.setPrinterType(type);
    row.setCashDrawerCmd(drawer);
    row.setCutPapperCmd(cut);
    return business()->insert(&row) ? row.getId() : -1;
}

void TestPrinterTypes::registered()
{
    QCOMPARE(mapper()->getName(), QStringLiteral("Printer Type"));
    QCOMPARE(mapper()->getTableName(), QStringLiteral("printer_type"));
    QCOMPARE(business()->getName(), QStringLiteral("Printer Type"));
    // A pointer comparison: the business object must use the very mapper instance the registry
    // hands out, not another one of the same name.
    QCOMPARE(business()->getDataMapper(), static_cast<HYXDataMapper *>(mapper()));
    // The new entity has a QObject parent yet is deleted here; a QObject removes itself from its
    // parent when destroyed, so the parent keeps no dangling child.
    std::unique_ptr<HYXEntity> created(mapper()->createEntity());
    QVERIFY(qobject_cast<EntityPrinterType *>(created.get()));
    QCOMPARE(created->parent(), AppContext::instance()->getEntityParent());

    // The test deletes both the returned list (through unique_ptr) and each permission in it
    // (through qDeleteAll) once their text is read.
    std::unique_ptr<QList<EntityPermission *>> permissions(business()->permissions());
    QStringList texts;
    for (const EntityPermission *permission : *permissions)
        texts << QString::number(permission->getPermissionKey()) + QLatin1Char(' ') + permission->getPermissionName();
    qDeleteAll(*permissions);
    // Keys 0 to 2 in that order, each name being the action followed by the business object's
    // name.
    QCOMPARE(texts, (QStringList {"0 Add Printer Type", "1 Update Printer Type", "2 Delete Printer Type"}));
}

void TestPrinterTypes::tableColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("type");
    // Each expected value has the shape the query below builds: data type, maximum length in
    // parentheses, then is_nullable, so "character varying(20) NO" is a 20-character varchar
    // column that may not hold null.
    QTest::newRow("printer_type") << "printer_type"
                                  << "character varying(20) NO";
    QTest::newRow("cash_drawer_cmd") << "cash_drawer_cmd"
                                     << "character varying(50) NO";
    QTest::newRow("cut_papper_cmd") << "cut_papper_cmd"
                                    << "character varying(50) NO";
}

void TestPrinterTypes::tableColumns()
{
    QFETCH(QString, column);
    QFETCH(QString, type);
    // The column name comes only from the data rows above and is placed into the
    // information_schema query with arg.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select data_type || '(' || character_maximum_length || ') ' || "
                                                 "is_nullable from information_schema.columns where table_name = "
                                                 "'printer_type' and column_name = '%1'")
                                      .arg(column))
                 .toString(),
             type);
}

void TestPrinterTypes::findByType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cut");
    QTest::newRow("exact") << "EPSON-TM-T88III"
                           << "27#109";
    QTest::newRow("another") << "GENERIC-ESC-POS"
                             << "29#V#66#0";
    // A seeded name in lower case finds nothing, so the lookup compares case-sensitively; the next
    // row shows that a leading part of a name does not match either.
    QTest::newRow("other case") << "generic-esc-pos"
                                << "";
    QTest::newRow("part of a name") << "EPSON"
                                    << "";
    QTest::newRow("missing") << "STAR-TSP100"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    // A name holding single quotes must find nothing and leave no error, rather than matching rows
    // or failing the statement.
    QTest::newRow("quote") << "X' or '1'='1"
                           << "";
}

void TestPrinterTypes::findByType()
{
    QFETCH(QString, name);
    QFETCH(QString, cut);
    std::unique_ptr<EntityPrinterType> found(business()->findByType(name));
    // A missing row becomes an empty string, so one expected column covers found and not-found
    // rows; the name check below runs only when a row came back.
    QCOMPARE(found ? found->getCutPapperCmd() : QString(), cut);
    if (found)
        QCOMPARE(found->getPrinterType(), name);
    // Not found is not an error.
    QVERIFY(!business()->hasErrors());
}

void TestPrinterTypes::getAllByName()
{
    // getAll hands back entities that the test deletes itself with qDeleteAll once their text is
    // taken.
    const QList<EntityPrinterType *> rows = business()->getAll();
    QStringList names;
    for (const EntityPrinterType *row : rows)
        names << row->getPrinterType() + QLatin1Char('=') + row->getCashDrawerCmd();
    qDeleteAll(rows);
    // Sorted by name, not by insertion: the row inserted third comes first because its name
    // differs from the second's at 'T' against 'U', and the row inserted first comes last.
    QCOMPARE(names,
             (QStringList {"EPSON-TM-T88III=27#112#0#25#250", "EPSON-TM-U220=27#112#0#25#250",
                           "GENERIC-ESC-POS=27#112#0#60#120"}));
    QVERIFY(!business()->hasErrors());
}

void TestPrinterTypes::nameIsUnique()
{
    // Same name, other commands: insert fails, the database's duplicate-key error reaches
    // errorString, and the count stays at the three seeded rows, so the failed insert left nothing
    // behind.
    QCOMPARE(add(QStringLiteral("EPSON-TM-U220"), QStringLiteral("1"), QStringLiteral("2")), -1);
    QVERIFY(business()->hasErrors());
    QVERIFY(business()->errorString().contains(QStringLiteral("duplicate key")));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from printer_type")).toInt(), 3);
}

void TestPrinterTypes::updateAndRemove()
{
    std::unique_ptr<EntityPrinterType> row(business()->findByType(QStringLiteral("EPSON-TM-U220")));
    QVERIFY(row);
    row->setCutPapperCmd(QStringLiteral("27#105"));
    QVERIFY(business()->update(row.get()));
    // Read again from the database, so the new cut command is known to be stored and not only set
    // on the first object.
    std::unique_ptr<EntityPrinterType> again(business()->findByType(QStringLiteral("EPSON-TM-U220")));
    QCOMPARE(again->getCutPapperCmd(), QStringLiteral("27#105"));
    QVERIFY(business()->remove(again.get()));
    QVERIFY(!business()->findByType(QStringLiteral("EPSON-TM-U220")));
}

void TestPrinterTypes::failedReadsAreFiled_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("getAll") << "getAll";
    QTest::newRow("findByType") << "findByType";
}

void TestPrinterTypes::failedReadsAreFiled()
{
    QFETCH(QString, operation);
    // With the table gone every read fails; the drop goes through TestDatabase, so the business
    // object notices only when it reads.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table printer_type")));
    // Attached just before the read, so the spy's count holds only the read's own error signals.
    QSignalSpy errors(business(), &HYXBusinessLogic::error);
    // A failed getAll gives an empty list and a failed findByType a null pointer, just as no rows
    // would; the error signal is what tells the two apart.
    if (operation == QLatin1String("getAll"))
        QVERIFY(business()->getAll().isEmpty());
    else
        QVERIFY(!business()->findByType(QStringLiteral("GENERIC-ESC-POS")));
    QCOMPARE(errors.size(), 1);
    // The message must begin with the operation in brackets and a space, e.g. "[getAll] "; on
    // failure the actual message is printed.
    QVERIFY2(errors.first().first().toString().startsWith(QLatin1Char('[') + operation + QStringLiteral("] ")),
             qPrintable(errors.first().first().toString()));
}

// The test class is declared in this .cpp, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestPrinterTypes)
#include "tst_printertypes.moc"
