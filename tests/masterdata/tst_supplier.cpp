/*
 * Tests the supplier master data through its registered business object and mapper, against a
 * fresh database for each test. It covers registration and the join to the account table, lookup
 * by code in any case, the list and lookup searches, the account link surviving insert and update,
 * refused writes, the lookup box, ownership of the linked account, and the shared migration and
 * permission checks. init creates the bank and supplier tables plus one account whose id is kept
 * in m_bankId. cleanup clears the business object's errors and the application memory before
 * dropping the database, so no error or cached entity carries over to the next test.
 */
#include "appcontext.h"
#include "contactchecks.h"
#include "businesssupplier.h"
#include "datamappersupplier.h"
#include "businessbank.h"
#include "datamapperbank.h"
#include "entitysupplier.h"
#include "entitybank.h"
#include "hyxjoinmapper.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "securitymodule.h"
#include "suppliertextbox.h"
#include "testdatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class TestSupplier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registered();
    void findByCodeIgnoresCase_data();
    void findByCodeIgnoresCase();
    void search_data();
    void search();
    void accountRoundTrip_data();
    void accountRoundTrip();
    void refusedWrites_data();
    void refusedWrites();
    void lookupSearch_data();
    void lookupSearch();
    void lookupBox();
    void ownsItsAccount();
    void migration();
    void permissions();

private:
    // Inserts through the business object with a fixed address and phone and returns the new id,
    // or -1 when the insert is refused. An account passed in is handed to the entity with setBank.
    int insertSupplier(const QString &kode, const QString &nama, EntityBank *bank = nullptr);

    // Fetched once from the business registry in initTestCase and shared by every test; cleanup
    // clears its errors after each one.
    BusinessSupplier *m_business = nullptr;
    // Id of the single account inserted in init, read back from the table because the database
    // assigns it.
    int m_bankId = -1;
};

void TestSupplier::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    // The registry is asked only after both modules are registered, and the QVERIFY stops the run
    // if it has no supplier business object.
    m_business = PosBusinessRegistry::instance()->getSupplier();
    QVERIFY(m_business);
}

void TestSupplier::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(PosMapperRegistry::instance()->getBank()->createTable(1));
    QVERIFY(PosMapperRegistry::instance()->getSupplier()->createTable(1));
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into bank (kode, nama, account_type, active, version) "
                                              "values ('6650', 'Commisions and Fees Expense', 5, true, 1)")));
    // Only one bank row exists at this point, so the unfiltered select returns its id.
    m_bankId = TestDatabase::scalar(QStringLiteral("select id from bank")).toInt();
}

void TestSupplier::cleanup()
{
    m_business->clearErrors();
    AppContext::instance()->clearMemory();
    TestDatabase::dropCurrent();
}

int TestSupplier::insertSupplier(const QString &kode, const QString &nama, EntityBank *bank)
{
    EntitySupplier supplier;
    supplier.setKode(kode);
    supplier.setNama(nama);
    supplier.setAlamat(QStringLiteral("Denpasar"));
    supplier.setTelp(QStringLiteral("0361"));
    supplier.setBank(bank);
    // The id is read from the entity after insert, so a successful insert must have set it there.
    return m_business->insert(&supplier) ? supplier.getId() : -1;
}

void TestSupplier::registered()
{
    DataMapperSupplier *mapper = PosMapperRegistry::instance()->getSupplier();
    QCOMPARE(mapper->getName(), QStringLiteral("supplier"));
    // Exactly one join is expected, and it must point at the very bank mapper the same registry
    // hands out.
    QCOMPARE(mapper->getJoins().size(), 1);
    QCOMPARE(mapper->getJoins().first()->getRelatedMapper(), PosMapperRegistry::instance()->getBank());
    QCOMPARE(m_business->getName(), QStringLiteral("Supplier"));
    QCOMPARE(m_business->getDataMapper(), mapper);
    // The join's own column carries a foreign key to the accounts.
    QVERIFY(!TestDatabase::exec(QStringLiteral("insert into supplier (kode, nama, alamat, telp, email, bank_id, "
                                               "version) values ('a', 'b', 'c', 'd', '', 999, 0, 1)")));
}

void TestSupplier::findByCodeIgnoresCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    QTest::newRow("SUP1 finds sup1") << QStringLiteral("sup1") << QStringLiteral("SUP1") << true;
    QTest::newRow("sup1 finds SUP1") << QStringLiteral("SUP1") << QStringLiteral("sup1") << true;
    // Every row also checks hasErrors, so a missing code must give null without raising an error.
    QTest::newRow("missing") << QStringLiteral("SUP1") << QStringLiteral("SUP2") << false;
}

void TestSupplier::findByCodeIgnoresCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    const int id = insertSupplier(stored, QStringLiteral("Wayan"));
    QVERIFY(id > 0);

    // findByCode hands back an entity for the caller to free, or null; the unique_ptr frees it.
    std::unique_ptr<EntitySupplier> supplier(m_business->findByCode(asked));
    QVERIFY(!m_business->hasErrors());
    QCOMPARE(supplier != nullptr, found);
    if (found)
        QCOMPARE(supplier->getId(), id);
}

