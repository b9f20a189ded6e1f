/*
 * Orders the rows of a source table model by the type the source HYXEntityModel declares for the
 * sorted column, with a plain text order for any other source. lessThan picks the comparison: ints
 * by value, date-times by the model's SortValueRole value or by their text parsed back, money and
 * elapsed-time texts by a number read from them, and the rest by locale-aware text. Date-times are
 * remembered per source row and per text, because a sort compares each cell many times. The row
 * memory is emptied before every sort and on any change signal of the source; the text memory is
 * emptied when the format or the locale names change.
 */
#include "hyxsortfilterproxymodel.h"

#include "appcontext.h"
#include "applanguage.h"
#include "hyxentitymodel.h"
#include "money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <memory>

namespace {

// An empty locale name in the AppContext falls back to the system's default QLocale.
QLocale cachedLocale()
{
    const AppContext *context = AppContext::instance();
    return context->getLocale().isEmpty() ? QLocale() : context->configuredLocale();
}

// Used for date-time columns whose model gives no QDateTime under SortValueRole.
const QString FixedDateTimePattern = QStringLiteral("d-M-yyyy h:m:s");

// A value read from a cell's text; cells without one order before all others.
struct SortKey
{
    bool valid = false;
    double value = 0;
};

// Cells with a key compare by value; a cell without one orders first (left without, right with
// gives true); two without compare as text.
bool keyLessThan(const SortKey &left, const SortKey &right, const QVariant &leftText, const QVariant &rightText,
                 bool (*textLess)(const QVariant &, const QVariant &))
{
    if (left.valid && right.valid)
        return left.value < right.value;
    if (left.valid != right.valid)
        return right.valid;
    return textLess(leftText, rightText);
}

bool isSpaceLike(QChar c)
{
    // A locale that groups with a space may write a no-break space (U+00A0) or a narrow one
    // (U+202F), so any of these counts as that separator.
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isMinus(QChar c)
{
    // The ASCII hyphen or the Unicode minus sign U+2212.
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

// The digits between the first and last digit of a currency text, in the
// locale's number format. Group separators must stand where the locale puts
// them (before the decimal point, three digits in the last group), so that
// "1500.5" in a locale that groups with dots is not read as 15005.
bool parseLocaleAmount(const QString &text, const QLocale &locale, double *amount)
{
    // Everything before the first digit and after the last one (currency sign, minus, brackets) is
    // left out of the number and only read for the sign below.
    int first = -1;
    int last = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isDigit()) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return false;

    const QChar decimalPoint = locale.decimalPoint();
    const QChar groupSeparator = locale.groupSeparator();
    const auto isGroupSeparator = [&](QChar c) {
        return c == groupSeparator || (isSpaceLike(c) && isSpaceLike(groupSeparator));
    };
    QString number;
    bool seenDecimal = false;
    bool grouped = false;
    int leadingDigits = 0;
    int groupDigits = 0;
    // A first separator needs at most three digits before it, and each later one needs two or
    // three in the group it closes. Digits are rewritten as ASCII through digitValue, so the C
    // locale can read them. With "." grouping and "," decimal, "1.500,5" reads as 1500.5.
    for (int i = first; i <= last; ++i) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            number += QLatin1Char(char('0' + c.digitValue()));
            if (!seenDecimal)
                ++(grouped ? groupDigits : leadingDigits);
        } else if (c == decimalPoint && !seenDecimal) {
            // A decimal point after grouping needs a last group of exactly three digits, as in
            // "1.500,5".
            if (grouped && groupDigits != 3)
                return false;
            seenDecimal = true;
            number += QLatin1Char('.');
        } else if (isGroupSeparator(c) && !seenDecimal) {
            // Middle groups of two digits are the Indian grouping.
            if (grouped ? (groupDigits < 2 || groupDigits > 3) : leadingDigits > 3)
                return false;
            grouped = true;
            groupDigits = 0;
        } else {
            return false;
        }
    }
    // Without a decimal point the last group must also have three digits, so "1.50" is refused
    // where "." groups.
    if (grouped && !seenDecimal && groupDigits != 3)
        return false;

