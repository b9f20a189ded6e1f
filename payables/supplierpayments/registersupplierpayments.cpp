/*
 * Plugs supplier payments into the program. It adds typed lookups for the payment mapper and the
 * business object, and registers factories that build them. It seeds the payment running number
 * and binds the payment list tab to its menu action. The mapper is keyed "payment" and the
 * business object "Payment", and the lookups must use the same keys.
 */
#include "actionbindings.h"
#include "appmapperregistry.h"
#include "businesspayment.h"
#include "datamapperpayment.h"
#include "entitypayment.h"
#include "installseeds.h"
#include "payablesparts.h"
#include "posbusinessregistry.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tabfactories.h"
#include "tabpayment.h"

DataMapperPayment *PosMapperRegistry::getPayment() const
{
    return static_cast<DataMapperPayment *>(get(QStringLiteral("payment")));
}

BusinessPayment *PosBusinessRegistry::getPayment() const
{
    return static_cast<BusinessPayment *>(get(QStringLiteral("Payment")));
}

void registerSupplierPayments()
{
    // The payment mapper reads through the supplier, running-number key, item, bank and purchase
    // mappers, taken from the registry passed in.
    PosMapperRegistry::addFactory(QStringLiteral("payment"), 200, [](HYXMapperRegistry *r) {
        auto *pos = static_cast<PosMapperRegistry *>(r);
        return new DataMapperPayment(pos, pos->getSupplier(), AppMapperRegistry::instance()->getKey(), pos->getItem(),
                                     pos->getBank(), pos->getAcquisition());
    });
    PosBusinessRegistry::addFactory(QStringLiteral("Payment"), 160, [](HYXBusinessRegistry *r) {
        return new BusinessPayment(r, PosMapperRegistry::instance()->getPayment());
    });
    // Runs at install and again on update, so an existing database also gets the TPH running
    // number.
    InstallSeeds::add(
        InstallSeeds::Pos, QStringLiteral("payment running number"), 77,
        [](const InstallSeeds::Report &report) {
            RunningNumberSeed::ensure(EntityPayment::getKeyName(), BusinessPayment::tr("Payment Key"), report);
        },
        InstallSeeds::AlsoOnUpdate);
    TabFactories::add(QStringLiteral("TabPayment"), newTabInstance<TabPayment>);
    ActionBindings::bindTab(QStringLiteral("actionHutang_Payments"), QStringLiteral("TabPayment"));
}
