/*
 * Builds the column maps of the two sample mappers and loads a sample row together with its joined
 * reference row and its price. DataMapperSample joins the reference mapper under "Ref" on ref_id,
 * so each query row carries both rows. loadProperties fills the plain columns first, then has the
 * reference mapper build the ref from that same row, then reads the money from its two columns.
 * getMigrations turns the public migrations list into migration objects.
 */
#include "sampleentities.h"

#include "hyxmetadatamap.h"

#include <QSqlQuery>

EntitySampleRef::EntitySampleRef(QObject *parent)
    : HYXEntity(parent)
{
}

EntitySample::EntitySample(QObject *parent)
    : HYXEntity(parent)
{
}

DataMapperSampleRef::DataMapperSampleRef(QObject *parent)
    : AppDataMapper(parent)
{
    // The third argument, "Label", matches the entity's Q_PROPERTY name. That is how the column
    // reaches the property.
    setName(QStringLiteral("sample ref"));
    auto map = new HYXMetaDataMap(this);
    setMetaDataMap(map);
    map->setTableName(QStringLiteral("sample_ref"));
    map->addColumn(QStringLiteral("label"), QStringLiteral("varchar(100) not null"), QStringLiteral("Label"));
}

DataMapperSample::DataMapperSample(QObject *parent, DataMapperSampleRef *refs)
    : AppDataMapper(parent)
    , m_refs(refs)
{
    setName(QStringLiteral("sample"));
    auto map = new HYXMetaDataMap(this);
    setMetaDataMap(map);
    map->setTableName(QStringLiteral("sample"));
    // UNIQUE means a second sample with the same code is refused by the database, not by the
    // mapper.
    map->addColumn(QStringLiteral("code"), QStringLiteral("varchar(20) not null UNIQUE"), QStringLiteral("Code"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The code"));
    map->addColumn(QStringLiteral("name"), QStringLiteral("varchar(200) not null"), QStringLiteral("Name"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The name"));
    map->addColumn(QStringLiteral("quantity"), QStringLiteral("integer null"), QStringLiteral("Quantity"));
    map->addColumn(QStringLiteral("price_currency"), QStringLiteral("varchar(4) not null"),
                   QStringLiteral("Price.Currency"), QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    // The dotted names "Price.Currency" and "Price.Amount" point into the Money property. Loading
    // still reads them explicitly in loadProperties.
    map->addColumn(QStringLiteral("price_amount"), QStringLiteral("numeric not null"), QStringLiteral("Price.Amount"));
    map->addColumn(QStringLiteral("ref_id"), QStringLiteral("integer null"), QStringLiteral("Ref.Id"));
    map->addColumn(QStringLiteral("note"), QStringLiteral("text null"), QStringLiteral("Note"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The note"));
    map->addColumn(QStringLiteral("day"), QStringLiteral("date null"), QStringLiteral("Day"));
    map->addColumn(QStringLiteral("stamp"), QStringLiteral("timestamp null"), QStringLiteral("Stamp"));
    map->addColumn(QStringLiteral("active"), QStringLiteral("boolean not null"), QStringLiteral("Active"));
    map->addColumn(QStringLiteral("ratio"), QStringLiteral("double precision null"), QStringLiteral("Ratio"));
    // A left join, so a sample with a null ref_id still loads. Its joined columns are then empty.
    addJoin(QStringLiteral("Ref"), refs, QStringLiteral("left"), QStringLiteral("ref_id"), QStringLiteral("id"));
}

HYXEntity *DataMapperSample::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base call fills the mapped plain columns before the ref and the price are set by hand.
    HYXDataMapper::loadProperties(query, entity);
    auto sample = static_cast<EntitySample *>(entity);
    // The ref is built from the joined columns of the same query row, so loading it costs no
    // second query.
    sample->setRef(static_cast<EntitySampleRef *>(m_refs->load(query)));
    // columnAlias gives the names the two columns carry in the joined select. The Money is made a
    // child of the sample.
    sample->setPrice(readMoney(query, columnAlias(QStringLiteral("price_currency")),
                               columnAlias(QStringLiteral("price_amount")), sample));
    return entity;
}

QList<HYXMigration *> DataMapperSample::getMigrations()
{
    QList<HYXMigration *> list;
    // Each call creates new migration objects, parented to this mapper, one per (version,
    // statement) pair.
    for (const auto &m : qAsConst(migrations))
        list.append(new SampleMigration(this, m.first, m.second));
    return list;
}

SampleMigration::SampleMigration(QObject *parent, double version, const QString &sql)
    : HYXMigration(parent)
    , m_version(version)
    , m_sql(sql)
{
}
