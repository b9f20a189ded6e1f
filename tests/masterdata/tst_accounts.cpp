/*
 * Tests the bank-account business object and its mapper: lookup by code, text search, the named
 * default accounts, insert, update and remove, database refusals, error reporting, the kode
 * migration and the permission list. The business object is fetched once from the registry after
 * the security and master-data modules are registered, and every test goes through it or through
 * the registry's bank mapper. Each test gets a fresh database with the bank table in init. cleanup
 * clears errors, the logged-in user and the context memory, then drops the database. Accounts are
 * stored through insertAccount, which returns -1 when the insert is refused.
 */
#include "appcontext.h"
#include "businessbank.h"
#include "datamapperbank.h"
#include "entitybank.h"
#include "entitypermission.h"
#include "hyxmigration.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "testdatabase.h"

#include <QtTest>

#include <functional>
#include <memory>

using AccountGetter = std::function<EntityBank *(BusinessBank *)>;
// Lets a std::function that picks one default-account getter travel in a QTest data column;
// addColumn needs the type declared as a metatype.
Q_DECLARE_METATYPE(AccountGetter)

class TestAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void findByCode_data();
    void findByCode();
    void search_data();
    void search();
    void defaultAccounts_data();
    void defaultAccounts();
    void missingDefaultAccountIsNoError();
    void roundTrip();
    void duplicateCodeRefused();
    void accountInUseCannotBeDeleted();
    void failedQueryIsFiled();
    void migration_data();
    void migration();
    void permissions();

private:
    // Returns the id the entity holds after a successful insert, or -1 when the insert is refused;
    // the caller then reads the reason from the business object's errors.
    static int insertAccount(const QString &kode, const QString &nama, int type = 1);
    static QStringList codes(const QList<EntityBank *> &accounts);

    // Shared by all tests, so cleanup clears its errors before the next test runs.
    BusinessBank *m_business = nullptr;
};

void TestAccounts::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    m_business = PosBusinessRegistry::instance()->getBank();
    QVERIFY(m_business);
}

void TestAccounts::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getBank()->createTable(1));
}

void TestAccounts::cleanup()
{
    m_business->clearErrors();
    PosMapperRegistry::instance()->getBank()->clearError();
    AppContext::instance()->setUser(nullptr);
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

// Goes through the registry's business object, the same instance as m_business, so the errors of a
// refused insert appear on m_business.
int TestAccounts::insertAccount(const QString &kode, const QString &nama, int type)
{
    EntityBank account;
    account.setKode(kode);
    account.setNama(nama);
    account.setAccountType(type);
    if (!PosBusinessRegistry::instance()->getBank()->insert(&account))
        return -1;
    return account.getId();
}

// Keeps list order, so comparing the codes also checks the order that findAll returned.
QStringList TestAccounts::codes(const QList<EntityBank *> &accounts)
{
    QStringList result;
    for (const EntityBank *account : accounts)
        result.append(account->getKode());
    return result;
}

// The business object's mapper is the same instance that the registry hands out, so the table
// created in init through the registry is the one the business object uses.
void TestAccounts::registered()
{
    QCOMPARE(PosMapperRegistry::instance()->getBank()->getName(), QStringLiteral("bank"));
    QCOMPARE(PosMapperRegistry::instance()->getBank()->getTableName(), QStringLiteral("bank"));
    QCOMPARE(m_business->getName(), QStringLiteral("Bank"));
    QCOMPARE(m_business->getDataMapper(), PosMapperRegistry::instance()->getBank());
}

// Codes stored in lower or mixed case are found when asked in capitals; the part 10 of 1010 and an
// empty code find nothing, and a quote in the code matches as an ordinary character.
void TestAccounts::findByCode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    QTest::newRow("same case") << QStringLiteral("1010") << QStringLiteral("1010") << true;
    QTest::newRow("upper asks lower") << QStringLiteral("cash") << QStringLiteral("CASH") << true;
    QTest::newRow("upper asks mixed") << QStringLiteral("Cash") << QStringLiteral("CASH") << true;
    QTest::newRow("no such code") << QStringLiteral("1010") << QStringLiteral("1011") << false;
    QTest::newRow("part of a code") << QStringLiteral("1010") << QStringLiteral("10") << false;
    QTest::newRow("empty code") << QStringLiteral("1010") << QString() << false;
    QTest::newRow("quote in the code") << QStringLiteral("o'neil") << QStringLiteral("O'NEIL") << true;
}

