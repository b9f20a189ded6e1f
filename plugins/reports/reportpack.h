#ifndef REPORTPACK_H
#define REPORTPACK_H

#include "hyxplugintabinterface.h"

#include <QMap>
#include <QObject>

class ReportCategory;

// The plug-in's root object: the five report categories by the keys of the
// program's report menus.
class ReportPack
    : public QObject
    , public HYXPluginTabInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HYXPluginTabInterface_iid)
    Q_INTERFACES(HYXPluginTabInterface)

public:
    explicit ReportPack(QObject *parent = nullptr);

    QWidget *createTab(const QString &key) override;
    void setValue(const QString &key, const QString &value) override;

private:
    void initCategories();

    QMap<QString, ReportCategory *> m_categories;
};

#endif
