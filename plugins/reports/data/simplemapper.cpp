#include "simplemapper.h"

#include "pluginmessagebox.h"

#include <QMap>
#include <QSqlDatabase>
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
    const QString text = query.lastError().text() + QStringLiteral("\nsql: ") + boundQueryText(query);
    PluginMessageBox::show(QMessageBox::Critical, tr("Error"), text);
}

QSqlQuery SimpleMapper::newQuery()
{
    return QSqlQuery(QSqlDatabase::database());
}

}