void TestSupplier::search_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("codes");

    // By name: Ketut, MADE Sudra, Wayan.
    QTest::newRow("empty: all") << QString()
                                << QStringList {QStringLiteral("sup2"), QStringLiteral("X3"), QStringLiteral("SUP1")};
    QTest::newRow("lower filter, code") << QStringLiteral("sup")
                                        << QStringList {QStringLiteral("sup2"), QStringLiteral("SUP1")};
    QTest::newRow("lower filter, name") << QStringLiteral("made") << QStringList {QStringLiteral("X3")};
    QTest::newRow("upper-case filter finds any case")
        << QStringLiteral("SUP") << QStringList {QStringLiteral("sup2"), QStringLiteral("SUP1")};
    QTest::newRow("mixed-case filter, name") << QStringLiteral("kEtUt") << QStringList {QStringLiteral("sup2")};
    // Read as a wildcard, the % in s%1 would match both sup codes. Read literally, no code or name
    // contains it, so the expected list is empty.
    QTest::newRow("percent matched as typed") << QStringLiteral("s%1") << QStringList {};
}

// The list's search and the lookup box's search mean the same.
void TestSupplier::search()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, codes);
    QVERIFY(insertSupplier(QStringLiteral("SUP1"), QStringLiteral("Wayan")) > 0);
    QVERIFY(insertSupplier(QStringLiteral("sup2"), QStringLiteral("Ketut")) > 0);
    QVERIFY(insertSupplier(QStringLiteral("X3"), QStringLiteral("MADE Sudra")) > 0);

    // Collects the codes in result order and then deletes the entities, since the test, not the
    // business object, frees what findAll and search return.
    const auto codesOf = [](const QList<EntitySupplier *> &suppliers) {
        QStringList found;
        for (EntitySupplier *supplier : suppliers)
            found << supplier->getKode();
        qDeleteAll(suppliers);
        return found;
    };
    // List comparison is order-sensitive, so the search must return the rows in the name order
    // given in the data.
    QCOMPARE(codesOf(m_business->findAll(filter)), codes);
    QVERIFY(!m_business->hasErrors());
    // The second search must give the same codes in the same order as findAll.
    QCOMPARE(codesOf(m_business->search(filter)), codes);
}

void TestSupplier::accountRoundTrip_data()
{
    QTest::addColumn<bool>("withAccount");

    QTest::newRow("linked account") << true;
    QTest::newRow("no account") << false;
}

void TestSupplier::accountRoundTrip()
{
    QFETCH(bool, withAccount);
    // The supplier that is inserted owns the account and destroys it.
    EntityBank *bank =
        withAccount ? static_cast<EntityBank *>(PosBusinessRegistry::instance()->getBank()->find(m_bankId)) : nullptr;
    const int id = insertSupplier(QStringLiteral("SUP1"), QStringLiteral("Wayan"), bank);
    QVERIFY2(id > 0, qPrintable(m_business->errorString()));

    // The SQL null test shows whether the foreign-key column was written: false when an account
    // was linked, true when none was.
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id is null from supplier")).toBool(), !withAccount);
    std::unique_ptr<EntitySupplier> loaded(static_cast<EntitySupplier *>(m_business->find(id)));
    QVERIFY(loaded);
    // The account is loaded with the supplier through the join, so its code and id can be compared
    // without a second lookup.
    QCOMPARE(loaded->getBank() != nullptr, withAccount);
    if (withAccount) {
        QCOMPARE(loaded->getBank()->getKode(), QStringLiteral("6650"));
        QCOMPARE(loaded->getBank()->getId(), m_bankId);
    }
    // Updating an unrelated field must leave bank_id as it was stored, which the final check
    // confirms for both rows.
    loaded->setNotes(QStringLiteral("Hotel Sari"));
    QVERIFY(m_business->update(loaded.get()));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select notes from supplier")).toString(),
             QStringLiteral("Hotel Sari"));
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select bank_id is null from supplier")).toBool(), !withAccount);
}

void TestSupplier::refusedWrites_data()
{
    QTest::addColumn<QString>("kode");
    QTest::newRow("code taken") << QStringLiteral("SUP1");
    // A 21-character code is one past the limit the row name states. Like the duplicate code, it
    // must be refused.
    QTest::newRow("code longer than 20") << QString(21, QLatin1Char('k'));
}

void TestSupplier::refusedWrites()
{
    QFETCH(QString, kode);
    QVERIFY(insertSupplier(QStringLiteral("SUP1"), QStringLiteral("Wayan")) > 0);
    // The second insert must fail with an error text, and the count of 1 shows that only the first
    // insert reached the table.
    QCOMPARE(insertSupplier(kode, QStringLiteral("Ketut")), -1);
    QVERIFY(!m_business->errorString().isEmpty());
    QCOMPARE(TestDatabase::scalar(QStringLiteral("select count(*) from supplier")).toInt(), 1);
}

