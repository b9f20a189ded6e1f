/*
 * Registers member payments with the application: a running-number seed for their key, the table's
 * display word, the numbered column "no" and a factory for the "piutang" mapper, which getPiutang
 * reads back typed.
 */
#include "salesparts.h"

#include "appmapperregistry.h"
#include "entitypiutang.h"
#include "datamapperpiutang.h"
#include "installseeds.h"
#include "kovarmapperregistry.h"
#include "numbereddocuments.h"
#include "posmapperregistry.h"
#include "runningnumberseed.h"
#include "tablewords.h"

DataMapperPiutang *KovarMapperRegistry::getPiutang() const
{
    // The cast holds because the factory registered below under the same name builds a
    // DataMapperPiutang.
    return static_cast<DataMapperPiutang *>(get(QStringLiteral("piutang")));
}

void registerMemberPayments()
{
    RunningNumberSeed::add(InstallSeeds::Kovar, 26, EntityPiutang::getKeyName(), "BusinessPenjualan",
                           QT_TRANSLATE_NOOP("BusinessPenjualan", "Credit Key"));
    TableWords::add(QStringLiteral("piutang"), QT_TRANSLATE_NOOP("TableWords", "Member payments"));
    NumberedDocuments::add(EntityPiutang::getKeyName(), QStringLiteral("piutang"), QStringLiteral("no"));
    KovarMapperRegistry::addFactory(QStringLiteral("piutang"), 80, [](HYXMapperRegistry *r) {
        // The mappers are fetched from the registries when the factory runs, not when it is
        // registered.
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperPiutang(r, AppMapperRegistry::instance()->getKey(), pos->getMember(), pos->getBank(),
                                     pos->getInvoice());
    });
}
