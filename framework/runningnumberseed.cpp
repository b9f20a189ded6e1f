/*
 * Makes sure the key row of a document kind's running number exists, as an install seed that also
 * runs on updates. ensure looks the key up by name and inserts one only when none is found and the
 * lookup did not fail; add registers ensure as a seed.
 */
#include "runningnumberseed.h"

#include "appbusinessregistry.h"
#include "appmapperregistry.h"
#include "businesskey.h"
#include "datamapperkey.h"
#include "entitykey.h"

#include <QCoreApplication>
#include <QLatin1Char>

#include <memory>

namespace RunningNumberSeed {

void ensure(const QString &keyName, const QString &description, const InstallSeeds::Report &report)
{
    DataMapperKey *keys = AppMapperRegistry::instance()->getKey();
    // Cleared first, so hasError below tells this lookup's failure only.
    keys->clearError();
    std::unique_ptr<HYXEntity> stored(keys->findOne(QStringLiteral("key_name"), keyName));
    if (stored)
        return;
    // No row came back: an error here means the lookup failed, so nothing is inserted.
    if (keys->hasError()) {
        report(keys->takeError());
        return;
    }
    EntityKey key;
    key.setKeyName(keyName);
    // For key NB the format is 'NB'MMyy.
    key.setFormat(QLatin1Char('\'') + keyName + QLatin1Char('\'') + QStringLiteral("MMyy"));
    key.setDescription(description);
    BusinessKey *business = AppBusinessRegistry::instance()->getKeyTable();
    if (!business->insert(&key))
        report(business->errorString());
}

void add(InstallSeeds::Layer layer, int place, const QString &keyName, const char *context, const char *description)
{
    InstallSeeds::add(
        layer, keyName + QStringLiteral(" running number"), place,
        [keyName, context, description](const InstallSeeds::Report &report) {
            ensure(keyName, QCoreApplication::translate(context, description), report);
        },
        InstallSeeds::AlsoOnUpdate);
}

}
