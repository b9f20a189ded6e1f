#ifndef DATAMAPPERUSER_H
#define DATAMAPPERUSER_H

#include "appdatamapper.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class DataMapperUserGroup;
class EntityUser;

// Table users, read together with each user's group. Passwords are stored as
// their MD5 digest; the mapper digests the clear text while it binds.
class DataMapperUser : public AppDataMapper
{
    Q_OBJECT

public:
    // The characters the names keep.
    static constexpr int FirstNameLength = 200;
    static constexpr int LastNameLength = 200;
    static constexpr int UserNameLength = 200;

    DataMapperUser(QObject *parent, DataMapperUserGroup *groupMapper);

    bool createTable(int mode) override;
    HYXEntity *createEntity() override;
    // A user without a stored group, or a new user without a password, is
    // refused before anything reaches the database.
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;
    void bindInsertValues(QSqlQuery &query, HYXEntity *entity) override;
    void bindUpdateValues(QSqlQuery &query, HYXEntity *entity) override;
    QList<HYXMigration *> getMigrations() override;
    using HYXDataMapper::loadProperties;
    HYXEntity *loadProperties(QSqlQuery &query, HYXEntity *entity) override;

    // Exact, case-sensitive match; the first row when names repeat.
    EntityUser *findByUsername(const QString &username);
    // Any part of first, last or user name, in any letter case.
    QList<EntityUser *> search(const QString &filter);
    // Case-sensitive search; the callers own the users (and their groups).
    QList<QSharedPointer<EntityUser>> searchShared(const QString &filter);

    DataMapperUserGroup *getUserGroupMapper() const { return m_groupMapper; }
    void setUserGroupMapper(DataMapperUserGroup *mapper);

    // Lower-case hexadecimal MD5 of the UTF-8 bytes.
    static QString passwordDigest(const QString &password);

private:
    void initMapping();
    bool hasStoredGroup(HYXEntity *entity);
    void bindCommonValues(QSqlQuery &query, EntityUser *user);
    // The digest stored for the user, or a null text when the row cannot be read.
    QString storedDigest(int userId);

    DataMapperUserGroup *m_groupMapper;
};

#endif
