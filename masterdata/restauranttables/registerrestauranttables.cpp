/*
 * Registers everything the restaurant tables need at start-up: the display word for table meja,
 * the mapper and business factories, the list tab, the menu action that opens it and the install
 * seed that adds two sample tables. The getters read the mapper and business object back under the
 * same keys as the factories.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businessmeja.h"
#include "datamappermeja.h"
#include "entitymeja.h"
#include "installseeds.h"
#include "kovarbusinessregistry.h"
#include "kovarmapperregistry.h"
#include "tabfactories.h"
#include "tablewords.h"
#include "tabmeja.h"

#include <QCoreApplication>

DataMapperMeja *KovarMapperRegistry::getMeja() const
{
    return static_cast<DataMapperMeja *>(get(QStringLiteral("meja")));
}

BusinessMeja *KovarBusinessRegistry::getTable() const
{
    return static_cast<BusinessMeja *>(get(QStringLiteral("Table")));
}

namespace {

// Seeded with the restaurant layer, whose texts they share.
void insertTables(const InstallSeeds::Report &report)
{
    BusinessMeja *business = KovarBusinessRegistry::instance()->getTable();
    static const char *const rows[][2] = {{"m1", QT_TRANSLATE_NOOP("KovarInstaller", "Table 1")},
                                          {"m2", QT_TRANSLATE_NOOP("KovarInstaller", "Table 2")}};
    for (const auto &row : rows) {
        EntityMeja table;
        table.setKode(QLatin1String(row[0]));
        // The name was only marked for translation above; it is translated here in the same
        // "KovarInstaller" context.
        table.setNama(QCoreApplication::translate("KovarInstaller", row[1]));
        // A failed insert is reported, and the loop goes on to the next row.
        if (!business->insert(&table))
            report(business->errorString());
    }
}

}

void registerRestaurantTables()
{
    TableWords::add(QStringLiteral("meja"), QT_TRANSLATE_NOOP("TableWords", "Restaurant tables"));
    KovarMapperRegistry::addFactory(QStringLiteral("meja"), 10,
                                    [](HYXMapperRegistry *r) { return new DataMapperMeja(r); });
    KovarBusinessRegistry::addFactory(QStringLiteral("Table"), 10, [](HYXBusinessRegistry *r) {
        return new BusinessMeja(r, KovarMapperRegistry::instance()->getMeja());
    });
    TabFactories::add(QStringLiteral("TabMeja"), &newTabInstance<TabMeja>);
    // The tab name must match the key given to TabFactories just above.
    ActionBindings::bindTab(QStringLiteral("actionMeja"), QStringLiteral("TabMeja"));
    InstallSeeds::add(InstallSeeds::Kovar, QStringLiteral("restaurant tables"), 30, &insertTables);
}
