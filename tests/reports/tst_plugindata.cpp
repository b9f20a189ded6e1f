/*
 * Checks the reports plug-in's own data layer against a fresh database holding the four lookup
 * tables: its embedded plug-in metadata, its settings store, and how the user, item, item-type and
 * cash-account mappers order, find and fail. init builds the database and then a ModalCatcher,
 * whose timer answers and records every modal box the mappers open, so a test can count them.
 * cleanup deletes the catcher before dropping the database, so the next test starts with no boxes
 * counted.
 */
#include "datamappercash.h"
#include "datamapperitem.h"
#include "datamapperuser.h"
#include "modalcatcher.h"
#include "plugincontext.h"
#include "reportfixture.h"

#include <QJsonObject>
#include <QPluginLoader>
#include <QPointer>
#include <QtTest>

using namespace reportpack;

class TestPluginData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void metadata();
    void settingsStore();
    void usersByName();
    void itemsByCode();
    void itemByCode_data();
    void itemByCode();
    void itemTypesAndAccounts();
    void failingLookupShowsStatementWithValues();
    void entitiesGoWithTheirMapper();

private:
    // Made anew in each init and deleted in cleanup, so its count covers only the current test's
    // boxes.
    ModalCatcher *m_modals = nullptr;
};

void TestPluginData::init()
{
    QString error;
    QVERIFY2(TestDatabase::createFresh(&error), qPrintable(error));
    QVERIFY(createLookupTables());
    // Its timer starts on construction; from here on every modal the mappers raise is answered and
    // recorded instead of blocking the test.
    m_modals = new ModalCatcher;
}

void TestPluginData::cleanup()
{
    delete m_modals;
    TestDatabase::dropCurrent();
}

void TestPluginData::metadata()
{
    QPluginLoader loader(QStringLiteral(KOVAR_REPORTPACK));
    // metaData reads the plug-in's embedded JSON without loading the library, so this check needs
    // neither a database nor an application object.
    const QJsonObject meta = loader.metaData();
    // The interface id and class name must match what the host program looks for when it loads tab
    // plug-ins.
    QCOMPARE(meta.value(QStringLiteral("IID")).toString(), QStringLiteral("core.hyx.HYXPluginTabInterface"));
    QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("ReportPack"));
    QVERIFY(meta.value(QStringLiteral("MetaData")).toObject().isEmpty());
}

void TestPluginData::settingsStore()
{
    PluginContext *context = PluginContext::instance();
    // instance() must hand back the same object on every call.
    QCOMPARE(PluginContext::instance(), context);
    QCOMPARE(context->getDbName(), QString());
    // A second setValue on the same key replaces the first, and an unrecognised key is taken
    // without disturbing the known getters.
    context->setValue(QStringLiteral("db_name"), QStringLiteral("first"));
    context->setValue(QStringLiteral("db_name"), QStringLiteral("second"));
    context->setValue(QStringLiteral("unknown"), QStringLiteral("kept"));
    QCOMPARE(context->getDbName(), QStringLiteral("second"));
    QCOMPARE(context->getDbPassword(), QString());
}

void TestPluginData::usersByName()
{
    DataMapperUser mapper(nullptr);
    const QList<EntityUser *> users = mapper.findAll();
    // The rows went in as tavo (id 1) then admin (id 2); findAll is expected to sort by name, so
    // admin comes first with id 2.
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(0)->getUsername(), QStringLiteral("admin"));
    QCOMPARE(users.at(1)->getUsername(), QStringLiteral("tavo"));
    QCOMPARE(users.at(0)->getId(), 2);
    QCOMPARE(users.at(1)->getId(), 1);
}

void TestPluginData::itemsByCode()
{
    DataMapperItem mapper(nullptr);
    const QList<EntityItemWithoutPrice *> items = mapper.findAll();
    QCOMPARE(items.size(), 2);
    // The rows went in as B02 then A01, so sorting by code puts A01, whose serial id is 2, first.
    QCOMPARE(items.at(0)->getKode(), QStringLiteral("A01"));
    QCOMPARE(items.at(0)->getNama(), QStringLiteral("Nasi Goreng"));
    QCOMPARE(items.at(1)->getKode(), QStringLiteral("B02"));
}

void TestPluginData::itemByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("found") << "A01"
                           << "Nasi Goreng";
    // A code that matches no row, including one holding quotes and an or-clause, must give null
    // and raise no box.
    QTest::newRow("no such code") << "Z99" << QString();
    QTest::newRow("quote in the code") << "A01' or '1'='1" << QString();
}

void TestPluginData::itemByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    DataMapperItem mapper(nullptr);
    EntityItemWithoutPrice *item = mapper.findByCode(code);
    // An empty expected name means no item should be found.
    QCOMPARE(item != nullptr, !name.isEmpty());
    if (item) {
        QCOMPARE(item->getNama(), name);
        // A01 was the second row inserted, so its serial id is 2.
        QCOMPARE(item->getId(), 2);
    }
    QCOMPARE(m_modals->count(), 0);
}

void TestPluginData::itemTypesAndAccounts()
{
    DataMapperItem items(nullptr);
    const QList<EntityItemType *> types = items.findItemTypes();
    QCOMPARE(types.size(), 2);
    // Two item types exist; Minuman is expected second.
    QCOMPARE(types.at(1)->getNama(), QStringLiteral("Minuman"));
    DataMapperCash cash(nullptr);
    const QList<EntityCashAccount *> accounts = cash.findAll();
    QCOMPARE(accounts.size(), 2);
    // The account coded 1-101, whose name holds & and =, is expected first.
    QCOMPARE(accounts.at(0)->getNama(), QStringLiteral("Kas & Bank = Utama"));
    EntityCashAccount *found = cash.findByCode(QStringLiteral("1-102"));
    QVERIFY(found);
    QCOMPARE(found->getNama(), QStringLiteral("Kas Kecil"));
    // An unknown code gives null rather than an entity.
    QVERIFY(!cash.findByCode(QStringLiteral("9-999")));
}

void TestPluginData::failingLookupShowsStatementWithValues()
{
    // With the table gone every item query fails, which drives the mapper's error path.
    QVERIFY(TestDatabase::exec(QStringLiteral("drop table item")));
    DataMapperItem mapper(nullptr);
    QVERIFY(!mapper.findByCode(QStringLiteral("A01")));
    // Each failing call opens one box titled Error.
    QCOMPARE(m_modals->count(), 1);
    QCOMPARE(m_modals->seen().at(0).title, QStringLiteral("Error"));
    // The box ends with the statement as run, the looked-up code written into its where clause.
    QVERIFY2(m_modals->seen().at(0).text.endsWith(
                 QStringLiteral("\nsql: select item.id, item.kode, item.nama  from item "
                                " where item.kode = A01 ")),
             qPrintable(m_modals->seen().at(0).text));
    // findAll fails the same way: an empty list and a second box.
    QVERIFY(mapper.findAll().isEmpty());
    QCOMPARE(m_modals->count(), 2);
}

void TestPluginData::entitiesGoWithTheirMapper()
{
    auto *mapper = new DataMapperItem(nullptr);
    // Each lookup builds a new entity even for the same code; the mapper parents them, so deleting
    // it deletes both and the QPointers turn null.
    QPointer<EntityItemWithoutPrice> first = mapper->findByCode(QStringLiteral("A01"));
    QPointer<EntityItemWithoutPrice> second = mapper->findByCode(QStringLiteral("A01"));
    QVERIFY(first && second && first != second);
    delete mapper;
    QVERIFY(!first && !second);
}

QTEST_MAIN(TestPluginData)
#include "tst_plugindata.moc"
