/*
 * Maps users to table users, joined to their group through user_group_id, and keeps clear
 * passwords out of storage. insert and update first require a stored group, and insert also
 * requires a password. The base then binds through bindInsertValues or bindUpdateValues. These
 * replace the entity's password by its digest or, on an update with an empty password, by the
 * digest already stored. Each loaded row gets its group from the group mapper, which reads the
 * same query. searchShared hands each user, with its group, to a shared pointer as sole owner.
 */
#include "datamapperuser.h"

#include "datamapperusergroup.h"
#include "datamapperusermigration11.h"
#include "entityuser.h"
#include "entityusergroup.h"
#include "hyxcolumnmap.h"
#include "hyxjoinmapper.h"
#include "hyxmetadatamap.h"
#include "hyxpaging.h"
#include "sqltext.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Bind slot of the password column, the fourth mapped one. bindCommonValues fills slots 0 to 2 and
// 4 to 5 around it, in the order the columns are added in initMapping.
const int PasswordPosition = 3;
}

DataMapperUser::DataMapperUser(QObject *parent, DataMapperUserGroup *groupMapper)
    : AppDataMapper(parent)
    , m_groupMapper(groupMapper)
{
    setName(QStringLiteral("user"));
    setMetaDataMap(new HYXMetaDataMap(this));
    initMapping();
}

