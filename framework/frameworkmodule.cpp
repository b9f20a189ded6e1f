/*
 * Registers the framework's three mappers and two business objects with the application
 * registries, each under a name and a place number. It also gives both registries typed getters
 * that look those names up and static_cast what they find. registerFrameworkModule guards itself
 * with a static flag, so a second call adds nothing. The business factories fetch their mappers
 * from the mapper registry's instance when they run, so that registry must already be built when
 * Configuration or KeyTable is made.
 */
#include "frameworkmodule.h"

#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businessconfiguration.h"
#include "businesskey.h"
#include "datamapperappconfig.h"
#include "datamapperhistory.h"
#include "datamapperkey.h"
#include "tablewords.h"

void registerFrameworkModule()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    TableWords::add(QStringLiteral("appconfig"), QT_TRANSLATE_NOOP("TableWords", "Settings"));
    AppMapperRegistry::addFactory(QStringLiteral("appconfig"), 10,
                                  [](HYXMapperRegistry *r) { return new DataMapperAppConfig(r); });
    // The table word is keyed by the table name entities_history, while the mapper goes in under
    // the shorter name history that getHistory looks up.
    TableWords::add(QStringLiteral("entities_history"), QT_TRANSLATE_NOOP("TableWords", "Change history"));
    AppMapperRegistry::addFactory(QStringLiteral("history"), 20,
                                  [](HYXMapperRegistry *r) { return new DataMapperHistory(r); });
    TableWords::add(QStringLiteral("keytable"), QT_TRANSLATE_NOOP("TableWords", "Document numbers"));
    AppMapperRegistry::addFactory(QStringLiteral("key"), 30, [](HYXMapperRegistry *r) { return new DataMapperKey(r); });

    // Configuration takes place 10 and KeyTable place 50; build constructs the lowest place first,
    // so Configuration is made before KeyTable.
    AppBusinessRegistry::addFactory(QStringLiteral("Configuration"), 10, [](HYXBusinessRegistry *r) {
        return new BusinessConfiguration(r, AppMapperRegistry::instance()->getAppConfig());
    });
    AppBusinessRegistry::addFactory(QStringLiteral("KeyTable"), 50, [](HYXBusinessRegistry *r) {
        return new BusinessKey(r, AppMapperRegistry::instance()->getKey());
    });
}

DataMapperAppConfig *AppMapperRegistry::getAppConfig() const
{
    return static_cast<DataMapperAppConfig *>(get(QStringLiteral("appconfig")));
}

DataMapperHistory *AppMapperRegistry::getHistory() const
{
    return static_cast<DataMapperHistory *>(get(QStringLiteral("history")));
}

DataMapperKey *AppMapperRegistry::getKey() const
{
    return static_cast<DataMapperKey *>(get(QStringLiteral("key")));
}

BusinessConfiguration *AppBusinessRegistry::getConfiguration() const
{
    return static_cast<BusinessConfiguration *>(get(QStringLiteral("Configuration")));
}

BusinessKey *AppBusinessRegistry::getKeyTable() const
{
    return static_cast<BusinessKey *>(get(QStringLiteral("KeyTable")));
}
