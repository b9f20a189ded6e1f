#include "datamapperimages.h"

#include "entityimage.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltransaction.h"
#include "threadconnection.h"

#include <QSqlQuery>

DataMapperImages::DataMapperImages(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("images"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperImages::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("images"));
    map->addColumn(QStringLiteral("image_name"), QStringLiteral("varchar(100) not null UNIQUE"),
                   QStringLiteral("ImageName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The image name"));
    map->addColumn(QStringLiteral("image_data"), QStringLiteral("bytea not null"), QStringLiteral("ImageData"));
}

bool DataMapperImages::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperImages::createEntity()
{
    return new EntityImage(getEntityParent());
}

HYXEntity *DataMapperImages::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    AppDataMapper::loadProperties(query, entity);
    auto image = static_cast<EntityImage *>(entity);
    image->setImageName(value(query, columnAlias(QStringLiteral("image_name"))).toString());
    image->setImageData(value(query, columnAlias(QStringLiteral("image_data"))).toByteArray());
    return entity;
}

EntityImage *DataMapperImages::findByName(const QString &imageName)
{
    HYXPaging paging;
    paging.addWhere(QStringLiteral("image_name ="), imageName);
    const QList<HYXEntity *> rows = findAll(&paging);
    if (rows.isEmpty())
        return nullptr;
    for (int i = 1; i < rows.size(); ++i)
        delete rows.at(i);
    return static_cast<EntityImage *>(rows.first());
}

bool DataMapperImages::saveImage(EntityImage *image)
{
    // The old row goes and the new one comes in one transaction: the name is
    // unique, and a failed insert must not leave the name without a picture.
    // The statement outlives the transaction: it can only be freed once the
    // transaction has ended.
    QSqlQuery query(ThreadConnection::database());
    SqlTransaction transaction;
    if (!transaction.begin()) {
        setError(transaction.errorText());
        return false;
    }
    clearError();
    EntityImage *old = findByName(image->getImageName());
    // The failed lookup's text says more than the refusals of the aborted
    // transaction that would follow it.
    if (hasError())
        return false;
    if (old) {
        const bool removed = remove(old);
        delete old;
        if (!removed)
            return false;
    }
    if (!insertImage(query, image))
        return false;
    if (!transaction.commit()) {
        setError(transaction.errorText());
        image->setId(HYXEntity::NoValue);
        return false;
    }
    return true;
}

bool DataMapperImages::insertImage(QSqlQuery &query, EntityImage *image)
{
    const bool prepared =
        query.prepare(QStringLiteral("insert into images(createdBy,createdTime,version,image_name,image_data) "
                                     "values (:createdBy,now(),:version,:image_name,:image_data)"));
    query.bindValue(QStringLiteral(":createdBy"), currentUserId());
    query.bindValue(QStringLiteral(":version"), 1);
    query.bindValue(QStringLiteral(":image_name"), image->getImageName());
    // A null array would go out as NULL; empty data is stored as empty bytes.
    const QByteArray data = image->getImageData();
    query.bindValue(QStringLiteral(":image_data"), data.isNull() ? QByteArray("") : data);
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
        return false;
    }
    image->setId(query.lastInsertId().toInt());
    return true;
}
