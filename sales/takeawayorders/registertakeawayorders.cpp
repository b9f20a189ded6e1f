/*
 * Registers a display word for table bawa_pulang and a Kovar mapper factory named bawa pulang,
 * which the take-away invoice factory looks up by that name.
 */
#include "salesparts.h"

#include "datamapperbawapulang.h"
#include "kovarmapperregistry.h"
#include "posmapperregistry.h"
#include "tablewords.h"

DataMapperBawaPulang *KovarMapperRegistry::getBawaPulang() const
{
    // The cast holds because the factory below stores a DataMapperBawaPulang under this name.
    return static_cast<DataMapperBawaPulang *>(get(QStringLiteral("bawa pulang")));
}

void registerTakeAwayOrders()
{
    TableWords::add(QStringLiteral("bawa_pulang"), QT_TRANSLATE_NOOP("TableWords", "Take-away orders"));
    KovarMapperRegistry::addFactory(QStringLiteral("bawa pulang"), 50, [](HYXMapperRegistry *r) {
        PosMapperRegistry *pos = PosMapperRegistry::instance();
        return new DataMapperBawaPulang(r, pos->getItem(), pos->getMember());
    });
}
