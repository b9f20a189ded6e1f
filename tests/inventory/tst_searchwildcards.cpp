#include "itemsfixture.h"

#include "businessgroupeditem.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "posmapperregistry.h"
#include "testdatabase.h"
#include "businessitem.h"
#include "entitygroupeditem.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "securitymodule.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Names that a wildcard would confuse, one with a percent sign and one with
// the escape character.
const QStringList Names = {QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("5%"),
                           QStringLiteral("a\\b")};

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

template<class T>
QStringList names(const QList<T *> &rows)
{
    QStringList result;
    for (T *row : rows)
        result.append(row->property("Nama").toString());
    qDeleteAll(rows);
    return sorted(result);
}

QStringList componentNames(const QList<EntityGroupedItem *> &rows)
{
    QStringList result;
    for (EntityGroupedItem *row : rows)
        result.append(row->getOriginal() ? row->getOriginal()->getNama() : QString());
    qDeleteAll(rows);
    return sorted(result);
}

using Search = std::function<QStringList(const QString &)>;

}

// Every search of the item module matches % and _ as typed, never as
// wildcards.
class TestSearchWildcards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void matchedAsTyped_data();
    void matchedAsTyped();

private:
    Search searchOf(const QString &what) const;

    int m_parent = -1;
};

void TestSearchWildcards::initTestCase()
{
    registerSecurityModule();
    registerMasterdataModule();
    registerInventoryModule();
}

void TestSearchWildcards::init()
{
    QVERIFY(TestDatabase::createFresh());
    QVERIFY(ItemsFixture::createTables());
    DataMapperItem *items = PosMapperRegistry::instance()->getItem();
    for (int i = 0; i < Names.size(); ++i) {
        // Codes hold no character of the searches.
        const QString nama = QLatin1Char('\'') + Names.at(i) + QLatin1Char('\'');
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into jenis_item (kode, nama, version) values ('T%1', %2, 1)").arg(i).arg(nama)));
        QVERIFY(TestDatabase::exec(
            QStringLiteral("insert into satuan (kode, nama, version) values ('U%1', %2, 1)").arg(i).arg(nama)));
        auto stock = ItemsFixture::newItem(QStringLiteral("I%1").arg(i), Names.at(i), EntityItem::INVENTORY);
        QVERIFY2(items->insert(stock.get()), qPrintable(items->errorText()));
        auto menu = ItemsFixture::newItem(QStringLiteral("S%1").arg(i), Names.at(i), EntityItem::SERVICE);
        QVERIFY2(items->insert(menu.get()), qPrintable(items->errorText()));
    }
    auto parent = ItemsFixture::newItem(QStringLiteral("P"), QStringLiteral("Paket"), EntityItem::SERVICE);
    parent->setIsGroup(true);
    QVERIFY(items->insert(parent.get()));
    m_parent = parent->getId();
    QVERIFY(TestDatabase::exec(QStringLiteral("insert into grouped_item (parent_id, original_item_id, jumlah, version) "
                                              "select %1, id, 1, 1 from item where kode like 'I_'")
                                   .arg(m_parent)));
}

void TestSearchWildcards::cleanup()
{
    TestDatabase::dropCurrent();
}

Search TestSearchWildcards::searchOf(const QString &what) const
{
    PosMapperRegistry *r = PosMapperRegistry::instance();
    BusinessItem *items = PosBusinessRegistry::instance()->getItem();
    if (what == QLatin1String("item types"))
        return [r](const QString &text) { return names(r->getJenisItem()->search(text)); };
    if (what == QLatin1String("units"))
        return [r](const QString &text) { return names(r->getSatuan()->search(text)); };
    if (what == QLatin1String("every item"))
        return [items](const QString &text) { return names(items->search(text, QString())); };
    if (what == QLatin1String("stock items"))
        return [items](const QString &text) { return names(items->searchInventory(text, -1)); };
    if (what == QLatin1String("menu items"))
        return [items](const QString &text) { return names(items->searchService(text, -1)); };
    if (what == QLatin1String("components")) {
        const int parent = m_parent;
        return [parent](const QString &text) {
            return componentNames(PosBusinessRegistry::instance()->getGroupedItem()->search(text, parent));
        };
    }
    return Search();
}

void TestSearchWildcards::matchedAsTyped_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    const QStringList searches = {QStringLiteral("item types"), QStringLiteral("units"),
                                  QStringLiteral("every item"), QStringLiteral("stock items"),
                                  QStringLiteral("menu items"), QStringLiteral("components")};
    for (const QString &what : searches) {
        // Every item name is there twice: once a stock item, once a menu item.
        const int copies = what == QLatin1String("every item") ? 2 : 1;
        const auto row = [&what](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(what + QLatin1String(": ") + QLatin1String(name))) << what;
        };
        const auto expect = [copies](const QString &name) {
            QStringList list;
            for (int i = 0; i < copies; ++i)
                list.append(name);
            return list;
        };
        row("percent sign") << QStringLiteral("%") << expect(QStringLiteral("5%"));
        row("underscore") << QStringLiteral("_") << expect(QStringLiteral("a_b"));
        row("underscore between letters") << QStringLiteral("a_b") << expect(QStringLiteral("a_b"));
        row("backslash") << QStringLiteral("\\") << expect(QStringLiteral("a\\b"));
        row("plain letter") << QStringLiteral("x") << expect(QStringLiteral("axb"));
    }
}

void TestSearchWildcards::matchedAsTyped()
{
    QFETCH(QString, what);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    const Search search = searchOf(what);
    QVERIFY(search);
    QCOMPARE(search(typed), found);
}

QTEST_MAIN(TestSearchWildcards)
#include "tst_searchwildcards.moc"
#include "testdatabase.h"
#include "posmapperregistry.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