void DataMapperUser::initMapping()
{
    HYXMetaDataMap *map = getMetaDataMap();
    map->setTableName(QStringLiteral("users"));
    map->addColumn(QStringLiteral("first_name"), QStringLiteral("varchar(%1) not null").arg(FirstNameLength),
                   QStringLiteral("FirstName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The first name"));
    map->addColumn(QStringLiteral("last_name"), QStringLiteral("varchar(%1) not null").arg(LastNameLength),
                   QStringLiteral("LastName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The last name"));
    // Unique: a login must find one user (a migration adds it to older tables).
    map->addColumn(QStringLiteral("username"), QStringLiteral("varchar(%1) not null unique").arg(UserNameLength),
                   QStringLiteral("UserName"), QT_TRANSLATE_NOOP("HYXColumnMap", "The username"));
    // Error texts that quote a bound statement show **** for the digest.
    map->addColumn(QStringLiteral("password"), QStringLiteral("varchar(200) not null"), QStringLiteral("Password"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The password"))
        ->setSecret(true);
    map->addColumn(QStringLiteral("user_group_id"), QStringLiteral("integer not null"), QStringLiteral("Group.Id"));
    map->addColumn(QStringLiteral("currency"), QStringLiteral("varchar(4) not null"), QStringLiteral("Currency"),
                   QT_TRANSLATE_NOOP("HYXColumnMap", "The currency"));
    // The join keeps its own pointer to the group mapper, which loadProperties does not use;
    // setUserGroupMapper must change both.
    addJoin(QStringLiteral("Group"), m_groupMapper, QStringLiteral("inner"), QStringLiteral("user_group_id"),
            QStringLiteral("id"));
}

void DataMapperUser::setUserGroupMapper(DataMapperUserGroup *mapper)
{
    m_groupMapper = mapper;
    // Replacing only the member would leave the Group join holding the old group mapper.
    for (HYXJoinMapper *join : getJoins()) {
        if (join->getPropertyName() == QLatin1String("Group"))
            join->setRelatedMapper(mapper);
    }
}

QString DataMapperUser::passwordDigest(const QString &password)
{
    // An MD5 digest in hexadecimal is always 32 characters, well inside the varchar(200) column.
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool DataMapperUser::createTable(int mode)
{
    return createMappedTable(mode);
}

HYXEntity *DataMapperUser::createEntity()
{
    return new EntityUser(getEntityParent());
}

bool DataMapperUser::hasStoredGroup(HYXEntity *entity)
{
    const auto user = static_cast<EntityUser *>(entity);
    // A group that was never stored still carries the NoValue id, which could not stand as
    // user_group_id.
    if (user && user->getGroup() && user->getGroup()->getId() != HYXEntity::NoValue)
        return true;
    setError(tr("A user must belong to a user group."));
    return false;
}

bool DataMapperUser::insert(HYXEntity *entity)
{
    if (!hasStoredGroup(entity))
        return false;
    // The digest of an empty text would let anyone in with no password.
    if (static_cast<EntityUser *>(entity)->getPassword().isEmpty()) {
        setError(tr("A user needs a password."));
        return false;
    }
    return AppDataMapper::insert(entity);
}

QList<HYXMigration *> DataMapperUser::getMigrations()
{
    // The caller deletes it; no parent: an update runs on a worker thread.
    return {new DataMapperUserMigration11(nullptr)};
}

bool DataMapperUser::update(HYXEntity *entity)
{
    if (!hasStoredGroup(entity))
        return false;
    return AppDataMapper::update(entity);
}

void DataMapperUser::bindCommonValues(QSqlQuery &query, EntityUser *user)
{
    query.bindValue(0, user->getFirstName());
    query.bindValue(1, user->getLastName());
    query.bindValue(2, user->getUserName());
    // A missing group binds a typed NULL, which the not-null column refuses. insert and update
    // already stop earlier through hasStoredGroup.
    query.bindValue(4, user->getGroup() ? QVariant(user->getGroup()->getId()) : QVariant(QVariant::Int));
    query.bindValue(5, user->getCurrency());
}

void DataMapperUser::bindInsertValues(QSqlQuery &query, HYXEntity *entity)
{
    auto user = static_cast<EntityUser *>(entity);
    bindCommonValues(query, user);
    // The entity's password is replaced by its digest before binding, so after the call the entity
    // holds the digest, not the clear text.
    user->setPassword(passwordDigest(user->getPassword()));
    query.bindValue(PasswordPosition, user->getPassword());
}

void DataMapperUser::bindUpdateValues(QSqlQuery &query, HYXEntity *entity)
{
    auto user = static_cast<EntityUser *>(entity);
    bindCommonValues(query, user);
    if (!user->getPassword().isEmpty()) {
        user->setPassword(passwordDigest(user->getPassword()));
        query.bindValue(PasswordPosition, user->getPassword());
        return;
    }
    // An empty password keeps the stored one.
    const QString stored = storedDigest(user->getId());
    if (stored.isNull()) {
        // The row is gone or unreadable: bind NULL, which the not-null column
        // refuses, rather than an empty digest or a value left bound by an
        // earlier use of the statement.
        query.bindValue(PasswordPosition, QVariant(QVariant::String));
        return;
    }
    // The entity then holds the stored digest, just as it does after an update that digests a
    // typed password.
    user->setPassword(stored);
    query.bindValue(PasswordPosition, stored);
}

QString DataMapperUser::storedDigest(int userId)
{
    // find loads the user with its group. Both are deleted here, the group explicitly, and only
    // the digest is kept.
    HYXEntity *row = find(userId);
    if (!row)
        return QString();
    auto stored = static_cast<EntityUser *>(row);
    const QString digest = stored->getPassword();
    delete stored->getGroup();
    delete stored;
    return digest;
}

HYXEntity *DataMapperUser::loadProperties(QSqlQuery &query, HYXEntity *entity)
{
    // The base fills the user's own columns. The group mapper then reads the joined group's
    // columns from the same row, under its table name.
    HYXDataMapper::loadProperties(query, entity);
    if (auto group = static_cast<EntityUserGroup *>(m_groupMapper->load(query, m_groupMapper->getTableName())))
        static_cast<EntityUser *>(entity)->setGroup(group);
    return entity;
}

EntityUser *DataMapperUser::findByUsername(const QString &username)
{
    // The name is bound as a parameter rather than spliced into the statement text, so quotes in
    // it stay part of the value.
    return static_cast<EntityUser *>(
        findFirstWhere(QStringLiteral("username = :username"), {{QStringLiteral(":username"), username}}));
}

QList<EntityUser *> DataMapperUser::search(const QString &filter)
{
    // The filter is lowered here and each column through lower(), so the match ignores letter case
    // on both sides.
    const QString pattern = containsPattern(filter.toLower());
    HYXPaging paging;
    // A row is kept when any one of the three names matches the pattern.
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("lower(first_name) like"), pattern);
    paging.addWhere(QStringLiteral("lower(last_name) like"), pattern);
    paging.addWhere(QStringLiteral("lower(username) like"), pattern);
    QList<EntityUser *> users;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows)
        users.append(static_cast<EntityUser *>(row));
    return users;
}

QList<QSharedPointer<EntityUser>> DataMapperUser::searchShared(const QString &filter)
{
    // Neither the filter nor the columns are lowered, so this search keeps letter case.
    const QString pattern = containsPattern(filter);
    HYXPaging paging;
    paging.setMatch(HYXPaging::MatchAny);
    paging.addWhere(QStringLiteral("first_name like"), pattern);
    paging.addWhere(QStringLiteral("last_name like"), pattern);
    paging.addWhere(QStringLiteral("username like"), pattern);
    QList<QSharedPointer<EntityUser>> users;
    const QList<HYXEntity *> rows = findAll(&paging);
    for (HYXEntity *row : rows) {
        auto user = static_cast<EntityUser *>(row);
        // The shared pointer is the only owner, so clearing the loaded
        // entities cannot free a user (or its group) under its holder.
        user->setParent(nullptr);
        // Parenting the group to its user lets Qt delete the group together with the user when the
        // last shared pointer releases it.
        if (EntityUserGroup *group = user->getGroup())
            group->setParent(user);
        users.append(QSharedPointer<EntityUser>(user));
    }
    return users;
}
