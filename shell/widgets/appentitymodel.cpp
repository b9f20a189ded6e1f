/*
 * Reads the context's locale and date format once when the model is built and formats money, dates
 * and elapsed times with them.
 */
#include "appentitymodel.h"

#include "appcontext.h"
#include "applanguage.h"
#include "money.h"

AppEntityModel::AppEntityModel(QObject *parent)
    : HYXEntityModel(parent)
    , m_locale(AppContext::instance()->getLocale())
    , m_dateFormat(AppContext::instance()->getDateFormat())
{
}

QString AppEntityModel::moneyToString(Money *money) const
{
    if (!money)
        return QStringLiteral("");
    return money->toCurrencyString(m_locale);
}

QString AppEntityModel::dateToString(const QDate &date) const
{
    return AppLanguage::dateText(date, m_dateFormat);
}

QString AppEntityModel::timeAgoText(const QDateTime &time) const
{
    // Seconds from the moment to now; a future moment gives a negative count, which falls into the
    // seconds branch.
    const qint64 s = time.secsTo(QDateTime::currentDateTime());
    const auto count = [](qint64 n, const QString &unit) { return QString::number(n) + unit; };
    if (s == 1)
        return tr("1 second");
    if (s < 60)
        return count(s, tr(" seconds"));
    if (s < 120)
        return tr("1 minute");
    // From 45 minutes on, the text jumps to 1 hour: 2699 seconds gives 44 minutes, 2700 gives 1
    // hour.
    if (s < 2700)
        return count(s / 60, tr(" minutes"));
    if (s < 7200)
        return tr("1 hour");
    if (s < 86400)
        return count(s / 3600, tr(" hours"));
    if (s < 172800)
        return tr("yesterday");
    if (s < 2592000)
        return count(s / 86400, tr(" days"));
    if (s < 31104000) {
        // Months are 30-day blocks: 5184000 seconds is 60 days, so 2 months.
        const qint64 months = (s / 86400) / 30;
        return months < 2 ? tr("1 month") : count(months, tr(" months"));
    }
    const qint64 years = (s / 86400) / 365;
    return years < 2 ? tr("1 year") : count(years, tr(" years"));
}
