#include "businessconfiguration.h"

#include "appdatamapper.h"
#include "datamapperappconfig.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"

#include <memory>

namespace {
const QString localizationKey = QStringLiteral("localization");

void setDefaults(EntityConfigLocalizationFormat *localization)
{
    localization->setKey(localizationKey);
    localization->setDateTimeFormat(BusinessConfiguration::getDefaultDateFormat());
    localization->setLocale(BusinessConfiguration::getDefaultLocale());
}
}

BusinessConfiguration::BusinessConfiguration(QObject *parent, DataMapperAppConfig *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setName(QStringLiteral("Configuration"));
    setDataMapper(mapper);
}

QString BusinessConfiguration::permissionName(int key) const
{
    switch (static_cast<PERMISSIONS>(key)) {
    case MANAGE_CONFIG:
        return QStringLiteral("Manage Configurations");
    }
    return QString();
}

QString BusinessConfiguration::getValue(const QString &key)
{
    return callMapper(m_mapper, QStringLiteral("getValue"), [&] { return m_mapper->getValue(key); });
}

EntityAppConfig *BusinessConfiguration::getConfig(const QString &key)
{
    return callMapper(m_mapper, QStringLiteral("getConfig"), [&] { return m_mapper->getByKey(key); });
}

QList<EntityAppConfig *> BusinessConfiguration::getConfigsLike(const QString &text)
{
    return callMapper(m_mapper, QStringLiteral("getConfigsLike"), [&] { return m_mapper->getLike(text); });
}

bool BusinessConfiguration::setValue(const QString &key, const QString &value)
{
    return callMapper(m_mapper, QStringLiteral("setValue"), [&] { return m_mapper->setValue(key, value); });
}

QString BusinessConfiguration::getDefaultLocale()
{
    return QStringLiteral("en_US");
}

QString BusinessConfiguration::getDefaultDateFormat()
{
    return QStringLiteral("d MMM yyyy");
}

EntityConfigLocalizationFormat *BusinessConfiguration::getLocalization()
{
    auto *localization = new EntityConfigLocalizationFormat(AppDataMapper::getEntityParent());
    EntityAppConfig *stored =
        callMapper(m_mapper, QStringLiteral("getLocalization"), [&] { return m_mapper->getByKey(localizationKey); });
    if (!stored) {
        setDefaults(localization);
    } else {
        localization->copyRow(*stored);
        delete stored;
    }
    localization->loadJson();
    return localization;
}

bool BusinessConfiguration::insertInitialData()
{
    auto localization = std::make_unique<EntityConfigLocalizationFormat>();
    setDefaults(localization.get());
    if (m_mapper->insert(localization.get()))
        return true;
    const QString message = m_mapper->takeError();
    addError(QStringLiteral("insert"), message);
    addError(QStringLiteral("insertinitialdata"), message);
    return false;
}
