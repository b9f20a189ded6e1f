#include "simplemapper.h"

#include "pluginmessagebox.h"

#include <QCoreApplication>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace reportpack {

SimpleMapper::SimpleMapper(QObject *parent)
    : QObject(parent)
{
}

QString SimpleMapper::boundQueryText(QSqlQuery &query)
{
    QString text = query.lastQuery();
    const QMap<QString, QVariant> values = query.boundValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        text.replace(it.key(), it.value().toString(), Qt::CaseSensitive);
    return text;
}

void SimpleMapper::showError(QSqlQuery &query)
{
    // The program's own words (its text in its context), so that both say
    // and translate it alike.
    const QString text = connectionRenewed(query)
        ? QCoreApplication::translate("ThreadConnection",
                                      "The connection to the database was interrupted and has been restored. "
                                      "Please try again.")
        : query.lastError().text() + QStringLiteral("\nsql: ") + boundQueryText(query);
    PluginMessageBox::show(QMessageBox::Critical, tr("Error"), text);
}

// Whether the statement met the end of its session (the server restarted,
// the network broke) on a connection that was open, and the connection is
// open again now. The program renews its connection by the same rule; the
// plug-in links Qt only, so it is repeated here.
bool SimpleMapper::connectionRenewed(const QSqlQuery &query)
{
    const QSqlDriver *driver = query.driver();
    const QString code = query.lastError().nativeErrorCode();
    const bool ended = code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0"));
    if (!driver || driver->isOpenError() || (driver->isOpen() && !ended))
        return false;
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (driver != db.driver())
        return false;
    // The server's farewell can arrive before the connection is seen to
    // close: it would otherwise look open until the next statement fails.
    db.close();
    return db.open();
}

QSqlQuery SimpleMapper::newQuery()
{
    return QSqlQuery(QSqlDatabase::database());
}

}