// A miss returns null without recording an error; on a hit, the account read back is active, which
// is the default of a newly inserted account.
void TestAccounts::findByCode()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const int id = insertAccount(stored, QStringLiteral("Some account"));
    QVERIFY(id > 0);

    std::unique_ptr<EntityBank> account(m_business->findByCode(asked));

    QCOMPARE(account != nullptr, found);
    QVERIFY(!m_business->hasErrors());
    if (found) {
        QCOMPARE(account->getId(), id);
        QCOMPARE(account->getKode(), stored);
        QCOMPARE(account->getNama(), QStringLiteral("Some account"));
        QCOMPARE(account->getActive(), true);
    }
}

// Four accounts are stored in the order 1020, 1010, K_1, 4050, and 4050 is then made inactive; it
// is still listed, so the search does not hide inactive accounts.
void TestAccounts::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("empty lists all in creation order")
        << QString()
        << QStringList {QStringLiteral("1020"), QStringLiteral("1010"), QStringLiteral("K_1"), QStringLiteral("4050")};
    QTest::newRow("lower-case name") << QStringLiteral("cash") << QStringList {QStringLiteral("1010")};
    QTest::newRow("capitals found without regard to case")
        << QStringLiteral("Cash") << QStringList {QStringLiteral("1010")};
    QTest::newRow("name in capitals") << QStringLiteral("KAS KECIL") << QStringList {QStringLiteral("K_1")};
    // The text 10 appears only in the codes 1020 and 1010 and in no name, so these two are listed
    // by code, in creation order.
    QTest::newRow("code or name") << QStringLiteral("10")
                                  << QStringList {QStringLiteral("1020"), QStringLiteral("1010")};
    // If % were a wildcard, 1%0 would match 1010; the empty result shows it is matched as typed.
    QTest::newRow("percent matched as typed") << QStringLiteral("1%0") << QStringList {};
    // Likewise s_l would match Sal in Sales if _ were a wildcard.
    QTest::newRow("underscore matched as typed") << QStringLiteral("s_l") << QStringList {};
    // A real underscore still matches: k_1 finds K_1 regardless of case.
    QTest::newRow("underscore in a code") << QStringLiteral("k_1") << QStringList {QStringLiteral("K_1")};
}

void TestAccounts::search()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QVERIFY(insertAccount(QStringLiteral("1020"), QStringLiteral("Checking Account")) > 0);
    QVERIFY(insertAccount(QStringLiteral("1010"), QStringLiteral("Cash on Hand")) > 0);
    QVERIFY(insertAccount(QStringLiteral("K_1"), QStringLiteral("Kas kecil")) > 0);
    QVERIFY(insertAccount(QStringLiteral("4050"), QStringLiteral("Sales"), 4) > 0);
    // Made inactive by SQL rather than through the mapper.
    QVERIFY(TestDatabase::exec(QStringLiteral("update bank set active = false where kode = '4050'")));

    const QList<EntityBank *> accounts = m_business->findAll(filter);

    QCOMPARE(codes(accounts), listed);
    QVERIFY(!m_business->hasErrors());
    qDeleteAll(accounts);
}

// Each getter maps to one fixed code, from sales 4050 to commission 6650.
void TestAccounts::defaultAccounts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<AccountGetter>("getter");

    QTest::newRow("sales") << QStringLiteral("4050") << AccountGetter(&BusinessBank::getSalesAccount);
    QTest::newRow("inventory") << QStringLiteral("1200") << AccountGetter(&BusinessBank::getInventoryAccount);
    QTest::newRow("cost of sales") << QStringLiteral("5000") << AccountGetter(&BusinessBank::getCostOfSales);
    QTest::newRow("payable") << QStringLiteral("2000") << AccountGetter(&BusinessBank::getAccountsPayable);
    QTest::newRow("checking") << QStringLiteral("1020") << AccountGetter(&BusinessBank::getCheckingAccount);
    QTest::newRow("cash") << QStringLiteral("1010") << AccountGetter(&BusinessBank::getCashOnHand);
    QTest::newRow("receivable") << QStringLiteral("1100") << AccountGetter(&BusinessBank::getAccountReceivable);
    QTest::newRow("commission") << QStringLiteral("6650") << AccountGetter(&BusinessBank::getCommissionExpense);
}

