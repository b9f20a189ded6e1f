#ifndef ENTITYUSER_H
#define ENTITYUSER_H

#include "entityusergroup.h"
#include "hyxentity.h"

class EntityUser : public HYXEntity
{
    Q_OBJECT
    Q_PROPERTY(QString FirstName READ getFirstName WRITE setFirstName)
    Q_PROPERTY(QString LastName READ getLastName WRITE setLastName)
    Q_PROPERTY(QString UserName READ getUserName WRITE setUserName)
    Q_PROPERTY(QString Password READ getPassword WRITE setPassword)
    Q_PROPERTY(EntityUserGroup *Group READ getGroup WRITE setGroup)
    Q_PROPERTY(QString Currency READ getCurrency WRITE setCurrency)

public:
    Q_INVOKABLE explicit EntityUser(QObject *parent = nullptr);

    QString getFirstName() const { return m_firstName; }
    void setFirstName(const QString &value) { m_firstName = value; }
    QString getLastName() const { return m_lastName; }
    void setLastName(const QString &value) { m_lastName = value; }
    QString getUserName() const { return m_userName; }
    void setUserName(const QString &value) { m_userName = value; }
    // A loaded user holds the stored digest; a user built by a form holds the
    // text typed, which the mapper replaces by its digest when it binds.
    QString getPassword() const { return m_password; }
    void setPassword(const QString &value) { m_password = value; }
    EntityUserGroup *getGroup() const { return m_group; }
    void setGroup(EntityUserGroup *group) { m_group = group; }
    QString getCurrency() const { return m_currency; }
    void setCurrency(const QString &value) { m_currency = value; }

    // The name the program calls a user by: first and last name (joined by
    // a blank, also where one is missing), or the login where the user has
    // neither.
    QString shownName() const { return shownName(m_firstName, m_lastName, m_userName); }
    static QString shownName(const QString &firstName, const QString &lastName, const QString &userName);

private:
    QString m_firstName;
    QString m_lastName;
    QString m_userName;
    QString m_password;
    EntityUserGroup *m_group = nullptr;
    QString m_currency;
};

#endif
