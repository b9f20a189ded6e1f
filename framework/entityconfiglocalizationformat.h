#ifndef ENTITYCONFIGLOCALIZATIONFORMAT_H
#define ENTITYCONFIGLOCALIZATIONFORMAT_H

#include "entityappconfig.h"

#include <QString>

// The appconfig row "localization": the locale name and the display pattern
// of dates and times, kept as two named values of a JSON row.
class EntityConfigLocalizationFormat : public EntityAppConfig
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit EntityConfigLocalizationFormat(QObject *parent = nullptr);

    QString getLocale() const;
    void setLocale(const QString &locale);
    QString getDateTimeFormat() const;
    void setDateTimeFormat(const QString &format);
};

#endif