    bool ok = false;
    // The rebuilt text uses "." and no separators, which the C locale reads whatever the
    // configured locale is.
    double value = QLocale::c().toDouble(number, &ok);
    if (!ok)
        return false;
    const QString before = text.left(first);
    const QString after = text.mid(last + 1);
    const QString minus = locale.negativeSign();
    const auto hasMinus = [&](const QString &part) {
        return std::any_of(part.cbegin(), part.cend(), isMinus) || (!minus.isEmpty() && part.contains(minus));
    };
    // A minus on either side of the digits, or "(" before them, makes the amount negative: "Rp
    // (1.500)" reads as -1500 where "." groups.
    if (hasMinus(before) || hasMinus(after) || before.contains(QLatin1Char('(')))
        value = -value;
    *amount = value;
    return true;
}

// Tries the locale's own format first and falls back to Money::fromString; the unique_ptr deletes
// the Money it returns.
SortKey moneyKey(const QVariant &cell)
{
    const QString text = cell.toString();
    SortKey key;
    key.valid = parseLocaleAmount(text, cachedLocale(), &key.value);
    if (key.valid)
        return key;
    const std::unique_ptr<Money> money(Money::fromString(text));
    if (money) {
        key.valid = true;
        key.value = money->getAmount();
    }
    return key;
}

QString translated(const char *text)
{
    // Translated in the same context as the words, so a text shown in the current language matches
    // its table entry.
    return QCoreApplication::translate("AppEntityModel", text);
}

// Seconds for the texts of AppEntityModel::timeAgoText.
SortKey elapsedKey(const QVariant &cell)
{
    const QString text = cell.toString().trimmed();
    struct Word
    {
        const char *text;
        qint64 seconds;
    };
    // Whole texts that name one unit; a month counts as 30 days and a year as 365.
    static const Word single[] = {{"1 second", 1},      {"1 minute", 60},        {"1 hour", 3600},
                                  {"yesterday", 86400}, {"1 month", 30 * 86400}, {"1 year", 365 * 86400}};
    // A count before the unit word: "5 minutes" gives 5 × 60 = 300 seconds. The leading space of
    // each word leaves only the count in front.
    static const Word counted[] = {{" seconds", 1},  {" minutes", 60},        {" hours", 3600},
                                   {" days", 86400}, {" months", 30 * 86400}, {" years", 365 * 86400}};
    SortKey key;
    for (const Word &word : single) {
        if (text == translated(word.text)) {
            key.valid = true;
            key.value = double(word.seconds);
            return key;
        }
    }
    for (const Word &word : counted) {
        const QString unit = translated(word.text);
        if (!text.endsWith(unit))
            continue;
        bool ok = false;
        // A text that merely ends in the unit but has no whole count before it tries the next
        // unit.
        const qint64 count = text.left(text.size() - unit.size()).toLongLong(&ok);
        if (!ok)
            continue;
        key.valid = true;
        key.value = double(count) * double(word.seconds);
        return key;
    }
    // Last, an ISO time of day counts as seconds since midnight: "01:30:00" gives 5400.
    const QTime time = QTime::fromString(text, Qt::ISODate);
    if (time.isValid()) {
        key.valid = true;
        key.value = time.msecsSinceStartOfDay() / 1000.0;
    }
    return key;
}

} // namespace

HYXSortFilterProxyModel::HYXSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

bool HYXSortFilterProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    // With no source rows every pair counts as equal.
    if (!source || source->rowCount(QModelIndex()) == 0)
        return false;
    const int type = columnType(left.column());
    const QVariant leftValue = source->data(left, Qt::DisplayRole);
    const QVariant rightValue = source->data(right, Qt::DisplayRole);
    switch (type) {
    case QVariant::DateTime:
        return dateTimeLessThan(rowDateTime(left, FixedDateTimePattern), rowDateTime(right, FixedDateTimePattern));
    case QVariant::Int:
        return leftValue.toInt() < rightValue.toInt();
    case QVariant::Time:
        return elapsedLessThan(leftValue, rightValue);
    default:
        break;
    }
    // The money type is a runtime value rather than a case label, so it is checked after the
    // switch.
    if (type == HYXEntityModel::moneyType())
        return moneyLessThan(leftValue, rightValue);
    return textLessThan(leftValue, rightValue);
}

void HYXSortFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    // The row memory is keyed by row alone, not by column, so the dates of a previous sort must go
    // before another column is sorted.
    forgetRowKeys();
    QSortFilterProxyModel::sort(column, order);
}

void HYXSortFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Signals of the previous source would otherwise keep clearing the row memory.
    if (QAbstractItemModel *old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    forgetRowKeys();
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;
    // Any change of the rows makes the remembered keys stale.
    const auto forget = [this] { forgetRowKeys(); };
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, forget);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this, forget);
}

QDateTime HYXSortFilterProxyModel::rowDateTime(const QModelIndex &index, const QString &format, bool shownNames) const
{
    // Valid only between changes: the memory is emptied on every sort and on any change of the
    // source's rows or data.
    const auto known = m_rowDates.constFind(index.row());
    if (known != m_rowDates.constEnd())
        return known.value();
    // The value itself where the model gives it; else read back from the text.
    const QVariant value = sourceModel()->data(index, HYXEntityModel::SortValueRole);
    const QDateTime time = value.userType() == QMetaType::QDateTime
        ? value.toDateTime()
        : parsedDateTime(sourceModel()->data(index, Qt::DisplayRole).toString(), format, shownNames);
    m_rowDates.insert(index.row(), time);
    return time;
}

int HYXSortFilterProxyModel::columnType(int column) const
{
    const auto model = qobject_cast<const HYXEntityModel *>(sourceModel());
    if (!model)
        return QVariant::String;
    const QList<int> types = model->columnTypes();
    // A column beyond the declared types sorts as text.
    return column >= 0 && column < types.size() ? types.at(column) : int(QVariant::String);
}

QDateTime HYXSortFilterProxyModel::parsedDateTime(const QString &text, const QString &format, bool shownNames) const
{
    // When names are read, the key joins the system's and the configured locale's names, so a
    // change of language empties the memory.
    const QString localeName =
        shownNames ? QLocale().name() + QLatin1Char('/') + AppContext::instance()->getLocale() : QString();
    // Bounded, so that a long-lived list does not keep every text it ever sorted.
    if (format != m_parsedFormat || localeName != m_parsedLocale || m_parsedDates.size() > 100000) {
        m_parsedDates.clear();
        m_parsedFormat = format;
        m_parsedLocale = localeName;
    }
    const auto known = m_parsedDates.constFind(text);
    if (known != m_parsedDates.constEnd())
        return known.value();
    // The table models write the names of the language shown; a text in
    // the configured locale's or the system's language still reads.
    QDateTime time = shownNames ? AppLanguage::readDateText(text, format) : QDateTime();
    if (!time.isValid() && shownNames)
        time = cachedLocale().toDateTime(text, format);
    // The last attempt reads the format with no locale's month and day names.
    if (!time.isValid())
        time = QDateTime::fromString(text, format);
    m_parsedDates.insert(text, time);
    return time;
}

bool HYXSortFilterProxyModel::dateTimeLessThan(const QDateTime &left, const QDateTime &right)
{
    // A text that is no date-time orders before every date-time.
    if (left.isValid() != right.isValid())
        return right.isValid();
    // Two invalid date-times count as equal.
    return left.isValid() && left < right;
}

bool HYXSortFilterProxyModel::textLessThan(const QVariant &left, const QVariant &right)
{
    // The order follows the platform's collation for the current locale.
    return QString::localeAwareCompare(left.toString(), right.toString()) < 0;
}

bool HYXSortFilterProxyModel::moneyLessThan(const QVariant &left, const QVariant &right)
{
    return keyLessThan(moneyKey(left), moneyKey(right), left, right, textLessThan);
}

bool HYXSortFilterProxyModel::elapsedLessThan(const QVariant &left, const QVariant &right)
{
    return keyLessThan(elapsedKey(left), elapsedKey(right), left, right, textLessThan);
}

QLocale HYXSortFilterProxyModel::configuredLocale()
{
    // The same locale the money texts are read in.
    return cachedLocale();
}