void TestAccounts::defaultAccounts()
{
    QFETCH(QString, code);
    QFETCH(AccountGetter, getter);
    // All eight codes are stored in every row, so each getter has to pick its own code and not
    // just any account that exists.
    const QStringList all = {QStringLiteral("4050"), QStringLiteral("1200"), QStringLiteral("5000"),
                             QStringLiteral("2000"), QStringLiteral("1020"), QStringLiteral("1010"),
                             QStringLiteral("1100"), QStringLiteral("6650")};
    for (const QString &each : all)
        QVERIFY(insertAccount(each, QStringLiteral("Account ") + each) > 0);

    // The getter returns a new account, and the test takes ownership of it.
    std::unique_ptr<EntityBank> account(getter(m_business));

    QVERIFY(account);
    QCOMPARE(account->getKode(), code);
    QCOMPARE(account->getNama(), QStringLiteral("Account ") + code);
}

// With only 1010 stored, the commission getter returns null and records no error, so a missing
// default account counts as an ordinary empty result.
void TestAccounts::missingDefaultAccountIsNoError()
{
    QVERIFY(insertAccount(QStringLiteral("1010"), QStringLiteral("Cash on Hand")) > 0);
    QVERIFY(!m_business->getCommissionExpense());
    QVERIFY(!m_business->hasErrors());
}

