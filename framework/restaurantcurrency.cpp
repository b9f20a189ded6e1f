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
#include <QThread>
#include <QVariant>

#include <memory>

namespace RestaurantCurrency {

namespace {

// The advisory lock's key, the same on every terminal: "KovarCUR".
const QString lockKey = QStringLiteral("5435693436160398674");

const QString localizationKey = QStringLiteral("localization");

// The currency read in the transaction open on the thread, by its number.
// A read that failed is told once: its statement aborted the transaction,
// which stores nothing now, so the checks after it have nothing to keep
// from being stored (and a refusal of each would only repeat the failure).
struct ReadInTransaction
{
    quint64 transaction = 0;
    QString currency;
};
thread_local ReadInTransaction readInTransaction;

// Takes the lock (in the open transaction, shared unless exclusive) and
// tells whether the configuration table is there: a database being made
// has none yet, and a statement on a missing table would abort the
// transaction.
bool lockAndFindTable(bool exclusive, bool *tableFound, QString *error)
{
    const QString sql =
        QStringLiteral("select %1(%2), to_regclass('appconfig') is not null")
            .arg(exclusive ? QStringLiteral("pg_advisory_xact_lock") : QStringLiteral("pg_advisory_xact_lock_shared"),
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

// The terminal counts money as the restaurant does from here on: what it
// makes next (a form it opens, an amount it types) is in the stored
// currency, not in the one of the locale it read when it started. Only on
// the thread of the terminal's context: its other threads share the
// context and do not change it.
void follow(const QString &locale, const QString &currency)
{
    AppContext *context = AppContext::instance();
    if (QThread::currentThread() != context->thread())
        return;
    if (context->configuredLocale().currencySymbol(QLocale::CurrencySymbol) != currency)
        context->setLocale(locale);
}

// The currency of the stored locale; none without one.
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
        currency->clear();
        return true;
    }
    EntityConfigLocalizationFormat localization;
    localization.copyRow(*stored);
    localization.loadJson();
    *currency = QLocale(localization.getLocale()).currencySymbol(QLocale::CurrencySymbol);
    follow(localization.getLocale(), *currency);
    return true;
}

} // namespace

bool read(QString *currency, QString *error)
{
    if (!ThreadConnection::database().isOpen()) {
        currency->clear();
        return true;
    }
    const quint64 transaction = SqlTransaction::currentNumber();
    if (transaction != 0 && readInTransaction.transaction == transaction) {
        *currency = readInTransaction.currency;
        return true;
    }
    bool tableFound = false;
    const bool read = lockAndFindTable(false, &tableFound, error) && (!tableFound || readStored(currency, error));
    if (!read || !tableFound)
        currency->clear();
    if (transaction != 0)
        readInTransaction = {transaction, *currency};
    return read;
}

bool lockForChange(QString *error)
{
    bool tableFound = false;
    return lockAndFindTable(true, &tableFound, error);
}

} // namespace RestaurantCurrency
