#include "salesparts.h"

#include "appmapperregistry.h"
#include "entitypiutang.h"
#include "datamapperpiutang.h"
#include "kovarmapperregistry.h"
#include "numbereddocuments.h"
#include "posmapperregistry.h"

DataMapperPiutang *KovarMapperRegistry::getPiutang() const
{
    return static_cast<DataMapperPiutang *>(get(QStringLiteral("piutang")));
}

void registerMemberPayments()
{
    NumberedDocuments::add(EntityPiutang::getKeyName(), QStringLiteral("piutang"), QStringLiteral("no"));
    KovarMapperRegistry::addFactory(QStringLiteral("piutang"), 80, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperPiutang(r, AppMapperRegistry::instance()->getKey(), pos->getMember(), pos->getBank(),
                                     pos->getInvoice());
    });
}
