/*
 * Defines the user constructor and shownName, which falls back to the login only when both names
 * are empty.
 */
#include "entityuser.h"

EntityUser::EntityUser(QObject *parent)
    : HYXEntity(parent)
{
}

QString EntityUser::shownName(const QString &firstName, const QString &lastName, const QString &userName)
{
    if (firstName.isEmpty() && lastName.isEmpty())
        return userName;
    return firstName + QLatin1Char(' ') + lastName;
}
