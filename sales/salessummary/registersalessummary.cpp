/*
 * Registers the factory that builds the sales info mapper under the name "penjualan info", and
 * gives the registry a typed getter for that mapper.
 */
#include "salesparts.h"

#include "appmapperregistry.h"
#include "datamapperpenjualaninfo.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"

DataMapperPenjualanInfo *KovarMapperRegistry::getPenjualanInfo() const
{
    // The static cast assumes that the object stored under this name is the one the factory below
    // builds.
    return static_cast<DataMapperPenjualanInfo *>(get(QStringLiteral("penjualan info")));
}

void registerSalesSummary()
{
    KovarMapperRegistry::addFactory(QStringLiteral("penjualan info"), 70, [](HYXMapperRegistry *r) {
        // The mapper is parented to this registry. The invoice, employee, agent and member mappers
        // come from the POS registry, the three kind mappers from this registry, and the user
        // mapper from the app registry.
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        auto *kovar = static_cast<KovarMapperRegistry *>(r);
        return new DataMapperPenjualanInfo(r, pos->getInvoice(), kovar->getInvoiceMakanDitempat(),
                                           kovar->getInvoiceFastFood(), kovar->getInvoiceBawaPulang(),
                                           pos->getEmployee(), pos->getAgent(), pos->getMember(),
                                           AppMapperRegistry::instance()->getUser());
    });
}
