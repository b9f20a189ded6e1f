/*
 * Writes an audit trail. saveHistory turns an entity into JSON with toJson, hashes exactly the
 * stored JSON bytes with SHA-1, and inserts one row into entities_history with the version, class
 * name, id, user and operation, letting the database stamp the time. toJson walks Qt
 * meta-properties through snapshot, nesting referenced entities and flattening Money objects with
 * toFlatJson. The table is built by hand from the mapped columns, and the metadata map has no
 * parent, so the destructor frees it.
 */
#include "datamapperhistory.h"

#include "hyxcolumnmap.h"
#include "hyxentity.h"
#include "hyxmetadatamap.h"
#include "money.h"
#include "threadconnection.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMetaProperty>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QString tableName = QStringLiteral("entities_history");

// For example 1000000.0 gives "1000000" and 0.1 gives "0.1". Every other type uses QVariant's own
// text.
QString propertyText(const QVariant &value)
{
    // Large amounts and quantities must read as plain digits, never 1e+06.
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

// Gives the object held by a QVariant only when its type is a pointer to a QObject; an int or a
// string property gives null.
QObject *pointedObject(const QVariant &value)
{
    if (!(QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject))
        return nullptr;
    return *static_cast<QObject *const *>(value.constData());
}

// The objects on the path from the root guard against reference cycles, which
// would otherwise recurse without end; a repeated object becomes null.
QJsonObject snapshot(QObject *object, QSet<QObject *> &path)
{
    // The object is on the path only while its own properties are walked. An object reached under
    // two sibling properties is snapshotted each time, and only one that is its own ancestor
    // becomes null.
    QJsonObject json;
    path.insert(object);
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.read(object);
        // Qt's built-in value types: numbers, bool, texts, dates and the like.
        if (property.userType() < QMetaType::User) {
            json.insert(name, propertyText(value));
            continue;
        }
        QObject *target = pointedObject(value);
        // Only entities recurse. Money is flattened one level deep, and an entity already on the
        // path, a null pointer, or any other object type becomes JSON null.
        if (qobject_cast<HYXEntity *>(target) && !path.contains(target))
            json.insert(name, snapshot(target, path));
        else if (qobject_cast<Money *>(target))
            json.insert(name, DataMapperHistory::toFlatJson(target));
        else
            json.insert(name, QJsonValue());
    }
    // Taken off the path on the way back, so that later siblings may still nest the same object.
    path.remove(object);
    return json;
}

}

DataMapperHistory::DataMapperHistory(QObject *parent)
    : HYXDataMapper(parent)
{
    setName(QStringLiteral("history"));
    // Made with no parent, which is why the destructor deletes it.
    setMetaDataMap(new HYXMetaDataMap);
    initMapping();
}

DataMapperHistory::~DataMapperHistory()
{
    delete getMetaDataMap();
}

void DataMapperHistory::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(tableName);
    map->addColumn(QStringLiteral("version_id"), QStringLiteral("integer not null"), QStringLiteral("Version"));
    map->addColumn(QStringLiteral("class_name"), QStringLiteral("varchar(50) not null"), QStringLiteral("ClassName"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The kind of record"));
    map->addColumn(QStringLiteral("item_id"), QStringLiteral("integer not null"), QStringLiteral("ItemId"));
    // Filled by now() in saveHistory's insert, not by the entity.
    map->addColumn(QStringLiteral("saved_date"), QStringLiteral("timestamp default NULL"), QStringLiteral("SavedDate"));
    map->addColumn(QStringLiteral("data_json"), QStringLiteral("text NOT NULL"), QStringLiteral("DataJSON"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The saved copy of the record"));
    map->addColumn(QStringLiteral("sha1_hash"), QStringLiteral("varchar(50) NOT NULL"), QStringLiteral("SHA1HashHex"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The fingerprint of the saved copy"));
    map->addColumn(QStringLiteral("user_id"), QStringLiteral("integer not null"), QStringLiteral("User"));
    map->addColumn(QStringLiteral("operation_id"), QStringLiteral("integer not null"), QStringLiteral("Operation"));
}

bool DataMapperHistory::createTable(int mode)
{
    QString sql;
    // DropAndCreate sends two statements in one exec, for example "DROP TABLE IF EXISTS
    // entities_history;create table  entities_history(id bigserial  primary key, version_id
    // integer not null, ...)".
    if (mode == DropAndCreate)
        sql = QStringLiteral("DROP TABLE IF EXISTS ") + tableName + QLatin1String(";create table  ") + tableName;
    else if (mode == CreateIfMissing)
        sql = QStringLiteral("CREATE TABLE IF NOT EXISTS ") + tableName;
    else {
        // Any mode other than the two handled is refused before anything is sent.
        setError(HYXDataMapper::tr("Invalid table creation mode: %1").arg(mode));
        return false;
    }
    QStringList columns;
    const QList<HYXColumnMap *> &mapped = getMetaDataMap()->getColumns();
    for (const HYXColumnMap *column : mapped)
        columns.append(column->getColumnName() + QLatin1Char(' ') + column->getColumnType());
    sql += QLatin1String("(id bigserial  primary key, ") + columns.join(QLatin1String(", ")) + QLatin1Char(')');

    // Statements already prepared on this thread's connection are dropped before the table is
    // replaced, so none is reused against the old table.
    ThreadConnection::forgetPreparedQueries();
    QSqlQuery query = newQuery();
    if (!query.exec(sql)) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
        return false;
    }
    return true;
}

// Rows are never read back, so there is no entity type to make.
HYXEntity *DataMapperHistory::createEntity()
{
    return nullptr;
}

bool DataMapperHistory::saveHistory(HYXEntity *entity, int userId, int operationId)
{
    QSqlQuery query = newQuery();
    const bool prepared = query.prepare(
        QStringLiteral("insert into ") + tableName
        + QLatin1String(" ( version_id,class_name,item_id,saved_date,data_json,sha1_hash,user_id,operation_id"
                        ") values (?,?,?,now(),?,?,?,?)"));
    // The digest is taken over these exact bytes, and they are stored as their UTF-8 text, so
    // hashing the stored data_json as UTF-8 gives the same 40-digit hex value.
    const QByteArray data = QJsonDocument(toJson(entity)).toJson();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
    // Positions follow the column list of the insert; saved_date has no position because it is
    // now() in the statement.
    query.bindValue(0, entity->getVersion());
    query.bindValue(1, QString::fromLatin1(entity->metaObject()->className()));
    query.bindValue(2, entity->getId());
    query.bindValue(3, QString::fromUtf8(data));
    query.bindValue(4, digest);
    query.bindValue(5, userId);
    query.bindValue(6, operationId);
    // Executing after a failed prepare would only replace its error.
    if (!prepared || !query.exec()) {
        setError(ThreadConnection::errorText(query) + QLatin1String("\r\n") + boundQueryText(query));
        return false;
    }
    return true;
}

QJsonObject DataMapperHistory::toJson(QObject *object)
{
    // A null object gives an empty object, not JSON null.
    if (!object)
        return QJsonObject();
    QSet<QObject *> path;
    return snapshot(object, path);
}

QJsonObject DataMapperHistory::toFlatJson(QObject *object)
{
    QJsonObject json;
    if (!object)
        return json;
    const QMetaObject *meta = object->metaObject();
    // No recursion: pointer properties become their QVariant text as they stand.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        json.insert(QString::fromLatin1(property.name()), propertyText(property.read(object)));
    }
    return json;
}
