/*
 * Mapper for the data_perusahaan table. The constructor gives it its registry name and its own
 * metadata map, then fills in the six column definitions, whose lengths come from the header
 * constants. findFirst reads every row, keeps the first as the profile entity and frees the rest.
 */
#include "datamapperdataperusahaan.h"

#include "entitydataperusahaan.h"
#include "hyxmetadatamap.h"

DataMapperDataPerusahaan::DataMapperDataPerusahaan(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("data perusahaan"));
    // The map is given this mapper as its parent.
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperDataPerusahaan::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("data_perusahaan"));
    // Each column takes its database name, its SQL type, the entity property of that name that it
    // fills, and a translatable description; for example nama_perusahaan gets the type
    // "varchar(200) not null".
    map->addColumn(QStringLiteral("nama_perusahaan"), QStringLiteral("varchar(%1) not null").arg(NameLength),
                   QStringLiteral("NamaPerusahaan"), QT_TRANSLATE_NOOP("HYXColumnMap", "The company name"));
    map->addColumn(QStringLiteral("alamat"), QStringLiteral("text not null"), QStringLiteral("Alamat"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The address"));
    map->addColumn(QStringLiteral("phone"), QStringLiteral("varchar(%1) not null").arg(PhoneLength),
                   QStringLiteral("Telp"), QT_TRANSLATE_NOOP("HYXColumnMap", "The phone number"));
    // Fax, tax ID and establishment date may be null, while name, address and phone may not.
    map->addColumn(QStringLiteral("fax"), QStringLiteral("varchar(%1) null").arg(FaxLength), QStringLiteral("Fax"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The fax number"));
    map->addColumn(QStringLiteral("npwp"), QStringLiteral("varchar(%1) null").arg(TaxIdLength), QStringLiteral("NPWP"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The tax ID number"));
    map->addColumn(QStringLiteral("tanggal_pkp"), QStringLiteral("varchar(%1) null").arg(EstablishmentDateLength),
                   QStringLiteral("TanggalPKP"), QT_TRANSLATE_NOOP("HYXColumnMap", "The date of establishment"));
}

bool DataMapperDataPerusahaan::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperDataPerusahaan::createEntity()
{
    return new EntityDataPerusahaan(getEntityParent());
}

EntityDataPerusahaan *DataMapperDataPerusahaan::findFirst()
{
    // No criteria are passed, so every row is read; a failed query gives an empty list, and the
    // function then returns null.
    const QList<HYXEntity *> rows = findAll(nullptr);
    if (rows.isEmpty())
        return nullptr;
    // Only the first row is the profile; the rest are never shown.
    for (int i = 1; i < rows.size(); ++i)
        delete rows.at(i);
    // The static cast relies on createEntity always producing an EntityDataPerusahaan.
    return static_cast<EntityDataPerusahaan *>(rows.first());
}
