/*
 * Keeps the program's settings as string pairs in one process-wide instance, created on first use
 * and parented to the application object. setValue stores a pair, replacing any earlier value for
 * the key; each getter reads one fixed key and returns an empty string when that key was never
 * set.
 */
#include "plugincontext.h"

#include <QCoreApplication>

PluginContext::PluginContext(QObject *parent)
    : QObject(parent)
{
}

PluginContext *PluginContext::instance()
{
    static PluginContext *context = nullptr;
    if (!context)
        context = new PluginContext(QCoreApplication::instance());
    return context;
}

void PluginContext::setValue(const QString &key, const QString &value)
{
    m_values.insert(key, value);
}

QString PluginContext::getDateFormat() const
{
    return m_values.value(QStringLiteral("date_format"));
}

QString PluginContext::getAppPath() const
{
    return m_values.value(QStringLiteral("app_path"));
}

QString PluginContext::getDbHost() const
{
    return m_values.value(QStringLiteral("db_host"));
}

QString PluginContext::getDbPort() const
{
    return m_values.value(QStringLiteral("db_port"));
}

QString PluginContext::getDbName() const
{
    return m_values.value(QStringLiteral("db_name"));
}

QString PluginContext::getDbUsername() const
{
    return m_values.value(QStringLiteral("db_username"));
}

QString PluginContext::getDbPassword() const
{
    return m_values.value(QStringLiteral("db_password"));
}
