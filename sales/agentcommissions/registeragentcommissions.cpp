/*
 * Registers the agent commission parts. At startup it adds the "KAG" running number seed, the
 * table's display word, and the link from "KAG" to komisi_agen.no. It also adds two factories to
 * the Kovar mapper registry: one for payments and one for the read-only list of all commissions.
 * The typed getters find those mappers by the same strings the factories are added under.
 */
#include "salesparts.h"

#include "appmapperregistry.h"
#include "entitykomisiagen.h"
#include "datamapperallagentcommision.h"
#include "datamapperkomisiagen.h"
#include "installseeds.h"
#include "kovarmapperregistry.h"
#include "numbereddocuments.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tablewords.h"

DataMapperKomisiAgen *KovarMapperRegistry::getKomisiAgen() const
{
    // The string must equal the key passed to addFactory below; the static_cast relies on that
    // key.
    return static_cast<DataMapperKomisiAgen *>(get(QStringLiteral("komisi agen")));
}

DataMapperAllAgentCommision *KovarMapperRegistry::getAllAgentCommision() const
{
    // This key is spelled "commision", exactly as the factory's key is.
    return static_cast<DataMapperAllAgentCommision *>(get(QStringLiteral("all agent commision")));
}

void registerAgentCommissions()
{
    RunningNumberSeed::add(InstallSeeds::Kovar, 28, EntityKomisiAgen::getKeyName(), "BusinessPenjualan",
                           QT_TRANSLATE_NOOP("BusinessPenjualan", "Agent Commission Key"));
    TableWords::add(QStringLiteral("komisi_agen"), QT_TRANSLATE_NOOP("TableWords", "Agent commissions"));
    // This ties the running number to the column that stores the drawn number.
    NumberedDocuments::add(EntityKomisiAgen::getKeyName(), QStringLiteral("komisi_agen"), QStringLiteral("no"));
    KovarMapperRegistry::addFactory(QStringLiteral("komisi agen"), 90, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        // The payment mapper takes its key mapper from the application registry and its agent,
        // bank and invoice mappers from the POS registry.
        return new DataMapperKomisiAgen(r, AppMapperRegistry::instance()->getKey(), pos->getAgent(), pos->getBank(),
                                        pos->getInvoice());
    });
    KovarMapperRegistry::addFactory(QStringLiteral("all agent commision"), 100, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        // The cast assumes the registry that calls this factory is a KovarMapperRegistry, whose
        // invoice mappers it reads.
        auto *kovar = static_cast<KovarMapperRegistry *>(r);
        return new DataMapperAllAgentCommision(r, pos->getInvoice(), kovar->getInvoiceMakanDitempat(),
                                               kovar->getInvoiceFastFood(), kovar->getInvoiceBawaPulang(),
                                               pos->getAgent());
    });
}
