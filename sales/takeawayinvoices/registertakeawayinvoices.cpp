/*
 * Registers take-away invoices with the program: a running-number seed for their type code, a
 * display word for table invoice_bawa_pulang, a numbered-document entry that ties the type code to
 * table invoice and its column no, and a Kovar mapper factory named invoice bawapulang with
 * priority 60.
 */
#include "salesparts.h"

#include "appmapperregistry.h"
#include "entityinvoicebawapulang.h"
#include "datamapperbawapulang.h"
#include "datamapperinvoicebawapulang.h"
#include "installseeds.h"
#include "kovarmapperregistry.h"
#include "numbereddocuments.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tablewords.h"

// The cast holds because the factory below registers a DataMapperInvoiceBawaPulang under this
// name.
DataMapperInvoiceBawaPulang *KovarMapperRegistry::getInvoiceBawaPulang() const
{
    return static_cast<DataMapperInvoiceBawaPulang *>(get(QStringLiteral("invoice bawapulang")));
}

void registerTakeAwayInvoices()
{
    RunningNumberSeed::add(InstallSeeds::Kovar, 24, EntityInvoiceBawaPulang::getInvoiceTypeCode(), "BusinessPenjualan",
                           QT_TRANSLATE_NOOP("BusinessPenjualan", "Take Away Food Invoice Key"));
    TableWords::add(QStringLiteral("invoice_bawa_pulang"), QT_TRANSLATE_NOOP("TableWords", "Take-away orders"));
    NumberedDocuments::add(EntityInvoiceBawaPulang::getInvoiceTypeCode(), QStringLiteral("invoice"),
                           QStringLiteral("no"));
    // The factory takes the take-away order mapper from the registry it is given, so a mapper
    // named bawa pulang must be registered there too; the other mappers come from the POS and app
    // registries.
    KovarMapperRegistry::addFactory(QStringLiteral("invoice bawapulang"), 60, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperInvoiceBawaPulang(r, pos->getItem(),
                                               static_cast<DataMapperBawaPulang *>(
                                                   r->get(QStringLiteral("bawa pulang"))),
                                               pos->getEmployee(), pos->getAgent(),
                                               AppMapperRegistry::instance()->getKey(), pos->getInvoice(),
                                               pos->getMember(), pos->getBank());
    });
}
