#include "restaurantcurrency.h"

#include "appcontext.h"
#include "entityconfiglocalizationformat.h"
#include "sqltransaction.h"
#include "threadconnection.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <functional>
#include <optional>

namespace RestaurantCurrency {

namespace {

// The advisory lock's key, the same on every terminal: "KovarCUR".
const QString lockKey = QStringLiteral("5435693436160398674");

// The server's code for a lock not granted within lock_timeout.
const QLatin1String lockNotAvailable("55P03");

// The column of the localization row's text.
const QString localizationColumn = QStringLiteral("appvalue");

// The stored locale's row, the first of its key, held in the lock mode.
QString localeRow(const QString &column, const QString &lockMode)
{
    return QStringLiteral("select %1 from appconfig where appkey = 'localization' order by id limit 1 for %2")
        .arg(column, lockMode);
}

// Until the configuration table is known on the connection: the shared
// lock, and whether the table is there. A database being made has none
// yet, and a statement on a missing table would abort the transaction.
const QString lockAndFindTable =
    QStringLiteral("select pg_advisory_xact_lock_shared(%1), to_regclass('appconfig') is not null").arg(lockKey);

// Once it is known: the shared lock and the stored locale in one statement.
// The row is read after the lock and held (for key share): a change of the
// currency holds it for update until it commits, so the text read is the
// one that change committed, not the one this statement's snapshot (taken
// before it waited for the lock) still sees. A change of the number or date
// format alone updates the row without holding back this read.
const QString lockAndRead = QStringLiteral("select (%1) from (select pg_advisory_xact_lock_shared(%2)) as locked")
                                .arg(localeRow(localizationColumn, QStringLiteral("key share")), lockKey);

// A change's waits bounded while it takes its locks: the bound they had
// is read first, and given back once they are taken.
const QString boundWaits =
    QStringLiteral("select current_setting('lock_timeout'), set_config('lock_timeout', ?, true)");
const QString unboundWaits = QStringLiteral("select set_config('lock_timeout', ?, true)");

// The change of the currency: the lock taken exclusively, then the row
// held for update, in the order the reads take them.
const QString lockForCurrencyChange = QStringLiteral("select (%1) from (select pg_advisory_xact_lock(%2)) as locked")
                                          .arg(localeRow(QStringLiteral("id"), QStringLiteral("update")), lockKey);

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

// The locale a stored localization row's text names.
QString localeOf(const QString &text)
{
    EntityConfigLocalizationFormat localization;
    localization.setValue(text);
    return localization.getLocale();
}

QString currencyOf(const QString &locale)
{
    return QLocale(locale).currencySymbol(QLocale::CurrencySymbol);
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

// Takes the shared lock and reads the stored locale's text: *stored false
// when there is none (nor a configuration table). One statement once the
// table is known on the connection; until then, the first look finds it.
bool lockAndReadLocale(QString *text, bool *stored, QString *error)
{
    *stored = false;
    if (!ThreadConnection::isReused(lockAndRead)) {
        bool tableFound = false;
        const bool locked = ThreadConnection::runRows(
            lockAndFindTable, [](QSqlQuery &) {},
            [&tableFound](QSqlQuery &query) {
                if (!query.next())
                    return false;
                tableFound = query.value(1).toBool();
                return true;
            },
            error);
        if (!locked || !tableFound)
            return locked;
    }
    return ThreadConnection::runRows(
        lockAndRead, [](QSqlQuery &) {},
        [&](QSqlQuery &query) {
            if (!query.next())
                return false;
            *stored = !query.value(0).isNull();
            *text = query.value(0).toString();
            return true;
        },
        error);
}

QString savingText()
{
    return QCoreApplication::translate("RestaurantCurrency",
                                       "Another terminal is saving right now, so the locale cannot be changed "
                                       "yet. Please try again in a moment.");
}

// Runs one statement of a change and gives its first row, if any, to
// read; false with *error set, saying that a terminal is saving when a
// lock was not granted within the bound.
bool runForChange(const QString &sql, const std::function<void(QSqlQuery &)> &bind,
                  const std::function<void(QSqlQuery &)> &read, QString *error)
{
    std::optional<QSqlQuery> fresh;
    bool ok = false;
    QSqlQuery *query = ThreadConnection::runReused(sql, bind, fresh, &ok);
    if (ok && query->next())
        read(*query);
    if (!ok)
        *error = query->lastError().nativeErrorCode() == lockNotAvailable ? savingText()
                                                                          : ThreadConnection::errorText(*query);
    query->finish();
    return ok;
}

// The change's locks, its waits bounded; *changes as lockForChange says.
bool takeChangeLocks(const QString &currency, bool *changes, QString *error)
{
    bool stored = false;
    QString text;
    // Held for no key update: the reads of the currency go on meanwhile.
    if (!runForChange(
            localeRow(localizationColumn, QStringLiteral("no key update")), [](QSqlQuery &) {},
            [&](QSqlQuery &query) {
                stored = true;
                text = query.value(0).toString();
            },
            error))
        return false;
    *changes = !stored || currencyOf(localeOf(text)) != currency;
    if (!*changes)
        return true;
    return runForChange(
        lockForCurrencyChange, [](QSqlQuery &) {}, [](QSqlQuery &) {}, error);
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
    QString text;
    bool stored = false;
    const bool read = lockAndReadLocale(&text, &stored, error);
    currency->clear();
    if (read && stored) {
        const QString locale = localeOf(text);
        *currency = currencyOf(locale);
        follow(locale, *currency);
    }
    if (transaction != 0)
        readInTransaction = {transaction, *currency};
    return read;
}

bool lockForChange(const QString &currency, bool *changes, QString *error)
{
    *changes = true;
    QString unbounded;
    if (!runForChange(
            boundWaits, [](QSqlQuery &query) { query.bindValue(0, QString::number(ChangeWaitMs)); },
            [&unbounded](QSqlQuery &query) { unbounded = query.value(0).toString(); }, error))
        return false;
    const bool locked = takeChangeLocks(currency, changes, error);
    // Failed, the transaction is aborted and ends the bound with it.
    if (!locked)
        return false;
    return runForChange(
        unboundWaits, [&unbounded](QSqlQuery &query) { query.bindValue(0, unbounded); }, [](QSqlQuery &) {}, error);
}

} // namespace RestaurantCurrency
