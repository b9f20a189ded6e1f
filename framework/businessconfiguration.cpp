#include "businessconfiguration.h"

#include "appdatamapper.h"
#include "datamapperappconfig.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "entitypermission.h"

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

QList<EntityPermission *> *BusinessConfiguration::permissions()
{
    return new QList<EntityPermission *>{new EntityPermission(MANAGE_CONFIG, QStringLiteral("Manage Configurations"))};
}

void BusinessConfiguration::fileMapperError(const QString &operation)
{
    if (m_mapper->hasError())
        addError(operation, m_mapper->takeError());
}

QString BusinessConfiguration::getValue(const QString &key)
{
    const QString value = m_mapper->getValue(key);
    fileMapperError(QStringLiteral("getValue"));
    return value;
}

EntityAppConfig *BusinessConfiguration::getConfig(const QString &key)
{
    EntityAppConfig *config = m_mapper->getByKey(key);
    fileMapperError(QStringLiteral("getConfig"));
    return config;
}

QList<EntityAppConfig *> BusinessConfiguration::getConfigsLike(const QString &text)
{
    const QList<EntityAppConfig *> configs = m_mapper->getLike(text);
    fileMapperError(QStringLiteral("getConfigsLike"));
    return configs;
}

bool BusinessConfiguration::setValue(const QString &key, const QString &value)
{
    const bool ok = m_mapper->setValue(key, value);
    fileMapperError(QStringLiteral("setValue"));
    return ok;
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
    EntityAppConfig *stored = m_mapper->getByKey(localizationKey);
    if (!stored) {
        setDefaults(localization);
    } else {
        // The mapper loads every row as a plain EntityAppConfig; hand out the
        // same row under the localization class so that an update of it
        // matches the stored row's id and version.
        localization->setId(stored->getId());
        localization->setVersion(stored->getVersion());
        localization->setCreatedBy(stored->getCreatedBy());
        localization->setCreatedTime(stored->getCreatedTime());
        localization->setUpdatedBy(stored->getUpdatedBy());
        localization->setUpdatedTime(stored->getUpdatedTime());
        localization->setKey(stored->getKey());
        localization->setIsStoredAsJSON(stored->getIsStoredAsJSON());
        localization->setDescription(stored->getDescription());
        localization->setNamedValues(stored->getNamedValues());
        if (!stored->getIsStoredAsJSON())
            localization->setValue(stored->getValue());
        delete stored;
    }
    fileMapperError(QStringLiteral("getLocalization"));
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
