/*
 * Reads every user, ordered by user name, for the report plug-in; a failed query is shown and
 * gives an empty list.
 */
#include "datamapperuser.h"

#include <QSqlQuery>
#include <QVariant>

namespace reportpack {

DataMapperUser::DataMapperUser(QObject *parent)
    : SimpleMapper(parent)
{
}

QList<EntityUser *> DataMapperUser::findAll()
{
    QList<EntityUser *> users;
    QSqlQuery query = newQuery();
    // Runs unprepared, since the statement has no bound values.
    if (!query.exec(QStringLiteral("select id,username from users order by username "))) {
        showError(query);
        return users;
    }
    while (query.next())
        users.append(static_cast<EntityUser *>(createEntity(query)));
    return users;
}

QObject *DataMapperUser::createEntity(QSqlQuery &query)
{
    // The user is a child of the mapper.
    auto *user = new EntityUser(this);
    user->setId(query.value(QStringLiteral("id")).toInt());
    user->setUsername(query.value(QStringLiteral("username")).toString());
    return user;
}

}