// Type 4 reads back as Income and type 9 as Cost of Sales, and the name follows the new type at
// once without a reload; after remove the table is empty.
void TestAccounts::roundTrip()
{
    EntityBank account;
    QCOMPARE(account.getId(), -9999);
    QCOMPARE(account.getVersion(), 1);
    QCOMPARE(account.getActive(), true);
    account.setKode(QStringLiteral("4050"));
    account.setNama(QStringLiteral("Sales of Materials"));
    account.setAccountType(4);
    QVERIFY(m_business->insert(&account));
    QVERIFY(account.getId() > 0);

    std::unique_ptr<EntityBank> loaded(static_cast<EntityBank *>(m_business->find(account.getId())));
    QVERIFY(loaded);
    QCOMPARE(loaded->getKode(), QStringLiteral("4050"));
    QCOMPARE(loaded->getNama(), QStringLiteral("Sales of Materials"));
    QCOMPARE(loaded->getAccountType(), 4);
    QCOMPARE(loaded->getAccountTypeName(), QStringLiteral("Income"));
    QCOMPARE(loaded->getActive(), true);

    loaded->setNama(QStringLiteral("Sales"));
    loaded->setAccountType(9);
    QVERIFY(m_business->update(loaded.get()));
    // A second save of the same object is no stale write.
    QVERIFY(m_business->update(loaded.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select nama from bank")).toString(), QStringLiteral("Sales"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select account_type from bank")).toInt(), 9);
    QCOMPARE(loaded->getAccountTypeName(), QStringLiteral("Cost of Sales"));

    QVERIFY(m_business->remove(loaded.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from bank")).toInt(), 0);
}

// Three codes that differ only in case are all stored. A repeat of 1010 is refused with an error
// mentioning unique, and a 21-character code is refused too, leaving three rows.
void TestAccounts::duplicateCodeRefused()
{
    QVERIFY(insertAccount(QStringLiteral("1010"), QStringLiteral("Cash on Hand")) > 0);
    // The column's constraint is case-sensitive; only the form's check ignores case.
    QVERIFY(insertAccount(QStringLiteral("CASH"), QStringLiteral("Cash")) > 0);
    QVERIFY(insertAccount(QStringLiteral("cash"), QStringLiteral("cash")) > 0);

    QCOMPARE(insertAccount(QStringLiteral("1010"), QStringLiteral("Again")), -1);
    QVERIFY(m_business->hasErrors());
    QVERIFY(m_business->errorString().contains(QStringLiteral("unique"), Qt::CaseInsensitive));
    // Twenty-one nines, one more than the varchar(20) that the migration test expects of kode.
    QCOMPARE(insertAccount(QString(21, QLatin1Char('9')), QStringLiteral("Too long")), -1);
    QVERIFY(!m_business->errorString().isEmpty());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from bank")).toInt(), 3);
}

// The journal table's foreign key to bank(kode) makes the database refuse the delete; the error
// reaches the business object and the row stays.
void TestAccounts::accountInUseCannotBeDeleted()
{
    const int id = insertAccount(QStringLiteral("1010"), QStringLiteral("Cash on Hand"));
    QVERIFY(id > 0);
    QVERIFY(TestDatabase::exec(QStringLiteral("create table journal (id serial primary key, "
                                              "account varchar(20) references bank(kode))")));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into journal (account) values ('1010')")));

    std::unique_ptr<EntityBank> account(static_cast<EntityBank *>(m_business->find(id)));
    QVERIFY(account);
    QVERIFY(!m_business->remove(account.get()));
    QVERIFY(m_business->errorString().contains(QStringLiteral("foreign key"), Qt::CaseInsensitive));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from bank")).toInt(), 1);
}

// With the table dropped, both queries fail: findAll returns an empty list and findByCode returns
// null. Each emits error once, with its method name in brackets as a prefix, and errorString joins
// the two messages, each ending in CRLF. As checked, hasErrors is false once errorString has been
// read.
void TestAccounts::failedQueryIsFiled()
{
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table bank")));
    QSignalSpy errors(m_business, &BusinessBank::error);

    QVERIFY(m_business->findAll(QString()).isEmpty());
    QVERIFY(!m_business->findByCode(QStringLiteral("1010")));

    QCOMPARE(errors.count(), 2);
    QVERIFY(errors.at(0).at(0).toString().startsWith(QStringLiteral("[findAll] ")));
    QVERIFY(errors.at(1).at(0).toString().startsWith(QStringLiteral("[findByCode] ")));
    const QString text = m_business->errorString();
    QCOMPARE(text.count(QStringLiteral("\r\n")), 2);
    QVERIFY(!m_business->hasErrors());
}

// Each row runs its statement before the migration: none, a narrowed kode column, or a dropped
// table.
void TestAccounts::migration_data()
{
    QTest::addColumn<QString>("before"); // statement run first; empty: the current table
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("current table") << QString() << true;
    QTest::newRow("short codes widened") << QStringLiteral("alter table bank alter column kode type varchar(10)")
                                         << true;
    // With no table, up fails, and its error holds the statement it tried after a CRLF.
    QTest::newRow("no table") << QStringLiteral("drop table bank") << false;
}

// The current-table row shows that up succeeds on a column that is already varchar(20), so the
// migration can run on a migrated table.
void TestAccounts::migration()
{
    QFETCH(QString, before);
    QFETCH(bool, succeeds);
    if (!before.isEmpty())
        QVERIFY(TestDatabase::exec(before));
    const QList<HYXMigration *> migrations = PosMapperRegistry::instance()->getBank()->getMigrations();
    QCOMPARE(migrations.size(), 1);
    HYXMigration *migration = migrations.first();
    QCOMPARE(migration->version(), 1.1);
    QCOMPARE(migration->description(), QStringLiteral("update kode column to varchar(20)"));

    QCOMPARE(migration->up(), succeeds);

    if (succeeds) {
        QVERIFY(migration->getError().isEmpty());
        QCOMPARE(TestDatabase::scalar(QStringLiteral("select character_maximum_length from information_schema.columns "
                                                     "where table_name = 'bank' and column_name = 'kode'"))
                     .toInt(),
                 20);
    } else {
        QVERIFY(
            migration->getError().contains(QStringLiteral("\r\nALTER TABLE bank ALTER COLUMN kode TYPE varchar(20)")));
    }
    qDeleteAll(migrations);
}

// There are three permissions with keys 0, 1 and 2 in the order insert, update, delete, and the
// enum DELETE_BANK equals key 2. The test owns the list and its entries: qDeleteAll frees the
// entries and unique_ptr frees the list.
void TestAccounts::permissions()
{
    std::unique_ptr<QList<EntityPermission *>> list(m_business->permissions());
    QCOMPARE(list->size(), 3);
    QStringList names;
    for (int i = 0; i < list->size(); ++i) {
        QCOMPARE(list->at(i)->getPermissionKey(), i);
        names.append(list->at(i)->getPermissionName());
    }
    QCOMPARE(names,
             (QStringList {QStringLiteral("Insert bank"), QStringLiteral("Update bank"),
                           QStringLiteral("Delete bank")}));
    QCOMPARE(int(BusinessBank::DELETE_BANK), 2);
    qDeleteAll(*list);
}

QTEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
