/*
 * Checks that searches of item types, units, all items, stock items, menu items and the components
 * of one grouped item treat % and _ as plain characters. Each test row starts in init with a fresh
 * database holding one item type, one unit, one inventory item and one service item for every name
 * in Names. It also holds a grouped service item whose components are the inventory items with
 * two-character codes. searchOf turns a row's label into a function from typed text to the sorted
 * names found. matchedAsTyped_data adds the rows with the count each name is expected to appear,
 * and matchedAsTyped hands searchOf to WildcardSearch::check.
 */
#include "itemsfixture.h"

#include "businessgroupeditem.h"
#include "datamapperitem.h"
#include "datamapperjenisitem.h"
#include "datamappersatuan.h"
#include "posmapperregistry.h"
#include "testdatabase.h"
#include "wildcardsearch.h"
#include "businessitem.h"
#include "entitygroupeditem.h"
#include "inventorymodule.h"
#include "masterdatamodule.h"
#include "posbusinessregistry.h"
#include "securitymodule.h"

#include <QtTest>

namespace {

// Built once at start-up and read by init for every row, so each row gets the same set of names.
const QStringList Names = WildcardSearch::names();

using WildcardSearch::sorted;

// Reads the name of each row's original item, or an empty string when a row has none, then deletes
// the rows. Callers must not touch them afterwards. Sorting keeps the comparison independent of
// the order the search returns.
QStringList componentNames(const QList<EntityGroupedItem *> &rows)
{
    QStringList result;
    for (EntityGroupedItem *row : rows)
        result.append(row->getOriginal() ? row->getOriginal()->getNama() : QString());
    qDeleteAll(rows);
    return sorted(result);
}

using WildcardSearch::Search;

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

    // Id of the grouped item inserted by init. It stays -1 until then, and the components search
    // copies it when it is built.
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
        // Each name becomes both a stock item I<i> and a menu item S<i>, which is why the "every
        // item" rows expect each name twice.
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

// An unknown label yields a default-constructed Search.
Search TestSearchWildcards::searchOf(const QString &what) const
{
    PosMapperRegistry *r = PosMapperRegistry::instance();
    BusinessItem *items = PosBusinessRegistry::instance()->getItem();
    if (what == QLatin1String("item types"))
        return [r](const QString &text) { return WildcardSearch::namesOf(r->getJenisItem()->search(text)); };
    if (what == QLatin1String("units"))
        return [r](const QString &text) { return WildcardSearch::namesOf(r->getSatuan()->search(text)); };
    if (what == QLatin1String("every item"))
        return [items](const QString &text) { return WildcardSearch::namesOf(items->search(text, QString())); };
    if (what == QLatin1String("stock items"))
        return [items](const QString &text) { return WildcardSearch::namesOf(items->searchInventory(text, -1)); };
    if (what == QLatin1String("menu items"))
        return [items](const QString &text) { return WildcardSearch::namesOf(items->searchService(text, -1)); };
    if (what == QLatin1String("components")) {
        // The id is copied into a local so the lambda captures a value instead of this.
        const int parent = m_parent;
        return [parent](const QString &text) {
            return componentNames(PosBusinessRegistry::instance()->getGroupedItem()->search(text, parent));
        };
    }
    return Search();
}

void TestSearchWildcards::matchedAsTyped_data()
{
    // Every item name is there twice: once a stock item, once a menu item.
    WildcardSearch::addRows(
        {QStringLiteral("item types"), QStringLiteral("units"), QStringLiteral("every item"),
         QStringLiteral("stock items"), QStringLiteral("menu items"), QStringLiteral("components")},
        [](const QString &what) { return what == QLatin1String("every item") ? 2 : 1; }, false);
}

void TestSearchWildcards::matchedAsTyped()
{
    // The lambda captures this so check can reach the current m_parent through searchOf.
    WildcardSearch::check([this](const QString &what) { return searchOf(what); });
}

QTEST_MAIN(TestSearchWildcards)
#include "tst_searchwildcards.moc"
