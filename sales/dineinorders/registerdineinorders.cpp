/*
 * Registers dine-in orders: a translated word for table makan_ditempat, and a factory that builds
 * their mapper under the name "makan ditempat". The typed getter later fetches that mapper by the
 * same name.
 */
#include "salesparts.h"

#include "datamapperitem.h"
#include "datamappermakanditempat.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"
#include "tablewords.h"

DataMapperMakanDitempat *KovarMapperRegistry::getMakanDitempat() const
{
    // The name must match the factory's key below, since the cast assumes that factory built this
    // object.
    return static_cast<DataMapperMakanDitempat *>(get(QStringLiteral("makan ditempat")));
}

void registerDineInOrders()
{
    TableWords::add(QStringLiteral("makan_ditempat"), QT_TRANSLATE_NOOP("TableWords", "Dine-in orders"));
    KovarMapperRegistry::addFactory(QStringLiteral("makan ditempat"), 20, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        // The meja mapper comes from the registry being filled; the item and member mappers come
        // from the POS registry.
        return new DataMapperMakanDitempat(r, static_cast<DataMapperMeja *>(r->get(QStringLiteral("meja"))),
                                           pos->getItem(), pos->getMember());
    });
}
