#include "salesparts.h"

#include "appmapperregistry.h"
#include "datamapperkomisiagen.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"

DataMapperKomisiAgen *KovarMapperRegistry::getKomisiAgen() const
{
    return static_cast<DataMapperKomisiAgen *>(get(QStringLiteral("komisi agen")));
}

void registerAgentCommissions()
{
    KovarMapperRegistry::addFactory(QStringLiteral("komisi agen"), 90, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperKomisiAgen(r, AppMapperRegistry::instance()->getKey(), pos->getAgent(), pos->getBank(),
                                        pos->getInvoice());
    });
}
