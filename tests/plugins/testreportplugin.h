#ifndef TESTREPORTPLUGIN_H
#define TESTREPORTPLUGIN_H

#include "hyxplugintabinterface.h"

#include <QObject>
#include <QPair>
#include <QStringList>

// A reports plug-in for the binding tests: it records the settings it is given
// and makes one widget per report category.
class TestReportPlugin
    : public QObject
    , public HYXPluginTabInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HYXPluginTabInterface_iid)
    Q_INTERFACES(HYXPluginTabInterface)

public:
    QWidget *createTab(const QString &key) override;
    void setValue(const QString &key, const QString &value) override;

    // The keys in the order they arrived, and the value stored under one.
    Q_INVOKABLE QStringList receivedKeys() const;
    Q_INVOKABLE QString value(const QString &key) const;
    // Report widgets that exist right now.
    Q_INVOKABLE int liveWidgets() const;

private:
    QList<QPair<QString, QString>> m_values;
};

#endif
