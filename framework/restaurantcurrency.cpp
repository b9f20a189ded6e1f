#include "restaurantcurrency.h"

#include "appcontext.h"
#include "appmapperregistry.h"
#include "datamapperappconfig.h"
#include "entityappconfig.h"
#include "entityconfiglocalizationformat.h"
#include "sqltransaction.h"
#include "threadconnection.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace RestaurantCurrency {

namespace {

// The advisory lock's key, the same on every terminal: "KovarCUR".
const QString lockKey = QStringLiteral("5435693436160398674");

const QString localizationKey = QStringLiteral("localization");

// The currency read in the transaction open on the thread, by its number.
struct ReadInTransaction
{
    quint64 transaction = 0;
    QString currency;
};
thread_local ReadInTransaction readInTransaction;

QString configuredCurrency()
{
    return AppContext::instance()->configuredLocale().currencySymbol(QLocale::CurrencySymbol);
}

// Takes the lock (in the open transaction, shared unless exclusive) and
// tells whether the configuration table is there: a database being made
// has none yet, and a statement on a missing table would abort the
// transaction.
bool lockAndFindTable(bool exclusive, bool *tableFound, QString *error)
{
    const QString sql = QStringLiteral("select %1(%2), to_regclass('appconfig') is not null")
                            .arg(exclusive ? QStringLiteral("pg_advisory_xact_lock")
                                           : QStringLiteral("pg_advisory_xact_lock_shared"),
                                 lockKey);
    return ThreadConnection::runRows(
        sql, [](QSqlQuery &) {},
        [tableFound](QSqlQuery &query) {
            if (!query.next())
                return false;
            *tableFound = query.value(1).toBool();
            return true;
        },
        error);
}

// The currency of the stored locale, the configured one's without it.
bool readStored(QString *currency, QString *error)
{
    DataMapperAppConfig *rows = AppMapperRegistry::instance()->getAppConfig();
    rows->clearError();
    const std::unique_ptr<EntityAppConfig> stored(rows->getByKey(localizationKey));
    if (rows->hasError()) {
        *error = rows->takeError();
        return false;
    }
    if (!stored) {
        *currency = configuredCurrency();
        return true;
    }
    EntityConfigLocalizationFormat localization;
    localization.copyRow(*stored);
    localization.loadJson();
    *currency = QLocale(localization.getLocale()).currencySymbol(QLocale::CurrencySymbol);
    return true;
}

} // namespace

bool read(QString *currency, QString *error)
{
    // Without a database (a program not connected yet) only the configured
    // locale tells.
    if (!ThreadConnection::database().isOpen()) {
        *currency = configuredCurrency();
        return true;
    }
    const quint64 transaction = SqlTransaction::currentNumber();
    if (transaction != 0 && readInTransaction.transaction == transaction) {
        *currency = readInTransaction.currency;
        return true;
    }
    bool tableFound = false;
    if (!lockAndFindTable(false, &tableFound, error))
        return false;
    if (!tableFound)
        *currency = configuredCurrency();
    else if (!readStored(currency, error))
        return false;
    if (transaction != 0)
        readInTransaction = {transaction, *currency};
    return true;
}

bool lockForChange(QString *error)
{
    bool tableFound = false;
    return lockAndFindTable(true, &tableFound, error);
}

} // namespace RestaurantCurrency
