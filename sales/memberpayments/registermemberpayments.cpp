#include "salesparts.h"

#include "appmapperregistry.h"
#include "datamapperpiutang.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"

DataMapperPiutang *KovarMapperRegistry::getPiutang() const
{
    return static_cast<DataMapperPiutang *>(get(QStringLiteral("piutang")));
}

void registerMemberPayments()
{
    KovarMapperRegistry::addFactory(QStringLiteral("piutang"), 80, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperPiutang(r, AppMapperRegistry::instance()->getKey(), pos->getMember(), pos->getBank(),
                                     pos->getInvoice());
    });
}
