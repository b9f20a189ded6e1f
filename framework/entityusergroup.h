/*
 * Declares a user group that holds only a name, with a parented Q_INVOKABLE constructor.
 */
#ifndef ENTITYUSERGROUP_H
#define ENTITYUSERGROUP_H

#include "hyxentity.h"

class EntityUserGroup : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString GroupName READ getGroupName WRITE setGroupName)

public:
    Q_INVOKABLE explicit EntityUserGroup(QObject *parent = nullptr);

    QString getGroupName() const { return m_groupName; }
    void setGroupName(const QString &name) { m_groupName = name; }

    /* Returns this typed as EntityUserGroup, and can be called by name through the meta-object
       system. */
    Q_INVOKABLE EntityUserGroup *upCast() { return this; }

private:
    QString m_groupName;
};

#endif
