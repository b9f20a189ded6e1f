/*
 * Maps dine-in orders to table makan_ditempat on top of the shared sales-order mapper. It adds the
 * table, guest name, date and moved-from trail columns, an inner join to the meja row, and a line
 * mapper for the lines. Reading an order fills the base fields and then the table from the same
 * joined row; search lists open orders, optionally narrowed to one table.
 */
#include "datamappermakanditempat.h"

#include "datamappermakanditempatdetail.h"
#include "datamappermeja.h"
#include "entitymakanditempat.h"
#include "guestname.h"
#include "hyxmetadatamap.h"

DataMapperMakanDitempat::DataMapperMakanDitempat(QObject *parent, DataMapperMeja *mejaMapper,
                                                 DataMapperItem *itemMapper, DataMapperMember *memberMapper)
    : DataMapperSalesOrder(parent, memberMapper)
    , m_mejaMapper(mejaMapper)
{
    setName(QStringLiteral("makan ditempat"));
    describeOrder(QStringLiteral("makan_ditempat"));
    HYXMetaDataMap *map = getMetaDataMap();
    map->addColumn(QStringLiteral("meja_id"), QStringLiteral("integer not null"), QStringLiteral("Meja.Id"));
    // The guest name column is sized from GuestName::MaxLength, so the stored width follows that
    // limit.
    map->addColumn(QStringLiteral("pemesan"), QStringLiteral("varchar(%1)").arg(GuestName::MaxLength),
                   QStringLiteral("Pemesan"), QT_TRANSLATE_NOOP("HYXColumnMap", "The guest's name"));
    map->addColumn(QStringLiteral("tgl"), QStringLiteral("date not null"), QStringLiteral("Tgl"));
    map->addColumn(QStringLiteral("pindah_meja"), QStringLiteral("varchar(255)"), QStringLiteral("PindahMeja"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The tables moved from"));
    // Inner join: an order whose meja_id has no table row is not read.
    addJoin(QStringLiteral("Meja"), mejaMapper, QStringLiteral("inner"), QStringLiteral("meja_id"),
            QStringLiteral("id"));
    // The detail mapper is a child of this mapper and is given this mapper back as its order
    // mapper.
    m_detailMapper = new DataMapperMakanDitempatDetail(this, itemMapper, this);
    setLineMapper(m_detailMapper);
}

DataMapperSalesOrder::OrderTexts DataMapperMakanDitempat::texts() const
{
    const QLatin1String newLine("\r\n");
    return {tr("error: insert dine failed"),           tr("error: insert dine detail failed.") + newLine,
            tr("error: update dine failed"),           tr("error: update dine detail failed") + newLine,
            tr("error: delete dine failed") + newLine, tr("error: delete dine detail failed") + newLine,
            tr("error update status failed")};
}

HYXEntity *DataMapperMakanDitempat::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    DataMapperSalesOrder::loadProperties(query, entity);
    auto *order = static_cast<EntityMakanDitempat *>(entity);
    order->setMeja(static_cast<EntityMeja *>(m_mejaMapper->load(query)));
    return order;
}

HYXEntity *DataMapperMakanDitempat::createEntity()
{
    return new EntityMakanDitempat(getEntityParent());
}

QList<EntityMakanDitempat *> DataMapperMakanDitempat::search(const MakanDitempatFilter &filter)
{
    if (filter.text.isEmpty())
        return typed<EntityMakanDitempat>(findOpen(QString(), {}));
    return typed<EntityMakanDitempat>(
        findOpen(QStringLiteral("(lower(meja.kode) = :code or lower(meja.nama) = :name)"),
                 {{QStringLiteral(":code"), filter.text}, {QStringLiteral(":name"), filter.text}}));
}