void TestSupplier::lookupSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");

    // ABC matches the name Alpha aBc and the code xabcx of Zulu regardless of case. Mike matches
    // neither, so two are expected, in name order.
    QTest::newRow("capitals find any case, by name")
        << QStringLiteral("ABC") << QStringList {QStringLiteral("Alpha"), QStringLiteral("Zulu")};
    QTest::newRow("empty: all by name") << QString()
                                        << QStringList {QStringLiteral("Alpha"), QStringLiteral("Mike"),
                                                        QStringLiteral("Zulu")};
    QTest::newRow("nothing") << QStringLiteral("qq") << QStringList {};
}

void TestSupplier::lookupSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QVERIFY(insertSupplier(QStringLiteral("xabcx"), QStringLiteral("Zulu")) > 0);
    QVERIFY(insertSupplier(QStringLiteral("S2"), QStringLiteral("Mike")) > 0);
    QVERIFY(insertSupplier(QStringLiteral("S3"), QStringLiteral("Alpha aBc")) > 0);

    const QList<EntitySupplier *> suppliers = m_business->search(typed);
    QStringList found;
    for (EntitySupplier *supplier : suppliers)
        found << supplier->getNama().section(QLatin1Char(' '), 0, 0);
    qDeleteAll(suppliers);
    QCOMPARE(found, names);
    QVERIFY(!m_business->hasErrors());
}

// The box a purchasing screen picks its supplier with: code and name, by
// name, a choice writes the code back and yields that supplier.
void TestSupplier::lookupBox()
{
    QVERIFY(insertSupplier(QStringLiteral("xabcx"), QStringLiteral("Zulu")) > 0);
    QVERIFY(insertSupplier(QStringLiteral("S2"), QStringLiteral("Mike")) > 0);
    const int alpha = insertSupplier(QStringLiteral("S3"), QStringLiteral("Alpha aBc"));
    QVERIFY(alpha > 0);
    QLineEdit edit;
    // The box wraps the line edit and runs its searches through the given business object; before
    // any search it has nothing selected.
    SupplierTextBox box(&edit, m_business);
    QCOMPARE(box.columnCount(), 2);
    QCOMPARE(box.popup()->headerItem()->text(0), QStringLiteral("Code"));
    QCOMPARE(box.popup()->headerItem()->text(1), QStringLiteral("Name"));
    QVERIFY(!box.getSelectedEntity());
    QCOMPARE(box.selectedText(), QString());

    // AB finds S3 by its name and xabcx by its code. S3 comes first because its name Alpha sorts
    // before Zulu.
    box.search(QStringLiteral("AB"));
    QCOMPARE(box.popup()->topLevelItemCount(), 2);
    QCOMPARE(box.popup()->topLevelItem(0)->text(0), QStringLiteral("S3"));
    QCOMPARE(box.popup()->topLevelItem(1)->text(1), QStringLiteral("Zulu"));
    box.popup()->setCurrentItem(box.popup()->topLevelItem(0));
    // Completing on the first row writes its code into the edit and makes the box yield the
    // supplier whose id was saved in alpha.
    box.doneCompletion();
    QCOMPARE(edit.text(), QStringLiteral("S3"));
    QVERIFY(box.getSelectedEntity());
    QCOMPARE(box.getSelectedEntity()->getId(), alpha);

    // Nothing found: one row says so, and nothing can be chosen from it.
    box.search(QStringLiteral("qq"));
    QCOMPARE(box.popup()->topLevelItemCount(), 1);
    QCOMPARE(box.popup()->topLevelItem(0)->text(0), QStringLiteral("No result"));
    box.popup()->setCurrentItem(box.popup()->topLevelItem(0));
    box.doneCompletion();
    // Completing on the placeholder row leaves no entity selected, even though a supplier was
    // chosen before.
    QVERIFY(!box.getSelectedEntity());
}

void TestSupplier::ownsItsAccount()
{
    // A QPointer becomes null when the object it watches is destroyed, so it shows whether
    // deleting the supplier also deleted the account.
    QPointer<EntityBank> bank = new EntityBank;
    auto supplier = new EntitySupplier;
    supplier->setBank(bank);
    delete supplier;
    QVERIFY(bank.isNull());

    // An account destroyed first leaves nothing for the supplier to destroy.
    bank = new EntityBank;
    supplier = new EntitySupplier;
    supplier->setBank(bank);
    // The account is deleted while the supplier still holds it. getBank must then return null, so
    // the supplier's destructor has nothing left to delete.
    delete bank.data();
    QVERIFY(!supplier->getBank());
    delete supplier;
}

void TestSupplier::migration()
{
    // Shared contact check, given the supplier mapper and its table name.
    ContactChecks::codeMigration(PosMapperRegistry::instance()->getSupplier(), QStringLiteral("supplier"));
}

void TestSupplier::permissions()
{
    // The three permission names are expected in exactly this order.
    ContactChecks::permissionsInKeyOrder(m_business,
                                         {QStringLiteral("Insert supplier"), QStringLiteral("Update supplier"),
                                          QStringLiteral("Delete supplier")});
}

QTEST_MAIN(TestSupplier)
#include "tst_supplier.moc"
