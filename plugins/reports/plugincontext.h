#ifndef PLUGINCONTEXT_H
#define PLUGINCONTEXT_H

#include <QMap>
#include <QObject>
#include <QString>

// The settings the program hands the plug-in once, kept for the whole run.
// They live in memory only: the password is never written anywhere.
class PluginContext : public QObject
{
    Q_OBJECT

public:
    static PluginContext *instance();

    void setValue(const QString &key, const QString &value);

    QString getDateFormat() const;
    QString getAppPath() const;
    QString getDbHost() const;
    QString getDbPort() const;
    QString getDbName() const;
    QString getDbUsername() const;
    QString getDbPassword() const;

private:
    explicit PluginContext(QObject *parent);

    QMap<QString, QString> m_values;
};

#endif
