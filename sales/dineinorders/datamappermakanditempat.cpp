#include "datamappermakanditempat.h"

#include "datamapperitem.h"
#include "datamappermakanditempatdetail.h"
#include "datamappermeja.h"
#include "datamappermember.h"
#include "documentwrite.h"
#include "entitymakanditempat.h"
#include "hyxmetadatamap.h"

#include <memory>

DataMapperMakanDitempat::DataMapperMakanDitempat(QObject *parent, DataMapperMeja *mejaMapper,
                                                 DataMapperItem *itemMapper, DataMapperMember *memberMapper)
    : AppDataMapper(parent)
    , m_mejaMapper(mejaMapper)
    , m_memberMapper(memberMapper)
{
    setName(QStringLiteral("makan ditempat"));
    setMetaDataMap(new HYXMetaDataMap(this));
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("makan_ditempat"));
    map->addColumn(QStringLiteral("status"), QStringLiteral("integer not null"), QStringLiteral("Status"));
    map->addColumn(QStringLiteral("member_id"), QStringLiteral("integer null"), QStringLiteral("Member.Id"));
    map->addColumn(QStringLiteral("meja_id"), QStringLiteral("integer not null"), QStringLiteral("Meja.Id"));
    map->addColumn(QStringLiteral("pemesan"), QStringLiteral("varchar(100)"), QStringLiteral("Pemesan"));
    map->addColumn(QStringLiteral("tgl"), QStringLiteral("date not null"), QStringLiteral("Tgl"));
    map->addColumn(QStringLiteral("pindah_meja"), QStringLiteral("varchar(255)"), QStringLiteral("PindahMeja"));
    addJoin(QStringLiteral("Member"), memberMapper, QStringLiteral("left"), QStringLiteral("member_id"),
            QStringLiteral("id"));
    addJoin(QStringLiteral("Meja"), mejaMapper, QStringLiteral("inner"), QStringLiteral("meja_id"),
            QStringLiteral("id"));
    m_detailMapper = new DataMapperMakanDitempatDetail(this, itemMapper, this);
}

HYXEntity *DataMapperMakanDitempat::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *order = static_cast<EntityMakanDitempat *>(entity);
    order->setMeja(static_cast<EntityMeja *>(m_mejaMapper->load(query)));
    if (auto *member = static_cast<EntityMember *>(m_memberMapper->load(query)))
        order->setMember(member);
    // The lines are the order's and go with it.
    m_detailMapper->clearError();
    const QList<EntityMakanDitempatDetail *> lines = m_detailMapper->findByOrderId(order->getId());
    if (m_detailMapper->hasError())
        setError(m_detailMapper->takeError());
    for (EntityMakanDitempatDetail *line : lines)
        line->setParent(order);
    order->setDetails(lines);
    return order;
}

bool DataMapperMakanDitempat::insert(HYXEntity *entity)
{
    auto *order = static_cast<EntityMakanDitempat *>(entity);
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    if (!write.row(order, [&] { return AppDataMapper::insert(order); }))
        return write.fail(tr("error: insert dine failed") + QLatin1String("\r\n") + takeError());
    const QList<EntityMakanDitempatDetail *> lines = order->getDetails();
    for (EntityMakanDitempatDetail *line : lines)
        line->setMakanDitempatId(order->getId());
    write.insertLines(m_detailMapper, lines);
    return write.commit(tr("error: insert dine detail failed.") + QLatin1String("\r\n"));
}

bool DataMapperMakanDitempat::update(HYXEntity *entity)
{
    auto *order = static_cast<EntityMakanDitempat *>(entity);
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    if (!write.row(order, [&] { return AppDataMapper::update(order); }))
        return write.fail(tr("error: update dine failed") + QLatin1String("\r\n") + takeError());
    const QList<EntityMakanDitempatDetail *> lines = order->getDetails();
    for (EntityMakanDitempatDetail *line : lines)
        line->setMakanDitempatId(order->getId());
    write.saveLines(m_detailMapper, lines);
    write.removeLines(m_detailMapper, order->getDeletedDetails());
    return write.commit(tr("error: update dine detail failed") + QLatin1String("\r\n"));
}

bool DataMapperMakanDitempat::remove(HYXEntity *entity)
{
    DocumentWrite write(this);
    if (!write.begin())
        return false;
    // The order as stored now: its version and every line it has.
    clearError();
    std::unique_ptr<HYXEntity> stored(find(entity->getId()));
    if (!stored || hasError()) {
        const QString reason = takeError();
        return write.fail(tr("error: delete dine failed") + QLatin1String("\r\n")
                          + (reason.isEmpty() ? tr("The order no longer exists.") : reason));
    }
    auto *order = static_cast<EntityMakanDitempat *>(stored.get());
    write.removeLines(m_detailMapper, order->getDetails());
    if (write.linesFailed()) {
        return write.fail(tr("error: delete dine failed") + QLatin1String("\r\n")
                          + tr("error: delete dine detail failed") + QLatin1String("\r\n") + write.lineErrors());
    }
    if (!write.row(order, [&] { return AppDataMapper::remove(order); }))
        return write.fail(tr("error: delete dine failed") + QLatin1String("\r\n") + takeError());
    return write.commit(QString());
}

bool DataMapperMakanDitempat::updateStatus(EntityMakanDitempat *order)
{
    if (AppDataMapper::update(order))
        return true;
    // The reason (a stale or deleted row) goes with the message.
    setError(tr("error update status failed") + QLatin1String("\r\n") + takeError());
    return false;
}

bool DataMapperMakanDitempat::createTable(int mode)
{
    const bool orders =
        createMappedTable(mode) && addIndex(QStringLiteral("makan_ditempat_tgl"), QStringLiteral("tgl"));
    const bool lines = m_detailMapper->createTable(mode);
    return orders && lines;
}

HYXEntity *DataMapperMakanDitempat::createEntity()
{
    return new EntityMakanDitempat(getEntityParent());
}

QList<EntityMakanDitempat *> DataMapperMakanDitempat::search(const MakanDitempatFilter &filter)
{
    QString condition = QStringLiteral("(makan_ditempat.status is null or makan_ditempat.status <> :done)");
    Binds binds {{QStringLiteral(":done"), int(EntityMakanDitempat::DONE)}};
    if (!filter.text.isEmpty()) {
        condition += QLatin1String(" and (lower(meja.kode) = :code or lower(meja.nama) = :name)");
        binds.append({QStringLiteral(":code"), filter.text});
        binds.append({QStringLiteral(":name"), filter.text});
    }
    condition += QLatin1String(" order by makan_ditempat.id");
    const QList<HYXEntity *> rows = findWhere(condition, binds);
    QList<EntityMakanDitempat *> orders;
    orders.reserve(rows.size());
    for (HYXEntity *row : rows)
        orders.append(static_cast<EntityMakanDitempat *>(row));
    return orders;
}
