/*
 * Registers dine-in sales with the application's shared tables: the "TRD" running-number seed, the
 * table's display words, the numbered-document link to invoice.no, and a factory that builds the
 * dine-in sale mapper from the POS and app mappers. It also defines the typed getter that fetches
 * that mapper by name.
 */
#include "salesparts.h"

#include "appmapperregistry.h"
#include "entityinvoicemakanditempat.h"
#include "datamapperinvoicemakanditempat.h"
#include "datamappermakanditempat.h"
#include "installseeds.h"
#include "kovarmapperregistry.h"
#include "numbereddocuments.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tablewords.h"

DataMapperInvoiceMakanDitempat *KovarMapperRegistry::getInvoiceMakanDitempat() const
{
    // The cast holds only because the factory below registers a DataMapperInvoiceMakanDitempat
    // under this same name.
    return static_cast<DataMapperInvoiceMakanDitempat *>(get(QStringLiteral("invoice makan ditempat")));
}

void registerDineInInvoices()
{
    RunningNumberSeed::add(InstallSeeds::Kovar, 20, EntityInvoiceMakanDitempat::getInvoiceTypeCode(),
                           "BusinessPenjualan", QT_TRANSLATE_NOOP("BusinessPenjualan", "Dine Invoice Key"));
    TableWords::add(QStringLiteral("invoice_makan_ditempat"), QT_TRANSLATE_NOOP("TableWords", "Dine-in orders"));
    NumberedDocuments::add(EntityInvoiceMakanDitempat::getInvoiceTypeCode(), QStringLiteral("invoice"),
                           QStringLiteral("no"));
    KovarMapperRegistry::addFactory(QStringLiteral("invoice makan ditempat"), 30, [](HYXMapperRegistry *r) {
        // The factory fetches the "makan ditempat" mapper from r while building, so that mapper
        // must already be registered in r.
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperInvoiceMakanDitempat(r, pos->getItem(),
                                                  static_cast<DataMapperMakanDitempat *>(
                                                      r->get(QStringLiteral("makan ditempat"))),
                                                  pos->getEmployee(), pos->getAgent(),
                                                  AppMapperRegistry::instance()->getKey(), pos->getInvoice(),
                                                  pos->getMember(), pos->getBank());
    });
}
