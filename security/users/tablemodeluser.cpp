/*
 * Presents users as table rows with id, user name, first name, last name, group name and creation
 * time. The constructor declares the six columns in that order and hands the users to the base as
 * rows. data answers with display text by column, and with the raw creation time when asked for a
 * sort value.
 */
#include "tablemodeluser.h"

#include "appcontext.h"
#include "applanguage.h"
#include "entityuser.h"
#include "entityusergroup.h"

TableModelUser::TableModelUser(const QList<EntityUser *> &users, QObject *parent)
    : HYXEntityModel(parent)
{
    addColumn(QMetaType::Int, QT_TR_NOOP("ID"));
    addNameColumn(QT_TR_NOOP("User Name"));
    addNameColumn(QT_TR_NOOP("First Name"));
    addNameColumn(QT_TR_NOOP("Last Name"));
    addNameColumn(QT_TR_NOOP("Group"));
    addColumn(QMetaType::QDateTime, QT_TR_NOOP("Created Date"));
    QList<HYXEntity *> rows;
    rows.reserve(users.size());
    for (EntityUser *user : users)
        rows.append(user);
    setEntities(rows);
}

TableModelUser::TableModelUser(QObject *parent)
    : HYXEntityModel(parent)
{
}

QVariant TableModelUser::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != SortValueRole) || !index.isValid())
        return QVariant();
    const auto user = qobject_cast<const EntityUser *>(entityAt(index.row()));
    if (!user)
        return QVariant();
    // Sorted by the time itself: the configured format may not read back.
    if (role == SortValueRole)
        return index.column() == 5 ? QVariant(user->getCreatedTime()) : QVariant();
    switch (index.column()) {
    case 0:
        return QString::number(user->getId());
    case 1:
        return user->getUserName();
    case 2:
        return user->getFirstName();
    case 3:
        return user->getLastName();
    case 4:
        // A user loaded without a group shows an empty cell rather than reading through a null
        // group.
        return user->getGroup() ? user->getGroup()->getGroupName() : QString();
    case 5:
        return AppLanguage::dateText(user->getCreatedTime(), AppContext::instance()->getDateFormat());
    default:
        return QVariant();
    }
}
