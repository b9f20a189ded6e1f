/*
 * Registers the supplier parts at start-up: the display word for table supplier, the mapper and
 * business factories, the list tab, the menu action that opens it and the install seed that adds
 * two sample suppliers. The getters read the mapper and business object back under the factories'
 * keys without a type check.
 */
#include "masterdataparts.h"

#include "actionbindings.h"
#include "businesssupplier.h"
#include "datamapperbank.h"
#include "datamappersupplier.h"
#include "entitysupplier.h"
#include "installseeds.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "tabfactories.h"
#include "tablewords.h"
#include "tabsupplier.h"

DataMapperSupplier *PosMapperRegistry::getSupplier() const
{
    return static_cast<DataMapperSupplier *>(get(QStringLiteral("supplier")));
}

BusinessSupplier *PosBusinessRegistry::getSupplier() const
{
    return static_cast<BusinessSupplier *>(get(QStringLiteral("Supplier")));
}

namespace {

void insertSuppliers(const InstallSeeds::Report &report)
{
    BusinessSupplier *business = PosBusinessRegistry::instance()->getSupplier();
    const QStringList rows[] = {{QStringLiteral("SUP1"), QStringLiteral("PT Supplier 1"),
                                 QStringLiteral("Jl. Gatot Subroto 10, Denpasar"), QStringLiteral("0361 555 0101"),
                                 QStringLiteral("sales@supplier1.example.com")},
                                {QStringLiteral("SUP2"), QStringLiteral("PT Supplier 2"),
                                 QStringLiteral("Jl. Sunset Road 25, Kuta"), QStringLiteral("0361 555 0102"),
                                 QStringLiteral("sales@supplier2.example.com")}};
    // Each row holds code, name, address, phone and email, in the order the setters below read
    // them, so each row needs all five entries.
    for (const QStringList &row : rows) {
        EntitySupplier supplier;
        supplier.setKode(row.at(0));
        supplier.setNama(row.at(1));
        supplier.setAlamat(row.at(2));
        supplier.setTelp(row.at(3));
        supplier.setEmail(row.at(4));
        // A failed insert is reported and the next row is still tried. The seeds set no bank
        // account.
        if (!business->insert(&supplier))
            report(business->errorString());
    }
}

}

void registerSuppliers()
{
    TableWords::add(QStringLiteral("supplier"), QT_TRANSLATE_NOOP("TableWords", "Suppliers"));
    PosMapperRegistry::addFactory(QStringLiteral("supplier"), 90, [](HYXMapperRegistry *registry) {
        // The bank mapper comes from the registry handed in, so the "bank" entry must be available
        // when the supplier mapper is built.
        return new DataMapperSupplier(registry, static_cast<DataMapperBank *>(registry->get(QStringLiteral("bank"))));
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Supplier"), 40, [](HYXBusinessRegistry *registry) {
        return new BusinessSupplier(registry, PosMapperRegistry::instance()->getSupplier());
    });
    TabFactories::add(QStringLiteral("TabSupplier"), newTabInstance<TabSupplier>);
    ActionBindings::bindTab(QStringLiteral("actionSupplier"), QStringLiteral("TabSupplier"));
    InstallSeeds::add(InstallSeeds::Pos, QStringLiteral("suppliers"), 50, &insertSuppliers);
}
