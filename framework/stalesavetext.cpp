#include "stalesavetext.h"

#include "appcontext.h"
#include "businessconfiguration.h"
#include "entityuser.h"
#include "threadconnection.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>

QString StaleSaveText::of(int updatedBy, const QDateTime &updatedTime)
{
    const QString who = userName(updatedBy);
    // A row changed without its time (by hand on the server) says no time.
    if (!updatedTime.isValid()) {
        if (who.isEmpty())
            return tr("This record was changed after it was opened here: close it and open it again to see the "
                      "change.");
        return tr("%1 changed this record after it was opened here: close it and open it again to see the change.")
            .arg(who);
    }
    QString dateFormat = AppContext::instance()->getDateFormat();
    if (dateFormat.isEmpty())
        dateFormat = BusinessConfiguration::getDefaultDateFormat();
    // In the language shown, as the lists show dates.
    const QString when = QLocale().toString(updatedTime, dateFormat + QStringLiteral(" hh:mm"));
    if (who.isEmpty())
        return tr("This record was changed at %1, after it was opened here: close it and open it again to see the "
                  "change.")
            .arg(when);
    return tr("%1 changed this record at %2, after it was opened here: close it and open it again to see the change.")
        .arg(who, when);
}

QString StaleSaveText::userName(int userId)
{
    if (userId <= 0)
        return QString();
    // A database without users (a bare table's) gives no name; asked first,
    // so that no statement fails and an open transaction stays usable.
    QSqlQuery query(ThreadConnection::database());
    if (!query.exec(QStringLiteral("select to_regclass('users') is not null")) || !query.next()
        || !query.value(0).toBool())
        return QString();
    query.finish();
    if (!query.prepare(QStringLiteral("select first_name, last_name, username from users where id = :id")))
        return QString();
    query.bindValue(QStringLiteral(":id"), userId);
    if (!query.exec() || !query.next())
        return QString();
    return EntityUser::shownName(query.value(0).toString(), query.value(1).toString(), query.value(2).toString())
        .trimmed();
}
