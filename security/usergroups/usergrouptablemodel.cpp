/*
 * Presents user groups as table rows of id, name and creation time. The constructor declares the
 * three columns and hands the groups to the base as rows. data answers with display text per
 * column, and with the raw creation time when asked for a sort value.
 */
#include "usergrouptablemodel.h"

#include "appcontext.h"
#include "applanguage.h"
#include "entityusergroup.h"

UserGroupTableModel::UserGroupTableModel(const QList<EntityUserGroup *> &groups, QObject *parent)
    : HYXEntityModel(parent)
{
    addColumn(QMetaType::Int, QT_TRANSLATE_NOOP("HYXEntityModel", "ID"));
    addNameColumn(QT_TRANSLATE_NOOP("HYXEntityModel", "Name"));
    addColumn(QMetaType::QDateTime, QT_TRANSLATE_NOOP("HYXEntityModel", "Created Date"));
    QList<HYXEntity *> rows;
    rows.reserve(groups.size());
    for (EntityUserGroup *group : groups)
        rows.append(group);
    setEntities(rows);
}

UserGroupTableModel::UserGroupTableModel(QObject *parent)
    : HYXEntityModel(parent)
{
}

QVariant UserGroupTableModel::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != SortValueRole) || !index.isValid())
        return QVariant();
    // A row that is not a user group gives an empty value instead of a failed cast.
    const auto group = qobject_cast<const EntityUserGroup *>(entityAt(index.row()));
    if (!group)
        return QVariant();
    // Sorted by the time itself: the configured format may not read back.
    if (role == SortValueRole)
        return index.column() == 2 ? QVariant(group->getCreatedTime()) : QVariant();
    // Columns 0 to 2 follow the order in which the constructor added them: id, name, creation
    // time.
    switch (index.column()) {
    case 0:
        return QString::number(group->getId());
    case 1:
        return group->getGroupName();
    case 2:
        return AppLanguage::dateText(group->getCreatedTime(), AppContext::instance()->getDateFormat());
    default:
        return QVariant();
    }
}
