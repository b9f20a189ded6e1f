/*
 * Registers fast-food sales with the application. It seeds a running number keyed by the TRF
 * invoice type and gives table invoice_fast_food its translated word. It records that TRF numbers
 * are kept in column no of table invoice. It adds the factory that builds their mapper under
 * "invoice fastfood", the name the typed getter fetches.
 */
#include "salesparts.h"

#include "appmapperregistry.h"
#include "entityinvoicefastfood.h"
#include "datamapperinvoicefastfood.h"
#include "installseeds.h"
#include "kovarmapperregistry.h"
#include "numbereddocuments.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tablewords.h"

DataMapperInvoiceFastFood *KovarMapperRegistry::getInvoiceFastFood() const
{
    return static_cast<DataMapperInvoiceFastFood *>(get(QStringLiteral("invoice fastfood")));
}

void registerFastFoodInvoices()
{
    RunningNumberSeed::add(InstallSeeds::Kovar, 22, EntityInvoiceFastFood::getInvoiceTypeCode(), "BusinessPenjualan",
                           QT_TRANSLATE_NOOP("BusinessPenjualan", "Fast Food Invoice Key"));
    TableWords::add(QStringLiteral("invoice_fast_food"), QT_TRANSLATE_NOOP("TableWords", "Fast-food sales"));
    NumberedDocuments::add(EntityInvoiceFastFood::getInvoiceTypeCode(), QStringLiteral("invoice"),
                           QStringLiteral("no"));
    KovarMapperRegistry::addFactory(QStringLiteral("invoice fastfood"), 40, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        // pos->getInvoice() becomes the header mapper, from which the kind takes its shared
        // mappers; the item and bank mappers passed here are ignored.
        return new DataMapperInvoiceFastFood(r, pos->getItem(), pos->getEmployee(), pos->getAgent(),
                                             AppMapperRegistry::instance()->getKey(), pos->getInvoice(),
                                             pos->getMember(), pos->getBank());
    });
}
