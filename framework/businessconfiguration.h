#ifndef BUSINESSCONFIGURATION_H
#define BUSINESSCONFIGURATION_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

class DataMapperAppConfig;
class EntityAppConfig;
class EntityConfigLocalizationFormat;

// Reading and writing the appconfig rows; lookups never fail loudly, they
// file the database error and give an empty result.
class BusinessConfiguration : public HYXBusinessLogic
{
    Q_OBJECT

public:
    enum PERMISSIONS { MANAGE_CONFIG = 0 };
    Q_ENUM(PERMISSIONS)

    BusinessConfiguration(QObject *parent, DataMapperAppConfig *mapper);

    QString getValue(const QString &key);
    EntityAppConfig *getConfig(const QString &key);
    QList<EntityAppConfig *> getConfigsLike(const QString &text);
    bool setValue(const QString &key, const QString &value);

    static QString getDefaultLocale();
    static QString getDefaultDateFormat();

    // Never null: the stored row, or unsaved defaults when there is none. A
    // child of the entity parent; saving it with update writes the stored row.
    EntityConfigLocalizationFormat *getLocalization();
    // Stores the default localization row; for a fresh database only.
    bool insertInitialData();

protected:
    QString permissionName(int key) const override;

private:
    DataMapperAppConfig *m_mapper = nullptr;
};

#endif
