/*
 * Defines a JSON appconfig row whose locale and date-time format are two entries of the
 * named-value hash, read and written under fixed keys.
 */
#include "entityconfiglocalizationformat.h"

namespace {
const QString localeName = QStringLiteral("locale");
const QString dateTimeFormatName = QStringLiteral("date_time_format");
}

EntityConfigLocalizationFormat::EntityConfigLocalizationFormat(QObject *parent)
    : EntityAppConfig(parent)
{
    // Set at construction so that a later setValue parses the stored text into these keys instead
    // of keeping it as plain text.
    setIsStoredAsJSON(true);
}

QString EntityConfigLocalizationFormat::getLocale() const
{
    return getNamedValue(localeName);
}

void EntityConfigLocalizationFormat::setLocale(const QString &locale)
{
    setNamedValue(localeName, locale);
}

QString EntityConfigLocalizationFormat::getDateTimeFormat() const
{
    return getNamedValue(dateTimeFormatName);
}

void EntityConfigLocalizationFormat::setDateTimeFormat(const QString &format)
{
    setNamedValue(dateTimeFormatName, format);
}
