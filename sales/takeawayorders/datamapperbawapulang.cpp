/*
 * Maps take-away orders to table bawa_pulang on top of the shared sales-order mapping, adding a
 * guest-name column, a date column and a line mapper for the order lines. Searches go through the
 * base's findOrders with either the base's open-order condition or a plain status match, and the
 * rows it returns are cast to take-away orders.
 */
#include "datamapperbawapulang.h"

#include "datamapperbawapulangdetail.h"
#include "entitybawapulang.h"
#include "guestname.h"
#include "hyxmetadatamap.h"

DataMapperBawaPulang::DataMapperBawaPulang(QObject *parent, DataMapperItem *itemMapper, DataMapperMember *memberMapper)
    : DataMapperSalesOrder(parent, memberMapper)
{
    setName(QStringLiteral("bawa pulang"));
    describeOrder(QStringLiteral("bawa_pulang"));
    HYXMetaDataMap *map = getMetaDataMap();
    // The column width follows GuestName::MaxLength.
    map->addColumn(QStringLiteral("pemesan"), QStringLiteral("varchar(%1)").arg(GuestName::MaxLength),
                   QStringLiteral("Pemesan"), QT_TRANSLATE_NOOP("HYXColumnMap", "The guest's name"));
    map->addColumn(QStringLiteral("tgl"), QStringLiteral("date not null"), QStringLiteral("Tgl"));
    // The detail mapper gets this mapper both as its parent and as its order mapper, and the base
    // then takes it as its line mapper.
    m_detailMapper = new DataMapperBawaPulangDetail(this, itemMapper, this);
    setLineMapper(m_detailMapper);
}

DataMapperSalesOrder::OrderTexts DataMapperBawaPulang::texts() const
{
    const QLatin1String newLine("\r\n");
    return {tr("error: insert take away food detail failed"),
            tr("error: insert take away food detail failed.") + newLine,
            tr("error: update take away food detail failed"),
            tr("error: update take away food detail failed") + newLine,
            tr("error: delete take away food detail failed") + newLine,
            QString(),
            tr("error update status")};
}

HYXEntity *DataMapperBawaPulang::createEntity()
{
    return new EntityBawaPulang(getEntityParent());
}

QList<EntityBawaPulang *> DataMapperBawaPulang::search(const BawaPulangFilter &filter)
{
    // Here status 0 is not a status of its own: it stands for every open order.
    if (filter.status == 0)
        return typed<EntityBawaPulang>(findOrders({openCondition()}, {}, filter.page));
    return typed<EntityBawaPulang>(findOrders({QStringLiteral("bawa_pulang.status = :status")},
                                              {{QStringLiteral(":status"), filter.status}}, filter.page));
}
