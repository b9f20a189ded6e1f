/*
 * Maps the key/value rows of table appconfig. The constructor sets the table and its four columns.
 * loadProperties fills the typed fields from the value's JSON when a row is marked as stored that
 * way. Every lookup builds a paging filter from one expression and one bound value. setValue reads
 * the key's row first, then updates it or inserts a new plain row.
 */
#include "datamapperappconfig.h"

#include "entityappconfig.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

DataMapperAppConfig::DataMapperAppConfig(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("appconfig"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperAppConfig::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("appconfig"));
    // The fourth argument names the entity property; the marked texts are only registered for
    // translation in the HYXColumnMap context and are translated where they are shown.
    map->addColumn(QStringLiteral("appkey"), QStringLiteral("varchar(200) not null"), QStringLiteral("Key"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The setting's name"));
    map->addColumn(QStringLiteral("is_json"), QStringLiteral("boolean not null"), QStringLiteral("IsStoredAsJSON"));
    map->addColumn(QStringLiteral("appvalue"), QStringLiteral("text not null"), QStringLiteral("Value"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The setting's value"));
    map->addColumn(QStringLiteral("description"), QStringLiteral("text  null"), QStringLiteral("Description"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The setting's description"));
}

bool DataMapperAppConfig::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperAppConfig::createEntity()
{
    return new EntityAppConfig(getEntityParent());
}

HYXEntity *DataMapperAppConfig::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    HYXDataMapper::loadProperties(query, entity);
    auto *config = qobject_cast<EntityAppConfig *>(entity);
    // Rows marked as JSON get their typed fields from the value text as they load; plain rows keep
    // only the text.
    if (config && config->getIsStoredAsJSON())
        config->loadJson();
    return entity;
}

// The expression carries the operator and the value is its bound operand, as in ("appkey =",
// "localization"). Found entities that are not EntityAppConfig are left out of the result.
QList<EntityAppConfig *> DataMapperAppConfig::lookup(const QString &expression, const QString &value)
{
    HYXPaging paging;
    paging.addWhere(expression, value);
    QList<EntityAppConfig *> rows;
    const QList<HYXEntity *> found = findAll(&paging);
    for (HYXEntity *entity : found) {
        if (auto *config = qobject_cast<EntityAppConfig *>(entity))
            rows.append(config);
    }
    return rows;
}

QString DataMapperAppConfig::getValue(const QString &key)
{
    EntityAppConfig *row = getByKey(key);
    // A missing row gives a null string, while a stored empty value gives an empty one.
    return row ? row->getValue() : QString();
}

EntityAppConfig *DataMapperAppConfig::getByKey(const QString &key)
{
    const QList<EntityAppConfig *> rows = lookup(QStringLiteral("appkey ="), key);
    // With duplicate keys this is whichever row the database returned first.
    return rows.isEmpty() ? nullptr : rows.first();
}

QList<EntityAppConfig *> DataMapperAppConfig::getLike(const QString &text)
{
    return lookup(QStringLiteral("appkey like"), containsPattern(text));
}

bool DataMapperAppConfig::setValue(const QString &key, const QString &value)
{
    clearError();
    EntityAppConfig *stored = getByKey(key);
    // A failed lookup is not a missing row; inserting would add a second one.
    if (hasError())
        return false;
    if (stored) {
        stored->setValue(value);
        return update(stored);
    }
    // createEntity always makes an EntityAppConfig here, so the cast holds.
    auto *row = static_cast<EntityAppConfig *>(createEntity());
    row->setKey(key);
    row->setValue(value);
    return insert(row);
}
