/*
 * Business logic over the appconfig rows. Lookups go through callMapper against the configuration
 * mapper. Writes pass through writeRow, which lets every key but the localization one straight
 * through. For the localization row, writeRow opens a transaction, then localeAllowed reads the
 * row's locale and localeError checks it against Qt's locales and the currency of stored amounts,
 * and only then does the write run and the transaction commit. getLocalization and
 * insertInitialData fill missing values from getDefaultLocale and getDefaultDateFormat.
 */
#include "businessconfiguration.h"

#include "appdatamapper.h"
#include "datamapperappconfig.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "restaurantcurrency.h"
#include "sqltransaction.h"
#include "storedcurrencies.h"

#include <QLocale>

#include <memory>

namespace {
const QString localizationKey = QStringLiteral("localization");

// Sets the key, date format and locale on an object only; nothing is saved here, and an empty
// locale falls back to the default one.
void setDefaults(EntityConfigLocalizationFormat *localization, const QString &locale = QString())
{
    localization->setKey(localizationKey);
    localization->setDateTimeFormat(BusinessConfiguration::getDefaultDateFormat());
    localization->setLocale(locale.isEmpty() ? BusinessConfiguration::getDefaultLocale() : locale);
}
}

BusinessConfiguration::BusinessConfiguration(QObject *parent, DataMapperAppConfig *mapper)
    : HYXBusinessLogic(parent)
    , m_mapper(mapper)
{
    setName(QStringLiteral("Configuration"));
    setDataMapper(mapper);
}

// Only MANAGE_CONFIG has a display name; any other key gives an empty string.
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
    // The operation name is what a mapper failure is filed under.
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
    // This row is built only so writeRow can see the key and value; the write itself is
    // m_mapper->setValue, which updates the key's row or inserts one.
    EntityAppConfig row;
    row.setKey(key);
    row.setValue(value);
    return writeRow(row, QStringLiteral("setValue"), [&] {
        return callMapper(m_mapper, QStringLiteral("setValue"), [&] { return m_mapper->setValue(key, value); });
    });
}

bool BusinessConfiguration::insert(HYXEntity *entity)
{
    // Entities that are not appconfig rows go to the base insert with no locale check and no
    // transaction here.
    const auto *row = qobject_cast<const EntityAppConfig *>(entity);
    if (!row)
        return HYXBusinessLogic::insert(entity);
    return writeRow(*row, QStringLiteral("insert"), [&] { return HYXBusinessLogic::insert(entity); });
}

bool BusinessConfiguration::update(HYXEntity *entity)
{
    const auto *row = qobject_cast<const EntityAppConfig *>(entity);
    if (!row)
        return HYXBusinessLogic::update(entity);
    return writeRow(*row, QStringLiteral("update"), [&] { return HYXBusinessLogic::update(entity); });
}

bool BusinessConfiguration::writeRow(const EntityAppConfig &row, const QString &operation,
                                     const std::function<bool()> &write)
{
    // Keys other than the localization one write without a transaction of their own.
    if (row.getKey() != localizationKey)
        return write();
    // The transaction spans the check and the write, so the currency seen by the check is still
    // the one in force when the row is committed.
    SqlTransaction transaction;
    if (!transaction.begin()) {
        addError(operation, transaction.errorText());
        return false;
    }
    // A refused locale already filed its error and a failed write files its own, so both return
    // before the commit.
    if (!localeAllowed(row, operation) || !write())
        return false;
    if (!transaction.commit()) {
        addError(operation, transaction.errorText());
        return false;
    }
    return true;
}

bool BusinessConfiguration::localeAllowed(const EntityAppConfig &row, const QString &operation)
{
    // The locale of a typed row, or of the text of a plain one.
    EntityConfigLocalizationFormat localization;
    localization.copyRow(row);
    // A typed row carries its locale in a field, but a plain row such as the one built in setValue
    // holds it only in its value text, so that text is parsed as JSON.
    if (localization.getLocale().isEmpty()) {
        localization.setIsStoredAsJSON(true);
        localization.loadJson();
    }
    const QString error = localeError(localization.getLocale());
    if (error.isEmpty())
        return true;
    addError(operation, error);
    return false;
}

QString BusinessConfiguration::localeError(const QString &locale)
{
    // Unknown names are caught by comparing the name back: "en-US" is accepted by QLocale but
    // reads back as "en_US", so it is refused.
    const QLocale chosen(locale);
    // A name Qt does not know reads as another locale (its "C" one counts
    // no money at all).
    if (chosen.language() == QLocale::C || chosen.name() != locale)
        return tr("The locale %1 is not known: name one such as en_US or id_ID.").arg(locale);
    // The currency is known by its symbol text, and that text is what lockForChange and findOther
    // receive.
    const QString currency = chosen.currencySymbol(QLocale::CurrencySymbol);
    // From the look at the stored amounts to the commit, no amount is
    // checked against the currency elsewhere; another number or date format
    // holds back no save.
    bool changes = true;
    QString error;
    if (!RestaurantCurrency::lockForChange(currency, &changes, &error))
        return error;
    // Same currency as the one configured: any number or date format is taken without looking at
    // stored amounts.
    if (!changes)
        return QString();
    QString other;
    if (!StoredCurrencies::findOther(currency, &other, &error))
        return error;
    // No amounts in another currency are stored, so a restaurant with no amounts yet may take any
    // currency.
    if (other.isEmpty())
        return QString();
    return tr("The locale %1 counts money in %2, but amounts in %3 are already stored. A restaurant keeps one "
              "currency: its locale may change the number and date formats, not the currency.")
        .arg(locale, currency, other);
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
    // The result is a child of the entity parent, not of this object.
    auto *localization = new EntityConfigLocalizationFormat(AppDataMapper::getEntityParent());
    EntityAppConfig *stored =
        callMapper(m_mapper, QStringLiteral("getLocalization"), [&] { return m_mapper->getByKey(localizationKey); });
    if (!stored) {
        setDefaults(localization);
    } else {
        // The fetched row is only a source of values; it is copied and freed here.
        localization->copyRow(*stored);
        delete stored;
    }
    // loadJson runs on both paths, after either the defaults or the stored row's values are in
    // place.
    localization->loadJson();
    return localization;
}

bool BusinessConfiguration::insertInitialData(const QString &locale)
{
    // The row has no parent and is freed when this method returns, whether or not the insert
    // succeeds. It goes to the mapper directly, so it gets no locale check and no transaction
    // here.
    auto localization = std::make_unique<EntityConfigLocalizationFormat>();
    setDefaults(localization.get(), locale);
    if (m_mapper->insert(localization.get()))
        return true;
    // The mapper's error is taken once and filed under both operation names, so a caller looking
    // under either one finds it.
    const QString message = m_mapper->takeError();
    addError(QStringLiteral("insert"), message);
    addError(QStringLiteral("insertinitialdata"), message);
    return false;
}
