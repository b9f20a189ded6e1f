#ifndef BUSINESSCONFIGURATION_H
#define BUSINESSCONFIGURATION_H

#include "hyxbusinesslogic.h"

#include <QList>
#include <QString>

#include <functional>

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
    // Writes of the localization row are refused, saying why, when its
    // locale is not known or would change the currency of a restaurant that
    // has stored amounts (localeError); the check and the write go in one
    // transaction that holds the stored row, and the currency's lock when
    // the currency changes (RestaurantCurrency::lockForChange).
    bool setValue(const QString &key, const QString &value);
    bool insert(HYXEntity *entity) override;
    bool update(HYXEntity *entity) override;

    // Why the locale cannot be configured, empty when it can: a name Qt
    // does not know is refused, and a restaurant keeps one currency, so
    // once amounts are stored a locale of another currency than theirs is
    // refused. A locale of the configured one's currency (another number or
    // date format) is always taken. Run in the transaction that writes the
    // locale: it takes the locks of a change (RestaurantCurrency::
    // lockForChange), and is refused when a terminal saving keeps them
    // longer than a moment.
    QString localeError(const QString &locale);

    static QString getDefaultLocale();
    static QString getDefaultDateFormat();

    // Never null: the stored row, or unsaved defaults when there is none. A
    // child of the entity parent; saving it with update writes the stored row.
    EntityConfigLocalizationFormat *getLocalization();
    // Stores the localization row of a fresh database, of the locale given
    // (the default one when empty) and the default date format.
    bool insertInitialData(const QString &locale = QString());

protected:
    QString permissionName(int key) const override;

private:
    // Runs write; for the localization row only once localeAllowed, with
    // the check and the write in one transaction under the change's locks.
    bool writeRow(const EntityAppConfig &row, const QString &operation, const std::function<bool()> &write);
    // Files localeError's refusal of the localization row's locale under
    // the operation; true when it may be written.
    bool localeAllowed(const EntityAppConfig &row, const QString &operation);

    DataMapperAppConfig *m_mapper = nullptr;
};

#endif
