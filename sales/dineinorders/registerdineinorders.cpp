#include "salesparts.h"

#include "datamapperitem.h"
#include "datamappermakanditempat.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"

DataMapperMakanDitempat *KovarMapperRegistry::getMakanDitempat() const
{
    return static_cast<DataMapperMakanDitempat *>(get(QStringLiteral("makan ditempat")));
}

void registerDineInOrders()
{
    KovarMapperRegistry::addFactory(QStringLiteral("makan ditempat"), 20, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperMakanDitempat(r, static_cast<DataMapperMeja *>(r->get(QStringLiteral("meja"))),
                                           pos->getItem(), pos->getMember());
    });
}
