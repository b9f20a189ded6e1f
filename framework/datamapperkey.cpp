#include "datamapperkey.h"

#include "entitykey.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

DataMapperKey::DataMapperKey(QObject *parent)
    : AppDataMapper(parent)
{
    setName(QStringLiteral("key"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperKey::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("keytable"));
    map->addColumn(QStringLiteral("key_name"), QStringLiteral("varchar(200) not null unique"),
                   QStringLiteral("KeyName"));
    map->addColumn(QStringLiteral("next_id"), QStringLiteral("bigserial not null"), QStringLiteral("NextId"));
    map->addColumn(QStringLiteral("increment_by"), QStringLiteral("integer not null"), QStringLiteral("IncrementBy"));
    map->addColumn(QStringLiteral("format"), QStringLiteral("varchar(200) not null"), QStringLiteral("Format"));
    map->addColumn(QStringLiteral("description"), QStringLiteral("varchar(200) not null"),
                   QStringLiteral("Description"));
    map->addColumn(QStringLiteral("no_zero"), QStringLiteral("bigserial not null"), QStringLiteral("NoZero"));
}

bool DataMapperKey::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperKey::createEntity()
{
    return new EntityKey(getEntityParent());
}

EntityKey *DataMapperKey::generateKey(const QString &keyName)
{
    return draw(keyName, false);
}

EntityKey *DataMapperKey::generateLockedKey(const QString &keyName)
{
    return draw(keyName, true);
}

EntityKey *DataMapperKey::draw(const QString &keyName, bool lockRow)
{
    // Without the row lock, the version match of the update below is what
    // keeps two stations from handing out the same counter. With it, a rival
    // holding the row makes this read wait and then see the rival's counter.
    const QString condition =
        lockRow ? QStringLiteral("key_name = :keyname for update of keytable") : QStringLiteral("key_name = :keyname");
    auto *key = qobject_cast<EntityKey *>(findFirstWhere(condition, {{QStringLiteral(":keyname"), keyName}}));
    if (!key)
        return nullptr;

    const int drawn = key->getNextId();
    // Widened, and refused rather than wrapped: a wrapped counter would hand
    // out negative numbers and, in time, numbers already issued.
    const qint64 next = static_cast<qint64>(drawn) + key->getIncrementBy();
    if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min()) {
        setError(tr("The running number %1 has reached its largest value.").arg(keyName));
        delete key;
        return nullptr;
    }
    key->setNextId(static_cast<int>(next));
    if (!update(key)) {
        delete key;
        return nullptr;
    }
    key->setNextId(drawn);
    key->setGeneratedKey(QDateTime::currentDateTime().toString(key->getFormat())
                         + QStringLiteral("%1").arg(drawn, key->getNoZero(), 10, QLatin1Char('0')));
    return key;
}

QList<EntityKey *> DataMapperKey::search(const QString &text)
{
    HYXPaging paging;
    const QString pattern = containsPattern(text);
    paging.addWhere(QStringLiteral("lower(key_name) like"), pattern);
    paging.addOrder(QStringLiteral("key_name"), QStringLiteral("asc"));
    QList<EntityKey *> keys;
    const QList<HYXEntity *> found = findAll(&paging);
    for (HYXEntity *entity : found) {
        if (auto *key = qobject_cast<EntityKey *>(entity))
            keys.append(key);
    }
    return keys;
}
